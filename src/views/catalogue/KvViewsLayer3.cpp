// Generic views of the menu "Layer 3".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;

// --- IP Managment > IP Control Table ---------------------------------
const KvOptionRow ipv6LinkLocalAutoStateRows[] = {
    {1, "other"}, {2, "enabled"}, {3, "disabled"}, {0, nullptr}
};
// Wraps the option rows above, which end at the {0, nullptr} entry, so a new choice must go before
// that entry. The All IP Interface State row further down also uses this list, so changing it
// changes both views.
const KvOptionList ipv6LinkLocalAutoState(ipv6LinkLocalAutoStateRows);
// Each KvRow pairs an OID with a label, a syntax, an access level and, if given, an option list.
// The steps below refer to rows by zero-based position in this array, so inserting a row shifts
// them. KvEndRows closes the array.
constexpr KvSNMPVarDesc ipControlTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.3.1.1", "Interface Name", displaystr, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.3.1.14", "IPv6 Link Local Address", ipv6address, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.3.1.15", "IPv6 Link Local Prefix Length", integer, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.3.1.17", "IPv6 Link Local Auto State",
          integer, rw, &ipv6LinkLocalAutoState),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.3.1.22", "DHCP Option12 State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.3.1.23", "DHCP Option12 Host Name", displaystr, rw),
    KvEndRows(),
};
// The host name may be left empty when the row is written.
constexpr KvViewAdjustment ipControlTableSteps[] = {KvMayStayEmptyStep(5)};
// The list page passes -1 where the address and neighbor tables pass a row position. Its only step
// is the may-stay-empty one on position 5.
constexpr KvViewPage ipControlTable[] = {KvListPage(ipControlTableRows, MVT_UMV, 1, -1, ipControlTableSteps)};

// --- IP Managment > IPv6 Control Table -------------------------------
constexpr KvSNMPVarDesc ipv6ControlTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.4.1.1", "Interface Name", displaystr, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.4.1.2", "Max Reassmbly Size", integer, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.4.1.3", "NS Retrans Timer", guage, rw),
    KvEndRows(),
};
// Only position 0, Interface Name, gets a format constraint. No step touches the reassembly size
// or the timer row.
constexpr KvViewAdjustment ipv6ControlTableSteps[] = {KvConstraintStep(0, "%s{l24}")};
constexpr KvViewPage ipv6ControlTable[] = {KvListPage(ipv6ControlTableRows, MVT_UMV, 1, -1, ipv6ControlTableSteps)};

// --- IP Managment > IPv6 Address Control Table -----------------------
constexpr KvSNMPVarDesc ipv6AddressControlTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.5.1.1", "Interface Name", displaystr, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.5.1.2", "IPv6 Address", ipv6address, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.5.1.3", "Prefix Lenghth", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.5.1.8", "State", integer, rw, &D),
    KvEndRows(),
};
// Position 0 (Interface Name) and position 1 (IPv6 Address) each get their own format. These
// numbers are array positions, so any reordering of the rows above must carry over to them.
constexpr KvViewAdjustment ipv6AddressControlTableSteps[] = {
    KvConstraintStep(0, "%s{l24}"),
    KvConstraintStep(1, "%s{l32f}"),
};
// The second 3 is the position of State, the only writable row. The three rows before it are all
// marked not accessible.
constexpr KvViewPage ipv6AddressControlTable[] = {
    KvListPage(ipv6AddressControlTableRows, MVT_UMV, 3, 3, ipv6AddressControlTableSteps)};

// --- IP Managment > All IP Interface State Settings ------------------
constexpr KvSNMPVarDesc allIpInterfaceStateSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.3.2.1.7", "All IP Interface State", integer, rw, &ipv6LinkLocalAutoState),
    KvEndRows(),
};
// A one-row editor with no steps. The value list is borrowed from the link-local auto state table,
// so both offer other, enabled and disabled.
constexpr KvViewPage allIpInterfaceStateSettings[] = {KvEditorPage(allIpInterfaceStateSettingsRows)};

// --- IPv6 Management > Neighbor Cache Delete Settings ----------------
const KvOptionRow ipv6NeighborCacheDeleteActionRows[] = {
    {1, "all"}, {2, "static"}, {3, "dynamic"}, {4, "other"}, {0, nullptr}
};
// The delete action can be 1 to 4. The 0 entry is not a choice, only the end of the table.
const KvOptionList ipv6NeighborCacheDeleteAction(ipv6NeighborCacheDeleteActionRows);
constexpr KvSNMPVarDesc neighborCacheDeleteSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.26.4.2", "IPv6 Neighbor Cache Delete Action",
          integer, rw, &ipv6NeighborCacheDeleteAction),
    KvEndRows(),
};
constexpr KvViewPage neighborCacheDeleteSettings[] = {KvEditorPage(neighborCacheDeleteSettingsRows)};

// --- IPv6 Management > Neighbor Cache Table --------------------------
const KvOptionRow reachStateRows[] = {
    {1, "incomplete"}, {2, "reachable"}, {3, "stale"}, {4, "delay"}, {5, "probe"}, {6, "static"}, {0, nullptr}
};
// Labels the Reach State values 1 to 6. The row that uses this list is read-only, so the list only
// labels values that are read.
const KvOptionList reachState(reachStateRows);
constexpr KvSNMPVarDesc neighborCacheTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.26.4.1.1.1", "IPv6 Address", ipv6address, na),
    KvRow("1.3.6.1.4.1.32473.12.26.4.1.1.2", "MAC Address", macaddress, na),
    KvRow("1.3.6.1.4.1.32473.12.26.4.1.1.3", "Interface Name", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.26.4.1.1.4", "Reach State", integer, ro, &reachState),
    KvRow("1.3.6.1.4.1.32473.12.26.4.1.1.5", "Cache Route Status", integer, rw, &D),
    KvEndRows(),
};
// Removes the edit button for this table. The one writable column, Cache Route Status, is at
// position 4, the number the page passes after the 3.
constexpr KvViewAdjustment neighborCacheTableSteps[] = {KvNoEditStep()};
constexpr KvViewPage neighborCacheTable[] = {
    KvListPage(neighborCacheTableRows, MVT_UMV, 3, 4, neighborCacheTableSteps)};

// --- DHCP Relay > DHCP Relay Management ------------------------------
const KvOptionRow option82PolicyRows[] = {
    {1, "replace"}, {2, "drop"}, {3, "keep"}, {0, nullptr}
};
// Replace, drop and keep map to 1, 2 and 3 for the Option 82 Policy row.
const KvOptionList option82Policy(option82PolicyRows);
const KvOptionRow option82RemoteIdTypeRows[] = {
    {1, "default"}, {2, "user-defined"}, {0, nullptr}
};
// Two choices for the Option 82 Remote ID Type row: 1 default, 2 user-defined.
const KvOptionList option82RemoteIdType(option82RemoteIdTypeRows);
constexpr KvSNMPVarDesc dhcpRelayManagementRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.42.1.1", "State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.42.1.2", "Hop Count", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.42.1.3", "Time Threshold", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.42.3.2.1", "Option 82 State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.42.3.2.2", "Option 82 Check State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.42.3.2.3", "Option 82 Policy", integer, rw, &option82Policy),
    KvRow("1.3.6.1.4.1.32473.12.42.3.2.4", "Option 82 Remote ID Type", integer, rw, &option82RemoteIdType),
    KvRow("1.3.6.1.4.1.32473.12.42.3.2.5", "Option 82 Remote ID", displaystr, rw),
    KvEndRows(),
};
// Positions 1 and 2 are Hop Count and Time Threshold. The accepted input for each field lives in
// these format strings, so a new range is made by editing the string here.
constexpr KvViewAdjustment dhcpRelayManagementSteps[] = {
    KvConstraintStep(1, "%i{n1x16l2}"),
    KvConstraintStep(2, "%i{n0x65535l5}"),
};
// An editor page with the two constraint steps. In the view table below, its title has no trailing
// colon, unlike most entries.
constexpr KvViewPage dhcpRelayManagement[] = {KvEditorPage(dhcpRelayManagementRows, dhcpRelayManagementSteps)};

// --- DHCP Relay > DHCP Local Relay State -----------------------------
constexpr KvSNMPVarDesc dhcpLocalRelayStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.24.1", "DHCP Local Relay State", integer, rw, &C),
    KvEndRows(),
};
// A single-row editor for the global state, using the same option set as the per-VLAN State column
// in the next table.
constexpr KvViewPage dhcpLocalRelayState[] = {KvEditorPage(dhcpLocalRelayStateRows)};

// --- DHCP Relay > DHCP Local Relay VLAN Table ------------------------
constexpr KvSNMPVarDesc dhcpLocalRelayVlanTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.24.2.1.1", "VLAN ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.24.2.1.2", "VLAN State", integer, rw, &C),
    KvEndRows(),
};
// A list page with only the rows, view type and count given. VLAN ID at position 0 is the key that
// cannot be accessed, and VLAN State is the value that can be written.
constexpr KvViewPage dhcpLocalRelayVlanTable[] = {KvListPage(dhcpLocalRelayVlanTableRows, MVT_UMV, 1)};

// Each entry names a menu path whose levels are joined by " > ", a title, and one of the
// one-element page arrays above.
constexpr KvViewEntry views[] = {
    {.path = "Layer 3 > IP Managment > IP Control Table",
     .title = "IP Control Table: ",
     .pages = ipControlTable},
    {.path = "Layer 3 > IP Managment > IPv6 Control Table",
     .title = "IPv6 Control Table: ",
     .pages = ipv6ControlTable},
    {.path = "Layer 3 > IP Managment > IPv6 Address Control Table",
     .title = "IPv6 Address Control Table: ",
     .pages = ipv6AddressControlTable},
    {.path = "Layer 3 > IP Managment > All IP Interface State Settings",
     .title = "All IP Interface State Settings: ",
     .pages = allIpInterfaceStateSettings},
    {.path = "Layer 3 > IPv6 Management > Neighbor Cache Delete Settings",
     .title = "IPv6 Neighbor Cache Delete Action: ",
     .pages = neighborCacheDeleteSettings},
    {.path = "Layer 3 > IPv6 Management > Neighbor Cache Table",
     .title = "IPv6 Neighbor Cache Table: ",
     .pages = neighborCacheTable},
    {.path = "Layer 3 > DHCP Relay > DHCP Relay Management",
     .title = "DHCP Relay Management",
     .pages = dhcpRelayManagement},
    {.path = "Layer 3 > DHCP Relay > DHCP Local Relay State",
     .title = "DHCP Local Relay State: ",
     .pages = dhcpLocalRelayState},
    {.path = "Layer 3 > DHCP Relay > DHCP Local Relay VLAN Table",
     .title = "DHCP Local Relay VLAN Table",
     .pages = dhcpLocalRelayVlanTable},
};

} // namespace

// Returns the whole view table as a span. The array has static storage duration, so the span stays
// valid for the whole run of the program.
std::span<const KvViewEntry> KvLayer3Views()
{
    return views;
}
