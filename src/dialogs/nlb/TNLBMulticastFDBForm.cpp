/*
 * Lays out the NLB multicast table for KvNlbFdbDialog: entries indexed by VLAN and MAC address,
 * each with egress ports and a row status. The base class supplies all the add, set and delete
 * behaviour. The text passed to it is the refusal shown when an index field is empty.
 */
#include "dialogs/nlb/TNLBMulticastFDBForm.h"

#include "views/catalogue/KvViewOptionSets.h"

namespace {

enum Column { Vlan, Mac, EgressPorts, RowStatus };

// VLAN and MAC come first, so indexCount 2 covers them and the base class finds the MAC at
// position 1.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.77.3.2.1.1", "VLAN Index", KvSyntax::guage, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.77.3.2.1.2", "MAC Address", KvSyntax::macaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.77.3.2.1.3", "Egress Ports", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.77.3.2.1.4", "Row Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::E),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {Vlan, "VIDEdit", "%i{n1x4094}", nullptr, "VLAN ID"},
    {Mac, "MACEdit", "%h", nullptr, KvNlbFdbDialog::MacCaption},
    {RowStatus, "RowStatusComBo", nullptr, nullptr, nullptr, true},
};

// Egress ports have no field entry. They are bound as the layout's ports column instead.
constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = KvNlbFdbDialog::Buttons,
    .rowStatusColumn = RowStatus,
    .ports = {.column = EgressPorts, .stacking = true},
    .counter = {.name = "ST_Count", .caption = "Samples"},
};

} // namespace

TNLBMulticastFDBForm::TNLBMulticastFDBForm(QWidget *owner)
    : KvNlbFdbDialog(owner, kLayout, "Please Input VLAN ID and MAC Address!")
{
}
