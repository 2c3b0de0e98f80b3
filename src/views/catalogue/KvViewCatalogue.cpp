#include "views/catalogue/KvViewCatalogue.h"

bool KvIsRequestStep(KvViewStep step)
{
    return step == KvViewStep::Timeout || step == KvViewStep::SynchronousReads
        || step == KvViewStep::RowAccess;
}

const std::vector<const KvViewEntry *> &KvViewCatalogue()
{
    static const std::vector<const KvViewEntry *> all = [] {
        std::vector<const KvViewEntry *> entries;
        for (const auto &part : {KvManagementViews(), KvSwitchingViews()})
            for (const KvViewEntry &entry : part)
                entries.push_back(&entry);
        return entries;
    }();
    return all;
}

const KvViewEntry *KvFindView(std::string_view path)
{
    for (const KvViewEntry *entry : KvViewCatalogue())
        if (path == entry->path)
            return entry;
    return nullptr;
}

std::string KvViewCaption(const KvViewEntry &entry, const std::string &address)
{
    std::string caption = entry.title ? entry.title : "";
    if (caption.size() < 2 || caption.compare(caption.size() - 2, 2, ": ") != 0)
        caption += ": ";
    return caption + address;
}

int KvPageRowCount(const KvViewPage &page)
{
    int count = 0;
    if (page.rows)
        while (page.rows[count].oid)
            ++count;
    return count;
}
