// Generic views of the menu "Unisite".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
// ro, rw and na live in this file's anonymous namespace. The same names in the other catalogue
// files therefore get internal linkage and do not clash.
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;

// --- Global Settings -------------------------------------------------
const KvOptionRow roleStateRows[] = {{1, "cs"}, {2, "cas"}, {3, "ms"}, {0, nullptr}};
// Used only by Role State. The Neighbor Switch table has its own role list with different labels.
const KvOptionList roleState(roleStateRows);
constexpr KvSNMPVarDesc globalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.8.1.2.1", "Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.8.1.2.2", "Role State", integer, rw, &roleState),
    KvRow("1.3.6.1.4.1.32473.12.8.1.2.3", "Hold Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.8.1.2.4", "Time Interval", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.8.1.2.5", "Group Name", displaystr, rw),
    KvEndRows(),
};
// Positions count from zero over globalSettingsRows. Position 2 is Hold Time and position 3 is
// Time Interval, both integer rows with %i patterns. Position 4 is Group Name, a displaystr row
// with a %s pattern. Admin and Role State get no step because they use option sets instead.
constexpr KvViewAdjustment globalSettingsSteps[] = {
    KvConstraintStep(2, "%i{n100x255l3}"),
    KvConstraintStep(3, "%i{n30x90l2}"),
    KvConstraintStep(4, "%s{l64}"),
};
// Editor page for the five writable settings, with the three constraint steps attached.
constexpr KvViewPage globalSettings[] = {KvEditorPage(globalSettingsRows, globalSettingsSteps)};

// --- Information -----------------------------------------------------
constexpr KvSNMPVarDesc informationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.8.1.1.1", "Version", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.1.2", "Capability", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.1.3", "Platform", displaystr, ro),
    KvEndRows(),
};
// Three read-only strings, with no steps.
constexpr KvViewPage information[] = {KvEditorPage(informationRows)};

// --- Candidate Switch ------------------------------------------------
constexpr KvSNMPVarDesc candidateSwitchRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.8.1.4.1.1", "ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.8.1.4.1.2", "Device Name", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.4.1.3", "MAC Address", macaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.4.1.4", "Firmware Version", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.4.1.5", "Capability", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.4.1.6", "Platform", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.4.1.7", "Hold Time", integer, ro),
    KvEndRows(),
};
// There is 1 index row (ID) and no status position. Every other column is read-only.
constexpr KvViewPage candidateSwitch[] = {KvListPage(candidateSwitchRows, MVT_FMV, 1)};

// --- Group Information -----------------------------------------------
constexpr KvSNMPVarDesc groupInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.8.1.5.1.1", "MAC Address", macaddress, na),
    KvRow("1.3.6.1.4.1.32473.12.8.1.5.1.2", "Name", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.5.1.3", "Device Name", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.5.1.4", "MS Number", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.5.1.5", "Firmware Version", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.5.1.6", "Capability", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.5.1.7", "Platform", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.8.1.5.1.8", "Hold Time", integer, ro),
    KvEndRows(),
};
// There is 1 index row (MAC Address). The other seven columns are read-only, and the page has no
// status position.
constexpr KvViewPage groupInformation[] = {KvListPage(groupInformationRows, MVT_FMV, 1)};

// --- Neighbor Switch -------------------------------------------------
const KvOptionRow neighborSwitchRoleStateRows[] = {
    {1, "commander"}, {2, "candidate"}, {3, "member"}, {0, nullptr}
};
const KvOptionList neighborSwitchRoleState(neighborSwitchRoleStateRows);
constexpr KvSNMPVarDesc neighborSwitchRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.8.1.6.1.1", "Received Port", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.8.1.6.1.2", "MAC Address", macaddress, na),
    KvRow("1.3.6.1.4.1.32473.12.8.1.6.1.3", "Role State", integer, ro, &neighborSwitchRoleState),
    KvEndRows(),
};
// Received Port and MAC Address are the two index rows, so each neighbor is keyed by port and
// address. Role State is shown read-only through its own labels.
constexpr KvViewPage neighborSwitch[] = {KvListPage(neighborSwitchRows, MVT_FMV, 2)};

// Each of the five entries binds a menu path and a title to one of the page arrays above.
constexpr KvViewEntry views[] = {
    {.path = "Unisite > Global Settings",
     .title = "Unisite Control: ",
     .pages = globalSettings},
    {.path = "Unisite > Information",
     .title = "My Information",
     .pages = information},
    {.path = "Unisite > Candidate Switch",
     .title = "Unisite Candidate Switch Management: ",
     .pages = candidateSwitch},
    {.path = "Unisite > Group Information",
     .title = "Unisite Group Management: ",
     .pages = groupInformation},
    {.path = "Unisite > Neighbor Switch",
     .title = "Neighbor Switch",
     .pages = neighborSwitch},
};

} // namespace

// Span over the static five-entry array, valid for the whole program.
std::span<const KvViewEntry> KvUnisiteViews()
{
    return views;
}
