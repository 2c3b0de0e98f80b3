#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// The SSL server: its state, the session cache timeout and which of four
// cipher suites it offers (bits of one octet on the device, a list each
// here).
class TSSLManagementForm : public KvScalarDialog
{
    Q_OBJECT

public:
    static constexpr int SuiteCount = 4;

    explicit TSSLManagementForm(QWidget *owner);

    // Reads the values unless a read or write runs.
    void Refresh() override;
    void Set() override;

    QComboBox *StatusList() const;
    QLineEdit *TimeoutEdit() const;
    QComboBox *SuiteList(int suite) const;

private:
    // The lists from the hidden cipher-suite text, and back.
    void ShowSuites();
    QString SuitesText() const;
};
