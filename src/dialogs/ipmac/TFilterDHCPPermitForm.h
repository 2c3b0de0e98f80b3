#pragma once

#include "dialogs/ipmac/KvIpMacDialog.h"

// The DHCP servers the switch lets offer addresses to a client (by its MAC
// address) on a set of ports; the offers of any other server are dropped.
class TFilterDHCPPermitForm : public KvIpMacDialog
{
    Q_OBJECT

public:
    explicit TFilterDHCPPermitForm(QWidget *owner);

    void Add() override;
    void Delete() override;

protected:
    std::string IpRefusal(const std::string &text) const override;
};
