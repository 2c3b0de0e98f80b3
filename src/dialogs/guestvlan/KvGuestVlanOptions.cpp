/*
 * Defines the three option lists declared in the header, each built from a table of values and
 * names that ends with {0, nullptr}.
 */
#include "dialogs/guestvlan/KvGuestVlanOptions.h"

namespace {

const KvOptionRow deleteState[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
const KvOptionRow mbaState[] = {{1, "disabled"}, {2, "enabled"}, {0, nullptr}};
const KvOptionRow mbaMethod[] = {{1, "local"}, {2, "radius"}, {0, nullptr}};

} // namespace

namespace KvGuestVlanOptions {
const KvOptionList DeleteState(deleteState);
const KvOptionList MbaState(mbaState);
const KvOptionList MbaMethod(mbaMethod);
} // namespace KvGuestVlanOptions
