/*
 * Sets up the rule dialog for the CPU-interface packet-content rule table on KvAclRuleDialog: two
 * index columns, five payload offset columns, the action, the row status and the ports. kTexts
 * gives the base its messages and the action column. The overrides set the starting positions of
 * the Permit and Row Status lists and check each included offset as hexadecimal text.
 */
#include "dialogs/acl/TCPUUserMaskRuleForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvViewOptionSets::E;

// Each enumerator is the index of the matching entry in rows, in the same order. Port (9) has no
// entry in fields and reaches the base through the layout's ports setting.
enum Column { ProfileId, AccessId, Offset1, Offset16, Offset32, Offset48, Offset64, Permit, RowStatus, Port };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.2", "Access ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.3", "Payload Offset (1-15)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.4", "Payload Offset (16-31)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.5", "Payload Offset (32-47)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.6", "Payload Offset (48-63)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.7", "Payload Offset (64-79)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.8", "Permit", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::CpuPermit),
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.9", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvRow("1.3.6.1.4.1.32473.12.9.5.3.1.10", "Port", KvSyntax::bitstr, KvAccess::readwrite),
    KvEndRows(),
};

// Each offset has its own check box. ValueChecks tests an offset field only when Included(column)
// holds for it.
constexpr KvTableField fields[] = {
    {ProfileId, "ProfileID_Edit", "%i{n1x3}"},
    {AccessId, "AccessID_Edit", "%i{n1x5}"},
    {Offset1, "Edit1", "%s{l32}", "CheckBox1"},
    {Offset16, "Edit2", "%s{l32}", "CheckBox2"},
    {Offset32, "Edit3", "%s{l32}", "CheckBox3"},
    {Offset48, "Edit4", "%s{l32}", "CheckBox4"},
    {Offset64, "Edit5", "%s{l32}", "CheckBox5"},
    {Permit, "PermitComboBox", nullptr, "PermitCBox"},
    {RowStatus, "StatusComboBox", nullptr, "StatusCBox"},
};

constexpr KvTableLayout kLayout{
    .title = "Packet Content Rule (CPU Interface Filtering)",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .edit = "OperButton", .del = "DeleteButton",
                .checkAll = "CheckButton", .clearChecks = "UncheckButton", .close = "CloseButton"},
    .rowStatusColumn = RowStatus,
    .ports = {.column = Port},
    .counter = {.name = "RuleCounter"},
    .fieldColumns = 2,
    .asynchronous = false,
};

// These are the messages for the base's own checks: a missing index, a checked field left empty,
// and a key that is already in the table.
constexpr KvAclRuleTexts kTexts{
    .profileMissing = "Profile ID must be set.",
    .accessMissing = "Access ID must be set.",
    .checkedEmpty = "Some check field is empty",
    .duplicate = "Has already a record with the same Profile Rule ID and Access ID. Please change eithor of them.",
    .permitColumn = Permit,
    .ports = KvRulePorts::Optional,
    .editDestroyDeletes = true,
};

// The offset ranges as the messages name them, in column order.
constexpr std::pair<int, const char *> offsetMessages[] = {
    {Offset1, "Packet(s) Offset [0 to 15] can not contain invalid character(s)."},
    {Offset16, "Packet(s) Offset [16 to 31] can not contain invalid character(s)."},
    {Offset32, "Packet(s) Offset [32 to 47] can not contain invalid character(s)."},
    {Offset48, "Packet(s) Offset [48 to 63] can not contain invalid character(s)."},
    {Offset64, "Packet(s) Offset [64 to 79] can not contain invalid character(s)."},
};

// This is the limit given to KvIsHexUpTo for every offset, the same 32 that the CPU mask profile
// dialog uses for its masks.
constexpr std::size_t OffsetDigits = 32;

} // namespace

TCPUUserMaskRuleForm::TCPUUserMaskRuleForm(QWidget *owner)
    : KvAclRuleDialog(owner, kLayout, kTexts)
{
    resize(900, 680);
    Open();
}

void TCPUUserMaskRuleForm::SetDefaults()
{
    // Permit and RowStatus both open on their second list entry.
    SetPosition(Permit, 1);
    SetPosition(RowStatus, 1);
}

// Walks the offsets in column order and refuses the first one that is included but rejected by
// KvIsHexUpTo. An offset that is not included is never checked, whatever its text. The text is
// checked exactly as typed, without the upper-casing the profile dialog applies.
bool TCPUUserMaskRuleForm::ValueChecks()
{
    for (const auto &[column, message] : offsetMessages)
        if (Included(column) && !KvIsHexUpTo(Text(column), OffsetDigits))
            return Refuse(message, Control(column));
    return true;
}
