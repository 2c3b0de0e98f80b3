/*
 * Defines the IPv4 rule table: the rows a rule reads and writes, the edit controls bound to them,
 * the dialog layout and messages, and for each protocol the columns to leave out. The public
 * constructor delegates to the protected one, then wires Enable Priority, sizes the window and
 * opens it. The protected constructor only hands a layout, a permit column and a protocol table to
 * KvAclRuleDialog, so a derived dialog must call Open() itself. SelectColumns drops the columns
 * the chosen protocol does not use, and ValueChecks runs the address checks before the RX Rate
 * range.
 */
#include "dialogs/acl/TIPRuleForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QCheckBox>
#include <QComboBox>

namespace {

using KvViewOptionSets::A;
using KvViewOptionSets::E;

// Each enumerator is the position of its row in rows, not the last number of that row's
// identifier. For example, EnablePriority is 13 while its identifier ends in .15, so a row added
// in the middle must be added here at the same position.
enum Column {
    ProfileId, AccessId, Vlan, SourceIp, DestinationIp, Dscp, Protocol, Type, Code, SourcePort, DestinationPort,
    FlagBits, ProtocolId, EnablePriority, Priority, ReplacePriority, EnableReplaceDscp, ReplaceDscp, Permit, Port,
    RowStatus, RxRate, MaskVlan, MaskSourceIp, MaskDestinationIp, MaskSourcePort, MaskDestinationPort,
};

// The protocol is the profile's: the rule shows it and never writes it.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.2", "Access ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.3", "Rule VLAN", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.4", "Source IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.5", "Destination IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.6", "DSCP", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.7", "Protocol", KvSyntax::integer, KvAccess::readonly, &KvAclOptions::Protocol),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.8", "Type", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.9", "Code", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.10", "Source Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.11", "Destination Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.12", "Flag Bits", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.13", "Protocol ID", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.15", "Enable Priority", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.16", "Priority", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.17", "Replace Priority", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.18", "Enable Replace DSCP", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.19", "Replace DSCP", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.20", "Permit", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::Permit),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.21", "Port", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.22", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.24", "RX Rate", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.30", "Mask VLAN", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.31", "Mask Source IP", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.32", "Mask Destination IP", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.33", "Mask Source Port", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.2.1.34", "Mask Destination Port", KvSyntax::octetstr, KvAccess::readwrite),
    KvEndRows(),
};

// Each entry gives the column, the control's object name, its input constraint and the include
// box's name. A nullptr constraint marks a list control. Port has no entry because the layout's
// port panel carries that column.
constexpr KvTableField fields[] = {
    {ProfileId, "IPRuleEdit", "%i{n1x512l3}"},
    {AccessId, "AccessIDEdit", "%i{n1x65535l5}"},
    {Vlan, "VlanEdit", "%s{l16}", "cbxVlan"},
    {SourceIp, "SourceIPEdit", "%s{l16}", "cbxSourceIP"},
    {DestinationIp, "DestIPEdit", "%s{l16}", "cbxDestIP"},
    {Dscp, "DSCPEdit", "%i{n0x63l2}", "cbxDscp"},
    {Protocol, "ProtocolComboBox", nullptr, "cbxProtocol"},
    {Type, "edt_Type", "%i{n-1x255l3}", "chk_Type"},
    {Code, "edt_Code", "%i{n-1x255l3}", "chk_Code"},
    {SourcePort, "SourcePortEdit", "%i{n0x65535l5}", "cbxSourcePort"},
    {DestinationPort, "DestPortEdit", "%i{n0x65535l5}", "cbxDestPort"},
    {FlagBits, "FlagEdit", "%i{n0x63l2}", "cbxFBs"},
    {ProtocolId, "ProtocolIDEdit", "%i{n0x255l3}", "cbxProtocolID"},
    {EnablePriority, "EnablePriorityComboBox", nullptr, "cbxEnabledPriority"},
    {Priority, "PriorityEdit", "%i{n0x7l1}", "cbxPriority"},
    {ReplacePriority, "ReplaceComboBox", nullptr, "cbxReplacePriority"},
    {EnableReplaceDscp, "cbbEnableReplaceDscp", nullptr, "chkEnableReplaceDscp"},
    {ReplaceDscp, "edtReplaceDscp", "%i{n0x63l2}", "chkRepDscp"},
    {Permit, "PermitComboBox", nullptr, "cbxPermit"},
    {RowStatus, "RowComboBox", nullptr, "cbxRow"},
    {RxRate, "RxRateEdit", "%i", "cbxRxRate"},
    {MaskVlan, "edt_maskvlan", "%s{l4f}", "chk_maskvlan"},
    {MaskSourceIp, "edt_maskSrcIP", "%s{I}", "chk_maskSrcIP"},
    {MaskDestinationIp, "edt_maskDstIP", "%s{I}", "chk_maskDstIP"},
    {MaskSourcePort, "edt_maskSrcPort", "%s{l4f}", "chk_maskSrcPort"},
    {MaskDestinationPort, "edt_maskDstPort", "%s{l4f}", "chk_maskDstPort"},
};

// indexCount 2 matches the two notaccess rows at the head of rows, Profile ID and Access ID. The
// rule's ports go through the panel bound to the Port column rather than through a field.
constexpr KvTableLayout kLayout{
    .title = "IP Rule",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = KvAclRuleButtons,
    .rowStatusColumn = RowStatus,
    .ports = {.column = Port},
    .counter = {.name = "RuleCounter"},
    .fieldColumns = 3,
    .asynchronous = false,
};

// These are the base texts. The constructor passes them through ForVariant with the permit column
// and the delete behaviour that each dialog supplies.
constexpr KvAclRuleTexts kTexts{
    .profileMissing = "IP Rule ID must be set.",
    .accessMissing = "IP Rule Access ID must be set.",
    .checkedEmpty = "Some checked field is empty",
    .duplicate = "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
    .permitColumn = Permit,
};

using Rule = TIPRuleForm::ProtocolRule;
// Each bit set here is a column SelectColumns leaves out when Protocol is included and reads this
// text. For example, "udp" sets bits 11 (FlagBits) and 12 (ProtocolId), which gives 0x1800. "none"
// covers Protocol itself through DestinationPort, while "icmp" and "igmp" keep Type and Code and
// drop the ports, flag bits and protocol ID.
constexpr Rule kProtocolRule[] = {
    {"none", TIPRuleForm::ColumnRange(Protocol, DestinationPort)},
    {"icmp", TIPRuleForm::ColumnRange(SourcePort, ProtocolId)},
    {"igmp", TIPRuleForm::ColumnRange(SourcePort, ProtocolId)},
    {"tcp", TIPRuleForm::Columns({ProtocolId})},
    {"udp", TIPRuleForm::Columns({FlagBits, ProtocolId})},
    {"protocolId", TIPRuleForm::Columns({SourcePort, DestinationPort, FlagBits})},
};

} // namespace

// Delegates with the Permit column, editDestroyDeletes false and this file's protocol table.
TIPRuleForm::TIPRuleForm(QWidget *owner)
    : TIPRuleForm(owner, kLayout, Permit, false, kProtocolRule)
{
    // The connection only covers later changes of the list.
    connect(List(EnablePriority), &QComboBox::currentIndexChanged, this, [this] { EnablePriorityChanged(); });
    resize(1000, 690);
    Open();
    // Called once after Open so that Priority and Replace Priority start out matching whatever
    // Enable Priority shows.
    EnablePriorityChanged();
}

// The span keeps no copy of the table, so the table passed in must outlive the dialog. The
// constexpr kProtocolRule in this file does.
TIPRuleForm::TIPRuleForm(QWidget *owner, const KvTableLayout &layout, int permitColumn, bool editDestroyDeletes,
                         std::span<const ProtocolRule> protocolRule)
    : KvAclRuleDialog(owner, layout, kTexts.ForVariant(permitColumn, editDestroyDeletes))
    , m_protocolRule(protocolRule)
{
}

// Each value is a list position in that row's option set; the same indexes must still hold if an
// option set is reordered.
void TIPRuleForm::SetDefaults()
{
    SetPosition(EnablePriority, 2);
    SetPosition(Protocol, 0);
    SetPosition(ReplacePriority, 2);
    SetPosition(Permit, 1);
    SetPosition(EnableReplaceDscp, 0);
    SetPosition(RowStatus, 1);
}

// The checks short-circuit, so the destination is checked only when the source passes, and at most
// one message is shown.
bool TIPRuleForm::AddressChecks()
{
    return CheckedDottedQuad(SourceIp, "Please input a valid ip")
        && CheckedDottedQuad(DestinationIp, "Please input a valid ip");
}

bool TIPRuleForm::ValueChecks()
{
    // RX Rate is range-checked only after both addresses pass, so an address error is reported
    // first.
    return AddressChecks() && CheckedNumber(RxRate, 0, 156249, "RX Rate should between 0-156249");
}

// Nothing is left out while the Protocol include box is unchecked, because the protocol then is
// not part of the write at all.
void TIPRuleForm::SelectColumns(KvColumnExclusion &exclusion)
{
    if (!Included(Protocol))
        return;
    const std::string protocol = Text(Protocol);
    // Every entry whose text matches is applied, so duplicate texts add up their columns. A text
    // with no entry leaves everything in.
    for (const ProtocolRule &rule : m_protocolRule) {
        if (protocol != rule.protocol)
            continue;
        // Bit k stands for column k, and all 64 bits of the mask are scanned.
        for (int column = 0; column < 64; ++column)
            if (rule.columns & (std::uint64_t(1) << column))
                exclusion.Exclude(column);
    }
}

// Any text other than "enabled" disables both fields, including the empty text of a list with no
// selection.
void TIPRuleForm::EnablePriorityChanged()
{
    const bool enabled = Text(EnablePriority) == "enabled";
    for (int column : {Priority, ReplacePriority}) {
        // The control and its include box are switched together, so a disabled value cannot be
        // ticked for the write either.
        Control(column)->setEnabled(enabled);
        Include(column)->setEnabled(enabled);
    }
}
