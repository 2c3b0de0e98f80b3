// Generic views of the menu "Basic Configuration".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
// Short aliases for the access codes used by the row tables below. In the list pages, the na rows
// are the index columns: one leading row where KvListPage gets 1 as its third argument, and two
// for the ping and trace route control tables, which get 2.
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;

// --- Device Management > Alarm Link Settings ---------------------------------
constexpr KvSNMPVarDesc alarmLinkSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.3.3", "Device Alarm Link Change", integer, rw, &J),
    KvEndRows(),
};
// A single editor page whose one writable row takes its choices from J. With no steps,
// KvLoadViewPage loads the rows and leaves request.timeout as it was.
constexpr KvViewPage alarmLinkSettings[] = {KvEditorPage(alarmLinkSettingsRows)};

// --- Agent Management > Basic Information ------------------------------------
const KvOptionRow protocolCapabilityRows[] = {
    {1, "other"}, {2, "snmp-ip"}, {3, "snmp-ipx"}, {4, "snmp-ip-ipx"}, {0, nullptr}
};
// Each KvOptionList here is built from the rows table just above it, which ends with a {0,
// nullptr} row. The lists are const objects whose addresses the constexpr row tables take.
const KvOptionList protocolCapability(protocolCapabilityRows);
const KvOptionRow consoleInUseRows[] = {
    {1, "other"}, {2, "in-use"}, {3, "not-in-use"}, {0, nullptr}
};
// consoleInUse has three values; like the other lists on this page, it is used only by one
// read-only row.
const KvOptionList consoleInUse(consoleInUseRows);
const KvOptionRow fileTransferRows[] = {
    {1, "other"}, {2, "in-process"}, {3, "invalid-file"}, {4, "violation"}, {5, "file-not-found"},
    {6, "disk-full"}, {7, "complete"}, {8, "time-out"}, {9, "not-format"}, {10, "memory-full"}, {0, nullptr}
};
// Values run from 1 to 10 and label only the read-only File Transfer row.
const KvOptionList fileTransfer(fileTransferRows);
const KvOptionRow dualImageStatusRows[] = {
    {0, "not-supported"}, {1, "supported"}, {0, nullptr}
};
// Here 0 is a real choice ("not-supported"), so the closing row differs from it only by its null
// label.
const KvOptionList dualImageStatus(dualImageStatusRows);
// All five rows are read-only scalars. The four integer rows map their codes through the lists
// above, and the serial number is plain text.
constexpr KvSNMPVarDesc basicInformationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.1.1", "Protocol Capability", integer, ro, &protocolCapability),
    KvRow("1.3.6.1.4.1.32473.12.1.1.3", "Console In Use", integer, ro, &consoleInUse),
    KvRow("1.3.6.1.4.1.32473.12.1.1.5", "File Transfer", integer, ro, &fileTransfer),
    KvRow("1.3.6.1.4.1.32473.12.1.1.7", "Dual Image Status", integer, ro, &dualImageStatus),
    KvRow("1.3.6.1.4.1.32473.12.1.1.12", "Serial Number", displaystr, ro),
    KvEndRows(),
};
constexpr KvViewPage basicInformation[] = {KvEditorPage(basicInformationRows)};

// --- Agent Management > MIB Capabilities -------------------------------------
const KvOptionRow typeRows[] = {
    {1, "other"}, {2, "standard"}, {3, "proprietary"}, {4, "experiment"}, {0, nullptr}
};
// typeRows and the list named type serve only the MIB Capabilities page.
const KvOptionList type(typeRows);
constexpr KvSNMPVarDesc mibCapabilitiesRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.1.2.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.1.1.2.1.2", "Description", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.2.1.3", "Version", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.2.1.4", "Type", integer, ro, &type),
    KvEndRows(),
};
// A list page with one index column. Row 0 (na) is the index and rows 1 to 3 are read-only
// columns, and the page is loaded with MVT_FMV.
constexpr KvViewPage mibCapabilities[] = {KvListPage(mibCapabilitiesRows, MVT_FMV, 1)};

// --- Agent Management > Basic Management -------------------------------------
const KvOptionRow rS232PortRows[] = {{2, "console"}, {0, nullptr}};
// The RS232 port list has a single choice, value 2, and the row that uses it is read-only.
const KvOptionList rS232Port(rS232PortRows);
const KvOptionRow systemResetRows[] = {{3, "warm-start"}, {4, "no-reset"}, {0, nullptr}};
// System Reset offers only 3 and 4; any other code has no label in this list.
const KvOptionList systemReset(systemResetRows);
const KvOptionRow saveRows[] = {
    {1, "other"}, {2, "cfg-id1"}, {3, "cfg-id2"}, {4, "log"}, {5, "all"}, {0, nullptr}
};
// save is shared: the Basic Management page and the Save Changes page both attach it to the same
// Save variable.
const KvOptionList save(saveRows);
const KvOptionRow getIPFromRows[] = {{2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
// The Get IP From choices start at 2, so the list has no label for 1.
const KvOptionList getIPFrom(getIPFromRows);
// Steps refer to rows by their position here, counting from 0, and that order is not the order of
// the variable names. The System Reset row comes after RS232 Port even though its name is smaller.
constexpr KvSNMPVarDesc basicManagementRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.4", "RS232 Port", integer, ro, &rS232Port),
    KvRow("1.3.6.1.4.1.32473.12.1.2.3", "System Reset", integer, rw, &systemReset),
    KvRow("1.3.6.1.4.1.32473.12.1.2.6", "Save", integer, rw, &save),
    KvRow("1.3.6.1.4.1.32473.12.1.3.3", "Get IP From", integer, rw, &getIPFrom),
    KvRow("1.3.6.1.4.1.32473.12.1.3.5", "IP Auto Configuration Timeout (1-65535)", integer, rw),
    KvEndRows(),
};
// Row 4 counts from RS232 Port at 0, so the constraint lands on the IP Auto Configuration Timeout
// row in place of the "%s" that KvRowConstraint gives integer rows. The timeout step makes
// KvLoadViewPage set request.timeout to 300.
constexpr KvViewAdjustment basicManagementSteps[] = {KvConstraintStep(4, "%i{n1x65535l5}"), KvTimeoutStep(300)};
constexpr KvViewPage basicManagement[] = {KvEditorPage(basicManagementRows, basicManagementSteps)};

// --- Agent Management > CPU Utilization --------------------------------------
constexpr KvSNMPVarDesc cpuUtilizationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.1.6.1", "CPU Utilization In 5sec", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.6.2", "CPU Utilization In 1min", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.6.3", "CPU Utilization In 5min", integer, ro),
    KvEndRows(),
};
// Three read-only scalars and no steps, so loading the page sets up only the variable list.
constexpr KvViewPage cpuUtilization[] = {KvEditorPage(cpuUtilizationRows)};

// --- Agent Management > DRAM Utilization -------------------------------------
constexpr KvSNMPVarDesc dramUtilizationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.1.9.1.1", "Unit ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.1.1.9.1.2", "Total DRAM", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.9.1.3", "Used DRAM", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.9.1.4", "Utilization", integer, ro),
    KvEndRows(),
};
// Same shape as the flash and port tables below: one na index row, three read-only integer
// columns, MVT_FMV, and an index count of 1.
constexpr KvViewPage dramUtilization[] = {KvListPage(dramUtilizationRows, MVT_FMV, 1)};

// --- Agent Management > Flash Utilization Table ------------------------------
constexpr KvSNMPVarDesc flashUtilizationTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.1.10.1.1", "Unit ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.1.1.10.1.2", "Total Flash", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.10.1.3", "Used Flash", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.10.1.4", "Utilization", integer, ro),
    KvEndRows(),
};
// Same layout as DRAM Utilization, row for row, under its own variables.
constexpr KvViewPage flashUtilizationTable[] = {KvListPage(flashUtilizationTableRows, MVT_FMV, 1)};

// --- Agent Management > Port Utilization -------------------------------------
constexpr KvSNMPVarDesc portUtilizationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.1.8.1.1", "Port Utilization Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.1.1.8.1.2", "Port Utilization TX", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.8.1.3", "Port Utilization RX", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.1.8.1.4", "Port Utilization Util", integer, ro),
    KvEndRows(),
};
// Also one index row and three read-only columns, with the index count 1.
constexpr KvViewPage portUtilization[] = {KvListPage(portUtilizationRows, MVT_FMV, 1)};

// --- Agent Management > Multiple Image Management ----------------------------
constexpr KvSNMPVarDesc multipleImageManagementRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.7.1.1", "Multiple Image Information ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.1.2.7.1.2", "Multiple Image Version", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.2.7.1.3", "Multiple Image Size", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.2.7.1.4", "Multiple Image Update Time", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.2.7.1.5", "Multiple Image From", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.1.2.7.1.6", "Multiple Image Send User", displaystr, ro),
    KvEndRows(),
};
// Unlike the three utilization tables, this list uses MVT_UMV. Every row after the index is
// read-only, and four of them are text.
constexpr KvViewPage multipleImageManagement[] = {KvListPage(multipleImageManagementRows, MVT_UMV, 1)};

// --- Agent Management > Console Mode Control ---------------------------------
const KvOptionRow dataBitsRows[] = {{2, "bits-7"}, {3, "bits-8"}, {0, nullptr}};
// Data bits, stop bits and parity are read-only rows here, so the lists for them only label values
// that are read. Baud rate and logout time are this page's writable rows.
const KvOptionList dataBits(dataBitsRows);
const KvOptionRow stopBitsRows[] = {{2, "stopbits-1"}, {3, "stopbits-2"}, {0, nullptr}};
const KvOptionList stopBits(stopBitsRows);
const KvOptionRow parityRows[] = {{1, "none"}, {2, "odd"}, {3, "even"}, {0, nullptr}};
const KvOptionList parity(parityRows);
const KvOptionRow consoleModeControlBaudRateOptionsRows[] = {
    {2, "baudRate-2400"}, {3, "baudRate-9600"}, {4, "baudRate-19200"}, {5, "baudRate-38400"},
    {6, "baudRate-57200"}, {7, "baudRate-115200"}, {0, nullptr}
};
// The baud rate choices are values 2 to 7, and no option has the value 1.
const KvOptionList consoleModeControlBaudRateOptions(consoleModeControlBaudRateOptionsRows);
const KvOptionRow logoutTimeRows[] = {
    {1, "never"}, {2, "two-minutes"}, {3, "five-minutes"}, {4, "ten-minutes"}, {5, "fifteen-minutes"},
    {0, nullptr}
};
// Logout time values run from 1 ("never") to 5 with no gaps.
const KvOptionList logoutTime(logoutTimeRows);
constexpr KvSNMPVarDesc consoleModeControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.5.1", "Data Bits", integer, ro, &dataBits),
    KvRow("1.3.6.1.4.1.32473.12.1.5.2", "Stop Bits", integer, ro, &stopBits),
    KvRow("1.3.6.1.4.1.32473.12.1.5.3", "Parity", integer, ro, &parity),
    KvRow("1.3.6.1.4.1.32473.12.1.5.4", "Baud Rate", integer, rw, &consoleModeControlBaudRateOptions),
    KvRow("1.3.6.1.4.1.32473.12.1.5.5", "Logout Time", integer, rw, &logoutTime),
    KvEndRows(),
};
constexpr KvViewPage consoleModeControl[] = {KvEditorPage(consoleModeControlRows)};

// --- Agent Management > ARP Clear All State ----------------------------------
constexpr KvSNMPVarDesc arpClearAllStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.1", "ARP Clear All State", integer, rw, &G),
    KvEndRows(),
};
// The one writable row uses option set G, which the FDB Clear All State page and the clear-log row
// under System Log Management also use.
constexpr KvViewPage arpClearAllState[] = {KvEditorPage(arpClearAllStateRows)};

// --- Agent Management > Gratuitous ARP Management > Gratuitous ARP Management Infomation 
constexpr KvSNMPVarDesc gratuitousARPManagementInfomationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.2.1", "Send On IPIF Status Up", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.2.2", "Send On Duplicate_IP_Detected", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.2.3", "Gratuitous ARP Learning", integer, rw, &A),
    KvEndRows(),
};
// The three writable rows share option set A. A is also used by the Gratuitous ARP table, the IfX
// table, and the ping and trace route rows.
constexpr KvViewPage gratuitousARPManagementInfomation[] = {KvEditorPage(gratuitousARPManagementInfomationRows)};

// --- Agent Management > Gratuitous ARP Management > Gratuitous ARP Table -----
constexpr KvSNMPVarDesc gratuitousARPTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.1", "Interface Name", displaystr, na),
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.2", "Periodical Send Interval", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.3", "Trap State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.1.2.12.2.4.1.4", "Log State", integer, rw, &A),
    KvEndRows(),
};
// Row 1 (Interface Name is row 0) is Periodical Send Interval, so that column gets this constraint
// in place of "%s". Its label gives no range, so the string is the only constraint this page puts
// on it.
constexpr KvViewAdjustment gratuitousARPTableSteps[] = {KvConstraintStep(1, "%i{n0x65535l5}")};
// The fourth KvListPage argument is -1 here because this table has no Row Status or state row. In
// the other pages that pass it, it equals that row's position: 3 for trusted hosts, 2 for mail
// receivers, 6 for the ping control table and 8 for the trace route control table.
constexpr KvViewPage gratuitousARPTable[] = {
    KvListPage(gratuitousARPTableRows, MVT_UMV, 1, -1, gratuitousARPTableSteps),
};

// --- Agent Management > FDB Clear All State ----------------------------------
constexpr KvSNMPVarDesc fdbClearAllStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.11.1", "FDB Clear All State", integer, rw, &G),
    KvEndRows(),
};
// Mirrors ARP Clear All State: one writable row on option set G and no steps.
constexpr KvViewPage fdbClearAllState[] = {KvEditorPage(fdbClearAllStateRows)};

// --- Agent Management > Trusted Host > Trusted Host Table --------------------
constexpr KvSNMPVarDesc trustedHostTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.2", "IP Address", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.4", "Subnet Mask", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.3", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// KvNoEditStep carries no row, so runners test for it with KvPageHasStep rather than row by row.
// Every page here that uses it also passes a row-status position to KvListPage.
constexpr KvViewAdjustment trustedHostTableSteps[] = {KvNoEditStep()};
// Index at row 0 with two writable ipaddress columns. KvRowConstraint gives those columns "%s{I}"
// by default, since the page sets no constraint for them.
constexpr KvViewPage trustedHostTable[] = {KvListPage(trustedHostTableRows, MVT_UMV, 1, 3, trustedHostTableSteps)};

// --- Agent Management > Trusted Host > Delete All State ----------------------
const KvOptionRow deleteAllTrustedHostRows[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
// This two-value list belongs only to the Delete All Trusted Host row.
const KvOptionList deleteAllTrustedHost(deleteAllTrustedHostRows);
constexpr KvSNMPVarDesc deleteAllStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.2", "Delete All Trusted Host", integer, rw, &deleteAllTrustedHost),
    KvEndRows(),
};
// One writable row and no steps.
constexpr KvViewPage deleteAllState[] = {KvEditorPage(deleteAllStateRows)};

// --- Time Management > System Time -------------------------------------------
constexpr KvSNMPVarDesc systemTimeRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.10.3", "Clock Reset On Reboot", integer, ro, &B),
    KvRow("1.3.6.1.4.1.32473.12.10.10.1", "Current Time", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.10.10.2", "System Up Time", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.10.10.3", "System Boot Time", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.12.10.10.4", "System Time Zone (-779-839)", integer, rw),
    KvEndRows(),
};
// Only the time zone row is writable. Its label shows a range, but no step sets a constraint for
// it, so KvRowConstraint returns the plain "%s". Clock Reset On Reboot is labelled through B.
constexpr KvViewPage systemTime[] = {KvEditorPage(systemTimeRows)};

// --- System Log Management > Global Settings ---------------------------------
const KvOptionRow logSaveMethodRows[] = {
    {1, "time-interval"}, {2, "on-demand"}, {3, "log-trigger"}, {0, nullptr}
};
// Three save methods, values 1 to 3, used only by the Log Save Method row.
const KvOptionList logSaveMethod(logSaveMethodRows);
// Log Save Time Interval at row 2 is the only row without an option list, and it takes the
// constraint step below. The other rows use C, the list above and G.
constexpr KvSNMPVarDesc globalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.12.1", "System Log Control State", integer, rw, &C),
    KvRow("1.3.6.1.4.1.32473.12.12.3.1", "Log Save Method", integer, rw, &logSaveMethod),
    KvRow("1.3.6.1.4.1.32473.12.12.3.2", "Log Save Time Interval", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.12.4.1", "System Log Control Clear Log", integer, rw, &G),
    KvEndRows(),
};
// The same constraint string as Basic Management's timeout row; row 2 counts from System Log
// Control State at 0.
constexpr KvViewAdjustment globalSettingsSteps[] = {KvConstraintStep(2, "%i{n1x65535l5}")};
constexpr KvViewPage globalSettings[] = {KvEditorPage(globalSettingsRows, globalSettingsSteps)};

// --- SMTP Management > SMTP Information Table --------------------------------
const KvOptionRow smtpSendTestStatusRows[] = {
    {1, "success"}, {2, "failed"}, {3, "in-processing"}, {0, nullptr}
};
const KvOptionList smtpSendTestStatus(smtpSendTestStatusRows);
// A single read-only row shown through an editor page, although its menu name calls it a table.
constexpr KvSNMPVarDesc smtpInformationTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.29.2.1", "SMTP Send Test Status", integer, ro, &smtpSendTestStatus),
    KvEndRows(),
};
constexpr KvViewPage smtpInformationTable[] = {KvEditorPage(smtpInformationTableRows)};

// --- SMTP Management > Mail Receiver Table -----------------------------------
constexpr KvSNMPVarDesc mailReceiverTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.29.3.1.1.1", "SMTP Mail Receiver Address Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.29.3.1.1.2", "SMTP Mail Receiver Address", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.12.29.3.1.1.3", "SMTP Mail Receiver Address State", integer, rw, &E),
    KvEndRows(),
};
constexpr KvViewAdjustment mailReceiverTableSteps[] = {KvNoEditStep()};
// An index column, a writable address text and a state row on option set E; the 2 passed to
// KvListPage is the state row's position.
constexpr KvViewPage mailReceiverTable[] = {KvListPage(mailReceiverTableRows, MVT_UMV, 1, 2, mailReceiverTableSteps)};

// --- Cable Diagnostics -------------------------------------------------------
const KvOptionRow portTypeRows[] = {
    {0, "fastEthernet"}, {1, "gigaEthernet"}, {2, "other"}, {0, nullptr}
};
// Port type and link status start at 0, so, as with dual image status, their closing {0, nullptr}
// row differs from a real option only by its null label.
const KvOptionList portType(portTypeRows);
const KvOptionRow linkStatusRows[] = {
    {0, "link-down"}, {1, "link-up"}, {2, "other"}, {0, nullptr}
};
const KvOptionList linkStatus(linkStatusRows);
const KvOptionRow cableDiagnosticsActionOptionsRows[] = {
    {1, "action"}, {2, "processing"}, {3, "other"}, {0, nullptr}
};
// Action codes 1 to 3 for the cable test's one writable column.
const KvOptionList cableDiagnosticsActionOptions(cableDiagnosticsActionOptionsRows);
const KvOptionRow statusRows[] = {
    {1, "not-run"}, {2, "processing"}, {3, "last-test-ok"}, {4, "last-test-failed"}, {0, nullptr}
};
// status sits in this file's anonymous namespace and labels only the cable test Status row.
const KvOptionList status(statusRows);
// Thirteen rows: the index and twelve columns, of which only Action is writable. The four pair
// status rows share option set K, and the four pair lengths are plain integers.
constexpr KvSNMPVarDesc cableDiagnosticsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.2", "Port Type", integer, ro, &portType),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.3", "Link Status", integer, ro, &linkStatus),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.4", "Pair1 Status", integer, ro, &K),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.5", "Pair2 Status", integer, ro, &K),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.6", "Pair3 Status", integer, ro, &K),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.7", "Pair4 Status", integer, ro, &K),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.8", "Pair1 Length", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.9", "Pair2 Length", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.10", "Pair3 Length", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.11", "Pair4 Length", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.12", "Action", integer, rw, &cableDiagnosticsActionOptions),
    KvRow("1.3.6.1.4.1.32473.12.58.1.1.1.13", "Status", integer, ro, &status),
    KvEndRows(),
};
// One index column and MVT_FMV, like the utilization tables.
constexpr KvViewPage cableDiagnostics[] = {KvListPage(cableDiagnosticsRows, MVT_FMV, 1)};

// --- IF-MIB > IfX Table ------------------------------------------------------
constexpr KvSNMPVarDesc ifXTableRows[] = {
    KvRow("1.3.6.1.2.1.2.2.1.1", "IF Index", integer, na),
    KvRow("1.3.6.1.2.1.31.1.1.1.1", "Name", displaystr, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.2", "Multicast Packets Received", counter, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.3", "Broadcast Packets Received", counter, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.4", "Multicast Packets Sended", counter, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.5", "Broadcast Packets Sended", counter, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.6", "Octets Received", counter64, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.7", "Unicast Packets Received", counter64, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.8", "Multicast Packets Received", counter64, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.9", "Broadcast Packets Received", counter64, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.10", "Octets Sended", counter64, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.11", "Unicast Packets Sended", counter64, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.12", "Multicast Packets Sended", counter64, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.13", "Broadcast Packets Sended", counter64, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.14", "Link Up Down Trap State", integer, rw, &A),
    KvRow("1.3.6.1.2.1.31.1.1.1.15", "High Speed", guage, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.16", "Promiscuous Mode", integer, ro, &B),
    KvRow("1.3.6.1.2.1.31.1.1.1.17", "Connector Present", integer, ro, &B),
    KvRow("1.3.6.1.2.1.31.1.1.1.18", "Alias", displaystr, rw),
    KvRow("1.3.6.1.2.1.31.1.1.1.19", "Discontinuity Time Count", timeticks, ro),
    KvEndRows(),
};
// Its entry is the only one here with snmpV2c set, which makes KvViewVersionSwitch raise a V1
// device to V2c while the view runs; the rows include counter64 columns. The index row's OID lies
// under a different prefix from the other columns. "Multicast Packets Received" and three other
// labels each appear twice, once for a counter row and once for a counter64 row.
constexpr KvViewPage ifXTable[] = {KvListPage(ifXTableRows, MVT_UMV, 1)};

// --- Ping > Max Concurrent Requests ------------------------------------------
constexpr KvSNMPVarDesc pingMaxConcurrentRequestsRows[] = {
    KvRow("1.3.6.1.2.1.80.1.1", "Max Concurrent Requests", guage, ro),
    KvEndRows(),
};
// Ping and Trace Route each get a one-row editor page on a read-only guage value.
constexpr KvViewPage pingMaxConcurrentRequests[] = {KvEditorPage(pingMaxConcurrentRequestsRows)};

// --- Ping > Control Table ----------------------------------------------------
constexpr KvSNMPVarDesc pingControlTableRows[] = {
    KvRow("1.3.6.1.2.1.80.1.2.1.1", "Owner Index", displaystr, na),
    KvRow("1.3.6.1.2.1.80.1.2.1.2", "Test Name", displaystr, na),
    KvRow("1.3.6.1.2.1.80.1.2.1.4", "Target Address", displaystr, rw),
    KvRow("1.3.6.1.2.1.80.1.2.1.6", "Time Out", guage, rw),
    KvRow("1.3.6.1.2.1.80.1.2.1.7", "Probe Count", guage, rw),
    KvRow("1.3.6.1.2.1.80.1.2.1.8", "Admin Status", integer, rw, &A),
    KvRow("1.3.6.1.2.1.80.1.2.1.23", "Row Status", integer, rw, &E),
    KvEndRows(),
};
constexpr KvViewAdjustment pingControlTableSteps[] = {KvNoEditStep()};
// The two na rows, Owner Index and Test Name, match the index count of 2. 6 is Row Status's
// position, and its option set E is shared with the mail receiver state and the trace route Row
// Status.
constexpr KvViewPage pingControlTable[] = {KvListPage(pingControlTableRows, MVT_UMV, 2, 6, pingControlTableSteps)};

// --- Ping > Results Table ----------------------------------------------------
const KvOptionRow ipTargetAddressTypeRows[] = {
    {1, "ipv4"}, {2, "ipv6"}, {16, "dns"}, {0, nullptr}
};
// Shared by the ping results table and the trace route result table; the values are 1, 2 and 16.
const KvOptionList ipTargetAddressType(ipTargetAddressTypeRows);
// The two KvIndexRow entries stand for the index parts and have no variable of their own, which
// matches the index count of 2 passed below.
constexpr KvSNMPVarDesc resultsTableRows[] = {
    KvIndexRow("Owner Index", displaystr),
    KvIndexRow("Test Name", displaystr),
    KvRow("1.3.6.1.2.1.80.1.3.1.1", "Operational Status", integer, ro, &A),
    KvRow("1.3.6.1.2.1.80.1.3.1.2", "IP Target Address Type", integer, ro, &ipTargetAddressType),
    KvRow("1.3.6.1.2.1.80.1.3.1.3", "IP Target Address", displaystr, ro),
    KvRow("1.3.6.1.2.1.80.1.3.1.4", "Min RTT", guage, ro),
    KvRow("1.3.6.1.2.1.80.1.3.1.5", "Max RTT", guage, ro),
    KvRow("1.3.6.1.2.1.80.1.3.1.6", "Average Rtt", guage, ro),
    KvRow("1.3.6.1.2.1.80.1.3.1.7", "Probe Responses", guage, ro),
    KvRow("1.3.6.1.2.1.80.1.3.1.8", "Sent Probes", guage, ro),
    KvRow("1.3.6.1.2.1.80.1.3.1.9", "RTT Sum Of Squares", guage, ro),
    KvRow("1.3.6.1.2.1.80.1.3.1.10", "Last Good Probe", displaystr, ro),
    KvEndRows(),
};
constexpr KvViewPage resultsTable[] = {KvListPage(resultsTableRows, MVT_UMV, 2)};

// --- Trace Route > Max Concurrent Requests -----------------------------------
constexpr KvSNMPVarDesc traceRouteMaxConcurrentRequestsRows[] = {
    KvRow("1.3.6.1.2.1.81.1.1", "Max Concurrent Requests", guage, ro),
    KvEndRows(),
};
constexpr KvViewPage traceRouteMaxConcurrentRequests[] = {KvEditorPage(traceRouteMaxConcurrentRequestsRows)};

// --- Trace Route > Control Table ---------------------------------------------
constexpr KvSNMPVarDesc traceRouteControlTableRows[] = {
    KvRow("1.3.6.1.2.1.81.1.2.1.1", "Owner Index", displaystr, na),
    KvRow("1.3.6.1.2.1.81.1.2.1.2", "Test Name", displaystr, na),
    KvRow("1.3.6.1.2.1.81.1.2.1.4", "Target Address", displaystr, rw),
    KvRow("1.3.6.1.2.1.81.1.2.1.7", "Time Out", guage, rw),
    KvRow("1.3.6.1.2.1.81.1.2.1.8", "Probes Per Hop", guage, rw),
    KvRow("1.3.6.1.2.1.81.1.2.1.9", "Port", guage, rw),
    KvRow("1.3.6.1.2.1.81.1.2.1.10", "Max TTL", guage, rw),
    KvRow("1.3.6.1.2.1.81.1.2.1.21", "Admin Status", integer, rw, &A),
    KvRow("1.3.6.1.2.1.81.1.2.1.27", "Row Status", integer, rw, &E),
    KvEndRows(),
};
constexpr KvViewAdjustment traceRouteControlTableSteps[] = {KvNoEditStep()};
// Two na index rows and a Row Status at position 8 among the nine rows, with KvNoEditStep as for
// the ping control table.
constexpr KvViewPage traceRouteControlTable[] = {
    KvListPage(traceRouteControlTableRows, MVT_UMV, 2, 8, traceRouteControlTableSteps),
};

// --- Trace Route > Result Table ----------------------------------------------
constexpr KvSNMPVarDesc resultTableRows[] = {
    KvIndexRow("Owner Index", displaystr),
    KvIndexRow("Test Name", displaystr),
    KvRow("1.3.6.1.2.1.81.1.3.1.1", "Operational Status", integer, ro, &A),
    KvRow("1.3.6.1.2.1.81.1.3.1.2", "Current Hop Count", guage, ro),
    KvRow("1.3.6.1.2.1.81.1.3.1.3", "Current Probe Count", guage, ro),
    KvRow("1.3.6.1.2.1.81.1.3.1.4", "IP Target Address Type", integer, ro, &ipTargetAddressType),
    KvRow("1.3.6.1.2.1.81.1.3.1.5", "IP Target Address", displaystr, ro),
    KvRow("1.3.6.1.2.1.81.1.3.1.6", "Test Attempts", guage, ro),
    KvRow("1.3.6.1.2.1.81.1.3.1.7", "Test Successes", guage, ro),
    KvRow("1.3.6.1.2.1.81.1.3.1.8", "Last Good Path", displaystr, ro),
    KvEndRows(),
};
// Same layout as the ping results: two KvIndexRow entries ahead of read-only columns, with an
// index count of 2.
constexpr KvViewPage resultTable[] = {KvListPage(resultTableRows, MVT_UMV, 2)};

// --- Save Changes ------------------------------------------------------------
constexpr KvSNMPVarDesc saveChangesRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.6", "Save", integer, rw, &save),
    KvEndRows(),
};
// Gives the Save variable its own menu entry as a one-row editor page with no steps.
constexpr KvViewPage saveChanges[] = {KvEditorPage(saveChangesRows)};

// Menu paths join their levels with " > " and all begin with "Basic Configuration".
// KvBasicConfigurationViews hands the entries out in this order. Fields that are not named keep
// their defaults, so only three entries set height to 450 and only the IfX entry sets snmpV2c.
// Each pages field names a one-element page array.
constexpr KvViewEntry views[] = {
    {.path = "Basic Configuration > Device Management > Alarm Link Settings",
     .title = "Device Alarm Link Settings",
     .pages = alarmLinkSettings},
    {.path = "Basic Configuration > Agent Management > Basic Information",
     .title = "Basic Information",
     .pages = basicInformation},
    {.path = "Basic Configuration > Agent Management > MIB Capabilities",
     .title = "MIB Capabilities",
     .pages = mibCapabilities,
     .height = 450},
    {.path = "Basic Configuration > Agent Management > Basic Management",
     .title = "Basic Management",
     .pages = basicManagement},
    {.path = "Basic Configuration > Agent Management > CPU Utilization",
     .title = "CPU Utilization",
     .pages = cpuUtilization},
    {.path = "Basic Configuration > Agent Management > DRAM Utilization",
     .title = "DRAM Utilization Table",
     .pages = dramUtilization},
    {.path = "Basic Configuration > Agent Management > Flash Utilization Table",
     .title = "Flash Utilization Table",
     .pages = flashUtilizationTable},
    {.path = "Basic Configuration > Agent Management > Port Utilization",
     .title = "Port Utilization Table",
     .pages = portUtilization},
    {.path = "Basic Configuration > Agent Management > Multiple Image Management",
     .title = "Multiple Image Management",
     .pages = multipleImageManagement,
     .height = 450},
    {.path = "Basic Configuration > Agent Management > Console Mode Control",
     .title = "Console Mode Control",
     .pages = consoleModeControl},
    {.path = "Basic Configuration > Agent Management > ARP Clear All State",
     .title = "ARP Clear All State: ",
     .pages = arpClearAllState},
    {.path = "Basic Configuration > Agent Management > Gratuitous ARP Management > Gratuitous ARP Management Infomation",
     .title = "Gratuitous ARP Management Information: ",
     .pages = gratuitousARPManagementInfomation},
    {.path = "Basic Configuration > Agent Management > Gratuitous ARP Management > Gratuitous ARP Table",
     .title = "Gratuitous ARP Management Table",
     .pages = gratuitousARPTable},
    {.path = "Basic Configuration > Agent Management > FDB Clear All State",
     .title = "FDB Clear All State: ",
     .pages = fdbClearAllState},
    {.path = "Basic Configuration > Agent Management > Trusted Host > Trusted Host Table",
     .title = "Trusted Host Table",
     .pages = trustedHostTable},
    {.path = "Basic Configuration > Agent Management > Trusted Host > Delete All State",
     .title = "Delete All Trusted Host: ",
     .pages = deleteAllState},
    {.path = "Basic Configuration > Time Management > System Time",
     .title = "System Time",
     .pages = systemTime},
    {.path = "Basic Configuration > System Log Management > Global Settings",
     .title = "System Log Mangement",
     .pages = globalSettings},
    {.path = "Basic Configuration > SMTP Management > SMTP Information Table",
     .title = "SMTP Information Table",
     .pages = smtpInformationTable},
    {.path = "Basic Configuration > SMTP Management > Mail Receiver Table",
     .title = "SMTP Mail Receiver Table",
     .pages = mailReceiverTable},
    {.path = "Basic Configuration > Cable Diagnostics",
     .title = "Cable Diagnostics Table",
     .pages = cableDiagnostics},
    {.path = "Basic Configuration > IF-MIB > IfX Table",
     .title = "IfX Table: ",
     .pages = ifXTable,
     .snmpV2c = true,
     .height = 450},
    {.path = "Basic Configuration > Ping > Max Concurrent Requests",
     .title = "Ping Max Concurrent Requests",
     .pages = pingMaxConcurrentRequests},
    {.path = "Basic Configuration > Ping > Control Table",
     .title = "Ping Control Table",
     .pages = pingControlTable},
    {.path = "Basic Configuration > Ping > Results Table",
     .title = "Ping Results Table",
     .pages = resultsTable},
    {.path = "Basic Configuration > Trace Route > Max Concurrent Requests",
     .title = "Trace Route Max Concurrent Requests",
     .pages = traceRouteMaxConcurrentRequests},
    {.path = "Basic Configuration > Trace Route > Control Table",
     .title = "Trace Route Control Table",
     .pages = traceRouteControlTable},
    {.path = "Basic Configuration > Trace Route > Result Table",
     .title = "Trace Route Results Table",
     .pages = resultTable},
    {.path = "Basic Configuration > Save Changes",
     .title = "Save Changes",
     .pages = saveChanges},
};

} // namespace

// Returns a span over the namespace-scope constexpr views array, so the span stays valid for the
// whole run of the program.
std::span<const KvViewEntry> KvBasicConfigurationViews()
{
    return views;
}
