#include "dialogs/unisite/TMSInformationForm.h"

#include "binding/KvSNMPListModel.h"
#include "dialogs/unisite/TMSEditForm.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

using Column = TMSInformationForm::Column;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.1", "ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.2", "Device Name", KvSyntax::displaystr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.3", "MAC Address", KvSyntax::macaddress, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.4", "Firmware Version", KvSyntax::displaystr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.5", "Capability", KvSyntax::displaystr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.6", "Platform", KvSyntax::displaystr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.7", "Hold Time", KvSyntax::integer, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.8", "Member Candidate ID", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.9", "Member Password", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.8.1.3.1.10", "Member Row Status", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::D),
    KvEndRows(),
};

// The row status the write sends; the editor's own list is what the user chooses.
constexpr KvTableField fields[] = {
    {.column = Column::RowStatus, .control = "RowStatusValue", .hidden = true},
};

constexpr KvTableLayout kLayout{
    .title = "Member Switch Information",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .del = "btnDelete", .close = "btnClose"},
    .rowStatusColumn = Column::RowStatus,
    .portPages = {},
};

constexpr const char *IdConstraint = "%i{n1x32l2a}";

} // namespace

TMSInformationForm::TMSInformationForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
    , m_editor(new TMSEditForm(*this))
{
    Binding().BindEdits(Column::Id, IdConstraint, {m_editor->IdEdit()});
    Binding().BindEdits(Column::CandidateId, IdConstraint, {m_editor->CandidateEdit()});
    Binding().BindEdits(Column::Password, "%s", {m_editor->PasswordEdit()});
    resize(720, 400);
    Open();
    MaskListColumn(Column::Password);
}

void TMSInformationForm::Add()
{
    m_editor->Prepare();
    m_editor->exec();
}

void TMSInformationForm::AddMember()
{
    QLineEdit *id = m_editor->IdEdit();
    QLineEdit *candidate = m_editor->CandidateEdit();
    if (IsListed(Binding(), Column::Id, id->text().toStdString())) {
        KvMessageBox("There is already a record with the same Member Switch ID. Please modified it.", m_editor,
                     KvMsgButtons::Ok, KvMsgIcon::Warning);
        return;
    }
    if (id->text().isEmpty())
        return void(Refuse("Member Siwitch ID is needed.", id));
    if (candidate->text().isEmpty())
        return void(Refuse("Member Candidate ID is needed.", candidate));
    if (m_editor->RowStatusList()->currentIndex() != TMSEditForm::CreateAndGoPosition)
        return void(Refuse("Member Row State must be createAndGo.", m_editor->RowStatusList()));
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    WriteRow([](KvColumnExclusion &) { return true; });
    m_editor->accept();
}

void TMSInformationForm::Delete()
{
    if (!RowSelected())
        return void(Refuse("Choose the item first.", Button(kLayout.buttons.del)));
    WriteDestroy();
}
