// The access-control profile and rule dialogs against the simulated switch,
// opened through the dialog table as the menu opens them: each reads its
// table, adds a row (the agent then holds exactly the columns that apply,
// the others keep the agent's defaults) and deletes it again; each refusal
// shows its message with the focus on the field and sends nothing.

#include "common/KvTestDialogHost.h"
#include "common/QsxSim.h"
#include "dialogs/KvDialogTable.h"
#include "dialogs/KvTableDialog.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/KvPlatform.h"
#include "snmp/KvSNMPSession.h"
#include "snmp/KvSNMPVarList.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A field to fill: object name and value (an edit's text, a list's item,
// "1" or "0" for a check box).
struct Field
{
    const char *name;
    const char *value;
};

// A column's value on the agent, as snmpget prints it with -Oqvx.
struct AgentValue
{
    int subId;
    const char *value;
};

struct AddCase
{
    const char *formClass;
    const char *title;            // the menu's title, the caption's start
    const char *entry;            // the table's entry OID
    int rowStatusSubId;
    int seeded;                   // rows the agent lists at the start
    std::vector<Field> fields;    // the new row; index fields first
    std::vector<int> ports;       // port boxes to check
    const char *index;            // instance of the new row
    std::vector<AgentValue> expected;
};

// The agent's read-write community, for rows made or removed behind a dialog.
const QString WriteCommunity = QStringLiteral("kelvoss");

const std::vector<AddCase> &addCases()
{
    static const std::vector<AddCase> cases = {
        // dst-mac-addr: the source mask stays out although typed; no VLAN mask typed.
        {"TEthernetMaskInformationForm", "Ethernet Mask", "1.3.6.1.4.1.32473.12.9.2.1.1", 8, 3,
         {{"IDEdit", "7"}, {"MacMaskStateComBo", "dst-mac-addr"}, {"MacAddMaskSourceEdit", "FFFFFFFFFFFF"},
          {"MacMaskDstEdit", "0011223344FF"}, {"UseVLanComBo", "disabled"}, {"RowStatusComBo", "createAndGo"}},
         {}, "7",
         {{2, "2"}, {3, "2"}, {4, "00 00 00 00 00 00"}, {5, "00 11 22 33 44 FF"}, {12, "00 00"}}},
        // state other: neither mask nor the state is sent.
        {"TCPUEthernetInformationForm", "Ethernet Mask (CPU Interface Filtering)", "1.3.6.1.4.1.32473.12.9.4.1.1", 8, 2,
         {{"IDEdit", "3"}, {"MacMaskStateComBo", "other"}, {"MacAddMaskSourceEdit", "FFFFFFFFFFFF"},
          {"MacMaskDstEdit", "FFFFFFFFFFFF"}},
         {}, "3",
         {{3, "1"}, {4, "00 00 00 00 00 00"}, {5, "00 00 00 00 00 00"}}},
        // Every include box unchecked: the row status and the ports only;
        // ports 1, 2 and 9 are the bitmap C0 80.
        {"TEthernetInformationRuleForm", "Ethernet Rule", "1.3.6.1.4.1.32473.12.9.3.1.1", 15, 3,
         {{"MaskIDEdit", "2"}, {"AccessEdit", "9"}, {"SourceMACEdit", "001122334455"}, {"cbxRow", "1"},
          {"RowComboBox", "createAndGo"}},
         {1, 2, 9}, "2.9",
         {{4, "00 00 00 00 00 00"}, {14, "C0 80 00 00 00 00 00 00"}}},
        // udp with UDP option dst-addr: the UDP option and the destination
        // port mask; the source address, the TCP, ICMP, IGMP, flag and
        // protocol ID columns stay out although set.
        {"TIPMaskInformationForm", "IP Mask", "1.3.6.1.4.1.32473.12.9.2.2.1", 19, 3,
         {{"IPIDEdit", "9"}, {"IpAddMaskStateComboBox", "dst-ip-addr"}, {"IpAddMaskSrcEdit", "255.255.0.0"},
          {"IpAddMaskDstEdit", "255.255.255.0"}, {"UseProTypeComBo", "udp"}, {"UDPOptionComBo", "dst-addr"},
          {"cbb_icmp", "type"}, {"cbb_igmp", "enable"}, {"TCPUDPSrcMaskEdit", "FFFF"},
          {"TCPUDPDstPortMaskEdit", "0FF0"}, {"TCPFlagBitOptionComBo", "enable"}, {"TCPFlagBitMaskEdit", "63"},
          {"ProOptionComBo", "enable"}, {"ProIDMaskEdit", "17"}, {"RowStatusComBo", "createAndGo"}},
         {}, "9",
         {{3, "2"}, {4, "0.0.0.0"}, {5, "255.255.255.0"}, {7, "5"}, {8, "1"}, {9, "2"}, {11, "2"},
          {12, "00 00"}, {13, "0F F0"}, {14, "2"}, {15, "0"}, {16, "2"}, {17, "0"}, {24, "00 00"}}},
        // tcp with both port masks and a flag mask of 63; the protocol ID
        // mask and the user mask stay out; the port masks travel as typed.
        {"TCPUIPMaskInformationForm", "IP Mask (CPU Interface Filtering)", "1.3.6.1.4.1.32473.12.9.4.2.1", 19, 2,
         {{"IPIDEdit", "3"}, {"IpAddMaskStateComboBox", "src-ip-addr"}, {"IpAddMaskSrcEdit", "255.0.0.0"},
          {"IpAddMaskDstEdit", "255.255.255.0"}, {"UseProTypeComBo", "tcp"}, {"TCPOptionComBo", "dst-src-addr"},
          {"TCPUDPSrcMaskEdit", "00FF"}, {"TCPUDPDstPortMaskEdit", "FF00"}, {"TCPFlagBitOptionComBo", "enable"},
          {"TCPFlagBitMaskEdit", "63"}, {"ProOptionComBo", "enable"}, {"ProtoIDEdit", "6"},
          {"ProIDMaskEdit", "FFFF0000"}, {"RowStatusComBo", "createAndGo"}},
         {}, "3",
         {{3, "3"}, {4, "255.0.0.0"}, {5, "0.0.0.0"}, {7, "4"}, {10, "4"}, {12, "30 30 46 46"},
          {13, "46 46 30 30"}, {14, "1"}, {15, "63"}, {16, "2"}, {17, ""}, {18, ""}}},
        // tcp with TCP option dst-addr: the destination port mask only.
        {"TIPv6MaskInfoForm", "IPv6 Mask Information", "1.3.6.1.4.1.32473.12.9.2.4.1", 7, 3,
         {{"edtMaskID", "7"}, {"cbxMaskClass", "enable"}, {"cbxMaskState", "src-ipv6-addr"},
          {"edtSrcMask", "FFFF000000000000000000000000000F"}, {"ProtoTypeCombo", "tcp"},
          {"TCPOptionCombo", "dst-addr"}, {"SourcePortEdit", "00FF"}, {"DstPortEdit", "FF00"}},
         {}, "7",
         {{2, "1"}, {3, "2"}, {4, "3"}, {5, "FF FF 00 00 00 00 00 00 00 00 00 00 00 00 00 0F"}, {11, "2"},
          {12, "2"}, {13, "1"}, {14, "00 00"}, {15, "FF 00"}}},
        // An empty offset field is not sent; lower-case digits are accepted.
        {"TCPUUserMaskInfoForm", "User Mask Information(CPU Interface Filtering)", "1.3.6.1.4.1.32473.12.9.4.3.1",
         7, 2,
         {{"Edit1", "3"}, {"Edit5", "ffff"}, {"Edit4", "00FF00FF00FF00FF00FF00FF00FF00FF"}},
         {}, "3",
         {{2, "FF FF"}, {3, ""}, {4, "00 FF 00 FF 00 FF 00 FF 00 FF 00 FF 00 FF 00 FF"}, {5, ""}, {6, ""}}},
    };
    return cases;
}

struct RefusalCase
{
    const char *formClass;
    std::vector<Field> fields;
    std::vector<int> ports;
    const char *message;
    const char *focus;            // object name of the field that gets the focus; null: not checked
    const char *instance;         // the row that must not exist afterwards
    const char *entry;
    int rowStatusSubId;
};

const std::vector<RefusalCase> &refusalCases()
{
    static const std::vector<RefusalCase> cases = {
        {"TEthernetMaskInformationForm", {{"IDEdit", "1"}, {"RowStatusComBo", "createAndGo"}},
         {}, "There is already a record with the same Ethernet Mask ID. Please modified it.", "IDEdit",
         nullptr, nullptr, 0},
        {"TEthernetMaskInformationForm", {{"IDEdit", "8"}, {"RowStatusComBo", "active"}},
         {}, "Row Status must be createAndGo.", "RowStatusComBo", "8", "1.3.6.1.4.1.32473.12.9.2.1.1", 8},
        {"TEthernetMaskInformationForm", {{"IDEdit", ""}, {"RowStatusComBo", "createAndGo"}},
         {}, "Mask ID must be set", "IDEdit", nullptr, nullptr, 0},
        {"TEthernetMaskInformationForm",
         {{"IDEdit", "8"}, {"MacMaskStateComBo", "dst-mac-addr"}, {"MacMaskDstEdit", "00-11-22-33-44-55"},
          {"RowStatusComBo", "createAndGo"}},
         {}, "Invalid MAC Address", "MacMaskDstEdit", "8", "1.3.6.1.4.1.32473.12.9.2.1.1", 8},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", ""}, {"AccessEdit", "4"}},
         {}, "Mask ID must be set.", "MaskIDEdit", nullptr, nullptr, 0},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", "2"}, {"AccessEdit", ""}},
         {}, "Access ID must be set.", "AccessEdit", nullptr, nullptr, 0},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", "2"}, {"AccessEdit", "4"}, {"cbxVlan", "1"}},
         {}, "Some check field is empty", nullptr, "2.4", "1.3.6.1.4.1.32473.12.9.3.1.1", 15},
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "2"}, {"AccessEdit", "4"}, {"cbxEtherType", "1"}, {"EthTypeEdit", "88G5"}},
         {}, "Invalid Ethernet Type", "EthTypeEdit", "2.4", "1.3.6.1.4.1.32473.12.9.3.1.1", 15},
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "2"}, {"AccessEdit", "4"}, {"cbxRxRate", "1"}, {"RxRateEdit", "156250"}},
         {}, "Rx Rate should between 0-156249", "RxRateEdit", "2.4", "1.3.6.1.4.1.32473.12.9.3.1.1", 15},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", "1"}, {"AccessEdit", "1"}, {"cbxRow", "1"},
                                          {"RowComboBox", "createAndGo"}},
         {}, "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
         "MaskIDEdit", nullptr, nullptr, 0},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", "2"}, {"AccessEdit", "4"}, {"RowComboBox", "createAndGo"}},
         {}, "Row State must be checked and set to createAndGo.", "RowComboBox", "2.4",
         "1.3.6.1.4.1.32473.12.9.3.1.1", 15},
        {"TIPMaskInformationForm", {{"IPIDEdit", ""}, {"RowStatusComBo", "createAndGo"}},
         {}, "IP Mask ID must be set.", "IPIDEdit", nullptr, nullptr, 0},
        // The field checks come before the duplicate check (profile 1 is listed).
        {"TIPMaskInformationForm",
         {{"IPIDEdit", "1"}, {"IpAddMaskStateComboBox", "dst-ip-addr"}, {"IpAddMaskDstEdit", "0.00.0.0"},
          {"RowStatusComBo", "createAndGo"}},
         {}, "Please input a valid ip", "IpAddMaskDstEdit", nullptr, nullptr, 0},
        {"TIPMaskInformationForm", {{"IPIDEdit", "1"}, {"RowStatusComBo", "createAndGo"}},
         {}, "There is already a record with the same IP Mask ID. Please modified it.", "IPIDEdit", nullptr, nullptr, 0},
        // The Row Status list opens on active.
        {"TIPMaskInformationForm", {{"IPIDEdit", "9"}},
         {}, "Row Status must be createAndGo.", "RowStatusComBo", "9", "1.3.6.1.4.1.32473.12.9.2.2.1", 19},
        {"TIPMaskInformationForm",
         {{"IPIDEdit", "9"}, {"UseProTypeComBo", "tcp"}, {"TCPFlagBitOptionComBo", "enable"},
          {"TCPFlagBitMaskEdit", "64"}, {"RowStatusComBo", "createAndGo"}},
         {}, "Please input a valid value", "TCPFlagBitMaskEdit", "9", "1.3.6.1.4.1.32473.12.9.2.2.1", 19},
        {"TIPMaskInformationForm",
         {{"IPIDEdit", "9"}, {"UseProTypeComBo", "udp"}, {"UDPOptionComBo", "dst-addr"},
          {"TCPUDPDstPortMaskEdit", "FFF"}, {"RowStatusComBo", "createAndGo"}},
         {}, "Invalid Mask!", "TCPUDPDstPortMaskEdit", "9", "1.3.6.1.4.1.32473.12.9.2.2.1", 19},
        // The protocol ID is a decimal number 0 to 255.
        {"TIPMaskInformationForm",
         {{"IPIDEdit", "9"}, {"UseProTypeComBo", "protocolId"}, {"ProOptionComBo", "enable"},
          {"ProIDMaskEdit", "256"}, {"RowStatusComBo", "createAndGo"}},
         {}, "Invalid Mask!", "ProIDMaskEdit", "9", "1.3.6.1.4.1.32473.12.9.2.2.1", 19},
        {"TCPUIPMaskInformationForm",
         {{"IPIDEdit", "3"}, {"UseProTypeComBo", "protocolId"}, {"ProOptionComBo", "enable"},
          {"ProIDMaskEdit", "FFFF000"}, {"RowStatusComBo", "createAndGo"}},
         {}, "Invalid Mask!", "ProIDMaskEdit", "3", "1.3.6.1.4.1.32473.12.9.4.2.1", 19},
        {"TCPUIPMaskInformationForm",
         {{"IPIDEdit", "3"}, {"UseProTypeComBo", "protocolId"}, {"ProtoIDEdit", "256"},
          {"RowStatusComBo", "createAndGo"}},
         {}, "Please input a valid value", "ProtoIDEdit", "3", "1.3.6.1.4.1.32473.12.9.4.2.1", 19},
        {"TCPUIPMaskInformationForm",
         {{"IPIDEdit", "3"}, {"IpAddMaskStateComboBox", "src-ip-addr"}, {"IpAddMaskSrcEdit", ".1.2.3"},
          {"RowStatusComBo", "createAndGo"}},
         {}, "Please input a valid ip", "IpAddMaskSrcEdit", "3", "1.3.6.1.4.1.32473.12.9.4.2.1", 19},
        {"TIPv6MaskInfoForm", {{"edtMaskID", ""}},
         {}, "IPv6 Mask ID must be set.", "edtMaskID", nullptr, nullptr, 0},
        {"TIPv6MaskInfoForm", {{"edtMaskID", "2"}},
         {}, "There is already a record with the same IPv6 Mask ID. Please modify it.", "edtMaskID", nullptr,
         nullptr, 0},
        {"TIPv6MaskInfoForm", {{"edtMaskID", "9"}, {"cbxStatus", "active"}},
         {}, "Row Status must be createAndGo.", "cbxStatus", "9", "1.3.6.1.4.1.32473.12.9.2.4.1", 7},
        // The index check comes first, before the offset checks.
        {"TCPUUserMaskInfoForm", {{"Edit1", ""}, {"Edit5", "FFFFG"}},
         {}, "Payload Entry ID must be set.", "Edit1", nullptr, nullptr, 0},
        {"TCPUUserMaskInfoForm", {{"Edit1", "2"}},
         {}, "Payload Entry ID must be different.", "Edit1", nullptr, nullptr, 0},
        {"TCPUUserMaskInfoForm", {{"Edit1", "3"}, {"ComboBox1", "active"}},
         {}, "Row State must be createAndGo.", "ComboBox1", "3", "1.3.6.1.4.1.32473.12.9.4.3.1", 7},
        {"TCPUUserMaskInfoForm", {{"Edit1", "3"}, {"Edit5", "FF"}, {"Edit3", "FFFFG"}},
         {}, "Filtered Port(s) [16 to 31] can not contain invalid character(s).", "Edit3", "3", "1.3.6.1.4.1.32473.12.9.4.3.1", 7},
    };
    return cases;
}

// A write and the descriptor columns it carries as values.
struct WriteCase
{
    const char *name;
    const char *formClass;
    const char *entry;
    int rowStatusSubId;
    const char *index;            // the row added, or deleted (made on the agent first)
    bool del;
    std::vector<Field> fields;
    std::vector<int> columns;
};

const std::vector<WriteCase> &writeCases()
{
    static const std::vector<WriteCase> cases = {
        {"IPv4 udp dst-addr", "TIPMaskInformationForm", "1.3.6.1.4.1.32473.12.9.2.2.1", 19, "9", false,
         {{"IPIDEdit", "9"}, {"IpAddMaskStateComboBox", "dst-ip-addr"}, {"IpAddMaskDstEdit", "255.255.255.0"},
          {"UseProTypeComBo", "udp"}, {"UDPOptionComBo", "dst-addr"}, {"TCPUDPSrcMaskEdit", "FFFF"},
          {"TCPUDPDstPortMaskEdit", "0FF0"}, {"TCPFlagBitMaskEdit", "3"}, {"ProIDMaskEdit", "17"},
          {"RowStatusComBo", "createAndGo"}},
         {1, 2, 4, 5, 6, 10, 12, 18}},
        // tcp other: neither the TCP option nor a port mask; flag mask and VLAN mask.
        {"IPv4 tcp other", "TIPMaskInformationForm", "1.3.6.1.4.1.32473.12.9.2.2.1", 19, "9", false,
         {{"IPIDEdit", "9"}, {"UseProTypeComBo", "tcp"}, {"TCPUDPSrcMaskEdit", "FFFF"},
          {"TCPFlagBitOptionComBo", "enable"}, {"TCPFlagBitMaskEdit", "7"}, {"edt_VLANMask", "0FFF"},
          {"RowStatusComBo", "createAndGo"}},
         {1, 5, 6, 13, 14, 17, 18}},
        {"IPv4 protocolId", "TIPMaskInformationForm", "1.3.6.1.4.1.32473.12.9.2.2.1", 19, "9", false,
         {{"IPIDEdit", "9"}, {"UseProTypeComBo", "protocolId"}, {"ProOptionComBo", "enable"},
          {"ProIDMaskEdit", "255"}, {"RowStatusComBo", "createAndGo"}},
         {1, 5, 6, 15, 16, 18}},
        // ICMP none and Protocol ID option disable leave their columns out.
        {"CPU IPv4 protocolId disabled", "TCPUIPMaskInformationForm", "1.3.6.1.4.1.32473.12.9.4.2.1", 19, "3", false,
         {{"IPIDEdit", "3"}, {"UseProTypeComBo", "protocolId"}, {"ProtoIDEdit", "17"},
          {"ProIDMaskEdit", "FFFF0000"}, {"RowStatusComBo", "createAndGo"}},
         {1, 5, 6, 15, 16, 18}},
        {"CPU IPv4 udp src-addr", "TCPUIPMaskInformationForm", "1.3.6.1.4.1.32473.12.9.4.2.1", 19, "3",
         false,
         {{"IPIDEdit", "3"}, {"UseProTypeComBo", "udp"}, {"UDPOptionComBo", "src-addr"}, {"ICMPOpetionComboBo", "type"},
          {"TCPUDPSrcMaskEdit", "00FF"}, {"TCPUDPDstPortMaskEdit", "FF00"}, {"RowStatusComBo", "createAndGo"}},
         {1, 5, 6, 10, 11, 18}},
        {"IPv6 udp dst-src-addr", "TIPv6MaskInfoForm", "1.3.6.1.4.1.32473.12.9.2.4.1", 7, "9", false,
         {{"edtMaskID", "9"}, {"ProtoTypeCombo", "udp"}, {"UDPOptionCombo", "dst-src-addr"},
          {"SourcePortEdit", "00FF"}, {"DstPortEdit", "FF00"}},
         {1, 2, 5, 6, 8, 9, 10}},
        // An empty mask is not sent although its state or option applies.
        {"IPv6 empty masks", "TIPv6MaskInfoForm", "1.3.6.1.4.1.32473.12.9.2.4.1", 7, "9", false,
         {{"edtMaskID", "9"}, {"cbxMaskState", "src-ipv6-addr"}, {"ProtoTypeCombo", "tcp"},
          {"TCPOptionCombo", "dst-src-addr"}, {"DstPortEdit", "FF00"}},
         {1, 2, 3, 5, 6, 7, 10}},
        {"IPv4 delete", "TIPMaskInformationForm", "1.3.6.1.4.1.32473.12.9.2.2.1", 19, "40", true, {}, {18}},
        {"IPv6 delete", "TIPv6MaskInfoForm", "1.3.6.1.4.1.32473.12.9.2.4.1", 7, "40", true, {}, {5}},
        {"packet content delete", "TCPUUserMaskInfoForm", "1.3.6.1.4.1.32473.12.9.4.3.1", 7, "3", true, {}, {6}},
    };
    return cases;
}

} // namespace

class TestAcl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addAndDelete_data();
    void addAndDelete();
    void refusalsSendNothing_data();
    void refusalsSendNothing();
    void selectionLocksTheIndexes();
    void writesCarryTheSelectedColumns_data();
    void writesCarryTheSelectedColumns();
    void offsetRefusalLeavesLaterAddsWhole();
    void packetContentDeselectKeepsFields();
    void ipv6FieldEnabling();
    void failedIpWriteReadsAgain();

private:
    // Opens the dialog through the table and runs body on it once its
    // first read is over; the dialog is closed afterwards.
    void withDialog(const char *formClass, const QString &title, const std::function<void(KvTableDialog &)> &body);
    QString agent(const QString &oid);
    static bool idle(KvTableDialog &dialog);
    static void fill(KvTableDialog &dialog, const std::vector<Field> &fields, const std::vector<int> &ports);
    static bool select(KvTableDialog &dialog, const QString &index);
    static int listed(KvTableDialog &dialog);
    // The columns the next write carries as values, seen while it runs.
    static std::vector<int> written(KvTableDialog &dialog, const std::function<void()> &action);

    QTemporaryDir m_dir;
    QsxSim m_sim;
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};

void TestAcl::initTestCase()
{
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
    QVERIFY(m_dir.isValid());
    CreateGlobalSession(m_dir.path().toStdString());
}

void TestAcl::init()
{
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
    m_boxes.Clear();
    m_boxScope.reset();   // the old scope puts its service back before the new one starts
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
}

QString TestAcl::agent(const QString &oid)
{
    // Octet strings print as "00 11 22 " with quotes: compared without them.
    QString value = m_sim.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqvx"), {oid}).output;
    return value.remove(QLatin1Char('"')).trimmed();
}

bool TestAcl::idle(KvTableDialog &dialog)
{
    return QTest::qWaitFor([&] { return !dialog.Binding().busy && dialog.Ready(); }, 10000);
}

void TestAcl::withDialog(const char *formClass, const QString &title, const std::function<void(KvTableDialog &)> &body)
{
    KvTestDialogHost host;
    host.onShown = [&](QDialog &shown) {
        auto *dialog = qobject_cast<KvTableDialog *>(&shown);
        if (dialog && idle(*dialog))
            body(*dialog);
        else
            QTest::qFail("the dialog did not open or read its table", __FILE__, __LINE__);
        shown.reject();
    };
    QVERIFY(KvOpenDialog(host, formClass, title.toStdString()));
    QCOMPARE(host.opened, 1);
    QCOMPARE(host.lastCaption, title + QStringLiteral(": 127.0.0.1"));
}

void TestAcl::fill(KvTableDialog &dialog, const std::vector<Field> &fields, const std::vector<int> &ports)
{
    for (const Field &field : fields) {
        QWidget *widget = dialog.findChild<QWidget *>(QString::fromUtf8(field.name));
        QVERIFY2(widget, field.name);
        const QString value = QString::fromUtf8(field.value);
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            edit->setText(value);
        } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
            list->setCurrentIndex(list->findText(value));
            QVERIFY2(list->currentIndex() >= 0, field.value);
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            box->setChecked(value == QLatin1String("1"));
        }
    }
    for (int port : ports)
        dialog.Ports()->CheckBoxList().at(port - 1)->setChecked(true);
}

bool TestAcl::select(KvTableDialog &dialog, const QString &index)
{
    const QStringList parts = index.split('.');
    QAbstractItemModel *model = dialog.ListView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        bool match = true;
        for (int k = 0; k < parts.size(); ++k)
            match = match && model->index(row, k).data().toString() == parts[k];
        if (match) {
            dialog.ListView()->selectionModel()->select(model->index(row, 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return true;
        }
    }
    return false;
}

int TestAcl::listed(KvTableDialog &dialog)
{
    return dialog.ListView()->model()->rowCount();
}

void TestAcl::addAndDelete_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < addCases().size(); ++k)
        QTest::newRow(addCases()[k].formClass) << int(k);
}

void TestAcl::addAndDelete()
{
    QFETCH(int, at);
    const AddCase &c = addCases()[at];
    const QString entry = QString::fromUtf8(c.entry) + QLatin1Char('.');
    const QString index = QString::fromUtf8(c.index);
    withDialog(c.formClass, QString::fromUtf8(c.title), [&](KvTableDialog &dialog) {
        QCOMPARE(listed(dialog), c.seeded);
        if (dialog.Counter())
            QCOMPARE(dialog.Counter()->text(), QString::number(c.seeded));
        fill(dialog, c.fields, c.ports);
        QVERIFY(dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        QCOMPARE(agent(entry + QString::number(c.rowStatusSubId) + '.' + index), QStringLiteral("1"));
        for (const AgentValue &value : c.expected)
            QCOMPARE(agent(entry + QString::number(value.subId) + '.' + index), QString::fromUtf8(value.value));
        QCOMPARE(listed(dialog), c.seeded + 1);
        // The editor is back in its first state.
        QVERIFY(dialog.Edit(0)->text().isEmpty());
        QVERIFY(dialog.Edit(0)->isEnabled());

        QVERIFY(select(dialog, index));
        QVERIFY(dialog.RowSelected());
        dialog.Button(dialog.Layout().buttons.del)->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(agent(entry + QString::number(c.rowStatusSubId) + '.' + index).contains("No Such Instance"));
        QCOMPARE(listed(dialog), c.seeded);
        QVERIFY(!dialog.RowSelected());
    });
}

void TestAcl::refusalsSendNothing_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < refusalCases().size(); ++k)
        QTest::newRow(refusalCases()[k].message) << int(k);
}

void TestAcl::refusalsSendNothing()
{
    QFETCH(int, at);
    const RefusalCase &c = refusalCases()[at];
    withDialog(c.formClass, QStringLiteral("Refused"), [&](KvTableDialog &dialog) {
        fill(dialog, c.fields, c.ports);
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(c.message));
        if (c.focus)
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>(QString::fromUtf8(c.focus)));
        if (c.instance)
            QVERIFY(agent(QStringLiteral("%1.%2.%3").arg(c.entry).arg(c.rowStatusSubId).arg(c.instance))
                        .contains("No Such Instance"));
    });
}

void TestAcl::selectionLocksTheIndexes()
{
    withDialog("TEthernetInformationRuleForm", QStringLiteral("Ethernet Rule"), [&](KvTableDialog &dialog) {
        QVERIFY(select(dialog, QStringLiteral("1.1")));
        QCOMPARE(dialog.Edit(0)->text(), QStringLiteral("1"));
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("1"));
        QVERIFY(!dialog.Edit(0)->isEnabled());
        QVERIFY(!dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        QVERIFY(dialog.Button(dialog.Layout().buttons.del)->isEnabled());
        // The rule's ports are shown; Check All reaches the include boxes only.
        const auto &ports = dialog.Ports()->CheckBoxList();
        const int checkedPorts = int(std::count_if(ports.begin(), ports.end(), [](QCheckBox *b) { return b->isChecked(); }));
        QVERIFY(checkedPorts > 0);
        dialog.Button(dialog.Layout().buttons.checkAll)->click();
        QVERIFY(dialog.Include(2)->isChecked());
        QCOMPARE(int(std::count_if(ports.begin(), ports.end(), [](QCheckBox *b) { return b->isChecked(); })), checkedPorts);
        dialog.Button(dialog.Layout().buttons.refresh)->click();
        QVERIFY(idle(dialog));
        QVERIFY(!dialog.RowSelected());
        QVERIFY(dialog.Edit(0)->isEnabled());
        QVERIFY(!dialog.Include(2)->isChecked());
    });
}

std::vector<int> TestAcl::written(KvTableDialog &dialog, const std::function<void()> &action)
{
    // The write leaves the dialog not ready until it is answered; the
    // columns without the invalid bit then are the ones it carries.
    std::vector<int> columns;
    bool seen = false;
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (seen || dialog.Ready())
            return;
        seen = true;
        const KvSNMPVarList &variables = dialog.Binding().request.variables;
        for (int row = 0; row < variables.Count(); ++row) {
            const uint32_t access = variables.Row(row).access;
            if ((access & KvAccess::writeonly) && !(access & KvAccess::invalid))
                columns.push_back(row);
        }
    });
    probe.start(0);
    action();
    return columns;
}

void TestAcl::writesCarryTheSelectedColumns_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < writeCases().size(); ++k)
        QTest::newRow(writeCases()[k].name) << int(k);
}

void TestAcl::writesCarryTheSelectedColumns()
{
    QFETCH(int, at);
    const WriteCase &c = writeCases()[at];
    const QString rowStatus = QStringLiteral("%1.%2.%3").arg(c.entry).arg(c.rowStatusSubId).arg(c.index);
    if (c.del)
        QCOMPARE(m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {rowStatus, "i", "4"}).exitCode, 0);
    withDialog(c.formClass, QStringLiteral("Write"), [&](KvTableDialog &dialog) {
        const int before = listed(dialog);
        fill(dialog, c.fields, {});
        if (c.del)
            QVERIFY(select(dialog, QString::fromUtf8(c.index)));
        const auto columns = written(dialog, [&] {
            dialog.Button(c.del ? dialog.Layout().buttons.del : dialog.Layout().buttons.add)->click();
        });
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        QCOMPARE(columns, c.columns);
        // The access codes are back: nothing is left out any more.
        const KvSNMPVarList &variables = dialog.Binding().request.variables;
        for (int row = 0; row < variables.Count(); ++row)
            QVERIFY(!(variables.Row(row).access & KvAccess::invalid));
        QCOMPARE(listed(dialog), c.del ? before - 1 : before + 1);
    });
    if (!c.del)
        m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {rowStatus, "i", "6"});
    QVERIFY(agent(rowStatus).contains("No Such Instance"));
}

void TestAcl::offsetRefusalLeavesLaterAddsWhole()
{
    const QString entry = QStringLiteral("1.3.6.1.4.1.32473.12.9.4.3.1.");
    withDialog("TCPUUserMaskInfoForm", QStringLiteral("Packet Content"), [&](KvTableDialog &dialog) {
        fill(dialog, {{"Edit1", "3"}, {"Edit5", "FFFF"}, {"Edit3", "FFFFG"}, {"Edit7", "0F"}}, {});
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QVERIFY(agent(entry + "7.3").contains("No Such Instance"));
        // The fields stay as typed; once corrected, every filled field goes out.
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("FFFF"));
        fill(dialog, {{"Edit3", "00FF"}}, {});
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(agent(entry + "7.3"), QStringLiteral("1"));
        QCOMPARE(agent(entry + "2.3"), QStringLiteral("FF FF"));
        QCOMPARE(agent(entry + "3.3"), QStringLiteral("00 FF"));
        QCOMPARE(agent(entry + "6.3"), QStringLiteral("0F"));
        QVERIFY(select(dialog, QStringLiteral("3")));
        dialog.Button(dialog.Layout().buttons.del)->click();
        QVERIFY(idle(dialog));
        QVERIFY(agent(entry + "7.3").contains("No Such Instance"));
    });
}

void TestAcl::packetContentDeselectKeepsFields()
{
    withDialog("TCPUUserMaskInfoForm", QStringLiteral("Packet Content"), [&](KvTableDialog &dialog) {
        QVERIFY(select(dialog, QStringLiteral("1")));
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("FFFFFFFFFFFF00000000000000000000"));
        dialog.ListView()->selectionModel()->clearSelection();
        QVERIFY(!dialog.RowSelected());
        QVERIFY(dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        QVERIFY(dialog.Edit(0)->isEnabled());
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("FFFFFFFFFFFF00000000000000000000"));
    });
}

void TestAcl::ipv6FieldEnabling()
{
    withDialog("TIPv6MaskInfoForm", QStringLiteral("IPv6 Mask Information"), [&](KvTableDialog &dialog) {
        const auto field = [&](const char *name) { return dialog.findChild<QWidget *>(QString::fromUtf8(name)); };
        const QColor face = QApplication::palette().color(QPalette::Button);
        const QColor window = QApplication::palette().color(QPalette::Base);
        const auto enabled = [&](const char *name) {
            QWidget *widget = field(name);
            const QColor base = widget->palette().color(QPalette::Base);
            return widget->isEnabled() && base == window ? 1 : !widget->isEnabled() && base == face ? 0 : -1;
        };
        // Opening: protocol none, address state other.
        for (const char *name : {"TCPOptionCombo", "UDPOptionCombo", "SourcePortEdit", "DstPortEdit", "edtSrcMask"})
            QVERIFY2(enabled(name) == 0, name);
        QVERIFY(!field("EntiesEdit")->isEnabled());
        QVERIFY(!field("cbxOwner")->isEnabled());
        QCOMPARE(qobject_cast<QComboBox *>(field("cbxOwner"))->currentIndex(), 1);
        fill(dialog, {{"ProtoTypeCombo", "udp"}, {"UDPOptionCombo", "src-addr"}, {"cbxMaskState", "src-ipv6-addr"}}, {});
        QCOMPARE(enabled("UDPOptionCombo"), 1);
        QCOMPARE(enabled("TCPOptionCombo"), 0);
        QCOMPARE(enabled("SourcePortEdit"), 1);
        QCOMPARE(enabled("DstPortEdit"), 0);
        QCOMPARE(enabled("edtSrcMask"), 1);
        // tcp puts the UDP option back to other.
        fill(dialog, {{"ProtoTypeCombo", "tcp"}, {"TCPOptionCombo", "dst-src-addr"}}, {});
        QCOMPARE(qobject_cast<QComboBox *>(field("UDPOptionCombo"))->currentIndex(), 0);
        QCOMPARE(enabled("UDPOptionCombo"), 0);
        QCOMPARE(enabled("SourcePortEdit"), 1);
        QCOMPARE(enabled("DstPortEdit"), 1);
        // Profile 1: src-ipv6-addr, tcp with dst-addr; the name and row status locked.
        QVERIFY(select(dialog, QStringLiteral("1")));
        QVERIFY(!field("NameEdit")->isEnabled());
        QVERIFY(!field("cbxStatus")->isEnabled());
        QCOMPARE(enabled("edtSrcMask"), 1);
        QCOMPARE(enabled("DstPortEdit"), 1);
        QCOMPARE(enabled("SourcePortEdit"), 0);
        // Back to no row: cleared lists, row status on createAndGo, the counter.
        dialog.Button(dialog.Layout().buttons.refresh)->click();
        QVERIFY(idle(dialog));
        QVERIFY(field("NameEdit")->isEnabled());
        QCOMPARE(qobject_cast<QComboBox *>(field("cbxStatus"))->currentText(), QStringLiteral("createAndGo"));
        QCOMPARE(qobject_cast<QComboBox *>(field("ProtoTypeCombo"))->currentIndex(), -1);
        QCOMPARE(enabled("edtSrcMask"), 0);
        QCOMPARE(dialog.Counter()->text(), QStringLiteral("3"));
        // Lists left without a selection have nothing to send: the row status only.
        fill(dialog, {{"edtMaskID", "9"}}, {});
        const auto columns = written(dialog, [&] { dialog.Button(dialog.Layout().buttons.add)->click(); });
        QVERIFY(idle(dialog));
        QCOMPARE(columns, std::vector<int>{5});
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        QCOMPARE(dialog.Counter()->text(), QStringLiteral("4"));
    });
    m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {"1.3.6.1.4.1.32473.12.9.2.4.1.7.9", "i", "6"});
}

void TestAcl::failedIpWriteReadsAgain()
{
    const QString entry = QStringLiteral("1.3.6.1.4.1.32473.12.9.2.2.1.");
    withDialog("TIPMaskInformationForm", QStringLiteral("IP Mask"), [&](KvTableDialog &dialog) {
        QCOMPARE(listed(dialog), 3);
        // Another manager adds a profile meanwhile.
        QCOMPARE(m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {entry + "19.41", "i", "4"}).exitCode, 0);
        // A VLAN mask of three octets: the agent refuses the row.
        fill(dialog, {{"IPIDEdit", "9"}, {"edt_VLANMask", "FFFFFF"}, {"RowStatusComBo", "createAndGo"}}, {});
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QVERIFY(agent(entry + "19.9").contains("No Such Instance"));
        QVERIFY(QTest::qWaitFor([&] { return listed(dialog) == 4; }, 5000));
        QVERIFY(!dialog.RowSelected());
        QVERIFY(dialog.Edit(0)->text().isEmpty());
    });
    m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {entry + "19.41", "i", "6"});
}

QTEST_MAIN(TestAcl)
#include "tst_acl.moc"
