// Fuzz target: arbitrary bytes as the text of a per-device ini file, read
// with keys start-up reads. Values never exceed the buffer and never keep
// blanks at either end.
#include "platform/KvIni.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string content(reinterpret_cast<const char *>(data), size);
    const char *const reads[][2] = {{"Program Information", "AgentPort"}, {"program information", "VERSION"},
                                    {"a", "a"}, {"", ""}};
    for (const auto &read : reads) {
        const std::string value = KvIni::Lookup(content, read[0], read[1], "");
        if (value.size() > 4095)
            std::abort();
        if (!value.empty() && (IsBlank(value.front()) || IsBlank(value.back())))
            std::abort();
    }
    return 0;
}
