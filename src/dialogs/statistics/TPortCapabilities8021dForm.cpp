/*
 * Shows each port's 802.1D capabilities, one read-only octet string per port, indexed by port
 * number and read by KvStatisticsDialog.
 */
#include "dialogs/statistics/TPortCapabilities8021dForm.h"

namespace {

constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("Port", KvSyntax::integer),
    KvRow("1.3.6.1.2.1.17.6.1.1.4.1.1", "Port Capabilities", KvSyntax::octetstr, KvAccess::readonly),
    KvEndRows(),
};

// Unlike the 802.1X tables, this layout names a counter field and sets asynchronous.
constexpr KvTableLayout kLayout{
    .title = "Port Capability Form",
    .rows = rows,
    .indexCount = 1,
    .buttons = KvStatisticsDialog::Buttons,
    .counter = {.name = "ST_Count", .caption = "Samples"},
    .asynchronous = true,
};

} // namespace

TPortCapabilities8021dForm::TPortCapabilities8021dForm(QWidget *owner)
    : KvStatisticsDialog(owner, kLayout, 420, 460)
{
}
