#pragma once

#include "dialogs/kit/KvStatisticsDialog.h"

// EAPOL frame statistics of the MAC-based 802.1X sessions, by MAC address and port.
class TMacStatisticTableForm : public KvStatisticsDialog
{
    Q_OBJECT

public:
    explicit TMacStatisticTableForm(QWidget *owner);
};
