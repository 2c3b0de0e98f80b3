#pragma once

#include "dialogs/igmp/KvSnoopingDialog.h"

// The groups the switch has learned from multicast data, per VLAN: their
// router ports and timers. "Set" with "Clear Group" on "clear" asks the
// switch to forget the selected group.
class TIGMPSnoopingDataDrivenLearingGroupForm : public KvSnoopingDialog
{
    Q_OBJECT

public:
    enum Column { Vlan, Group, Router, UpTime, Expiry, ClearGroup };

    explicit TIGMPSnoopingDataDrivenLearingGroupForm(QWidget *owner);

    void EditRow() override;
};
