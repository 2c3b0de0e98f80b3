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

constexpr KvTableLayout kLayout{
    .title = "SSH User Control Table",
    .rows = rows,
    .indexCount = 1,
    .fields = {},
    .buttons = {.refresh = "btnRefresh", .edit = "btnEdit", .close = "btnClose"},
    .portPages = {},
    .counter = "ST_Count",
    .counterCaption = "Sample",
    .asynchronous = true,
    .growsOffStandardDpi = true,
};

} // namespace

TSSHUserCtrlList::TSSHUserCtrlList(QWidget *owner)
    : KvTableDialog(owner, kLayout)
    , m_editor(new TSSHUserCtrlEdit(*this))
{
    Binding().BindEdits(Column::UserName, "%s", {m_editor->UserEdit()});
    Binding().BindDropDownList(Column::AuthMode, m_editor->ModeList());
    Binding().BindEdits(Column::HostName, "%s{l32}", {m_editor->HostNameEdit()});
    Binding().BindEdits(Column::HostIp, "%s{I}", {m_editor->HostIpEdit()});
    connect(ListView(), &QTreeView::doubleClicked, this, [this] { EditRow(); });
    resize(580, 340);
    Open();
}

void TSSHUserCtrlList::EditorStateChanged()
{
    if (RowSelected())
        m_editor->ApplyAuthMode();
}

void TSSHUserCtrlList::EditRow()
{
    // The selected row, not what an earlier editor left in the fields.
    if (!TargetSelectedRow(true))
        return;
    m_editor->ApplyAuthMode();
    m_editor->exec();
}

void TSSHUserCtrlList::SetUser()
{
    const bool hostBased = m_editor->ModeList()->currentText() == QLatin1String(HostBased);
    // A host-based user is reached at its host's address: a text that is no
    // address would fail on the device or name another host.
    if (hostBased && !KvIsDottedQuad(m_editor->HostIpEdit()->text().toStdString())) {
        KvMessageBox("Please input a valid ip", m_editor);
        m_editor->HostIpEdit()->setFocus();
        return;
    }
    WriteRow([hostBased](KvColumnExclusion &exclusion) {
        if (!hostBased) {
            exclusion.Exclude(Column::HostName);
            exclusion.Exclude(Column::HostIp);
        }
        return true;
    });
    m_editor->accept();
}
