/*
 * Shows the bridge's VLAN globals in a scalar dialog. Four read-only values appear as static text,
 * and the GVRP status is an editable control using option set A. The Refresh and Set buttons map
 * to the dialog's scalar actions. The constructor reads once, so the values are present when the
 * dialog appears.
 */
#include "dialogs/vlan/TVLanGeneralInfoForm.h"

#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvSyntax;
using enum KvScalarAction;
constexpr uint32_t ro = KvAccess::readonly;

// The values index the rows array, so the order must match it entry for entry.
enum Row { Version, MaxVlanId, MaxSupported, NumVlans, Gvrp };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", integer, ro),
    KvRow("1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", integer, ro),
    KvRow("1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", guage, ro),
    KvRow("1.3.6.1.2.1.17.7.1.1.4", "Num VLANs", guage, ro),
    KvRow("1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", integer, KvAccess::readwrite, &KvViewOptionSets::A),
    KvEndRows(),
};

// Gvrp is the only field without the StaticText look, which makes it the only value Set can
// change. Only NumVlans gets a caption of its own.
constexpr KvScalarField fields[] = {
    {.row = Version, .control = "VlanVersionNumber", .look = KvFieldLook::StaticText},
    {.row = MaxVlanId, .control = "MaxVlanId", .look = KvFieldLook::StaticText},
    {.row = MaxSupported, .control = "MaxSupportedVlans", .look = KvFieldLook::StaticText},
    {.row = NumVlans, .control = "CurrentNumOfVlans", .caption = "Current Num Of VLANs",
     .look = KvFieldLook::StaticText},
    {.row = Gvrp, .control = "GvrpStatus"},
};

constexpr KvScalarButton buttons[] = {
    {"Refresh", "Button_Refresh", Refresh},
    {"Set", "Button_Set", Set},
};

constexpr KvScalarLayout kLayout{
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .size = {420, 230},
};

} // namespace

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    // The first read happens on construction, so the dialog never opens empty.
    Refresh();
}
