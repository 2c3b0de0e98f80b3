/*
 * Gives the shared method list dialog the enable table, the enable method types, its control names
 * and its refusal texts.
 */
#include "dialogs/aac/TEnableMethodForm.h"

#include "dialogs/aac/KvAacOptions.h"

namespace {

// The method types come from EnableMethod, whose position 5 is local-enable and so ends a list
// like local does.
constexpr KvMethodListKind kind{
    .title = "Enable Method",
    .entry = "1.3.6.1.4.1.32473.12.5.4.1",
    .methods = &KvAacOptions::EnableMethod,
    .rowStatusLabel = "Method List Row Status",
    .nameEdit = "NameEdit",
    .typeLists = {"Type1ComboBox", "Type2ComboBox", "Type3ComboBox", "Type4ComboBox"},
    .groupEdits = {"ServerGroupEdit1", "ServerGroupEdit2", "ServerGroupEdit3", "ServerGroupEdit4"},
    .nameMissing = "Enable MethodList Name must be set.",
    .nameListed = "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
};

} // namespace

TEnableMethodForm::TEnableMethodForm(QWidget *owner)
    : KvMethodListDialog(owner, kind)
{
}
