// Generic views of the menus Layer 2, Layer 3 and Unisite.

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using KvSyntax::integer;
// This file's single row needs only the writable access value and the integer syntax.
constexpr uint32_t rw = KvAccess::readwrite;

// --- Layer 2 > ACL > ACL Mask Delete All State ------------------------------
const KvOptionRow aclMaskDeleteAllRows[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
const KvOptionList aclMaskDeleteAll(aclMaskDeleteAllRows);
const KvSNMPVarDesc aclMaskDeleteAllStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.2.5", "ACL Mask Delete All State", integer, rw, &aclMaskDeleteAll),
    KvEndRows(),
};
// The page is written out field by field rather than built through KvEditorPage. It names the
// Editor form and passes the row array in its fifth field.
const KvViewPage aclMaskDeleteAllState[] = {
    {nullptr, KvViewForm::Editor, SVT_SV, 0, aclMaskDeleteAllStateRows, -1, nullptr},
};

// This entry is initialised positionally: path, title, a false flag, then the page array.
const KvViewEntry views[] = {
    {"Layer 2 > ACL > ACL Mask Delete All State", "ACL Mask Delete All State: ", false,
     aclMaskDeleteAllState},
};

} // namespace

// Span over the one-element static array.
std::span<const KvViewEntry> KvSwitchingViews()
{
    return views;
}
