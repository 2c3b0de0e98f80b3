/*
 * Clears dynamic IP multicast entries through three scalar values: VLAN, address and action. The
 * constructor reads the current values once. Set checks the VLAN and the address, then writes all
 * three values together.
 */
#include "dialogs/igmp/TIGMPSnoopingClearDnyIpMultForm.h"

#include "dialogs/igmp/KvSnoopingTexts.h"
#include "support/KvOptionList.h"

#include <QLineEdit>

namespace {

using namespace KvSyntax;
constexpr uint32_t rw = KvAccess::readwrite;

// The action's choices; the zero row with a null name ends the list.
const KvOptionRow actionRows[] = {{1, "all"}, {2, "vlan"}, {3, "group"}, {4, "other"}, {0, nullptr}};
const KvOptionList actionOptions(actionRows);

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.12.2.1", "VLAN ID", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.12.2.2", "IP", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.12.2.3", "Action", integer, rw, &actionOptions),
    KvEndRows(),
};

using Row = TIGMPSnoopingClearDnyIpMultForm::Row;
using enum KvScalarAction;

constexpr KvScalarField fields[] = {
    {.row = Row::Vlan, .control = "VLANIDEdit", .constraint = "%i{n0x4094l4}", .caption = "VLAN ID"},
    {.row = Row::Address, .control = "IPEdit", .constraint = "%s{l16}", .caption = "Multicast IP Address"},
    {.row = Row::Action, .control = "MulticastActionList", .caption = "Multicast Action"},
};

constexpr KvScalarButton buttons[] = {
    {"Set", "btnSet", Set},
    {"Close", "btnClose", Close},
};

constexpr KvScalarLayout kLayout{
    .title = "IGMP Snooping Clear Dynamic IP Multicast",
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .asynchronous = false,
    .size = {420, 160},
};

} // namespace

TIGMPSnoopingClearDnyIpMultForm::TIGMPSnoopingClearDnyIpMultForm(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    // Fills the controls with the switch's current values when the dialog opens.
    ReadBinding(Binding());
}

void TIGMPSnoopingClearDnyIpMultForm::Set()
{
    QLineEdit *vlan = Edit(Vlan);
    QLineEdit *address = Edit(Address);
    // The checks run in order and stop at the first refusal; nothing is written until all of them
    // pass.
    if (vlan->text().isEmpty())
        return void(Refuse("VLAN ID can't be empty.", vlan));
    const std::string text = address->text().toStdString();
    if (text.empty())
        return void(Refuse("Multicast IP Address can't be empty.", address));
    // For example, ".224.0.0.1" is refused with "valid IP", and "224.0.0" with "valid ip".
    if (const char *refusal = KvMulticastIpRefusal(text))
        return void(Refuse(refusal, address));
    // The action list is not checked; whatever it shows is sent with the two edits.
    WriteBinding(Binding());
}
