#pragma once

#include "support/KvOptionList.h"

// The enumerations of the LLDP tables.
namespace KvLldpOptions {
extern const KvOptionList ChassisIdSubtype;   // 1 chassisComponent ... 7 local
extern const KvOptionList PortIdSubtype;      // 1 interfaceAlias ... 7 local
extern const KvOptionList AdminStatus;        // 1 txOnly, 2 rxOnly, 3 txAndRx, 4 disabled
} // namespace KvLldpOptions
