#pragma once

#include "dialogs/acl/KvAclRuleDialog.h"

// Packet-content rules of the traffic sent to the switch's own CPU
// interface: up to 32 hexadecimal digits per payload offset range, the
// ports (left out when none is checked) and deny or permit. Edit with the
// row status on destroy deletes the rule.
class TCPUUserMaskRuleForm : public KvAclRuleDialog
{
    Q_OBJECT

public:
    explicit TCPUUserMaskRuleForm(QWidget *owner);

protected:
    void SetDefaults() override;
    bool ValueChecks() override;
};
