// The access-control profile and rule dialogs against the simulated switch,
// opened through the dialog table as the menu opens them: each reads its
// table, adds a row (the agent then holds exactly the columns that apply,
// the others keep the agent's defaults) and deletes it again; each refusal
// shows its message with the focus on the field and sends nothing.

#include "common/KvTableDialogFixture.h"

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Field = KvFieldValue;

// A column's value on the agent, as snmpget prints it with -Oqvx.
struct AgentValue
{
    // Sub-identifier of the column under the table's entry OID. The test reads the OID
    // entry.subId.index from the agent.
    int subId;
    // Text the agent must return for that column; an empty string expects an empty reading. Byte
    // columns read back as space-separated hex octets, so a typed 0011223344FF is expected as 00
    // 11 22 33 44 FF.
    const char *value;
};

// One addAndDelete row: which dialog to open, what to type and which ports to tick, and the column
// values the new row must then hold on the agent.
struct AddCase
{
    // Class name that withDialog uses to pick the dialog from the dialog table; it is also the
    // data row's name in addAndDelete_data.
    const char *formClass;
    const char *title;            // the menu's title, the caption's start
    const char *entry;            // the table's entry OID
    // Sub-identifier of the row-status column. After the add it must read 1 (RowStatus active),
    // and after the delete it must read "No Such Instance".
    int rowStatusSubId;
    int seeded;                   // rows the agent lists at the start
    std::vector<Field> fields;    // the new row; index fields first
    std::vector<int> ports;       // port boxes to check
    const char *index;            // instance of the new row
    // Only these columns are checked. The flow label 000ABCDE arrives packed as 00 0A BC DE.
    // Columns that take the typed text as characters read v30 as 76 33 30 and 00FF as 30 30 46 46.
    // Several zero or empty values here check columns that the case comments say stay out, so
    // those columns keep the agent's default.
    std::vector<AgentValue> expected;
};

// The agent's read-write community, for rows made or removed behind a dialog.
const QString WriteCommunity = QStringLiteral("kelvoss");

// Builds the add cases once, on first call, in a function-local static. The _data function and the
// test function then index the same vector by position, so the order of the rows is the order of
// the data rows.
const std::vector<AddCase> &addCases()
{
    // Port bitmaps are eight octets with port 1 in the top bit of the first octet. Ports 1, 2 and
    // 9 give 80|40 = C0 followed by 80; port 3 gives 20; port 26 is bit 40 of the fourth octet, so
    // ports 2 and 26 give 40 00 00 40. With no port ticked, FF FF FF C0 is twenty-six one bits.
    // Rule indexes join the two IDs with a dot, profile or mask first: MaskIDEdit 2 and AccessEdit
    // 9 give 2.9.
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
        // Enable Priority unchecked: Priority and Replace Priority stay out
        // although checked; the protocol (default tcp) is not checked.
        {"TIpv6RuleForm", "IPv6 Rule", "1.3.6.1.4.1.32473.12.9.3.4.1", 12, 3,
         {{"edtRuleID", "1"}, {"edtRuleAccessID", "7"}, {"cbxRuleFlowlabel", "1"}, {"edtRuleFlowlabel", "000ABCDE"},
          {"PriorityComboBox", "enabled"}, {"cbxPriority", "1"}, {"PriorityEdit", "5"}, {"cbxReplacePriority", "1"},
          {"ReplaceComboBox", "enabled"}, {"cbxPermit", "1"}, {"PermitComboBox", "mirror"}, {"cbxRow", "1"}},
         {3}, "1.7",
         {{4, "00 0A BC DE"}, {7, "2"}, {8, "0"}, {9, "2"}, {10, "3"}, {11, "20 00 00 00 00 00 00 00"}, {20, "1"}}},
        // A mask without include box is written when filled, left out when empty;
        // the delete sends the row status alone (the indexes are the instance).
        {"TPacketContentRuleForm", "Packet Content Rule Table", "1.3.6.1.4.1.32473.12.9.3.10.1.1", 21, 3,
         {{"edtProfileID", "3"}, {"edtAccessID", "4"}, {"chkSourceMac", "1"}, {"edtSrcMac", "0011223344AA"},
          {"edtDstMac", "00AABBCCDDEE"}, {"chkPermit", "1"}, {"cbbPermitComboBox", "deny"}, {"chkRow", "1"},
          {"cbbRowComboBox", "createAndGo"}, {"edt_MaskCTag", "0FFF"}},
         {1, 2, 9}, "3.4",
         {{3, "00 11 22 33 44 AA"}, {4, "00 00 00 00 00 00"}, {12, "1"}, {13, "C0 80 00 00 00 00 00 00"},
          {22, "00 00 00 00 00 00"}, {24, "0F FF"}}},
        // No port checked: the port column stays out (the agent's default is
        // every port); lower-case offset digits are taken.
        {"TCPUUserMaskRuleForm", "Packet Content Rule (CPU Interface Filtering)", "1.3.6.1.4.1.32473.12.9.5.3.1", 9, 2,
         {{"ProfileID_Edit", "3"}, {"AccessID_Edit", "5"}, {"Edit1", "FFFF"}, {"CheckBox2", "1"}, {"Edit2", "0800ab"},
          {"PermitCBox", "1"}, {"StatusCBox", "1"}},
         {}, "3.5",
         {{3, ""}, {4, "08 00 AB"}, {8, "2"}, {10, "FF FF FF C0 00 00 00 00"}}},
        // Six-value row status; the delete sends the row status alone.
        {"TCPUFilterIPV6RuleForm", "IPv6 Rule (CPU Interface Filtering)", "1.3.6.1.4.1.32473.12.9.5.4.1", 8, 2,
         {{"ProfileIDEdit", "3"}, {"AccessEdit", "2"}, {"cbxClass", "1"}, {"ClassEdit", "46"},
          {"SourceIPV6Edit", "FE800000000000000000000000000001"}, {"cbxDestination", "1"},
          {"DestIPV6Edit", "20010DB8000000000000000000000099"}, {"cbxPermit", "1"}, {"cbxRow", "1"}},
         {26}, "3.2",
         {{3, "46"}, {5, "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00"},
          {6, "20 01 0D B8 00 00 00 00 00 00 00 00 00 00 00 99"}, {7, "2"}, {9, "00 00 00 40 00 00 00 00"}}},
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
        // Access ID 2 is listed under profile 1 only. Protocol udp with its
        // box checked leaves out Flag Bits and Protocol ID although checked;
        // the protocol is the profile's and is never written.
        {"TIPRuleForm", "IP Rule", "1.3.6.1.4.1.32473.12.9.3.2.1", 22, 3,
         {{"IPRuleEdit", "2"}, {"AccessIDEdit", "2"}, {"cbxSourceIP", "1"}, {"SourceIPEdit", "192.168.1.0"},
          {"cbxProtocol", "1"}, {"ProtocolComboBox", "udp"}, {"cbxSourcePort", "1"}, {"SourcePortEdit", "53"},
          {"cbxFBs", "1"}, {"FlagEdit", "9"}, {"cbxProtocolID", "1"}, {"ProtocolIDEdit", "17"},
          {"DestPortEdit", "67"}, {"cbxPermit", "1"}, {"PermitComboBox", "deny"}, {"cbxRxRate", "1"},
          {"RxRateEdit", "156249"}, {"cbxRow", "1"}, {"RowComboBox", "createAndGo"}},
         {3}, "2.2",
         {{4, "192.168.1.0"}, {7, "1"}, {10, "53"}, {11, "0"}, {12, "0"}, {13, "0"}, {20, "1"}, {24, "156249"},
          {21, "20 00 00 00 00 00 00 00"}}},
        // Protocol tcp: Type and the user mask stay out although checked, the
        // flag bits go.
        {"TCPUIPRuleForm", "IP Rule (CPU Interface Filtering)", "1.3.6.1.4.1.32473.12.9.5.2.1", 16, 2,
         {{"IPRuleEdit", "3"}, {"AccessIDEdit", "1"}, {"cbxProtocol", "1"}, {"ProtocolComboBox", "tcp"},
          {"cbxType", "1"}, {"TypeEdit", "8"}, {"cbxSourcePort", "1"}, {"SourcePortEdit", "22"}, {"cbxFBs", "1"},
          {"FlagEdit", "2"}, {"cbxUserMask", "1"}, {"UserMaskEdit", "12AB34CD"}, {"cbxPermit", "1"},
          {"PermitComboBox", "deny"}, {"cbxRow", "1"}, {"RowStatusComboBox", "createAndGo"}},
         {1}, "3.1",
         {{8, "0"}, {10, "22"}, {12, "2"}, {14, ""}, {15, "1"}, {17, "80 00 00 00 00 00 00 00"}}},
        {"TCPUEthernetInformationRuleForm", "Ethernet Rule (CPU Interface Filtering)",
         "1.3.6.1.4.1.32473.12.9.5.1.1", 9, 2,
         {{"MaskIDEdit", "3"}, {"AccessEdit", "2"}, {"cbxVlan", "1"}, {"VlanRuleEdit", "v30"}, {"cbxSource", "1"},
          {"SourceMACEdit", "00AABBCCDDEE"}, {"IEEE8021pEdit", "5"}, {"cbxEtherType", "1"}, {"EthTypeEdit", "0800"},
          {"cbxPermit", "1"}, {"PermitComboBox", "deny"}, {"cbxRow", "1"}, {"RowComboBox", "createAndGo"}},
         {2, 26}, "3.2",
         {{3, "76 33 30"}, {4, "00 AA BB CC DD EE"}, {6, "0"}, {7, "08 00"}, {8, "1"},
          {10, "40 00 00 40 00 00 00 00"}}},
    };
    // The vector is static, so the const references that the test functions keep into it stay
    // valid for the whole run.
    return cases;
}

// One refused add: what is typed, the text the single message box must show, the field that must
// hold the focus, and the row that must still be absent on the agent.
struct RefusalCase
{
    const char *formClass;
    std::vector<Field> fields;
    std::vector<int> ports;
    // Exact text of the one message box; addRow also puts it in the data row's name.
    const char *message;
    const char *focus;            // object name of the field that gets the focus; null: not checked
    const char *instance;         // the row that must not exist afterwards
    // Used only when instance is set. Rows with a null instance pass nullptr and 0 here; in those
    // rows the typed index is empty or, per the message, clashes with a listed row, so an absence
    // check would say nothing.
    const char *entry;
    int rowStatusSubId;
};

// Builds the refusal cases once; their order is the data-row order of refusalsSendNothing_data.
const std::vector<RefusalCase> &refusalCases()
{
    // Most rows differ from an acceptable add in a single field, so each message pins down one
    // check. The comments inside mark the places where the order of the checks decides which
    // message appears.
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
        // A VLAN mask that is no hexadecimal would go out as 00 00.
        {"TEthernetMaskInformationForm", {{"IDEdit", "8"}, {"edt_vlanmask", "ZZZZ"}, {"RowStatusComBo", "createAndGo"}},
         {}, "Invalid Mask!", "edt_vlanmask", "8", "1.3.6.1.4.1.32473.12.9.2.1.1", 8},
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
        {"TIpv6RuleForm", {{"edtRuleID", ""}, {"edtRuleAccessID", "8"}},
         {}, "Rule ID must be set.", "edtRuleID", nullptr, nullptr, 0},
        {"TIpv6RuleForm", {{"edtRuleID", "1"}, {"edtRuleAccessID", "8"}, {"cbxRuleFlowlabel", "1"},
                           {"edtRuleFlowlabel", "0001234"}, {"cbxPermit", "1"}},
         {}, "Invalid data!", "edtRuleFlowlabel", "1.8", "1.3.6.1.4.1.32473.12.9.3.4.1", 12},
        {"TIpv6RuleForm", {{"edtRuleID", "1"}, {"edtRuleAccessID", "8"}, {"cbxRuleSrcIpv6addr", "1"},
                           {"edtRuleSrcIpv6addr", "20010DB800000000000000000000000"}, {"cbxPermit", "1"}},
         {}, "Invalid Ipv6 Address value", "edtRuleSrcIpv6addr", "1.8", "1.3.6.1.4.1.32473.12.9.3.4.1", 12},
        {"TIpv6RuleForm", {{"edtRuleID", "1"}, {"edtRuleAccessID", "8"}, {"cbxRuleSrcIpv6addr", "1"},
                           {"edtRuleSrcIpv6addr", "20010DB8000000000000000000000001"}, {"cbxRuleDstIpv6addr", "1"},
                           {"edtRuleDstIpv6addr", "20010DB8000000000000000000000002"}, {"cbxPermit", "1"}},
         {}, "Can not support Source IP and Destination IP both", "cbxRuleDstIpv6addr", "1.8",
         "1.3.6.1.4.1.32473.12.9.3.4.1", 12},
        {"TIpv6RuleForm", {{"edtRuleID", "1"}, {"edtRuleAccessID", "8"}, {"cbxEnableReplaceDSCP", "1"},
                           {"cbxEnableReplaceTos", "1"}, {"EnableReplaceTosComboBox", "enabled"}, {"cbxPermit", "1"}},
         {}, "Only Can Set Replace DSCP or Replace Tos Each Time!", "cbxEnableReplaceTos", "1.8",
         "1.3.6.1.4.1.32473.12.9.3.4.1", 12},
        {"TIpv6RuleForm", {{"edtRuleID", "1"}, {"edtRuleAccessID", "1"}, {"cbxPermit", "1"}},
         {}, "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them.",
         "edtRuleID", nullptr, nullptr, 0},
        {"TIpv6RuleForm", {{"edtRuleID", "1"}, {"edtRuleAccessID", "8"}, {"cbxRow", "1"}},
         {}, "Permit option must be checked.", "cbxPermit", "1.8", "1.3.6.1.4.1.32473.12.9.3.4.1", 12},
        {"TIpv6RuleForm", {{"edtRuleID", "1"}, {"edtRuleAccessID", "8"}, {"cbxRuleClass", "1"}, {"cbxPermit", "1"}},
         {}, "Some checked field is empty", nullptr, "1.8", "1.3.6.1.4.1.32473.12.9.3.4.1", 12},
        {"TPacketContentRuleForm", {{"edtProfileID", "3"}, {"edtAccessID", ""}, {"chkPermit", "1"}},
         {1}, "Access ID must be set.", "edtAccessID", nullptr, nullptr, 0},
        {"TPacketContentRuleForm", {{"edtProfileID", "3"}, {"edtAccessID", "4"}, {"chkPermit", "1"},
                                    {"cbbPermitComboBox", "permit"}},
         {}, "You must choose at least 1 port!", nullptr, "3.4", "1.3.6.1.4.1.32473.12.9.3.10.1.1", 21},
        {"TPacketContentRuleForm", {{"edtProfileID", "1"}, {"edtAccessID", "2"}},
         {1}, "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
         "edtProfileID", nullptr, nullptr, 0},
        {"TCPUUserMaskRuleForm", {{"ProfileID_Edit", "3"}, {"AccessID_Edit", "5"}, {"CheckBox3", "1"},
                                  {"Edit3", "FFFFG"}, {"CheckBox4", "1"}, {"Edit4", "XX"}},
         {}, "Packet(s) Offset [32 to 47] can not contain invalid character(s).", "Edit3", "3.5",
         "1.3.6.1.4.1.32473.12.9.5.3.1", 9},
        {"TCPUUserMaskRuleForm", {{"ProfileID_Edit", "1"}, {"AccessID_Edit", "1"}, {"StatusCBox", "1"}},
         {}, "Has already a record with the same Profile Rule ID and Access ID. Please change eithor of them.",
         "ProfileID_Edit", nullptr, nullptr, 0},
        {"TCPUFilterIPV6RuleForm", {{"ProfileIDEdit", "3"}, {"AccessEdit", "2"}, {"cbxRow", "1"}},
         {5}, "Permit option must be checked.", "cbxPermit", "3.2", "1.3.6.1.4.1.32473.12.9.5.4.1", 8},
        {"TCPUFilterIPV6RuleForm", {{"ProfileIDEdit", "3"}, {"AccessEdit", "2"}, {"cbxPermit", "1"},
                                    {"RowComboBox", "createAndWait"}, {"cbxRow", "1"}},
         {5}, "Row State must be checked and set to createAndGo.", "RowComboBox", "3.2",
         "1.3.6.1.4.1.32473.12.9.5.4.1", 8},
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
        {"TIPRuleForm", {{"IPRuleEdit", ""}, {"AccessIDEdit", "4"}},
         {}, "IP Rule ID must be set.", "IPRuleEdit", nullptr, nullptr, 0},
        {"TIPRuleForm", {{"IPRuleEdit", "2"}, {"AccessIDEdit", ""}},
         {}, "IP Rule Access ID must be set.", "AccessIDEdit", nullptr, nullptr, 0},
        {"TIPRuleForm", {{"IPRuleEdit", "2"}, {"AccessIDEdit", "4"}, {"cbxDscp", "1"}, {"cbxRow", "1"}},
         {}, "Some checked field is empty", nullptr, "2.4", "1.3.6.1.4.1.32473.12.9.3.2.1", 22},
        {"TIPRuleForm",
         {{"IPRuleEdit", "2"}, {"AccessIDEdit", "4"}, {"cbxSourceIP", "1"}, {"SourceIPEdit", "10.0.0.1"},
          {"cbxDestIP", "1"}, {"DestIPEdit", "0.00.0.0"}, {"cbxRow", "1"}},
         {}, "Please input a valid ip", "DestIPEdit", "2.4", "1.3.6.1.4.1.32473.12.9.3.2.1", 22},
        {"TIPRuleForm", {{"IPRuleEdit", "2"}, {"AccessIDEdit", "4"}, {"cbxRxRate", "1"}, {"RxRateEdit", "156250"}},
         {}, "RX Rate should between 0-156249", "RxRateEdit", "2.4", "1.3.6.1.4.1.32473.12.9.3.2.1", 22},
        {"TIPRuleForm", {{"IPRuleEdit", "1"}, {"AccessIDEdit", "2"}, {"cbxRow", "1"}},
         {}, "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         "IPRuleEdit", nullptr, nullptr, 0},
        {"TCPUIPRuleForm",
         {{"IPRuleEdit", "3"}, {"AccessIDEdit", "4"}, {"cbxUserMask", "1"}, {"UserMaskEdit", "12345"},
          {"cbxRow", "1"}},
         {}, "Invalid User Mask", "UserMaskEdit", "3.4", "1.3.6.1.4.1.32473.12.9.5.2.1", 16},
        {"TCPUIPRuleForm", {{"IPRuleEdit", "2"}, {"AccessIDEdit", "1"}, {"cbxRow", "1"}},
         {}, "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         "IPRuleEdit", nullptr, nullptr, 0},
        {"TCPUEthernetInformationRuleForm",
         {{"MaskIDEdit", "3"}, {"AccessEdit", "4"}, {"cbxDestination", "1"}, {"DestMACEdit", "00-11-22-33-44-55"},
          {"cbxRow", "1"}},
         {}, "Invalid MAC Address", "DestMACEdit", "3.4", "1.3.6.1.4.1.32473.12.9.5.1.1", 9},
        {"TCPUEthernetInformationRuleForm", {{"MaskIDEdit", "1"}, {"AccessEdit", "1"}, {"cbxRow", "1"}},
         {}, "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
         "MaskIDEdit", nullptr, nullptr, 0},
    };
    return cases;
}

// A write and the descriptor columns it carries as values.
struct WriteCase
{
    // Data row name in writesCarryTheSelectedColumns_data.
    const char *name;
    const char *formClass;
    const char *entry;
    int rowStatusSubId;
    const char *index;            // the row added, or deleted (made on the agent first)
    // When true, the row is first created on the agent with snmpset, then selected and deleted
    // through the dialog. When false, the row is added through the dialog and destroyed afterwards
    // with snmpset.
    bool del;
    // Typed before the click; empty for deletes, which need only the selection.
    std::vector<Field> fields;
    // Positions in the binding's request variable list that the write carries as values, as
    // collected by written(). They must be ascending, because written() pushes them in list order
    // and the comparison is element by element. These are list positions, not sub-identifiers.
    std::vector<int> columns;
};

// Builds the write cases once; the test indexes them by the position stored in each data row.
const std::vector<WriteCase> &writeCases()
{
    // A case passes only if its position list matches in full, so a column that is missing or
    // extra fails it. The tcp and udp cases differ only in which option and port-mask columns
    // appear.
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

// Combines QObject, for the QtTest slot runner, with KvTableDialogFixture, whose helpers
// (withDialog, fill, select, listed, idle, agent) and members (m_boxes, m_sim) every test below
// uses.
class TestAcl : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    // Starts the simulated agent once, before the first test.
    void initTestCase();
    // QtTest calls this before each test function and before each data row. Every case therefore
    // starts from the same reset device, and the seeded counts and the listed rows the case tables
    // rely on depend on that.
    void init();
    // Adds one data row per add case, named by its form class.
    void addAndDelete_data();
    void addAndDelete();
    // Adds one data row per refusal case, named by its form class and message.
    void refusalsSendNothing_data();
    void refusalsSendNothing();
    // Selecting a row locks the index fields and Add; Check All touches the include boxes only;
    // Refresh undoes all of it.
    void selectionLocksTheIndexes();
    // The visible OperButton edits a selected CPU packet-content rule, or deletes it when the row
    // status is set to destroy.
    void cpuUserMaskEditAndEditDestroy();
    // Checks which fields of the IPv6 rule dialog are enabled, checked and filled as the lists and
    // boxes change, and that Refresh restores the defaults.
    void ipv6RuleEnabling();
    // Stop must end the wait for an unanswered write, and the row must still appear once the late
    // answer arrives.
    void ipv6RuleStopEndsTheWait();

    // Adds one data row per write case, named by its name field.
    void writesCarryTheSelectedColumns_data();
    void writesCarryTheSelectedColumns();
    // A refused add must not leave columns excluded from the next, corrected add.
    void offsetRefusalLeavesLaterAddsWhole();
    // Clearing the selection frees the editor but keeps what it shows.
    void packetContentDeselectKeepsFields();
    // Checks the state and the base colour of the IPv6 mask fields for each protocol and option,
    // and the columns sent when a list has no selection.
    void ipv6FieldEnabling();
    // After the agent refuses a write, the dialog must read the table again and pick up rows added
    // by another manager.
    void failedIpWriteReadsAgain();
    // The four priority widgets of the IP rule dialog must follow the Enable Priority list,
    // whether it is set by hand or read from a selected rule.
    void ipRulePriorityFollowsEnablePriority();
    // Supplies the dialog, the include box and field to edit, the typed value, the column it lands
    // in and its expected reading on the agent.
    void editChangesAndDestroys_data();
    // Edit on a freshly added rule changes one column and keeps the row active; Edit with the row
    // status set to destroy deletes the rule.
    void editChangesAndDestroys();

private:
    // The columns the next write carries as values, seen while it runs.
    static std::vector<int> written(KvTableDialog &dialog, const std::function<void()> &action);
};

// StartSim launches the agent that ResetDevice later resets before each test.
void TestAcl::initTestCase()
{
    StartSim();
}

void TestAcl::init()
{
    ResetDevice();
}

// The int column is the case's position in addCases(), the only thing each data row carries.
void TestAcl::addAndDelete_data()
{
    QTest::addColumn<int>("at");
    // size_t is narrowed to int for the column; the tables are far below INT_MAX rows.
    for (size_t k = 0; k < addCases().size(); ++k)
        QTest::newRow(addCases()[k].formClass) << int(k);
}

// Adds the case's row through the dialog, checks every expected column and the list count, then
// selects the row and deletes it.
void TestAcl::addAndDelete()
{
    QFETCH(int, at);
    const AddCase &c = addCases()[at];
    // The trailing dot lets a sub-identifier and the instance be appended. For example, entry
    // 1.3.6.1.4.1.32473.12.9.2.1.1 with row status 8 and index 7 gives ...12.9.2.1.1.8.7.
    const QString entry = QString::fromUtf8(c.entry) + QLatin1Char('.');
    const QString index = QString::fromUtf8(c.index);
    withDialog(c.formClass, QString::fromUtf8(c.title), [&](KvTableDialog &dialog) {
        // The list must first show exactly the rows the reset agent is seeded with, or the count
        // checks below are off by the difference.
        QCOMPARE(listed(dialog), c.seeded);
        // Not every dialog has a counter; those that do must show the seeded count.
        if (dialog.Counter())
            QCOMPARE(dialog.Counter()->text(), QString::number(c.seeded));
        fill(dialog, c.fields, c.ports);
        // With no row selected, Add must be enabled. Clicking a disabled button would send nothing
        // and fail only later, at the agent check.
        QVERIFY(dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        dialog.Button(dialog.Layout().buttons.add)->click();
        // idle must report true before the agent is read, so the write and the reread have
        // finished.
        QVERIFY(idle(dialog));
        // On failure this prints the first message box's text; the ternary avoids calling front()
        // on an empty list.
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        // A createAndGo row must read 1, RowStatus active, immediately after the add.
        QCOMPARE(agent(entry + QString::number(c.rowStatusSubId) + '.' + index), QStringLiteral("1"));
        for (const AgentValue &value : c.expected)
            QCOMPARE(agent(entry + QString::number(value.subId) + '.' + index), QString::fromUtf8(value.value));
        // The dialog reread the table after the add, so exactly one more row is listed.
        QCOMPARE(listed(dialog), c.seeded + 1);
        // The editor is back in its first state.
        QVERIFY(dialog.Edit(0)->text().isEmpty());
        QVERIFY(dialog.Edit(0)->isEnabled());

        // Selects the new row by its instance; the delete below acts on the selection.
        QVERIFY(select(dialog, index));
        QVERIFY(dialog.RowSelected());
        dialog.Button(dialog.Layout().buttons.del)->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        // A deleted row's row-status column reads back as "No Such Instance", which is the absence
        // check used throughout.
        QVERIFY(agent(entry + QString::number(c.rowStatusSubId) + '.' + index).contains("No Such Instance"));
        QCOMPARE(listed(dialog), c.seeded);
        // The delete also clears the selection, so Add is usable again.
        QVERIFY(!dialog.RowSelected());
    });
}

// Row names join form class and message, for example "TIPRuleForm: IP Rule ID must be set.".
void TestAcl::refusalsSendNothing_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < refusalCases().size(); ++k)
        QTest::addRow("%s: %s", refusalCases()[k].formClass, refusalCases()[k].message) << int(k);
}

// Types a case that must be refused, clicks Add and checks for one message box, the focus, and no
// new row on the agent.
void TestAcl::refusalsSendNothing()
{
    QFETCH(int, at);
    const RefusalCase &c = refusalCases()[at];
    // Passes an empty title, unlike the add tests, which pass the menu title.
    withDialog(c.formClass, QString(), [&](KvTableDialog &dialog) {
        // Add is clicked without checking that it is enabled, so refusals that need an enabled
        // button rely on no row being selected after opening.
        fill(dialog, c.fields, c.ports);
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        // Exactly one box: the refusal itself. A second box would mean a write went out and
        // failed.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(c.message));
        // The focus is checked only where the case names a field. It is null for refusals that
        // concern several fields, such as "Some check field is empty".
        if (c.focus)
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>(QString::fromUtf8(c.focus)));
        // Only rows whose index was valid and free can prove that nothing was created, so the
        // check runs only when the case gives the instance.
        if (c.instance)
            QVERIFY(agent(QStringLiteral("%1.%2.%3").arg(c.entry).arg(c.rowStatusSubId).arg(c.instance))
                        .contains("No Such Instance"));
    });
}

// Rule 1.1 is one of the seeded Ethernet rules, so selecting it fills both index fields from the
// list.
void TestAcl::selectionLocksTheIndexes()
{
    withDialog("TEthernetInformationRuleForm", QStringLiteral("Ethernet Rule"), [&](KvTableDialog &dialog) {
        QVERIFY(select(dialog, QStringLiteral("1.1")));
        QCOMPARE(dialog.Edit(0)->text(), QStringLiteral("1"));
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("1"));
        // While a row is selected its indexes are locked and Add is disabled, so only Delete can
        // act on it.
        QVERIFY(!dialog.Edit(0)->isEnabled());
        QVERIFY(!dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        QVERIFY(dialog.Button(dialog.Layout().buttons.del)->isEnabled());
        // The rule's ports are shown; Check All reaches the include boxes only.
        const auto &ports = dialog.Ports()->CheckBoxList();
        // The port count is taken before Check All and must be nonzero, so that the
        // unchanged-count check below would notice if Check All ticked ports too.
        const int checkedPorts = int(std::count_if(ports.begin(), ports.end(), [](QCheckBox *b) { return b->isChecked(); }));
        QVERIFY(checkedPorts > 0);
        dialog.Button(dialog.Layout().buttons.checkAll)->click();
        // Check All ticks include box 2, which Refresh must later clear.
        QVERIFY(dialog.Include(2)->isChecked());
        QCOMPARE(int(std::count_if(ports.begin(), ports.end(), [](QCheckBox *b) { return b->isChecked(); })), checkedPorts);
        // Refresh rereads the table, clears the selection, reopens the index field and unticks the
        // include boxes.
        dialog.Button(dialog.Layout().buttons.refresh)->click();
        QVERIFY(idle(dialog));
        QVERIFY(!dialog.RowSelected());
        QVERIFY(dialog.Edit(0)->isEnabled());
        QVERIFY(!dialog.Include(2)->isChecked());
    });
}

// The rule is created behind the dialog first because the Edit button works only on a selected
// row.
void TestAcl::cpuUserMaskEditAndEditDestroy()
{
    const QString entry = QStringLiteral("1.3.6.1.4.1.32473.12.9.5.3.1.");
    // Sets column 9, the row status of this table as its add case shows, to 4 (RowStatus
    // createAndGo) for instance 3.4. It uses the same community string as WriteCommunity.
    const auto created = m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(QStringLiteral("kelvoss")),
                                   {entry + QStringLiteral("9.3.4"), QStringLiteral("i"), QStringLiteral("4")});
    // On failure, snmpset's error output is printed.
    QVERIFY2(created.exitCode == 0, qPrintable(created.errorOutput));
    withDialog("TCPUUserMaskRuleForm", QStringLiteral("Packet Content Rule (CPU Interface Filtering)"),
               [&](KvTableDialog &dialog) {
        // The edit button is looked up by its object name. It is visible from the start but
        // disabled until a row is selected.
        QPushButton *edit = dialog.Button("OperButton");
        QVERIFY(edit && edit->isVisible());
        QVERIFY(!edit->isEnabled());
        // Edit writes the checked columns only, the row status stays out.
        QVERIFY(select(dialog, QStringLiteral("3.4")));
        QVERIFY(edit->isEnabled());
        // Only CheckBox1 is ticked, so Edit1's 0180C2 goes out in column 3 as 01 80 C2, while
        // Edit2's FF, with its box unticked, leaves column 4 empty.
        fill(dialog, {{"CheckBox1", "1"}, {"Edit1", "0180C2"}, {"Edit2", "FF"}}, {});
        edit->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(entry + QStringLiteral("3.3.4")), QStringLiteral("01 80 C2"));
        QCOMPARE(agent(entry + QStringLiteral("4.3.4")), QString());
        // Edit left the row status column unwritten: it still reads 1.
        QCOMPARE(agent(entry + QStringLiteral("9.3.4")), QStringLiteral("1"));
        // Edit clears the selection, so the row is selected again before the destroy.
        QVERIFY(!dialog.RowSelected());
        // Row status destroy, its box checked: the Edit deletes.
        QVERIFY(select(dialog, QStringLiteral("3.4")));
        // The row status box is ticked and set to destroy; this turns Edit into a delete.
        fill(dialog, {{"StatusCBox", "1"}, {"StatusComboBox", "destroy"}}, {});
        edit->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(agent(entry + QStringLiteral("9.3.4")).contains("No Such Instance"));
        // The list drops back to the two seeded rows.
        QCOMPARE(listed(dialog), 2);
    });
}

void TestAcl::ipv6RuleEnabling()
{
    withDialog("TIpv6RuleForm", QStringLiteral("IPv6 Rule"), [&](KvTableDialog &dialog) {
        // Lookup by object name. Each lookup returns nullptr when the name does not match, and the
        // test dereferences the result, so the names must match the dialog's exactly.
        auto list = [&](const char *name) { return dialog.findChild<QComboBox *>(QString::fromUtf8(name)); };
        auto box = [&](const char *name) { return dialog.findChild<QCheckBox *>(QString::fromUtf8(name)); };
        auto edit = [&](const char *name) { return dialog.findChild<QLineEdit *>(QString::fromUtf8(name)); };
        // The defaults of every clearing.
        auto checkDefaults = [&] {
            QCOMPARE(list("PriorityComboBox")->currentText(), QStringLiteral("disabled"));
            QCOMPARE(list("ReplaceComboBox")->currentText(), QStringLiteral("disabled"));
            QCOMPARE(list("EnableReplaceDSCPComboBox")->currentText(), QStringLiteral("disabled"));
            QCOMPARE(list("PermitComboBox")->currentText(), QStringLiteral("permit"));
            QCOMPARE(list("RuleProtoCombox")->currentText(), QStringLiteral("tcp"));
            QCOMPARE(list("RowComboBox")->currentText(), QStringLiteral("createAndGo"));
        };
        checkDefaults();

        // Enable Priority: disabled locks Priority and Replace Priority, enabled frees them unchecked.
        QVERIFY(!edit("PriorityEdit")->isEnabled());
        QVERIFY(!box("cbxPriority")->isEnabled());
        // Check All reaches every include box, a disabled field's too.
        dialog.Button("AddCheckButton")->click();
        QVERIFY(box("cbxRuleClass")->isChecked());
        QVERIFY(box("cbxPriority")->isChecked());
        // Setting enabled frees PriorityEdit and cbxReplacePriority; the latter stays unticked,
        // unlike cbxPriority, which Check All ticked.
        list("PriorityComboBox")->setCurrentIndex(list("PriorityComboBox")->findText(QStringLiteral("enabled")));
        QVERIFY(edit("PriorityEdit")->isEnabled());
        QVERIFY(box("cbxReplacePriority")->isEnabled());
        QVERIFY(!box("cbxReplacePriority")->isChecked());

        // Protocol none: the port fields are emptied, unchecked and locked.
        edit("SrcPortEdit")->setText(QStringLiteral("80"));
        box("SrcPortChx")->setChecked(true);
        list("RuleProtoCombox")->setCurrentIndex(list("RuleProtoCombox")->findText(QStringLiteral("none")));
        QVERIFY(edit("SrcPortEdit")->text().isEmpty());
        QVERIFY(!edit("SrcPortEdit")->isEnabled());
        QVERIFY(!box("SrcPortChx")->isChecked());
        QVERIFY(!box("DesPortChx")->isEnabled());
        // Going back to udp reopens the destination port field and its box.
        list("RuleProtoCombox")->setCurrentIndex(list("RuleProtoCombox")->findText(QStringLiteral("udp")));
        QVERIFY(edit("DesPortEdit")->isEnabled());
        QVERIFY(box("DesPortChx")->isEnabled());

        // VLAN Based VID stands for every port.
        const auto &ports = dialog.Ports()->CheckBoxList();
        QVERIFY(!edit("VidEdit")->isEnabled());
        // Ticking VLAN Based VID ticks every port box, locks the port panel and frees VidEdit.
        box("chkVlanBasedVid")->setChecked(true);
        QVERIFY(std::all_of(ports.begin(), ports.end(), [](QCheckBox *b) { return b->isChecked(); }));
        QVERIFY(!dialog.Ports()->isEnabled());
        QVERIFY(edit("VidEdit")->isEnabled());
        edit("VidEdit")->setText(QStringLiteral("20"));
        // Unticking it unticks every port, unlocks the panel, and empties and locks VidEdit again.
        box("chkVlanBasedVid")->setChecked(false);
        QVERIFY(std::none_of(ports.begin(), ports.end(), [](QCheckBox *b) { return b->isChecked(); }));
        QVERIFY(dialog.Ports()->isEnabled());
        QVERIFY(edit("VidEdit")->text().isEmpty());
        QVERIFY(!edit("VidEdit")->isEnabled());

        // Refresh clears the editor and puts the defaults back.
        list("PermitComboBox")->setCurrentIndex(0);
        box("cbxRuleDstIpv6addr")->setChecked(true);
        // GetButton is this dialog's Refresh.
        dialog.Button("GetButton")->click();
        QVERIFY(idle(dialog));
        checkDefaults();
        QVERIFY(!box("cbxRuleDstIpv6addr")->isChecked());
        QVERIFY(m_boxes.calls().empty());
    });
}

void TestAcl::ipv6RuleStopEndsTheWait()
{
    // Every answer of this agent leaves a second after its request, so the
    // write is surely unanswered when the event loop first runs inside it.
    QsxSim slow;
    // The --delay 1000 argument makes this second agent answer each request a second late. start
    // returns false on failure, and lastError says why.
    QVERIFY2(slow.start({QStringLiteral("--delay"), QStringLiteral("1000")}), qPrintable(slow.lastError()));
    // Points CurrentDevice at the slow agent, so the dialog opened below talks only to it.
    CurrentDevice.device.port = slow.port();
    // Row status (column 12) of the IPv6 rule with instance 3.3, the row this test adds.
    const QString rowStatus = QStringLiteral("1.3.6.1.4.1.32473.12.9.3.4.1.12.3.3");
    withDialog("TIpv6RuleForm", QStringLiteral("IPv6 Rule"), [&](KvTableDialog &dialog) {
        // Rule 3.3 is typed with Permit and Row State ticked and port 4 checked.
        fill(dialog, {{"edtRuleID", "3"}, {"edtRuleAccessID", "3"}, {"cbxPermit", "1"}, {"cbxRow", "1"}}, {4});
        bool waiting = false;
        // A zero-interval timer fires on the first pass of the event loop, which happens inside
        // the Add click's wait. It records that the dialog is not ready, then clicks Refresh and
        // Stop while the write is still unanswered.
        QTimer::singleShot(0, &dialog, [&] {
            waiting = !dialog.Ready();
            dialog.Button("GetButton")->click();
            dialog.Button("StopButton")->click();
        });
        dialog.Button("AddButton")->click();
        // waiting is true only if the timer ran while the write was outstanding.
        QVERIFY(waiting);
        // Stop ended the wait before the answer came: the dialog is ready and shows only "Get data
        // not complete!".
        QVERIFY(dialog.Ready());
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Get data not complete!"));
        // The answer still comes; the next Refresh reads the row it made.
        QVERIFY(QTest::qWaitFor([&] { return !dialog.Binding().busy; }, 10000));
        dialog.Button("GetButton")->click();
        QVERIFY(idle(dialog));
        // The three seeded rules plus 3.3, which the unanswered write did create.
        QCOMPARE(listed(dialog), 4);
        // Reads the row status straight from the slow agent. -Oqv prints the bare value, which
        // must be 1, RowStatus active.
        QCOMPARE(slow.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqv"), {rowStatus}).output.trimmed(),
                 QStringLiteral("1"));
        QVERIFY(select(dialog, QStringLiteral("3.3")));
        // DeleteButton removes 3.3 again, so the device ends the test with its three seeded rows.
        dialog.Button("DeleteButton")->click();
        QVERIFY(idle(dialog));
        QCOMPARE(listed(dialog), 3);
    });
    // stop returns the slow agent's exit code, which must be 0.
    QCOMPARE(slow.stop(), 0);
}

// Records which variables the write triggered by action carries. This works only if action runs
// the event loop while the dialog is not ready.
std::vector<int> TestAcl::written(KvTableDialog &dialog, const std::function<void()> &action)
{
    // The write leaves the dialog not ready until it is answered; the
    // columns without the invalid bit then are the ones it carries.
    std::vector<int> columns;
    // seen keeps a single snapshot, taken at the first timeout while the write is pending; every
    // later timeout returns at once.
    bool seen = false;
    // The timer lives in this frame, so it stops when the function returns and cannot fire in
    // later code.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (seen || dialog.Ready())
            return;
        seen = true;
        // The request's variable list is read while the write is in flight, before the answer
        // restores the invalid bits (see the check after the write in
        // writesCarryTheSelectedColumns).
        const KvSNMPVarList &variables = dialog.Binding().request.variables;
        for (int row = 0; row < variables.Count(); ++row) {
            const uint32_t access = variables.Row(row).access;
            // A row counts when its access has the write-only bit and lacks the invalid bit. What
            // is stored is the row's position in the list, not its sub-identifier.
            if ((access & KvAccess::writeonly) && !(access & KvAccess::invalid))
                columns.push_back(row);
        }
    });
    // With interval 0 the timer fires on every pass of the event loop. Nothing runs the loop
    // before action(), and if the write finishes without the loop running while the dialog is not
    // ready, the result stays empty.
    probe.start(0);
    // action clicks a button, and the wait inside that click is where probe fires.
    action();
    return columns;
}

// The int column is the case's position in writeCases().
void TestAcl::writesCarryTheSelectedColumns_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < writeCases().size(); ++k)
        QTest::newRow(writeCases()[k].name) << int(k);
}

// Runs one add or delete, compares the positions its write carried with the case, then checks that
// the exclusions are undone and the list count changed by one.
void TestAcl::writesCarryTheSelectedColumns()
{
    QFETCH(int, at);
    const WriteCase &c = writeCases()[at];
    // Row-status OID of the case's row, for example 1.3.6.1.4.1.32473.12.9.2.2.1.19.9 for the
    // first IPv4 case.
    const QString rowStatus = QStringLiteral("%1.%2.%3").arg(c.entry).arg(c.rowStatusSubId).arg(c.index);
    // A delete needs the row on the agent first; 4 is RowStatus createAndGo.
    if (c.del)
        QCOMPARE(m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {rowStatus, "i", "4"}).exitCode, 0);
    withDialog(c.formClass, QString(), [&](KvTableDialog &dialog) {
        // The count before the click, against which the ±1 change is checked below.
        const int before = listed(dialog);
        fill(dialog, c.fields, {});
        if (c.del)
            QVERIFY(select(dialog, QString::fromUtf8(c.index)));
        // The click runs inside written(), so the variable list is sampled during the write.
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
        // A delete lowers the count by one, an add raises it by one.
        QCOMPARE(listed(dialog), c.del ? before - 1 : before + 1);
    });
    // Added rows are destroyed (6 is RowStatus destroy), so that following data rows start clean.
    // The result is not checked here because the next line checks the outcome.
    if (!c.del)
        m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {rowStatus, "i", "6"});
    // Both paths must end with the row absent: deletes through the dialog, adds through snmpset.
    QVERIFY(agent(rowStatus).contains("No Such Instance"));
}

void TestAcl::offsetRefusalLeavesLaterAddsWhole()
{
    const QString entry = QStringLiteral("1.3.6.1.4.1.32473.12.9.4.3.1.");
    withDialog("TCPUUserMaskInfoForm", QStringLiteral("User Mask Information(CPU Interface Filtering)"), [&](KvTableDialog &dialog) {
        // Edit3's G makes the add fail its offset check. The 0F typed into Edit7 must still reach
        // column 6 once the add succeeds.
        fill(dialog, {{"Edit1", "3"}, {"Edit5", "FFFF"}, {"Edit3", "FFFFG"}, {"Edit7", "0F"}}, {});
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        // The refusal sent nothing: the row status column 7 has no instance 3.
        QVERIFY(agent(entry + "7.3").contains("No Such Instance"));
        // The fields stay as typed; once corrected, every filled field goes out.
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("FFFF"));
        fill(dialog, {{"Edit3", "00FF"}}, {});
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        // Still one box: the corrected add raised none.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(agent(entry + "7.3"), QStringLiteral("1"));
        // Every filled field, including those typed before the refusal, reaches its column.
        QCOMPARE(agent(entry + "2.3"), QStringLiteral("FF FF"));
        QCOMPARE(agent(entry + "3.3"), QStringLiteral("00 FF"));
        QCOMPARE(agent(entry + "6.3"), QStringLiteral("0F"));
        // The test removes its row through the dialog so later tests see the seeded table.
        QVERIFY(select(dialog, QStringLiteral("3")));
        dialog.Button(dialog.Layout().buttons.del)->click();
        QVERIFY(idle(dialog));
        QVERIFY(agent(entry + "7.3").contains("No Such Instance"));
    });
}

void TestAcl::packetContentDeselectKeepsFields()
{
    withDialog("TCPUUserMaskInfoForm", QStringLiteral("User Mask Information(CPU Interface Filtering)"), [&](KvTableDialog &dialog) {
        // Seeded row 1 shows its mask as 32 hex digits in the second field.
        QVERIFY(select(dialog, QStringLiteral("1")));
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("FFFFFFFFFFFF00000000000000000000"));
        // Clears the selection through the view's selection model rather than Refresh, which would
        // also clear the fields.
        dialog.ListView()->selectionModel()->clearSelection();
        QVERIFY(!dialog.RowSelected());
        QVERIFY(dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        QVERIFY(dialog.Edit(0)->isEnabled());
        // The field still holds the deselected row's mask, which Refresh would have cleared.
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("FFFFFFFFFFFF00000000000000000000"));
    });
}

void TestAcl::ipv6FieldEnabling()
{
    withDialog("TIPv6MaskInfoForm", QStringLiteral("IPv6 Mask Information"), [&](KvTableDialog &dialog) {
        const auto field = [&](const char *name) { return dialog.findChild<QWidget *>(QString::fromUtf8(name)); };
        // face is the application's Button colour and window its Base colour; the lambda below
        // compares each field's base against them.
        const QColor face = QApplication::palette().color(QPalette::Button);
        const QColor window = QApplication::palette().color(QPalette::Base);
        // Returns 1 when the field is enabled with the Base colour, 0 when it is disabled with the
        // Button colour, and -1 for any mix, so the state and the colouring must agree.
        const auto enabled = [&](const char *name) {
            QWidget *widget = field(name);
            const QColor base = widget->palette().color(QPalette::Base);
            return widget->isEnabled() && base == window ? 1 : !widget->isEnabled() && base == face ? 0 : -1;
        };
        // Opening: protocol none, address state other.
        for (const char *name : {"TCPOptionCombo", "UDPOptionCombo", "SourcePortEdit", "DstPortEdit", "edtSrcMask"})
            QVERIFY2(enabled(name) == 0, name);
        // EntiesEdit and cbxOwner stay locked from opening; cbxOwner shows item 1.
        QVERIFY(!field("EntiesEdit")->isEnabled());
        QVERIFY(!field("cbxOwner")->isEnabled());
        QCOMPARE(qobject_cast<QComboBox *>(field("cbxOwner"))->currentIndex(), 1);
        // udp with src-addr opens the UDP option, the source port and, through src-ipv6-addr, the
        // source mask. The TCP option and destination port stay closed.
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
        // The counter shows the three seeded profiles.
        QCOMPARE(dialog.Counter()->text(), QStringLiteral("3"));
        // Lists left without a selection have nothing to send: the row status only.
        fill(dialog, {{"edtMaskID", "9"}}, {});
        const auto columns = written(dialog, [&] { dialog.Button(dialog.Layout().buttons.add)->click(); });
        QVERIFY(idle(dialog));
        QCOMPARE(columns, std::vector<int>{5});
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        // The new profile 9 raises the counter to 4.
        QCOMPARE(dialog.Counter()->text(), QStringLiteral("4"));
    });
    // Destroys profile 9 (row status column 7, 6 is RowStatus destroy) so later tests see the
    // seeded table.
    m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {"1.3.6.1.4.1.32473.12.9.2.4.1.7.9", "i", "6"});
}

void TestAcl::failedIpWriteReadsAgain()
{
    const QString entry = QStringLiteral("1.3.6.1.4.1.32473.12.9.2.2.1.");
    withDialog("TIPMaskInformationForm", QStringLiteral("IP Mask"), [&](KvTableDialog &dialog) {
        // Three seeded IP masks before the outside change.
        QCOMPARE(listed(dialog), 3);
        // Another manager adds a profile meanwhile.
        QCOMPARE(m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {entry + "19.41", "i", "4"}).exitCode, 0);
        // A VLAN mask of three octets: the agent refuses the row.
        fill(dialog, {{"IPIDEdit", "9"}, {"edt_VLANMask", "FFFFFF"}, {"RowStatusComBo", "createAndGo"}}, {});
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        // One box: the agent's refusal of the write.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QVERIFY(agent(entry + "19.9").contains("No Such Instance"));
        // After the failed write the dialog reads the table again, showing 3 seeded plus 41 = 4
        // rows. The count is polled for up to 5 s because the reread may end after idle.
        QVERIFY(QTest::qWaitFor([&] { return listed(dialog) == 4; }, 5000));
        // The failure also clears the selection and empties the index field.
        QVERIFY(!dialog.RowSelected());
        QVERIFY(dialog.Edit(0)->text().isEmpty());
    });
    // Removes profile 41 again with 6, RowStatus destroy.
    m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), {entry + "19.41", "i", "6"});
}

void TestAcl::ipRulePriorityFollowsEnablePriority()
{
    withDialog("TIPRuleForm", QStringLiteral("IP Rule"), [&](KvTableDialog &dialog) {
        const QStringList names = {"PriorityEdit", "cbxPriority", "ReplaceComboBox", "cbxReplacePriority"};
        // True only if all four widgets exist and their enabled state equals expected.
        auto enabled = [&](bool expected) {
            for (const QString &name : names) {
                QWidget *widget = dialog.findChild<QWidget *>(name);
                if (!widget || widget->isEnabled() != expected)
                    return false;
            }
            return true;
        };
        auto *enable = dialog.findChild<QComboBox *>(QStringLiteral("EnablePriorityComboBox"));
        QVERIFY(enable);
        // Enable Priority opens with no item selected, which keeps the four fields locked.
        QCOMPARE(enable->currentIndex(), -1);
        QVERIFY(enabled(false));
        enable->setCurrentIndex(enable->findText(QStringLiteral("enabled")));
        QVERIFY(enabled(true));
        enable->setCurrentIndex(enable->findText(QStringLiteral("disabled")));
        QVERIFY(enabled(false));
        // A rule that reads "enabled" opens the fields; clearing closes them.
        QVERIFY(select(dialog, QStringLiteral("2.1")));
        QCOMPARE(enable->currentText(), QStringLiteral("enabled"));
        QVERIFY(enabled(true));
        // Refresh clears the list, which closes the fields again.
        dialog.Button(dialog.Layout().buttons.refresh)->click();
        QVERIFY(idle(dialog));
        QVERIFY(enabled(false));
    });
}

void TestAcl::editChangesAndDestroys_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("rowStatusSubId");
    QTest::addColumn<QString>("include");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("subId");
    QTest::addColumn<QString>("onAgent");
    // 86DD typed into EthTypeEdit, with cbxEtherType ticked, must reach column 7 as 86 DD.
    QTest::newRow("TCPUEthernetInformationRuleForm")
        << "TCPUEthernetInformationRuleForm" << "Ethernet Rule (CPU Interface Filtering)"
        << "1.3.6.1.4.1.32473.12.9.5.1.1" << 9 << "cbxEtherType" << "EthTypeEdit" << "86DD" << 7 << "86 DD";
    // CAFE0000 typed into UserMaskEdit, with cbxUserMask ticked, must reach column 14 as CA FE 00
    // 00.
    QTest::newRow("TCPUIPRuleForm")
        << "TCPUIPRuleForm" << "IP Rule (CPU Interface Filtering)" << "1.3.6.1.4.1.32473.12.9.5.2.1" << 16
        << "cbxUserMask" << "UserMaskEdit" << "CAFE0000" << 14 << "CA FE 00 00";
}

// Edit writes the checked fields of the selected rule and leaves its row
// status alone; Edit with the row status box on destroy deletes the rule.
void TestAcl::editChangesAndDestroys()
{
    QFETCH(QString, formClass);
    QFETCH(QString, title);
    QFETCH(QString, entry);
    QFETCH(int, rowStatusSubId);
    QFETCH(QString, include);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(int, subId);
    QFETCH(QString, onAgent);
    // Both index fields are set to 3 below, so the rule's instance is 3.3 in every data row.
    const QString rowStatus = QStringLiteral("%1.%2.3.3").arg(entry).arg(rowStatusSubId);
    withDialog(formClass.toUtf8().constData(), title, [&](KvTableDialog &dialog) {
        // The count at opening, to which the destroy must return.
        const int seeded = listed(dialog);
        QPushButton *edit = dialog.Button(dialog.Layout().buttons.edit);
        // isVisibleTo checks visibility relative to the dialog, independent of whether the dialog
        // itself is visible.
        QVERIFY(edit && edit->isVisibleTo(&dialog));
        QVERIFY(!edit->isEnabled());
        // The layout's index of the row-status column, used with Include and List to reach its box
        // and list.
        const int statusColumn = dialog.Layout().rowStatusColumn;
        dialog.Edit(0)->setText(QStringLiteral("3"));
        dialog.Edit(1)->setText(QStringLiteral("3"));
        // Only the row status box is ticked, so the add creates an active rule with every other
        // column at the agent's default.
        dialog.Include(statusColumn)->setChecked(true);
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QCOMPARE(agent(rowStatus), QStringLiteral("1"));

        QVERIFY(select(dialog, QStringLiteral("3.3")));
        QVERIFY(edit->isEnabled());
        // Ticks the field's include box; Edit writes only ticked fields.
        dialog.findChild<QCheckBox *>(include)->setChecked(true);
        dialog.findChild<QLineEdit *>(control)->setText(value);
        edit->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        // The edited column reads the typed value as octets, for example CAFE0000 as CA FE 00 00.
        QCOMPARE(agent(QStringLiteral("%1.%2.3.3").arg(entry).arg(subId)), onAgent);
        // Edit left the row status alone: the rule is still active.
        QCOMPARE(agent(rowStatus), QStringLiteral("1"));
        // Edit clears the selection, so the rule is selected again before the destroy.
        QVERIFY(!dialog.RowSelected());

        QVERIFY(select(dialog, QStringLiteral("3.3")));
        dialog.Include(statusColumn)->setChecked(true);
        // destroy in the row-status list turns the next Edit into a delete.
        dialog.List(statusColumn)->setCurrentIndex(dialog.List(statusColumn)->findText(QStringLiteral("destroy")));
        edit->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(agent(rowStatus).contains("No Such Instance"));
        // The list is back to the count seen at opening.
        QCOMPARE(listed(dialog), seeded);
    });
}

// QTEST_MAIN creates the application object and runs every private slot in order. The moc include
// that follows is needed because the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestAcl)
#include "tst_acl.moc"
