/*
 * Builds the server-group membership dialog from constant tables: four columns described by their
 * variable rows, four controls bound to them, Set and Close buttons, and a fixed-size synchronous
 * layout with an index count of three. The constructor reads the binding and then blanks every
 * field. Set refuses while any field is empty or the address is not a dotted quad. Otherwise it
 * writes through the binding, puts the entered values back into the controls, and on success
 * reports the time of the write.
 */
#include "dialogs/aac/TfrmACCServerCtrl.h"

#include "dialogs/aac/KvAacOptions.h"
#include "platform/KvPlatform.h"
#include "support/KvFieldRules.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTime>

namespace {

using Column = TfrmACCServerCtrl::Column;

// Row order matches the Column enum (GroupName 0 to RowState 3), because the fields name their
// rows by that enum; KvEndRows closes the list. Only the row state column is read-write.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.5.12.1.1", "Group Name", KvSyntax::displaystr, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.5.12.1.2", "IP Address", KvSyntax::ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.5.12.1.3", "Auth Protocol", KvSyntax::integer, KvAccess::notaccess,
          &KvAacOptions::Protocol),
    KvRow("1.3.6.1.4.1.32473.12.5.12.1.4", "Row State", KvSyntax::integer, KvAccess::readwrite,
          &KvAacOptions::MemberState),
    KvEndRows(),
};

// Shared by the two index edits, the group name and the address.
constexpr const char *IndexConstraint = "%s{l16}";

using enum KvScalarAction;

constexpr KvScalarField fields[] = {
    {.row = Column::GroupName, .control = "edtGroupName", .constraint = IndexConstraint},
    {.row = Column::Address, .control = "edtIPAddr", .constraint = IndexConstraint},
    {.row = Column::Protocol, .control = "cbAuthProtocol"},
    {.row = Column::RowState, .control = "cbRowState"},
};

constexpr KvScalarButton buttons[] = {
    {"Set", "btnSet", Set},
    {"Close", "btnClose", Close},
};

// One membership row, written as a group of values.
constexpr KvScalarLayout kLayout{
    .title = "AAC Server Control Table",
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .asynchronous = false,
    .size = {380, 200},
    .kind = MVT_UMV,
    .indexCount = 3,
};

} // namespace

TfrmACCServerCtrl::TfrmACCServerCtrl(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    ReadBinding(Binding());
    // Runs after ReadBinding, so emptying the controls is the last step. An index of -1 leaves a
    // combo box with no selection, which AnyFieldEmpty counts as empty.
    ClearFields();
}

void TfrmACCServerCtrl::ClearFields()
{
    Edit(Column::GroupName)->clear();
    Edit(Column::Address)->clear();
    List(Column::Protocol)->setCurrentIndex(-1);
    List(Column::RowState)->setCurrentIndex(-1);
}

bool TfrmACCServerCtrl::AnyFieldEmpty() const
{
    // A combo box counts as empty when its current index is negative, the state that ClearFields
    // leaves it in.
    return Edit(Column::GroupName)->text().isEmpty() || Edit(Column::Address)->text().isEmpty()
        || List(Column::Protocol)->currentIndex() < 0 || List(Column::RowState)->currentIndex() < 0;
}

void TfrmACCServerCtrl::Set()
{
    // Returning the void result of setText ends Set with only the status message changed; nothing
    // is written.
    if (AnyFieldEmpty())
        return StatusPanel()->setText(QString::fromUtf8(EmptyText));
    // The address is part of the row's instance: a text that is no address
    // would write another server's row or none.
    if (!KvIsDottedQuad(Edit(Column::Address)->text().toStdString()))
        return void(Refuse("Please input a valid ip", Edit(Column::Address)));
    // The re-read after the write shows the table's last row in the fields;
    // the entry just written is put back, so the form never shows another
    // server next to the write's result.
    const QString group = Edit(Column::GroupName)->text();
    // All four values are captured before the write so that they outlive its re-read.
    const QString address = Edit(Column::Address)->text();
    const int protocol = List(Column::Protocol)->currentIndex();
    const int state = List(Column::RowState)->currentIndex();
    bool written = false;
    try {
        // If the write throws, FailedText is shown in a message box and Set returns before the
        // values are put back.
        written = Binding().Set(true, true);
    } catch (const std::exception &) {
        KvMessageBox(FailedText, this);
        return;
    }
    Edit(Column::GroupName)->setText(group);
    Edit(Column::Address)->setText(address);
    List(Column::Protocol)->setCurrentIndex(protocol);
    List(Column::RowState)->setCurrentIndex(state);
    // A false result still restores the fields but leaves the status panel as it was. On true at
    // 14:05:09, for example, the panel shows the Ok text followed by 14:05:09 and a period.
    if (written)
        StatusPanel()->setText(QStringLiteral("Set: Ok!. Receive at ")
                               + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QLatin1Char('.'));
}
