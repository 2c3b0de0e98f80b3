/*
 * Shows the IGMP router ports of each VLAN, keyed by the VID index. The static, dynamic and
 * forbidden port maps each get their own stacked page. Only the layout is given here; the
 * behaviour is KvRouterPortsDialog's.
 */
#include "dialogs/igmp/TIGMPRouterPortsForm.h"

namespace {

using namespace KvSyntax;

constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("VID", integer),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.4.1.5", "Static Router Ports", bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.4.1.10", "Dynamic Router Ports", bitstr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.4.1.15", "Forbidden Router Ports", bitstr, KvAccess::readwrite),
    KvEndRows(),
};

// The pages use KvRouterPortsDialog's column numbers, which must point at the matching rows above:
// static, dynamic and forbidden after the VID.
constexpr KvTablePortPage pages[] = {
    {KvRouterPortsDialog::Static, "Static Ports"},
    {KvRouterPortsDialog::Dynamic, "Dynamic Ports"},
    {KvRouterPortsDialog::Forbidden, "Forbidden Ports"},
};

constexpr KvTableLayout kLayout{
    .title = "IGMP Router Ports",
    .rows = rows,
    .indexCount = 1,
    .buttons = {.refresh = "btnRefresh", .edit = "btnSet", .close = "btnClose", .editCaption = "Set"},
    .ports = {.pages = pages, .stacking = true},
    .counter = {.name = "lblCount", .caption = "Samples"},
};

} // namespace

TIGMPRouterPortsForm::TIGMPRouterPortsForm(QWidget *owner)
    : KvRouterPortsDialog(owner, kLayout, {}, false)
{
}
