#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// Clears dynamic IP multicast entries of the switch: all of them, those of
// a VLAN or those of a group, as "Multicast Action" says.
class TIGMPSnoopingClearDnyIpMultForm : public KvScalarDialog
{
    Q_OBJECT

public:
    enum Row { Vlan, Address, Action };

    explicit TIGMPSnoopingClearDnyIpMultForm(QWidget *owner);

    // The checks, then the three values in one write.
    void Set() override;
};
