#pragma once

#include "dialogs/acl/TEthernetInformationRuleForm.h"

// Ethernet rules of the traffic sent to the switch's own CPU interface: the
// Ethernet rule dialog over its own table, with deny or permit as the only
// actions; a selected rule can be changed (Edit), and Edit with the row
// status on destroy deletes it.
class TCPUEthernetInformationRuleForm : public TEthernetInformationRuleForm
{
    Q_OBJECT

public:
    explicit TCPUEthernetInformationRuleForm(QWidget *owner);

protected:
    void SetDefaults() override;
    bool ValueChecks() override;
};
