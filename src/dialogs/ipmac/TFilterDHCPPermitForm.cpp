/*
 * Defines the DHCP offer permit table, indexed by server IP and client MAC, with a writable port
 * list and status. Add needs one of the first 56 port boxes checked and both addresses valid, then
 * writes the row as createAndGo with every writable column. Delete destroys the selected row.
 * Every bad IP gets the same refusal.
 */
#include "dialogs/ipmac/TFilterDHCPPermitForm.h"

#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

enum Column { Ip, Mac, PortList, Status };

// The port boxes an Add looks at.
constexpr int PermitPortBoxes = 56;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.37.1.1.1.1", "Server IP", KvSyntax::ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.37.1.1.1.2", "Client MAC", KvSyntax::macaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.37.1.1.1.3", "Ports", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.37.1.1.1.4", "Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::D),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {Ip, "IPAddressEdit", "%s{l15}", nullptr, KvIpMacDialog::IpCaption},
    {Mac, "MACAddressEdit", "%s{l12}", nullptr, KvIpMacDialog::MacCaption},
    {Status, "StatusComboBox", nullptr, nullptr, nullptr, true},
};

constexpr KvTableLayout kLayout{
    .title = "DHCP Offer Permit Entry Settings",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "RefreshBtn", .add = "AddBtn", .edit = "SetBtn", .del = "DeleteBtn", .editCaption = "Set"},
    .rowStatusColumn = Status,
    .ports = {.column = PortList},
    .asynchronous = false,
};

} // namespace

TFilterDHCPPermitForm::TFilterDHCPPermitForm(QWidget *owner)
    : KvIpMacDialog(owner, kLayout)
{
    resize(760, 620);
    Open();
}

std::string TFilterDHCPPermitForm::IpRefusal(const std::string &) const
{
    return "Please input a valid IP";
}

void TFilterDHCPPermitForm::Add()
{
    // The port check comes first, so with no port and a bad IP the user is told about the ports.
    if (!AnyPortChecked(PermitPortBoxes))
        return void(Refuse(NoPorts));
    if (!AddressesValid())
        return;
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    // No column is excluded, so the port list is always sent.
    WriteRow([](KvColumnExclusion &) { return true; });
}

void TFilterDHCPPermitForm::Delete()
{
    WriteDestroy();
}
