// Generic views of the menu "Security".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
// Read-only alias for status and counter rows that the pages show but do not write.
constexpr uint32_t ro = KvAccess::readonly;
// Read-write alias for rows the editor and list pages let the user change.
constexpr uint32_t rw = KvAccess::readwrite;
// The key columns of the tables below take this access, whether declared with an OID or not.
constexpr uint32_t na = KvAccess::notaccess;

// --- Authentication Mode Settings --------------------------------------------
const KvOptionRow authticationProtocolRows[] = {
    {2, "Local"}, {4, "Radius Eap"}, {0, nullptr}
};
// Only values 2 and 4 are listed; 1 and 3 have no entry in this list.
const KvOptionList authticationProtocol(authticationProtocolRows);
const KvOptionRow authticationModeRows[] = {
    {1, "portBase"}, {2, "macBase"}, {0, nullptr}
};
const KvOptionList authticationMode(authticationModeRows);
// Every rows array in this file ends with KvEndRows(), so new rows go above it; inserting a row
// also shifts the positions that any constraint or access step for that page refers to.
constexpr KvSNMPVarDesc authenticationModeSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.3.1.1", "Authtication Protocol", integer, rw, &authticationProtocol),
    KvRow("1.3.6.1.4.1.32473.12.3.1.2", "Authtication Mode", integer, rw, &authticationMode),
    KvRow("1.3.6.1.4.1.32473.12.3.1.3", "Authtication State", integer, rw, &A),
    KvEndRows(),
};
// Each KvViewPage array in this file holds a single page, built here from the rows above.
constexpr KvViewPage authenticationModeSettings[] = {KvEditorPage(authenticationModeSettingsRows)};

// --- 802.1X > Configuration --------------------------------------------------
constexpr KvSNMPVarDesc configurationRows[] = {
    KvRow("1.0.8802.1.1.1.1.1.1", "Authentication Control", integer, rw, &A),
    KvEndRows(),
};
constexpr KvViewPage configuration[] = {KvEditorPage(configurationRows)};

// --- 802.1X > Port Table -----------------------------------------------------
constexpr KvSNMPVarDesc v8021XPortTableRows[] = {
    KvRow("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, na),
    KvRow("1.0.8802.1.1.1.1.1.2.1.2", "Protocol Version", guage, ro),
    KvRow("1.0.8802.1.1.1.1.1.2.1.3", "Capabilities", bitstr, ro),
    KvRow("1.0.8802.1.1.1.1.1.2.1.4", "Initialize", integer, rw, &B),
    KvRow("1.0.8802.1.1.1.1.1.2.1.5", "Reauthenticate", integer, rw, &B),
    KvEndRows(),
};
// The count 1 matches the single leading key row, Port Number, whose access is notaccess; its OID
// is also reused as the first row of the configuration and statistics tables below.
constexpr KvViewPage v8021XPortTable[] = {KvListPage(v8021XPortTableRows, MVT_UMV, 1)};

// --- 802.1X > Port Configuration ---------------------------------------------
const KvOptionRow paeStateRows[] = {
    {1, "initialize"}, {2, "disconnected"}, {3, "connecting"}, {4, "authenticating"}, {5, "authenticated"},
    {6, "aborting"}, {7, "held"}, {8, "forceAuth"}, {9, "forceUnauth"}, {0, nullptr}
};
// Shared by the 802.1X port configuration table and the MAC-based state table, so a label change
// shows on both pages.
const KvOptionList paeState(paeStateRows);
const KvOptionRow backendStateRows[] = {
    {1, "request"}, {2, "response"}, {3, "success"}, {4, "fail"}, {5, "timeout"}, {6, "idle"}, {7, "initialize"},
    {0, nullptr}
};
// Also shared by the port configuration table and the MAC-based state table.
const KvOptionList backendState(backendStateRows);
const KvOptionRow controlledDirectionsRows[] = {
    {0, "both"}, {1, "in"}, {0, nullptr}
};
// Value 0 is a real choice here ("both") as well as the value of the end row; the one list serves
// both the administrative and the operational direction columns.
const KvOptionList controlledDirections(controlledDirectionsRows);
const KvOptionRow portStatusRows[] = {{1, "authorized"}, {2, "unauthorized"}, {0, nullptr}};
// Reused by the Port Status column here and the Controlled Port Status column of the MAC-based
// state table.
const KvOptionList portStatus(portStatusRows);
const KvOptionRow portControlRows[] = {
    {1, "forceUnauthorized"}, {2, "auto"}, {3, "forceAuthorized"}, {0, nullptr}
};
// Three values with no 0; auto is the middle value 2.
const KvOptionList portControl(portControlRows);
// The key row reuses the Port Number OID of the 802.1X port table rather than one under this
// table's own branch, while all the other columns come from the .2.1.1 branch.
constexpr KvSNMPVarDesc portConfigurationRows[] = {
    KvRow("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, na),
    KvRow("1.0.8802.1.1.1.1.2.1.1.1", "PAE State", integer, ro, &paeState),
    KvRow("1.0.8802.1.1.1.1.2.1.1.2", "Backend State", integer, ro, &backendState),
    KvRow("1.0.8802.1.1.1.1.2.1.1.3", "Administrative Controlled Directions", integer, rw,
          &controlledDirections),
    KvRow("1.0.8802.1.1.1.1.2.1.1.4", "Operational Controlled Directions", integer, ro,
          &controlledDirections),
    KvRow("1.0.8802.1.1.1.1.2.1.1.5", "Port Status", integer, ro, &portStatus),
    KvRow("1.0.8802.1.1.1.1.2.1.1.6", "Port Control", integer, rw, &portControl),
    KvRow("1.0.8802.1.1.1.1.2.1.1.7", "Quiet Period", guage, rw),
    KvRow("1.0.8802.1.1.1.1.2.1.1.8", "TX Period", guage, rw),
    KvRow("1.0.8802.1.1.1.1.2.1.1.9", "Supp Timeout", guage, rw),
    KvRow("1.0.8802.1.1.1.1.2.1.1.10", "Server Timeout", guage, rw),
    KvRow("1.0.8802.1.1.1.1.2.1.1.11", "Max Request", guage, rw),
    KvRow("1.0.8802.1.1.1.1.2.1.1.12", "ReAuthenticate Period", guage, rw),
    KvRow("1.0.8802.1.1.1.1.2.1.1.13", "ReAuthenticate Enabled", integer, rw, &B),
    KvEndRows(),
};
// The first argument of each step is the zero-based row position: 7 is Quiet Period, 8 TX Period,
// 9 Supp Timeout, 10 Server Timeout, 11 Max Request and 12 ReAuthenticate Period. Only Quiet
// Period's pattern starts at 0 and Max Request has its own shorter pattern; row 13 uses an option
// list and gets no step.
constexpr KvViewAdjustment portConfigurationSteps[] = {
    KvConstraintStep(7, "%i{n0x65535l5}"),
    KvConstraintStep(8, "%i{n1x65535l5}"),
    KvConstraintStep(9, "%i{n1x65535l5}"),
    KvConstraintStep(10, "%i{n1x65535l5}"),
    KvConstraintStep(11, "%i{n1x10l2}"),
    KvConstraintStep(12, "%i{n1x65535l5}"),
};
// The fourth argument is -1 here, as on every page without a row-status column; the constraint
// steps follow as the fifth argument.
constexpr KvViewPage portConfiguration[] = {KvListPage(portConfigurationRows, MVT_UMV, 1, -1, portConfigurationSteps)};

// --- 802.1X > Port Statistics ------------------------------------------------
constexpr KvSNMPVarDesc portStatisticsRows[] = {
    KvRow("1.0.8802.1.1.1.1.1.2.1.1", "Port Number", integer, na),
    KvRow("1.0.8802.1.1.1.1.2.2.1.1", "EAPOL Frames RX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.2", "EAPOL Frames TX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.3", "EAPOL Start Frames RX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.4", "EAPOL Logoff Frames RX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.5", "EAPOL Response/IP Frames RX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.6", "EAPOL Response Frames RX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.7", "EAPOL Request/ID Frames TX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.8", "EAPOL Response Frames TX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.9", "Invalid EAPOL Frames RX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.10", "EAPOL Length Error Frames RX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.11", "Last EAPOL Frame Version", guage, ro),
    KvRow("1.0.8802.1.1.1.1.2.2.1.12", "Last EAPOL Frame Source", macaddress, ro),
    KvEndRows(),
};
// All counters are read-only, so the page only lists values, keyed by the reused Port Number row.
constexpr KvViewPage portStatistics[] = {KvListPage(portStatisticsRows, MVT_UMV, 1)};

// --- 802.1X > Port Diagnostics -----------------------------------------------
constexpr KvSNMPVarDesc portDiagnosticsRows[] = {
    KvIndexRow("Port Number", integer),
    KvRow("1.0.8802.1.1.1.1.2.3.1.1", "Enters Connecting", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.2", "EAP Logoffs While Connecting", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.3", "Enters Authenticating", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.4", "Authentication Success While Authenticating", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.5", "Authentication Timeouts While Authenticating", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.6", "Authentication Fail While Authenticating", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.7", "Authentication Reauths While Authenticating", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.8", "Authentication EAP Starts While Authenticating", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.9", "Authentication EAP Logoff While Authenticating", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.10", "Authentication Reauths While Authenticated", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.11", "Authentication EAP Starts While Authenticated", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.12", "Authentication EAP Logoff While Authenticated", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.13", "Backend Responses", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.14", "Backend Access Challenges", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.15", "Backend Other Requests To Supplicant", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.16", "Backend Non Nak Responses From Supplicant", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.17", "Backend Authentication Successes", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.3.1.18", "Backend Authentication Fails", counter, ro),
    KvEndRows(),
};
// Unlike the three tables above, this one names its key with KvIndexRow, which takes a label and
// type but no OID.
constexpr KvViewPage portDiagnostics[] = {KvListPage(portDiagnosticsRows, MVT_UMV, 1)};

// --- 802.1X > Port Session Statistics ----------------------------------------
const KvOptionRow authenticMethodRows[] = {
    {1, "remoteAuthServer"}, {2, "localAuthServer"}, {0, nullptr}
};
// Shared by the 802.1X session statistics and the MAC-based session information tables.
const KvOptionList authenticMethod(authenticMethodRows);
const KvOptionRow terminateCauseRows[] = {
    {1, "supplicantLogoff"}, {2, "portFailure"}, {3, "supplicantRestart"}, {4, "reauthFailed"},
    {5, "authControlForceUnauth"}, {6, "portReInit"}, {7, "portAdminDisabled"}, {999, "notTerminatedYet"},
    {0, nullptr}
};
// Values run 1 to 7 and then jump to 999 for notTerminatedYet, so the numbers are not contiguous.
const KvOptionList terminateCause(terminateCauseRows);
// The two octet columns are counter64, a type SNMPv1 lacks, which is why the entry for this page
// sets snmpV2c.
constexpr KvSNMPVarDesc portSessionStatisticsRows[] = {
    KvIndexRow("Port Number", integer),
    KvRow("1.0.8802.1.1.1.1.2.4.1.1", "Octets RX", counter64, ro),
    KvRow("1.0.8802.1.1.1.1.2.4.1.2", "Octets TX", counter64, ro),
    KvRow("1.0.8802.1.1.1.1.2.4.1.3", "Frames RX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.4.1.4", "Frames TX", counter, ro),
    KvRow("1.0.8802.1.1.1.1.2.4.1.5", "ID", displaystr, ro),
    KvRow("1.0.8802.1.1.1.1.2.4.1.6", "Authentic Method", integer, ro, &authenticMethod),
    KvRow("1.0.8802.1.1.1.1.2.4.1.7", "Time", timeticks, ro),
    KvRow("1.0.8802.1.1.1.1.2.4.1.8", "Terminate Cause", integer, ro, &terminateCause),
    KvRow("1.0.8802.1.1.1.1.2.4.1.9", "User Name", displaystr, ro),
    KvEndRows(),
};
// The count 1 matches the single KvIndexRow that keys the table.
constexpr KvViewPage portSessionStatistics[] = {KvListPage(portSessionStatisticsRows, MVT_FMV, 1)};

// --- 802.1X > MAC_Based Authentication > State Table -------------------------
constexpr KvSNMPVarDesc stateTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.3.6.1.1.1", "PAE MAC Address", macaddress, na),
    KvRow("1.3.6.1.4.1.32473.12.3.6.1.1.2", "PAE Port Number", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.3.6.1.1.3", "Authtication PAE State", integer, ro, &paeState),
    KvRow("1.3.6.1.4.1.32473.12.3.6.1.1.4", "Authtication Backend Auth State", integer, ro, &backendState),
    KvRow("1.3.6.1.4.1.32473.12.3.6.1.1.5", "Authtication Controlled Port Status", integer, ro, &portStatus),
    KvEndRows(),
};
// The count 2 matches the two leading notaccess rows, MAC address and port number, which together
// key each entry.
constexpr KvViewPage stateTable[] = {KvListPage(stateTableRows, MVT_FMV, 2)};

// --- 802.1X > MAC_Based Authentication > Session Information -----------------
constexpr KvSNMPVarDesc sessionInformationRows[] = {
    KvIndexRow("PAE MAC Address", displaystr),
    KvIndexRow("PAE Port Number", integer),
    KvRow("1.3.6.1.4.1.32473.12.3.6.4.1.1", "Octets RX", counter64, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.4.1.2", "Octets TX", counter64, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.4.1.3", "Frames RX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.4.1.4", "Frames TX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.4.1.5", "ID", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.4.1.6", "Authentic Method", integer, ro, &authenticMethod),
    KvRow("1.3.6.1.4.1.32473.12.3.6.4.1.7", "Time", timeticks, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.4.1.8", "Terminate Cause", integer, ro, &terminateCause),
    KvRow("1.3.6.1.4.1.32473.12.3.6.4.1.9", "User Name", displaystr, ro),
    KvEndRows(),
};
// Two KvIndexRow entries key this table, hence the count 2; its counter64 octet columns again need
// snmpV2c on the entry.
constexpr KvViewPage sessionInformation[] = {KvListPage(sessionInformationRows, MVT_FMV, 2)};

// --- RADIUS Management > RADIUS Control --------------------------------------
constexpr KvSNMPVarDesc radiusControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.3.2.2", "RADIUS Timeout", guage, rw),
    KvRow("1.3.6.1.4.1.32473.12.3.2.3", "RADIUS Retransmit Attempts", guage, rw),
    KvEndRows(),
};
// Positions 0 and 1 are RADIUS Timeout and RADIUS Retransmit Attempts, both given the same
// constraint pattern.
constexpr KvViewAdjustment radiusControlSteps[] = {
    KvConstraintStep(0, "%i{n1x255l3}"),
    KvConstraintStep(1, "%i{n1x255l3}"),
};
// An editor page takes its steps as the second argument, after the rows.
constexpr KvViewPage radiusControl[] = {KvEditorPage(radiusControlRows, radiusControlSteps)};

// --- RADIUS Management > RADIUS Command --------------------------------------
constexpr KvSNMPVarDesc radiusCommandRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.3.7.1", "Port Number", guage, rw),
    KvRow("1.3.6.1.4.1.32473.12.3.7.2", "MAC Address", macaddress, rw),
    KvEndRows(),
};
// A writable port number and MAC address on one editor page, with no option list or constraint
// step.
constexpr KvViewPage radiusCommand[] = {KvEditorPage(radiusCommandRows)};

// --- RADIUS Management > RADIUS Server Table ---------------------------------
const KvOptionRow indexRows[] = {
    {1, "RadiusServerIndex-first"}, {2, "RadiusServerIndex-second"}, {3, "RadiusServerIndex-third"}, {0, nullptr}
};
// Labels the three server index values and is used only by the Index column of the server table
// below.
const KvOptionList index(indexRows);
constexpr KvSNMPVarDesc radiusServerTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.3.2.4.1.1", "Index", integer, na, &index),
    KvRow("1.3.6.1.4.1.32473.12.3.2.4.1.2", "IP Address", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.2.4.1.3", "Key", octetstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.2.4.1.4", "Authtication Port Number", guage, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.2.4.1.5", "Account Port Number", guage, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.2.4.1.6", "Status", integer, ro, &D),
    KvEndRows(),
};
// The shared secret is never read nor shown.
constexpr KvViewAdjustment radiusServerTableSteps[] = {KvRowAccessStep(2, KvAccess::invalid)};
// Row 2 is Key; its declared access stays ro, and the step then sets it to KvAccess::invalid for
// this page only.
constexpr KvViewPage radiusServerTable[] = {KvListPage(radiusServerTableRows, MVT_FMV, 1, -1, radiusServerTableSteps)};

// --- RADIUS Management > Authentication Information --------------------------
constexpr KvSNMPVarDesc authenticationInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.3.3.1", "Client Identifier", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.2", "Client Invalid Server Addresses", counter, ro),
    KvEndRows(),
};
// An editor page even though both of its rows are read-only.
constexpr KvViewPage authenticationInformation[] = {KvEditorPage(authenticationInformationRows)};

// --- RADIUS Management > Authentication Table --------------------------------
constexpr KvSNMPVarDesc authenticationTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.1", "Server Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.2", "Server Address", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.3", "Client Server Port Number", guage, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.4", "Client Round Trip Time", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.5", "Client Access Requests", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.6", "Client Access Retransmissions", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.7", "Client Access Accepts", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.8", "Client Access Rejects", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.9", "Client Access Challenges", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.10", "Client Malformed Access Responses", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.11", "Client Bad Authenticators", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.12", "Client Pending Requests", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.13", "Client Timeouts", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.14", "Client Unknown Types", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.3.3.1.15", "Client Packets Dropped", counter, ro),
    KvEndRows(),
};
// Keyed by Server Index, the only notaccess row; every other column is read-only.
constexpr KvViewPage authenticationTable[] = {KvListPage(authenticationTableRows, MVT_FMV, 1)};

// --- RADIUS Management > Authenticated Port Table ----------------------------
const KvOptionRow portCapabilitiesRows[] = {
    {1, "none"}, {2, "authenticator"}, {0, nullptr}
};
// Used only by the writable Port Capabilities column below.
const KvOptionList portCapabilities(portCapabilitiesRows);
constexpr KvSNMPVarDesc authenticatedPortTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.3.8.1.1.1", " Port Number", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.3.8.1.1.2", "Port Capabilities", integer, rw, &portCapabilities),
    KvEndRows(),
};
// The key row's label starts with a space; the page takes it as written.
constexpr KvViewPage authenticatedPortTable[] = {KvListPage(authenticatedPortTableRows, MVT_UMV, 1)};

// --- AAC > AAC Control -------------------------------------------------------
constexpr KvSNMPVarDesc aacControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.5.1.1", "Admin State", integer, rw, &C),
    KvEndRows(),
};
// A single writable admin state on its own editor page.
constexpr KvViewPage aacControl[] = {KvEditorPage(aacControlRows)};

// --- AAC > AAC Information ---------------------------------------------------
constexpr KvSNMPVarDesc aacInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.5.2.1", "Max Login Method List", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.2.2", "Max Enable Method List", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.2.3", "Max Server Group", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.2.4", "Max Server", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.8.1", "AAC Response Timeout (1-255)", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.5.8.2", "AAC Attempt (1-255)", integer, rw),
    KvEndRows(),
};
// Positions 4 and 5 are the two writable rows whose labels carry (1-255); the four read-only Max
// rows at 0 to 3 get no step.
constexpr KvViewAdjustment aacInformationSteps[] = {
    KvConstraintStep(4, "%i{n1x255l3}"),
    KvConstraintStep(5, "%i{n1x255l3}"),
};
// Mixes read-only limits and writable settings on one editor page.
constexpr KvViewPage aacInformation[] = {KvEditorPage(aacInformationRows, aacInformationSteps)};

// --- AAC > APP Authtication Method Group -------------------------------------
constexpr KvSNMPVarDesc appAuthticationMethodGroupRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.5.7.1.1", "Console Login Method", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.5.7.2.1", "Console Enable Method", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.5.7.1.2", "Telnet Login Method", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.5.7.2.2", "Telnet Enable Method", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.5.7.1.3", "SSH Login Method", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.5.7.2.3", "SSH Enable Method", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.5.7.1.4", "HTTP Login Method", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.5.7.2.4", "HTTP Enable Method", displaystr, rw),
    KvEndRows(),
};
constexpr KvViewPage appAuthticationMethodGroup[] = {KvEditorPage(appAuthticationMethodGroupRows)};

// --- AAC > Server Group ------------------------------------------------------
constexpr KvSNMPVarDesc serverGroupRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.1", "Name", displaystr, na),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.2", "IP Address1", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.3", "Authtication Protocol1", integer, ro, &H),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.4", "IP Address2", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.5", "Authtication Protocol2", integer, ro, &H),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.6", "IP Address3", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.7", "Authtication Protocol3", integer, ro, &H),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.8", "IP Address4", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.9", "Authtication Protocol4", integer, ro, &H),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.10", "IP Address5", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.11", "Authtication Protocol5", integer, ro, &H),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.12", "IP Address6", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.13", "Authtication Protocol6", integer, ro, &H),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.14", "IP Address7", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.15", "Authtication Protocol7", integer, ro, &H),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.16", "IP Address8", ipaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.17", "Authtication Protocol8", integer, ro, &H),
    KvRow("1.3.6.1.4.1.32473.12.5.9.1.18", "Row Status", integer, rw, &E),
    KvEndRows(),
};
// Unlike the constraint and access steps, this step names no row position.
constexpr KvViewAdjustment serverGroupSteps[] = {KvNoEditStep()};
// 17 is the zero-based position of Row Status, the only writable row, which shares option set E
// with the Status column of the MBA database table.
constexpr KvViewPage serverGroup[] = {KvListPage(serverGroupRows, MVT_FMV, 1, 17, serverGroupSteps)};

// --- SSH > SSH Management ----------------------------------------------------
const KvOptionRow sessionKeyRekeyingRows[] = {
    {0, "never"}, {10, "ten-min"}, {30, "thirty-min"}, {60, "sixty-min"}, {0, nullptr}
};
// The labels name 10, 30 and 60 minutes alongside "never" at 0; 0 is also the value of the end
// row.
const KvOptionList sessionKeyRekeying(sessionKeyRekeyingRows);
constexpr KvSNMPVarDesc sshManagementRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.6.1.1", "Version", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.6.1.2", "Admin", integer, rw, &J),
    KvRow("1.3.6.1.4.1.32473.12.6.1.3", "Max Authtication Fail Attempts", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.6.1.4", "Session Key Rekeying", integer, rw, &sessionKeyRekeying),
    KvRow("1.3.6.1.4.1.32473.12.6.1.5", "Max Session", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.6.1.6", "Connection Timeout", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.6.1.7", "Listened Port", integer, ro),
    KvEndRows(),
};
// Positions 2, 4 and 5 are Max Authtication Fail Attempts, Max Session and Connection Timeout;
// position 3, Session Key Rekeying, is bounded by its option list and gets no step.
constexpr KvViewAdjustment sshManagementSteps[] = {
    KvConstraintStep(2, "%i{n2x20l2}"),
    KvConstraintStep(4, "%i{n1x8l1}"),
    KvConstraintStep(5, "%i{n120x600l3}"),
};
// Version and Listened Port are read-only, yet they sit on the same editor page as the writable
// settings.
constexpr KvViewPage sshManagement[] = {KvEditorPage(sshManagementRows, sshManagementSteps)};

// --- SSH > Algorithm Control -------------------------------------------------
constexpr KvSNMPVarDesc algorithmControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.1", "Encryption Algorithm 3DES Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.2", "Encryption Algorithm Blowfish Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.3", "Encryption Algorithm AES128 Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.4", "Encryption Algorithm AES192 Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.5", "Encryption Algorithm AES256 Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.6", "Encryption Algorithm Arcfour Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.7", "Encryption Algorithm CAST28 Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.8", "Encryption Algorithm Twofish128 Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.9", "Encryption Algorithm Twofish192 Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.1.10", "Encryption Algorithm Twofish256 Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.3.1", "Data Integrity Algorithm SHA1 Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.3.2", "Data Integrity Algorithm MD5 Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.5.1", "Public Key Algorithm RSA Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.5.2", "Public Key Algorithm DSA Admin", integer, rw, &C),
    KvEndRows(),
};
// Rows come from three OID branches, .3.1, .3.3 and .3.5, grouped on one page, all using option
// set C.
constexpr KvViewPage algorithmControl[] = {KvEditorPage(algorithmControlRows)};

// --- SSH > Authentication Method ---------------------------------------------
constexpr KvSNMPVarDesc authenticationMethodRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.6.3.2.1", "Password Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.2.2", "Public Key Admin", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.6.3.2.3", "Host Key Admin", integer, rw, &C),
    KvEndRows(),
};
// These rows use the .3.2 branch, which lies between the branches of the algorithm page.
constexpr KvViewPage authenticationMethod[] = {KvEditorPage(authenticationMethodRows)};

// --- Rampart_Engine > Global Management --------------------------------------
constexpr KvSNMPVarDesc globalManagementRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.19.1.1", "Rampart Admin State", integer, rw, &C),
    KvEndRows(),
};
// One writable admin state, using the same option set as the other admin-state rows in this file.
constexpr KvViewPage globalManagement[] = {KvEditorPage(globalManagementRows)};

// --- IP-MAC Binding > Global Settings ----------------------------------------
const KvOptionRow trapLogStateRows[] = {{2, "enable"}, {3, "disable"}, {0, nullptr}};
// Only 2 and 3 are listed; unlike allPortState below, there is no entry for 1.
const KvOptionList trapLogState(trapLogStateRows);
const KvOptionRow allPortStateRows[] = {
    {1, "other"}, {2, "enable"}, {3, "disable"}, {0, nullptr}
};
// Same numbers as trapLogState for enable and disable, plus 1 for other.
const KvOptionList allPortState(allPortStateRows);
// All Port State comes from the .23.3 branch while the others are .23.1, and the rows are not in
// OID order: .1.6 follows .3.1.
constexpr KvSNMPVarDesc ipmacBindingGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.23.1.1", "Trap Log State", integer, rw, &trapLogState),
    KvRow("1.3.6.1.4.1.32473.12.23.1.4", "DHCP Snooping State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.23.1.5", "DHCP Snoop Entry Clear All State", integer, rw, &G),
    KvRow("1.3.6.1.4.1.32473.12.23.3.1", "All Port State", integer, rw, &allPortState),
    KvRow("1.3.6.1.4.1.32473.12.23.1.6", "ARP Inspection State", integer, rw, &A),
    KvEndRows(),
};
// Five writable settings on one editor page, with no constraint steps.
constexpr KvViewPage ipmacBindingGlobalSettings[] = {KvEditorPage(ipmacBindingGlobalSettingsRows)};

// --- IP-MAC Binding > Port State Control -------------------------------------
const KvOptionRow stateRows[] = {
    {1, "other"}, {2, "enable-strict"}, {3, "disable"}, {4, "enable-loose"}, {0, nullptr}
};
// Four values; both 2 and 4 are enable variants, with disable at 3 between them.
const KvOptionList state(stateRows);
const KvOptionRow portStateControlModeOptionsRows[] = {{1, "arp"}, {2, "acl"}, {0, nullptr}};
// Used only by the Mode column of the port state control table.
const KvOptionList portStateControlModeOptions(portStateControlModeOptionsRows);
const KvOptionRow learningStatusRows[] = {{1, "normal"}, {2, "stop"}, {0, nullptr}};
// Labels the read-only Learning Status column.
const KvOptionList learningStatus(learningStatusRows);
// Keyed by Index; the plain integer rows, DHCP Snoop Max Entry and Stop Learning Threshold, carry
// no constraint step on this page.
constexpr KvSNMPVarDesc portStateControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.2", "State", integer, rw, &state),
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.3", "Zero IP State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.4", "Forward Dhcp Packet", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.5", "DHCP Snoop Max Entry", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.6", "DHCP Snoop Entry Clear Action", integer, rw, &G),
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.7", "Mode", integer, rw, &portStateControlModeOptions),
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.8", "Stop Learning Threshold", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.9", "Recover Learning", integer, rw, &G),
    KvRow("1.3.6.1.4.1.32473.12.23.3.2.1.10", "Learning Status", integer, ro, &learningStatus),
    KvEndRows(),
};
// The count 1 matches the single Index key row.
constexpr KvViewPage portStateControl[] = {KvListPage(portStateControlRows, MVT_UMV, 1)};

// --- IP-MAC Binding > DHCP Snoop Table ---------------------------------------
const KvOptionRow dhcpSnoopTableStatusOptionsRows[] = {{1, "inactive"}, {2, "active"}, {0, nullptr}};
// Labels the read-only Status column of the snoop table.
const KvOptionList dhcpSnoopTableStatusOptions(dhcpSnoopTableStatusOptionsRows);
constexpr KvSNMPVarDesc dhcpSnoopTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.23.4.3.1.1", "IP Index", ipaddress, na),
    KvRow("1.3.6.1.4.1.32473.12.23.4.3.1.2", "MAC", macaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.23.4.3.1.3", "Lease Time", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.23.4.3.1.4", "Port", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.23.4.3.1.5", "Status", integer, ro, &dhcpSnoopTableStatusOptions),
    KvEndRows(),
};
// Keyed by the IP address row; every other column is read-only.
constexpr KvViewPage dhcpSnoopTable[] = {KvListPage(dhcpSnoopTableRows, MVT_FMV, 1)};

// --- IP-MAC Binding > Blocked Table ------------------------------------------
const KvOptionRow blockedTableTypeOptionsRows[] = {{2, "blockByAddrBind"}, {3, "delete"}, {0, nullptr}};
// Only 2 and 3 are listed, so a value of 1 has no label.
const KvOptionList blockedTableTypeOptions(blockedTableTypeOptionsRows);
// Status takes column 7 of the table's branch; the array has no row for column 6.
constexpr KvSNMPVarDesc blockedTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.23.4.2.1.1", "Blocked VLAN ID", guage, na),
    KvRow("1.3.6.1.4.1.32473.12.23.4.2.1.2", "MAC ", macaddress, na),
    KvRow("1.3.6.1.4.1.32473.12.23.4.2.1.3", "VLAN Name", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.23.4.2.1.4", "Port", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.23.4.2.1.5", "Type", integer, rw, &blockedTableTypeOptions),
    KvRow("1.3.6.1.4.1.32473.12.23.4.2.1.7", "Status", integer, rw, &D),
    KvEndRows(),
};
// The same page-wide step as the server group page, again naming no row.
constexpr KvViewAdjustment blockedTableSteps[] = {KvNoEditStep()};
// The count 2 matches the VLAN ID and MAC key rows; -1 comes before the steps array, since the
// page has no row-status position.
constexpr KvViewPage blockedTable[] = {KvListPage(blockedTableRows, MVT_UMV, 2, -1, blockedTableSteps)};

// --- DoS Prevention > Global Settings ----------------------------------------
const KvOptionRow doSTrapLogRows[] = {
    {1, "enable"}, {2, "disable"}, {3, "other"}, {0, nullptr}
};
// Here enable is 1 and disable 2, whereas in trapLogState they are 2 and 3, so the two lists
// cannot be swapped.
const KvOptionList doSTrapLog(doSTrapLogRows);
const KvOptionRow doSClearCountersRows[] = {
    {1, "land-attack"}, {2, "blat-attack"}, {3, "smurf-attack"}, {4, "tcp-null-scan"}, {5, "tcp-xmascan"},
    {6, "tcp-synfin"}, {7, "tcp-syn-srcport-less-1024"}, {8, "all"}, {9, "other"}, {0, nullptr}
};
// Values 1 to 7 name the same attack types as controlTableTypeOptions below, with 8 for all and 9
// for other added.
const KvOptionList doSClearCounters(doSClearCountersRows);
constexpr KvSNMPVarDesc doSPreventionGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.59.1.1", "DoS Trap Log", integer, rw, &doSTrapLog),
    KvRow("1.3.6.1.4.1.32473.12.59.1.2", "DoS Clear Counters", integer, rw, &doSClearCounters),
    KvEndRows(),
};
constexpr KvViewPage doSPreventionGlobalSettings[] = {KvEditorPage(doSPreventionGlobalSettingsRows)};

// --- DoS Prevention > Control Table ------------------------------------------
const KvOptionRow controlTableTypeOptionsRows[] = {
    {1, "land-attack"}, {2, "blat-attack"}, {3, "smurf-attack"}, {4, "tcp-null-scan"}, {5, "tcp-xmascan"},
    {6, "tcp-synfin"}, {7, "tcp-syn-srcport-less-1024"}, {0, nullptr}
};
// Labels the Type key column of the control table, one entry per attack type.
const KvOptionList controlTableTypeOptions(controlTableTypeOptionsRows);
const KvOptionRow actionTypeRows[] = {{1, "drop"}, {2, "mirror"}, {0, nullptr}};
// Selects between the two action values used by the Action Type column.
const KvOptionList actionType(actionTypeRows);
// The Type key row carries an option list, so each entry is shown by its attack name.
constexpr KvSNMPVarDesc controlTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.59.1.3.1.1", "Type", integer, na, &controlTableTypeOptions),
    KvRow("1.3.6.1.4.1.32473.12.59.1.3.1.2", "State", integer, rw, &L),
    KvRow("1.3.6.1.4.1.32473.12.59.1.3.1.3", "Action Type", integer, rw, &actionType),
    KvRow("1.3.6.1.4.1.32473.12.59.1.3.1.4", "Mirror Port", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.59.1.3.1.5", "Mirror Priority", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.59.1.3.1.6", "Mirror RX Rate", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.59.1.3.1.7", "Frame Count", integer, ro),
    KvEndRows(),
};
// Positions 3, 4 and 5 are Mirror Port, Mirror Priority and Mirror RX Rate; Frame Count at 6 is
// read-only and gets no step.
constexpr KvViewAdjustment controlTableSteps[] = {
    KvConstraintStep(3, "%i{n0x65535l5}"),
    KvConstraintStep(4, "%i{n0x8l1}"),
    KvConstraintStep(5, "%i{n0x1024000l7}"),
};
// The count 1 matches the Type key row; -1 then the steps array.
constexpr KvViewPage controlTable[] = {KvListPage(controlTableRows, MVT_UMV, 1, -1, controlTableSteps)};

// --- MBA Management > Information --------------------------------------------
constexpr KvSNMPVarDesc informationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.35.1.9", "Max User", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.35.1.10", "Failover", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.35.1.11", "RADIUS Authorization", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.35.1.12", "Local Authorization", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.35.1.13", "Trap State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.35.1.14", "Log State", integer, rw, &A),
    KvEndRows(),
};
// Position 0 is Max User; the MBA port table gives its own Max User, at position 6, the same
// pattern.
constexpr KvViewAdjustment informationSteps[] = {KvConstraintStep(0, "%i{n0x128l3}")};
// The remaining five rows all share option set A and need no steps.
constexpr KvViewPage information[] = {KvEditorPage(informationRows, informationSteps)};

// --- MBA Management > Port Information Table ---------------------------------
const KvOptionRow portInformationTableStatusOptionsRows[] = {
    {1, "unconnected"}, {2, "connecting"}, {3, "authenticating"}, {4, "authenticated"}, {5, "blocked"},
    {0, nullptr}
};
// Labels the read-only Status column of the port information table.
const KvOptionList portInformationTableStatusOptions(portInformationTableStatusOptionsRows);
// Keyed by a port index and a MAC address, both notaccess.
constexpr KvSNMPVarDesc portInformationTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.35.2.1.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.35.2.1.1.2", "MAC Index", macaddress, na),
    KvRow("1.3.6.1.4.1.32473.12.35.2.1.1.3", "Status", integer, ro, &portInformationTableStatusOptions),
    KvRow("1.3.6.1.4.1.32473.12.35.2.1.1.4", "Assign VLAN Name", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.35.2.1.1.5", "Clear MAC Action", integer, rw, &G),
    KvRow("1.3.6.1.4.1.32473.12.35.2.1.1.6", "Priority", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.35.2.1.1.7", "Aging Time", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.35.2.1.1.8", "Block Time", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.35.2.1.1.9", "Assign VID", integer, ro),
    KvEndRows(),
};
// The count 2 matches those two key rows.
constexpr KvViewPage portInformationTable[] = {KvListPage(portInformationTableRows, MVT_UMV, 2)};

// --- MBA Management > Port Table ---------------------------------------------
const KvOptionRow mbaManagementPortTableModeOptionsRows[] = {{1, "port_based"}, {2, "host_based"}, {0, nullptr}};
// Used only by the Mode column of the MBA port table.
const KvOptionList mbaManagementPortTableModeOptions(mbaManagementPortTableModeOptionsRows);
// Keyed by Index, with three plain integer rows that the steps below limit.
constexpr KvSNMPVarDesc mbaManagementPortTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.35.3.1.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.35.3.1.1.2", "State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.35.3.1.1.3", "Mode", integer, rw, &mbaManagementPortTableModeOptions),
    KvRow("1.3.6.1.4.1.32473.12.35.3.1.1.4", "Aging Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.35.3.1.1.5", "Block Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.35.3.1.1.6", "Clear Port Action", integer, rw, &G),
    KvRow("1.3.6.1.4.1.32473.12.35.3.1.1.7", "Max User", integer, rw),
    KvEndRows(),
};
// Positions 3, 4 and 6 are Aging Time, Block Time and Max User; Clear Port Action at 5 uses an
// option list and gets no step.
constexpr KvViewAdjustment mbaManagementPortTableSteps[] = {
    KvConstraintStep(3, "%i{n0x1440l4}"),
    KvConstraintStep(4, "%i{n0x300l3}"),
    KvConstraintStep(6, "%i{n0x128l3}"),
};
// The steps are passed fifth, after the count 1 and -1.
constexpr KvViewPage mbaManagementPortTable[] = {
    KvListPage(mbaManagementPortTableRows, MVT_UMV, 1, -1, mbaManagementPortTableSteps),
};

// --- MBA Management > DataBase Table -----------------------------------------
constexpr KvSNMPVarDesc dataBaseTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.35.4.1.1.1", "MAC Index", macaddress, na),
    KvRow("1.3.6.1.4.1.32473.12.35.4.1.1.2", "VLAN Name", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.35.4.1.1.3", "Status", integer, rw, &E),
    KvRow("1.3.6.1.4.1.32473.12.35.4.1.1.5", "Base VID", integer, rw),
    KvEndRows(),
};
// 2 is the position of the Status row, which shares option set E with the server group's Row
// Status; no steps follow. Base VID takes column 5, and the array has no row for column 4.
constexpr KvViewPage dataBaseTable[] = {KvListPage(dataBaseTableRows, MVT_UMV, 1, 2)};

// --- DHCP Server Screening > Global Settings ---------------------------------
const KvOptionRow illegalServerLogSuppressDurationRows[] = {
    {1, "duration_1min"}, {2, "duration_5min"}, {3, "duration_30min"}, {0, nullptr}
};
// Three values; the labels name 1, 5 and 30 minutes.
const KvOptionList illegalServerLogSuppressDuration(illegalServerLogSuppressDurationRows);
// The OIDs skip .1.4, and the first row's option list gives its values their names.
constexpr KvSNMPVarDesc dhcpServerScreeningGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.37.1.3", "Illegal Server Log Suppress Duration", integer, rw,
          &illegalServerLogSuppressDuration),
    KvRow("1.3.6.1.4.1.32473.12.37.1.5", "Trap State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.37.1.6", "Log State", integer, rw, &A),
    KvEndRows(),
};
// Three writable settings on one editor page.
constexpr KvViewPage dhcpServerScreeningGlobalSettings[] = {KvEditorPage(dhcpServerScreeningGlobalSettingsRows)};

// --- DHCP Server Screening > Port Settings -----------------------------------
constexpr KvSNMPVarDesc portSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.37.1.2.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.37.1.2.1.2", "Port State", integer, rw, &A),
    KvEndRows(),
};
// Keyed by Port Index, with one writable state per port.
constexpr KvViewPage portSettings[] = {KvListPage(portSettingsRows, MVT_UMV, 1)};

// The order of entries here is the order of the returned span. Each path begins with "Security",
// followed by the menu levels separated by " > ". snmpV2c is set only on the two entries whose
// pages contain counter64 rows.
constexpr KvViewEntry views[] = {
    {.path = "Security > Authentication Mode Settings",
     .title = "Authentication Mode Settings: ",
     .pages = authenticationModeSettings},
    {.path = "Security > 802.1X > Configuration",
     .title = "802.1X Configuration: ",
     .pages = configuration},
    {.path = "Security > 802.1X > Port Table",
     .title = "802.1X Port Table",
     .pages = v8021XPortTable},
    {.path = "Security > 802.1X > Port Configuration",
     .title = "802.1X Port Configuration",
     .pages = portConfiguration},
    {.path = "Security > 802.1X > Port Statistics",
     .title = "802.1X Port Statistics",
     .pages = portStatistics},
    {.path = "Security > 802.1X > Port Diagnostics",
     .title = "802.1X Port Diagnostics: ",
     .pages = portDiagnostics},
    {.path = "Security > 802.1X > Port Session Statistics",
     .title = "802.1X Port Session Statistics",
     .pages = portSessionStatistics,
     .snmpV2c = true},
    {.path = "Security > 802.1X > MAC_Based Authentication > State Table",
     .title = "802.1X State Table: ",
     .pages = stateTable},
    {.path = "Security > 802.1X > MAC_Based Authentication > Session Information",
     .title = "Session Information",
     .pages = sessionInformation,
     .snmpV2c = true},
    {.path = "Security > RADIUS Management > RADIUS Control",
     .title = "RADIUS Control: ",
     .pages = radiusControl},
    {.path = "Security > RADIUS Management > RADIUS Command",
     .title = "RADIUS Command: ",
     .pages = radiusCommand},
    {.path = "Security > RADIUS Management > RADIUS Server Table",
     .title = "RADIUS Server: ",
     .pages = radiusServerTable},
    {.path = "Security > RADIUS Management > Authentication Information",
     .title = "Authentication Information: ",
     .pages = authenticationInformation},
    {.path = "Security > RADIUS Management > Authentication Table",
     .title = "Authentication Table: ",
     .pages = authenticationTable},
    {.path = "Security > RADIUS Management > Authenticated Port Table",
     .title = "Authenticated Port Table",
     .pages = authenticatedPortTable},
    {.path = "Security > AAC > AAC Control",
     .title = "AAC Control Table",
     .pages = aacControl},
    {.path = "Security > AAC > AAC Information",
     .title = "AAC Information Table",
     .pages = aacInformation},
    {.path = "Security > AAC > APP Authtication Method Group",
     .title = "APP Authtication Method Group: ",
     .pages = appAuthticationMethodGroup},
    {.path = "Security > AAC > Server Group",
     .title = "AAC Server Table",
     .pages = serverGroup},
    {.path = "Security > SSH > SSH Management",
     .title = "SSH Management Table: ",
     .pages = sshManagement},
    {.path = "Security > SSH > Algorithm Control",
     .title = "Algorithm Control: ",
     .pages = algorithmControl},
    {.path = "Security > SSH > Authentication Method",
     .title = "Authentication Method Control: ",
     .pages = authenticationMethod},
    {.path = "Security > Rampart_Engine > Global Management",
     .title = "Rampart Global Management: ",
     .pages = globalManagement},
    {.path = "Security > IP-MAC Binding > Global Settings",
     .title = "IP-MAC Binding Control: ",
     .pages = ipmacBindingGlobalSettings},
    {.path = "Security > IP-MAC Binding > Port State Control",
     .title = "IP-MAC Binding Port Table: ",
     .pages = portStateControl},
    {.path = "Security > IP-MAC Binding > DHCP Snoop Table",
     .title = "IP-MAC Binding DHCP Snoop Table",
     .pages = dhcpSnoopTable},
    {.path = "Security > IP-MAC Binding > Blocked Table",
     .title = "IP-MAC Binding Blocked Table",
     .pages = blockedTable},
    {.path = "Security > DoS Prevention > Global Settings",
     .title = "DoS Prevention Management: ",
     .pages = doSPreventionGlobalSettings},
    {.path = "Security > DoS Prevention > Control Table",
     .title = "DoS Prevertion Control Table",
     .pages = controlTable},
    {.path = "Security > MBA Management > Information",
     .title = "MBA Information: ",
     .pages = information},
    {.path = "Security > MBA Management > Port Information Table",
     .title = "MBA Port Information Table",
     .pages = portInformationTable},
    {.path = "Security > MBA Management > Port Table",
     .title = "MBA Port Table",
     .pages = mbaManagementPortTable},
    {.path = "Security > MBA Management > DataBase Table",
     .title = "MBA Database Table",
     .pages = dataBaseTable},
    {.path = "Security > DHCP Server Screening > Global Settings",
     .title = "DHCP Server Screening Global Settings: ",
     .pages = dhcpServerScreeningGlobalSettings},
    {.path = "Security > DHCP Server Screening > Port Settings",
     .title = "DHCP Server Screening Port Settings: ",
     .pages = portSettings},
};

} // namespace

// Returns a view over the file's static table without copying it, so the span stays valid for the
// whole run of the program.
std::span<const KvViewEntry> KvSecurityViews()
{
    return views;
}
