/*
 * Builds the Dot3 pause table dialog. The list shows each port's admin and operating pause modes,
 * the admin mode can be edited through a combo box of the four mode names, and the in and out
 * pause frame counters go to KvDot3Dialog for its counter panel. EditRow writes only the admin
 * mode to the selected port. It does so only when the dialog is ready and idle, a row is selected
 * and a mode is chosen.
 */
#include "dialogs/dot3/Tdot3PauseForm.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvOptionList.h"

#include <QComboBox>

namespace {

// Values 1 to 4 are shown by name in both mode columns; the row {0, nullptr} ends the list.
const KvOptionRow modeRows[] = {
    {1, "disabled"}, {2, "enabledXmit"}, {3, "enabledRcv"}, {4, "enabledXmitAndRcv"}, {0, nullptr}};
const KvOptionList modeNames(modeRows);

enum Column { Index, AdminMode, OperateMode };

const KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.2.1.10.7.2.1.1", "Index", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.2.1.10.7.10.1.1", "Admin Mode", KvSyntax::integer, KvAccess::readwrite, &modeNames),
    KvRow("1.3.6.1.2.1.10.7.10.1.2", "Operate Mode", KvSyntax::integer, KvAccess::readonly, &modeNames),
    KvEndRows(),
};

constexpr KvSNMPVarDesc counterRows[] = {
    KvRow("1.3.6.1.2.1.10.7.10.1.3", "In Pause Frames", KvSyntax::counter, KvAccess::readonly),
    KvRow("1.3.6.1.2.1.10.7.10.1.4", "Out Pause Frames", KvSyntax::counter, KvAccess::readonly),
    KvEndRows(),
};

constexpr const char *counterCaptions[] = {"In Pause Frame", "Out Pause Frame"};

constexpr KvTableField fields[] = {
    {Index, "edtIndex", "%i", nullptr, nullptr, true},
    {AdminMode, "cbxAdminMode", nullptr, nullptr, "Admin Mode"},
};

constexpr KvTableLayout kLayout{
    .title = "Dot3 Pause Table",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .edit = "btnSet", .stop = "btnStop", .close = "btnClose",
                .editCaption = "Set"},
    .asynchronous = true,
    .growsOffStandardDpi = true,
};

} // namespace

Tdot3PauseForm::Tdot3PauseForm(QWidget *owner)
    : KvDot3Dialog(owner, kLayout, counterRows, counterCaptions)
{
    resize(520, 560);
    Open();
    // Wide enough for its longest mode, "enabledXmitAndRcv".
    List(AdminMode)->setSizeAdjustPolicy(QComboBox::AdjustToContents);
}

void Tdot3PauseForm::ClearEditor()
{
    KvDot3Dialog::ClearEditor();
    ClearListsAndPorts();
}

void Tdot3PauseForm::EditRow()
{
    // Each check ends the edit on failure. RequireIdle refuses with the layout's notComplete text
    // while the binding is in use.
    if (!Ready() || !RequireIdle(Binding(), Layout().notComplete) || !RowSelected())
        return;
    // A negative position means no mode is chosen in the combo box. The refusal then points at
    // that control and nothing is written.
    if (Position(AdminMode) < 0)
        return void(Refuse(Layout().notComplete, Control(AdminMode)));
    Binding().request.alive = true;
    // The admin mode alone: the port is the instance.
    WriteRow([](KvColumnExclusion &exclusion) {
        // Every row except AdminMode is left out of the write. The index and the read-only
        // operating mode are therefore not sent, and the port still addresses the entry as the
        // instance.
        exclusion.ExcludeUnless([](int row) { return row == AdminMode; });
        return true;
    });
}
