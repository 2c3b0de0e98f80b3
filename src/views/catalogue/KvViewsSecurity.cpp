// Generic views of the menu "Security".
//
// No view of this menu is built yet. Its entries go here, in menu order, the
// way KvViewsBasicConfiguration.cpp holds its own: option lists of the file,
// descriptor tables, adjustments and pages as constexpr arrays, then one
// entry each in `views`, which KvSecurityViews() returns instead of the empty list.

#include "views/catalogue/KvViewCatalogue.h"

std::span<const KvViewEntry> KvSecurityViews()
{
    return {};
}
