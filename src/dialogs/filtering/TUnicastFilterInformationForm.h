#pragma once

#include "dialogs/filtering/KvStaticFilterDialog.h"

// Static unicast entries: a VLAN and a unicast address allowed to one port.
class TUnicastFilterInformationForm : public KvStaticFilterDialog
{
    Q_OBJECT

public:
    explicit TUnicastFilterInformationForm(QWidget *owner);

    void Add() override;
    void Delete() override;
};
