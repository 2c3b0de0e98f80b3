#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// The switch's mail settings, and a test mail the switch sends on request
// (which takes its time: the user confirms and a progress window waits).
class TSMTPControlForm : public KvScalarDialog
{
    Q_OBJECT

public:
    static constexpr const char *NoValueText = "Please Input Value!";
    static constexpr const char *DisabledText = "Enable SMTP first if you want send a mail";
    static constexpr const char *ConfirmText = "To Send the mail may take a long time. Do you want to go on?";

    // address: the device's address, which the caption shows.
    TSMTPControlForm(QWidget *owner, const QString &address);

    // Reads the values unless a read or write runs.
    void Refresh() override;
    void Set() override;
    QLineEdit *Field(int row) const { return Edit(row); }
};
