// Seeded random driver for the fuzz targets when libFuzzer is not used.
// Feeds LLVMFuzzerTestOneInput with inputs built from a fixed seed: random
// bytes, printable noise, and mutations of a few hand-picked texts that
// exercise the parsers' interesting corners.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// Defined by whichever fuzz target this driver is linked with.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

static const char *const kSeeds[] = {
    "",  "c8 01f", "0080C8010203", "fe80000000000000020000fffe000001%eth0", "%",
    "2 days, 0:00:01.00", "1 day 0:00:00.00", "0:00:00.00", "days", "day,:.",
    "2009-5-1,13:30:15.0,-8:0", "(2+3)*4", "8/2*3", "-5", "1/0", "((((", "))))",
    "a=a&b<>c", "!a=b", "x|y", "\"(\"=\"(\"", "NOW>1", "1,3,5", "1.3.6.1",
    "(NULL)", "(NOTDONE)", "4294967296", "-2147483649", "99999999999999999999",
    "255.255.255.255", "1.2.3", "abc", "\xff\xfe\x00\x01", "3.97.98.99"};

int main(int argc, char **argv)
{
    unsigned long runs = 10000;
    unsigned long seed = 1;
    // Options come in pairs, --runs N and --seed N; an unknown option or a last option with no
    // value after it is ignored, and strtoul gives 0 for a value that is not a number.
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::strtoul(argv[i + 1], nullptr, 10);
        else if (std::strcmp(argv[i], "--seed") == 0)
            seed = std::strtoul(argv[i + 1], nullptr, 10);
    }
    // A fixed seed gives the same sequence of inputs on every run, so a failure can be repeated
    // with the same --seed.
    std::mt19937_64 rng(seed);
    const size_t seedCount = sizeof kSeeds / sizeof kSeeds[0];
    // Every seed text is first run unchanged, which is why the final count adds seedCount to runs.
    for (const char *s : kSeeds)
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(s), std::strlen(s));

    static const char alphabet[] = "0123456789abcdefABCDEF .,:;-+*/()<>=!&|\"%$#NOWdaysnul()";
    std::vector<uint8_t> buf;
    for (unsigned long r = 0; r < runs; ++r) {
        buf.clear();
        // Most inputs are under 64 bytes; every 97th run (r = 0, 97, 194, ...) may be up to 3999
        // bytes long.
        const size_t len = rng() % (r % 97 == 0 ? 4000 : 64);
        // The three kinds of input take turns: run 0 raw bytes, run 1 alphabet text, run 2 a
        // mutated seed, run 3 raw bytes again, and so on.
        switch (r % 3) {
        case 0: // raw bytes
            for (size_t i = 0; i < len; ++i)
                buf.push_back(static_cast<uint8_t>(rng()));
            break;
        case 1: // text from the parsers' alphabet
            for (size_t i = 0; i < len; ++i)
                buf.push_back(static_cast<uint8_t>(alphabet[rng() % (sizeof alphabet - 1)]));
            break;
        default: { // mutated seed
            const char *s = kSeeds[rng() % seedCount];
            buf.assign(s, s + std::strlen(s));
            const size_t edits = 1 + rng() % 4;
            for (size_t e = 0; e < edits; ++e) {
                // pos may equal buf.size(), which is valid for insert but makes erase and replace
                // do nothing; on an empty buffer only an insert changes it.
                const size_t pos = buf.empty() ? 0 : rng() % (buf.size() + 1);
                const uint8_t c = static_cast<uint8_t>(
                    rng() % 2 ? alphabet[rng() % (sizeof alphabet - 1)] : rng());
                switch (rng() % 3) {
                case 0: buf.insert(buf.begin() + pos, c); break;
                case 1: if (pos < buf.size()) buf.erase(buf.begin() + pos); break;
                default: if (pos < buf.size()) buf[pos] = c; break;
                }
            }
        }
        }
        LLVMFuzzerTestOneInput(buf.data(), buf.size());
    }
    std::printf("%lu inputs run with seed %lu\n", runs + seedCount, seed);
    return 0;
}
