#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QLineEdit;

// The switch's mail settings, and a test mail the switch sends on request
// (which takes its time: the user confirms and a progress window waits).
class TSMTPControlForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    static constexpr const char *NoValueText = "Please Input Value!";
    static constexpr const char *DisabledText = "Enable SMTP first if you want send a mail";
    static constexpr const char *ConfirmText = "To Send the mail may take a long time. Do you want to go on?";

    // address: the device's address, which the caption shows.
    TSMTPControlForm(QWidget *owner, const QString &address);

    void Refresh();
    void Set();
    QLineEdit *Field(int row) const;
    QComboBox *List(int row) const;

private:
    KvSNMPRequest2Edits &m_binding;
    std::vector<QWidget *> m_controls;   // by row
};
