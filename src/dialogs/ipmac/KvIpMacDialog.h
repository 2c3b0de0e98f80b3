#pragma once

#include "dialogs/kit/KvTableDialog.h"

#include <string>

// The dialogs whose rows tie an IPv4 address to a MAC address and a set of
// ports: the IP-MAC binding table, the ARP spoofing prevention gateways and
// the DHCP server screening permits. Their first two columns are the IP
// and the MAC address; every dialog checks both before an Add or a Set,
// each with its own wording for a bad IP address.
class KvIpMacDialog : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { Ip, Mac };

    static constexpr const char *IpCaption = "IP Address";
    static constexpr const char *MacCaption = "MAC Address";
    static constexpr const char *InvalidMac = "Invalid MAC address";
    static constexpr const char *NoPorts = "Please select a certain portlist to configure!";
    // The ports the port view shows (the switch model's).
    static constexpr int ModelPorts = 26;

    // Set: the selected row with every writable column, once both
    // addresses pass.
    void EditRow() override;

protected:
    KvIpMacDialog(QWidget *owner, const KvTableLayout &layout);

    void ClearEditor() override;

    // The refusal of a text that is no IPv4 address.
    virtual std::string IpRefusal(const std::string &text) const = 0;
    // The IP field holds an IPv4 address and the MAC field twelve
    // hexadecimal digits; refused with the focus on the field otherwise.
    bool AddressesValid();
    // One of the first `boxes` port boxes is checked.
    bool AnyPortChecked(int boxes) const;
};
