/*
 * Shows a read-only table of 802.1X authenticator counters, one row for each MAC address and port
 * pair, read from the switch over SNMP. The row descriptions and the layout are fixed at compile
 * time and handed to KvStatisticsDialog, which does the reading and the display. The class adds
 * nothing beyond its constructor, so any change in what the table shows is made in the rows and
 * kLayout below.
 */
#include "dialogs/statistics/TDiagnosticsInformationForm.h"

namespace {

using namespace KvSyntax;
// Shorthand so each counter row fits on one line; every column after the two index rows is marked
// read-only with it.
constexpr uint32_t ro = KvAccess::readonly;

// The two index rows come first and carry a label and syntax but no OID, which matches indexCount
// in kLayout. The counters follow in the order of their OIDs, and KvEndRows closes the list.
constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("PAE MAC Address", macaddress),
    KvIndexRow("PAE Port Number", integer),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.1", "Enters Connecting", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.2", "EAP Logoffs While Connecting", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.3", "Enters Authenticating", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.4", "Authtication Success While Authenticating", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.5", "Authtication Timeouts While Authenticating", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.6", "Authtication Fail While Authenticating", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.7", "Authtication Reauths While Authenticating", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.8", "Authtication EAP Starts While Authenticating", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.9", "Authtication EAP Logoff While Authenticating", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.10", "Authtication Reauths While Authenticated", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.11", "Authtication Eap Starts While Authenticated", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.12", "Authtication Eap Logoff While Authenticated", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.13", "Backend Responses", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.14", "Backend Access Challenges", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.15", "Backend Other Requests To Supplicant", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.16", "Backend NonNak Responses From Supplicant", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.17", "Backend Authtication Successes", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.3.1.18", "Backend Authtication Fails", counter, ro),
    KvEndRows(),
};

// indexCount 2 tells the dialog that the first two rows of rows identify a table entry rather than
// being read as values.
constexpr KvTableLayout kLayout{
    .title = "Diagnostics Information",
    .rows = rows,
    .indexCount = 2,
    .buttons = KvStatisticsDialog::Buttons,
    .asynchronous = false,
};

} // namespace

// All reading and display comes from KvStatisticsDialog, driven by kLayout; the two numbers are
// passed through unchanged.
TDiagnosticsInformationForm::TDiagnosticsInformationForm(QWidget *owner)
    : KvStatisticsDialog(owner, kLayout, 760, 420)
{
}
