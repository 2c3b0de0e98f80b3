/*
 * Defines the packet-content ACL rule table for KvAclRuleDialog: the column numbers, the agent
 * rows in the same order, the editor fields tied to named controls, and the layout and message
 * texts that the base dialog reads. The constructor hands layout and texts to the base, sizes the
 * window and opens it. SelectColumns is consulted when a rule is written and drops each mask
 * column whose field is empty, so masks go to the device only when typed.
 */
#include "dialogs/acl/TPacketContentRuleForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvViewOptionSets::A;
using KvViewOptionSets::D;

// Each enumerator is the position of its row in rows, so the order must match that array. Port has
// no entry in fields and is reached only through the layout's ports setting.
enum Column {
    ProfileId, AccessId, SourceMac, DestinationMac, CTag, STag, EnablePriority, Priority, ReplacePriority,
    EnableReplaceDscp, ReplaceDscp, Permit, Port, RowStatus, MaskSourceMac, MaskDestinationMac, MaskCTag, MaskSTag,
};

// Profile ID and Access ID come first and are not accessible. With indexCount 2 they are the two
// index columns that address a rule, not values that are written.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.2", "Access ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.3", "Source MAC", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.4", "Destination MAC", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.5", "CTag", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.6", "STag", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.7", "Enable Priority", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.8", "Priority", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.9", "Replace Priority", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.10", "Enable Replace DSCP", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.11", "Replace DSCP", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.12", "Permit", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::Permit),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.13", "Port", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.21", "Row Status", KvSyntax::integer, KvAccess::readwrite, &D),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.22", "Mask Source MAC", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.23", "Mask Destination MAC", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.24", "Mask CTag", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.1.1.25", "Mask STag", KvSyntax::octetstr, KvAccess::readwrite),
    KvEndRows(),
};

// Each entry ties a column to the object name of its control, with a value format for text fields.
// The optional fourth member names the include check box. The two IDs and the four masks have
// none, which is why masks need SelectColumns.
constexpr KvTableField fields[] = {
    {ProfileId, "edtProfileID", "%i"},
    {AccessId, "edtAccessID", "%i{n0x65535l5}"},
    {SourceMac, "edtSrcMac", "%s{M}", "chkSourceMac"},
    {DestinationMac, "edtDstMac", "%s{M}", "chkDstMac"},
    {CTag, "edtCTag", "%s{l4f}", "chkCTag"},
    {STag, "edtSTag", "%s{l4f}", "chkSTag"},
    {EnablePriority, "cbb_EnablePrio", nullptr, "chk_EnablePrio"},
    {Priority, "edtPriorityEdit", "%i{n0x7}", "chkPriority"},
    {ReplacePriority, "cbbReplaceComboBox", nullptr, "chkReplacePriority"},
    {EnableReplaceDscp, "cbbEnableReplaceDSCPComboBox", nullptr, "chkEnableReplaceDSCP"},
    {ReplaceDscp, "edtDSCPEdit", "%i{n0x63}", "chkEnableDSCPValue"},
    {Permit, "cbbPermitComboBox", nullptr, "chkPermit"},
    {RowStatus, "cbbRowComboBox", nullptr, "chkRow"},
    {MaskSourceMac, "edt_maskSrcMask", "%s{M}"},
    {MaskDestinationMac, "edt_maskDstMAC", "%s{M}"},
    {MaskCTag, "edt_MaskCTag", "%s{l4f}"},
    {MaskSTag, "edt_MaskSTag", "%s{l4f}"},
};

// The masks have no include box: each is written when it holds a value.
constexpr int masks[] = {MaskSourceMac, MaskDestinationMac, MaskCTag, MaskSTag};

// Rows are addressed by the first two rows (indexCount 2), and RowStatus is the column that
// creates or destroys a rule. The port list is bound to Port with stacking on, and the fields are
// laid out in three columns.
constexpr KvTableLayout kLayout{
    .title = "Packet Content Rule Table",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .del = "DeleteButton", .checkAll = "CheckButton",
                .clearChecks = "CleanCheButton", .close = "btn_Close"},
    .rowStatusColumn = RowStatus,
    .ports = {.column = Port, .stacking = true},
    .counter = {.name = "RuleCounter"},
    .fieldColumns = 3,
    .asynchronous = true,
    .growsOffStandardDpi = true,
};

// These are the messages the rule dialog shows when it refuses a write. Permit is named as the
// action column and must be set, and the ports are marked Required, so a rule with no port is
// refused.
constexpr KvAclRuleTexts kTexts{
    .profileMissing = "Profile ID must be set.",
    .accessMissing = "Access ID must be set.",
    .checkedEmpty = "Some check field is empty",
    .duplicate = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitColumn = Permit,
    .permitRequired = true,
    .ports = KvRulePorts::Required,
};

} // namespace

TPacketContentRuleForm::TPacketContentRuleForm(QWidget *owner)
    : KvAclRuleDialog(owner, kLayout, kTexts)
{
    resize(980, 700);
    Open();
}

void TPacketContentRuleForm::SelectColumns(KvColumnExclusion &exclusion)
{
    // Each mask whose text is empty is excluded from the write, while a filled mask goes out as
    // typed. For example, a blank Mask CTag with a Mask STag typed sends only the STag mask.
    for (int column : masks)
        if (Text(column).empty())
            exclusion.Exclude(column);
}
