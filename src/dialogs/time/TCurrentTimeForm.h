#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

// The switch's clock: what it can keep time with, and its current time,
// which Set writes.
class TCurrentTimeForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    static constexpr const char *InvalidClockText =
        "The Current Clock is not a valid time (Example 1992-5-26,13:30:15.0)!";

    explicit TCurrentTimeForm(QWidget *owner);

    void Refresh();
    void Set();

    QLineEdit *CapacityEdit() const { return m_capacity; }
    QLineEdit *ClockEdit() const { return m_clock; }
    QComboBox *ResetList() const { return m_reset; }

private:
    void ShowCapacity();

    KvSNMPRequest2Edits &m_binding;
    QLabel *m_capacityText = nullptr;   // the capacity as read, decoded into m_capacity
    QLineEdit *m_capacity = nullptr;
    QLineEdit *m_clock = nullptr;
    QComboBox *m_reset = nullptr;
};
