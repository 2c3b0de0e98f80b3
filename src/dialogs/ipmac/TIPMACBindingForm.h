#pragma once

#include "dialogs/ipmac/KvIpMacDialog.h"

// The IP-MAC binding table: which host (MAC address) may use which IP
// address on which ports, and how the switch enforces it.
class TIPMACBindingForm : public KvIpMacDialog
{
    Q_OBJECT

public:
    explicit TIPMACBindingForm(QWidget *owner);

    void Add() override;
    void Delete() override;

protected:
    std::string IpRefusal(const std::string &text) const override;
};
