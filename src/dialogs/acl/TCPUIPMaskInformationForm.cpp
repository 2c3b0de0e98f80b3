/*
 * Describes the CPU interface IP profile table for the shared IP profile dialog. It has nineteen
 * columns with the profile ID as the only index, a user mask column numbered by the base's
 * Column17, and Get, Add and Delete buttons. kVariant tells the base which columns to leave out of
 * a write for each protocol type, and sets its IGMP, ICMP and option switches. ProtocolIdChecks
 * tests the user mask as eight hex digits and the protocol ID as 0 to 255, passing
 * ProtocolIdEnabled() and a protocol text of protocolId to FieldValid as their respective
 * conditions.
 */
#include "dialogs/acl/TCPUIPMaskInformationForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvViewOptionSets::A;
using KvViewOptionSets::E;
using KvViewOptionSets::L;
using C = TIPMaskInformationForm::Column;

// The base enum names this position only as Column17; the row at that index in rows is User Mask.
constexpr int UserMask = C::Column17;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.2", "Use VLAN", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.3", "IP Address Mask State", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::IpMaskState),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.4", "IP Address Mask Source", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.5", "IP Address Mask Destination", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.6", "Use DSCP", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.7", "Use Protocol Type", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::Protocol),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.8", "ICMP Option", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::IcmpOption),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.9", "IGMP Option", KvSyntax::integer, KvAccess::readwrite, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.10", "TCP Option", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::PortOption),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.11", "UDP Option", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::PortOption),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.12", "TCP or UDP Source Port Mask", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.13", "TCP or UDP Destination Port Mask", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.14", "TCP Flag Bit", KvSyntax::integer, KvAccess::readwrite, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.15", "TCP Flag Bit Mask", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.16", "Protocol ID Option", KvSyntax::integer, KvAccess::readwrite, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.17", "Protocol ID Mask", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.18", "User Mask", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.4.2.1.19", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {C::Id, "IPIDEdit", "%i{n1x3}"},
    {C::UseVlan, "UseVLANComboBox"},
    {C::AddressState, "IpAddMaskStateComboBox"},
    {C::SourceIp, "IpAddMaskSrcEdit", "%s"},
    {C::DestinationIp, "IpAddMaskDstEdit", "%s"},
    {C::UseDscp, "UseDSCPComBo"},
    {C::Protocol, "UseProTypeComBo"},
    {C::IcmpOption, "ICMPOpetionComboBo"},
    {C::IgmpOption, "IGMPOpetionComboBo"},
    {C::TcpOption, "TCPOptionComBo"},
    {C::UdpOption, "UDPOptionComBo"},
    {C::SourcePortMask, "TCPUDPSrcMaskEdit", "%s"},
    {C::DestinationPortMask, "TCPUDPDstPortMaskEdit", "%s"},
    {C::TcpFlag, "TCPFlagBitOptionComBo"},
    {C::TcpFlagMask, "TCPFlagBitMaskEdit", "%i"},
    {C::ProtocolIdOption, "ProOptionComBo"},
    {C::ProtocolId, "ProtoIDEdit", "%i"},
    {UserMask, "ProIDMaskEdit", "%s{l8}"},
    {C::RowStatus, "RowStatusComBo"},
};

// rowStatusColumn comes from the base's Column enum, so the position of Row Status in rows has to
// agree with that enum.
constexpr KvTableLayout kLayout{
    .title = "IP Mask (CPU Interface Filtering)",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "BT_Get", .add = "BT_Add", .del = "BT_Delete"},
    .rowStatusColumn = C::RowStatus,
    .fieldColumns = 3,
};

constexpr auto bits = KvIpProfileVariant::Columns;
// bits and bit are the base's helpers for column sets, joined with |. protocolExclusions has six
// entries in protocol-type order. For tcp, the fourth entry leaves out 7 and 8 (ICMP and IGMP
// options), 10 (UDP option) and 15 to 17. That keeps the TCP option, both port masks and the flag
// columns 11 to 14.
constexpr auto bit = KvIpProfileVariant::Column;

// By protocol type: none, icmp, igmp, tcp, udp, protocolId.
constexpr KvIpProfileVariant kVariant{
    .igmpDefault = 0,
    .optionOffExcludesOption = false,
    .icmpNoneExcluded = true,
    .userMaskColumn = UserMask,
    .protocolExclusions = {bits(6, 17), bits(8, 17), bit(7) | bits(9, 17), bits(7, 8) | bit(10) | bits(15, 17),
                           bits(7, 9) | bits(13, 17), bits(7, 14)},
};

} // namespace

TCPUIPMaskInformationForm::TCPUIPMaskInformationForm(QWidget *owner)
    : TIPMaskInformationForm(owner, kLayout, kVariant)
{
}

bool TCPUIPMaskInformationForm::ProtocolIdChecks()
{
    // The two checks are joined with &&, so an invalid user mask is reported before the protocol
    // ID is examined. The second condition compares the Protocol list's text with protocolId, so
    // it depends on that spelling in KvAclOptions::Protocol.
    return FieldValid(UserMask, ProtocolIdEnabled(), [](const std::string &text) { return KvIsHexDigits(text, 8); },
                      "Invalid Mask!")
        && FieldValid(ProtocolId, Text(Protocol) == "protocolId",
                      [](const std::string &text) { return KvIsWholeNumberIn(text, 0, 255); },
                      "Please input a valid value");
}
