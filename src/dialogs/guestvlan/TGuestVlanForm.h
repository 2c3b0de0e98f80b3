#pragma once

#include "dialogs/guestvlan/KvGuestVlanDialog.h"

// The guest VLAN of 802.1X port authentication.
class TGuestVlanForm : public KvGuestVlanDialog
{
    Q_OBJECT

public:
    explicit TGuestVlanForm(QWidget *owner);

    void Refresh() override;
};
