#pragma once

#include "snmp/KvSNMPVarDesc.h"
#include "support/KvOptionList.h"

// The spanning tree scalars the two spanning tree dialogs share.
namespace KvStpObjects {
inline constexpr const char *StateOid = "1.3.6.1.4.1.32473.12.15.1.1";
extern const KvOptionList State;     // 2 disabled, 3 enabled
extern const KvOptionList Version;   // 0 stp, 1 rstp, 2 mstp
inline constexpr const char *Mstp = "mstp";
inline constexpr const char *Enabled = "enabled";
inline constexpr const char *Disabled = "disabled";
} // namespace KvStpObjects
