#pragma once

#include "support/KvOptionList.h"

// The enumerations of the access-control tables (besides the shared
// enabled/disabled, enable/disable and row-status lists).
namespace KvAclOptions {
extern const KvOptionList MacMaskState;    // 1 other, 2 dst-mac-addr, 3 src-mac-addr, 4 dst-src-mac-addr
extern const KvOptionList IpMaskState;     // 1 other, 2 dst-ip-addr, 3 src-ip-addr, 4 dst-src-ip-addr
extern const KvOptionList Ipv6MaskState;   // 1 other, 3 src-ipv6-addr
extern const KvOptionList Protocol;        // 1 none, 2 icmp, 3 igmp, 4 tcp, 5 udp, 6 protocolId
extern const KvOptionList Ipv6Protocol;    // 1 none, 2 tcp, 3 udp
extern const KvOptionList IcmpOption;      // 1 none, 2 type, 3 code, 4 type-code
extern const KvOptionList PortOption;      // 1 other, 2 dst-addr, 3 src-addr, 4 dst-src-addr
extern const KvOptionList Permit;          // 1 deny, 2 permit, 3 mirror
extern const KvOptionList CpuPermit;       // 1 deny, 2 permit
} // namespace KvAclOptions
