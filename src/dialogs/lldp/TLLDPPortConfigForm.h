#pragma once

#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/lldp/KvLldpNameLists.h"

class QComboBox;
class QLabel;
class QLineEdit;
class TLLDPPortConfigurationForm;

// The port configuration's binding: the TLV column of each arrived row as a
// name list, and a write that takes its values from the dialog's controls
// (the TLV name list turned back into its octet).
class NewRequest2Edits : public KvLldpNameListBinding
{
public:
    explicit NewRequest2Edits(QWidget *form);

    // The controls the write takes its values from.
    void SetControls(QComboBox *adminState, QComboBox *notification, QLineEdit *tlvs);

protected:
    void CollectValues() override;

private:
    QComboBox *m_adminState = nullptr;
    QComboBox *m_notification = nullptr;
    QLineEdit *m_tlvs = nullptr;
};

// Per port: LLDP transmit and receive, notifications, and the basic TLVs
// the port sends (chosen in a window of check boxes).
class TLLDPPortConfigForm : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { PortNumber, AdminStatus, NotificationEnable, TlvsTxEnable };

    // address: the device's address, which the TLV chooser's caption shows.
    TLLDPPortConfigForm(QWidget *owner, const QString &address);

    void Add() override {}
    void Delete() override {}
    void EditRow() override;
    // A click into the TLV field: Edit enabled, the chooser shown.
    void ChooseTlvs();

    QLabel *PortNumberText() const { return m_portNumber; }
    TLLDPPortConfigurationForm *Chooser() const { return m_chooser; }

protected:
    void ClearEditor() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLabel *m_portNumber;
    TLLDPPortConfigurationForm *m_chooser;
};
