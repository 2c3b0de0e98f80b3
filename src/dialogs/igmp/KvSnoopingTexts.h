#pragma once

#include "dialogs/igmp/KvSnoopingDialog.h"

#include <string>

// What the snooping group lists share.
namespace KvSnoopingTexts {
// A Refresh (or Set) of a group list while its read runs.
inline constexpr const char *GroupListNotReady = "Get data not complete!";
// The buttons of a read-only group list.
inline constexpr KvTableButtons ListButtons{.refresh = "btnRefresh", .stop = "btnStop", .close = "btnClose"};
// Refresh refused while the read runs; "Stop" makes the list ready at once.
inline constexpr KvSnoopingBehaviour GroupList{.refreshRefusal = GroupListNotReady, .notReady = GroupListNotReady,
                                               .stopMarksReady = true};
} // namespace KvSnoopingTexts

// The message for an IPv4 address that is not a dotted quad, as the
// multicast VLAN group and clearing dialogs word it: "Please input a valid
// IP" for a leading dot or a dot followed by something other than a digit,
// "Please input a valid ip" otherwise; null for a valid address.
const char *KvMulticastIpRefusal(const std::string &text);
