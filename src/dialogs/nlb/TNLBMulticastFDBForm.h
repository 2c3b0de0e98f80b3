#pragma once

#include "dialogs/nlb/KvNlbFdbDialog.h"

// NLB multicast entries, keyed by the VLAN and the MAC address.
class TNLBMulticastFDBForm : public KvNlbFdbDialog
{
    Q_OBJECT

public:
    explicit TNLBMulticastFDBForm(QWidget *owner);
};
