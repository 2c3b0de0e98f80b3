#pragma once

#include "dialogs/igmp/KvSnoopingDialog.h"

// The MLD groups the switch has learned: per VLAN, IPv6 group and source
// the included and excluded ports. Read-only.
class TMLD_SnoopingGroupForm : public KvSnoopingDialog
{
    Q_OBJECT

public:
    enum Column { Vlan, Group, Source, Include, Exclude };

    explicit TMLD_SnoopingGroupForm(QWidget *owner);
};
