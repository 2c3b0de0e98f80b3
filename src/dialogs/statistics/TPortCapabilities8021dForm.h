#pragma once

#include "dialogs/kit/KvStatisticsDialog.h"

// The 802.1D capabilities of every port, as hexadecimal octets.
class TPortCapabilities8021dForm : public KvStatisticsDialog
{
    Q_OBJECT

public:
    explicit TPortCapabilities8021dForm(QWidget *owner);
};
