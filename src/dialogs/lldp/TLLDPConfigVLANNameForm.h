#pragma once

#include "dialogs/lldp/KvLldpExtDialogs.h"

// Which VLAN names each port announces in its IEEE 802.1 TLVs, by port and VLAN.
class TLLDPConfigVLANNameForm : public KvLldpExtConfigDialog
{
    Q_OBJECT

public:
    explicit TLLDPConfigVLANNameForm(QWidget *owner);
};
