/*
 * Defines the option lists declared in the header; each row pairs a device value with its text and
 * ends with a null-text row.
 */
#include "dialogs/stp/KvStpObjects.h"

namespace {

const KvOptionRow stateRows[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const KvOptionRow versionRows[] = {{0, "stp"}, {1, "rstp"}, {2, "mstp"}, {0, nullptr}};

} // namespace

namespace KvStpObjects {
const KvOptionList State(stateRows);
const KvOptionList Version(versionRows);
} // namespace KvStpObjects
