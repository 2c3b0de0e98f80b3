// The port security deletion dialog against the simulated switch: the
// device's port number shown as unit and port, the refusals of the name,
// port and MAC address with nothing sent, and the one request that carries
// the three values with the "start" trigger.

#include "common/KvTableDialogFixture.h"
#include "dialogs/portsecurity/TPrtSecDelCtrlForm.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

// Prefix of a group of scalars read with the ".0" instance: column 1 is the VLAN name, 2 the port,
// 3 the MAC, and 4 reads "1" before the request and "2" after it.
const QString Group = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.15.3.");

} // namespace

class TestPortSecurity : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void splitsThePortNumber();
    void refusesAndSets();
};

void TestPortSecurity::splitsThePortNumber()
{
    using P = std::pair<int, int>;
    // The port number is split into (unit, port): 64 is the last port of unit 1 and 65 the first
    // of unit 2, which fits 64 ports per unit; 0 gives (0, 0).
    QCOMPARE(TPrtSecDelCtrlForm::SplitPort(65), P(2, 1));
    QCOMPARE(TPrtSecDelCtrlForm::SplitPort(64), P(1, 64));
    QCOMPARE(TPrtSecDelCtrlForm::SplitPort(0), P(0, 0));
}

void TestPortSecurity::refusesAndSets()
{
    withDialog<TPrtSecDelCtrlForm>("TPrtSecDelCtrlForm", QStringLiteral("Port Security Delete"), [&](TPrtSecDelCtrlForm &dialog) {
        // Looks up a line edit of the dialog by object name.
        auto field = [&](const char *name) { return dialog.findChild<QLineEdit *>(QString::fromUtf8(name)); };
        // The device's port 65 is unit 2, port 1.
        QCOMPARE(field("UnitEdit")->text(), QStringLiteral("2"));
        QCOMPARE(field("PortEdit")->text(), QStringLiteral("1"));

        // portAfter is what PortEdit holds after the refusal: out-of-range numbers 27 and 0 are
        // replaced by "0", while "x" stays as typed. The MAC must be 12 hex digits, so 11 digits
        // or a "G" is refused.
        const struct
        {
            const char *vlan;
            const char *port;
            const char *mac;
            const char *message;
            const char *focus;
            const char *portAfter;
        } cases[] = {
            {"", "3", "001122334455", "You should input VLAN name.", "edtVlan", "3"},
            {"default", "27", "001122334455", "You should input valid port.", "PortEdit", "0"},
            {"default", "0", "001122334455", "You should input valid port.", "PortEdit", "0"},
            {"default", "x", "001122334455", "You should input valid port.", "PortEdit", "x"},
            {"default", "26", "00112233445", "You should input valid MAC address.", "edtMac", "26"},
            {"default", "26", "00112233445G", "You should input valid MAC address.", "edtMac", "26"},
        };
        // The message log is cleared for each case, so every refusal must show exactly one box and
        // move focus to the field at fault.
        for (const auto &c : cases) {
            m_boxes.Clear();
            field("edtVlan")->setText(QString::fromUtf8(c.vlan));
            field("PortEdit")->setText(QString::fromUtf8(c.port));
            field("edtMac")->setText(QString::fromUtf8(c.mac));
            dialog.Set();
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(c.message));
            QCOMPARE(dialog.focusWidget(), field(c.focus));
            QCOMPARE(field("PortEdit")->text(), QString::fromUtf8(c.portAfter));
        }
        // Column 4 still reads "1" after all the refusals, so no request was sent.
        QCOMPARE(agent(Group + QStringLiteral("4.0")), QStringLiteral("1"));

        // Port 26 of unit 1 is the device's port 26; one request with "start".
        m_boxes.Clear();
        field("edtVlan")->setText(QStringLiteral("v20"));
        field("PortEdit")->setText(QStringLiteral("26"));
        field("edtMac")->setText(QStringLiteral("00aabbccddee"));
        // The button is clicked rather than calling Set, so the button's connection is covered
        // too. The MAC typed in lower case without separators reads back as spaced upper-case
        // octets.
        dialog.findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agentText(Group + QStringLiteral("1.0")), QStringLiteral("v20"));
        QCOMPARE(agent(Group + QStringLiteral("2.0")), QStringLiteral("26"));
        QCOMPARE(agent(Group + QStringLiteral("3.0")), QStringLiteral("00 AA BB CC DD EE"));
        QCOMPARE(agent(Group + QStringLiteral("4.0")), QStringLiteral("2"));
    });
}

QTEST_MAIN(TestPortSecurity)
#include "tst_portsecurity.moc"
