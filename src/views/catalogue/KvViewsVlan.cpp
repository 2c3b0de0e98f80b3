// Generic views of the menu "VLAN".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
// The same short access names as in the other catalogue files; each copy stays private to its own
// translation unit.
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;

// --- 802.1p > Basic Configure ------------------------------------------------
constexpr KvSNMPVarDesc basicConfigureRows[] = {
    KvRow("1.3.6.1.2.1.17.6.1.1.1", "Device Capabilities", octetstr, ro),
    KvRow("1.3.6.1.2.1.17.6.1.1.2", "Traffic Classes Enabled", integer, ro, &B),
    KvEndRows(),
};
// Two read-only rows, with no steps.
constexpr KvViewPage basicConfigure[] = {KvEditorPage(basicConfigureRows)};

// --- 802.1p > Priority Information > Default User Priorities of Each Port ----
constexpr KvSNMPVarDesc defaultUserPrioritiesOfEachPortRows[] = {
    KvIndexRow("Port", integer),
    KvRow("1.3.6.1.2.1.17.6.1.2.1.1.1", "Default User Priority", integer, rw),
    KvRow("1.3.6.1.2.1.17.6.1.2.1.1.2", "Number Traffic Classes", integer, ro),
    KvEndRows(),
};
// Position 0 is the Port row, which is an OID-less KvIndexRow but still counts. So position 1 is
// Default User Priority, the only writable row.
constexpr KvViewAdjustment defaultUserPrioritiesOfEachPortSteps[] = {KvConstraintStep(1, "%i{n0x7l1}")};
// There is 1 index row. The -1 fills the status-position slot because there is no status row,
// which lets the steps argument follow.
constexpr KvViewPage defaultUserPrioritiesOfEachPort[] = {
    KvListPage(defaultUserPrioritiesOfEachPortRows, MVT_FMV, 1, -1, defaultUserPrioritiesOfEachPortSteps),
};

// --- 802.1p > Priority Information > User Priorities To Traffic Class --------
constexpr KvSNMPVarDesc userPrioritiesToTrafficClassRows[] = {
    KvIndexRow("Port", integer),
    KvRow("1.3.6.1.2.1.17.6.1.2.3.1.1", "Traffic Class Priority", integer, na),
    KvRow("1.3.6.1.2.1.17.6.1.2.3.1.2", "Traffic Class", integer, rw),
    KvEndRows(),
};
// Position 2 is Traffic Class, the writable row that follows the Port index and the na Traffic
// Class Priority.
constexpr KvViewAdjustment userPrioritiesToTrafficClassSteps[] = {KvConstraintStep(2, "%i{n0x7l1}")};
// There are 2 index rows (Port and Traffic Class Priority). The -1 marks that there is no status
// row, and the steps come last.
constexpr KvViewPage userPrioritiesToTrafficClass[] = {
    KvListPage(userPrioritiesToTrafficClassRows, MVT_FMV, 2, -1, userPrioritiesToTrafficClassSteps),
};

// --- 802.1Q > Forwarding/Filtering > Unicast Forwarding Information ----------
const KvOptionRow statusRows[] = {
    {1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"}, {0, nullptr}
};
// Labels the read-only Status column with values 1 to 5.
const KvOptionList status(statusRows);
// The index rows are FDB ID, an OID-less KvIndexRow, and Address. Port and Status are read-only.
constexpr KvSNMPVarDesc unicastForwardingInformationRows[] = {
    KvIndexRow("FDB ID", guage),
    KvRow("1.3.6.1.2.1.17.7.1.2.2.1.1", "Address", macaddress, na),
    KvRow("1.3.6.1.2.1.17.7.1.2.2.1.2", "Port", integer, ro),
    KvRow("1.3.6.1.2.1.17.7.1.2.2.1.3", "Status", integer, ro, &status),
    KvEndRows(),
};
// There are 2 index rows, with no status position and no steps.
constexpr KvViewPage unicastForwardingInformation[] = {KvListPage(unicastForwardingInformationRows, MVT_UMV, 2)};

// --- 802.1Q > Forwarding/Filtering > Filtering Database ----------------------
constexpr KvSNMPVarDesc filteringDatabaseRows[] = {
    KvRow("1.3.6.1.2.1.17.7.1.2.1.1.1", "FDB ID", guage, na),
    KvRow("1.3.6.1.2.1.17.7.1.2.1.1.2", "FDB Dynamic Count", counter, ro),
    KvEndRows(),
};
// There is 1 index row. Here FDB ID is an na column with its own OID, not an OID-less KvIndexRow
// as on the unicast page.
constexpr KvViewPage filteringDatabase[] = {KvListPage(filteringDatabaseRows, MVT_FMV, 1)};

// --- Protocol VLAN > Group Table ---------------------------------------------
const KvOptionRow templateFrameTypeRows[] = {{1, "ethernet"}, {2, "rfc1042"}, {0, nullptr}};
// Labels Template Frame Type, which is an index row.
const KvOptionList templateFrameType(templateFrameTypeRows);
constexpr KvSNMPVarDesc groupTableRows[] = {
    KvRow("1.3.6.1.2.1.17.7.1.5.1.1.1", "Template Frame Type", integer, na, &templateFrameType),
    KvRow("1.3.6.1.2.1.17.7.1.5.1.1.2", "Template Protocol Value", octetstr, na),
    KvRow("1.3.6.1.2.1.17.7.1.5.1.1.3", "Group ID", integer, rw),
    KvRow("1.3.6.1.2.1.17.7.1.5.1.1.4", "Group Row Status", integer, rw, &D),
    KvEndRows(),
};
// A single KvEditHiddenStep, taking no position argument.
constexpr KvViewAdjustment groupTableSteps[] = {KvEditHiddenStep()};
// There are 2 index rows (frame type and protocol value), and Group Row Status is at position 3.
constexpr KvViewPage groupTable[] = {KvListPage(groupTableRows, MVT_UMV, 2, 3, groupTableSteps)};

// --- Protocol VLAN > Protocol Port Group Priority ----------------------------
constexpr KvSNMPVarDesc protocolPortGroupPriorityRows[] = {
    KvIndexRow("Base Port", integer),
    KvIndexRow("Group ID", integer),
    KvRow("1.3.6.1.4.1.32473.12.16.1.2.1.1", "Group Priority", integer, rw, &GroupPriority),
    KvEndRows(),
};
// Two OID-less KvIndexRow entries, Base Port and Group ID, form the index. The single data row
// uses the shared GroupPriority option set.
constexpr KvViewPage protocolPortGroupPriority[] = {KvListPage(protocolPortGroupPriorityRows, MVT_UMV, 2)};

// --- MAC-based VLAN ----------------------------------------------------------
const KvOptionRow typeRows[] = {
    {1, "static"}, {2, "mac-based-access-control"}, {3, "ieee8021x"}, {4, "wac"}, {5, "jwac"},
    {6, "multiple-authentication"}, {0, nullptr}
};
// type and typeRows also exist in the SNMP V3 catalogue. Each sits in its own file's anonymous
// namespace, so they do not collide at link time.
const KvOptionList type(typeRows);
constexpr KvSNMPVarDesc macBasedVLANRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.56.3.2.1.1", "MAC", macaddress, na),
    KvRow("1.3.6.1.4.1.32473.12.56.3.2.1.2", "VLAN ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.56.3.2.1.3", "Type", integer, ro, &type),
    KvRow("1.3.6.1.4.1.32473.12.56.3.2.1.4", "Status", integer, rw, &E),
    KvEndRows(),
};
// Positions 0 and 1 are the two index rows: MAC, a macaddress row with a %s pattern, and VLAN ID,
// an integer row with a %i pattern. The hidden-edit step takes no position.
constexpr KvViewAdjustment macBasedVLANSteps[] = {
    KvConstraintStep(0, "%s{M}"),
    KvConstraintStep(1, "%i{n1x4095l4}"),
    KvEditHiddenStep(),
};
// There are 2 index rows, and Status is at position 3. The steps come last.
constexpr KvViewPage macBasedVLAN[] = {KvListPage(macBasedVLANRows, MVT_UMV, 2, 3, macBasedVLANSteps)};

// --- QinQ > Global State Settings --------------------------------------------
constexpr KvSNMPVarDesc globalStateSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.57.1.1", "QinQ State", integer, rw, &A),
    KvEndRows(),
};
// One writable scalar.
constexpr KvViewPage globalStateSettings[] = {KvEditorPage(globalStateSettingsRows)};

// --- QinQ > Port Table -------------------------------------------------------
const KvOptionRow portRoleRows[] = {{1, "nni"}, {2, "uni"}, {0, nullptr}};
// Labels the Port Role column, which takes 1 or 2.
const KvOptionList portRole(portRoleRows);
// The column OIDs jump from .2 to .4 and then to .8 and .9, so the page shows only these columns
// of the port entry.
constexpr KvSNMPVarDesc portTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.57.3.1.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.57.3.1.1.2", "Port Role", integer, rw, &portRole),
    KvRow("1.3.6.1.4.1.32473.12.57.3.1.1.4", "Tpid", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.57.3.1.1.8", "Trust CVID", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.57.3.1.1.9", "Vlan Translation", integer, rw, &A),
    KvEndRows(),
};
// There is 1 index row (Port Index) and no status position.
constexpr KvViewPage portTable[] = {KvListPage(portTableRows, MVT_UMV, 1)};

// --- QinQ > VLAN Translation CVID Table --------------------------------------
const KvOptionRow svidOperationRows[] = {{1, "add"}, {2, "replace"}, {0, nullptr}};
// Labels SVID Operation, which takes add or replace.
const KvOptionList svidOperation(svidOperationRows);
constexpr KvSNMPVarDesc vlanTranslationCVIDTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.57.4.3.1.1", "CVID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.57.4.3.1.2", "SVID", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.57.4.3.1.3", "SVID Operation", integer, rw, &svidOperation),
    KvRow("1.3.6.1.4.1.32473.12.57.4.3.1.4", "CVID Row Status", integer, rw, &E),
    KvEndRows(),
};
// KvNoEditStep, taking no position argument.
constexpr KvViewAdjustment vlanTranslationCVIDTableSteps[] = {KvNoEditStep()};
// There is 1 index row (CVID), and CVID Row Status is at position 3.
constexpr KvViewPage vlanTranslationCVIDTable[] = {
    KvListPage(vlanTranslationCVIDTableRows, MVT_UMV, 1, 3, vlanTranslationCVIDTableSteps),
};

// --- PVID Auto Assignment ----------------------------------------------------
constexpr KvSNMPVarDesc pvidAutoAssignmentRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.23.3", "PVID Auto Assignment State", integer, rw, &A),
    KvEndRows(),
};
// One writable scalar.
constexpr KvViewPage pvidAutoAssignment[] = {KvEditorPage(pvidAutoAssignmentRows)};

// --- VLAN Advertisement Table ------------------------------------------------
constexpr KvSNMPVarDesc vlanAdvertisementTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.23.1.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.23.1.1.2", "Name", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.23.1.1.3", "Advertise State", integer, rw, &J),
    KvEndRows(),
};
// There is 1 index row (Index). Name is read-only, and Advertise State is the only writable
// column.
constexpr KvViewPage vlanAdvertisementTable[] = {KvListPage(vlanAdvertisementTableRows, MVT_UMV, 1)};

// --- VLAN Multiply Management ------------------------------------------------
const KvOptionRow advertisementRows[] = {
    {1, "other"}, {2, "enabled"}, {3, "disabled"}, {0, nullptr}
};
// Labels for the Advertisement scalar below.
const KvOptionList advertisement(advertisementRows);
const KvOptionRow portListActionRows[] = {
    {1, "other"}, {2, "add-tagged"}, {3, "add-untagged"}, {4, "add-forbidden"}, {5, "delete"}, {0, nullptr}
};
// Labels for Port List Action, with values 1 to 5.
const KvOptionList portListAction(portListActionRows);
const KvOptionRow actionRows[] = {
    {1, "other"}, {2, "create"}, {3, "configure"}, {4, "delete"}, {0, nullptr}
};
// Labels for the Action scalar, with values 1 to 4.
const KvOptionList action(actionRows);
// Five writable scalars. The VLAN List and Port List values travel together with the two action
// selectors on one editor page.
constexpr KvSNMPVarDesc vlanMultiplyManagementRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.23.2.1", "VLAN List", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.23.2.2", "Advertisement", integer, rw, &advertisement),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.23.2.3", "Port List", bitstr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.23.2.4", "Port List Action", integer, rw, &portListAction),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.23.2.5", "Action", integer, rw, &action),
    KvEndRows(),
};
// KvBitsStep targets position 2, which is Port List, the only bitstr row on this page.
constexpr KvViewAdjustment vlanMultiplyManagementSteps[] = {KvBitsStep(2, 12, 26)};
// Editor page with the single bits step attached.
constexpr KvViewPage vlanMultiplyManagement[] = {KvEditorPage(vlanMultiplyManagementRows, vlanMultiplyManagementSteps)};

// Each of the 14 entries binds a menu path and a title to one of the page arrays above.
constexpr KvViewEntry views[] = {
    {.path = "VLAN > 802.1p > Basic Configure",
     .title = "802.1p Basic Configure: ",
     .pages = basicConfigure},
    {.path = "VLAN > 802.1p > Priority Information > Default User Priorities of Each Port",
     .title = "Default User Priorities of Each Port: ",
     .pages = defaultUserPrioritiesOfEachPort},
    {.path = "VLAN > 802.1p > Priority Information > User Priorities To Traffic Class",
     .title = "User Priorities To Traffic Class: ",
     .pages = userPrioritiesToTrafficClass},
    {.path = "VLAN > 802.1Q > Forwarding/Filtering > Unicast Forwarding Information",
     .title = "Unicast Forwarding Information: ",
     .pages = unicastForwardingInformation},
    {.path = "VLAN > 802.1Q > Forwarding/Filtering > Filtering Database",
     .title = "Filtering Database: ",
     .pages = filteringDatabase},
    {.path = "VLAN > Protocol VLAN > Group Table",
     .title = "Protocol VLAN Group Table: ",
     .pages = groupTable},
    {.path = "VLAN > Protocol VLAN > Protocol Port Group Priority",
     .title = "Protocol VLAN Port Group Priority Table: ",
     .pages = protocolPortGroupPriority},
    {.path = "VLAN > MAC-based VLAN",
     .title = "MAC-based VLAN: ",
     .pages = macBasedVLAN},
    {.path = "VLAN > QinQ > Global State Settings",
     .title = "QinQ Global State Settings: ",
     .pages = globalStateSettings},
    {.path = "VLAN > QinQ > Port Table",
     .title = "QinQ Port Table",
     .pages = portTable},
    {.path = "VLAN > QinQ > VLAN Translation CVID Table",
     .title = "VLAN Translation CVID Table",
     .pages = vlanTranslationCVIDTable},
    {.path = "VLAN > PVID Auto Assignment",
     .title = "PVID Auto Assignment State Settings",
     .pages = pvidAutoAssignment},
    {.path = "VLAN > VLAN Advertisement Table",
     .title = "VLAN Advertisement Table",
     .pages = vlanAdvertisementTable},
    {.path = "VLAN > VLAN Multiply Management",
     .title = "VLAN Multiply Management: ",
     .pages = vlanMultiplyManagement},
};

} // namespace

// Span over the static 14-entry array, valid for the whole program.
std::span<const KvViewEntry> KvVlanViews()
{
    return views;
}
