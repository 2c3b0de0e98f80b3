// Arbitrary constraint strings and field texts through the constraint reader,
// the change filter and the exit validation. A malformed constraint may raise
// KvException; nothing else may go wrong.
#include "support/KvConstraintItem.h"
#include "support/KvException.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string input(reinterpret_cast<const char *>(data), size);
    // An input that starts with '%': its first line is the constraint, the
    // rest the field's text. Any other input: its first byte picks one of the
    // constraints the forms use, the rest is the text.
    std::string constraint;
    std::string text;
    if (!input.empty() && input[0] == '%') {
        const size_t cut = input.find('\n');
        constraint = input.substr(0, cut);
        text = cut == std::string::npos ? input : input.substr(cut + 1);
    } else {
        static const char *const kKnown[] = {
            "%i{n1x65535l5}", "%i{n-1x255l3}", "%u{e.l3a}", "%f{n-1.5x2.5}", "%h{l32f}", "%s{l4fn}",
            "%s{I}", "%s{Im}", "%h{I6}", "%s{I6m}", "%s{M}", "%s{Mm}", "%s{Mu}", "%n,{n1x4094l8}",
            "%n.{n0x255l4f}", "%i{Z}", "%s", "%n-{n0.5x9.5}"};
        const size_t count = sizeof kKnown / sizeof kKnown[0];
        constraint = input.empty() ? "%s" : kKnown[static_cast<unsigned char>(input[0]) % count];
        text = input.empty() ? input : input.substr(1);
    }

    for (const std::string &piece : KvConstraintItem::SplitComposite(constraint)) {
        try {
            const KvConstraintItem item = KvConstraintItem::Parse(piece);
            // Run the filter until the text settles, as the edit does pass by pass.
            std::string current = text;
            for (size_t pass = 0; pass <= text.size() + 1; ++pass) {
                const KvChangeOutcome outcome = item.FilterChange(current);
                if (outcome.action != KvChangeOutcome::Rejected && outcome.action != KvChangeOutcome::ExitCharacter)
                    break;
                if (outcome.text.size() >= current.size() || outcome.position > current.size())
                    std::abort();  // every pass must remove something
                current = outcome.text;
            }
            for (bool check : {false, true}) {
                const KvValidationOutcome v = item.Validate(current, check);
                if (v.status == KvValidationOutcome::Failed && (v.code > -3 || v.code < -25 || v.message.empty()))
                    std::abort();
                item.Validate(text, check);
            }
        } catch (const KvException &e) {
            if (e.helpContext() != -2)
                std::abort();
        }
    }
    for (int kind = 0; kind <= 7; ++kind)
        KvIsAddress(static_cast<KvAddressKind>(kind), text);
    return 0;
}
