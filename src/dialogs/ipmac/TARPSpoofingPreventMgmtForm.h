#pragma once

#include "dialogs/ipmac/KvIpMacDialog.h"

// The gateways (IP and MAC address pairs) the switch protects against ARP
// spoofing, each on a set of ports. Entries are added and deleted, never
// changed.
class TARPSpoofingPreventMgmtForm : public KvIpMacDialog
{
    Q_OBJECT

public:
    explicit TARPSpoofingPreventMgmtForm(QWidget *owner);

    void Add() override;
    void Delete() override;

protected:
    std::string IpRefusal(const std::string &text) const override;
};
