/*
 * Gives the shared method list dialog the login table, the login method types, its control names
 * and its refusal texts.
 */
#include "dialogs/aac/TLoginMethodListForm.h"

#include "dialogs/aac/KvAacOptions.h"

namespace {

// Its control names differ from the enable form's, so each name here must match this form's
// widgets.
constexpr KvMethodListKind kind{
    .title = "Login Method Control",
    .entry = "1.3.6.1.4.1.32473.12.5.3.1",
    .methods = &KvAacOptions::LoginMethod,
    .rowStatusLabel = "Row Status",
    .nameEdit = "ListnameEdit",
    .typeLists = {"ComboBoxType1", "ComboBoxType2", "ComboBoxType3", "ComboBoxType4"},
    .groupEdits = {"Server1Edit", "Server2Edit", "Server3Edit", "Server4Edit"},
    .nameMissing = "AAC Login Method List Name must be set.",
    .nameListed = "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
};

} // namespace

TLoginMethodListForm::TLoginMethodListForm(QWidget *owner)
    : KvMethodListDialog(owner, kind)
{
}
