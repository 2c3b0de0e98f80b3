/*
 * Defines the option lists of the access authentication control tables, each a row array closed by
 * a {0, nullptr} row and wrapped in a KvOptionList.
 */
#include "dialogs/aac/KvAacOptions.h"

namespace {

// The positions matter: the method list dialogs judge methods by them.
const KvOptionRow loginMethod[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"},
                                   {5, "server-group"}, {6, "local"}, {8, "none"}, {9, "other"}, {0, nullptr}};
// In both method lists, position 4 is server-group, 5 local (local-enable here) and 6 none; these
// are KvMethodListDialog's position constants. The values skip 7 in the login list and 6 in this
// one.
const KvOptionRow enableMethod[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"},
                                    {5, "server-group"}, {7, "local-enable"}, {8, "none"}, {9, "other"},
                                    {0, nullptr}};
const KvOptionRow protocol[] = {{1, "tacacs"}, {2, "xtacacs"}, {3, "tacacs-plus"}, {4, "RADIUS"}, {0, nullptr}};
const KvOptionRow memberState[] = {{1, "add"}, {2, "delete"}, {0, nullptr}};

} // namespace

namespace KvAacOptions {
const KvOptionList LoginMethod(loginMethod);
const KvOptionList EnableMethod(enableMethod);
const KvOptionList Protocol(protocol);
const KvOptionList MemberState(memberState);
} // namespace KvAacOptions
