#pragma once

#include "dialogs/acl/KvAclProfileDialog.h"

// Packet-content profiles of the traffic sent to the switch's own CPU
// interface: five masks over the first 80 octets of a packet.
class TCPUUserMaskInfoForm : public KvAclProfileDialog
{
    Q_OBJECT

public:
    explicit TCPUUserMaskInfoForm(QWidget *owner);

protected:
    void SetDefaults() override;
    bool ChecksBeforeDuplicate() override;
    bool SelectColumns(KvColumnExclusion &exclusion) override;
};
