// Fuzz target: arithmetic and logic expressions.
#include "support/KvException.h"
#include "support/KvExpression.h"

#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    // Each evaluator runs in its own try, so an exception from one does not skip the others; only
    // KvException is caught, so any other exception escaping terminates the run.
    try {
        (void)EvaluateNumber(text);
    } catch (const KvException &) {
    }
    try {
        (void)EvaluateCondition(text);
    } catch (const KvException &) {
    }
    try {
        (void)CompareOperands(text);
    } catch (const KvException &) {
    }
    return 0;
}
