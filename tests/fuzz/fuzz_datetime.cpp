// Fuzz target: date-and-time text, wire octets and day counts.
#include "support/KvDateTime.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);
    KvDateTime value;
    value.Parse(text);
    const std::string printed = value.ToText();
    // What is printed reads back to the same value.
    KvDateTime again;
    again.Parse(printed);
    if (again.ToText() != printed)
        std::abort();

    // The raw bytes as wire octets, in a buffer of exactly their size.
    uint8_t *copy = static_cast<uint8_t *>(std::malloc(size ? size : 1));
    if (size)
        std::memcpy(copy, data, size);
    value.FromOctets(copy, size);
    std::free(copy);
    (void)value.ToText();
    const auto octets = value.ToOctets();
    KvDateTime back;
    back.FromOctets(octets.data(), octets.size());
    if (back.ToOctets() != octets)
        std::abort();

    double dayCount = 0;
    if (TextToDayCount(text, dayCount))
        (void)DayCountToText(dayCount);
    if (size >= sizeof(double)) {
        double raw;
        std::memcpy(&raw, data, sizeof raw);
        (void)DayCountToText(raw);
    }
    return 0;
}
