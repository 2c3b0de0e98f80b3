/*
 * Defines the IP-MAC binding table, indexed by IP alone, with a writable MAC, port list and mode,
 * a read-only ACL status and a row status. Add needs a checked port and valid addresses. Add and
 * Delete both write the row through its row status (createAndGo or destroy) and leave ACL status
 * and mode out. The row table lists the columns in the order of the Column enum, which is not the
 * order of their identifiers' last numbers.
 */
#include "dialogs/ipmac/TIPMACBindingForm.h"

#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

enum Column { Ip, Mac, AclStatus, PortList, Mode, RowStatus };

// Each option list pairs a number with its text and ends with {0, nullptr}.
const KvOptionRow aclStatusRows[] = {{1, "inactive"}, {2, "active"}, {0, nullptr}};
const KvOptionRow modeRows[] = {{1, "arp"}, {2, "acl"}, {3, "dhcp-snooping"}, {4, "static"}, {0, nullptr}};
const KvOptionList aclStatus(aclStatusRows);
const KvOptionList mode(modeRows);

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.23.4.1.1.1", "IP Index", KvSyntax::ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.23.4.1.1.2", "MAC", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.23.4.1.1.7", "ACL Status", KvSyntax::integer, KvAccess::readonly, &aclStatus),
    KvRow("1.3.6.1.4.1.32473.12.23.4.1.1.4", "Ports", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.23.4.1.1.6", "Mode", KvSyntax::integer, KvAccess::readwrite, &mode),
    KvRow("1.3.6.1.4.1.32473.12.23.4.1.1.3", "Row Status", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::E),
    KvEndRows(),
};

// Mode and the port list have no field here; the port list is tied to the port view by the
// layout's ports.column.
constexpr KvTableField fields[] = {
    {Ip, "IPAddressEdit", "%s{l16}", nullptr, KvIpMacDialog::IpCaption},
    {Mac, "MACAddressEdit", "%s{l12}", nullptr, KvIpMacDialog::MacCaption},
    {AclStatus, "ACLStatusComboBox", nullptr, nullptr, nullptr, true},
    {RowStatus, "RowStatusComboBox", nullptr, nullptr, nullptr, true},
};

constexpr KvTableLayout kLayout{
    .title = "IP-MAC Binding",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "RefreshBtn", .add = "AddBtn", .edit = "EditBtn", .del = "DeleteBtn"},
    .rowStatusColumn = RowStatus,
    .ports = {.column = PortList},
    .asynchronous = false,
};

// The switch sets these itself: a new or deleted binding leaves them out.
void leaveOutSwitchColumns(KvColumnExclusion &exclusion)
{
    exclusion.Exclude(AclStatus);
    exclusion.Exclude(Mode);
}

} // namespace

TIPMACBindingForm::TIPMACBindingForm(QWidget *owner)
    : KvIpMacDialog(owner, kLayout)
{
    resize(760, 620);
    Open();
}

std::string TIPMACBindingForm::IpRefusal(const std::string &) const
{
    return "Please input a valid ip";
}

void TIPMACBindingForm::Add()
{
    // A binding on no port binds nothing.
    if (!AnyPortChecked(ModelPorts))
        return void(Refuse(NoPorts));
    if (!AddressesValid())
        return;
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    WriteRow([](KvColumnExclusion &exclusion) {
        leaveOutSwitchColumns(exclusion);
        return true;
    });
}

void TIPMACBindingForm::Delete()
{
    // Without a selected row there is nothing to destroy, and nothing is written.
    if (!TargetSelectedRow())
        return;
    SetRowStatus(KvViewOptionSets::Destroy);
    WriteRow([](KvColumnExclusion &exclusion) {
        leaveOutSwitchColumns(exclusion);
        return true;
    });
}
