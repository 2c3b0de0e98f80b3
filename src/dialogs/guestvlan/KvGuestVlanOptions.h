#pragma once

#include "support/KvOptionList.h"

// The enumerations of the guest VLAN dialogs.
namespace KvGuestVlanOptions {
extern const KvOptionList DeleteState;   // 1 none, 2 start
extern const KvOptionList MbaState;      // 1 disabled, 2 enabled
extern const KvOptionList MbaMethod;     // 1 local, 2 radius
} // namespace KvGuestVlanOptions
