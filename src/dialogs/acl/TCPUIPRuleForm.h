#pragma once

#include "dialogs/acl/TIPRuleForm.h"

// IPv4 rules of the traffic sent to the switch's own CPU interface: the
// IPv4 rule dialog over its own table, with a user mask, deny or permit as
// the only actions and no priority, DSCP or rate; a selected rule can be
// changed (Edit), and Edit with the row status on destroy deletes it.
class TCPUIPRuleForm : public TIPRuleForm
{
    Q_OBJECT

public:
    explicit TCPUIPRuleForm(QWidget *owner);

protected:
    void SetDefaults() override;
    bool ValueChecks() override;
};
