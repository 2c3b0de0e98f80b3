/*
 * Describes the CPU interface Ethernet rule table for the shared Ethernet rule dialog: ten columns
 * indexed by profile and access ID, a port bitmap in the last column, and a rule counter. The
 * Column enum gives each row its position, so the fields, the row status and the ports refer to
 * rows by name. The constructor sizes the window and opens the dialog. SetDefaults puts the Permit
 * and Row Status lists at position 1, and ValueChecks runs only the frame checks of the base.
 */
#include "dialogs/acl/TCPUEthernetInformationRuleForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvViewOptionSets::E;

// The order must match rows below. Port is 9, the tenth row, and has no field; the layout gives
// that column to the port view.
enum Column { ProfileId, AccessId, Vlan, SourceMac, DestinationMac, Ieee8021p, EthType, Permit, RowStatus, Port };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.2", "Access ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.3", "VLAN", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.4", "Rule Source MAC Address", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.5", "Rule Destination MAC Address", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.6", "802.1p", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.7", "Ethernet Type", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.8", "Permit", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::CpuPermit),
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.9", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvRow("1.3.6.1.4.1.32473.12.9.5.1.1.10", "Port", KvSyntax::bitstr, KvAccess::readwrite),
    KvEndRows(),
};

// The fourth entry of a field names its include box, and the two index fields have none. Permit
// and Row Status have no constraint and take their values from the option lists in rows.
constexpr KvTableField fields[] = {
    {ProfileId, "MaskIDEdit", "%i{n1x3}"},
    {AccessId, "AccessEdit", "%i{n1x5}"},
    {Vlan, "VlanRuleEdit", "%s{l32}", "cbxVlan"},
    {SourceMac, "SourceMACEdit", "%s{l12}", "cbxSource"},
    {DestinationMac, "DestMACEdit", "%s{l12}", "cbxDestination"},
    {Ieee8021p, "IEEE8021pEdit", "%i{n0x7}", "cbxIEEE802dot1P"},
    {EthType, "EthTypeEdit", "%s{l4}", "cbxEtherType"},
    {Permit, "PermitComboBox", nullptr, "cbxPermit"},
    {RowStatus, "RowComboBox", nullptr, "cbxRow"},
};

// This layout names an edit button, which the rule dialog's EditRow serves.
constexpr KvTableLayout kLayout{
    .title = "Ethernet Rule (CPU Interface Filtering)",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .edit = "OperButton", .del = "DeleteButton",
                .checkAll = "AddCheckButton", .clearChecks = "btnClearChecks", .close = "btnClose"},
    .rowStatusColumn = RowStatus,
    .ports = {.column = Port},
    .counter = {.name = "RuleCounter"},
    .fieldColumns = 2,
    .asynchronous = false,
};

} // namespace

TCPUEthernetInformationRuleForm::TCPUEthernetInformationRuleForm(QWidget *owner)
    : TEthernetInformationRuleForm(owner, kLayout, Permit, true)
{
    resize(860, 640);
    Open();
}

void TCPUEthernetInformationRuleForm::SetDefaults()
{
    SetPosition(Permit, 1);
    SetPosition(RowStatus, 1);
}

bool TCPUEthernetInformationRuleForm::ValueChecks()
{
    // Only the frame checks inherited from the Ethernet rule form apply.
    return FrameChecks();
}
