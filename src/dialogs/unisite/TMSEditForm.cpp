#include "dialogs/unisite/TMSEditForm.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using Column = TMSEditForm::Column;

// A member switch ID and a candidate ID: 1 to 32, the focus moving on when full.
constexpr const char *IdConstraint = "%i{n1x32l2a}";
constexpr const char *rowStatuses[] = {"active", "createAndGo", "destroy"};

constexpr KvEditorField fields[] = {
    {Column::Id, "MSIDEdit", "Member Switch ID", IdConstraint},
    {Column::CandidateId, "KeyIDEdit", "Member Candidate ID", IdConstraint},
    {.column = Column::Password, .name = "MS_Password", .caption = "Member Password", .constraint = "%s",
     .look = KvEditorLook::Password},
    {.column = Column::RowStatus, .name = "Row_Status", .caption = "Member Row Status", .list = true,
     .items = rowStatuses},
};
constexpr KvEditorButton buttons[] = {
    {"Set", "btnSet", KvEditorAction::Submit},
    {"Close", "btnClose", KvEditorAction::Close},
};
constexpr KvEditorLayout kLayout{.title = "MS Add", .fields = fields, .buttons = buttons, .size = {340, 170}};

} // namespace

TMSEditForm::TMSEditForm(QWidget *parent)
    : KvValueEditor(parent, kLayout)
{
}

void TMSEditForm::Prepare()
{
    IdEdit()->clear();
    CandidateEdit()->clear();
    CandidateEdit()->setEnabled(true);
    PasswordEdit()->clear();
    // The Row Status list starts empty: the user chooses createAndGo.
    RowStatusList()->setCurrentIndex(-1);
}
