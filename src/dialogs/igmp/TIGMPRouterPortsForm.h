#pragma once

#include "dialogs/igmp/KvRouterPortsDialog.h"

// The IGMP router ports of each VLAN.
class TIGMPRouterPortsForm : public KvRouterPortsDialog
{
    Q_OBJECT

public:
    explicit TIGMPRouterPortsForm(QWidget *owner);
};
