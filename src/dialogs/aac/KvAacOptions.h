#pragma once

#include "support/KvOptionList.h"

// The enumerations of the access authentication control tables (besides the
// shared row-status list).
namespace KvAacOptions {
extern const KvOptionList LoginMethod;    // 1 tacacs ... 5 server-group, 6 local, 8 none, 9 other
extern const KvOptionList EnableMethod;   // the same with 7 local-enable in place of local
extern const KvOptionList Protocol;       // 1 tacacs, 2 xtacacs, 3 tacacs-plus, 4 RADIUS
extern const KvOptionList MemberState;    // 1 add, 2 delete
} // namespace KvAacOptions
