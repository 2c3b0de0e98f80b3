#pragma once

#include "dialogs/kit/KvTableDialog.h"

class QLabel;

// The maximum transmit rate of every class of service on every port, in
// Kbit/s; 0 is no limit.
class TCoSBrandwidthctrlForm : public KvTableDialog
{
    Q_OBJECT

public:
    static constexpr const char *NoLimitText = "No Limit";

    explicit TCoSBrandwidthctrlForm(QWidget *owner);

    void Refresh() override;
    void Add() override {}
    void Delete() override {}
    void EditRow() override;

    QLineEdit *RateEdit() const { return m_rate; }
    QCheckBox *NoLimitBox() const { return m_noLimit; }

protected:
    void EditorStateChanged() override;

private:
    void NoLimitChanged();

    QLabel *m_port = nullptr;
    QLabel *m_class = nullptr;
    QLabel *m_rateValue = nullptr;   // the rate written (hidden)
    QLineEdit *m_rate = nullptr;
    QCheckBox *m_noLimit = nullptr;
};
