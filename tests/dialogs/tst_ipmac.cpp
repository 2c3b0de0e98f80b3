// The IP-MAC binding, ARP spoofing prevention and DHCP offer permit dialogs
// against the simulated switch, opened through the dialog table as the menu
// opens them: each adds a row (the IP and MAC addresses going into the
// instance), changes it where the dialog can, and deletes it again; each
// refusal shows its message, moves the focus and sends nothing.

#include "common/KvTableDialogFixture.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

using Field = KvFieldValue;

// One dialog under test: formClass and title are passed to withDialog, entry is the OID prefix
// that value() puts a column and a row instance after, and seeded is the row count the reset
// switch lists. Each test expects that count again once its own row is gone.
struct Table
{
    const char *formClass;
    const char *title;
    const char *entry;
    int seeded;
};

const Table ipMac{"TIPMACBindingForm", "IP-MAC Binding", "1.3.6.1.4.1.32473.12.23.4.1.1", 2};
const Table arp{"TARPSpoofingPreventMgmtForm", "ARP Spoofing Prevent Managment Table", "1.3.6.1.4.1.32473.12.62.3.1.1", 1};
const Table permit{"TFilterDHCPPermitForm", "DHCP Offer Permit Entry Settings", "1.3.6.1.4.1.32473.12.37.1.1.1", 2};

// A column of the row and the value the agent holds in it (snmpget -Oqvx).
struct Held
{
    int subId;
    const char *value;
};

// One add, change and delete run. fields and ports fill the editor before Add, instance is the
// index the agent keeps the row under, and added and changed list the columns compared after Add
// and after Edit. statusSubId is the column read after Delete, which must then answer No Such
// Instance.
struct MainCase
{
    const char *name;
    Table table;
    std::vector<Field> fields;
    // Port numbers checked in the editor. The agent holds them as a bitmap of eight ports per
    // octet with the first port in the high bit, so port 3 gives 20 and ports 1 and 26 give 80 00
    // 00 40.
    std::vector<int> ports;
    const char *instance;
    QStringList cells;              // the row's first cells in the list
    std::vector<Held> added;
    int portsShown;                 // boxes checked once the row is selected
    // The change of the selected row (none when no ports are given).
    std::vector<Field> changedFields;
    std::vector<int> changedPorts;
    std::vector<Held> changed;
    int statusSubId;
};

const std::vector<MainCase> &mainCases()
{
    // MACs are typed in mixed case and held as upper-case hex octets, so 001122aabbCC is held as
    // 00 11 22 AA BB CC. With no port given, the held bitmap FF FF FF C0 covers ports 1 to 26,
    // matching the 26 boxes shown. The DHCP change to port 9 sets the high bit of the second
    // octet, giving 00 80.
    static const std::vector<MainCase> cases = {
        // Mode and ACL Status stay the switch's (arp, inactive).
        {"IP-MAC binding", ipMac, {{"IPAddressEdit", "10.90.90.30"}, {"MACAddressEdit", "001122aabbCC"}}, {3},
         "10.90.90.30", {"10.90.90.30"},
         {{2, "00 11 22 AA BB CC"}, {4, "20 00 00 00 00 00 00 00"}, {6, "1"}, {7, "1"}, {3, "1"}}, 1,
         {{"MACAddressEdit", "001122AABBCD"}}, {1, 26},
         {{2, "00 11 22 AA BB CD"}, {4, "80 00 00 40 00 00 00 00"}, {6, "1"}, {3, "1"}}, 3},
        // No port: the status alone, the switch's port set applies.
        {"ARP spoofing, no port", arp, {{"IPAddressEdit", "10.0.0.1"}, {"MACAddressEdit", "001122334455"}}, {},
         "10.0.0.1.0.17.34.51.68.85", {"10.0.0.1", "001122334455"},
         {{3, "FF FF FF C0 00 00 00 00"}, {4, "1"}}, 26, {}, {}, {}, 4},
        {"ARP spoofing, port 3", arp, {{"IPAddressEdit", "10.0.0.2"}, {"MACAddressEdit", "00a0c90102ff"}}, {3},
         "10.0.0.2.0.160.201.1.2.255", {"10.0.0.2", "00A0C90102FF"},
         {{3, "20 00 00 00 00 00 00 00"}, {4, "1"}}, 1, {}, {}, {}, 4},
        {"DHCP permit", permit, {{"IPAddressEdit", "10.90.90.7"}, {"MACAddressEdit", "0050569A0001"}}, {1, 2},
         "10.90.90.7.0.80.86.154.0.1", {"10.90.90.7", "0050569A0001"},
         {{3, "C0 00 00 00 00 00 00 00"}, {4, "1"}}, 2, {}, {9},
         {{3, "00 80 00 00 00 00 00 00"}, {4, "1"}}, 4},
    };
    return cases;
}

// One input the dialog turns down before sending anything. message is the text of the single
// message box expected, and focus is the object name of the widget that must hold the focus
// afterwards.
struct RefusalCase
{
    const char *name;
    Table table;
    std::vector<Field> fields;
    std::vector<int> ports;
    const char *message;
    const char *focus;   // null: none
};

const std::vector<RefusalCase> &refusalCases()
{
    // Messages are compared character for character, so each one keeps the dialog's own spacing
    // and case.
    static const std::vector<RefusalCase> cases = {
        {"IP-MAC MAC with separators", ipMac, {{"IPAddressEdit", "10.90.90.30"}, {"MACAddressEdit", "00-11-22-33-44-55"}},
         {1}, "Invalid MAC address", "MACAddressEdit"},
        // Valid on its first 15 characters, but not an address.
        {"IP-MAC sixteen characters", ipMac, {{"IPAddressEdit", "192.168.100.1001"}, {"MACAddressEdit", "001122334455"}},
         {1}, "Please input a valid ip", "IPAddressEdit"},
        {"IP-MAC no port", ipMac, {{"IPAddressEdit", "10.90.90.30"}, {"MACAddressEdit", "001122334455"}}, {},
         "Please select a certain portlist to configure!", nullptr},
        {"ARP dot before a letter", arp, {{"IPAddressEdit", "10.0.x.1"}, {"MACAddressEdit", "001122334455"}}, {},
         "Please input a valid   IP", "IPAddressEdit"},
        {"ARP empty IP", arp, {{"MACAddressEdit", "001122334455"}}, {}, "Please input a valid IP", "IPAddressEdit"},
        {"ARP eleven MAC digits", arp, {{"IPAddressEdit", "10.0.0.1"}, {"MACAddressEdit", "00112233445"}}, {3},
         "Invalid MAC address", "MACAddressEdit"},
        // The ports are checked before the addresses.
        {"DHCP no port", permit, {{"MACAddressEdit", "00-11"}}, {}, "Please select a certain portlist to configure!",
         nullptr},
        {"DHCP group above 255", permit, {{"IPAddressEdit", "10.1.1.256"}, {"MACAddressEdit", "001122334455"}}, {2},
         "Please input a valid IP", "IPAddressEdit"},
    };
    return cases;
}

// Selects the listed row whose first cells are these.
bool selectRow(KvTableDialog &dialog, const QStringList &cells)
{
    // Compares only the first cells.size() columns and selects the first matching row, clearing
    // any earlier selection. An empty list matches row 0 when there are rows at all. When no row
    // matches, nothing is selected and the result is false.
    QAbstractItemModel *model = dialog.ListView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        bool match = true;
        for (int k = 0; k < cells.size(); ++k)
            match = match && model->index(row, k).data().toString() == cells[k];
        if (match) {
            dialog.ListView()->selectionModel()->select(model->index(row, 0),
                                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return true;
        }
    }
    return false;
}

// Counts the checked boxes of the dialog's port panel, which tells how many ports the editor shows
// but not which ones.
int checkedPorts(KvTableDialog &dialog)
{
    int count = 0;
    for (const QCheckBox *box : dialog.Ports()->CheckBoxList())
        count += box->isChecked() ? 1 : 0;
    return count;
}

} // namespace

class TestIpMac : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    // The simulator starts once, and every test function begins from a reset device, which is why
    // the seeded counts hold in each one.
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void addChangeDelete_data();
    void addChangeDelete();
    void refusalsSendNothing_data();
    void refusalsSendNothing();
    void agentRefusalShownInStatus();

private:
    QString value(const Table &table, int subId, const char *instance)
    {
        return agent(QStringLiteral("%1.%2.%3").arg(QString::fromUtf8(table.entry)).arg(subId).arg(QString::fromUtf8(instance)));
    }
    // Fails at the first column whose text differs; columns that are not listed are not checked.
    void expectHeld(const Table &table, const char *instance, const std::vector<Held> &held)
    {
        for (const Held &h : held)
            QCOMPARE(value(table, h.subId, instance), QString::fromUtf8(h.value));
    }
    // Any recorded message box fails the test, and the first box's text becomes the failure
    // message.
    void expectNoBox()
    {
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
    }
};

void TestIpMac::addChangeDelete_data()
{
    // Each row carries only the case's index into mainCases() and is named after the case.
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < mainCases().size(); ++k)
        QTest::newRow(mainCases()[k].name) << int(k);
}

void TestIpMac::addChangeDelete()
{
    QFETCH(int, at);
    const MainCase &c = mainCases()[at];
    withDialog(c.table.formClass, QString::fromUtf8(c.table.title), [&](KvTableDialog &dialog) {
        // The reset device lists the seeded rows before anything is added.
        QCOMPARE(listed(dialog), c.table.seeded);
        QPushButton *add = dialog.Button(dialog.Layout().buttons.add);
        QPushButton *edit = dialog.Button(dialog.Layout().buttons.edit);
        QPushButton *del = dialog.Button(dialog.Layout().buttons.del);
        // Delete stays disabled until a row is selected.
        QVERIFY(!del->isEnabled());
        fill(dialog, c.fields, c.ports);
        add->click();
        // Once the dialog is idle, the agent itself is read, so the check covers what was sent
        // rather than what the list shows.
        QVERIFY(idle(dialog));
        expectNoBox();
        expectHeld(c.table, c.instance, c.added);
        QCOMPARE(listed(dialog), c.table.seeded + 1);
        // Only dialogs that have a row counter are checked against it.
        if (QLabel *counter = dialog.Counter())
            QCOMPARE(counter->text(), QString::number(c.table.seeded + 1));
        // A successful Add empties the editor: the first field is empty and editable again, and no
        // port is checked.
        QVERIFY(dialog.Edit(0)->text().isEmpty() && dialog.Edit(0)->isEnabled());
        QCOMPARE(checkedPorts(dialog), 0);

        // A selected row locks its index fields and shows its ports.
        QVERIFY(selectRow(dialog, c.cells));
        QCOMPARE(dialog.Edit(0)->text(), c.cells.front());
        QVERIFY(!dialog.Edit(0)->isEnabled());
        QVERIFY(!add->isEnabled() && del->isEnabled());
        QCOMPARE(checkedPorts(dialog), c.portsShown);
        // The ARP cases give no changed ports and go straight to Delete.
        if (!c.changedPorts.empty()) {
            QVERIFY(edit->isEnabled());
            // Clearing first makes changedPorts the whole new set. For IP-MAC, port 3 is dropped,
            // and ports 1 and 26 are held as 80 00 00 40.
            dialog.Ports()->ClearAll();
            fill(dialog, c.changedFields, c.changedPorts);
            edit->click();
            QVERIFY(idle(dialog));
            expectNoBox();
            expectHeld(c.table, c.instance, c.changed);
            // A successful Edit leaves no row selected, so the row is selected again before
            // Delete.
            QVERIFY(!dialog.RowSelected());
            QVERIFY(selectRow(dialog, c.cells));
        }
        del->click();
        QVERIFY(idle(dialog));
        expectNoBox();
        // The deletion is confirmed on the agent: the status column of the instance no longer
        // exists.
        QVERIFY(value(c.table, c.statusSubId, c.instance).contains("No Such Instance"));
        QCOMPARE(listed(dialog), c.table.seeded);
        QVERIFY(!dialog.RowSelected() && add->isEnabled());
    });
}

void TestIpMac::refusalsSendNothing_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < refusalCases().size(); ++k)
        QTest::newRow(refusalCases()[k].name) << int(k);
}

void TestIpMac::refusalsSendNothing()
{
    QFETCH(int, at);
    const RefusalCase &c = refusalCases()[at];
    withDialog(c.table.formClass, QString::fromUtf8(c.table.title), [&](KvTableDialog &dialog) {
        // The fields are filled but nothing has been sent yet; the Add click below is what must be
        // refused.
        fill(dialog, c.fields, c.ports);
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        // Exactly one message box is expected, with the case's exact text.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(c.message));
        // Cases with a null focus check only the message.
        if (c.focus)
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>(QString::fromUtf8(c.focus)));
        // Refresh reads the agent again, and the unchanged seeded count shows that the refused row
        // never reached it.
        dialog.Button(dialog.Layout().buttons.refresh)->click();
        QVERIFY(idle(dialog));
        QCOMPARE(listed(dialog), c.table.seeded);
    });
}

// A binding the switch already holds: its refusal goes to the status bar,
// the editor is emptied and the row stays as it was.
void TestIpMac::agentRefusalShownInStatus()
{
    withDialog(ipMac.formClass, QString::fromUtf8(ipMac.title), [&](KvTableDialog &dialog) {
        fill(dialog, {{"IPAddressEdit", "10.90.90.10"}, {"MACAddressEdit", "00E0FC000001"}}, {7});
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        // The agent's refusal reaches the status panel, not a message box.
        QVERIFY(!dialog.StatusPanel()->text().isEmpty());
        QVERIFY(dialog.Edit(0)->text().isEmpty());
        QCOMPARE(listed(dialog), ipMac.seeded);
        // Both held columns keep their old values, so the refused set changed nothing.
        QCOMPARE(value(ipMac, 2, "10.90.90.10"), QStringLiteral("00 11 22 33 44 55"));
        QCOMPARE(value(ipMac, 4, "10.90.90.10"), QStringLiteral("F0 00 00 00 00 00 00 00"));
    });
}

QTEST_MAIN(TestIpMac)
#include "tst_ipmac.moc"
