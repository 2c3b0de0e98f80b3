// Generic views of the menu "Layer 2" up to "802.3 ad"; the sub-menus from
// "LLDP" on are in KvViewsLayer2Lldp.cpp.

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
// Builds the static screen catalogue of the Layer 2 menu, from device settings through multicast
// filtering, ports, QoS, IGMP and MLD snooping, CoS, storm control, ACL, CPU filtering, time
// ranges and 802.3 ad, and returns it from KvLayer2Views. Every screen is assembled the same way.
// Option lists map integer values to labels. A KvSNMPVarDesc array lists the objects in column
// order and ends with KvEndRows. An optional KvViewAdjustment array refers back to rows by
// zero-based position. A KvViewPage makes them an editor or list page. The views array binds pages
// to menu paths.
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;

// --- Layer 2 Device Global Settings ----------------------------------
const KvOptionRow systemRebootRows[] = {
    {1, "other"}, {2, "reboot"}, {3, "save-config-and-reboot"}, {4, "reboot-and-load-factory-default-config"},
    {0, nullptr}
};
// Values run 1 to 4. The number 0 appears only in the closing null-text row.
const KvOptionList systemReboot(systemRebootRows);
const KvOptionRow cleanAllStatisticCounterRows[] = {
    {1, "normal"}, {2, "active"}, {0, nullptr}
};
// Two values, 1 normal and 2 active, used by the single Clean All Statistic Counter row.
const KvOptionList cleanAllStatisticCounter(cleanAllStatisticCounterRows);
// There are 21 rows, at positions 0 to 20. OID suffixes skip 6, 8 to 11, 14, 15, 18 and 29, and
// the last row sits one level deeper at .30.1, so positions do not follow the OID suffix.
constexpr KvSNMPVarDesc layer2DeviceGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.1", "System Reboot", integer, rw, &systemReboot),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.2", "System IP", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.3", "Subnet Mask", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.4", "Default Gateway", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.5", "Management VLAN ID", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.7", "IGMP Snooping", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.12", "Clean All Statistic Counter",
          integer, rw, &cleanAllStatisticCounter),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.13", "SNMP Authenticate Trap", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.16", "RMON State", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.17", "IP Auto Configure", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.19", "MAC Notify State", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.20", "MAC Notify History Size", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.21", "MAC Notify Interval", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.22", "LLDP State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.23", "LLDP Forward Message State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.24", "Asymmetric VLAN State", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.25", "IGMP Snooping Multicast VLAN State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.26", "VLAN Trunk State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.27", "ARP Aging Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.28", "Password Encryption State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.30.1", "Web State", integer, rw, &C),
    KvEndRows(),
};
// Worked positions: 4 is Management VLAN ID (suffix .5), 11 is MAC Notify History Size (.20) and
// 12 is MAC Notify Interval (.21). ARP Aging Time, at position 18, has no step. Inserting a row
// earlier in the table moves all three targets.
constexpr KvViewAdjustment layer2DeviceGlobalSettingsSteps[] = {
    KvConstraintStep(4, "%i{n1x4094l4}"),
    KvConstraintStep(11, "%i{n1x500l3}"),
    KvConstraintStep(12, "%i{n1x2147483647l10}"),
};
// Editor page with the three steps above. List arguments such as key count do not apply here.
constexpr KvViewPage layer2DeviceGlobalSettings[] = {
    KvEditorPage(layer2DeviceGlobalSettingsRows, layer2DeviceGlobalSettingsSteps)};

// --- Multicast Filter > Multicast Filter Table -----------------------
const KvOptionRow addOrDeleteStateRows[] = {
    {1, "none"}, {2, "add"}, {3, "delete"}, {0, nullptr}
};
// Shared by the Multicast Filter Table and the Multicast Filter Port Table, so editing this list
// changes both.
const KvOptionList addOrDeleteState(addOrDeleteStateRows);
// Status sits at position 4, the last row, and takes a shared option set. Profile Name and Group
// List are writable strings.
constexpr KvSNMPVarDesc multicastFilterTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.2.1.1", "Profile Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.2.1.2", "Profile Name", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.2.1.3", "Add Or Delete State", integer, rw, &addOrDeleteState),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.2.1.4", "Group List", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.2.1.5", "Status", integer, rw, &E),
    KvEndRows(),
};
// The 1 matches the single not-accessible Profile Index. The 4 is Status's position. No constraint
// steps are given.
constexpr KvViewPage multicastFilterTable[] = {KvListPage(multicastFilterTableRows, MVT_UMV, 1, 4)};

// --- Multicast Filter > Port Information Table -----------------------
const KvOptionRow portInformationAccessRows[] = {
    {1, "permit"}, {2, "deny"}, {0, nullptr}
};
// Only permit (1) and deny (2). portAccess below adds 0 none in front, so the two lists are not
// interchangeable.
const KvOptionList portInformationAccess(portInformationAccessRows);
// Every column after Port Index is read-only, unlike the writable Port Table further down.
constexpr KvSNMPVarDesc multicastFilterPortInformationTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.5.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.5.1.2", "Profile Name", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.5.1.3", "Port Information Access", integer, ro, &portInformationAccess),
    KvEndRows(),
};
// The 1 matches the Port Index key; no steps or status position.
constexpr KvViewPage multicastFilterPortInformationTable[] = {
    KvListPage(multicastFilterPortInformationTableRows, MVT_FMV, 1)};

// --- Multicast Filter > Port Table -----------------------------------
const KvOptionRow portAccessRows[] = {
    {0, "none"}, {1, "permit"}, {2, "deny"}, {0, nullptr}
};
// Value 0 is a real entry (none), so it differs from the closing row only by its null text.
const KvOptionList portAccess(portAccessRows);
// Profile Add Or Delete State reuses addOrDeleteState from the Multicast Filter Table. Profile ID
// is a plain writable integer.
constexpr KvSNMPVarDesc multicastFilterPortTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.3.1.1", "GroupPort Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.3.1.2", "Profile Add Or Delete State", integer, rw, &addOrDeleteState),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.3.1.3", "Profile ID", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.3.1.4", "Port Access", integer, rw, &portAccess),
    KvEndRows(),
};
// The only step is KvColumnsFromRowsStep, which takes no row position, so reordering rows does not
// disturb it.
constexpr KvViewAdjustment multicastFilterPortTableSteps[] = {KvColumnsFromRowsStep()};
// The -1 stands where other pages give the position of a Row Status row; this table has none.
constexpr KvViewPage multicastFilterPortTable[] = {
    KvListPage(multicastFilterPortTableRows, MVT_UMV, 1, -1, multicastFilterPortTableSteps)};

// --- Multicast Filter > Port Max Group Table -------------------------
constexpr KvSNMPVarDesc portMaxGroupTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.4.1.1", "Max Group Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.22.4.1.2", "Max Group", integer, rw),
    KvEndRows(),
};
// Two rows, one key and one writable integer, with no constraint steps.
constexpr KvViewPage portMaxGroupTable[] = {KvListPage(portMaxGroupTableRows, MVT_UMV, 1)};

// --- Port Management > Port Information Table ------------------------
const KvOptionRow mediumTypeRows[] = {
    {100, "copper"}, {101, "fiber"}, {0, nullptr}
};
// Uses values 100 and 101 rather than small numbers. The list is shared by the Port Information
// and Port Control tables.
const KvOptionList mediumType(mediumTypeRows);
const KvOptionRow linkStatusRows[] = {
    {1, "other"}, {2, "link-pass"}, {3, "link-fail"}, {0, nullptr}
};
// Values 1 to 3 describe the link.
const KvOptionList linkStatus(linkStatusRows);
const KvOptionRow nwayStatusRows[] = {
    {1, "auto"}, {2, "half-10Mbps"}, {3, "full-10Mbps"}, {4, "half-100Mbps"}, {5, "full-100Mbps"},
    {7, "full-1Gigabps"}, {0, nullptr}
};
// Skips 6, going from 5 to 7, so a value of 6 has no label in this list.
const KvOptionList nwayStatus(nwayStatusRows);
const KvOptionRow flowControlOperStatusRows[] = {
    {1, "none"}, {2, "ieee8023x"}, {3, "backPressure"}, {0, nullptr}
};
// Three values, 1 to 3, used by one read-only column.
const KvOptionList flowControlOperStatus(flowControlOperStatusRows);
// Medium Type is declared not accessible here but read-only in the Port Control Table. OIDs skip
// .3 and .6 to .9, so positions do not follow suffixes.
constexpr KvSNMPVarDesc portManagementPortInformationTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.1.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.1.1.2", "Medium Type", integer, na, &mediumType),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.1.1.4", "Link Status", integer, ro, &linkStatus),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.1.1.5", "Nway Status", integer, ro, &nwayStatus),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.1.1.10", "Flow Control Oper Status", integer, ro, &flowControlOperStatus),
    KvEndRows(),
};
// The 2 matches the two leading not-accessible rows, Port Index and Medium Type.
constexpr KvViewPage portManagementPortInformationTable[] = {
    KvListPage(portManagementPortInformationTableRows, MVT_FMV, 2)};

// --- Port Management > Port Control Table ----------------------------
const KvOptionRow nwayStateRows[] = {
    {1, "nway-auto"}, {2, "nway-disabled-10Mbps-Half"}, {3, "nway-disabled-10Mbps-Full"},
    {4, "nway-disabled-100Mbps-Half"}, {5, "nway-disabled-100Mbps-Full"}, {7, "nway-disabled-1Gigabps-Full"},
    {8, "nway-disabled-1Gigabps-Full-Master"}, {9, "nway-disabled-1Gigabps-Full-Slave"}, {0, nullptr}
};
// Skips 6 like nwayStatus and adds 8 and 9 after it.
const KvOptionList nwayState(nwayStateRows);
const KvOptionRow multicastFilterRows[] = {
    {2, "forward-unregistered-groups"}, {3, "filter-unregistered-groups"}, {0, nullptr}
};
// Only values 2 and 3; 1 has no label.
const KvOptionList multicastFilter(multicastFilterRows);
const KvOptionRow mdixStateRows[] = {
    {1, "auto"}, {2, "normal"}, {3, "cross"}, {4, "other"}, {0, nullptr}
};
// Values 1 to 4 without gaps.
const KvOptionList mdixState(mdixStateRows);
// Port Index and Medium Type are read-only here, and the page below passes 2 for them. Admin State
// through MDIX State, positions 2 to 9, are writable.
constexpr KvSNMPVarDesc portControlTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.1", "Port Index", integer, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.2", "Medium Type", integer, ro, &mediumType),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.3", "Admin State", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.4", "Nway State", integer, rw, &nwayState),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.5", "Flow Control State", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.6", "Description", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.7", "Address Learning", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.8", "MAC Notify State", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.9", "Multicast filter", integer, rw, &multicastFilter),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.2.1.10", "MDIX State", integer, rw, &mdixState),
    KvEndRows(),
};
// A single timeout step with the value 500. No KvConstraintStep is given for any writable column,
// including Description.
constexpr KvViewAdjustment portControlTableSteps[] = {KvTimeoutStep(500)};
// The 2 covers Port Index and Medium Type. The -1 marks no row-status row, and the timeout step is
// passed last.
constexpr KvViewPage portControlTable[] = {KvListPage(portControlTableRows, MVT_UMV, 2, -1, portControlTableSteps)};

// --- Port Management > Error Port Table ------------------------------
const KvOptionRow statusRows[] = {{1, "other"}, {2, "err-disabled"}, {0, nullptr}};
// This status is file-local and distinct from the status list in KvViewsBridge.cpp. Here it has
// only 1 other and 2 err-disabled.
const KvOptionList status(statusRows);
const KvOptionRow reasonRows[] = {
    {1, "stp-lbd"}, {2, "storm-control"}, {3, "storm-control-lbd"}, {4, "loopdetect"}, {0, nullptr}
};
// Values 1 to 4 without gaps.
const KvOptionList reason(reasonRows);
// All columns besides Index are read-only. Status and Reason take the two lists just above.
constexpr KvSNMPVarDesc errorPortTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.3.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.3.1.2", "State", integer, ro, &I),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.3.1.3", "Status", integer, ro, &status),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.3.1.4", "Reason", integer, ro, &reason),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.3.1.5", "Description", displaystr, ro),
    KvEndRows(),
};
// The 1 matches the Index key.
constexpr KvViewPage errorPortTable[] = {KvListPage(errorPortTableRows, MVT_FMV, 1)};

// --- Port Management > Jumbo Frame Settings --------------------------
constexpr KvSNMPVarDesc jumboFrameSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.4", "Jumbo Frame State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.2.5", "Max Size", integer, ro),
    KvEndRows(),
};
// Editor page without steps. The writable Jumbo Frame State has only its option list, and Max Size
// is read-only.
constexpr KvViewPage jumboFrameSettings[] = {KvEditorPage(jumboFrameSettingsRows)};

// --- Port Management > Port Security Table > Port Security Trap Log State ---
const KvOptionRow trapLogStateOptionsRows[] = {
    {2, "enable"}, {3, "disable"}, {0, nullptr}
};
// Values start at 2 (enable) and 3 (disable). The list is reused for Port Security Control's Admin
// State.
const KvOptionList trapLogStateOptions(trapLogStateOptionsRows);
// Single writable row for this editor page.
constexpr KvSNMPVarDesc portSecurityTrapLogStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.2", "Port Security Trap Log State",
          integer, rw, &trapLogStateOptions),
    KvEndRows(),
};
// Editor page without steps.
constexpr KvViewPage portSecurityTrapLogState[] = {KvEditorPage(portSecurityTrapLogStateRows)};

// --- Port Management > Port Security Table > Port Security Control ---
const KvOptionRow modeRows[] = {
    {2, "permanent"}, {3, "deleteOnTimeout"}, {4, "deleteOnReset"}, {0, nullptr}
};
// Values 2 to 4, with no entry for 1.
const KvOptionList mode(modeRows);
// Admin State reuses trapLogStateOptions, so its enable and disable also carry 2 and 3.
constexpr KvSNMPVarDesc portSecurityControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.1.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.1.1.2", "Max Learn Address", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.1.1.3", "Mode", integer, rw, &mode),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.1.1.4", "Admin State",
          integer, rw, &trapLogStateOptions),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.1.1.5", "Clear Control", integer, rw, &G),
    KvEndRows(),
};
// The 1 matches the Port Index key; no steps.
constexpr KvViewPage portSecurityControl[] = {KvListPage(portSecurityControlRows, MVT_UMV, 1)};

// --- Port Management > Trunk Basic Information -----------------------
const KvOptionRow trunkAlgorithmRows[] = {
    {1, "other"}, {2, "mac-source"}, {3, "mac-destination"}, {4, "mac-source-dest"}, {5, "ip-source"},
    {6, "ip-destination"}, {7, "ip-source-dest"}, {0, nullptr}
};
// Values 1 to 7 without gaps.
const KvOptionList trunkAlgorithm(trunkAlgorithmRows);
// Max Entries and Max Port Members are read-only. Only Trunk Algorithm is writable.
constexpr KvSNMPVarDesc trunkBasicInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.1", "Max Entries", integer, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.2", "Max Port Members", integer, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.4", "Trunk Algorithm", integer, rw, &trunkAlgorithm),
    KvEndRows(),
};
// Editor page without steps.
constexpr KvViewPage trunkBasicInformation[] = {KvEditorPage(trunkBasicInformationRows)};

// --- Port Management > Trunk LACP Port Table -------------------------
const KvOptionRow portStateRows[] = {{1, "active"}, {2, "passive"}, {0, nullptr}};
// Values 1 active and 2 passive.
const KvOptionList portState(portStateRows);
constexpr KvSNMPVarDesc trunkLacpPortTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.5.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.5.1.2", "Port State", integer, rw, &portState),
    KvEndRows(),
};
// The 1 matches the Index key.
constexpr KvViewPage trunkLacpPortTable[] = {KvListPage(trunkLacpPortTableRows, MVT_UMV, 1)};

// --- Port Management > Trunk VLAN Table ------------------------------
constexpr KvSNMPVarDesc trunkVlanTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.6.1.1", "Port", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.4.6.1.2", "State", integer, rw, &A),
    KvEndRows(),
};
// The 1 matches the Port key; State is the only writable column.
constexpr KvViewPage trunkVlanTable[] = {KvListPage(trunkVlanTableRows, MVT_UMV, 1)};

// --- QoS > QoS Scheduling Mechanism Control --------------------------
const KvOptionRow schedulingMechanismOptionsRows[] = {
    {1, "strict"}, {2, "weightfair"}, {3, "none"}, {0, nullptr}
};
// Uses 3 for none. The mechanism list for the Scheduling Table uses 3 for weightfair, so the two
// are not interchangeable.
const KvOptionList schedulingMechanismOptions(schedulingMechanismOptionsRows);
constexpr KvSNMPVarDesc qosSchedulingMechanismControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.5", "QoS Scheduling Mechanism Control",
          integer, rw, &schedulingMechanismOptions),
    KvEndRows(),
};
// Editor page with one writable row and no steps.
constexpr KvViewPage qosSchedulingMechanismControl[] = {KvEditorPage(qosSchedulingMechanismControlRows)};

// --- QoS > Bandwidth Control Table -----------------------------------
constexpr KvSNMPVarDesc bandwidthControlTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.1.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.1.1.2", "RX Rate", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.1.1.3", "TX Rate", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.1.1.4", "RADIUS RX Rate", integer, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.1.1.5", "RADIUS TX Rate", integer, ro),
    KvEndRows(),
};
// RADIUS RX and TX Rate are read-only columns beside the writable RX and TX Rate.
constexpr KvViewPage bandwidthControlTable[] = {KvListPage(bandwidthControlTableRows, MVT_UMV, 1)};

// --- QoS > Scheduling Table ------------------------------------------
const KvOptionRow mechanismRows[] = {
    {1, "strict"}, {2, "roundrobin"}, {3, "weightfair"}, {0, nullptr}
};
// Values 1 strict, 2 roundrobin, 3 weightfair.
const KvOptionList mechanism(mechanismRows);
// Only Max Weight is writable; Mechanism is read-only. The OIDs jump from .1 to .4.
constexpr KvSNMPVarDesc schedulingTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.2.1.1", "Class Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.2.1.4", "Max Weight", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.2.1.5", "Mechanism", integer, ro, &mechanism),
    KvEndRows(),
};
// The 1 matches the Class Index key.
constexpr KvViewPage schedulingTable[] = {KvListPage(schedulingTableRows, MVT_UMV, 1)};

// --- QoS > 802.1p User Priority Table --------------------------------
constexpr KvSNMPVarDesc v8021pUserPriorityTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.3.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.3.1.2", "Class", integer, rw),
    KvEndRows(),
};
// The 1 matches the Index key; Class is writable.
constexpr KvViewPage v8021pUserPriorityTable[] = {KvListPage(v8021pUserPriorityTableRows, MVT_UMV, 1)};

// --- QoS > 802.1p Default Priority Table -----------------------------
constexpr KvSNMPVarDesc v8021pDefaultPriorityTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.4.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.4.1.2", "Default Priority", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.3.4.1.3", "RADIUS Priority", integer, ro),
    KvEndRows(),
};
// Default Priority is writable and RADIUS Priority read-only.
constexpr KvViewPage v8021pDefaultPriorityTable[] = {KvListPage(v8021pDefaultPriorityTableRows, MVT_UMV, 1)};

// --- IGMP Snooping > Global Settings ---------------------------------
constexpr KvSNMPVarDesc igmpSnoopingGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.73.1.1", "Global State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.73.1.3", "Max Data Driven Learning Count", integer, rw),
    KvEndRows(),
};
// Both rows sit under the .12.73 branch, unlike General Information below, which uses .11.113.
constexpr KvViewPage igmpSnoopingGlobalSettings[] = {KvEditorPage(igmpSnoopingGlobalSettingsRows)};

// --- IGMP Snooping > General Information -----------------------------
constexpr KvSNMPVarDesc generalInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.1", "Max Supported VLANs", integer, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.2", "Max IP Group Number Per VLAN", integer, ro),
    KvEndRows(),
};
// Two read-only values on an editor page.
constexpr KvViewPage generalInformation[] = {KvEditorPage(generalInformationRows)};

// --- IGMP Snooping > Control Table -----------------------------------
const KvOptionRow querierRoleRows[] = {
    {1, "querier"}, {2, "non-querier"}, {0, nullptr}
};
// Values 1 querier and 2 non-querier.
const KvOptionList querierRole(querierRoleRows);
const KvOptionRow igmpSnoopingControlTableVersionRows[] = {
    {1, "version-1"}, {2, "version-2"}, {3, "version-3"}, {0, nullptr}
};
// Values 1 to 3; used by the writable Version column.
const KvOptionList igmpSnoopingControlTableVersion(igmpSnoopingControlTableVersionRows);
// KvIndexRow takes position 0 with a label and syntax but no OID, so Query Interval is position 1.
// OID suffixes step by five or ten and do not match positions.
constexpr KvSNMPVarDesc igmpSnoopingControlTableRows[] = {
    KvIndexRow("VID", integer),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.5", "Query Interval", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.10", "Max Response Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.15", "Robustness Value", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.20", "Last Member Query Interval", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.25", "Querier State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.30", "Querier Role", integer, ro, &querierRole),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.35", "Querier IP", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.40", "Querier Expiry Time", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.45", "State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.50", "Fast Leave State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.60", "Version", integer, rw, &igmpSnoopingControlTableVersion),
    KvRow("1.3.6.1.4.1.32473.12.73.3.1.1.1.70", "Data DrivenLearning AgedOut State", integer, rw, &A),
    KvEndRows(),
};
// Targets: 1 Query Interval, 2 Max Response Time, 3 Robustness Value, 4 Last Member Query
// Interval. The MLD Control Table repeats these four patterns, but its position 0 is a real VLAN
// ID row instead of an index row.
constexpr KvViewAdjustment igmpSnoopingControlTableSteps[] = {
    KvConstraintStep(1, "%i{n1x65535l5}"),
    KvConstraintStep(2, "%i{n1x25l2}"),
    KvConstraintStep(3, "%i{n1x255l3}"),
    KvConstraintStep(4, "%i{n1x25l2}"),
};
// The -1 marks no row-status row; the steps come last.
constexpr KvViewPage igmpSnoopingControlTable[] = {
    KvListPage(igmpSnoopingControlTableRows, MVT_UMV, 1, -1, igmpSnoopingControlTableSteps)};

// --- IGMP Snooping > Query Information -------------------------------
constexpr KvSNMPVarDesc queryInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.4.1.1", "VLAN ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.4.1.2", "Query Count", integer, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.4.1.3", "TX Query Count", integer, ro),
    KvEndRows(),
};
// The 1 matches the VLAN ID key; both counts are read-only.
constexpr KvViewPage queryInformation[] = {KvListPage(queryInformationRows, MVT_UMV, 1)};

// --- IGMP Snooping > Host Table --------------------------------------
constexpr KvSNMPVarDesc hostTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.13.1.1", "Vid", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.13.1.2", "Host Group", ipaddress, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.13.1.3", "Port", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.13.1.4", "IP", ipaddress, ro),
    KvEndRows(),
};
// Only an edit-hidden step. No constraints are needed, since every row is either not accessible or
// read-only.
constexpr KvViewAdjustment hostTableSteps[] = {KvEditHiddenStep()};
// The 4 spans Vid, Host Group, Port and IP, all four rows of the table. The -1 marks no row-status
// row.
constexpr KvViewPage hostTable[] = {KvListPage(hostTableRows, MVT_FMV, 4, -1, hostTableSteps)};

// --- IGMP Snooping > Access Authentication Table ---------------------
constexpr KvSNMPVarDesc accessAuthenticationTableRows[] = {
    KvIndexRow("IGMP Router Port VLAN ID", integer),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.7.1.1", "Port", integer, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.7.1.2", "State", integer, rw, &I),
    KvEndRows(),
};
// The index row labelled IGMP Router Port VLAN ID is position 0. Port is read-only and State
// writable.
constexpr KvViewPage accessAuthenticationTable[] = {KvListPage(accessAuthenticationTableRows, MVT_UMV, 1)};

// --- IGMP Snooping > Dynamic IP Multicast Max Entry ------------------
constexpr KvSNMPVarDesc dynamicIpMulticastMaxEntryRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.12.1", "IGMP Dynamic IP Multicast Max Entry", integer, rw),
    KvEndRows(),
};
// Position 0 is the single row, the IGMP Dynamic IP Multicast Max Entry.
constexpr KvViewAdjustment dynamicIpMulticastMaxEntrySteps[] = {KvConstraintStep(0, "%i{n1x1024l4}")};
// Editor page pairing that row with its step.
constexpr KvViewPage dynamicIpMulticastMaxEntry[] = {
    KvEditorPage(dynamicIpMulticastMaxEntryRows, dynamicIpMulticastMaxEntrySteps)};

// --- MLD Snooping > Global Settings ----------------------------------
constexpr KvSNMPVarDesc mldSnoopingGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.34.1.1", "MLD Snooping Global State", integer, rw, &C),
    KvEndRows(),
};
// Editor page with one writable row and no steps.
constexpr KvViewPage mldSnoopingGlobalSettings[] = {KvEditorPage(mldSnoopingGlobalSettingsRows)};

// --- MLD Snooping > Control Table ------------------------------------
const KvOptionRow currentStateRows[] = {
    {1, "other"}, {2, "querier"}, {3, "non-querier"}, {0, nullptr}
};
// Values 1 other, 2 querier, 3 non-querier; only the read-only Current State uses it.
const KvOptionList currentState(currentStateRows);
const KvOptionRow controlStateRows[] = {
    {1, "other"}, {2, "disable"}, {3, "enable"}, {0, nullptr}
};
// Serves both Control State and Fast Done State, so 2 means disable and 3 enable for each.
const KvOptionList controlState(controlStateRows);
const KvOptionRow mldSnoopingControlTableVersionRows[] = {{1, "version-1"}, {2, "version-2"}, {0, nullptr}};
// Values 1 and 2; the Version column using it is read-only.
const KvOptionList mldSnoopingControlTableVersion(mldSnoopingControlTableVersionRows);
// Position 0 is a real not-accessible VLAN ID row with an OID, not a KvIndexRow. Version is
// read-only here, while IGMP's Version is writable. OIDs jump from .5 to .10.
constexpr KvSNMPVarDesc mldSnoopingControlTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.34.3.2.1.1", "VLAN ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.34.3.2.1.2", "Query Interval", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.34.3.2.1.3", "Max Response Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.34.3.2.1.4", "Robustness", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.34.3.2.1.5", "Last Member Query Interval", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.34.3.2.1.10", "Current State", integer, ro, &currentState),
    KvRow("1.3.6.1.4.1.32473.12.34.3.2.1.11", "Control State", integer, rw, &controlState),
    KvRow("1.3.6.1.4.1.32473.12.34.3.2.1.12", "Fast Done State", integer, rw, &controlState),
    KvRow("1.3.6.1.4.1.32473.12.34.3.2.1.13", "Version", integer, ro, &mldSnoopingControlTableVersion),
    KvEndRows(),
};
// Same four targets as the IGMP steps: 1 Query Interval, 2 Max Response Time, 3 Robustness, 4 Last
// Member Query Interval. Control State and Fast Done State get no step.
constexpr KvViewAdjustment mldSnoopingControlTableSteps[] = {
    KvConstraintStep(1, "%i{n1x65535l5}"),
    KvConstraintStep(2, "%i{n1x25l2}"),
    KvConstraintStep(3, "%i{n1x255l3}"),
    KvConstraintStep(4, "%i{n1x25l2}"),
};
// The 1 matches VLAN ID; -1 marks no row-status row.
constexpr KvViewPage mldSnoopingControlTable[] = {
    KvListPage(mldSnoopingControlTableRows, MVT_UMV, 1, -1, mldSnoopingControlTableSteps)};

// --- MLD Snooping > Counter Total Rx Query Table ---------------------
constexpr KvSNMPVarDesc counterTotalRxQueryTableRows[] = {
    KvIndexRow("VLAN ID", integer),
    KvRow("1.3.6.1.4.1.32473.12.73.2.2.3.1.20", "VLAN Counter Total RX Query", counter, ro),
    KvEndRows(),
};
// The key comes from a KvIndexRow; the one data column is a read-only counter.
constexpr KvViewPage counterTotalRxQueryTable[] = {KvListPage(counterTotalRxQueryTableRows, MVT_FMV, 1)};

// --- CoS Management > Priority Table ---------------------------------
const KvOptionRow etherPriRows[] = {{1, "disable"}, {2, "Ethernet 802.1p"}, {0, nullptr}};
// Values 1 disable and 2 Ethernet 802.1p.
const KvOptionList etherPri(etherPriRows);
const KvOptionRow ipPriRows[] = {{1, "disable"}, {2, "tos"}, {3, "dscp"}, {0, nullptr}};
// Values 1 to 3: disable, tos, dscp.
const KvOptionList ipPri(ipPriRows);
const KvOptionRow priorityTableNoneRows[] = {{1, "valid"}, {2, "invalid"}, {0, nullptr}};
// Values 1 valid and 2 invalid; used by the column labelled None.
const KvOptionList priorityTableNone(priorityTableNoneRows);
// Three writable columns follow the Port key, each bound to its own list. The OIDs skip .2.
constexpr KvSNMPVarDesc priorityTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.17.3.1.1.1", "Port", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.17.3.1.1.3", "Ether PRI", integer, rw, &etherPri),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.17.3.1.1.4", "IP PRI", integer, rw, &ipPri),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.17.3.1.1.5", "None", integer, rw, &priorityTableNone),
    KvEndRows(),
};
// The 1 matches the Port key; no steps.
constexpr KvViewPage priorityTable[] = {KvListPage(priorityTableRows, MVT_UMV, 1)};

// --- CoS Management > ToS PRI Table ----------------------------------
constexpr KvSNMPVarDesc toSpriTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.17.3.4.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.17.3.4.1.2", "Class", integer, rw),
    KvEndRows(),
};
// The 1 matches the Index key; Class is writable.
constexpr KvViewPage toSpriTable[] = {KvListPage(toSpriTableRows, MVT_UMV, 1)};

// --- CoS Management > DSCP PRI Table ---------------------------------
constexpr KvSNMPVarDesc dscppriTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.17.3.5.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.17.3.5.1.2", "Class", integer, rw),
    KvEndRows(),
};
// Same two-column shape as the ToS table, but under branch .5 instead of .4.
constexpr KvViewPage dscppriTable[] = {KvListPage(dscppriTableRows, MVT_UMV, 1)};

// --- Packet Storm > Global Settings ----------------------------------
const KvOptionRow packetStormTrapControlRows[] = {
    {1, "none"}, {2, "stormOccurred"}, {3, "stormCleared"}, {4, "both"}, {0, nullptr}
};
// Values 1 none through 4 both.
const KvOptionList packetStormTrapControl(packetStormTrapControlRows);
constexpr KvSNMPVarDesc packetStormGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.25.1.2", "Packet Storm Trap Control", integer, rw, &packetStormTrapControl),
    KvEndRows(),
};
// Editor page for the single trap-control row.
constexpr KvViewPage packetStormGlobalSettings[] = {KvEditorPage(packetStormGlobalSettingsRows)};

// --- Packet Storm > Control Table ------------------------------------
const KvOptionRow actionStatusRows[] = {{1, "shutdown"}, {2, "drop"}, {0, nullptr}};
// Values 1 shutdown and 2 drop.
const KvOptionList actionStatus(actionStatusRows);
// Eight writable columns follow Port Index. The three status columns share one option set.
constexpr KvSNMPVarDesc packetStormControlTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.25.3.1.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.25.3.1.1.2", "threshold", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.25.3.1.1.3", "Broadcast Status", integer, rw, &I),
    KvRow("1.3.6.1.4.1.32473.12.25.3.1.1.4", "Multicast Status", integer, rw, &I),
    KvRow("1.3.6.1.4.1.32473.12.25.3.1.1.5", "Unicast Status", integer, rw, &I),
    KvRow("1.3.6.1.4.1.32473.12.25.3.1.1.6", "Action Status", integer, rw, &actionStatus),
    KvRow("1.3.6.1.4.1.32473.12.25.3.1.1.7", "Count Down", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.25.3.1.1.8", "Time Interval", integer, rw),
    KvEndRows(),
};
// No constraint steps, so threshold, Count Down and Time Interval receive no range here.
constexpr KvViewPage packetStormControlTable[] = {KvListPage(packetStormControlTableRows, MVT_UMV, 1)};

// --- ACL > ACL Information -------------------------------------------
constexpr KvSNMPVarDesc aclInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.1.2", "Total Used Rule Entries", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.9.1.3", "Total Unused Rule Entries", integer, ro),
    KvEndRows(),
};
// Two read-only counts on an editor page.
constexpr KvViewPage aclInformation[] = {KvEditorPage(aclInformationRows)};

// --- ACL > Flow Meter Table ------------------------------------------
const KvOptionRow actionForRateExceedRows[] = {
    {2, "drop-packet"}, {4, "remark-dscp"}, {0, nullptr}
};
// Only values 2 and 4; 1 and 3 have no label.
const KvOptionList actionForRateExceed(actionForRateExceedRows);
const KvOptionRow flowMeterTableModeRows[] = {{1, "other"}, {0, nullptr}};
// A one-entry list for the read-only Mode column.
const KvOptionList flowMeterTableMode(flowMeterTableModeRows);
// Row Status sits at position 7 although its OID suffix is .35. Positions follow array order, not
// OIDs.
constexpr KvSNMPVarDesc flowMeterTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.6.1.1.1", "Profile ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.6.1.1.2", "Access ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.6.1.1.3", "Rate", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.6.1.1.4", "Action For Rate Exceed", integer, rw, &actionForRateExceed),
    KvRow("1.3.6.1.4.1.32473.12.9.6.1.1.5", "Remark Dscp", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.6.1.1.6", "Burst Size", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.6.1.1.7", "Mode", integer, ro, &flowMeterTableMode),
    KvRow("1.3.6.1.4.1.32473.12.9.6.1.1.35", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// Position 4 is Remark Dscp. KvEditHiddenStep follows the constraint in the same array.
constexpr KvViewAdjustment flowMeterTableSteps[] = {KvConstraintStep(4, "%i{n0x63l2}"), KvEditHiddenStep()};
// The 2 matches Profile ID and Access ID, both not accessible. The 7 is Row Status's position.
constexpr KvViewPage flowMeterTable[] = {KvListPage(flowMeterTableRows, MVT_UMV, 2, 7, flowMeterTableSteps)};

// --- ACL > Metering Information --------------------------------------
constexpr KvSNMPVarDesc meteringInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.6.2", "Metering Number Of Entry In Use", integer, ro),
    KvEndRows(),
};
// Editor page with one read-only count.
constexpr KvViewPage meteringInformation[] = {KvEditorPage(meteringInformationRows)};

// --- ACL > Counter Table ---------------------------------------------
constexpr KvSNMPVarDesc counterTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.3.8.1.1", "Profile ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.3.8.1.2", "Access ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.3.8.1.3", "State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.8.1.5", "Green Counter", counter64, ro),
    KvEndRows(),
};
// The 2 matches the two leading keys. Green Counter uses the 64-bit counter syntax.
constexpr KvViewPage counterTable[] = {KvListPage(counterTableRows, MVT_UMV, 2)};

// --- ACL > ACL Mask Delete All State ---------------------------------
const KvOptionRow aclMaskDeleteAllRows[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
// Values 1 none and 2 start.
const KvOptionList aclMaskDeleteAll(aclMaskDeleteAllRows);
constexpr KvSNMPVarDesc aclMaskDeleteAllStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.2.5", "ACL Mask Delete All State", integer, rw, &aclMaskDeleteAll),
    KvEndRows(),
};
// Editor page with one writable row.
constexpr KvViewPage aclMaskDeleteAllState[] = {KvEditorPage(aclMaskDeleteAllStateRows)};

// --- ACL > Packet Content Mask ---------------------------------------
// Two list pages; the first reads synchronously. On the offsets page the
// profile number is read as a column (access 2) rather than taken from the index.
const KvOptionRow packetContentReferenceRows[] = {{1, "l2"}, {2, "l3"}, {3, "l4"}, {0, nullptr}};
// Values 1 to 3, used only on the offsets page.
const KvOptionList packetContentReference(packetContentReferenceRows);
// Row Status is at position 5 (OID suffix .9). Positions 1 and 2 are MAC addresses, 3 and 4 octet
// strings.
constexpr KvSNMPVarDesc packetContentMaskRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.1.1.1", "Profile ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.1.1.2", "Source MAC", macaddress, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.1.1.3", "Destination MAC", macaddress, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.1.1.4", "CTag", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.1.1.5", "STag", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.1.1.9", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// Step order is sync, four constraints, then KvNoEditStep. %s{M} goes to the two MAC rows and
// %s{l4f} to CTag and STag.
constexpr KvViewAdjustment packetContentMaskSteps[] = {
    KvSyncStep(),
    KvConstraintStep(1, "%s{M}"),
    KvConstraintStep(2, "%s{M}"),
    KvConstraintStep(3, "%s{l4f}"),
    KvConstraintStep(4, "%s{l4f}"),
    KvNoEditStep(),
};
// Profile ID and Offsets Number are both not accessible, matching the 2 this page passes. Row
// Status is at 5.
constexpr KvSNMPVarDesc packetContentOffsetsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.2.1.1", "Profile ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.2.1.2", "Offsets Number", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.2.1.3", "Reference", integer, rw, &packetContentReference),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.2.1.4", "Value", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.2.1.5", "Mask", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.2.10.2.1.6", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// KvRowAccessStep turns position 0 read-only. The constraints then cover 1 Offsets Number, 3 Value
// and 4 Mask, leaving 2, Reference, to its option list.
constexpr KvViewAdjustment packetContentOffsetsSteps[] = {
    KvRowAccessStep(0, ro),
    KvConstraintStep(1, "%i{n1x11}"),
    KvConstraintStep(3, "%i{n0x31}"),
    KvConstraintStep(4, "%s{l4f}"),
    KvNoEditStep(),
};
// Two named list pages in one array, and the view entry sets paged for it. Both pages pass 5,
// their Row Status position.
constexpr KvViewPage packetContentMask[] = {
    KvListPage("Packet Content Mask", packetContentMaskRows, MVT_FMV, 1, 5, packetContentMaskSteps),
    KvListPage("Packet Content Offsets", packetContentOffsetsRows, MVT_FMV, 2, 5, packetContentOffsetsSteps),
};

// --- ACL > Packet Content Rule > Offsets Table -----------------------
constexpr KvSNMPVarDesc offsetsTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.2.1.1", "Profile ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.2.1.2", "Access ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.2.1.3", "Offsets Number", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.2.1.4", "Offsets Data", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.2.1.5", "Row Status", integer, rw, &D),
    KvRow("1.3.6.1.4.1.32473.12.9.3.10.2.1.6", "Mask", octetstr, rw),
    KvEndRows(),
};
// Position 3 is Offsets Data and 5 is Mask, both octet strings with the same pattern.
constexpr KvViewAdjustment offsetsTableSteps[] = {
    KvConstraintStep(3, "%s{l4f}"),
    KvConstraintStep(5, "%s{l4f}"),
    KvNoEditStep(),
};
// The 3 spans Profile ID, Access ID and Offsets Number. The 4 is Row Status, and Mask follows it
// at position 5.
constexpr KvViewPage offsetsTable[] = {KvListPage(offsetsTableRows, MVT_UMV, 3, 4, offsetsTableSteps)};

// --- CPU Interface Filtering > Global Settings -----------------------
constexpr KvSNMPVarDesc cpuInterfaceFilteringGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.1.1", "CPU Interface filter State", integer, rw, &L),
    KvEndRows(),
};
// Editor page with one writable row.
constexpr KvViewPage cpuInterfaceFilteringGlobalSettings[] = {KvEditorPage(cpuInterfaceFilteringGlobalSettingsRows)};

// --- CPU Interface Filtering > IPv6 Mask(CPU Interface Filtering) ----
const KvOptionRow maskStateRows[] = {
    {1, "other"}, {2, "dst-ipv6-addr"}, {3, "src-ipv6-addr"}, {4, "dst-src-ipv6-addr"}, {0, nullptr}
};
// Values 1 to 4 without gaps.
const KvOptionList maskState(maskStateRows);
// Class and Flowlabel reuse the set used on Global Settings. Positions 4 and 5 are the two IPv6
// masks, and 6 is Row Status.
constexpr KvSNMPVarDesc ipv6MaskCpuInterfaceFilteringRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.4.4.1.1", "Profile ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.9.4.4.1.2", "Class", integer, rw, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.4.4.1.3", "Flowlabel", integer, rw, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.4.4.1.4", "Mask State", integer, rw, &maskState),
    KvRow("1.3.6.1.4.1.32473.12.9.4.4.1.5", "Source IPv6 Mask", ipv6address, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.4.4.1.6", "Destination IPv6 Mask", ipv6address, rw),
    KvRow("1.3.6.1.4.1.32473.12.9.4.4.1.7", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// KvNoEditStep comes first here, before the constraints, while the ACL tables list it last. The 0
// targets the Profile ID key.
constexpr KvViewAdjustment ipv6MaskCpuInterfaceFilteringSteps[] = {
    KvNoEditStep(),
    KvConstraintStep(0, "%i{n1x5l1}"),
    KvConstraintStep(4, "%s{l32}"),
    KvConstraintStep(5, "%s{l32}"),
};
// The 1 matches the key row; 6 is Row Status.
constexpr KvViewPage ipv6MaskCpuInterfaceFiltering[] = {
    KvListPage(ipv6MaskCpuInterfaceFilteringRows, MVT_UMV, 1, 6, ipv6MaskCpuInterfaceFilteringSteps)};

// --- Time Range > ACL Table ------------------------------------------
constexpr KvSNMPVarDesc aclTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.50.3.2.1.1", "ACL Profile ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.50.3.2.1.2", "ACL Acces sID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.50.3.2.1.3", "ACL Time Range Name", displaystr, rw),
    KvEndRows(),
};
// The 2 matches the profile and access keys; only the time range name is writable.
constexpr KvViewPage aclTable[] = {KvListPage(aclTableRows, MVT_UMV, 2)};

// --- Time Range > CPU ACL Table --------------------------------------
constexpr KvSNMPVarDesc cpuaclTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.50.3.3.1.1", "CPU ACL Profile ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.50.3.3.1.2", "CPU ACL AccessI D", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.50.3.3.1.3", "CPU ACL Time Range Name", displaystr, rw),
    KvEndRows(),
};
// Same shape as the ACL Table, under branch .3 instead of .2.
constexpr KvViewPage cpuaclTable[] = {KvListPage(cpuaclTableRows, MVT_UMV, 2)};

// --- 802.3 ad > Aggregator Table -------------------------------------
constexpr KvSNMPVarDesc aggregatorTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.2", "MAC Address", macaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.3", "Actor System Priority", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.4", "Actor System ID", macaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.5", "Aggregate Or Individual", integer, ro, &B),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.6", "Actor Admin Value Key", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.7", "Actor Operational Value Key", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.8", "Partner System ID", macaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.9", "Partner System Priority", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.10", "Partner Operational Value Key", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.11", "Collector Max Delay", integer, ro),
    KvEndRows(),
};
// Every column is read-only; the 1 matches the single Index key.
constexpr KvViewPage aggregatorTable[] = {KvListPage(aggregatorTableRows, MVT_FMV, 1)};

// --- 802.3 ad > Aggregator Port List ---------------------------------
constexpr KvSNMPVarDesc aggregatorPortListRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.1.1.1", "    Index ", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.4.1.1.2.1.1", "     Ports    ", bitstr, ro),
    KvEndRows(),
};
// The Index row takes its OID from the Aggregator Table subtree (.1.1.1.1.1), and Ports comes from
// .1.1.2.1.1. The spaces around both labels are part of the label text.
constexpr KvViewPage aggregatorPortList[] = {KvListPage(aggregatorPortListRows, MVT_FMV, 1)};

// --- 802.3 ad > Aggregator Port Table --------------------------------
constexpr KvSNMPVarDesc aggregatorPortTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.2", "Actor System Priority", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.3", "Actor System ID", macaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.4", "Actor Admin Key", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.5", "Actor Oper Key", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.6", "Partner Admin System Priority", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.7", "Partner Oper System Priority", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.8", "Partner Admin System ID", macaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.9", "Partner Oper System ID", macaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.10", "Partner Admin Key", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.11", "Partner Oper Key", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.12", "Selected Agg ID", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.13", "Attached Agg ID", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.14", "Actor Port", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.15", "Actor Port Priority", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.16", "Partner Admin Port", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.17", "Partner Oper Port", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.18", "Partner Admin Port Priority", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.19", "Partner Oper Port Priority", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.20", "Actor Admin State", bitstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.21", "Actor Oper State", bitstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.22", "Partner Admin State", bitstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.23", "Partner Oper State", bitstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.4.1.2.1.1.24", "Aggregate Or Individual", integer, ro, &B),
    KvEndRows(),
};
// Twenty-four rows, all but Port Index read-only. The four state columns, suffixes .20 to .23, are
// bit strings.
constexpr KvViewPage aggregatorPortTable[] = {KvListPage(aggregatorPortTableRows, MVT_FMV, 1)};

// Entries appear in the order KvLayer2Views returns them. Designated initializers must follow
// KvViewEntry's member order, which is why .paged precedes .pages in the Packet Content Mask
// entry. Titles ending in ": " keep that text as written.
constexpr KvViewEntry views[] = {
    {.path = "Layer 2 > Layer 2 Device Global Settings",
     .title = "Layer 2 Device Global Settings",
     .pages = layer2DeviceGlobalSettings},
    {.path = "Layer 2 > Multicast Filter > Multicast Filter Table",
     .title = "Multicast Filter Table",
     .pages = multicastFilterTable},
    {.path = "Layer 2 > Multicast Filter > Port Information Table",
     .title = "Multicast Filter Port Information Table",
     .pages = multicastFilterPortInformationTable},
    {.path = "Layer 2 > Multicast Filter > Port Table",
     .title = "Multicast Filter Port Table: ",
     .pages = multicastFilterPortTable},
    {.path = "Layer 2 > Multicast Filter > Port Max Group Table",
     .title = "Multicast Filter Port Max Group Table",
     .pages = portMaxGroupTable},
    {.path = "Layer 2 > Port Management > Port Information Table",
     .title = "Port Information Table",
     .pages = portManagementPortInformationTable},
    {.path = "Layer 2 > Port Management > Port Control Table",
     .title = "Port Control Table",
     .pages = portControlTable},
    {.path = "Layer 2 > Port Management > Error Port Table",
     .title = "Error Port Table: ",
     .pages = errorPortTable},
    {.path = "Layer 2 > Port Management > Jumbo Frame Settings",
     .title = "Jumbo Frame Settings: ",
     .pages = jumboFrameSettings},
    {.path = "Layer 2 > Port Management > Port Security Table > Port Security Trap Log State",
     .title = "Port Security Trap Log State: ",
     .pages = portSecurityTrapLogState},
    {.path = "Layer 2 > Port Management > Port Security Table > Port Security Control",
     .title = "Port Security Control: ",
     .pages = portSecurityControl},
    {.path = "Layer 2 > Port Management > Trunk Basic Information",
     .title = "Trunk Information",
     .pages = trunkBasicInformation},
    {.path = "Layer 2 > Port Management > Trunk LACP Port Table",
     .title = "Trunk LACP Port Table",
     .pages = trunkLacpPortTable},
    {.path = "Layer 2 > Port Management > Trunk VLAN Table",
     .title = "Trunk VLAN Table",
     .pages = trunkVlanTable},
    {.path = "Layer 2 > QoS > QoS Scheduling Mechanism Control",
     .title = "QoS Scheduling Mechanism Control: ",
     .pages = qosSchedulingMechanismControl},
    {.path = "Layer 2 > QoS > Bandwidth Control Table",
     .title = "Bandwidth Control Table",
     .pages = bandwidthControlTable},
    {.path = "Layer 2 > QoS > Scheduling Table",
     .title = "Scheduling Table",
     .pages = schedulingTable},
    {.path = "Layer 2 > QoS > 802.1p User Priority Table",
     .title = "802.1p User Priority Table",
     .pages = v8021pUserPriorityTable},
    {.path = "Layer 2 > QoS > 802.1p Default Priority Table",
     .title = "802.1p Default Priority Table",
     .pages = v8021pDefaultPriorityTable},
    {.path = "Layer 2 > IGMP Snooping > Global Settings",
     .title = "IGMP Snooping Global Settings Table",
     .pages = igmpSnoopingGlobalSettings},
    {.path = "Layer 2 > IGMP Snooping > General Information",
     .title = "IGMP Management Information",
     .pages = generalInformation},
    {.path = "Layer 2 > IGMP Snooping > Control Table",
     .title = "IGMP Control",
     .pages = igmpSnoopingControlTable},
    {.path = "Layer 2 > IGMP Snooping > Query Information",
     .title = "IGMP Query Information",
     .pages = queryInformation},
    {.path = "Layer 2 > IGMP Snooping > Host Table",
     .title = "IGMP Snooping Host Table: ",
     .pages = hostTable},
    {.path = "Layer 2 > IGMP Snooping > Access Authentication Table",
     .title = "IGMP Access Authentication Table",
     .pages = accessAuthenticationTable},
    {.path = "Layer 2 > IGMP Snooping > Dynamic IP Multicast Max Entry",
     .title = "IGMP Dynamic IP Multicast Max Entry: ",
     .pages = dynamicIpMulticastMaxEntry},
    {.path = "Layer 2 > MLD Snooping > Global Settings",
     .title = "MLD Snooping Management: ",
     .pages = mldSnoopingGlobalSettings},
    {.path = "Layer 2 > MLD Snooping > Control Table",
     .title = "MLD Snooping Control: ",
     .pages = mldSnoopingControlTable},
    {.path = "Layer 2 > MLD Snooping > Counter Total Rx Query Table",
     .title = "MLD Snooping Counter Total RX Query Table: ",
     .pages = counterTotalRxQueryTable},
    {.path = "Layer 2 > CoS Management > Priority Table",
     .title = "CoS Priority Table: ",
     .pages = priorityTable},
    {.path = "Layer 2 > CoS Management > ToS PRI Table",
     .title = "CoS ToS PRI Table: ",
     .pages = toSpriTable},
    {.path = "Layer 2 > CoS Management > DSCP PRI Table",
     .title = "CoS DSCP PRI Table: ",
     .pages = dscppriTable},
    {.path = "Layer 2 > Packet Storm > Global Settings",
     .title = "Packet Storm Control: ",
     .pages = packetStormGlobalSettings},
    {.path = "Layer 2 > Packet Storm > Control Table",
     .title = "Packet Storm Control Table",
     .pages = packetStormControlTable},
    {.path = "Layer 2 > ACL > ACL Information",
     .title = "ACL Information Table",
     .pages = aclInformation},
    {.path = "Layer 2 > ACL > Flow Meter Table",
     .title = "ACL Meter Table: ",
     .pages = flowMeterTable},
    {.path = "Layer 2 > ACL > Metering Information",
     .title = "ACL Metering Information: ",
     .pages = meteringInformation},
    {.path = "Layer 2 > ACL > Counter Table",
     .title = "ACL Counter Table: ",
     .pages = counterTable},
    {.path = "Layer 2 > ACL > ACL Mask Delete All State",
     .title = "ACL Mask Delete All State: ",
     .pages = aclMaskDeleteAllState},
    {.path = "Layer 2 > ACL > Packet Content Mask",
     .title = "Packet Content Mask: ",
     .paged = true,
     .pages = packetContentMask},
    {.path = "Layer 2 > ACL > Packet Content Rule > Offsets Table",
     .title = "ACL Packet Content Rule Offsets Table: ",
     .pages = offsetsTable},
    {.path = "Layer 2 > CPU Interface Filtering > Global Settings",
     .title = "CPU Filtering Control",
     .pages = cpuInterfaceFilteringGlobalSettings},
    {.path = "Layer 2 > CPU Interface Filtering > IPv6 Mask(CPU Interface Filtering)",
     .title = "IPv6 Mask (CPU Interface Filtering): ",
     .pages = ipv6MaskCpuInterfaceFiltering},
    {.path = "Layer 2 > Time Range > ACL Table",
     .title = "Time Range ACL Table",
     .pages = aclTable},
    {.path = "Layer 2 > Time Range > CPU ACL Table",
     .title = "Time Range CPU ACL Table",
     .pages = cpuaclTable},
    {.path = "Layer 2 > 802.3 ad > Aggregator Table",
     .title = "Aggregator Table: ",
     .pages = aggregatorTable},
    {.path = "Layer 2 > 802.3 ad > Aggregator Port List",
     .title = "Aggregator Port List Table: ",
     .pages = aggregatorPortList},
    {.path = "Layer 2 > 802.3 ad > Aggregator Port Table",
     .title = "Aggregator Port: ",
     .pages = aggregatorPortTable},
};

} // namespace

// Returns the 48 views as a span over the file-local constexpr array. Static storage keeps the
// span valid for the program's lifetime, and its elements are const.
std::span<const KvViewEntry> KvLayer2Views()
{
    // The array converts to a span sized by its bound, so adding an entry needs no change here.
    return views;
}
