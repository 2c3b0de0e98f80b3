#pragma once

#include "dialogs/acl/TEthernetMaskInformationForm.h"

// Ethernet profiles of the traffic sent to the switch's own CPU interface:
// the Ethernet profile dialog over its own table, without a VLAN mask.
class TCPUEthernetInformationForm : public TEthernetMaskInformationForm
{
    Q_OBJECT

public:
    explicit TCPUEthernetInformationForm(QWidget *owner);
};
