#pragma once

#include "dialogs/igmp/KvSnoopingDialog.h"

// The IGMP groups the switch has learned: per VLAN, source and group the
// member ports (included and excluded), the router ports and the timers.
// Read-only.
class TIGMP_SnoopingGroupTableForm : public KvSnoopingDialog
{
    Q_OBJECT

public:
    enum Column { Vlan, Source, Group, Include, Exclude, Router, UpTime, Expiry, Reports };

    explicit TIGMP_SnoopingGroupTableForm(QWidget *owner);
};
