// Value conversions on arbitrary input. The first bytes pick a syntax code
// and the shape of a table list; the rest is split into a value text, packed
// octets and an instance suffix. Errors are KvException; anything else
// (a crash, a sanitizer report, another exception) is a fault.
#include "snmp/KvSNMPConvert.h"
#include "snmp/KvSNMPVarList.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

const uint32_t kCodes[] = {1,  2,  3,  4,  5,  6,  64, 65, 66, 67, 68, 69, 70, 71, 72,
                           73, 74, 75, 76, 77, 78, 81, 193, 194, 195, 196, 197, 198, 0, 99};
constexpr size_t kCodeCount = sizeof kCodes / sizeof kCodes[0];

const KvOptionRow kRows[] = {{1, "one"}, {2, "two"}, {0, nullptr}};

template <typename F>
void guarded(F f)
{
    try {
        f();
    } catch (const KvException &) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const KvOptionList options(kRows);
    if (size < 4)
        return 0;
    const uint32_t code = kCodes[data[0] % kCodeCount];
    const uint32_t indexCode = kCodes[data[1] % kCodeCount];
    const int indexCount = 1 + data[2] % 3;
    const bool implied = data[2] & 0x10;
    const bool withOptions = data[2] & 0x20;
    const int position = static_cast<int8_t>(data[3]);
    data += 4;
    size -= 4;

    // Split the rest in three at the first two 0xFF bytes.
    const std::string rest(reinterpret_cast<const char *>(data), size);
    const size_t cut1 = rest.find('\xff');
    const size_t cut2 = cut1 == std::string::npos ? std::string::npos : rest.find('\xff', cut1 + 1);
    const std::string text = rest.substr(0, cut1);
    const std::string octetText = cut1 == std::string::npos ? std::string() : rest.substr(cut1 + 1, cut2 - cut1 - 1);
    const std::string suffix = cut2 == std::string::npos ? rest : rest.substr(cut2 + 1);
    const std::vector<uint8_t> octets(octetText.begin(), octetText.end());

    KvSNMPVarRow row;
    row.syntax = code;
    row.value = text;
    row.options = withOptions ? &options : nullptr;

    guarded([&] {
        const KvSNMPValue v = EncodeValue(row);
        RenderValue(row, v);
    });
    // A text the strict check accepts always encodes; a refusal explains
    // itself briefly whatever the text.
    std::string why;
    if (KvCheckValueText(text, code, why, row.options))
        EncodeText(code, text, row.options);
    else if (why.empty() || why.size() > 400)
        std::abort();
    guarded([&] { RenderText(code, KvSNMPValue::OctetString(octets)); });
    guarded([&] { ExpressionLiteral(row, true); });
    guarded([&] { ExpressionLiteral(row, false); });
    guarded([&] { UnpackValue(PackValue(text, code, row.options), code); });
    guarded([&] { UnpackValue(octets, code); });
    guarded([&] { UnpackValue(SliceValue(octets, position, code), code); });
    if (octets.size() >= 8) {
        double result;
        std::memcpy(&result, octets.data(), sizeof result);
        guarded([&] { FormulaResultText(code, result); });
    }

    // A table list with 1 to 3 index rows of the picked code; the last one
    // may be implied.
    KvSNMPVarList list;
    list.kind = MVT_UMV;
    list.indexCount = indexCount;
    for (int k = 0; k < indexCount; ++k)
        list.AppendRow(" ", "key", indexCode,
                       k == indexCount - 1 && implied ? KvAccess::notaccess | KvAccess::implied
                                                      : KvAccess::notaccess,
                       row.options);
    list.AppendRow("1.3.6.1.4.1.32473.1", "column", code, KvAccess::readwrite);

    guarded([&] {
        std::string remaining = suffix;
        for (int k = 0; k < indexCount; ++k)
            remaining = DecodeIndex(list, k, remaining);
        // What was decoded encodes to components that decode the same way.
        std::string again;
        for (int k = 0; k < indexCount; ++k)
            again += (k ? "." : "") + EncodeIndex(list, k);
        list.WriteOid(indexCount, again);
    });
    guarded([&] {
        list.Row(0).value = text;
        EncodeIndex(list, 0);
    });
    return 0;
}
