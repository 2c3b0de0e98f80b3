#pragma once

#include "dialogs/acl/KvAclProfileDialog.h"

#include <array>
#include <cstdint>

// What sets the IPv4 profile dialogs apart besides their tables.
struct KvIpProfileVariant
{
    int igmpDefault;                  // IGMP option list position on opening
    bool optionOffExcludesOption;     // a TCP/UDP option at position 0 leaves out the option too
    bool icmpNoneExcluded;            // ICMP option "none" leaves out the ICMP option
    int userMaskColumn;               // left out with Protocol ID option "disable"; -1: none
    // Columns left out for each protocol type (list position), one bit per column.
    std::array<std::uint32_t, 6> protocolExclusions;

    static constexpr std::uint32_t Columns(int first, int last)
    {
        std::uint32_t mask = 0;
        for (int column = first; column <= last; ++column)
            mask |= 1u << column;
        return mask;
    }
    static constexpr std::uint32_t Column(int column) { return 1u << column; }
};

// IPv4 profiles: which addresses, DSCP, protocol and protocol options the
// rules of a profile compare. The CPU-interface variant derives from it.
class TIPMaskInformationForm : public KvAclProfileDialog
{
    Q_OBJECT

public:
    explicit TIPMaskInformationForm(QWidget *owner);

    // The columns both IPv4 profile tables share; column 16 is the protocol
    // ID (CPU interface: the protocol ID mask), 17 the VLAN mask (CPU
    // interface: the user mask).
    enum Column {
        Id, UseVlan, AddressState, SourceIp, DestinationIp, UseDscp, Protocol, IcmpOption, IgmpOption,
        TcpOption, UdpOption, SourcePortMask, DestinationPortMask, TcpFlag, TcpFlagMask, ProtocolIdOption,
        ProtocolId, Column17, RowStatus
    };

protected:
    TIPMaskInformationForm(QWidget *owner, const KvTableLayout &layout, const KvIpProfileVariant &variant);

    void SetDefaults() override;
    bool ChecksBeforeDuplicate() override;
    bool SelectColumns(KvColumnExclusion &exclusion) override;
    // The checks of the protocol ID fields (protocol type protocolId).
    virtual bool ProtocolIdChecks();

    // A non-empty field to which the check applies must follow its rule.
    bool FieldValid(int column, bool applies, bool (*rule)(const std::string &), const char *message);
    bool ProtocolIdEnabled() const;

private:
    KvIpProfileVariant m_variant;
};
