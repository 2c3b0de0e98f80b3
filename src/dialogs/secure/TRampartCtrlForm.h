#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The Rampart engine's thresholds, mode and alarm state. Only the fields
// whose include box is checked are written, each in a request of its own;
// a lowered falling threshold goes before the rising one so that the
// device never holds a falling threshold above the rising one.
class TRampartCtrlForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    enum Row { Rising, Falling, Mode, AlarmState, CurrentStatus, Interval };

    explicit TRampartCtrlForm(QWidget *owner);

    void Refresh();
    void SetChecked();

    QLineEdit *Edit(int row) const;
    QComboBox *List(int row) const;
    QCheckBox *IncludeBox(int row) const;
    QPushButton *SetButton() const { return m_set; }

private:
    void IncludeChanged();

    KvSNMPRequest2Edits &m_binding;
    std::vector<QWidget *> m_controls;     // by row
    std::vector<QCheckBox *> m_includes;   // rows 0 to 3
    QLabel *m_fallingRead = nullptr;       // the falling threshold read last
    QPushButton *m_set = nullptr;
};
