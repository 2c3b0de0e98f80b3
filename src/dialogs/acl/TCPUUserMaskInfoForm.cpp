/*
 * Sets up the profile dialog for the CPU-interface packet-content mask table on
 * KvAclProfileDialog: one index column, five offset-mask columns and a row status column. The
 * constructor hands the table description and messages to the base and opens the dialog. The
 * overrides give the row status list its starting position, refuse an empty entry ID before the
 * base looks for a duplicate, and decide which mask columns go into the request.
 */
#include "dialogs/acl/TCPUUserMaskInfoForm.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QString>

namespace {

using KvViewOptionSets::E;

// Row Status is entry 6 of rows. The five masks sit between it and the index, and SelectColumns
// loops over them.
constexpr int RowStatus = 6;
constexpr int OffsetMasks = 5;   // columns 1 to 5

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.4.3.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.4.3.1.2", "Packet Content Offset Mask (1-15)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.3.1.3", "Packet Content Offset Mask (16-31)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.3.1.4", "Packet Content Offset Mask (32-47)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.3.1.5", "Packet Content Offset Mask (48-63)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.3.1.6", "Packet Content Offset Mask (64-79)", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.3.1.7", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {0, "Edit1", "%i{n1x3}", nullptr, "Mask Entry ID"},
    {1, "Edit5", "%s{l32}", nullptr, "Filtered Port(s) [0 to 15]"},
    {2, "Edit3", "%s{l32}", nullptr, "Filtered Port(s) [16 to 31]"},
    {3, "Edit4", "%s{l32}", nullptr, "Filtered Port(s) [32 to 47]"},
    {4, "Edit6", "%s{l32}", nullptr, "Filtered Port(s) [48 to 63]"},
    {5, "Edit7", "%s{l32}", nullptr, "Filtered Port(s) [64 to 79]"},
    {RowStatus, "ComboBox1", nullptr, nullptr, "Mask Row Status"},
};

// The refusal of an offset field, in column order.
constexpr const char *invalidOffset[OffsetMasks] = {
    "Filtered Port(s) [0 to 15] can not contain invalid character(s).",
    "Filtered Port(s) [16 to 31] can not contain invalid character(s).",
    "Filtered Port(s) [32 to 47] can not contain invalid character(s).",
    "Filtered Port(s) [48 to 63] can not contain invalid character(s).",
    "Filtered Port(s) [64 to 79] can not contain invalid character(s).",
};

constexpr KvTableLayout kLayout{
    .title = "User Mask Information(CPU Interface Filtering)",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .del = "DeleteButton"},
    .rowStatusColumn = RowStatus,
    .keepFieldsOnDeselect = true,
};

constexpr KvAclProfileTexts kTexts{
    .duplicate = "Payload Entry ID must be different.",
    .rowStatus = "Row State must be createAndGo.",
};

} // namespace

TCPUUserMaskInfoForm::TCPUUserMaskInfoForm(QWidget *owner)
    : KvAclProfileDialog(owner, kLayout, kTexts)
{
    resize(820, 420);
    Open();
}

void TCPUUserMaskInfoForm::SetDefaults()
{
    SetPosition(RowStatus, 1);
}

// When the entry ID is empty, the method returns what Refuse returns. The duplicate check is
// therefore never reached with an empty ID.
bool TCPUUserMaskInfoForm::ChecksBeforeDuplicate()
{
    return !Text(0).empty() || Refuse("Payload Entry ID must be set.", Control(0));
}

// An empty mask is left out of the request instead of being refused, so a profile may set any
// subset of the five masks. A non-empty mask is upper-cased and passed to KvIsHexUpTo with a limit
// of 32; the upper-cased copy is used only for this check. The first mask that fails stops the
// loop, and its message is invalidOffset[column - 1]. For example, column 3 gives the [32 to 47]
// message.
bool TCPUUserMaskInfoForm::SelectColumns(KvColumnExclusion &exclusion)
{
    for (int column = 1; column <= OffsetMasks; ++column) {
        const std::string text = QString::fromStdString(Text(column)).toUpper().toStdString();
        if (text.empty())
            exclusion.Exclude(column);
        else if (!KvIsHexUpTo(text, 32))
            return Refuse(invalidOffset[column - 1], Control(column));
    }
    // Reached only when every non-empty mask passes.
    return true;
}
