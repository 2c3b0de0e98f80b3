#pragma once

#include "dialogs/acl/TIPMaskInformationForm.h"

// IPv4 profiles of the traffic sent to the switch's own CPU interface: the
// IPv4 profile dialog over its own table, with a protocol ID mask and a
// user mask in place of the protocol ID and the VLAN mask.
class TCPUIPMaskInformationForm : public TIPMaskInformationForm
{
    Q_OBJECT

public:
    explicit TCPUIPMaskInformationForm(QWidget *owner);

protected:
    bool ProtocolIdChecks() override;
};
