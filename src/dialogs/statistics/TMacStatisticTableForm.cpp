/*
 * Shows a read-only table of EAPOL frame statistics for each MAC address and port pair, read over
 * SNMP by KvStatisticsDialog from the fixed rows and layout below. Like the diagnostics table, it
 * is indexed by the same two columns and adds no behaviour of its own.
 */
#include "dialogs/statistics/TMacStatisticTableForm.h"

namespace {

using namespace KvSyntax;
constexpr uint32_t ro = KvAccess::readonly;

// Ten columns are counters, but the last two hold values instead. The frame version uses the guage
// syntax and the frame source uses macaddress, so the dialog shows them as they stand rather than
// as running totals.
constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("PAE MAC Address", macaddress),
    KvIndexRow("PAE Port Number", integer),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.1", "Authtication EAPOL Frames RX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.2", "Authtication EAPOL Frames TX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.3", "Authtication EAPOL Start Frames RX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.4", "Authtication EAPOL Logoff Frames RX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.5", "Authtication EAPOL Responses ID Frames RX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.6", "Authtication EAPOL Responses Frames RX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.7", "Authtication EAPOL Request ID Frames TX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.8", "Authtication EAPOL Request Frames TX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.9", "Authtication Invalid EAPOL Frames RX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.10", "Authtication EAP Length Error Frames RX", counter, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.11", "Authtication Last EAPOL Frame Version", guage, ro),
    KvRow("1.3.6.1.4.1.32473.12.3.6.2.1.12", "Authtication Last EAPOL Frame Source", macaddress, ro),
    KvEndRows(),
};

// Two index rows, matching the MAC address and port rows at the head of rows.
constexpr KvTableLayout kLayout{
    .title = "MAC Statistic",
    .rows = rows,
    .indexCount = 2,
    .buttons = KvStatisticsDialog::Buttons,
    .asynchronous = false,
};

} // namespace

TMacStatisticTableForm::TMacStatisticTableForm(QWidget *owner)
    : KvStatisticsDialog(owner, kLayout, 760, 420)
{
}
