// Boot counter files and OID texts from arbitrary bytes: reading never
// crashes, a file that reads back is stored and read again unchanged, and an
// OID text that parses turns into text that parses to the same components.

#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPSession.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

namespace {

std::string counterFile()
{
    static std::string path;
    if (path.empty()) {
        // Memory-backed when available: the counter is written durably.
        char name[] = "/dev/shm/kvbootXXXXXX";
        int fd = mkstemp(name);
        if (fd < 0) {
            std::strcpy(name, "/tmp/kvbootXXXXXX");
            fd = mkstemp(name);
        }
        if (fd >= 0)
            close(fd);
        path = name;
        std::atexit([] { std::remove(path.c_str()); });
    }
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::string text(reinterpret_cast<const char *>(data), size);

    oid name[MAX_OID_LEN];
    size_t length = 0;
    if (KvNetSnmp::ParseOid(text, name, &length)) {
        const std::string again = KvNetSnmp::OidToText(name, length);
        oid second[MAX_OID_LEN];
        size_t secondLength = 0;
        if (!KvNetSnmp::ParseOid(again, second, &secondLength) || secondLength != length)
            std::abort();
        for (size_t i = 0; i < length; ++i)
            if (second[i] != name[i])
                std::abort();
    }

    const std::string file = counterFile();
    FILE *out = std::fopen(file.c_str(), "wb");
    if (!out)
        return 0;
    std::fwrite(data, 1, size, out);
    std::fclose(out);
    uint32_t boots = 12345;
    const int read = GetBootCounter(file, KvEngineID, boots);
    if (read != KvBootCounter::Ok && boots != 0)
        std::abort();
    if (read == KvBootCounter::Ok) {
        const uint32_t next = boots < KvBootCounter::MaxBoots ? boots + 1 : boots;
        if (SaveBootCounter(file, KvEngineID, next) != KvBootCounter::Ok)
            std::abort();
        uint32_t stored = 0;
        if (GetBootCounter(file, KvEngineID, stored) != KvBootCounter::Ok || stored != next)
            std::abort();
    }
    return 0;
}
