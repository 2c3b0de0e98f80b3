#pragma once

#include "dialogs/acl/KvAclRuleDialog.h"

// IPv6 rules of the traffic sent to the switch's own CPU interface: class,
// flow label, source and destination address, the ports (at least one) and
// deny or permit.
class TCPUFilterIPV6RuleForm : public KvAclRuleDialog
{
    Q_OBJECT

public:
    explicit TCPUFilterIPV6RuleForm(QWidget *owner);

protected:
    void SetDefaults() override;
};
