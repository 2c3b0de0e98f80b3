// The IGMP and MLD snooping dialogs against the simulated switch, one table
// of cases: what each dialog writes (and leaves out) on the agent, its
// refusals with nothing sent, an IPv6 group shown from its instance, and
// a read still running when the dialog is refreshed or closed.

#include "common/KvTableDialogFixture.h"
#include "dialogs/igmp/KvSnoopingDialog.h"
#include "dialogs/igmp/TIGMPMulticastVLANGroupAddForm.h"
#include "dialogs/igmp/TIGMPMulticastVlanForm.h"
#include "dialogs/igmp/TIGMPSnoopingClearDnyIpMultForm.h"
#include "dialogs/igmp/TISMVLANForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// The prefixes end in a dot so that a column and the row's instance can be appended: Ism + "8.400"
// names column 8 of the row whose instance is 400.
const QString Ism = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.");
const QString Group = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.4.");
const QString Clear = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.7.12.2.");
const QString IgmpRouter = QStringLiteral("1.3.6.1.4.1.32473.12.73.3.1.4.1.");
const QString MldRouter = QStringLiteral("1.3.6.1.4.1.32473.12.34.3.4.1.");
const QString Learned = QStringLiteral("1.3.6.1.4.1.32473.12.73.3.1.3.1.100.");
// dialogs() matches this phrase with contains(), so any agent reply that includes it counts as the
// row being absent.
constexpr const char *noInstance = "No Such Instance";

// The fixture's helpers, for the cases below.
struct Fixture : KvTableDialogFixture
{
    using KvTableDialogFixture::fill;
    using KvTableDialogFixture::idle;
    using KvTableDialogFixture::listed;
};

// A value the agent must hold afterwards (noInstance: no such row).
struct AgentValue
{
    // The full OID, built from one of the prefixes above plus a column and an instance.
    QString oid;
    // Compared whole with the reply, unless it equals noInstance; then the reply only has to
    // contain that phrase.
    QString value;
    // Chooses agentText() over agent() for the read-back.
    bool text = false;   // a display string, compared as text
};

// One row of the data-driven dialogs() test. The dialog is opened by class name and title, and act
// runs inside it. After the dialog closes, the message boxes shown and the agent values are
// checked.
struct Case
{
    // Used by dialogs_data() as the QTest row label.
    const char *name;
    // Passed to withDialog together with title to open the dialog.
    const char *formClass;
    const char *title;
    std::function<void(KvTableDialog &)> act;   // what the user does (and sees)
    // Joined with " / " and compared with every box shown, so count, order and text must all
    // match. An empty list means no box may appear.
    std::vector<const char *> messages;         // the boxes shown, in order
    // Read from the agent after the dialog is gone. An empty list checks nothing there.
    std::vector<AgentValue> expected;
    // When set, dialogs() points the current device at m_slow's port before opening the dialog.
    bool slow = false;                           // against the agent that answers late
};

// Looks the child up by object name. findChild returns null when no child has that name, and
// callers use the result without a check.
QLineEdit *edit(QWidget &dialog, const char *name)
{
    return dialog.findChild<QLineEdit *>(QString::fromUtf8(name));
}

// Same lookup for buttons. The names used are the dialogs' object names, such as "btnSet".
QPushButton *button(QWidget &dialog, const char *name)
{
    return dialog.findChild<QPushButton *>(QString::fromUtf8(name));
}

// Selects the listed row whose first cells hold the texts.
bool selectRow(KvTableDialog &dialog, const QStringList &cells)
{
    // Works on the list view's model. Each row's first cells.size() columns are compared as
    // strings, and the first row that matches wins.
    QAbstractItemModel *model = dialog.ListView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        bool match = true;
        for (int k = 0; k < cells.size(); ++k)
            match = match && model->index(row, k).data().toString() == cells[k];
        if (match) {
            // ClearAndSelect with Rows replaces any earlier selection with the whole matching row.
            dialog.ListView()->selectionModel()->select(model->index(row, 0),
                                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return true;
        }
    }
    // Returning false lets callers fail through QVERIFY, for example when a row is expected but
    // absent.
    return false;
}

// Port numbers are 1-based, so port n is box n-1. With checked false the same call unticks, as the
// router ports case does for port 20.
void check(TPortUitForm *ports, std::initializer_list<int> numbers, bool checked = true)
{
    for (int port : numbers)
        ports->CheckBoxList().at(port - 1)->setChecked(checked);
}

// Returns the 1-based numbers of the ticked boxes in ascending order. If only box 23 is ticked,
// the result is {24}.
std::vector<int> checkedPorts(TPortUitForm *ports)
{
    std::vector<int> numbers;
    for (int k = 0; k < ports->CheckBoxList().size(); ++k)
        if (ports->CheckBoxList().at(k)->isChecked())
            numbers.push_back(k + 1);
    return numbers;
}

// The multicast VLAN group editor driven as a user would: Add opens it,
// the fields are typed and its Add pressed; it is closed if it stayed open.
void addGroup(KvTableDialog &table, const char *vlan, const char *from, const char *to)
{
    // The cast is valid only because the multicast VLAN group cases are the sole callers.
    auto &dialog = static_cast<TIGMPMulticastVlanForm &>(table);
    TIGMPMulticastVLANGroupAddForm *editor = dialog.Editor();
    // Queued before the table's Add is clicked, because that click does not return until the
    // editor is done. The zero-time timer fires while the click waits. Using editor as the context
    // drops the lambda if the editor is destroyed first.
    QTimer::singleShot(0, editor, [=] {
        QCOMPARE(editor->windowTitle(), QStringLiteral("IGMP Multicast VLAN Group (Add): 127.0.0.1"));
        QVERIFY(!editor->StatusList()->isEnabled());
        QCOMPARE(editor->StatusList()->currentText(), QStringLiteral("createAndGo"));
        editor->VlanEdit()->setText(QString::fromUtf8(vlan));
        editor->FromEdit()->setText(QString::fromUtf8(from));
        editor->ToEdit()->setText(QString::fromUtf8(to));
        button(*editor, "btnAdd")->click();
        // A refused input leaves the editor open, so reject() closes it and the next addGroup
        // starts fresh.
        if (editor->isVisible())
            editor->reject();
    });
    // Must follow the singleShot above, or the editor would be waited on before its input is
    // queued.
    button(dialog, "btnAdd")->click();
}

const std::vector<Case> &cases()
{
    // A function-local static, built once on first use, so dialogs_data() and dialogs() index the
    // same vector.
    static const std::vector<Case> all = {
        {"ISM add: no port lists, the switch's defaults for what is empty", "TISMVLANForm",
         "IGMP Multicast VLAN Table",
         [](KvTableDialog &dialog) {
             QCOMPARE(dialog.Text(TISMVLANForm::RowStatus), std::string("createAndGo"));
             QVERIFY(!dialog.Control(TISMVLANForm::SourceIp)->isEnabled());
             Fixture::fill(dialog, {{"VLANIDEdit", "400"}, {"VLANNameEdit", "lobby-tv"}});
             // PortViews().at(1) is the second port panel of the dialog.
             check(dialog.PortViews().at(1), {1, 2});
             button(dialog, "btnAdd")->click();
         },
         {},
         {{Ism + "8.400", "1"}, {Ism + "2.400", "lobby-tv", true}, {Ism + "4.400", "00 00 00 00 00 00 00 00"},
          {Ism + "6.400", "2"}, {Ism + "10.400", "-1"}, {Ism + "11.400", "2"}}},
        {"ISM set: port lists go out, an empty remap priority stays out", "TISMVLANForm", "IGMP Multicast VLAN Table",
         [](KvTableDialog &dialog) {
             QVERIFY(selectRow(dialog, {"300"}));
             QCOMPARE(dialog.Edit(TISMVLANForm::RemapPriority)->text(), QStringLiteral("4"));
             QVERIFY(dialog.Control(TISMVLANForm::SourceIp)->isEnabled());
             check(dialog.PortViews().at(1), {14});
             dialog.Edit(TISMVLANForm::RemapPriority)->clear();
             dialog.Edit(TISMVLANForm::SourceIp)->setText(QStringLiteral("10.30.0.1"));
             button(dialog, "btnSet")->click();
             QVERIFY(Fixture::idle(dialog));
             // Set is followed by a re-read. Waiting for Loaded() makes the second selectRow see
             // the re-read row instead of the old one.
             QVERIFY(QTest::qWaitFor([&] { return static_cast<KvSnoopingDialog &>(dialog).Loaded(); }, 10000));
             QVERIFY(selectRow(dialog, {"300"}));
             // The cleared remap priority shows 4 again, matching the 4 expected to stay on the
             // agent.
             QCOMPARE(dialog.Edit(TISMVLANForm::RemapPriority)->text(), QStringLiteral("4"));
         },
         {},
         {{Ism + "4.300", "00 F4 00 00 00 00 00 00"}, {Ism + "7.300", "10.30.0.1"}, {Ism + "10.300", "4"},
          {Ism + "5.300", "00 08 00 00 00 00 00 00"}}},
        {"ISM refusals", "TISMVLANForm", "IGMP Multicast VLAN Table",
         [](KvTableDialog &dialog) {
             Fixture::fill(dialog, {{"VLANNameEdit", "no-id"}});
             button(dialog, "btnAdd")->click();
             // A refusal moves focus to the field at fault. Each refusal in this case adds one
             // box, in the order of its messages.
             QCOMPARE(dialog.focusWidget(), dialog.Control(TISMVLANForm::Vlan));
             // Filling with an empty text clears the name field.
             Fixture::fill(dialog, {{"VLANIDEdit", "401"}, {"VLANNameEdit", ""}});
             button(dialog, "btnAdd")->click();
             QVERIFY(selectRow(dialog, {"300"}));
             // "10.1.1" has only three parts and is refused. The rename typed with it must not
             // reach the agent, which is why "cam-feeds" is expected to remain.
             dialog.Edit(TISMVLANForm::SourceIp)->setText(QStringLiteral("10.1.1"));
             dialog.Edit(TISMVLANForm::Name)->setText(QStringLiteral("renamed"));
             button(dialog, "btnSet")->click();
             QCOMPARE(dialog.focusWidget(), dialog.Control(TISMVLANForm::SourceIp));
         },
         {"Please specify VLAN ID", "Please specify VLAN Name", "Please input a valid ip"},
         {{Ism + "8.401", noInstance}, {Ism + "2.300", "cam-feeds", true}}},
        {"ISM delete", "TISMVLANForm", "IGMP Multicast VLAN Table",
         [](KvTableDialog &dialog) {
             QVERIFY(selectRow(dialog, {"400"}));
             button(dialog, "btnDelete")->click();
         },
         {},
         {{Ism + "8.400", noInstance}, {Ism + "8.200", "1"}}},
        {"ISM closing waits for the read", "TISMVLANForm", "IGMP Multicast VLAN Table",
         [](KvTableDialog &table) {
             auto &dialog = static_cast<KvSnoopingDialog &>(table);
             // The slow agent keeps this refresh running, so Loaded() is still false right after.
             button(dialog, "btnRefresh")->click();
             QVERIFY(!dialog.Loaded());
             // Close during the read leaves the dialog visible. Stop ends the read so Loaded()
             // turns true, and the second Close then hides it.
             button(dialog, "btnClose")->click();
             QVERIFY(dialog.isVisible());
             button(dialog, "btnStop")->click();
             QVERIFY(QTest::qWaitFor([&] { return dialog.Loaded(); }, 10000));
             button(dialog, "btnClose")->click();
             QVERIFY(QTest::qWaitFor([&] { return !dialog.isVisible(); }, 10000));
         },
         {"Get data not complete"},
         {},
         true},
        {"group list refreshed while reading", "TIGMP_SnoopingGroupTableForm", "IGMP Snooping Group Table",
         [](KvTableDialog &dialog) {
             // Two refreshes back to back on the slow agent, so the second comes while the first
             // still reads. This case expects exactly one box. idle() then waits until all five
             // groups are listed.
             button(dialog, "btnRefresh")->click();
             button(dialog, "btnRefresh")->click();
             QVERIFY(Fixture::idle(dialog));
             QCOMPARE(Fixture::listed(dialog), 5);
         },
         {"Get data not complete!"},
         {},
         true},
        {"multicast VLAN group add and refusals", "TIGMPMulticastVlanForm", "IGMP Multicast VLAN Group",
         [](KvTableDialog &dialog) {
             // Each of these six inputs is refused with one box, in the order of this case's
             // messages. None reaches the agent, so the list stays at two rows.
             addGroup(dialog, "", "239.30.0.1", "239.30.0.9");
             addGroup(dialog, "300", "", "239.30.0.9");
             addGroup(dialog, "300", ".1.2.3", "239.30.0.9");
             addGroup(dialog, "300", "1.2.3.256", "239.30.0.9");
             addGroup(dialog, "300", "239.30.0.1", "239.30.a");
             addGroup(dialog, "300", "239.30.0.1", "");
             QCOMPARE(Fixture::listed(dialog), 2);
             // A valid range. The row is created under instance vlan.from.to, as the expected OID
             // shows.
             addGroup(dialog, "300", "239.30.0.1", "239.30.0.9");
             QVERIFY(Fixture::idle(dialog));
             QCOMPARE(Fixture::listed(dialog), 3);
         },
         {"VLAN ID can't be empty.", "Form IP can't be empty.", "Please input a valid IP", "Please input a valid ip",
          "Please input a valid IP", "To IP can't be empty."},
         {{Group + "300.239.30.0.1.239.30.0.9", "1"}}},
        {"multicast VLAN group add refused before sending: the editor stays open as typed", "TIGMPMulticastVlanForm",
         "IGMP Multicast VLAN Group",
         [](KvTableDialog &table) {
             auto &dialog = static_cast<TIGMPMulticastVlanForm &>(table);
             TIGMPMulticastVLANGroupAddForm *editor = dialog.Editor();
             button(dialog, "btnRefresh")->click();
             // The refresh on the slow agent leaves Binding().busy set, so the editor's Add is
             // refused with the read-running text.
             QVERIFY(dialog.Binding().busy);
             // Captured by reference; this works because the click below returns only after the
             // queued lambda has run.
             bool asTyped = false;
             QTimer::singleShot(0, editor, [&] {
                 editor->VlanEdit()->setText(QStringLiteral("300"));
                 editor->FromEdit()->setText(QStringLiteral("239.30.0.1"));
                 editor->ToEdit()->setText(QStringLiteral("239.30.0.9"));
                 button(*editor, "btnAdd")->click();
                 // The refusal must leave the editor open, with all three typed texts unchanged.
                 asTyped = editor->isVisible() && editor->VlanEdit()->text() == QLatin1String("300")
                           && editor->FromEdit()->text() == QLatin1String("239.30.0.1")
                           && editor->ToEdit()->text() == QLatin1String("239.30.0.9");
                 // Closes the editor so that the table's click can return.
                 editor->reject();
             });
             button(dialog, "btnAdd")->click();
             QVERIFY(asTyped);
         },
         {KvFeatureDialog::ReadRunningText},
         {},
         true},
        {"multicast VLAN group delete", "TIGMPMulticastVlanForm", "IGMP Multicast VLAN Group",
         [](KvTableDialog &dialog) {
             // Group rows are matched on VLAN, from and to, the first three columns.
             QVERIFY(selectRow(dialog, {"300", "239.30.0.1", "239.30.0.9"}));
             button(dialog, "btnDelete")->click();
             QVERIFY(Fixture::idle(dialog));
             QCOMPARE(Fixture::listed(dialog), 2);
         },
         {},
         {{Group + "300.239.30.0.1.239.30.0.9", noInstance}, {Group + "300.239.20.1.1.239.20.1.32", "1"}}},
        {"IGMP router ports", "TIGMPRouterPortsForm", "IGMP Router Ports",
         [](KvTableDialog &dialog) {
             QVERIFY(selectRow(dialog, {"100"}));
             // StaticText(0) shows the VLAN of the selected row.
             QCOMPARE(static_cast<KvSnoopingDialog &>(dialog).StaticText(0)->text(), QStringLiteral("100"));
             QCOMPARE(checkedPorts(dialog.PortViews().at(1)), std::vector<int>{24});
             QVERIFY(!dialog.PortViews().at(1)->CheckBoxList().at(0)->isEnabled());
             QVERIFY(dialog.PortViews().at(0)->CheckBoxList().at(0)->isEnabled());
             check(dialog.PortViews().at(0), {3});
             check(dialog.PortViews().at(2), {20}, false);
             button(dialog, "btnSet")->click();
         },
         {},
         {{IgmpRouter + "5.100", "20 00 00 00 00 00 00 00"}, {IgmpRouter + "15.100", "00 00 00 00 00 00 00 00"},
          {IgmpRouter + "10.100", "00 00 01 00 00 00 00 00"}}},
        {"MLD router ports", "TMLD_SnoopingRouterPortsForm", "MLD Snooping Router Ports",
         [](KvTableDialog &dialog) {
             QVERIFY(selectRow(dialog, {"200"}));
             check(dialog.PortViews().at(2), {10});
             button(dialog, "btnSet")->click();
         },
         {},
         {{MldRouter + "4.200", "00 40 00 00 00 00 00 00"}, {MldRouter + "2.200", "00 00 00 40 00 00 00 00"}}},
        {"data driven group cleared", "TIGMPSnoopingDataDrivenLearingGroupForm",
         "IGMP Snooping Data Driven Learning Group Table",
         [](KvTableDialog &dialog) {
             // Set stays disabled until a row is selected.
             QVERIFY(!button(dialog, "btnSet")->isEnabled());
             QVERIFY(selectRow(dialog, {"100", "239.2.0.9"}));
             QCOMPARE(dialog.Edit(3)->text(), QStringLiteral("14"));
             // Filling ClearGroupList with "clear" and pressing Set removes the selected group.
             // Waiting for Loaded() lets the list be counted after the re-read.
             Fixture::fill(dialog, {{"ClearGroupList", "clear"}});
             button(dialog, "btnSet")->click();
             QVERIFY(QTest::qWaitFor([&] { return static_cast<KvSnoopingDialog &>(dialog).Loaded(); }, 10000));
             QCOMPARE(Fixture::listed(dialog), 2);
         },
         {},
         {{Learned + "100.239.2.0.9", noInstance}, {Learned + "1.239.1.1.50", "1"}}},
        {"IPv6 groups shown from their instance", "TMLD_SnoopingGroupForm", "MLD Snooping Group Information",
         [](KvTableDialog &dialog) {
             QCOMPARE(Fixture::listed(dialog), 4);
             QVERIFY(selectRow(dialog, {"200"}));
             // The addresses appear as 32 hex digits with no separators.
             QCOMPARE(edit(dialog, "GroupAddressEdit")->text(), QStringLiteral("FF3E0000000000000000000080000001"));
             QCOMPARE(edit(dialog, "SourceAddressEdit")->text(), QStringLiteral("20010DB8002000000000000000000005"));
             // The parentheses keep the braced list's comma from splitting QCOMPARE's macro
             // arguments. A one-element list, as at the end of this case, needs none.
             QCOMPARE(checkedPorts(dialog.PortViews().at(0)), (std::vector<int>{2, 3}));
             QVERIFY(!dialog.PortViews().at(0)->CheckBoxList().at(1)->isEnabled());
             QVERIFY(selectRow(dialog, {"1", "FF1E0000000000000000000000010003", "20010DB8000000000000000000000010"}));
             QCOMPARE(checkedPorts(dialog.PortViews().at(1)), std::vector<int>{7});
         },
         {},
         {}},
    };
    return all;
}

} // namespace

class TestIgmp : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { ResetDevice(); }
    void dialogs_data();
    void dialogs();
    void clearDynamicMulticast();

private:
    QsxSim m_slow;   // answers late, so that a read is still running
};

void TestIgmp::initTestCase()
{
    StartSim();
    // StartSim() runs the normal simulator. A second one with "--delay 300" serves the slow cases,
    // and QVERIFY2 prints its lastError() if it fails to start.
    QVERIFY2(m_slow.start({QStringLiteral("--delay"), QStringLiteral("300")}), qPrintable(m_slow.lastError()));
}

void TestIgmp::dialogs_data()
{
    // Each row carries only an index into cases(), and the case's name gives the row label.
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < cases().size(); ++k)
        QTest::newRow(cases()[k].name) << int(k);
}

void TestIgmp::dialogs()
{
    QFETCH(int, at);
    const Case &c = cases()[at];
    // Only slow cases move the current device to m_slow's port.
    if (c.slow)
        CurrentDevice.device.port = m_slow.port();
    withDialog(c.formClass, QString::fromUtf8(c.title), [&](KvTableDialog &dialog) {
        c.act(dialog);
        // A case may close the dialog itself, so idle() is awaited only while the dialog is still
        // shown.
        if (dialog.isVisible())
            QVERIFY(idle(dialog));
    });
    QStringList shown;
    QStringList messages;
    for (const auto &call : m_boxes.calls())
        shown << QString::fromStdString(call.text);
    for (const char *message : c.messages)
        messages << QString::fromUtf8(message);
    // Joining both lists lets one comparison cover count, order and text, and a failure prints
    // both sequences.
    QCOMPARE(shown.join(" / "), messages.join(" / "));
    for (const AgentValue &value : c.expected) {
        const QString held = value.text ? agentText(value.oid) : agent(value.oid);
        // For noInstance the reply only has to contain the phrase, and QVERIFY2 prints the OID and
        // the reply on failure.
        if (value.value == QLatin1String(noInstance))
            QVERIFY2(held.contains(noInstance), qPrintable(value.oid + " " + held));
        else
            QCOMPARE(held, value.value);
    }
}

void TestIgmp::clearDynamicMulticast()
{
    struct Step
    {
        const char *vlan;
        const char *address;
        const char *message;
    };
    // Three refused inputs, each with its own box, then a valid one with no box.
    const Step steps[] = {
        {"", "239.2.0.1", "VLAN ID can't be empty."},
        {"100", "", "Multicast IP Address can't be empty."},
        {"100", "239.2.0", "Please input a valid ip"},
        {"100", "239.2.0.1", nullptr},
    };
    withDialog<KvFeatureDialog>("TIGMPSnoopingClearDnyIpMultForm",
                                QStringLiteral("IGMP Snooping Clear Dynamic IP Multicast"), [&](KvFeatureDialog &form) {
        auto &dialog = static_cast<TIGMPSnoopingClearDnyIpMultForm &>(form);
        QCOMPARE(edit(dialog, "VLANIDEdit")->text(), QStringLiteral("0"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("MulticastActionList"))->currentText(),
                 QStringLiteral("other"));
        auto *action = dialog.findChild<QComboBox *>(QStringLiteral("MulticastActionList"));
        // The action is switched to "group" before any Set.
        action->setCurrentIndex(action->findText(QStringLiteral("group")));
        for (const Step &step : steps) {
            // Cleared on every step, so each step sees only its own boxes.
            m_boxes.Clear();
            edit(dialog, "VLANIDEdit")->setText(QString::fromUtf8(step.vlan));
            edit(dialog, "IPEdit")->setText(QString::fromUtf8(step.address));
            button(dialog, "btnSet")->click();
            if (step.message) {
                QCOMPARE(m_boxes.calls().size(), size_t(1));
                QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(step.message));
                // After a refusal the action column on the agent still holds 4, so the refused Set
                // wrote nothing there.
                QCOMPARE(agent(Clear + "3.0"), QStringLiteral("4"));
            } else {
                QVERIFY(m_boxes.calls().empty());
            }
        }
    });
    // Read after the dialog has closed: the last, valid step wrote VLAN 100 and the address, and
    // moved the action column from 4 to 3.
    QCOMPARE(agent(Clear + "1.0"), QStringLiteral("100"));
    QCOMPARE(agent(Clear + "2.0"), QStringLiteral("239.2.0.1"));
    QCOMPARE(agent(Clear + "3.0"), QStringLiteral("3"));
}

QTEST_MAIN(TestIgmp)
#include "tst_igmp.moc"
