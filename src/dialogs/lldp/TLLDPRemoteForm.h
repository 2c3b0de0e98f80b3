#pragma once

#include "dialogs/lldp/KvLldpNameLists.h"
#include "dialogs/kit/KvStatisticsDialog.h"

// The remote table's binding: the capability columns of each arrived row
// as name lists.
class NewRequest2Edits3 : public KvLldpNameListBinding
{
public:
    explicit NewRequest2Edits3(QWidget *form);
};

// The neighbours the switch has learnt, one row per neighbour and port.
class TLLDPRemoteForm : public KvStatisticsDialog
{
    Q_OBJECT

public:
    enum Column { TimeMark, LocalPort, Index, ChassisIdSubtype, ChassisId, PortIdSubtype, PortId,
                  PortDescription, SystemName, SystemDescription, CapabilitiesSupported, CapabilitiesEnabled };

    explicit TLLDPRemoteForm(QWidget *owner);
};
