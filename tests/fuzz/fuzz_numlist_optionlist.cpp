// Fuzz target: number lists and option-list lookups.
#include "support/KvNumList.h"
#include "support/KvOptionList.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {
const KvOptionRow kNumeric[] = {{1, "enabled"}, {2, "disabled"}, {-7, "other"}, {0, nullptr}};
const KvOptionTextRow kTexts[] = {{"auto", "Auto"}, {"", "Empty"}, {"1.3.6", "prefix"},
                                  {nullptr, nullptr}};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    for (const char delimiter : {'.', ','}) {
        KvNumList<int> ints(delimiter);
        ints.Parse(text);
        KvNumList<unsigned> unsigneds(delimiter);
        unsigneds.Parse(text);
        // Both lists read the same text with the same delimiter, so the unsigned parse must give
        // as many items as the int parse, and both must match what CountItems reports for that
        // text.
        if (ints.count() != ints.CountItems(text) || unsigneds.count() != ints.count())
            std::abort();
        // The last parsed item is surely in the list, so IndexOf is exercised on a hit; the
        // unsigned list instead looks up the input size, which may be absent.
        if (ints.count() > 0)
            (void)ints.IndexOf(ints.at(ints.count() - 1));
        (void)unsigneds.IndexOf(static_cast<unsigned>(size));
    }

    // Static, so the four lists are built once for the whole fuzz run rather than on every input.
    static const KvOptionList numeric(kNumeric);
    static const KvOptionList numericCs(kNumeric, true);
    static const KvOptionList texts(kTexts, KvOptionList::TextValue);
    static const KvOptionList prefixes(kTexts, KvOptionList::TextPrefix);
    for (const KvOptionList *list : {&numeric, &numericCs, &texts, &prefixes}) {
        const int byLabel = list->IndexOfLabel(text);
        const int byValue = list->IndexOfValue(text);
        // Both lookups must give -1 or an index below count(); anything else aborts so the fuzzer
        // reports it.
        if (byLabel < -1 || byLabel >= list->count() || byValue < -1 || byValue >= list->count())
            std::abort();
        (void)list->ValueToLabel(text);
        (void)list->LabelToValue(text);
    }
    return 0;
}
