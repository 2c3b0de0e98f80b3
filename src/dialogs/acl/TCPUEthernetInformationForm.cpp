/*
 * Describes the CPU interface Ethernet profile table and passes it to the shared Ethernet profile
 * dialog. The table has eight columns with the profile ID as its only index, one control per
 * column, and Get, Add and Delete buttons. The three Use columns share the list A, the mask state
 * takes MacMaskState, and the row status takes E.
 */
#include "dialogs/acl/TCPUEthernetInformationForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvViewOptionSets::A;
using KvViewOptionSets::E;

// Row Status is the eighth row, at index 7; both its field and rowStatusColumn use this value.
constexpr int RowStatus = 7;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.4.1.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.4.1.1.2", "Use VLAN", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.4.1.1.3", "MAC Address Mask State", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::MacMaskState),
    KvRow("1.3.6.1.4.1.32473.12.9.4.1.1.4", "Source MAC Address Mask", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.1.1.5", "Destination MAC Address Mask", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.1.1.6", "Use 802.1p", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.4.1.1.7", "Use Ethernet Type", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.4.1.1.8", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvEndRows(),
};

// Fields name their rows by position in rows. The fields without a constraint string are exactly
// the columns that have an option list in rows.
constexpr KvTableField fields[] = {
    {0, "IDEdit", "%i{n1x3}"},
    {1, "UseVLanComBo"},
    {2, "MacMaskStateComBo"},
    {3, "MacAddMaskSourceEdit", "%s"},
    {4, "MacMaskDstEdit", "%s"},
    {5, "Use8021pComBo"},
    {6, "UseEthTypeCombo"},
    {RowStatus, "RowStatusComBo"},
};

// Only the refresh, add and delete buttons are named, so this layout has no Edit button.
constexpr KvTableLayout kLayout{
    .title = "Ethernet Mask (CPU Interface Filtering)",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "BT_Get", .add = "AddBtn", .del = "BT_Delete"},
    .rowStatusColumn = RowStatus,
    .notComplete = "Get data not complet",
};

} // namespace

TCPUEthernetInformationForm::TCPUEthernetInformationForm(QWidget *owner)
    : TEthernetMaskInformationForm(owner, kLayout, -1, 1)
{
}
