#pragma once

#include "dialogs/acl/KvAclRuleDialog.h"

// Packet-content rules: MAC addresses, customer and service VLAN tags with
// their masks, the ports (at least one) and the action (deny, permit or
// mirror, a new priority or DSCP). Reads and writes keep the window live.
class TPacketContentRuleForm : public KvAclRuleDialog
{
    Q_OBJECT

public:
    explicit TPacketContentRuleForm(QWidget *owner);

protected:
    void SelectColumns(KvColumnExclusion &exclusion) override;
};
