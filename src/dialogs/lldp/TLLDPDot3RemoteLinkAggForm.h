#pragma once

#include "dialogs/lldp/KvLldpExtDialogs.h"
#include "dialogs/kit/KvStatisticsDialog.h"

// The remote link aggregation table's binding: the status as its name list.
class NewRequest2Edits2 : public KvLldpNameListBinding
{
public:
    explicit NewRequest2Edits2(QWidget *form);
};

// The link aggregation state the neighbours announce (IEEE 802.3
// extension), by time mark, local port and remote index; read only.
class TLLDPDot3RemoteLinkAggForm : public KvStatisticsDialog
{
    Q_OBJECT

public:
    explicit TLLDPDot3RemoteLinkAggForm(QWidget *owner);
};
