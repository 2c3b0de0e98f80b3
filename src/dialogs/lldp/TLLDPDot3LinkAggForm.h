#pragma once

#include "dialogs/lldp/KvLldpExtDialogs.h"
#include "dialogs/kit/KvStatisticsDialog.h"

// The local link aggregation table's binding: the status as its name list.
class NewRequest2Edits1 : public KvLldpNameListBinding
{
public:
    explicit NewRequest2Edits1(QWidget *form);
};

// The link aggregation state of the local ports (IEEE 802.3 extension),
// read only.
class TLLDPDot3LinkAggForm : public KvStatisticsDialog
{
    Q_OBJECT

public:
    explicit TLLDPDot3LinkAggForm(QWidget *owner);
};
