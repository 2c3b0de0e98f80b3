#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// The bridge's 802.1Q settings: VLAN version, limits and count, read only,
// and the global GVRP status, which Set writes and reads back.
class TVLanGeneralInfoForm : public KvScalarDialog
{
    Q_OBJECT

public:
    explicit TVLanGeneralInfoForm(QWidget *owner);
};
