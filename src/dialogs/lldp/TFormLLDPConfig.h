#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// The switch's LLDP timers: transmit interval, hold multiplier,
// re-initialisation and transmit delays, notification interval.
class TFormLLDPConfig : public KvScalarDialog
{
    Q_OBJECT

public:
    static constexpr const char *IntervalTooSmallText = "Message TX Interval should be bigger than 4 * TX Delay.";

    enum Row { TxInterval, TxHoldMultiplier, ReinitDelay, TxDelay, NotificationInterval, RowCount };

    explicit TFormLLDPConfig(QWidget *owner);

    QLineEdit *Field(int row) const { return Edit(row); }

protected:
    bool CheckValues() override;
};
