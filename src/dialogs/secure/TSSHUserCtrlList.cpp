/*
 * Lists the SSH users and edits them through the owned TSSHUserCtrlEdit. Selecting a row copies
 * its values into the editor and applies the auth-mode rule. EditRow does the same and opens the
 * editor modally. The editor's Set calls SetUser, which checks the host address, copies the values
 * into the hidden fields and writes the row. Host name and address are left out of the write
 * unless the user is host-based.
 */
#include "dialogs/secure/TSSHUserCtrlList.h"

#include "dialogs/secure/TSSHUserCtrlEdit.h"
#include "snmp/KvRequestSteps.h"
#include "platform/KvPlatform.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTreeView>

namespace {

// The host-based name here must match the editor's HostBased text, because SetUser compares the
// chosen text with it.
const KvOptionRow modeRows[] = {{1, "hostbased"}, {2, "password"}, {3, "publickey"}, {0, nullptr}};
const KvOptionList authMode(modeRows);

using Column = TSSHUserCtrlList::Column;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.6.4.1.1.1", "UserName", KvSyntax::displaystr, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.6.4.1.1.2", "Authtication Mode", KvSyntax::integer, KvAccess::readwrite, &authMode),
    KvRow("1.3.6.1.4.1.32473.12.6.4.1.1.3", "Host Name", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.6.4.1.1.4", "Host IP", KvSyntax::ipaddress, KvAccess::readwrite),
    KvEndRows(),
};

// The user the write sends: the selected one, as the editor handed it back.
constexpr KvTableField fields[] = {
    {.column = Column::UserName, .control = "UserNameValue", .constraint = "%s", .hidden = true},
    {.column = Column::AuthMode, .control = "AuthModeValue", .hidden = true},
    {.column = Column::HostName, .control = "HostNameValue", .constraint = "%s", .hidden = true},
    {.column = Column::HostIp, .control = "HostIpValue", .constraint = "%s", .hidden = true},
};

// Values pass between the editor and this list by column number, so both enums must keep the same
// order.
static_assert(int(TSSHUserCtrlEdit::UserName) == Column::UserName && int(TSSHUserCtrlEdit::AuthMode) == Column::AuthMode
              && int(TSSHUserCtrlEdit::HostName) == Column::HostName && int(TSSHUserCtrlEdit::HostIp) == Column::HostIp);

constexpr KvTableLayout kLayout{
    .title = "SSH User Control Table",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .edit = "btnEdit", .close = "btnClose"},
    .ports = {},
    .counter = {.name = "ST_Count", .caption = "Sample"},
    .asynchronous = true,
    .growsOffStandardDpi = true,
};

} // namespace

TSSHUserCtrlList::TSSHUserCtrlList(QWidget *owner)
    : KvTableDialog(owner, kLayout)
    , m_editor(new TSSHUserCtrlEdit(this))
{
    // The editor's Set runs SetUser; a false return keeps the editor open.
    m_editor->SetApply([this](const KvEditorValues &values) { return SetUser(values); });
    connect(ListView(), &QTreeView::doubleClicked, this, [this] { EditRow(); });
    resize(580, 340);
    Open();
    KvCopyChoices(*this, *m_editor, {Column::AuthMode});
}

void TSSHUserCtrlList::ShowSelectedUser()
{
    m_editor->SetValues(KvFieldValues(*this, {Column::UserName, Column::AuthMode, Column::HostName, Column::HostIp}));
    // activated fires only on a user's choice, so the host fields are enabled or disabled here,
    // after the values are set.
    m_editor->ApplyAuthMode();
}

void TSSHUserCtrlList::EditorStateChanged()
{
    if (RowSelected())
        ShowSelectedUser();
}

void TSSHUserCtrlList::EditRow()
{
    // The selected row, not what an earlier editor left in the fields.
    if (!TargetSelectedRow(true))
        return;
    ShowSelectedUser();
    m_editor->exec();
}

bool TSSHUserCtrlList::SetUser(const KvEditorValues &values)
{
    const bool hostBased = values.at(Column::AuthMode) == QLatin1String(HostBased);
    // A host-based user is reached at its host's address: a text that is no
    // address would fail on the device or name another host.
    if (hostBased && !KvIsDottedQuad(values.at(Column::HostIp).toStdString())) {
        // Refused before anything is written. Returning false keeps the editor open with the focus
        // on the address.
        KvMessageBox("Please input a valid ip", m_editor);
        m_editor->HostIpEdit()->setFocus();
        return false;
    }
    KvTakeValues(*this, values);
    WriteRow([hostBased](KvColumnExclusion &exclusion) {
        if (!hostBased) {
            // For a password or public key user the host fields are not sent, whatever they hold.
            exclusion.Exclude(Column::HostName);
            exclusion.Exclude(Column::HostIp);
        }
        return true;
    });
    return true;
}
