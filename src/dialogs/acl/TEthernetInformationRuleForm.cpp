/*
 * Sets up the Ethernet rule dialog on KvAclRuleDialog from a table description: two index columns,
 * the frame values to compare, the action columns, the ports and the row status. The public
 * constructor uses this file's layout and opens the dialog. The protected constructor takes
 * another layout and builds its messages from kTexts through ForVariant, leaving Open() to the
 * caller. SetDefaults and ValueChecks supply the list starting positions and the frame, priority
 * and rate checks. FrameChecks is split out so the variant can run the frame checks without the
 * priority and rate checks.
 */
#include "dialogs/acl/TEthernetInformationRuleForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvViewOptionSets::A;
using KvViewOptionSets::E;

// The enumerators count rows, not OID endings. RxRate is 15 while its OID ends in 17, and MaskVlan
// is 16 while its OID ends in 22.
enum Column {
    MaskId, AccessId, Vlan, SourceMac, DestinationMac, Ieee8021p, EthType, EnablePriority, Priority,
    ReplacePriority, EnableReplaceDscp, ReplaceDscp, Permit, Port, RowStatus, RxRate, MaskVlan,
    MaskSourceMac, MaskDestinationMac,
};

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.1", "Mask ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.2", "Access ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.3", "Rule VLAN", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.4", "Rule Source MAC Address", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.5", "Rule Destination MAC Address", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.6", "Rule 802.1p", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.7", "Rule Ethernet Type", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.8", "Rule Enable Priority", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.9", "Rule Priority", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.10", "Rule Replace Priority", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.11", "Rule Enable Replace Dscp", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.12", "Rule Replace Dscp", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.13", "Permit Rule", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::Permit),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.14", "Rule Port", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.15", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.17", "Rule RX Rate", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.22", "Mask VLAN", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.23", "Mask Source MAC", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.1.1.24", "Mask Destination MAC", KvSyntax::macaddress, KvAccess::readwrite),
    KvEndRows(),
};

// Port (13) has no entry here; it reaches the base through the layout's ports setting.
constexpr KvTableField fields[] = {
    {MaskId, "MaskIDEdit", "%i{n1x512l3}"},
    {AccessId, "AccessEdit", "%i{n1x65535l5}"},
    {Vlan, "VlanRuleEdit", "%s{l32}", "cbxVlan"},
    {SourceMac, "SourceMACEdit", "%s{l12}", "cbxSource"},
    {DestinationMac, "DestMACEdit", "%s{l12}", "cbxDestination"},
    {Ieee8021p, "IEEE8021pEdit", "%i{n0x7}", "cbxIEEE802dot1P"},
    {EthType, "EthTypeEdit", "%s{l4}", "cbxEtherType"},
    {EnablePriority, "EnablePriorityComboBox", nullptr, "cbxEablePriority"},
    {Priority, "PriorityEdit", "%i{n0x7}", "cbxPriority"},
    {ReplacePriority, "ReplacePriorityComboBox", nullptr, "cbxReplacePriority"},
    {EnableReplaceDscp, "cbbEnableReplaceDscp", nullptr, "cbxEnableReplaceDscp"},
    {ReplaceDscp, "edtReplaceDscp", "%i{n0x63l2}", "cbxRuleRepDscp"},
    {Permit, "PermitComboBox", nullptr, "cbxPermit"},
    {RowStatus, "RowComboBox", nullptr, "cbxRow"},
    {RxRate, "RxRateEdit", "%s{n64x1024000}", "cbxRxRate"},
    {MaskVlan, "edt_MaskVlan", "%s{l4f}", "chk_MaskVlan"},
    {MaskSourceMac, "edt_MaskSrcMac", "%s{M}", "chk_MaskSrcMac"},
    {MaskDestinationMac, "edt_MaskDstMac", "%s{M}", "chk_MaskDstMac"},
};

constexpr KvTableLayout kLayout{
    .title = "Ethernet Rule",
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

// Both constructors use these messages. The protected one passes them through ForVariant together
// with its own permit column and edit-on-destroy setting.
constexpr KvAclRuleTexts kTexts{
    .profileMissing = "Mask ID must be set.",
    .accessMissing = "Access ID must be set.",
    .checkedEmpty = "Some check field is empty",
    .duplicate = "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
    .permitColumn = Permit,
};

} // namespace

TEthernetInformationRuleForm::TEthernetInformationRuleForm(QWidget *owner)
    : KvAclRuleDialog(owner, kLayout, kTexts)
{
    resize(980, 700);
    Open();
}

// Open() is not called here. Virtual calls made while a base constructor runs would reach this
// class's overrides rather than those of the variant. The layout passed in must keep the columns
// used by this file's enum at the same indexes, because SetDefaults and FrameChecks still use that
// enum.
TEthernetInformationRuleForm::TEthernetInformationRuleForm(QWidget *owner, const KvTableLayout &layout,
                                                           int permitColumn, bool editDestroyDeletes)
    : KvAclRuleDialog(owner, layout, kTexts.ForVariant(permitColumn, editDestroyDeletes))
{
}

void TEthernetInformationRuleForm::SetDefaults()
{
    // EnablePriority and ReplacePriority open on their third list entry, Permit and RowStatus on
    // their second.
    SetPosition(EnablePriority, 2);
    SetPosition(ReplacePriority, 2);
    SetPosition(Permit, 1);
    SetPosition(RowStatus, 1);
}

bool TEthernetInformationRuleForm::FrameChecks()
{
    // The checks run in order and stop at the first refusal, so when both MAC addresses are bad,
    // only the source address is reported. Twelve hexadecimal digits make the six octets of a MAC
    // address, and four make the two octets of an Ethernet type.
    return CheckedHex(SourceMac, 12, "Invalid MAC Address") && CheckedHex(DestinationMac, 12, "Invalid MAC Address")
        && CheckedHex(EthType, 4, "Invalid Ethernet Type");
}

bool TEthernetInformationRuleForm::ValueChecks()
{
    // The frame checks run first. Priority is then checked against 0 and 7 and RxRate against 0
    // and 156249, and only the first failing check shows a message.
    return FrameChecks() && CheckedNumber(Priority, 0, 7, "Priority value should between 0-7")
        && CheckedNumber(RxRate, 0, 156249, "Rx Rate should between 0-156249");
}
