#pragma once

#include "dialogs/lldp/KvLldpExtDialogs.h"

// Which protocols each port announces in its IEEE 802.1 TLVs, by port and protocol index.
class TLLDPConfigProtocolForm : public KvLldpExtConfigDialog
{
    Q_OBJECT

public:
    explicit TLLDPConfigProtocolForm(QWidget *owner);
};
