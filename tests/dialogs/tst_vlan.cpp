// The 802.1Q VLAN dialogs against the simulated switch, opened through the
// dialog table as the menu opens them. The static VLAN dialog's writes are
// one table of cases: the VLAN the agent holds before (written with
// snmpset), the row selected, the fields and ports, the button, and what the
// agent holds afterwards, column by column. A slow agent shows the refusals
// while a read runs.

#include "common/KvTableDialogFixture.h"
#include "binding/KvSNMPListModel.h"
#include "dialogs/vlan/TVLanGeneralInfoForm.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include <vector>

namespace {

using Field = KvFieldValue;

// Base of the static VLAN columns; column() appends a column number and a VLAN ID to it, and
// agent() and snmpset() read and write those OIDs directly.
const QString staticEntry = QStringLiteral("1.3.6.1.2.1.17.7.1.4.3.1");
const QString portEntry = QStringLiteral("1.3.6.1.2.1.17.7.1.4.5.1");
const QString gvrpStatus = QStringLiteral("1.3.6.1.2.1.17.7.1.1.5.0");
constexpr const char *noInstance = "No Such Instance";
constexpr const char *notComplete = "Get data not complete";
constexpr const char *longName = "a-name-of-thirty-three-characters";   // the agent takes 32

// The values are the column sub-identifiers that column() appends, from 1 to 5. The same names are
// passed to the dialog's Text, Position and PortsOf.
enum Column { Name = 1, Egress, Forbidden, Untagged, RowStatus };

// One column of the expected agent state after a case. A value containing noInstance is matched by
// containment; any other value must equal the agent's text exactly.
struct AgentValue
{
    int column;
    const char *value;   // snmpget -Oqvx; contains noInstance: the row does not exist
};

// Port numbers are 1-based; check() turns port n into box n-1 of a port view's CheckBoxList.
struct Ports
{
    std::vector<int> egress, forbidden, untagged;
};

// One row of the static write table. staticWrites_data() gives only its index, and staticWrites()
// looks the row up again in staticCases().
struct StaticCase
{
    const char *name;
    const char *vlan;
    bool seeded;                 // the agent holds the VLAN first: name "seed", no ports
    // Object name of the QPushButton to click, found with findChild; the test fails if it is
    // missing or disabled.
    const char *button;
    std::vector<Field> fields;
    Ports ports;                 // the boxes checked on the three pages (a selected row's are cleared first)
    // Only the listed columns are checked. "Add with a name" checks neither Forbidden nor
    // Untagged.
    std::vector<AgentValue> expected;
    const char *message;         // the message box, null: none
};

// A function-local static is built on first use, so the data function and every row of the test
// index the same vector.
const std::vector<StaticCase> &staticCases()
{
    // Port columns are hex octets with port 1 as the high bit of the first octet. In "Set every
    // column", ports 3 and 4 give 30, port 5 gives 08 and port 4 gives 10. Port 26 in "Add with a
    // name" is the 40 in the fourth octet.
    static const std::vector<StaticCase> cases = {
        // The name is made from the ID; forbidden ports stay out of the row's creation.
        {"Add with an empty name", "100", false, "Button_Add", {{"ED_VLANID", "100"}},
         {{1, 24}, {5}, {24}},
         {{Name, "56 4C 41 4E 31 30 30"}, {Egress, "80 00 01 00 00 00 00 00"},
          {Forbidden, "00 00 00 00 00 00 00 00"}, {Untagged, "00 00 01 00 00 00 00 00"}, {RowStatus, "1"}},
         nullptr},
        {"Add with a name", "30", false, "Button_Add", {{"ED_VLANID", "30"}, {"ED_VLANName", "lab"}},
         {{2, 26}, {}, {}},
         {{Name, "6C 61 62"}, {Egress, "40 00 00 40 00 00 00 00"}, {RowStatus, "1"}}, nullptr},
        // The device keeps VLAN IDs to 1..4094 and says so.
        {"Add outside the VLAN IDs", "5000", false, "Button_Add", {{"ED_VLANID", "5000"}}, {{1}, {}, {}},
         {{RowStatus, noInstance}}, "(SNMP) Cannot create variable, Creation Not Allowed!"},
        {"Set every column", "40", true, "Button_Set", {{"ED_VLANName", "lab40"}},
         {{3, 4}, {5}, {4}},
         {{Name, "6C 61 62 34 30"}, {Egress, "30 00 00 00 00 00 00 00"}, {Forbidden, "08 00 00 00 00 00 00 00"},
          {Untagged, "10 00 00 00 00 00 00 00"}, {RowStatus, "1"}},
         nullptr},
        // The name goes first: refused, nothing after it is written.
        {"Set stops at the name", "41", true, "Button_Set", {{"ED_VLANName", longName}}, {{1}, {2}, {1}},
         {{Name, "73 65 65 64"}, {Egress, "00 00 00 00 00 00 00 00"}, {Forbidden, "00 00 00 00 00 00 00 00"},
          {Untagged, "00 00 00 00 00 00 00 00"}},
         "(SNMP) Cannot create/set variable, Wrong Length!"},
        // The row status goes last: refused after the four columns are written.
        {"Set stops at the row status", "42", true, "Button_Set", {{"ED_VLANName", "b"}, {"Status", "createAndGo"}},
         {{2}, {6}, {2}},
         {{Name, "62"}, {Egress, "40 00 00 00 00 00 00 00"}, {Forbidden, "04 00 00 00 00 00 00 00"},
          {Untagged, "40 00 00 00 00 00 00 00"}, {RowStatus, "1"}},
         "(SNMP) Cannot create/set variable, Inconsistent Value!"},
        // Only the row status goes: a name the agent refuses does not stop it.
        {"Delete", "43", true, "Button_Delete", {{"ED_VLANName", longName}}, {},
         {{RowStatus, noInstance}}, nullptr},
    };
    return cases;
}

// For example, column(Name, "100") gives staticEntry + ".1.100".
QString column(int column, const QString &vlan)
{
    return QStringLiteral("%1.%2.%3").arg(staticEntry).arg(column).arg(vlan);
}

// Only checks boxes and never clears them, so a selected row's boxes must be cleared before this
// is called.
void check(TPortUitForm *view, const std::vector<int> &ports)
{
    for (int port : ports)
        view->CheckBoxList().at(port - 1)->setChecked(true);
}

// Used after a reload to confirm that a port view was emptied, and in the current table to count
// the egress ports exactly.
int checkedPorts(TPortUitForm *view)
{
    const auto &boxes = view->CheckBoxList();
    return int(std::count_if(boxes.begin(), boxes.end(), [](QCheckBox *box) { return box->isChecked(); }));
}

// Selects the listed row whose column holds the text.
bool selectWhere(KvTableDialog &dialog, int column, const QString &text)
{
    QAbstractItemModel *model = dialog.ListView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        // Compares the display text of the given column. The first matching row wins.
        if (model->index(row, column).data().toString() != text)
            continue;
        // ClearAndSelect with Rows replaces any earlier selection with the whole row, as a click
        // would.
        dialog.ListView()->selectionModel()->select(model->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }
    // No match returns false, so the caller's QVERIFY fails rather than acting on whatever was
    // selected before.
    return false;
}

// A missing label yields "(missing)", so QCOMPARE reports a readable mismatch instead of
// dereferencing null.
QString text(QWidget &dialog, const char *name)
{
    auto *label = dialog.findChild<QLabel *>(QString::fromUtf8(name));
    return label ? label->text() : QStringLiteral("(missing)");
}

} // namespace

// Relies on the fixture for m_sim, m_boxes, CurrentDevice and helpers such as withDialog, agent,
// listed, select, fill and idle.
class TestVlan : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void staticWrites_data();
    void staticWrites();
    void addRefusesAnIdThatIsNoNumber_data();
    void addRefusesAnIdThatIsNoNumber();
    void refusalsWhileReading();
    void portSetSelectsThePortAgain();
    void currentTableOnlyShows();
    void basicConfigure();

private:
    bool snmpset(const QStringList &arguments);

    QsxSim m_slow;   // answers late, so that a read is still running
};

// Starts the normal agent, then m_slow with a 300 ms delay per answer. Its lastError text is
// reported if it fails to start.
void TestVlan::initTestCase()
{
    StartSim();
    QVERIFY2(m_slow.start({QStringLiteral("--delay"), QStringLiteral("300")}), qPrintable(m_slow.lastError()));
}

// QTest runs this before every test function and every data row, so each case starts from
// ResetDevice.
void TestVlan::init()
{
    ResetDevice();
}

// Writes through the simulator's snmpset tool with SNMPv2c. It returns true only when the tool
// exits with code 0.
bool TestVlan::snmpset(const QStringList &arguments)
{
    return m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(QStringLiteral("kelvoss")), arguments).exitCode == 0;
}

// Each row carries only its index into staticCases(); the row's name is the case name.
void TestVlan::staticWrites_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < staticCases().size(); ++k)
        QTest::newRow(staticCases()[k].name) << int(k);
}

void TestVlan::staticWrites()
{
    QFETCH(int, at);
    const StaticCase &c = staticCases()[at];
    const QString vlan = QString::fromUtf8(c.vlan);
    // Seeded cases create the VLAN outside the dialog, so that it is already listed when the
    // dialog opens.
    if (c.seeded)
        QVERIFY(snmpset({column(Name, vlan), "s", "seed", column(RowStatus, vlan), "i", "4"}));
    withDialog("TVlanStaticForm", QStringLiteral("VLAN Static"), [&](KvTableDialog &dialog) {
        // The count listed at opening, including any seeded VLAN; the later comparison is taken
        // against it.
        const int seeded = listed(dialog);
        QCOMPARE(text(dialog, "ST_Count2"), QString::number(seeded));
        QCOMPARE(text(dialog, "NextFreeLocalVlanIndex"), QStringLiteral("0"));
        if (c.seeded) {
            // The seeded row must load into the editor: its ID in the first edit and status
            // "active". Every port view is then cleared, so only the case's ports are checked.
            QVERIFY(select(dialog, vlan));
            QVERIFY(dialog.RowSelected());
            QCOMPARE(dialog.Edit(0)->text(), vlan);
            QCOMPARE(dialog.Text(RowStatus), std::string("active"));
            for (TPortUitForm *view : dialog.PortViews())
                view->ClearAll();
        }
        fill(dialog, c.fields);
        check(dialog.PortsOf(Egress), c.ports.egress);
        check(dialog.PortsOf(Forbidden), c.ports.forbidden);
        check(dialog.PortsOf(Untagged), c.ports.untagged);
        QPushButton *button = dialog.findChild<QPushButton *>(QString::fromUtf8(c.button));
        QVERIFY(button && button->isEnabled());
        button->click();
        QVERIFY(idle(dialog));
        // Only the first message box is compared. When none is expected, the failure text shows
        // the first box that did appear.
        if (c.message) {
            QVERIFY(!m_boxes.calls().empty());
            QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(c.message));
        } else {
            QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        }
        // Each expected column is read from the agent after the dialog has finished its writes and
        // reload.
        for (const AgentValue &value : c.expected) {
            const QString held = agent(column(value.column, vlan));
            if (QByteArray(value.value).contains(noInstance))
                QVERIFY2(held.contains(noInstance), qPrintable(held));
            else
                QCOMPARE(held, QString::fromUtf8(value.value));
        }
        // Read again, the editor back in its first state.
        const bool exists = !agent(column(RowStatus, vlan)).contains(noInstance);
        // Creating a row adds one and removing a seeded row takes one away. "Add with a name"
        // gives seeded+1, "Delete" gives seeded-1, and the refused add and the Set cases leave the
        // count unchanged.
        QCOMPARE(listed(dialog), seeded + (exists && !c.seeded ? 1 : 0) - (!exists && c.seeded ? 1 : 0));
        QCOMPARE(text(dialog, "ST_Count2"), QString::number(listed(dialog)));
        // After the reload, nothing is selected, the ID edit is empty, the status has no position,
        // and no port box is checked.
        QVERIFY(!dialog.RowSelected());
        QVERIFY(dialog.Edit(0)->text().isEmpty());
        QCOMPARE(dialog.Position(RowStatus), -1);
        for (TPortUitForm *view : dialog.PortViews())
            QCOMPARE(checkedPorts(view), 0);
    });
    // Cleanup writes 6 to the row status and ignores the exit code, since cases such as Delete and
    // the refused add leave no row behind.
    snmpset({column(RowStatus, vlan), "i", "6"});
}

// The empty ID, "-3" and "0x10" must also be refused before anything is sent.
void TestVlan::addRefusesAnIdThatIsNoNumber_data()
{
    QTest::addColumn<QString>("id");
    // "7 x" and "1.5" would otherwise go out as VLAN 7 and VLAN 1.
    for (const char *id : {"", "7 x", "1.5", "-3", "0x10"})
        QTest::newRow(id) << QString::fromUtf8(id);
}

void TestVlan::addRefusesAnIdThatIsNoNumber()
{
    QFETCH(QString, id);
    withDialog("TVlanStaticForm", QStringLiteral("VLAN Static"), [&](KvTableDialog &dialog) {
        const int seeded = listed(dialog);
        fill(dialog, {{"ED_VLANID", id.toUtf8().constData()}}, {1});
        dialog.Button("Button_Add")->click();
        QVERIFY(idle(dialog));
        // Exactly one box, "Invalid VLAN ID". Focus returns to the ID edit with the text kept, and
        // no row is added.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Invalid VLAN ID"));
        QCOMPARE(dialog.focusWidget(), dialog.Edit(0));
        QCOMPARE(listed(dialog), seeded);
        QCOMPARE(dialog.Edit(0)->text(), id);
    });
    // Neither VLAN 7 (from "7 x") nor VLAN 16 (from "0x10" read as hex) may have reached the
    // agent.
    for (const char *vlan : {"7", "16"})
        QVERIFY(agent(column(RowStatus, QString::fromUtf8(vlan))).contains(noInstance));
}

void TestVlan::refusalsWhileReading()
{
    // Each answer of this agent comes late, so that a read or write is still
    // running when the buttons are pressed. The checks come once it is over:
    // a dialog that is still busy cannot be closed.
    CurrentDevice.device.port = m_slow.port();
    // Every dialog in this test talks to m_slow, because the port was switched just before.
    withDialog("TVlanStaticForm", QStringLiteral("VLAN Static"), [&](KvTableDialog &dialog) {
        // Add during a Refresh.
        dialog.Button("Button_Refresh")->click();
        // busy is sampled right after the Refresh click, so the Add below arrives while that read
        // still runs. It is asserted only after idle(), so the dialog can still close if the
        // assertion fails.
        const bool refreshing = dialog.Binding().busy;
        fill(dialog, {{"ED_VLANID", "101"}}, {1});
        dialog.Button("Button_Add")->click();
        QVERIFY(idle(dialog));
        QVERIFY(refreshing);
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(notComplete));
        // Delete and closing while the writes of a Set wait for their
        // answers (the list keeps its rows and the selection meanwhile; a
        // read empties the list first, so no VLAN can be selected during one).
        m_boxes.Clear();
        QVERIFY(select(dialog, QStringLiteral("1")));   // written back as it is
        bool writing = false;
        bool open = false;
        // Fires 100 ms after the Set click, while the first 300 ms answer is still pending. Delete
        // and Close must each be refused with notComplete, and the dialog must stay visible.
        QTimer::singleShot(100, &dialog, [&] {
            writing = !dialog.Ready();
            dialog.Button("Button_Delete")->click();
            dialog.Button("Button_Close")->click();
            open = dialog.isVisible();
        });
        dialog.Button("Button_Set")->click();
        QVERIFY(idle(dialog));
        QVERIFY(writing);
        QVERIFY(open);
        // Exactly two boxes: one for Delete and one for Close.
        QCOMPARE(m_boxes.calls().size(), size_t(2));
        for (const auto &call : m_boxes.calls())
            QCOMPARE(QString::fromStdString(call.text), QString::fromUtf8(notComplete));
    });
    // The refused Add created nothing, and VLAN 1, rewritten unchanged by the Set, keeps row
    // status 1.
    QVERIFY(agent(column(RowStatus, QStringLiteral("101")), &m_slow).contains(noInstance));
    QCOMPARE(agent(column(RowStatus, QStringLiteral("1")), &m_slow), QStringLiteral("1"));

    m_boxes.Clear();
    // The second Refresh lands while the first is still reading and is refused with its own
    // message.
    withDialog("TVLanPortInfomationForm", QStringLiteral("VLAN Port Information Form"), [&](KvTableDialog &dialog) {
        QVERIFY(select(dialog, QStringLiteral("3")));
        fill(dialog, {{"PortVLanID", "20"}});
        dialog.Button("Button_Refresh")->click();
        const bool reading = dialog.Binding().busy;
        dialog.Button("Button_Refresh")->click();
        QVERIFY(idle(dialog));
        QVERIFY(reading);
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Refresh Not Complete"));
    });
    // Column 1 of port 3 still holds 1, because the edited value 20 was only refreshed over and
    // never written.
    QCOMPARE(agent(portEntry + ".1.3", &m_slow), QStringLiteral("1"));
}

void TestVlan::portSetSelectsThePortAgain()
{
    withDialog("TVLanPortInfomationForm", QStringLiteral("VLAN Port Information Form"), [&](KvTableDialog &dialog) {
        // All 26 ports are listed. Set stays disabled and the edit empty until a port is selected.
        QCOMPARE(listed(dialog), 26);
        QCOMPARE(text(dialog, "ST_Count"), QStringLiteral("26"));
        QVERIFY(dialog.Edit(1)->text().isEmpty());
        QVERIFY(!dialog.Button("Button_Set")->isEnabled());
        QVERIFY(select(dialog, QStringLiteral("5")));
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("1"));
        fill(dialog, {{"PortVLanID", "10"}, {"AcceptableFrameTypes", "admitOnlyVlanTagged"},
                      {"IngressFiltering", "true"}});
        dialog.Button("Button_Set")->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        // The four columns of port 5 as they read back after the Set.
        QCOMPARE(agent(portEntry + ".1.5"), QStringLiteral("10"));
        QCOMPARE(agent(portEntry + ".2.5"), QStringLiteral("2"));
        QCOMPARE(agent(portEntry + ".3.5"), QStringLiteral("1"));
        QCOMPARE(agent(portEntry + ".4.5"), QStringLiteral("2"));
        // The port is selected again, showing what the agent holds now.
        QVERIFY(QTest::qWaitFor([&] { return dialog.RowSelected(); }, 5000));
        const KvSNMPListModel *model = dialog.Binding().ListModel();
        QCOMPARE(model->Cell(model->SelectedRow(), 0), std::string("5"));
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("10"));
    });
    // Writes back three of port 5's edited columns for the following tests.
    QVERIFY(snmpset({portEntry + ".1.5", "u", "1", portEntry + ".2.5", "i", "1", portEntry + ".3.5", "i", "2"}));
}

void TestVlan::currentTableOnlyShows()
{
    // The current table is read-only: it has no Add, Set or Delete buttons, and its egress port
    // view is disabled.
    withDialog("TVLanCurrentTableForm", QStringLiteral("VLAN Current"), [&](KvTableDialog &dialog) {
        QCOMPARE(listed(dialog), 3);
        QCOMPARE(text(dialog, "ST_Count"), QStringLiteral("3"));
        QCOMPARE(text(dialog, "VlanNumDeletes"), QStringLiteral("2"));
        for (const char *name : {"Button_Add", "Button_Set", "Button_Delete"})
            QVERIFY(!dialog.findChild<QPushButton *>(QString::fromUtf8(name)));
        // Selects by column 1, the VLAN ID. VLAN 10's egress ports must be exactly 1 to 4 and 25,
        // with no untagged ports.
        QVERIFY(selectWhere(dialog, 1, QStringLiteral("10")));
        QCOMPARE(text(dialog, "StaticText1"), QStringLiteral("10"));
        TPortUitForm *egress = dialog.PortsOf(3);
        TPortUitForm *untagged = dialog.PortsOf(4);
        for (int port : {1, 2, 3, 4, 25})
            QVERIFY(egress->CheckBoxList().at(port - 1)->isChecked());
        QCOMPARE(checkedPorts(egress), 5);
        QCOMPARE(checkedPorts(untagged), 0);
        QVERIFY(!egress->isEnabled());
        // Refresh clears the shown VLAN and its port boxes without any message box.
        dialog.Button("Button_Refresh")->click();
        QVERIFY(idle(dialog));
        QVERIFY(text(dialog, "StaticText1").isEmpty());
        QCOMPARE(checkedPorts(egress), 0);
        QVERIFY(m_boxes.calls().empty());
    });
}

// This dialog is opened through KvTestDialogHost instead of withDialog. The checks run in onShown
// while the dialog is up, and reject() closes it.
void TestVlan::basicConfigure()
{
    KvTestDialogHost host;
    host.onShown = [&](QDialog &shown) {
        auto *dialog = qobject_cast<TVLanGeneralInfoForm *>(&shown);
        QVERIFY(dialog);
        // Waits up to 10 s for the first read before checking the labels and the combo box.
        QVERIFY(QTest::qWaitFor([&] { return !dialog->Binding().busy; }, 10000));
        QCOMPARE(text(*dialog, "VlanVersionNumber"), QStringLiteral("1"));
        QCOMPARE(text(*dialog, "MaxVlanId"), QStringLiteral("4094"));
        QCOMPARE(text(*dialog, "MaxSupportedVlans"), QStringLiteral("256"));
        QCOMPARE(text(*dialog, "CurrentNumOfVlans"), QStringLiteral("3"));
        auto *gvrp = dialog->findChild<QComboBox *>(QStringLiteral("GvrpStatus"));
        QCOMPARE(gvrp->currentText(), QStringLiteral("disabled"));
        // Picks the entry by its text, then Set writes it. The agent must hold 1 afterwards, and
        // the combo box must still show "enabled" after the reload.
        gvrp->setCurrentIndex(gvrp->findText(QStringLiteral("enabled")));
        dialog->findChild<QPushButton *>(QStringLiteral("Button_Set"))->click();
        QVERIFY(QTest::qWaitFor([&] { return !dialog->Binding().busy; }, 10000));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(gvrpStatus), QStringLiteral("1"));
        QCOMPARE(gvrp->currentText(), QStringLiteral("enabled"));
        shown.reject();
    };
    QVERIFY(KvOpenDialog(host, "TVLanGeneralInfoForm", "802.1Q Basic Configure"));
    // The caption is the dialog title followed by the agent's address.
    QCOMPARE(host.lastCaption, QStringLiteral("802.1Q Basic Configure: 127.0.0.1"));
    // Puts the agent back to 2, the value the disabled combo box showed before the write.
    QVERIFY(snmpset({gvrpStatus, "i", "2"}));
}

QTEST_MAIN(TestVlan)
#include "tst_vlan.moc"
