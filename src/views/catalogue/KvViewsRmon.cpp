// Generic views of the menu "RMON".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
// Short access alias; it sits in the unnamed namespace, so other catalogue files can define the
// same name without a clash.
constexpr uint32_t rw = KvAccess::readwrite;

// --- RMON Control ------------------------------------------------------------
constexpr KvSNMPVarDesc rmonControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.16", "RMON State", integer, rw, &C),
    KvEndRows(),
};
constexpr KvViewPage rmonControl[] = {KvEditorPage(rmonControlRows)};

// Registers the one editor page under its menu path; this table is private to the file.
constexpr KvViewEntry views[] = {
    {.path = "RMON > RMON Control",
     .title = "RMON State",
     .pages = rmonControl},
};

} // namespace

// The span views the static table directly, so it stays valid for the whole run of the program.
std::span<const KvViewEntry> KvRmonViews()
{
    return views;
}
