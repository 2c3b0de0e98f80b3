/*
 * Defines the enumeration lists declared in the header. Each list is built from a static array of
 * value and name pairs that ends with a {0, nullptr} row. Values need not be contiguous: the IPv6
 * mask state list holds only 1 and 3.
 */
#include "dialogs/acl/KvAclOptions.h"

namespace {

const KvOptionRow macMaskState[] = {{1, "other"}, {2, "dst-mac-addr"}, {3, "src-mac-addr"},
                                    {4, "dst-src-mac-addr"}, {0, nullptr}};
const KvOptionRow ipMaskState[] = {{1, "other"}, {2, "dst-ip-addr"}, {3, "src-ip-addr"},
                                   {4, "dst-src-ip-addr"}, {0, nullptr}};
const KvOptionRow ipv6MaskState[] = {{1, "other"}, {3, "src-ipv6-addr"}, {0, nullptr}};
// protocol and ipv6Protocol give tcp and udp different numbers (4 and 5 here, 2 and 3 in
// ipv6Protocol), so a stored value means something only together with its list.
const KvOptionRow protocol[] = {{1, "none"}, {2, "icmp"}, {3, "igmp"}, {4, "tcp"},
                                {5, "udp"}, {6, "protocolId"}, {0, nullptr}};
const KvOptionRow ipv6Protocol[] = {{1, "none"}, {2, "tcp"}, {3, "udp"}, {0, nullptr}};
const KvOptionRow icmpOption[] = {{1, "none"}, {2, "type"}, {3, "code"}, {4, "type-code"}, {0, nullptr}};
const KvOptionRow portOption[] = {{1, "other"}, {2, "dst-addr"}, {3, "src-addr"},
                                  {4, "dst-src-addr"}, {0, nullptr}};
const KvOptionRow permit[] = {{1, "deny"}, {2, "permit"}, {3, "mirror"}, {0, nullptr}};
// cpuPermit is permit without mirror; the CPU interface rule tables use it for their Permit
// column.
const KvOptionRow cpuPermit[] = {{1, "deny"}, {2, "permit"}, {0, nullptr}};

} // namespace

namespace KvAclOptions {
const KvOptionList MacMaskState(macMaskState);
const KvOptionList IpMaskState(ipMaskState);
const KvOptionList Ipv6MaskState(ipv6MaskState);
const KvOptionList Protocol(protocol);
const KvOptionList Ipv6Protocol(ipv6Protocol);
const KvOptionList IcmpOption(icmpOption);
const KvOptionList PortOption(portOption);
const KvOptionList Permit(permit);
const KvOptionList CpuPermit(cpuPermit);
} // namespace KvAclOptions
