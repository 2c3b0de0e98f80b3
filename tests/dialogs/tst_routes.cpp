// The IPv6 static route list and the ARP table with their editors against
// the simulated switch. Routes: the default route written at the instance of
// its four index values (no metric when none is given), a metric that goes
// out, the refusals of the edit dialog with nothing sent, and a deletion
// that writes only the status. ARP: an entry added at the instance of
// interface, type and counted address, a changed MAC, the editor's values
// after an "Add" closed without writing, a write while the table is read,
// and a deletion.

#include "common/KvTableDialogFixture.h"
#include "dialogs/arp/TARPAddEdit.h"
#include "dialogs/arp/TARPConfigForm.h"
#include "dialogs/ipv6route/TIpv6StaticRouteEditForm.h"
#include "dialogs/ipv6route/TIpv6StaticRouteForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Prefix of the static route entry's columns. column() adds a column number and a row instance,
// and the instances below are built as destination components, prefix length, the System interface
// components and then next hop components.
const QString RouteEntry = QStringLiteral("1.3.6.1.4.1.32473.12.26.3.1.1.");
const QString System = QStringLiteral("6.83.121.115.116.101.109");
// Sixteen zero components, the destination part of the default route's instance. It matches the
// default route's 32 zero hex digits, two digits per component.
const QString Zeros = QStringLiteral("0.0.0.0.0.0.0.0.0.0.0.0.0.0.0.0");
// Next hop components for the typed fe800000000000000000000000000001. Each pair of hex digits
// becomes one decimal component, so FE gives 254, 80 gives 128 and the final 01 gives 1.
const QString LinkLocal1 = QStringLiteral("254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1");
// Next hop components for the typed FE800000000000000000000000000009. Digit case does not matter:
// FE gives 254 and 09 gives the final 9.
const QString LinkLocal9 = QStringLiteral("254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.9");
// Destination components for the typed 20010DB80003 followed by zeros: 20 gives 32, 01 gives 1, 0D
// gives 13, B8 gives 184, then 00 and 03 give 0.3.
const QString Doc3 = QStringLiteral("32.1.13.184.0.3.0.0.0.0.0.0.0.0.0.0");
// The seeded route 2001:db8:1::/48 via fe80::1 on System.
const QString Seeded = QStringLiteral("32.1.13.184.0.1.0.0.0.0.0.0.0.0.0.0.48.") + System + '.' + LinkLocal1;

// For example, column(8, Seeded) is RouteEntry + "8." + Seeded. The tests read column 8 as the
// row's status (1 while present, "No Such Instance" once deleted) and column 5 as its metric.
QString column(int number, const QString &instance)
{
    return RouteEntry + QString::number(number) + '.' + instance;
}

// Raw UTF-8 strings typed into the route editor; addRoute turns each into a QString just before it
// sets the field.
struct RouteValues
{
    // When true, destination and prefix are not typed, and the editor is opened through Add()
    // rather than AddRoute(); the tests expect the destination field to be disabled then.
    bool defaultRoute;
    const char *destination;
    const char *prefix;
    const char *interfaceName;
    const char *nextHop;
    // An empty string leaves the metric field empty; the default route case then expects the
    // device's own metric in column 5.
    const char *metric;
};

} // namespace

// initTestCase starts the simulator once. init resets the device before every test function, so
// each test starts from the two seeded routes and the two seeded ARP entries it counts.
class TestRoutes : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void ipv6Routes();
    void ipv6RouteRefusals_data();
    void ipv6RouteRefusals();
    void arpTable();
    void deleteAddressesTheSelectedRow_data();
    void deleteAddressesTheSelectedRow();

private:
    // Opens the edit dialog as its button does, types the values and presses
    // Set; the edit dialog is closed if it stayed open (focus: its focused
    // field then). True when it closed by itself.
    static bool addRoute(TIpv6StaticRouteForm &dialog, const RouteValues &values, QWidget **focus = nullptr);
};

// closed is reported from inside the queued lambda, so it is only meaningful after the opening
// call returns, which means that call must run the editor's event loop.
bool TestRoutes::addRoute(TIpv6StaticRouteForm &dialog, const RouteValues &values, QWidget **focus)
{
    TIpv6StaticRouteEditForm *editor = dialog.Editor();
    bool closed = false;
    // The lambda is queued before the editor opens and runs from the event loop the opening call
    // enters. Capturing by reference is valid because it finishes before addRoute returns.
    QTimer::singleShot(0, editor, [&] {
        if (!values.defaultRoute) {
            editor->Edit(TIpv6StaticRouteForm::Destination)->setText(QString::fromUtf8(values.destination));
            editor->Edit(TIpv6StaticRouteForm::PrefixLength)->setText(QString::fromUtf8(values.prefix));
        }
        editor->Edit(TIpv6StaticRouteForm::InterfaceName)->setText(QString::fromUtf8(values.interfaceName));
        editor->Edit(TIpv6StaticRouteForm::NextHop)->setText(QString::fromUtf8(values.nextHop));
        editor->Edit(TIpv6StaticRouteForm::Metric)->setText(QString::fromUtf8(values.metric));
        editor->findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
        // A Set that passes the editor's checks closes it; if it is still visible, the Set was
        // refused and a message was recorded.
        closed = !editor->isVisible();
        if (closed)
            return;
        // The focused field is read before reject(), while the editor still shows the widget its
        // check moved focus to.
        if (focus)
            *focus = editor->focusWidget();
        // reject() closes the refused editor so the opening call returns without sending anything.
        editor->reject();
    });
    // Add() opens the editor titled "Add default"; AddRoute() opens the plain "Add" editor.
    if (values.defaultRoute)
        dialog.Add();
    else
        dialog.AddRoute();
    return closed;
}

void TestRoutes::ipv6Routes()
{
    withDialog<TIpv6StaticRouteForm>("TIpv6StaticRouteForm", QStringLiteral("IPV6 Static Route Table"), [&](TIpv6StaticRouteForm &dialog) {
        // The seeded table has two routes, and the counter label shows the same number.
        QCOMPARE(listed(dialog), 2);
        QCOMPARE(dialog.Counter()->text(), QStringLiteral("2"));
        QPushButton *del = dialog.Button("btnDelete");
        QCOMPARE(dialog.Button("btnAddDefault")->text(), QStringLiteral("Add Default"));
        // Delete starts disabled because no row is selected.
        QVERIFY(!del->isEnabled());

        // The default route: 32 zero digits, prefix 0, no metric sent.
        QVERIFY(addRoute(dialog, {true, "", "", "System", "fe800000000000000000000000000001", ""}));
        // The editor object outlives its closing, so its title and fields can be checked after
        // addRoute returns.
        QCOMPARE(dialog.Editor()->windowTitle(), QStringLiteral("IPV6 Static Route(Add default): 127.0.0.1"));
        QVERIFY(!dialog.Editor()->Edit(TIpv6StaticRouteForm::Destination)->isEnabled());
        QCOMPARE(dialog.Editor()->StatusList()->currentText(), QStringLiteral("createAndGo"));
        // No message box means the editor's checks accepted the values.
        QVERIFY(m_boxes.calls().empty());
        const QString defaultRoute = Zeros + QStringLiteral(".0.") + System + '.' + LinkLocal1;
        // The instance is Zeros, prefix 0, System and LinkLocal1, exactly as the editor's values
        // map.
        QCOMPARE(agent(column(8, defaultRoute)), QStringLiteral("1"));
        QCOMPARE(agent(column(5, defaultRoute)), QStringLiteral("1"));   // the device's default metric
        QCOMPARE(listed(dialog), 3);

        // A plain route with its metric; letter case of the digits is free.
        QVERIFY(addRoute(dialog, {false, "20010DB8000300000000000000000000", "64", "System",
                                  "FE800000000000000000000000000009", "200"}));
        QCOMPARE(dialog.Editor()->windowTitle(), QStringLiteral("IPv6 Static Route(Add): 127.0.0.1"));
        // Traced example: the typed 20010DB8 0003 followed by zeros becomes Doc3, the prefix
        // becomes 64, and the upper-case FE80...09 becomes LinkLocal9.
        const QString plain = Doc3 + QStringLiteral(".64.") + System + '.' + LinkLocal9;
        QCOMPARE(agent(column(5, plain)), QStringLiteral("200"));
        QCOMPARE(listed(dialog), 4);

        // Delete without a selection is refused; with one, the status alone.
        dialog.Delete();
        // Exactly one message, the refusal, and nothing was deleted.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Choose the item first."));
        // The recorder is cleared so the later emptiness checks see only the deletion's messages.
        m_boxes.Clear();
        QAbstractItemModel *model = dialog.ListView()->model();
        // Only the seeded route has prefix 48 in column 1. ClearAndSelect with Rows replaces any
        // selection with that whole row.
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 1).data().toString() == QLatin1String("48"))
                dialog.ListView()->selectionModel()->select(
                    model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(del->isEnabled());
        dialog.Delete();
        // The device is read only after the dialog goes idle, so the deletion has been sent.
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        // The selected row's status column is gone, while the default route's stays at 1; only the
        // selected row was written.
        QVERIFY(agent(column(8, Seeded)).contains("No Such Instance"));
        QCOMPARE(agent(column(8, defaultRoute)), QStringLiteral("1"));
        QCOMPARE(listed(dialog), 3);
        QCOMPARE(dialog.Counter()->text(), QStringLiteral("3"));
        // After the reload no row is selected, so Delete is disabled again.
        QVERIFY(!del->isEnabled());
    });
}

// One row per refusal. focus names the child widget expected to hold focus after the refusal; an
// empty value skips that check.
void TestRoutes::ipv6RouteRefusals_data()
{
    QTest::addColumn<bool>("defaultRoute");
    QTest::addColumn<QString>("destination");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("nextHop");
    QTest::addColumn<QString>("metric");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("focus");   // empty: not checked

    const QString hop = QStringLiteral("fe800000000000000000000000000001");
    const QString dest = QStringLiteral("20010db8000300000000000000000000");
    const QString invalid = QStringLiteral("Please input a valid IPv6 address");
    // defaultRoute is false so the empty destination is actually typed and checked.
    QTest::newRow("no destination") << false << "" << "64" << hop << "" << "Please Set Destination Address" << "";
    // Both 31 and 33 digits are refused, so exactly 32 hex digits are required.
    QTest::newRow("31 digits") << false << dest.left(31) << "64" << hop << "" << invalid << "edtDestination";
    QTest::newRow("33 digits") << false << dest + '0' << "64" << hop << "" << invalid << "edtDestination";
    // "2001:db8:3::" is 12 characters, plus 20 zeros gives 32, so the length passes and only the
    // colons make it invalid.
    QTest::newRow("colon") << false << QStringLiteral("2001:db8:3::") + QString(20, '0') << "64" << hop << ""
                           << invalid << "edtDestination";
    QTest::newRow("no prefix") << false << dest << "" << hop << "" << "Please Set Prefix length" << "";
    QTest::newRow("prefix 129") << false << dest << "129" << hop << "" << "Prefix should between 0-128"
                                << "edtPrefixLength";
    // Default route rows skip the destination and prefix, so the check reaches the next hop.
    QTest::newRow("no next hop") << true << "" << "" << "" << "" << "Please Set Next Hop Address" << "";
    // "fe80::1" is 7 characters, plus 25 zeros gives 32; the colons are not hex digits.
    QTest::newRow("next hop not hex") << true << "" << "" << QStringLiteral("fe80::1") + QString(25, '0') << ""
                                      << invalid << "edtNextHop";
    // A next hop equal to the destination is refused as a duplicate, even though it is valid hex.
    QTest::newRow("next hop = destination") << false << dest << "64" << dest << ""
                                            << "Duplicate IP address, Please input a valid Next Hop" << "edtNextHop";
    // The metric range is 1 to 65535, and 0 and 65536 sit one step outside each end.
    QTest::newRow("metric 0") << true << "" << "" << hop << "0" << "Metric should between 1-65535" << "edtMetric";
    QTest::newRow("metric 65536") << true << "" << "" << hop << "65536" << "Metric should between 1-65535"
                                  << "edtMetric";
}

void TestRoutes::ipv6RouteRefusals()
{
    QFETCH(bool, defaultRoute);
    QFETCH(QString, destination);
    QFETCH(QString, prefix);
    QFETCH(QString, nextHop);
    QFETCH(QString, metric);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    withDialog<TIpv6StaticRouteForm>("TIpv6StaticRouteForm", QStringLiteral("IPV6 Static Route Table"), [&](TIpv6StaticRouteForm &dialog) {
        const int before = listed(dialog);
        // The byte arrays are held in named locals because RouteValues only points into them;
        // pointers into temporaries from toUtf8() would dangle.
        const QByteArray d = destination.toUtf8(), p = prefix.toUtf8(), h = nextHop.toUtf8(), m = metric.toUtf8();
        QWidget *focused = nullptr;
        // False means the editor stayed open after Set, so it was refused and closed by reject().
        QVERIFY(!addRoute(dialog, {defaultRoute, d.constData(), p.constData(), "System", h.constData(), m.constData()},
                          &focused));
        // Exactly one message per refusal, and its text must match the row.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), message);
        if (!focus.isEmpty())
            QCOMPARE(focused, dialog.Editor()->findChild<QWidget *>(focus));
        // Reading the table again with an unchanged count shows nothing reached the device.
        dialog.Refresh();
        QCOMPARE(listed(dialog), before);
    });
}

namespace {

const QString ArpEntry = QStringLiteral("1.3.6.1.2.1.4.35.1.");

QString arp(int number, const QString &instance)
{
    return ArpEntry + QString::number(number) + QStringLiteral(".1.1.4.") + instance;
}

// Runs the editor the way a user does: values typed (null: left as they
// are), then its Add/Set button, or Close when press is false.
void runEditor(TARPConfigForm &dialog, void (TARPConfigForm::*open)(), const char *index, const char *ip,
               const char *mac, bool press)
{
    TARPAddEdit *editor = dialog.Editor();
    // Copying the pointers is enough because the lambda only touches the editor and the literal
    // strings.
    QTimer::singleShot(0, editor, [=] {
        if (index)
            editor->Edit(TARPConfigForm::InterfaceIndex)->setText(QString::fromUtf8(index));
        if (ip)
            editor->Edit(TARPConfigForm::Ip)->setText(QString::fromUtf8(ip));
        if (mac)
            editor->Edit(TARPConfigForm::Mac)->setText(QString::fromUtf8(mac));
        if (press)
            editor->SetButton()->click();
        // Closes the editor when it was not pressed or when a refused Set left it open, so the
        // opening call returns.
        if (editor->isVisible())
            editor->reject();
    });
    (dialog.*open)();
}

// The agent shows a MAC with spaces. For example, "00 11 22 aa bb cc" becomes "001122AABBCC", the
// form typed into the editor.
QString hexOf(const QString &agentValue)
{
    return QString(agentValue).remove(' ').toUpper();
}

} // namespace

void TestRoutes::arpTable()
{
    withDialog<TARPConfigForm>("TARPConfigForm", QStringLiteral("ARP"), [&](TARPConfigForm &dialog) {
        QVERIFY(idle(dialog));
        QCOMPARE(listed(dialog), 2);
        TARPAddEdit *editor = dialog.Editor();

        // A new entry with the default type, status createAndGo, in one write.
        runEditor(dialog, &TARPConfigForm::Add, "1", "0A5A5A01", "001122AABBCC", true);
        QVERIFY(idle(dialog));
        QCOMPARE(editor->windowTitle(), QStringLiteral("ARP Add:127.0.0.1"));
        QCOMPARE(editor->SetButton()->text(), QStringLiteral("Add"));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(hexOf(agent(arp(4, QStringLiteral("10.90.90.1")))), QStringLiteral("001122AABBCC"));
        QCOMPARE(agent(arp(6, QStringLiteral("10.90.90.1"))), QStringLiteral("4"));
        QCOMPARE(agent(arp(8, QStringLiteral("10.90.90.1"))), QStringLiteral("1"));
        QCOMPARE(listed(dialog), 3);

        // An "Add" closed without writing: "Edit" shows the row selected before.
        QVERIFY(select(dialog, QStringLiteral("1.ipv4.0A5A5A0A")));
        runEditor(dialog, &TARPConfigForm::Add, nullptr, nullptr, nullptr, false);
        QVERIFY(editor->Edit(TARPConfigForm::Ip)->text().isEmpty());
        // EditRow still shows the row selected before the closed Add, with the IP, as part of the
        // key, disabled.
        runEditor(dialog, &TARPConfigForm::EditRow, nullptr, nullptr, nullptr, false);
        QCOMPARE(editor->windowTitle(), QStringLiteral("ARP Edit:127.0.0.1"));
        QCOMPARE(editor->SetButton()->text(), QStringLiteral("Set"));
        QCOMPARE(editor->Edit(TARPConfigForm::Ip)->text(), QStringLiteral("0A5A5A0A"));
        QCOMPARE(editor->Edit(TARPConfigForm::Mac)->text(), QStringLiteral("001122334455"));
        QCOMPARE(editor->List(TARPConfigForm::Type)->currentText(), QStringLiteral("static"));
        QVERIFY(!editor->Edit(TARPConfigForm::Ip)->isEnabled());
        // The list active again: "Edit" waits for a new row click.
        dialog.activateWindow();
        QVERIFY(QTest::qWaitFor([&] { return !dialog.Button("btnEdit")->isEnabled(); }, 5000));
        emit dialog.ListView()->clicked(dialog.ListView()->currentIndex());
        QVERIFY(dialog.Button("btnEdit")->isEnabled());

        // "Edit": the shown entry's MAC changes, the entry stays.
        runEditor(dialog, &TARPConfigForm::EditRow, nullptr, nullptr, "00AABBCCDDEE", true);
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(hexOf(agent(arp(4, QStringLiteral("10.90.90.10")))), QStringLiteral("00AABBCCDDEE"));
        QCOMPARE(agent(arp(8, QStringLiteral("10.90.90.10"))), QStringLiteral("1"));
        QCOMPARE(listed(dialog), 3);

        // A write while the table is read stops the read and sends nothing.
        dialog.Refresh();
        // Refresh starts a read of the table, and the binding reports busy while it runs.
        QVERIFY(dialog.Binding().busy);
        // The Add comes while the read is busy: one message with the read-running text, and no
        // entry for 0A5A5A02, which is 10.90.90.2.
        runEditor(dialog, &TARPConfigForm::Add, "1", "0A5A5A02", "001122AABBCD", true);
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(m_boxes.calls().front().text, std::string(KvFeatureDialog::ReadRunningText));
        QVERIFY(idle(dialog));
        QVERIFY(agent(arp(8, QStringLiteral("10.90.90.2"))).contains("No Such Instance"));
        m_boxes.Clear();
        // After the refresh button, the list still counts three, so the stopped read left no gap.
        dialog.Button("btnRefresh")->click();
        QVERIFY(idle(dialog));
        QCOMPARE(listed(dialog), 3);

        // "Delete": the selected entry goes.
        QVERIFY(select(dialog, QStringLiteral("1.ipv4.0A5A5A01")));
        dialog.Delete();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(agent(arp(8, QStringLiteral("10.90.90.1"))).contains("No Such Instance"));
        QCOMPARE(listed(dialog), 2);
    });
}

void TestRoutes::deleteAddressesTheSelectedRow_data()
{
    // Each row runs one dialog: the route branch returns before the ARP part.
    QTest::addColumn<bool>("route");   // the IPv6 route list, else the ARP table
    QTest::newRow("IPv6 route after a cancelled Add Default") << true;
    QTest::newRow("ARP entry after an Add closed") << false;
}

// An editor shares the list's fields: what was typed there and left (a
// cancelled "Add Default", an "Add" closed) must not decide which row a
// Delete destroys. The selected row goes, the row the fields named stays.
void TestRoutes::deleteAddressesTheSelectedRow()
{
    QFETCH(bool, route);
    if (route) {
        // Instance of the seeded route the list shows starting 20010DB80002, with prefix 64 and a
        // next hop ending in 2.
        const QString second = QStringLiteral("32.1.13.184.0.2.0.0.0.0.0.0.0.0.0.0.64.") + System + QStringLiteral(".254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.2");
        const QString defaultRoute = Zeros + QStringLiteral(".0.") + System + '.' + LinkLocal1;
        withDialog<TIpv6StaticRouteForm>("TIpv6StaticRouteForm", QString(), [&](TIpv6StaticRouteForm &dialog) {
            // The default route is added only when its status is not already 1, so the row the
            // editor's fields will name surely exists.
            if (agent(column(8, defaultRoute)) != QLatin1String("1"))
                QVERIFY(addRoute(dialog, {true, "", "", "System", "fe800000000000000000000000000001", ""}));
            QCOMPARE(agent(column(8, defaultRoute)), QStringLiteral("1"));
            QAbstractItemModel *model = dialog.ListView()->model();
            for (int row = 0; row < model->rowCount(); ++row)
                if (model->index(row, 0).data().toString().startsWith(QLatin1String("20010DB80002")))
                    dialog.ListView()->selectionModel()->select(
                        model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            QVERIFY(dialog.RowSelected());
            TIpv6StaticRouteEditForm *editor = dialog.Editor();
            // The cancelled "Add Default" leaves System and the default route's next hop in the
            // shared fields, then reject() closes without writing.
            QTimer::singleShot(0, editor, [editor] {
                editor->Edit(TIpv6StaticRouteForm::InterfaceName)->setText(QStringLiteral("System"));
                editor->Edit(TIpv6StaticRouteForm::NextHop)->setText(QStringLiteral("fe800000000000000000000000000001"));
                editor->reject();
            });
            // Delete follows at once, with the selection still on the 20010DB80002 row.
            dialog.Add();
            dialog.Delete();
            QVERIFY(idle(dialog));
            // Any recorded message means the Delete was refused or failed; its text is shown as
            // the failure reason.
            QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().front().text.c_str());
            // The selected route is gone while the default route the fields named keeps status 1.
            QVERIFY(agent(column(8, second)).contains("No Such Instance"));
            QCOMPARE(agent(column(8, defaultRoute)), QStringLiteral("1"));
        });
        return;
    }
    withDialog<TARPConfigForm>("TARPConfigForm", QString(), [&](TARPConfigForm &dialog) {
        QVERIFY(select(dialog, QStringLiteral("1.ipv4.0A5A5AFE")));
        runEditor(dialog, &TARPConfigForm::Add, "1", "0A5A5A0A", nullptr, false);
        dialog.Delete();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().front().text.c_str());
        // The selected .254 entry is deleted and the .10 entry named by the typed fields stays.
        QVERIFY(agent(arp(8, QStringLiteral("10.90.90.254"))).contains("No Such Instance"));
        QCOMPARE(agent(arp(8, QStringLiteral("10.90.90.10"))), QStringLiteral("1"));
    });
}

// QTEST_MAIN builds the application object and runs the private slots in order, with init before
// each test function.
QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
