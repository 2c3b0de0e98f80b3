#pragma once

#include "dialogs/kit/KvValueEditor.h"

class QComboBox;
class QLineEdit;

// The editor of a new multicast VLAN group: the VLAN and the first and last
// address of its range, and the status (createAndGo, fixed). It hands what
// was typed to the group list, which checks and writes it.
class TIGMPMulticastVLANGroupAddForm : public KvValueEditor
{
    Q_OBJECT

public:
    // The columns of the group table the editor shows.
    enum Column { Vlan, FromIp, ToIp, Status };

    explicit TIGMPMulticastVLANGroupAddForm(QWidget *parent);

    QLineEdit *VlanEdit() const { return m_vlan; }
    QLineEdit *FromEdit() const { return m_from; }
    QLineEdit *ToEdit() const { return m_to; }
    QComboBox *StatusList() const { return m_status; }

    // The three fields empty and enabled, the status on "createAndGo".
    void Prepare();

private:
    QLineEdit *m_vlan = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QComboBox *m_status = nullptr;
};
