/*
 * Builds the relay entry editor on KvValueEditor from two text fields and Set and Close buttons,
 * sized 340 by 120. Prepare resets it before each add.
 */
#include "dialogs/dhcprelay/TNewBootpCtrlForm.h"

#include <QLineEdit>

namespace {

using Column = TNewBootpCtrlForm::Column;

constexpr KvEditorField fields[] = {
    {Column::Interface, "Edit1", "Interface Name"},
    {Column::Server, "Edit2", "DHCP Server IP"},
};
constexpr KvEditorButton buttons[] = {
    {"Set", "btnSet", KvEditorAction::Submit},
    {"Close", "btnClose", KvEditorAction::Close},
};
constexpr KvEditorLayout kLayout{.fields = fields, .buttons = buttons, .size = {340, 120}};

} // namespace

TNewBootpCtrlForm::TNewBootpCtrlForm(QWidget *parent)
    : KvValueEditor(parent, kLayout)
{
}

void TNewBootpCtrlForm::Prepare()
{
    // The name is fixed to InterfaceName and locked, so only the server address can be typed.
    NameEdit()->setText(QString::fromUtf8(InterfaceName));
    NameEdit()->setEnabled(false);
    ServerEdit()->setEnabled(true);
    ServerEdit()->clear();
}
