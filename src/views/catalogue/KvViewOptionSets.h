#pragma once

#include "support/KvOptionList.h"

// Option sets that many generic views share, and the row-status values
// through which list views add and delete table rows.
namespace KvViewOptionSets {
extern const KvOptionList A;   // 1 enabled, 2 disabled
extern const KvOptionList B;   // 1 true, 2 false
extern const KvOptionList C;   // 2 disabled, 3 enabled
extern const KvOptionList D;   // RowStatus: active ... destroy (all six)
extern const KvOptionList E;   // RowStatus: active, createAndGo, destroy
extern const KvOptionList F;   // StorageType: other ... readOnly
extern const KvOptionList G;   // 1 other, 2 start
extern const KvOptionList H;   // authentication server protocols
extern const KvOptionList I;   // 1 disabled, 2 enabled
extern const KvOptionList J;   // 1 other, 2 disabled, 3 enabled
extern const KvOptionList K;   // cable pair status
extern const KvOptionList L;   // 1 enable, 2 disable
// The priority of a protocol VLAN port entry: -1 "-" (none), 0 to 7.
extern const KvOptionList GroupPriority;

// Texts written to a row-status column to create and to delete a row.
inline constexpr const char *CreateAndGo = "createAndGo";
inline constexpr const char *Destroy = "destroy";
} // namespace KvViewOptionSets
