// Generic views of the menu "Bridge".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
// Declares the Bridge menu's screens as static tables and hands them out through KvBridgeViews.
// Each screen is built the same way. Option lists map integer values to labels. A KvSNMPVarDesc
// array lists the SNMP objects in display order and ends with KvEndRows. An optional
// KvViewAdjustment array refers back to those rows by zero-based position. A KvViewPage then wraps
// rows and steps as an editor page or a list page. The views array binds each page array to a menu
// path and title. ro, rw and na shorten the KvAccess values every row needs.
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;

// --- 802.1D > Information ----------------------------------------------------
const KvOptionRow bridgeTypeRows[] = {
    {1, "unknown"}, {2, "transparent-only"}, {3, "sourceroute-only"}, {4, "srt"}, {0, nullptr}
};
// bridgeTypeRows ends with a {0, nullptr} row, as every option row array in this file does. The
// list object has static storage, so its address can be stored in the constexpr rows below.
const KvOptionList bridgeType(bridgeTypeRows);
// The first three rows come from the .17.1 group and the last two from .17.4. Only the aging time
// is writable, and it is the one row the steps constrain.
constexpr KvSNMPVarDesc informationRows[] = {
    KvRow("1.3.6.1.2.1.17.1.1", "Bridge Address", macaddress, ro),
    KvRow("1.3.6.1.2.1.17.1.2", "Number Ports", integer, ro),
    KvRow("1.3.6.1.2.1.17.1.3", "Bridge Type", integer, ro, &bridgeType),
    KvRow("1.3.6.1.2.1.17.4.1", "Learned Entry Discards", counter, ro),
    KvRow("1.3.6.1.2.1.17.4.2", "MAC Address Aging Time (10-1000000 sec)", integer, rw),
    KvEndRows(),
};
// The 4 counts rows from zero: Bridge Address 0, Number Ports 1, Bridge Type 2, Learned Entry
// Discards 3, aging time 4. Inserting or removing a row above the aging time shifts it, so this
// number must be changed with it.
constexpr KvViewAdjustment informationSteps[] = {KvConstraintStep(4, "%i{n10x65535l5}")};
// The view has just this one editor page, which pairs the rows with their single step.
constexpr KvViewPage information[] = {KvEditorPage(informationRows, informationSteps)};

// --- 802.1D > Port Table -----------------------------------------------------
constexpr KvSNMPVarDesc portTableRows[] = {
    KvRow("1.3.6.1.2.1.17.1.4.1.1", "Index", integer, na),
    KvRow("1.3.6.1.2.1.17.1.4.1.2", "IF Index", integer, ro),
    KvRow("1.3.6.1.2.1.17.1.4.1.3", "Circuit", objectid, ro),
    KvRow("1.3.6.1.2.1.17.1.4.1.4", "Delay Exceeded Discards", counter, ro),
    KvRow("1.3.6.1.2.1.17.1.4.1.5", "Maximum Transmission Unit Exceeded Discards", counter, ro),
    KvEndRows(),
};
// The 1 matches the single not-accessible Index row at the front; the other columns are read-only.
constexpr KvViewPage portTable[] = {KvListPage(portTableRows, MVT_FMV, 1)};

// --- Spanning Tree > Configuration Identification ----------------------------
constexpr KvSNMPVarDesc configurationIdentificationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.15.2.1", "Name", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.2", "Revision Level (0-65535)", integer, rw),
    KvEndRows(),
};
// Position 0 is the Name string and position 1 the Revision Level integer. The %s and %i prefixes
// follow that string/integer split of the rows.
constexpr KvViewAdjustment configurationIdentificationSteps[] = {
    KvConstraintStep(0, "%s{l32}"),
    KvConstraintStep(1, "%i{n0x65535l5}"),
};
// Editor page built from both rows and both steps.
constexpr KvViewPage configurationIdentification[] = {
    KvEditorPage(configurationIdentificationRows, configurationIdentificationSteps),
};

// --- Spanning Tree > MSTP Instance Control -----------------------------------
const KvOptionRow typeRows[] = {{0, "cist"}, {1, "msti"}, {0, nullptr}};
// Value 0 is a real entry here (cist). It is also the value of the closing {0, nullptr} row, which
// differs from it only by its null text.
const KvOptionList type(typeRows);
// The table has 24 rows, at positions 0 to 23, with Row Status last at 23. The first two VLAN
// ranges are bit strings and the later six octet strings. Type, Status and Row Status take option
// lists.
constexpr KvSNMPVarDesc mstpInstanceControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.1", "MSTP Instance ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.2", "VLAN Range (1-64)", bitstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.3", "VLAN Range (65-128)", bitstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.4", "VLAN Range (129-192)", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.5", "VLAN Range (193-256)", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.6", "VLAN Range (257-320)", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.7", "VLAN Range (321-384)", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.8", "VLAN Range (385-448)", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.9", "VLAN Range (449-512)", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.10", "Type", integer, ro, &type),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.11", "Status", integer, ro, &A),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.12", "Priority", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.13", "Designated Root Bridge", octetstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.14", "External Root Cost", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.15", "Regional Root Bridge", octetstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.16", "Internal Root Cost", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.17", "Designated Bridge", octetstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.18", "Root Port", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.19", "Max Age", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.20", "Forward Delay", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.21", "Last Topology Change", timeticks, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.22", "Topology Changes Count", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.23", "Remain Hops", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.3.1.24", "Row Status", integer, rw, &E),
    KvEndRows(),
};
// Positions 2 to 8 cover the VLAN ranges from 65-128 up to 449-512. Position 1, the 1-64 range,
// gets no step. Position 11 is Priority. A row inserted before any of these shifts all eight
// targets.
constexpr KvViewAdjustment mstpInstanceControlSteps[] = {
    KvConstraintStep(2, "%s{l128}"),
    KvConstraintStep(3, "%s{l128}"),
    KvConstraintStep(4, "%s{l128}"),
    KvConstraintStep(5, "%s{l128}"),
    KvConstraintStep(6, "%s{l128}"),
    KvConstraintStep(7, "%s{l128}"),
    KvConstraintStep(8, "%s{l128}"),
    KvConstraintStep(11, "%i{n0x61440l5}"),
};
// The 1 matches the not-accessible MSTP Instance ID. The 23 equals the zero-based position of Row
// Status, the last row before KvEndRows, and must follow that row if rows move.
constexpr KvViewPage mstpInstanceControl[] = {
    KvListPage(mstpInstanceControlRows, MVT_UMV, 1, 23, mstpInstanceControlSteps),
};

// --- Spanning Tree > Port State Information ----------------------------------
const KvOptionRow adminEdgePortRows[] = {
    {1, "true"}, {2, "false"}, {3, "auto"}, {0, nullptr}
};
// adminEdgePort numbers its entries from 1, while p2p below starts at 0. The same words therefore
// carry different numbers in the two lists.
const KvOptionList adminEdgePort(adminEdgePortRows);
const KvOptionRow p2pRows[] = {{0, "true"}, {1, "false"}, {2, "auto"}, {0, nullptr}};
// p2p serves both the writable Admin P2P row and the read-only Operate P2P row, so one change here
// alters both columns.
const KvOptionList p2p(p2pRows);
// The OIDs jump from column .10 to .12. From BPDU Filtering on, a row's position is no longer its
// OID column minus one.
constexpr KvSNMPVarDesc portStateInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.1", "MST Port", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.2", "Operate Hello Time(ms)", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.3", "Admin Hello Time(ms)", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.4", "STP Port Enable", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.5", "External Path Cost", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.6", "Migration", integer, rw, &B),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.7", "Admin Edge Port", integer, rw, &adminEdgePort),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.8", "Operate Edge Port", integer, ro, &B),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.9", "Admin P2P", integer, rw, &p2p),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.10", "Operate P2P", integer, ro, &p2p),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.12", "BPDU Filtering", integer, rw, &J),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.13", "Restricted Role", integer, rw, &B),
    KvRow("1.3.6.1.4.1.32473.12.15.2.4.1.14", "Restricted TCN", integer, rw, &B),
    KvEndRows(),
};
// Only the rows, the page kind and 1 for the MST Port key are passed. There are no steps and no
// row-status position.
constexpr KvViewPage portStateInformation[] = {KvListPage(portStateInformationRows, MVT_UMV, 1)};

// --- Spanning Tree > Port MSTP Information -----------------------------------
const KvOptionRow statusRows[] = {
    {1, "other"}, {2, "disabled"}, {3, "discarding"}, {4, "learning"}, {5, "forwarding"}, {6, "broken"},
    {7, "no-stp-enabled"}, {8, "err-disabled"}, {0, nullptr}
};
// Values run 1 to 8 without gaps. KvViewsLayer2.cpp also defines a status list, with other
// entries; each file's anonymous namespace keeps the two apart.
const KvOptionList status(statusRows);
const KvOptionRow roleRows[] = {
    {0, "disable"}, {1, "alternate"}, {2, "backup"}, {3, "root"}, {4, "designated"}, {5, "master"}, {6, "nonstp"},
    {7, "loopback"}, {0, nullptr}
};
// Values start at 0 (disable), unlike status, which starts at 1.
const KvOptionList role(roleRows);
// Two leading not-accessible rows, MST Port and Instance ID, match the 2 the page passes. Status
// and Role take the two lists above.
constexpr KvSNMPVarDesc portMSTPInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.15.2.5.1.1", "MST Port", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.15.2.5.1.2", "Instance ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.15.2.5.1.3", "Designated Bridge", octetstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.15.2.5.1.4", "Internal Path Cost", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.5.1.5", "Priority", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.15.2.5.1.6", "Status", integer, ro, &status),
    KvRow("1.3.6.1.4.1.32473.12.15.2.5.1.7", "Role", integer, ro, &role),
    KvEndRows(),
};
constexpr KvViewPage portMSTPInformation[] = {KvListPage(portMSTPInformationRows, MVT_UMV, 2)};

// Menu paths join their levels with " > ". Designated initializers must follow the declaration
// order of KvViewEntry's members, so .height has to stay after .pages. Members left out take their
// default values.
constexpr KvViewEntry views[] = {
    {.path = "Bridge > 802.1D > Information",
     .title = "Information: ",
     .pages = information},
    {.path = "Bridge > 802.1D > Port Table",
     .title = "Port Table",
     .pages = portTable,
     .height = 450},
    {.path = "Bridge > Spanning Tree > Configuration Identification",
     .title = "Configuration Identification",
     .pages = configurationIdentification},
    {.path = "Bridge > Spanning Tree > MSTP Instance Control",
     .title = "MSTP Instance Control: ",
     .pages = mstpInstanceControl},
    {.path = "Bridge > Spanning Tree > Port State Information",
     .title = "Port State Information",
     .pages = portStateInformation},
    {.path = "Bridge > Spanning Tree > Port MSTP Information",
     .title = "Port MSTP Information",
     .pages = portMSTPInformation},
};

} // namespace

// Returns a span over the file-local views array. The array has static storage, so the span stays
// valid for the whole program, and its elements are const.
std::span<const KvViewEntry> KvBridgeViews()
{
    // The array converts to a span whose size, six, comes from the array bound, so adding an entry
    // needs no change here.
    return views;
}
