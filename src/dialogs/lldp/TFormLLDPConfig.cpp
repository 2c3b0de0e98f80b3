/*
 * Scalar dialog for the five LLDP timers. The rows table names the OIDs, the fields table ties
 * each Row to an edit with its input constraint, and the buttons map to refresh, set and close.
 * Every answered write is followed by a fresh read, and CheckValues compares the interval against
 * the transmit delay.
 */
#include "dialogs/lldp/TFormLLDPConfig.h"

#include "platform/KvPlatform.h"

#include <QLineEdit>

namespace {

using namespace KvSyntax;
using enum KvScalarAction;
constexpr uint32_t rw = KvAccess::readwrite;

// Entries follow the order of the Row enum, which the fields below use as row numbers.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.0.8802.1.1.2.1.1.1", "Message TX Interval", integer, rw),
    KvRow("1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", integer, rw),
    KvRow("1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", integer, rw),
    KvRow("1.0.8802.1.1.2.1.1.4", "TX Delay", integer, rw),
    KvRow("1.0.8802.1.1.2.1.1.5", "Notification Interval", integer, rw),
    KvEndRows(),
};

using Row = TFormLLDPConfig::Row;

constexpr KvScalarField fields[] = {
    {.row = Row::TxInterval, .control = "edtTxInterval", .constraint = "%i{n5x32768l5}"},
    {.row = Row::TxHoldMultiplier, .control = "edtTxHoldMultiplier", .constraint = "%i{n2x10l2}"},
    {.row = Row::ReinitDelay, .control = "edtReinitDelay", .constraint = "%i{n1x10l2}", .caption = "Reinit Delay"},
    {.row = Row::TxDelay, .control = "edtTxDelay", .constraint = "%i{n1x8192l4}"},
    {.row = Row::NotificationInterval, .control = "edtNotificationInterval", .constraint = "%i{n5x3600l4}"},
};

constexpr KvScalarButton buttons[] = {
    {"Refresh", "btnRefresh", Refresh},
    {"Set", "btnSet", Set},
    {"Close", "btnClose", Close},
};

constexpr KvScalarLayout kLayout{
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .size = {440, 230},
};

} // namespace

TFormLLDPConfig::TFormLLDPConfig(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    // The values are read again once a write has been answered, whatever
    // its outcome, so that the fields show what the switch holds.
    Binding().onSetDone = [this](KvSNMPRequest2Controls &sender, const KvSNMPError &result) {
        // A nonzero code means the write failed: the text is shown in a box and also reported,
        // while a success only updates the status text.
        if (result.code != 0) {
            KvMessageBox(result.text, this);
            ReportFailure(QString::fromStdString(result.text));
        } else {
            sender.ShowStatus(result.text);
        }
        Refresh();
    };
    // This is the first read, made when the dialog opens.
    Refresh();
}

bool TFormLLDPConfig::CheckValues()
{
    // Empty or non-numeric text converts to 0. With a TX Delay of 2, an interval of 5 is refused
    // (5 < 8) and 8 passes; focus goes to the interval edit.
    if (Field(TxInterval)->text().toLongLong() < 4 * Field(TxDelay)->text().toLongLong())
        return Refuse(IntervalTooSmallText, Field(TxInterval));
    return true;
}
