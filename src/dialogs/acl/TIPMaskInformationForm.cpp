/*
 * Sets up the IPv4 profile dialog on KvAclProfileDialog over a table described by a layout and a
 * KvIpProfileVariant. The public constructor passes this file's kLayout and kVariant, and the
 * CPU-interface variant passes its own. SetDefaults sets the list starting positions, and
 * ChecksBeforeDuplicate checks the ID, the addresses, the protocol ID and the port and flag masks
 * that the selected states use. SelectColumns then picks the columns for the request from the
 * address state, the TCP and UDP options, the protocol and which fields are empty. Four variant
 * settings change those steps.
 */
#include "dialogs/acl/TIPMaskInformationForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvViewOptionSets::A;
using KvViewOptionSets::E;
using KvViewOptionSets::L;
using C = TIPMaskInformationForm::Column;

// The position of a row in this array is its column number, and the exclusion bits in kVariant
// count columns the same way. For example, column 6 is Use Protocol Type, 7 to 10 are the ICMP,
// IGMP, TCP and UDP options, 11 and 12 are the port masks, 13 and 14 are the TCP flag pair, and 15
// and 16 are the protocol ID pair.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.2", "Use VLAN", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.3", "Address Mask State", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::IpMaskState),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.4", "Source IP Address Mask", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.5", "Destination IP Address Mask", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.6", "Use DSCP", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.7", "Use Protocol Type", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::Protocol),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.8", "ICMP Option", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::IcmpOption),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.9", "IGMP Option", KvSyntax::integer, KvAccess::readwrite, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.10", "TCP Option", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::PortOption),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.11", "UDP Option", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::PortOption),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.12", "TCP or UDP Source Port Mask", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.13", "TCP or UDP Destination Port Mask", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.14", "TCP Flag Bit", KvSyntax::integer, KvAccess::readwrite, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.15", "TCP Flag Bit Mask", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.16", "Protocol ID Option", KvSyntax::integer, KvAccess::readwrite, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.17", "Protocol ID", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.24", "VLAN Mask", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.2.1.19", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvEndRows(),
};

// The protocol ID is typed as a decimal number 0 to 255, the integer the
// column holds.
constexpr KvTableField fields[] = {
    {C::Id, "IPIDEdit", "%i{n1x512l3}"},
    {C::UseVlan, "UseVLANComboBox"},
    {C::AddressState, "IpAddMaskStateComboBox"},
    {C::SourceIp, "IpAddMaskSrcEdit", "%s"},
    {C::DestinationIp, "IpAddMaskDstEdit", "%s"},
    {C::UseDscp, "UseDSCPComBo"},
    {C::Protocol, "UseProTypeComBo"},
    {C::IcmpOption, "cbb_icmp"},
    {C::IgmpOption, "cbb_igmp"},
    {C::TcpOption, "TCPOptionComBo"},
    {C::UdpOption, "UDPOptionComBo"},
    {C::SourcePortMask, "TCPUDPSrcMaskEdit", "%s"},
    {C::DestinationPortMask, "TCPUDPDstPortMaskEdit", "%s"},
    {C::TcpFlag, "TCPFlagBitOptionComBo"},
    {C::TcpFlagMask, "TCPFlagBitMaskEdit", "%i"},
    {C::ProtocolIdOption, "ProOptionComBo"},
    {C::ProtocolId, "ProIDMaskEdit", "%s", nullptr, "User Mask"},
    {C::Column17, "edt_VLANMask", "%s{l4f}"},
    {C::RowStatus, "RowStatusComBo"},
};

constexpr KvTableLayout kLayout{
    .title = "IP Mask",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "BT_Get", .add = "BT_Add", .del = "BT_Delete", .close = "btn_Close"},
    .rowStatusColumn = C::RowStatus,
    .fieldColumns = 3,
};

// These are shorthands for the exclusion masks below. In SelectColumns a set bit n drops column n,
// and bits(a, b) covers a through b.
constexpr auto bits = KvIpProfileVariant::Columns;
constexpr auto bit = KvIpProfileVariant::Column;

// By protocol type: none, icmp, igmp, tcp, udp, protocolId.
constexpr KvIpProfileVariant kVariant{
    .igmpDefault = 1,
    .optionOffExcludesOption = true,
    .icmpNoneExcluded = false,
    .userMaskColumn = -1,
    .protocolExclusions = {bits(6, 16), bits(8, 16), bit(7) | bits(9, 16), bits(7, 8) | bit(10) | bits(15, 16),
                           bits(7, 9) | bits(13, 16), bits(7, 14)},
};

constexpr KvAclProfileTexts kTexts{
    .duplicate = "There is already a record with the same IP Mask ID. Please modified it.",
};

} // namespace

TIPMaskInformationForm::TIPMaskInformationForm(QWidget *owner)
    : TIPMaskInformationForm(owner, kLayout, kVariant)
{
}

// This constructor is shared with the variant, so every IP profile dialog sets the two flags below
// before it opens.
TIPMaskInformationForm::TIPMaskInformationForm(QWidget *owner, const KvTableLayout &tableLayout,
                                               const KvIpProfileVariant &variant)
    : KvAclProfileDialog(owner, tableLayout, kTexts)
    , m_variant(variant)
{
    m_rereadAfterFailedAdd = true;
    m_rereadAfterFailedDelete = true;
    resize(1000, 640);
    Open();
}

void TIPMaskInformationForm::SetDefaults()
{
    // IgmpOption's position comes from the variant; here it is 1. UseDscp, TcpFlag and
    // ProtocolIdOption also open on their second entry, and the other lists on their first.
    const std::pair<int, int> defaults[] = {
        {AddressState, 0}, {UseDscp, 1}, {Protocol, 0}, {UseVlan, 0}, {IcmpOption, 0},
        {IgmpOption, m_variant.igmpDefault}, {TcpOption, 0}, {UdpOption, 0}, {TcpFlag, 1},
        {ProtocolIdOption, 1}, {RowStatus, 0},
    };
    for (const auto &[column, position] : defaults)
        SetPosition(column, position);
}

// Passes when the field does not apply, when it is empty, or when rule accepts the text. Otherwise
// it returns what Refuse returns, with the message shown at the field's control. An empty field
// never fails here; SelectColumns drops it instead.
bool TIPMaskInformationForm::FieldValid(int column, bool applies, bool (*rule)(const std::string &),
                                        const char *message)
{
    const std::string text = Text(column);
    return !applies || text.empty() || rule(text) || Refuse(message, Control(column));
}

bool TIPMaskInformationForm::ProtocolIdEnabled() const
{
    // Both texts must match. For example, protocol tcp with the option on enable gives false.
    return Text(Protocol) == "protocolId" && Text(ProtocolIdOption) == "enable";
}

// This check is virtual because TCPUIPMaskInformationForm overrides it. Here the protocol ID is
// checked as a whole number from 0 to 255, and only when ProtocolIdEnabled holds.
bool TIPMaskInformationForm::ProtocolIdChecks()
{
    return FieldValid(ProtocolId, ProtocolIdEnabled(),
                      [](const std::string &text) { return KvIsWholeNumberIn(text, 0, 255); }, "Invalid Mask!");
}

bool TIPMaskInformationForm::ChecksBeforeDuplicate()
{
    if (Text(Id).empty())
        return Refuse("IP Mask ID must be set.", Control(Id));
    const std::string state = Text(AddressState);
    const bool source = state == "src-ip-addr" || state == "dst-src-ip-addr";
    const bool destination = state == "dst-ip-addr" || state == "dst-src-ip-addr";
    // The address checks run before the protocol ID check, and the first refusal ends the method.
    if (!FieldValid(SourceIp, source, KvIsDottedQuad, "Please input a valid ip")
        || !FieldValid(DestinationIp, destination, KvIsDottedQuad, "Please input a valid ip")
        || !ProtocolIdChecks())
        return false;
    const std::string protocol = Text(Protocol);
    const bool tcp = protocol == "tcp";
    const bool udp = protocol == "udp";
    // option holds the TCP option text for tcp, the UDP option text for udp, and is empty
    // otherwise. For any other protocol, neither port mask applies.
    const std::string option = tcp ? Text(TcpOption) : udp ? Text(UdpOption) : std::string();
    const auto fourHex = [](const std::string &text) { return KvIsHexDigits(text, 4); };
    // dst-src-addr makes both port masks apply, and each must be four hexadecimal digits. The flag
    // mask applies only to tcp with flags on enable, and must be a whole number from 0 to 63.
    return FieldValid(DestinationPortMask, option == "dst-addr" || option == "dst-src-addr", fourHex, "Invalid Mask!")
        && FieldValid(SourcePortMask, option == "src-addr" || option == "dst-src-addr", fourHex, "Invalid Mask!")
        && FieldValid(TcpFlagMask, tcp && Text(TcpFlag) == "enable",
                      [](const std::string &text) { return KvIsWholeNumberIn(text, 0, 63); },
                      "Please input a valid value");
}

bool TIPMaskInformationForm::SelectColumns(KvColumnExclusion &exclusion)
{
    const std::string state = Text(AddressState);
    // Only other drops the state and both addresses; an empty state drops nothing at this step.
    // dst-src-ip-addr keeps both addresses.
    if (state == "other") {
        for (int column : {AddressState, SourceIp, DestinationIp})
            exclusion.Exclude(column);
    } else if (state == "dst-ip-addr") {
        exclusion.Exclude(SourceIp);
    } else if (state == "src-ip-addr") {
        exclusion.Exclude(DestinationIp);
    }
    if (m_variant.icmpNoneExcluded && Text(IcmpOption) == "none")
        exclusion.Exclude(IcmpOption);
    // A TCP or UDP option at list position 0 drops both port masks, and also the option itself
    // when optionOffExcludesOption is set.
    for (int option : {TcpOption, UdpOption}) {
        if (Position(option) != 0)
            continue;
        if (m_variant.optionOffExcludesOption)
            exclusion.Exclude(option);
        exclusion.Exclude(SourcePortMask);
        exclusion.Exclude(DestinationPortMask);
    }
    // These Keep calls come after the port-mask Exclude calls above, for any mask that either
    // option names. For example, with TCP at position 0 and UDP on dst-addr, Keep is called for
    // the destination mask.
    for (int option : {TcpOption, UdpOption}) {
        const std::string text = Text(option);
        if (text == "dst-addr" || text == "dst-src-addr")
            exclusion.Keep(DestinationPortMask);
        if (text == "src-addr" || text == "dst-src-addr")
            exclusion.Keep(SourcePortMask);
    }
    if (Text(TcpFlag) == "disable")
        exclusion.Exclude(TcpFlagMask);
    const bool protocolIdOff = Text(ProtocolIdOption) == "disable";
    // With userMaskColumn at -1, as in this table, this step does nothing.
    if (m_variant.userMaskColumn >= 0 && protocolIdOff)
        exclusion.Exclude(m_variant.userMaskColumn);
    // The protocol list position selects an entry of protocolExclusions; a position outside it,
    // such as -1, skips the step. For example, icmp at position 1 drops columns 8 through 16.
    const int protocol = Position(Protocol);
    if (protocol >= 0 && protocol < int(m_variant.protocolExclusions.size()))
        for (int column = 0; column < RowStatus; ++column)
            if (m_variant.protocolExclusions[size_t(protocol)] & (1u << column))
                exclusion.Exclude(column);
    const std::string protocolText = Text(Protocol);
    // An option on other is dropped only for its own protocol.
    if (protocolText == "tcp" && Text(TcpOption) == "other")
        exclusion.Exclude(TcpOption);
    if (protocolText == "udp" && Text(UdpOption) == "other")
        exclusion.Exclude(UdpOption);
    // Empty text fields are dropped last, after every step above.
    for (int column : {TcpFlagMask, SourceIp, DestinationIp, SourcePortMask, DestinationPortMask, ProtocolId, Column17})
        if (Text(column).empty())
            exclusion.Exclude(column);
    return true;
}
