#pragma once

#include "dialogs/acl/KvAclRuleDialog.h"

// Ethernet rules: the values an Ethernet profile's masks compare, the ports
// and the action (deny, permit or mirror, a new priority or DSCP, a rate).
// The CPU-interface variant derives from it.
class TEthernetInformationRuleForm : public KvAclRuleDialog
{
    Q_OBJECT

public:
    explicit TEthernetInformationRuleForm(QWidget *owner);

protected:
    // For the variant over another table with the same first seven columns
    // (indexes, VLAN, MAC addresses, 802.1p, Ethernet type) and the same
    // messages; the variant calls Open() itself.
    TEthernetInformationRuleForm(QWidget *owner, const KvTableLayout &layout, int permitColumn,
                                 bool editDestroyDeletes);

    void SetDefaults() override;
    bool ValueChecks() override;
    // The MAC address and Ethernet type checks of both tables.
    bool FrameChecks();
};
