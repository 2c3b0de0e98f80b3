/*
 * Builds the SSH user editor from a constant layout: a read-only user name, the auth mode list,
 * and the host name and address edits. Choosing a mode enables the host fields only for the
 * host-based mode.
 */
#include "dialogs/secure/TSSHUserCtrlEdit.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using Column = TSSHUserCtrlEdit::Column;

constexpr KvEditorField fields[] = {
    {.column = Column::UserName, .name = "edtUserName", .caption = "User Name", .constraint = "%s",
     .look = KvEditorLook::ReadOnly},
    {.column = Column::AuthMode, .name = "cbxAuthMode", .caption = "Auth Mode", .list = true},
    {Column::HostName, "edtHostName", "Host Name", "%s{l32}"},
    {Column::HostIp, "edtHostIP", "Host IP Address", "%s{I}"},
};
constexpr KvEditorButton buttons[] = {
    {"Set", "btnSet", KvEditorAction::Submit},
};
constexpr KvEditorLayout kLayout{
    .title = "SSH User Control", .fields = fields, .buttons = buttons, .size = {360, 160}};

} // namespace

TSSHUserCtrlEdit::TSSHUserCtrlEdit(QWidget *parent)
    : KvValueEditor(parent, kLayout)
{
    // activated fires only on a user's choice. A mode set from code needs an explicit
    // ApplyAuthMode call.
    connect(ModeList(), &QComboBox::activated, this, [this] { ApplyAuthMode(); });
}

void TSSHUserCtrlEdit::ApplyAuthMode()
{
    const bool hostBased = ModeList()->currentText() == QLatin1String(HostBased);
    HostNameEdit()->setEnabled(hostBased);
    HostIpEdit()->setEnabled(hostBased);
}
