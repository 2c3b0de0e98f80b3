// Hex text and TimeTicks text reading on arbitrary input: never crash, and
// what is read writes back to a text that reads the same.
#include "snmp/KvSNMPConvert.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    const std::vector<uint8_t> octets = ReadHexText(text);
    if (octets.size() > size)
        std::abort();
    if (ReadHexText(HexText(octets)) != octets)
        std::abort();

    const uint32_t ticks = ReadTimeTicksText(text);
    if (ReadTimeTicksText(TimeTicksText(ticks)) != ticks)
        std::abort();
    return 0;
}
