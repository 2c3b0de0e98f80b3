#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QLineEdit;

// The SSL server: its state, the session cache timeout and which of four
// cipher suites it offers (bits of one octet on the device, a list each
// here).
class TSSLManagementForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    static constexpr int SuiteCount = 4;

    explicit TSSLManagementForm(QWidget *owner);

    void Refresh();
    void Set();

    QComboBox *StatusList() const { return m_status; }
    QLineEdit *TimeoutEdit() const { return m_timeout; }
    QComboBox *SuiteList(int suite) const { return m_suites[suite]; }

private:
    // The lists from the hidden cipher-suite text, and back.
    void ShowSuites();
    QString SuitesText() const;

    KvSNMPRequest2Edits &m_binding;
    QComboBox *m_status = nullptr;
    QLineEdit *m_suitesText = nullptr;   // hidden: the octet as hexadecimal digits
    QLineEdit *m_timeout = nullptr;
    QComboBox *m_suites[SuiteCount] = {};
    QPushButton *m_set = nullptr;
};
