/*
 * Lays out the NLB unicast table for KvNlbFdbDialog: entries indexed by MAC address alone, each
 * with egress ports and a row status. The base class does the editing, with this dialog's own
 * refusal text for an empty MAC.
 */
#include "dialogs/nlb/TNLBUnicastFDBForm.h"

#include "views/catalogue/KvViewOptionSets.h"

namespace {

enum Column { Mac, EgressPorts, RowStatus };

// With indexCount 1, the MAC is both the only index and the last one, so the base class finds it
// at position 0.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.77.3.1.1.1", "MAC Address", KvSyntax::macaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.77.3.1.1.2", "Egress Ports", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.77.3.1.1.3", "Row Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::E),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {Mac, "MACEdit", "%h", nullptr, KvNlbFdbDialog::MacCaption},
    {RowStatus, "RowStatusComBo", nullptr, nullptr, nullptr, true},
};

// Egress ports have no field entry. They are bound as the layout's ports column instead.
constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = KvNlbFdbDialog::Buttons,
    .rowStatusColumn = RowStatus,
    .ports = {.column = EgressPorts, .stacking = true},
    .counter = {.name = "ST_Count", .caption = "Samples"},
};

} // namespace

TNLBUnicastFDBForm::TNLBUnicastFDBForm(QWidget *owner)
    : KvNlbFdbDialog(owner, kLayout, "Please Input MAC Address!")
{
}
