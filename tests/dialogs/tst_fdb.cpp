// The static forwarding dialogs against the simulated switch: the NLB
// unicast and multicast FDB and the 802.1Q static unicast and multicast
// filtering entries, opened through the dialog table as the menu opens them.
// Each adds an entry (the MAC address going into the instance as six
// components), changes its ports where the dialog can, and deletes it again
// with the status alone (the simulator refuses a delete that carries any
// other column); each refusal shows its message and sends nothing.

#include "common/KvTableDialogFixture.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include <algorithm>
#include <vector>

namespace {

using Field = KvFieldValue;

// Entry prefixes of the four tables. A column's OID is the prefix, the column sub-id and the
// instance, joined by TestFdb::oid.
constexpr const char *NlbUnicast = "1.3.6.1.4.1.32473.12.77.3.1.1";
constexpr const char *NlbMulticast = "1.3.6.1.4.1.32473.12.77.3.2.1";
constexpr const char *StaticUnicast = "1.3.6.1.2.1.17.7.1.3.1.1";
constexpr const char *StaticMulticast = "1.3.6.1.2.1.17.7.1.3.2.1";

// Where a dialog's table keeps its ports and its status.
struct Table
{
    const char *formClass;
    const char *title;
    const char *entry;
    // Column sub-ids under the entry prefix for the port list and the status. They differ per
    // table: 2 and 3 for NLB unicast, but 3 and 5 for static multicast.
    int portSubId;
    int statusSubId;
    // The number of entries the simulator starts with in this table. List lengths are compared
    // against it before an add and after a delete.
    int seeded;
};

// The four dialogs under test, each giving form class, caption, entry prefix, port column, status
// column and seeded count, in that order.
const Table nlbUnicast{"TNLBUnicastFDBForm", "NLB Unicast FDB Settings", NlbUnicast, 2, 3, 2};
const Table nlbMulticast{"TNLBMulticastFDBForm", "NLB Multicast FDB Settings", NlbMulticast, 3, 4, 2};
const Table staticUnicast{"TUnicastFilterInformationForm", "Unicast Filter Information", StaticUnicast, 3, 4, 2};
const Table staticMulticast{"TMulticastFilterInformationForm", "Multicast Filter Information", StaticMulticast, 3, 5, 3};

// One add-then-delete run: the editor fields and ports to fill, then what the agent and the list
// must show.
struct AddCase
{
    const char *name;
    Table table;
    std::vector<Field> fields;
    std::vector<int> ports;
    const char *instance;      // the entry's instance on the agent
    const char *listed;        // its first cells in the list, dotted
    const char *portsHeld;     // the port list the agent holds afterwards
    const char *statusHeld;
};

// The cases live in a function-local static built once, so each data row stores just an index and
// the test looks the case up by it.
const std::vector<AddCase> &addCases()
{
    // The MAC goes into the instance as decimal octets after the VLAN: VID 10 with 03BF0A000001
    // gives 10.3.191.10.0.0.1. The static tables append a receive port, 0 for a new entry, and NLB
    // unicast has no VLAN. Port lists hold eight ports per octet with the lowest port in the top
    // bit, so ports 1 and 2 give C0, and port 26 gives 40 in the fourth octet. The lowercase NLB
    // unicast MAC is listed in upper case.
    static const std::vector<AddCase> cases = {
        {"NLB multicast", nlbMulticast, {{"VIDEdit", "10"}, {"MACEdit", "03BF0A000001"}}, {1, 2},
         "10.3.191.10.0.0.1", "10.03BF0A000001", "C0 00 00 00 00 00 00 00", "1"},
        {"NLB unicast", nlbUnicast, {{"MACEdit", "02bf0a0000ff"}}, {26}, "2.191.10.0.0.255", "02BF0A0000FF",
         "00 00 00 40 00 00 00 00", "1"},
        {"static unicast", staticUnicast, {{"ED_UnicastVID", "1"}, {"UnicastAddress", "00112233AABB"}}, {3},
         "1.0.17.34.51.170.187.0", "1.00112233AABB", "20 00 00 00 00 00 00 00", "3"},
        {"static unicast, no port", staticUnicast, {{"ED_UnicastVID", "4094"}, {"UnicastAddress", "00112233AABC"}}, {},
         "4094.0.17.34.51.170.188.0", "4094.00112233AABC", "00 00 00 00 00 00 00 00", "3"},
        {"static multicast", staticMulticast, {{"ED_MulticastVID", "5"}, {"ED_MACAddress", "01005E0000FB"}}, {1, 26},
         "5.1.0.94.0.0.251.0", "5.01005E0000FB", "80 00 00 40 00 00 00 00", "3"},
    };
    return cases;
}

// One port change on a seeded entry: the ports shown on selecting it, the ports checked before the
// write, and what the agent holds afterwards.
struct ChangeCase
{
    const char *name;
    Table table;
    const char *listed;        // the seeded entry to select
    std::vector<int> portsShown;
    const char *instance;
    const char *editButton;
    std::vector<int> ports;    // the ports checked before the write
    const char *portsHeld;
    const char *statusHeld;
};

const std::vector<ChangeCase> &changeCases()
{
    // Ports 2 and 9 give 40 80, and port 7 gives 02. The multicast case with no ports writes all
    // zeros and keeps the entry, with its status unchanged.
    static const std::vector<ChangeCase> cases = {
        {"NLB unicast Set", nlbUnicast, "02BF0A000001", {1, 2}, "2.191.10.0.0.1", "SetBtn", {2, 9},
         "40 80 00 00 00 00 00 00", "1"},
        {"NLB multicast Set", nlbMulticast, "20.03BF0A000009", {9, 10}, "20.3.191.10.0.0.9", "SetBtn", {},
         "00 00 00 00 00 00 00 00", "1"},
        // The entry from receive port 3 is written at its own instance.
        {"static multicast Edit", staticMulticast, "1.01005E000102", {5, 6}, "1.1.0.94.0.1.2.3", "SetBtn", {7},
         "02 00 00 00 00 00 00 00", "3"},
    };
    return cases;
}

// One refused add: the fields and ports to fill, the single message expected, the widget that must
// get focus, and an instance that must still be missing afterwards.
struct RefusalCase
{
    const char *name;
    Table table;
    std::vector<Field> fields;
    std::vector<int> ports;
    const char *message;
    const char *focus;         // null: not checked
    const char *instance;      // the entry the agent still lacks
};

const std::vector<RefusalCase> &refusalCases()
{
    // The messages differ per dialog in wording and case, so each is compared exactly as written.
    // The static unicast dialog also refuses two ports and an eleven-digit MAC.
    static const std::vector<RefusalCase> cases = {
        {"NLB multicast without VLAN", nlbMulticast, {{"VIDEdit", ""}, {"MACEdit", "03BF0A000001"}}, {1},
         "Please Input VLAN ID and MAC Address!", "VIDEdit", "10.3.191.10.0.0.1"},
        {"NLB multicast without MAC", nlbMulticast, {{"VIDEdit", "10"}, {"MACEdit", ""}}, {1},
         "Please Input VLAN ID and MAC Address!", "MACEdit", "10.3.191.10.0.0.1"},
        {"NLB unicast without MAC", nlbUnicast, {}, {1}, "Please Input MAC Address!", "MACEdit", "2.191.10.0.0.3"},
        // Five octets would leave the MAC out of the instance: another entry.
        {"NLB multicast short MAC", nlbMulticast, {{"VIDEdit", "10"}, {"MACEdit", "03BF0A0000"}}, {1},
         "Invalid MAC Address", "MACEdit", "10.3.191.10.0.0.0"},
        {"static unicast without VLAN", staticUnicast, {{"UnicastAddress", "00112233AABB"}}, {3},
         "Please input VID and MAC Address!", "ED_UnicastVID", "1.0.17.34.51.170.187.0"},
        {"static unicast two ports", staticUnicast, {{"ED_UnicastVID", "1"}, {"UnicastAddress", "00112233AABB"}},
         {3, 5}, "Allow To Go To Port just for one Port.", nullptr, "1.0.17.34.51.170.187.0"},
        {"static unicast MAC of eleven digits", staticUnicast,
         {{"ED_UnicastVID", "1"}, {"UnicastAddress", "00112233AAB"}}, {3}, "Invalid MAC Address",
         "UnicastAddress", "1.0.17.34.51.170.187.0"},
        // An empty VLAN would leave it out of the instance: refused, not sent.
        {"static multicast without VLAN", staticMulticast, {{"ED_MACAddress", "01005E0000FB"}}, {1},
         "Please input VID and MAC Address!", "ED_MulticastVID", "5.1.0.94.0.0.251.0"},
    };
    return cases;
}

// Counts the checked port boxes. When ports is given it also appends each checked box's position
// plus one, in box order, so the numbers come out ascending.
int checkedPorts(KvTableDialog &dialog, std::vector<int> *ports = nullptr)
{
    const auto &boxes = dialog.Ports()->CheckBoxList();
    int count = 0;
    for (int k = 0; k < int(boxes.size()); ++k) {
        if (boxes.at(k)->isChecked()) {
            ++count;
            if (ports)
                ports->push_back(k + 1);
        }
    }
    return count;
}

} // namespace

// The simulator starts once for the case, and the device is reset before each test. The private
// helpers read one column of one entry from the agent.
class TestFdb : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addAndDelete_data();
    void addAndDelete();
    void changePorts_data();
    void changePorts();
    void refusalsSendNothing_data();
    void refusalsSendNothing();
    void staticListHidesTheReceivePort();
    void staticPortViewFrames();
    void refusedWhileReading();

private:
    // Joins prefix, sub-id and instance with dots. For example, the NLB multicast status for VID
    // 10 and MAC 03BF0A000001 ends in .4.10.3.191.10.0.0.1.
    QString oid(const Table &table, int subId, const char *instance) const
    {
        return QStringLiteral("%1.%2.%3").arg(QString::fromUtf8(table.entry)).arg(subId).arg(QString::fromUtf8(instance));
    }
    QString status(const Table &table, const char *instance) { return agent(oid(table, table.statusSubId, instance)); }
    QString ports(const Table &table, const char *instance) { return agent(oid(table, table.portSubId, instance)); }
};

void TestFdb::initTestCase()
{
    StartSim();
}

void TestFdb::init()
{
    ResetDevice();
}

void TestFdb::addAndDelete_data()
{
    QTest::addColumn<int>("at");
    // Each data row stores only the case's index, under the case's name, and the test fetches the
    // case by that index.
    for (size_t k = 0; k < addCases().size(); ++k)
        QTest::newRow(addCases()[k].name) << int(k);
}

void TestFdb::addAndDelete()
{
    QFETCH(int, at);
    const AddCase &c = addCases()[at];
    withDialog(c.table.formClass, QString::fromUtf8(c.table.title), [&](KvTableDialog &dialog) {
        // Before the add, the list and counter show the seeded entries, and Delete is disabled
        // because nothing is selected.
        QCOMPARE(listed(dialog), c.table.seeded);
        QCOMPARE(dialog.Counter()->text(), QString::number(c.table.seeded));
        QVERIFY(!dialog.Button(dialog.Layout().buttons.del)->isEnabled());
        fill(dialog, c.fields, c.ports);
        QVERIFY(dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        // Add is clicked as a user would click it. An empty box list after idle means no refusal
        // or error; otherwise the first box's text is printed.
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        // The agent now holds the expected status and port list at the instance built from the
        // fields, and the list and counter have each grown by one.
        QCOMPARE(status(c.table, c.instance), QString::fromUtf8(c.statusHeld));
        QCOMPARE(ports(c.table, c.instance), QString::fromUtf8(c.portsHeld));
        QCOMPARE(listed(dialog), c.table.seeded + 1);
        QCOMPARE(dialog.Counter()->text(), QString::number(c.table.seeded + 1));
        // The editor is back in its first state.
        QVERIFY(dialog.Edit(0)->text().isEmpty());
        QVERIFY(dialog.Edit(0)->isEnabled());
        QCOMPARE(checkedPorts(dialog), 0);

        // The row's index goes to the index fields, locked.
        QVERIFY(select(dialog, QString::fromUtf8(c.listed)));
        QVERIFY(dialog.RowSelected());
        // The listed key is dotted, VLAN first where there is one, so its first part is what the
        // first edit must show. For NLB unicast that part is the whole MAC.
        const QStringList cells = QString::fromUtf8(c.listed).split('.');
        QCOMPARE(dialog.Edit(0)->text(), cells.front());
        QVERIFY(!dialog.Edit(0)->isEnabled());
        QVERIFY(!dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        // The selected entry shows as many checked ports as the add used, and Add stays disabled
        // while the index fields are locked.
        QCOMPARE(checkedPorts(dialog), int(c.ports.size()));
        // After Delete, the agent reports No Such Instance for the status, the list is back to its
        // seeded count, and the editor is cleared.
        dialog.Button(dialog.Layout().buttons.del)->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        QVERIFY(status(c.table, c.instance).contains("No Such Instance"));
        QCOMPARE(listed(dialog), c.table.seeded);
        QVERIFY(!dialog.RowSelected());
        QVERIFY(dialog.Edit(0)->text().isEmpty());
    });
}

void TestFdb::changePorts_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < changeCases().size(); ++k)
        QTest::newRow(changeCases()[k].name) << int(k);
}

void TestFdb::changePorts()
{
    QFETCH(int, at);
    const ChangeCase &c = changeCases()[at];
    withDialog(c.table.formClass, QString::fromUtf8(c.table.title), [&](KvTableDialog &dialog) {
        // The edit button is found by the case's object name and stays disabled until a row is
        // chosen.
        QPushButton *edit = dialog.findChild<QPushButton *>(QString::fromUtf8(c.editButton));
        QVERIFY(edit);
        QVERIFY(!edit->isEnabled());
        QVERIFY(select(dialog, QString::fromUtf8(c.listed)));
        QVERIFY(edit->isEnabled());
        std::vector<int> shown;
        // The seeded entry's checked ports must equal portsShown exactly, in the ascending order
        // checkedPorts collects them.
        checkedPorts(dialog, &shown);
        QCOMPARE(shown, c.portsShown);
        // Every box is cleared first, so only the case's ports are checked when the write is sent.
        for (QCheckBox *box : dialog.Ports()->CheckBoxList())
            box->setChecked(false);
        fill(dialog, {}, c.ports);
        edit->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        // The port list changes while the status stays as seeded. The list is read again
        // afterwards, which clears the selection and disables the edit button.
        QCOMPARE(ports(c.table, c.instance), QString::fromUtf8(c.portsHeld));
        QCOMPARE(status(c.table, c.instance), QString::fromUtf8(c.statusHeld));
        QCOMPARE(listed(dialog), c.table.seeded);
        QVERIFY(!dialog.RowSelected());
        QVERIFY(!edit->isEnabled());
    });
}

void TestFdb::refusalsSendNothing_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < refusalCases().size(); ++k)
        QTest::newRow(refusalCases()[k].name) << int(k);
}

void TestFdb::refusalsSendNothing()
{
    QFETCH(int, at);
    const RefusalCase &c = refusalCases()[at];
    withDialog(c.table.formClass, QString::fromUtf8(c.table.title), [&](KvTableDialog &dialog) {
        // idle is awaited even for a refusal, so a write that did go out would show up on the
        // agent.
        fill(dialog, c.fields, c.ports);
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        // Exactly one box must appear, holding the refusal message, with no error box from a
        // request.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(c.message));
        // Where the case names a widget, the refusal must have moved focus to it.
        if (c.focus)
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>(QString::fromUtf8(c.focus)));
        // The instance the add would have made is still missing, and the list keeps its seeded
        // count.
        QVERIFY(status(c.table, c.instance).contains("No Such Instance"));
        QCOMPARE(listed(dialog), c.table.seeded);
    });
}

void TestFdb::staticListHidesTheReceivePort()
{
    // Both static tables have five columns with the receive port third. That column is hidden at
    // zero width while the other four stay visible.
    for (const Table &table : {staticUnicast, staticMulticast}) {
        withDialog(table.formClass, QString::fromUtf8(table.title), [&](KvTableDialog &dialog) {
            QAbstractItemModel *model = dialog.ListView()->model();
            QCOMPARE(model->columnCount(), 5);
            QCOMPARE(model->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Receive Port"));
            QVERIFY(dialog.ListView()->header()->isSectionHidden(2));
            QCOMPARE(dialog.ListView()->header()->sectionSize(2), 0);
            for (int column : {0, 1, 3, 4})
                QVERIFY(!dialog.ListView()->header()->isSectionHidden(column));
            // A new entry comes from receive port 0; a selected one keeps its own.
            QLineEdit *receive = dialog.findChild<QLineEdit *>(QStringLiteral("ReceiveEdit"));
            // The receive field exists but is hidden, and holds 0 while nothing is selected.
            QVERIFY(receive && receive->isHidden());
            QCOMPARE(receive->text(), QStringLiteral("0"));
        });
    }
}

// The unicast entry's one port sits in a group box, the multicast egress
// ports on the first page of a page control.
void TestFdb::staticPortViewFrames()
{
    // The unicast dialog has no page control, and its port grid's grandparent is the group box
    // titled for the one allowed port.
    withDialog(staticUnicast.formClass, QString::fromUtf8(staticUnicast.title), [&](KvTableDialog &dialog) {
        QVERIFY(!dialog.findChild<QTabWidget *>(QStringLiteral("PortPageControl")));
        auto *group = qobject_cast<QGroupBox *>(dialog.Ports()->parentWidget()->parentWidget());
        QVERIFY(group);
        QCOMPARE(group->title(), QStringLiteral("Allow To Go To Port"));
    });
    // The multicast dialog places the port grid inside the first page, titled Egress Ports.
    withDialog(staticMulticast.formClass, QString::fromUtf8(staticMulticast.title), [&](KvTableDialog &dialog) {
        auto *pages = dialog.findChild<QTabWidget *>(QStringLiteral("PortPageControl"));
        QVERIFY(pages);
        QCOMPARE(pages->tabText(0), QStringLiteral("Egress Ports"));
        QVERIFY(pages->widget(0)->isAncestorOf(dialog.Ports()));
    });
}

// A write asked for while the table is being read is refused; nothing is sent.
void TestFdb::refusedWhileReading()
{
    // A separate simulator answers after a 300 ms delay, which keeps the Refresh busy long enough
    // for the add to arrive mid-read.
    QsxSim slow;
    QVERIFY2(slow.start({QStringLiteral("--delay"), QStringLiteral("300")}), qPrintable(slow.lastError()));
    CurrentDevice.device.port = slow.port();
    for (const Table &table : {nlbMulticast, staticMulticast}) {
        withDialog(table.formClass, QString::fromUtf8(table.title), [&](KvTableDialog &dialog) {
            // Refresh starts the read, so the binding is busy when Add is clicked.
            dialog.Button(dialog.Layout().buttons.refresh)->click();
            QVERIFY(dialog.Binding().busy);
            // The index edits are named differently in the two dialogs, so they are filled by
            // their own object names; both get VID 10, MAC 03BF0A000001 and port 1.
            fill(dialog, {{dialog.Edit(0)->objectName().toUtf8().constData(), "10"},
                          {dialog.Edit(1)->objectName().toUtf8().constData(), "03BF0A000001"}}, {1});
            dialog.Button(dialog.Layout().buttons.add)->click();
            // The refusal appears at once, before any wait, as the only box.
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Get data not complete"));
            QVERIFY(idle(dialog));
            // After the read, the list keeps its seeded count, so the add did not reach the agent.
            QCOMPARE(listed(dialog), table.seeded);
        });
        // Boxes are cleared between the two dialogs, since each pass expects exactly one.
        m_boxes.Clear();
    }
    // The slow simulator is asked directly for the NLB multicast status of that entry, which must
    // still be missing, and stop must return 0.
    QVERIFY(slow.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqv"), {oid(nlbMulticast, 4, "10.3.191.10.0.0.1")})
                .output.contains("No Such Instance"));
    QCOMPARE(slow.stop(), 0);
}

QTEST_MAIN(TestFdb)
#include "tst_fdb.moc"
