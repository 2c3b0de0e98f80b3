#pragma once

#include "dialogs/nlb/KvNlbFdbDialog.h"

// NLB unicast entries, keyed by the MAC address.
class TNLBUnicastFDBForm : public KvNlbFdbDialog
{
    Q_OBJECT

public:
    explicit TNLBUnicastFDBForm(QWidget *owner);
};
