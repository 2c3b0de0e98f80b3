#pragma once

#include "dialogs/igmp/KvRouterPortsDialog.h"

// The MLD router ports of each VLAN; "Set" and closing wait for the read.
class TMLD_SnoopingRouterPortsForm : public KvRouterPortsDialog
{
    Q_OBJECT

public:
    explicit TMLD_SnoopingRouterPortsForm(QWidget *owner);
};
