// The menu search: which entry a query ranks first (the leaf's own caption
// before the menus above it, word starts before word middles, plural words
// found in the singular), and the field at the menu bar's end opening the
// chosen entry as its menu item would; an entry the menu has disabled is
// listed greyed and cannot be opened by Enter, click or arrow keys.
#include "shell/MainMenuBuilder.h"
#include "shell/MenuSearchField.h"
#include "views/catalogue/KvMainMenu.h"
#include "views/catalogue/KvMenuSearch.h"

#include <QListWidget>
#include <QMenuBar>
#include <QtTest>

#include <memory>

class TestMenuSearch : public QObject
{
    Q_OBJECT

private slots:
    void ranking_data();
    void ranking();
    void noMatch();
    void fieldOpensAsTheMenu();
    void disabledEntriesCannotBeOpened();

private:
    // Members are destroyed in reverse order, so the field, which was built on the bar, goes
    // before the bar. launched records every viewer switch and command that the handlers receive,
    // in order.
    struct Menu
    {
        std::unique_ptr<QMenuBar> bar;
        std::unique_ptr<TMenuSearchField> field;
        std::vector<std::string> launched;
    };
    std::unique_ptr<Menu> makeMenu();
};

void TestMenuSearch::ranking_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("first");
    QTest::newRow("one word") << "trunk" << "Layer 2 > Port Management > Trunk Basic Information";
    QTest::newRow("words in any order") << "port table vlan"
                                        << "Layer 2 > LLDP > LLDP-Dot1 > Configuration > Port VLAN Table";
    QTest::newRow("plural and menu word") << "igmp groups" << "Layer 2 > IGMP Snooping > Group Table";
    QTest::newRow("exact caption") << "global settings"
                                   << "Basic Configuration > System Log Management > Global Settings";
    QTest::newRow("caption over menu") << "rmon" << "RMON > RMON Control";
    QTest::newRow("menu narrows a repeated leaf") << "mld global" << "Layer 2 > MLD Snooping > Global Settings";
    QTest::newRow("caption start first") << "stat" << "RMON > Statistics";
    QTest::newRow("case and path separator") << "Bridge > FORWARDING" << "Bridge > Transparent Bridge > Forwarding Table";
    QTest::newRow("two words of one caption") << "counters ip" << "Basic Configuration > MIB II > IP Counters";
}

// The query's first match must be the expected path. Every match must also contain every word of
// the query.
void TestMenuSearch::ranking()
{
    QFETCH(QString, query);
    QFETCH(QString, first);
    const std::vector<KvMenuMatch> matches = KvSearchMenu(query.toStdString());
    QVERIFY(!matches.empty());
    QCOMPARE(QString::fromStdString(matches.front().leaf->path), first);
    // Every word occurs in every match.
    for (const KvMenuMatch &match : matches)
        for (const QString &word : query.toLower().split(QRegularExpression(QStringLiteral("[\\s>]+")),
                                                         Qt::SkipEmptyParts))
            QVERIFY2(QString::fromStdString(match.leaf->path).toLower().contains(word.chopped(word.endsWith('s') ? 1 : 0)),
                     match.leaf->path.c_str());
}

// Empty and blank queries match nothing. One unknown word empties the result even though "trunk"
// alone matches, because every word must be found.
void TestMenuSearch::noMatch()
{
    QVERIFY(KvSearchMenu("").empty());
    QVERIFY(KvSearchMenu("   ").empty());
    QVERIFY(KvSearchMenu("trunk zebra").empty());
}

// The lambdas capture a raw pointer to the Menu. That pointer stays valid after makeMenu returns,
// because the Menu is on the heap and moving the unique_ptr does not move it. A default
// availability is used when the menu is built.
std::unique_ptr<TestMenuSearch::Menu> TestMenuSearch::makeMenu()
{
    auto menu = std::make_unique<Menu>();
    menu->bar = std::make_unique<QMenuBar>();
    KvMenuHandlers handlers;
    Menu *raw = menu.get();
    handlers.launchViewer = [raw](const std::string &viewerSwitch) { raw->launched.push_back(viewerSwitch); };
    handlers.runCommand = [raw](const std::string &command) { raw->launched.push_back(command); };
    KvBuildMainMenu(menu->bar.get(), KvModuleMenuAvailability(), handlers);
    // The field is built after the bar has been filled, so it can search and open the entries the
    // bar already holds.
    menu->field = std::make_unique<TMenuSearchField>(menu->bar.get());
    return menu;
}

// After Enter opens the top result, the field clears its text and hides its list. The first-row
// tooltip shows the full menu path.
void TestMenuSearch::fieldOpensAsTheMenu()
{
    auto menu = makeMenu();
    TMenuSearchField &field = *menu->field;
    QTest::keyClicks(&field, QStringLiteral("history"));
    QVERIFY(field.Results()->isVisible());
    QCOMPARE(field.ResultPaths().value(0), QStringLiteral("RMON > History"));
    QCOMPARE(field.Results()->item(0)->toolTip(), QStringLiteral("RMON > History"));
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(menu->launched, std::vector<std::string>{"/TRmon_History"});
    QVERIFY(field.text().isEmpty());
    QVERIFY(!field.Results()->isVisible());

    // Down chooses the second entry; Enter opens that one.
    menu->launched.clear();
    QTest::keyClicks(&field, QStringLiteral("mib ii"));
    const QStringList paths = field.ResultPaths();
    QVERIFY(paths.size() > 2);
    QCOMPARE(paths.value(1), QStringLiteral("Basic Configuration > MIB II > IF Table"));
    QTest::keyClick(&field, Qt::Key_Down);
    QCOMPARE(field.Results()->currentRow(), 1);
    QTest::keyClick(&field, Qt::Key_Return);
    QCOMPARE(menu->launched.size(), size_t(1));
    // The entry must exist as a menu action. The launched string must equal the target of the
    // catalogue leaf with the same path, so the field opens exactly what the menu item would.
    QAction *second = KvFindMenuAction(menu->bar.get(), paths[1]);
    QVERIFY(second);
    const KvMenuLeaf *leaf = nullptr;
    for (const KvMenuLeaf &candidate : KvMainMenuLeaves())
        if (QString::fromStdString(candidate.path) == paths[1])
            leaf = &candidate;
    QVERIFY(leaf);
    QCOMPARE(menu->launched[0], std::string(leaf->item->target));

    // Escape closes the list and opens nothing.
    menu->launched.clear();
    QTest::keyClicks(&field, QStringLiteral("reboot"));
    QTest::keyClick(&field, Qt::Key_Escape);
    QVERIFY(!field.Results()->isVisible());
    QVERIFY(menu->launched.empty());
}

// Two kinds of disabling are used: the RMON state call, and disabling the menu action of the
// submenu whose object name is "VACM1".
void TestMenuSearch::disabledEntriesCannotBeOpened()
{
    auto menu = makeMenu();
    TMenuSearchField &field = *menu->field;
    // RMON off greys its viewers; SNMP V3 off greys everything below it.
    KvSetRmonMenuState(menu->bar.get(), "disabled");
    menu->bar->findChild<QMenu *>(QStringLiteral("VACM1"))->menuAction()->setEnabled(false);

    QTest::keyClicks(&field, QStringLiteral("history"));
    QCOMPARE(field.ResultPaths().value(0), QStringLiteral("RMON > History"));
    // The row is disabled both in the field's own state and in the list item's flags.
    QVERIFY(!field.ResultEnabled(0));
    QVERIFY(!(field.Results()->item(0)->flags() & Qt::ItemIsEnabled));
    // Enter, a direct OpenResult(0) and a mouse click on the row are all tried, and none may
    // record a launch.
    QTest::keyClick(&field, Qt::Key_Return);
    QVERIFY(!field.OpenResult(0));
    QTest::mouseClick(field.Results()->viewport(), Qt::LeftButton, {},
                      field.Results()->visualItemRect(field.Results()->item(0)).center());
    QVERIFY(menu->launched.empty());

    // Arrows pass over disabled rows: "user table" lists the greyed SNMPv3
    // entry among enabled views.
    field.clear();
    QTest::keyClicks(&field, QStringLiteral("user table"));
    const QStringList paths = field.ResultPaths();
    const int v3 = int(paths.indexOf(QStringLiteral("SNMP V3 > User-based Security Model > User Table")));
    QVERIFY2(v3 >= 0, qPrintable(paths.join(QLatin1Char('\n'))));
    QVERIFY(!field.ResultEnabled(v3));
    // Down is pressed once per listed row. Before each press, the current row must not be the
    // disabled entry.
    for (int i = 0; i < paths.size(); ++i) {
        QVERIFY(field.Results()->currentRow() != v3);
        QTest::keyClick(&field, Qt::Key_Down);
    }
}

QTEST_MAIN(TestMenuSearch)
#include "tst_menusearch.moc"
