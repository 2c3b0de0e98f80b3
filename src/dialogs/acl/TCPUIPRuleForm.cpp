/*
 * Sets up the IPv4 rule dialog for the CPU-interface rule table by giving TIPRuleForm a
 * description of that table: its SNMP columns, the control bound to each column, the button and
 * counter names, and the columns each protocol does not use. The Column enum numbers the columns
 * in the order of the rows array, and the fields, the layout and the protocol rules all refer to
 * columns through it. The constructor passes this description to the base, sizes the window and
 * opens it. The two overrides set the starting positions of three lists and add the user mask
 * check.
 */
#include "dialogs/acl/TCPUIPRuleForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvViewOptionSets::E;

// Each enumerator is the index of the matching entry in rows, so the two must stay in the same
// order. Port (16) is last and has no entry in fields; it reaches the base through the layout's
// ports setting.
enum Column {
    ProfileId, AccessId, Vlan, SourceIp, DestinationIp, Dscp, Protocol, Type, Code, SourcePort, DestinationPort,
    FlagBits, ProtocolId, UserMask, Permit, RowStatus, Port,
};

// The protocol is the profile's, as in the IPv4 rule table.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.2", "Access ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.3", "VLAN", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.4", "Source IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.5", "Destination IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.6", "DSCP", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.7", "Protocol", KvSyntax::integer, KvAccess::readonly, &KvAclOptions::Protocol),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.8", "Type", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.9", "Code", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.10", "Source Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.11", "Destination Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.12", "Flag Bits", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.13", "Protocol ID", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.14", "User Mask", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.15", "Permit", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::CpuPermit),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.16", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvRow("1.3.6.1.4.1.32473.12.9.5.2.1.17", "Port", KvSyntax::bitstr, KvAccess::readwrite),
    KvEndRows(),
};

// Binds a column to a control by object name, with a value format and, where one is given, the
// check box beside the control. Protocol, Permit and RowStatus have no format; their rows carry an
// option set.
constexpr KvTableField fields[] = {
    {ProfileId, "IPRuleEdit", "%i{n1x3}"},
    {AccessId, "AccessIDEdit", "%i{n1x5}"},
    {Vlan, "VLANEdit", "%s{l32}", "cbxVlan"},
    {SourceIp, "SourceIPEdit", "%s{l16}", "cbxSourceIP"},
    {DestinationIp, "DestIPEdit", "%s{l16}", "cbxDestIP"},
    {Dscp, "DSCPEdit", "%i{n0x63l2}", "cbxDscp"},
    {Protocol, "ProtocolComboBox", nullptr, "cbxProtocol"},
    {Type, "TypeEdit", "%i{n0x255l3}", "cbxType"},
    {Code, "CodeEdit", "%i{n0x255l3}", "cbxCode"},
    {SourcePort, "SourcePortEdit", "%i{n0x65535l5}", "cbxSourcePort"},
    {DestinationPort, "DestPortEdit", "%i{n0x65535l5}", "cbxDestPort"},
    {FlagBits, "FlagEdit", "%i{n0x63l2}", "cbxFBs"},
    {ProtocolId, "ProtocolIDEdit", "%i{n0x255l3}", "cbxProtocolID"},
    {UserMask, "UserMaskEdit", "%s", "cbxUserMask"},
    {Permit, "PermitComboBox", nullptr, "cbxPermit"},
    {RowStatus, "RowStatusComboBox", nullptr, "cbxRow"},
};

// Profile ID and Access ID, the first two rows, form the row key (indexCount 2). Port is handed to
// the layout's ports setting.
constexpr KvTableLayout kLayout{
    .title = "IP Rule (CPU Interface Filtering)",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .edit = "OperButton", .del = "DeleteButton",
                .checkAll = "CheckButton", .clearChecks = "CleanCheButton", .close = "CloseButton"},
    .rowStatusColumn = RowStatus,
    .ports = {.column = Port},
    .counter = {.name = "RuleCounter"},
    .fieldColumns = 3,
    .asynchronous = false,
};

using Rule = TIPRuleForm::ProtocolRule;
// For each protocol name, the columns that protocol does not use. ColumnRange runs in enum order,
// so for none and igmp it covers Type (7) through UserMask (13). For icmp it covers SourcePort (9)
// through UserMask, which keeps Type and Code. For protocolId it covers Type through FlagBits
// (11), which keeps ProtocolId and UserMask.
constexpr Rule kProtocolRule[] = {
    {"none", TIPRuleForm::ColumnRange(Type, UserMask)},
    {"icmp", TIPRuleForm::ColumnRange(SourcePort, UserMask)},
    {"igmp", TIPRuleForm::ColumnRange(Type, UserMask)},
    {"tcp", TIPRuleForm::Columns({Type, Code, ProtocolId, UserMask})},
    {"udp", TIPRuleForm::Columns({Type, Code, FlagBits, ProtocolId, UserMask})},
    {"protocolId", TIPRuleForm::ColumnRange(Type, FlagBits)},
};

} // namespace

TCPUIPRuleForm::TCPUIPRuleForm(QWidget *owner)
    : TIPRuleForm(owner, kLayout, Permit, true, kProtocolRule)
{
    resize(1000, 680);
    Open();
}

// These are list positions, not values. Permit and RowStatus open on their second entry and
// Protocol on its first.
void TCPUIPRuleForm::SetDefaults()
{
    SetPosition(Permit, 1);
    SetPosition(RowStatus, 1);
    SetPosition(Protocol, 0);
}

// The && stops at the first refusal, so a bad address is reported before the user mask, and the
// mask is not checked at all until the addresses pass. The mask is checked as hexadecimal text
// with a digit count of 8.
bool TCPUIPRuleForm::ValueChecks()
{
    return AddressChecks() && CheckedHex(UserMask, 8, "Invalid User Mask");
}
