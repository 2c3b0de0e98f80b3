#pragma once

#include "panel/PortUnitFormUnit.h"

// The port grid of dialogs that switch all boxes on and off at once.
class TStackingPortUitForm : public TPortUitForm
{
    Q_OBJECT

public:
    explicit TStackingPortUitForm(QWidget *parent = nullptr);

    void DisableAll();
    void EnableAll();
};
