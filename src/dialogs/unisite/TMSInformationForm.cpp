/*
 * Manages the member switches as an SNMP table of ten columns, from ID to row status. Four of
 * those columns are bound to hidden fields that carry the values the editor hands back. Add
 * prepares and runs the owned TMSEditForm, whose Set calls AddMember. AddMember checks the values,
 * copies them into the hidden fields, forces createAndGo and writes the row. Delete refuses
 * without a selection and otherwise writes destroy through WriteDestroy.
 */
#include "dialogs/unisite/TMSInformationForm.h"

#include "binding/KvSNMPListModel.h"
#include "dialogs/unisite/TMSEditForm.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvErrorTexts.h"
#include "support/KvException.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

using Column = TMSInformationForm::Column;

// The entries must stay in Column order, because the Column values index both this array and the
// editor's values.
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

// The member the write sends, as the editor handed it back; the editor's
// own Row Status list is what the user chooses.
constexpr KvTableField fields[] = {
    {.column = Column::Id, .control = "MemberIdValue", .constraint = "%s", .hidden = true},
    {.column = Column::CandidateId, .control = "CandidateIdValue", .constraint = "%s", .hidden = true},
    {.column = Column::Password, .control = "PasswordValue", .constraint = "%s", .hidden = true},
    {.column = Column::RowStatus, .control = "RowStatusValue", .hidden = true},
};

// AddMember reads the editor's values with this dialog's Column values. The two enums must
// therefore agree: for example, Password is 8 in both, so values.at(Column::Password) is the
// editor's password field.
static_assert(int(TMSEditForm::Id) == Column::Id && int(TMSEditForm::CandidateId) == Column::CandidateId
              && int(TMSEditForm::Password) == Column::Password && int(TMSEditForm::RowStatus) == Column::RowStatus);

constexpr KvTableLayout kLayout{
    .title = "Member Switch Information",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .del = "btnDelete", .close = "btnClose"},
    .rowStatusColumn = Column::RowStatus,
    .ports = {},
};

} // namespace

TMSInformationForm::TMSInformationForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
    , m_editor(new TMSEditForm(this))
{
    // The lambda captures this. The editor is a Qt child of the dialog, so it is destroyed with it
    // and cannot call back into a dead dialog.
    m_editor->SetApply([this](const KvEditorValues &values) { return AddMember(values); });
    resize(720, 400);
    Open();
    // Passwords are masked in the member list even though the column is read.
    MaskListColumn(Column::Password);
}

void TMSInformationForm::Add()
{
    // Prepare runs before every exec, so the values of the previous member never appear in a new
    // one.
    m_editor->Prepare();
    m_editor->exec();
}

bool TMSInformationForm::AddMember(const KvEditorValues &values)
{
    const QString id = values.at(Column::Id);
    // The duplicate check comes first, so even an empty ID is looked up in the Id column of the
    // rows already read.
    if (IsListed(Binding(), Column::Id, id.toStdString())) {
        KvMessageBox("There is already a record with the same Member Switch ID. Please modified it.", m_editor,
                     KvMsgButtons::Ok, KvMsgIcon::Warning);
        // Here the warning is shown directly instead of through Refuse, with the editor as its
        // parent, so it appears over the modal editor.
        return false;
    }
    if (id.isEmpty())
        return Refuse("Member Siwitch ID is needed.", m_editor->IdEdit());
    if (values.at(Column::CandidateId).isEmpty())
        return Refuse("Member Candidate ID is needed.", m_editor->CandidateEdit());
    // The comparison is against the option's text. After Prepare the list has no choice, so an
    // untouched list fails here.
    if (values.at(Column::RowStatus) != QLatin1String(KvViewOptionSets::CreateAndGo))
        return Refuse("Member Row State must be createAndGo.", m_editor->RowStatusList());
    // Copying the values comes first; SetRowStatus then overrides the copied status with
    // createAndGo.
    KvTakeValues(*this, values);
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    // The editor reports its write in a box, the member list only reads.
    if (WriteRow([](KvColumnExclusion &) { return true; }))
        KvMessageBox(ErrorText(KvErr::Ok), m_editor);
    // True is returned whatever WriteRow reported; only the success box depends on it.
    return true;
}

void TMSInformationForm::Delete()
{
    // Refuse's result is discarded, and the message is anchored to the Delete button.
    if (!RowSelected())
        return void(Refuse("Choose the item first.", Button(kLayout.buttons.del)));
    WriteDestroy();
}
