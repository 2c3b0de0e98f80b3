/*
 * Sets up the MLD snooping router ports dialog entirely through constant tables and hands them to
 * KvRouterPortsDialog, which does the work. The tables give the columns (a VLAN index, then
 * static, dynamic and forbidden port lists), one port page per list, the buttons and sample
 * counter, and a behaviour that makes closing wait for readiness.
 */
#include "dialogs/igmp/TMLD_SnoopingRouterPortsForm.h"

namespace {

using namespace KvSyntax;

// One index column, the VLAN ID, to match indexCount 1; of the three port lists only the static
// and forbidden ones are writable.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.34.3.4.1.1", "Router Ports VLAN ID", integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.34.3.4.1.2", "Router Static Port List", bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.34.3.4.1.3", "Dynamic Port List", bitstr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.34.3.4.1.4", "Router Forbidden Port List", bitstr, KvAccess::readwrite),
    KvEndRows(),
};

constexpr KvTablePortPage pages[] = {
    {KvRouterPortsDialog::Static, "Static Ports"},
    {KvRouterPortsDialog::Dynamic, "Dynamic Ports"},
    {KvRouterPortsDialog::Forbidden, "Forbidden Ports"},
};

constexpr KvTableLayout kLayout{
    .title = "MLD Snooping Router Ports",
    .rows = rows,
    .indexCount = 1,
    .buttons = {.refresh = "btnRefresh", .edit = "btnSet", .stop = "btnStop", .close = "btnClose",
                .editCaption = "Set"},
    .ports = {.pages = pages},
    .counter = {.name = "lblCount", .caption = "Samples"},
};

constexpr KvSnoopingBehaviour behaviour{.closeNeedsReady = true};

} // namespace

TMLD_SnoopingRouterPortsForm::TMLD_SnoopingRouterPortsForm(QWidget *owner)
    : KvRouterPortsDialog(owner, kLayout, behaviour, true)
{
}
