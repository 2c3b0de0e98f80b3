#pragma once

#include "dialogs/filtering/KvStaticFilterDialog.h"

// Static multicast entries: a VLAN and a group address with its egress ports.
class TMulticastFilterInformationForm : public KvStaticFilterDialog
{
    Q_OBJECT

public:
    explicit TMulticastFilterInformationForm(QWidget *owner);

    void Add() override;
    void EditRow() override;
    void Delete() override;
};
