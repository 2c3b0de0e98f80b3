/*
 * Defines the ARP spoofing prevention gateway table, indexed by gateway IP and MAC, with a
 * writable port list and status. Add checks both addresses, marks the row createAndGo and writes
 * it, leaving the port list out when no box is checked. Delete destroys the selected row through
 * the base. dotBeforeNonDigit picks between two wordings of the bad IP refusal.
 */
#include "dialogs/ipmac/TARPSpoofingPreventMgmtForm.h"

#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

enum Column { Ip, Mac, PortList, Status };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.62.3.1.1.1", "Gateway IP", KvSyntax::ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.62.3.1.1.2", "Gateway MAC", KvSyntax::macaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.62.3.1.1.3", "Ports", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.62.3.1.1.4", "Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::E),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {Ip, "IPAddressEdit", "%s{l16}", nullptr, KvIpMacDialog::IpCaption},
    {Mac, "MACAddressEdit", "%s{l12}", nullptr, KvIpMacDialog::MacCaption},
    {Status, "StatusComboBox", nullptr, nullptr, nullptr, true},
};

constexpr KvTableLayout kLayout{
    .title = "ARP Spoofing Prevent Managment Table",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "RefreshBtn", .add = "AddBtn", .del = "DeleteBtn"},
    .rowStatusColumn = Status,
    .ports = {.column = PortList},
    .counter = {.name = "ST_Count"},
    .asynchronous = false,
};

// A dot followed by a character that is not a digit, before any other fault
// of the address (its first 15 characters, read from the left).
bool dotBeforeNonDigit(const std::string &text)
{
    // Example: "10.a" passes the digits 1 and 0, then finds a dot followed by 'a', giving true and
    // the three-space wording. "1a.2" stops at 'a' with false, "1." ends right after its dot with
    // false, and anything past the 15th character is never seen.
    const std::string head = text.substr(0, 15);
    if (head.empty() || head.front() == '.')
        return false;
    for (std::size_t k = 0; k < head.size(); ++k) {
        const char c = head[k];
        if (c == '.') {
            if (k + 1 >= head.size())
                return false;
            if (head[k + 1] < '0' || head[k + 1] > '9')
                return true;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    return false;
}

} // namespace

TARPSpoofingPreventMgmtForm::TARPSpoofingPreventMgmtForm(QWidget *owner)
    : KvIpMacDialog(owner, kLayout)
{
    resize(760, 620);
    Open();
}

std::string TARPSpoofingPreventMgmtForm::IpRefusal(const std::string &text) const
{
    return dotBeforeNonDigit(text) ? "Please input a valid   IP" : "Please input a valid IP";
}

void TARPSpoofingPreventMgmtForm::Add()
{
    if (!AddressesValid())
        return;
    // Set before WriteRow so that the written row carries createAndGo.
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    // No port checked: the switch's own default port set applies.
    const bool portsChosen = AnyPortChecked(ModelPorts);
    WriteRow([portsChosen](KvColumnExclusion &exclusion) {
        if (!portsChosen)
            exclusion.Exclude(PortList);
        return true;
    });
}

void TARPSpoofingPreventMgmtForm::Delete()
{
    WriteDestroy();
}
