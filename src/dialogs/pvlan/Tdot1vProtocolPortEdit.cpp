/*
 * Builds the protocol VLAN port editor from a constant layout and prepares it before it is shown.
 * PrepareAdd empties and unlocks the three line edits and picks the no-priority entry. PrepareEdit
 * loads an entry's values and locks those edits.
 */
#include "dialogs/pvlan/Tdot1vProtocolPortEdit.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using Column = Tdot1vProtocolPortEdit::Column;

constexpr KvEditorField fields[] = {
    {Column::BasePort, "edtBasePort", "Base Port", "%i"},
    {Column::GroupId, "edtGroupID", "Group ID", "%i{n1x2147483647}"},
    {Column::GroupVid, "edtGroupVID", "Group VID", "%i{n1x4094}"},
    {.column = Column::GroupPriority, .name = "cbxGroupPriority", .caption = "Group Priority", .list = true},
};
constexpr KvEditorButton buttons[] = {
    {"Set", "btnSet", KvEditorAction::Submit},
};
constexpr KvEditorLayout kLayout{.objectName = "Tdot1vProtocolPortEdit",
                                 .title = Tdot1vProtocolPortEdit::AddCaption,
                                 .fields = fields,
                                 .buttons = buttons,
                                 .editWidth = 140};

// These are the line edits PrepareAdd clears and PrepareEdit locks. The priority list is not among
// them, so it can be changed in both modes.
constexpr int EditColumns[] = {Column::BasePort, Column::GroupId, Column::GroupVid};

// "-": no priority.
constexpr int NoPriorityPosition = 0;

} // namespace

Tdot1vProtocolPortEdit::Tdot1vProtocolPortEdit(QWidget *parent)
    : KvValueEditor(parent, kLayout)
{
}

void Tdot1vProtocolPortEdit::PrepareAdd()
{
    for (int column : EditColumns) {
        Edit(column)->clear();
        Edit(column)->setEnabled(true);
    }
    // Position 0 must stay the "-" entry in the priority choices this list is given.
    PriorityList()->setCurrentIndex(NoPriorityPosition);
    setWindowTitle(QString::fromUtf8(AddCaption));
}

void Tdot1vProtocolPortEdit::PrepareEdit(const KvEditorValues &values)
{
    SetValues(values);
    for (int column : EditColumns)
        Edit(column)->setEnabled(false);
    setWindowTitle(QString::fromUtf8(EditCaption));
}
