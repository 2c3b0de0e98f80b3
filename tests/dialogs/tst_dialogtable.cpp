// The dialog table: the only way the menu opens a dedicated dialog, and the
// source of which dialog entries are enabled; every dialog entry opens its
// dialog against the simulated switch with a caption.

#include "common/KvTableDialogFixture.h"
#include "common/KvTestDialogHost.h"
#include "dialogs/KvDialogTable.h"
#include "views/MainMenuBuilder.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>

#include <string>

class TestDialogTable : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void tableIsSortedAndUnique();
    void menuEnablesExactlyTheTable();
    void menuOpensThroughTheTable();
    void everyDialogOpensWithItsCaption_data();
    void everyDialogOpensWithItsCaption();
};

void TestDialogTable::tableIsSortedAndUnique()
{
    const auto table = KvDialogTable();
    QVERIFY(!table.empty());
    for (size_t i = 0; i < table.size(); ++i) {
        QVERIFY(table[i].open);
        QCOMPARE(KvFindDialog(table[i].formClass), &table[i]);
        if (i > 0)
            QVERIFY2(std::string(table[i - 1].formClass) < table[i].formClass, table[i].formClass);
    }
    QCOMPARE(KvFindDialog("TNoSuchForm"), nullptr);
    KvTestDialogHost host;
    QVERIFY(!KvOpenDialog(host, "TNoSuchForm", std::string()));
    QCOMPARE(host.opened, 0);
}

void TestDialogTable::menuEnablesExactlyTheTable()
{
    const QStringList lines = QString::fromStdString(KvMenuListing(KvModuleMenuAvailability())).split('\n', Qt::SkipEmptyParts);
    int dialogs = 0;
    for (const QString &line : lines) {
        const QStringList fields = line.split('\t');
        if (fields[1] != QLatin1String("D"))
            continue;
        ++dialogs;
        const bool listed = KvFindDialog(fields[2].toStdString()) != nullptr;
        QCOMPARE(fields[3], listed ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    QVERIFY(dialogs > 0);
}

void TestDialogTable::menuOpensThroughTheTable()
{
    QMainWindow main;
    KvTestDialogHost host;
    QString shownCaption;
    host.onShown = [&](QDialog &dialog) {
        shownCaption = dialog.windowTitle();
        dialog.accept();
    };
    KvMenuHandlers handlers;
    handlers.dialogHost = &host;
    KvBuildMainMenu(main.menuBar(), KvModuleMenuAvailability(), handlers);
    QAction *about = nullptr;
    for (QAction *action : main.menuBar()->findChildren<QAction *>())
        if (action->property("menuPath").toString() == QLatin1String("Help > About"))
            about = action;
    QVERIFY(about && about->isEnabled());
    about->trigger();
    QCOMPARE(host.opened, 1);
    QVERIFY(!shownCaption.isEmpty());
    QCOMPARE(shownCaption, host.lastCaption);

    // Without a host, no dialog entry can be used.
    QMainWindow bare;
    KvBuildMainMenu(bare.menuBar(), KvModuleMenuAvailability(), KvMenuHandlers());
    for (QAction *action : bare.menuBar()->findChildren<QAction *>())
        if (action->property("menuPath").toString() == QLatin1String("Help > About"))
            QVERIFY(!action->isEnabled());
}

void TestDialogTable::everyDialogOpensWithItsCaption_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("title");
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves())
        if (leaf.item->kind == KvMenuKind::Dialog)
            QTest::newRow(leaf.path.c_str()) << QString::fromUtf8(leaf.item->target)
                                             << QString::fromUtf8(leaf.item->title ? leaf.item->title : "");
}

// Opened as its menu entry opens it: the dialog comes up, reads what it
// reads on opening without a message box, and carries a caption (the
// menu's title, or its own where the menu gives none).
void TestDialogTable::everyDialogOpensWithItsCaption()
{
    QFETCH(QString, formClass);
    QFETCH(QString, title);
    QVERIFY2(KvFindDialog(formClass.toStdString()), "not in the dialog table");
    KvTestDialogHost host;
    QString caption;
    bool settled = true;
    host.onShown = [&](QDialog &dialog) {
        caption = dialog.windowTitle();
        if (auto *feature = qobject_cast<KvFeatureDialog *>(&dialog))
            settled = idle(*feature);
        dialog.reject();
    };
    QVERIFY(KvOpenDialog(host, formClass.toStdString(), title.toStdString()));
    QCOMPARE(host.opened, 1);
    QVERIFY(settled);
    QVERIFY2(!caption.trimmed().isEmpty(), "no caption");
    if (!title.isEmpty())
        QVERIFY2(caption.startsWith(title), qPrintable(caption));
    for (const auto &call : m_boxes.calls())
        QFAIL(call.text.c_str());
}

QTEST_MAIN(TestDialogTable)
#include "tst_dialogtable.moc"
