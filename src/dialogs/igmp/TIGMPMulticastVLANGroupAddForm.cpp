/*
 * Describes the add-group editor: three edits, a status list, and Add and Close buttons. Prepare
 * resets it before each use; Add hands the typed values to the apply function its owner sets.
 */
#include "dialogs/igmp/TIGMPMulticastVLANGroupAddForm.h"

#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using Column = TIGMPMulticastVLANGroupAddForm::Column;

// The column numbers key the values handed back, so they must match the group list's columns.
constexpr KvEditorField fields[] = {
    {Column::Vlan, "VLANIDEdit", "VLAN ID", "%i{n2x4094l4}"},
    {Column::FromIp, "FromIPEdit", "From IP", "%s"},
    {Column::ToIp, "ToIPEdit", "To IP", "%s"},
    {.column = Column::Status, .name = "StatusList", .caption = "Status", .list = true},
};
constexpr KvEditorButton buttons[] = {
    {"Add", "btnAdd", KvEditorAction::Submit},
    {"Close", "btnClose", KvEditorAction::Close},
};
constexpr KvEditorLayout kLayout{.objectName = "TIGMPMulticastVLANGroupAddForm",
                                 .fields = fields,
                                 .buttons = buttons,
                                 .size = {340, 170}};

} // namespace

TIGMPMulticastVLANGroupAddForm::TIGMPMulticastVLANGroupAddForm(QWidget *parent)
    : KvValueEditor(parent, kLayout)
{
}

void TIGMPMulticastVLANGroupAddForm::Prepare()
{
    // The fields are cleared on every opening, so nothing from the previous add is shown.
    for (QLineEdit *edit : {VlanEdit(), FromEdit(), ToEdit()}) {
        edit->clear();
        edit->setEnabled(true);
    }
    // findText gives -1 when no entry reads createAndGo, which leaves the list with no selection.
    StatusList()->setCurrentIndex(StatusList()->findText(QString::fromUtf8(KvViewOptionSets::CreateAndGo)));
    // Disabled so that every new group is created with createAndGo.
    StatusList()->setEnabled(false);
}
