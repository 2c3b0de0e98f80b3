#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// The switch's clock: what it can keep time with, and its current time,
// which Set writes.
class TCurrentTimeForm : public KvScalarDialog
{
    Q_OBJECT

public:
    static constexpr const char *InvalidClockText =
        "The Current Clock is not a valid time (Example 1992-5-26,13:30:15.0)!";

    explicit TCurrentTimeForm(QWidget *owner);

    void Set() override;

    QLineEdit *CapacityEdit() const;
    QLineEdit *ClockEdit() const;
    QComboBox *ResetList() const;

protected:
    bool CheckValues() override;

private:
    void ShowCapacity();

    QLabel *m_capacityText = nullptr;   // the capacity as read, decoded into the capacity edit
};
