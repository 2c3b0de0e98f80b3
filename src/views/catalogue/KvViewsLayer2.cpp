// Generic views of the menu "Layer 2".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvSyntax::integer;
constexpr uint32_t rw = KvAccess::readwrite;

// --- ACL > ACL Mask Delete All State ----------------------------------------
const KvOptionRow aclMaskDeleteAllRows[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
const KvOptionList aclMaskDeleteAll(aclMaskDeleteAllRows);
constexpr KvSNMPVarDesc aclMaskDeleteAllStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.2.5", "ACL Mask Delete All State", integer, rw, &aclMaskDeleteAll),
    KvEndRows(),
};
constexpr KvViewPage aclMaskDeleteAllState[] = {KvEditorPage(aclMaskDeleteAllStateRows)};

constexpr KvViewEntry views[] = {
    {.path = "Layer 2 > ACL > ACL Mask Delete All State",
     .title = "ACL Mask Delete All State: ",
     .pages = aclMaskDeleteAllState},
};

} // namespace

std::span<const KvViewEntry> KvLayer2Views()
{
    return views;
}
