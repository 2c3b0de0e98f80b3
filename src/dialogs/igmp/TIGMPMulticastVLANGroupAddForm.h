#pragma once

#include "dialogs/kit/KvValueEditor.h"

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

    QLineEdit *VlanEdit() const { return Edit(Column::Vlan); }
    QLineEdit *FromEdit() const { return Edit(Column::FromIp); }
    QLineEdit *ToEdit() const { return Edit(Column::ToIp); }
    QComboBox *StatusList() const { return List(Column::Status); }

    // The three fields empty and enabled, the status on "createAndGo".
    void Prepare();
};
