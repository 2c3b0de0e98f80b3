// The port trunk, port mirror and traffic segmentation dialogs against the
// simulated switch: a trunk added, changed and deleted with its master and
// member checks, the mirror's three writes, and the segmentation list with
// its refusal while a read runs and its Stop.

#include "common/KvTableDialogFixture.h"
#include "dialogs/trunk/KvPortNumbers.h"
#include "dialogs/trunk/TPortMirrorForm.h"
#include "dialogs/trunk/TPortTrunkForm.h"
#include "dialogs/trunk/TTrafficSegmentationForm.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Prefixes completed with a column and the trunk index, as in Trunk + "6.3" for column 6 of trunk
// 3.
const QString Trunk = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.4.3.1.");
const QString Mirror = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.6.");
const QString Segmentation = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.12.1.1.");

// Clears every port, then checks the given ports, numbered from 1: port 1 is CheckBoxList().at(0).
void checkOnly(TPortUitForm *ports, const std::vector<int> &numbers)
{
    ports->ClearAll();
    for (int port : numbers)
        ports->CheckBoxList().at(port - 1)->setChecked(true);
}

} // namespace

class TestTrunk : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void portNumbers();
    void trunkRefusals();
    void trunkAddSetDelete();
    void mirrorWritesThreeTimes();
    void segmentation();
};

// Numbers above 64 show within their unit: 65 shows as "1". Global(2, 1) goes the other way,
// giving 65 for port 1 of unit 2.
void TestTrunk::portNumbers()
{
    QCOMPARE(KvPortNumbers::PortText(64), QStringLiteral("64"));
    QCOMPARE(KvPortNumbers::PortText(12), QStringLiteral("12"));
    QCOMPARE(KvPortNumbers::PortText(65), QStringLiteral("1"));
    QCOMPARE(KvPortNumbers::PortText(0), QStringLiteral("0"));
    QCOMPARE(KvPortNumbers::Global(2, 1), 65);
}

void TestTrunk::trunkRefusals()
{
    withDialog("TPortTrunkForm", QStringLiteral("Port Trunk"), [&](KvTableDialog &table) {
        auto &dialog = static_cast<TPortTrunkForm &>(table);
        // The lists open without a choice, so a missing trunk type can be told.
        QCOMPARE(dialog.List(3)->currentIndex(), -1);
        QCOMPARE(dialog.List(5)->currentIndex(), -1);
        const struct
        {
            const char *index;
            const char *master;
            int type;                 // list position, -1: none
            std::vector<int> members;
            const char *message;
        } cases[] = {
            {"", "1", 0, {1, 2}, "The index should not be empty."},
            {"1", "1", 0, {1, 2}, "The Index must be different!"},
            {"3", "", 0, {1, 2}, "The Port should not be empty."},
            {"3", "27", 0, {1, 2}, "set valid master port"},
            {"3", "0", 0, {1, 2}, "set valid master port"},
            {"3", "1", -1, {1, 2}, "Please choose trunk type."},
            {"3", "5", 0, {5, 9}, "The master port must be different!"},
            {"3", "3", 0, {1, 2}, "Master port must be checked."},
            {"3", "1", 0, {1}, "You must choose at least two members!"},
            {"3", "1", 0, {1, 2, 3, 4, 9, 10, 11, 14, 15}, "The trunk member can't over eight!"},
        };
        // Every field is set again in each pass and the boxes cleared, so exactly one box with
        // this case's message must appear.
        for (const auto &c : cases) {
            m_boxes.Clear();
            dialog.Edit(0)->setText(QString::fromUtf8(c.index));
            dialog.PortEdit()->setText(QString::fromUtf8(c.master));
            dialog.List(3)->setCurrentIndex(c.type);
            checkOnly(dialog.PortsOf(2), c.members);
            dialog.Add();
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(c.message));
        }
        // The ninth member in port order was unchecked.
        QVERIFY(!dialog.PortsOf(2)->CheckBoxList().at(14)->isChecked());
        QVERIFY(dialog.PortsOf(2)->CheckBoxList().at(13)->isChecked());
        QVERIFY(agent(Trunk + QStringLiteral("6.3")).contains("No Such Instance"));
    });
}

void TestTrunk::trunkAddSetDelete()
{
    withDialog("TPortTrunkForm", QStringLiteral("Port Trunk"), [&](KvTableDialog &table) {
        auto &dialog = static_cast<TPortTrunkForm &>(table);
        QCOMPARE(listed(dialog), 2);
        fill(dialog, {{"ED_Index", "3"}, {"PortEdit", "1"}, {"Combo_Type", "lacp"}});
        checkOnly(dialog.PortsOf(2), {1, 2, 3});
        dialog.Add();
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(Trunk + QStringLiteral("2.3")), QStringLiteral("1"));
        // Members are one bit per port from the top of the first octet: ports 1 to 3 give E0 (1110
        // 0000). After Set with {1, 2} the mask is C0.
        QCOMPARE(agent(Trunk + QStringLiteral("3.3")), QStringLiteral("E0 00 00 00 00 00 00 00"));
        QCOMPARE(agent(Trunk + QStringLiteral("4.3")), QStringLiteral("2"));
        QCOMPARE(agent(Trunk + QStringLiteral("6.3")), QStringLiteral("1"));
        QCOMPARE(listed(dialog), 3);

        // Selected: the master port within its unit, the members shown.
        QVERIFY(select(dialog, QStringLiteral("3")));
        QCOMPARE(dialog.PortEdit()->text(), QStringLiteral("1"));
        QVERIFY(dialog.PortsOf(2)->CheckBoxList().at(2)->isChecked());
        QVERIFY(!dialog.Edit(0)->isEnabled());
        checkOnly(dialog.PortsOf(2), {1, 2});
        dialog.Button("btnSet")->click();
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(Trunk + QStringLiteral("3.3")), QStringLiteral("C0 00 00 00 00 00 00 00"));
        QVERIFY(dialog.Edit(0)->isEnabled());

        QVERIFY(select(dialog, QStringLiteral("3")));
        dialog.Button("btnDelete")->click();
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(agent(Trunk + QStringLiteral("6.3")).contains("No Such Instance"));
        QCOMPARE(listed(dialog), 2);
    });
}

void TestTrunk::mirrorWritesThreeTimes()
{
    withDialog<TPortMirrorForm>("TPortMirrorForm", QStringLiteral("Port Mirror"), [&](TPortMirrorForm &dialog) {
        QVERIFY(dialog.StatusBox()->isChecked());
        QCOMPARE(dialog.PortEdit()->text(), QStringLiteral("24"));
        dialog.StatusBox()->setChecked(false);
        dialog.PortEdit()->setText(QStringLiteral("26"));
        checkOnly(dialog.IngressPorts(), {1});
        checkOnly(dialog.EgressPorts(), {2, 3});
        // The ingress mask 80 is port 1 and the egress mask 60 is ports 2 and 3. The unchecked
        // status box is held as "2".
        dialog.SetMember();
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(Mirror + QStringLiteral("5.0")), QStringLiteral("2"));
        QCOMPARE(agent(Mirror + QStringLiteral("4.0")), QStringLiteral("26"));
        QCOMPARE(agent(Mirror + QStringLiteral("2.0")), QStringLiteral("80 00 00 00 00 00 00 00"));
        QCOMPARE(agent(Mirror + QStringLiteral("3.0")), QStringLiteral("60 00 00 00 00 00 00 00"));
        // Read again afterwards.
        QVERIFY(!dialog.StatusBox()->isChecked());
    });
}

void TestTrunk::segmentation()
{
    withDialog("TTrafficSegmentationForm", QStringLiteral("Traffic Segmentation Table"), [&](KvTableDialog &table) {
        auto &dialog = static_cast<TTrafficSegmentationForm &>(table);
        QCOMPARE(listed(dialog), 26);
        QVERIFY(!dialog.Button("btnSet")->isEnabled());
        // A second Refresh while the first read runs is refused.
        dialog.Button("btnRefresh")->click();
        // The first Refresh leaves the binding busy, so the second is refused with one box.
        QVERIFY(dialog.Binding().busy);
        dialog.Button("btnRefresh")->click();
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Refresh not complete"));
        // Stop ends the wait; Refresh works again at once, while the
        // stopped read's answer is still out.
        dialog.Button("btnStop")->click();
        // Stop leaves the binding busy while the stopped read's answer is out, yet the next
        // Refresh is accepted. After idle the box count is still one.
        QVERIFY(dialog.Binding().busy);
        dialog.Button("btnRefresh")->click();
        QVERIFY(idle(dialog));
        QCOMPARE(listed(dialog), 26);
        QCOMPARE(m_boxes.calls().size(), size_t(1));

        QVERIFY(select(dialog, QStringLiteral("3")));
        QCOMPARE(dialog.PortText()->text(), QStringLiteral("3"));
        // Port 3's member list includes port 1. Unchecking it and pressing Set clears the top bit
        // of the first octet, giving 7F. Set is then disabled and the port text emptied.
        QVERIFY(dialog.Ports()->CheckBoxList().at(0)->isChecked());
        QVERIFY(dialog.Button("btnSet")->isEnabled());
        dialog.Ports()->CheckBoxList().at(0)->setChecked(false);
        dialog.Button("btnSet")->click();
        QVERIFY(idle(dialog));
        QCOMPARE(agent(Segmentation + QStringLiteral("2.3")), QStringLiteral("7F FF FF 00 00 00 00 00"));
        QVERIFY(!dialog.Button("btnSet")->isEnabled());
        QVERIFY(dialog.PortText()->text().isEmpty());
    });
}

QTEST_MAIN(TestTrunk)
#include "tst_trunk.moc"
