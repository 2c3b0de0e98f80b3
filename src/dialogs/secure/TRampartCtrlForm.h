#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// The Rampart engine's thresholds, mode and alarm state. Only the fields
// whose include box is checked are written, each in a request of its own;
// a lowered falling threshold goes before the rising one so that the
// device never holds a falling threshold above the rising one.
class TRampartCtrlForm : public KvScalarDialog
{
    Q_OBJECT

public:
    enum Row { Rising, Falling, Mode, AlarmState, CurrentStatus, Interval };

    explicit TRampartCtrlForm(QWidget *owner);

    // Reads the values and keeps the falling threshold read (the include
    // boxes stay as they are).
    void Refresh() override;
    void SetChecked() override;

    QPushButton *SetButton() const { return Button("btnSet"); }

protected:
    bool CheckValues() override;

private:
    QLabel *m_fallingRead = nullptr;   // the falling threshold read last
};
