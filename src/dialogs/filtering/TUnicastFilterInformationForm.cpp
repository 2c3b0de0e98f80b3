/*
 * Static unicast filter dialog. It has the same five columns as the multicast dialog, but the port
 * list is a single port group, "Allow To Go To Port", and the Set button is wired to Add. Add
 * writes a "permanent" entry only when the VLAN and MAC are filled in and fewer than two ports are
 * checked. Delete needs only the index fields filled, not a selected row, and then writes
 * "invalid".
 */
#include "dialogs/filtering/TUnicastFilterInformationForm.h"

#include "panel/PortUnitFormUnit.h"

#include <QCheckBox>

#include <algorithm>

namespace {

constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("VLAN ID", KvSyntax::guage),
    KvRow("1.3.6.1.2.1.17.7.1.3.1.1.1", "Unicast Address", KvSyntax::macaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.2.1.17.7.1.3.1.1.2", "Receive Port", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.2.1.17.7.1.3.1.1.3", "Allowed To Go To", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.2.1.17.7.1.3.1.1.4", "Status", KvSyntax::integer, KvAccess::readwrite,
          &KvStaticFilterDialog::StatusOptions),
    KvEndRows(),
};

using Column = KvStaticFilterDialog::Column;

constexpr KvTableField fields[] = {
    {Column::Vlan, "ED_UnicastVID", "%i{n1x4094}", nullptr, "VLAN ID"},
    {Column::Mac, "UnicastAddress", "%h", nullptr, "MAC  Address"},
    {Column::ReceivePort, "ReceiveEdit", "%i", nullptr, nullptr, true},
    {Column::Status, "UStatus", nullptr, nullptr, nullptr, true},
};

constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 3,
    .fields = fields,
    .buttons = {.refresh = "RefreshBtn", .add = "SetBtn", .del = "btnDelete", .close = "CloseBtn"},
    .rowStatusColumn = Column::Status,
    .ports = {.column = Column::PortList, .group = "Allow To Go To Port"},
    .counter = {.name = "ST_Count"},
};

} // namespace

// The base constructor already opens the dialog and sets up the list columns, so there is nothing
// more to do here.
TUnicastFilterInformationForm::TUnicastFilterInformationForm(QWidget *owner)
    : KvStaticFilterDialog(owner, kLayout)
{
}

void TUnicastFilterInformationForm::Add()
{
    if (!EntryAddressed())
        return;
    const auto &boxes = Ports()->CheckBoxList();
    // Zero or one checked port passes. For example, two or three checked boxes are refused with
    // the port view as the control pointed at, and nothing is written.
    if (std::count_if(boxes.begin(), boxes.end(), [](const QCheckBox *box) { return box->isChecked(); }) >= 2)
        return void(Refuse("Allow To Go To Port just for one Port.", Ports()));
    WritePermanent();
}

void TUnicastFilterInformationForm::Delete()
{
    // Delete uses the index fields as typed, so an entry can be removed by its VLAN and MAC
    // without being selected in the list.
    if (!IndexFieldsFilled("Please select which entry you want to delete."))
        return;
    WriteInvalid();
}
