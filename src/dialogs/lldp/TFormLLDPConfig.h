#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QLineEdit;

// The switch's LLDP timers: transmit interval, hold multiplier,
// re-initialisation and transmit delays, notification interval.
class TFormLLDPConfig : public KvFeatureDialog
{
    Q_OBJECT

public:
    static constexpr const char *IntervalTooSmallText = "Message TX Interval should be bigger than 4 * TX Delay.";

    enum Row { TxInterval, TxHoldMultiplier, ReinitDelay, TxDelay, NotificationInterval, RowCount };

    explicit TFormLLDPConfig(QWidget *owner);

    void Refresh();
    void Set();
    QLineEdit *Field(int row) const { return m_edits.at(static_cast<size_t>(row)); }
    KvSNMPRequest2Edits &Binding() const { return m_binding; }

private:
    KvSNMPRequest2Edits &m_binding;
    std::vector<QLineEdit *> m_edits;   // by row
};
