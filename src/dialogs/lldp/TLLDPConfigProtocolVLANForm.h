#pragma once

#include "dialogs/lldp/KvLldpExtDialogs.h"

// Which protocol VLANs each port announces in its IEEE 802.1 TLVs, by port and VLAN.
class TLLDPConfigProtocolVLANForm : public KvLldpExtConfigDialog
{
    Q_OBJECT

public:
    explicit TLLDPConfigProtocolVLANForm(QWidget *owner);
};
