#pragma once

#include "dialogs/acl/KvAclRuleDialog.h"

// Ethernet rules: the values an Ethernet profile's masks compare, the ports
// and the action (deny, permit or mirror, a new priority or DSCP, a rate).
class TEthernetInformationRuleForm : public KvAclRuleDialog
{
    Q_OBJECT

public:
    explicit TEthernetInformationRuleForm(QWidget *owner);

protected:
    void SetDefaults() override;
    bool ValueChecks() override;
};
