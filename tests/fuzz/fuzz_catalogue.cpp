// Fuzz target: arbitrary bytes as a catalogue replacement file.
#include "snmp/KvSNMPCatalogue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // Built once per process. The pid keeps parallel fuzzing processes from sharing one file.
    static const std::string path = [] {
        const char *dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/kv_fuzz_catalogue_"
            + std::to_string(static_cast<long>(getpid())) + ".err";
    }();
    if (std::FILE *file = std::fopen(path.c_str(), "wb")) {
        // An empty input leaves an empty file.
        if (size > 0)
            std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    // The input length picks one of seven catalogues.
    const auto catalogue = static_cast<KvCatalogue>(size % 7);
    const std::size_t count = CatalogueTexts(catalogue).size();
    LoadMessageFile(catalogue, path);
    // Loading a replacement file must not change the number of texts.
    if (CatalogueTexts(catalogue).size() != count)
        std::abort();
    // Read every code through the replaced texts.
    for (int code = -530; code <= 0; ++code)
        (void)ErrorText(code);
    (void)MapLibraryStatus(static_cast<int>(size) - 1500);
    (void)MessageTemplate(static_cast<int>(size % 3));
    // Returns to the default texts and removes the file, so each input starts from the same state.
    ResetMessageCatalogues();
    std::remove(path.c_str());
    return 0;
}
