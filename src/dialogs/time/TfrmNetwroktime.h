#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QLineEdit;

// Network time (SNTP): its state, the two servers and the poll interval.
// Only the checked fields are written, in one request; the include boxes
// are cleared after every read.
class TfrmNetwroktime : public KvFeatureDialog
{
    Q_OBJECT

public:
    enum Row { State, Source, Server1, Server2, PollInterval };

    explicit TfrmNetwroktime(QWidget *owner);

    void Refresh();
    void SetChecked();

    QWidget *Control(int row) const { return m_controls.at(row); }
    QLineEdit *Edit(int row) const;
    QComboBox *StateList() const;
    QCheckBox *IncludeBox(int row) const { return m_boxes.at(row); }

private:
    KvSNMPRequest2Edits &m_binding;
    std::vector<QWidget *> m_controls;   // by row
    std::vector<QCheckBox *> m_boxes;    // by row (null where none)
};
