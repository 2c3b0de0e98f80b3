/*
 * Lists the groups the switch learned from multicast data, indexed by VLAN and group address. The
 * router ports are shown in one stacked port view. The VID appears in a static text, and the group
 * and timers appear in read-only edits. Only Clear Group can be changed: Set writes the selected
 * row and waits for the answer, then resets the editor and starts a new read.
 */
#include "dialogs/igmp/TIGMPSnoopingDataDrivenLearingGroupForm.h"

#include "dialogs/igmp/KvSnoopingTexts.h"
#include "support/KvOptionList.h"

#include <QLineEdit>

namespace {

using namespace KvSyntax;
using Column = TIGMPSnoopingDataDrivenLearingGroupForm::Column;
constexpr uint32_t ro = KvAccess::readonly;

// The choices of Clear Group; the zero row with a null name ends the list.
const KvOptionRow clearRows[] = {{1, "other"}, {2, "clear"}, {0, nullptr}};
const KvOptionList clearOptions(clearRows);

constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("VID", integer),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.3.1.1", "Group Addr", ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.3.1.2", "Router Ports", bitstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.3.1.3", "Up Time", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.3.1.4", "Expiry Time", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.3.1.100", "Clear Group", integer, KvAccess::readwrite, &clearOptions),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {.column = Column::Group, .control = "GroupIPAddressEdit", .constraint = "%s{I}", .caption = "Group IP Address"},
    {.column = Column::UpTime, .control = "UpTimeEdit", .constraint = "%i"},
    {.column = Column::Expiry, .control = "ExpiryTimeEdit", .constraint = "%i"},
    {.column = Column::ClearGroup, .control = "ClearGroupList"},
};

// The VID has no field of its own, so it is shown as static text.
constexpr KvSnoopingText texts[] = {
    {Column::Vlan, "VID", "VIDText"},
};

constexpr KvTableLayout kLayout{
    .title = "IGMP Snooping Data Driven Learning Group Table",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .edit = "btnSet", .stop = "btnStop", .close = "btnClose",
                .editCaption = "Set"},
    .ports = {.column = Column::Router, .stacking = true},
    .counter = {.name = "lblCount", .caption = "Samples"},
};

} // namespace

TIGMPSnoopingDataDrivenLearingGroupForm::TIGMPSnoopingDataDrivenLearingGroupForm(QWidget *owner)
    : KvSnoopingDialog(owner, kLayout, KvSnoopingTexts::GroupList)
{
    AddStaticTexts(texts);
    // The group address and timers can only be read; Set changes only Clear Group.
    for (int column : {Column::Group, Column::UpTime, Column::Expiry})
        Edit(column)->setReadOnly(true);
    resize(760, 560);
    OpenAndRead();
}

void TIGMPSnoopingDataDrivenLearingGroupForm::EditRow()
{
    // Nothing happens without a selected row; while the dialog is not ready, Set is refused with
    // "Get data not complete!".
    if (!RowSelected() || !RequireLoaded())
        return;
    // The write waits for its answer; the list is read again afterwards.
    {
        // The synchronous mode lasts only for this block, so it ends before StartRead begins the
        // new read.
        KvSynchronousMode synchronous(Binding());
        // No column is excluded from the write.
        WriteOnly([](KvColumnExclusion &) { return true; });
    }
    ResetEditor();
    // The list is not ready again until this read ends. A read that cannot start leaves the dialog
    // ready.
    StartRead();
}
