/*
 * Converts port lists between a hexadecimal bit string and readable ranges. Bit k, counted from
 * the most significant bit of the first digit, stands for port k + 1. PortListToText reads the
 * octets with ReadHexText and collapses runs of set bits into ranges. TextToPortList fills a bit
 * vector four times as long as current's digit count. It writes that vector back as lower-case
 * hexadecimal only after every piece has been accepted.
 */
#include "support/KvPortList.h"

#include "support/KvHex.h"
#include "support/KvText.h"

#include <algorithm>
#include <cstdint>
#include <vector>

std::string PortListToText(const std::string &hex, bool withBrackets)
{
    const std::vector<uint8_t> octets = ReadHexText(hex);
    const std::size_t bits = octets.size() * 8;
    // ReadHexText gives an odd-length text a lone first octet, so "A" reads as 0x0A and shows as
    // "5,7".
    auto isSet = [&](std::size_t k) { return (octets[k / 8] & (0x80 >> (k % 8))) != 0; };
    std::string out;
    std::size_t k = 0;
    while (k < bits) {
        if (!isSet(k)) {
            ++k;
            continue;
        }
        std::size_t end = k;
        while (end + 1 < bits && isSet(end + 1))
            ++end;
        if (!out.empty())
            out += ',';
        out += std::to_string(k + 1);
        if (end > k)
            out += '-' + std::to_string(end + 1);
        k = end + 1;
    }
    if (out.empty())
        out.push_back('0');
    if (withBrackets)
        out += "[" + hex + "]";
    return out;
}

bool TextToPortList(const std::string &text, const std::string &current, std::string &result)
{
    const std::size_t digits = current.size();
    // Only current's length matters, not its digits.
    const std::size_t bits = digits * 4;
    std::vector<bool> set(bits, false);

    // A port number: digits only; 0 for anything else (which is never a port).
    auto port = [](const std::string &piece) -> std::size_t {
        const std::string t = Trim(piece);
        // At most nine digits keeps the value within a 32-bit unsigned long for stoul.
        if (t.empty() || t.size() > 9 || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return 0;
        return static_cast<std::size_t>(std::stoul(t));
    };

    if (Trim(text) == "all") {
        set.assign(bits, true);
    } else {
        std::size_t from = 0;
        while (true) {
            const std::size_t comma = text.find(',', from);
            const std::string piece =
                text.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
            // An empty piece, as from "1,,3" or an empty text, reads as port 0 and fails the range
            // check.
            const std::size_t dash = piece.find('-');
            std::size_t first = 0;
            std::size_t last = 0;
            if (dash != std::string::npos) {
                first = port(piece.substr(0, dash));
                last = port(piece.substr(dash + 1));
            } else {
                first = last = port(piece);
            }
            // Unit-and-port pieces ("1:3") are not numbers and fail here too.
            if (first < 1 || last > bits || last < first)
                return false;
            for (std::size_t p = first; p <= last; ++p)
                set[p - 1] = true;
            if (comma == std::string::npos)
                break;
            from = comma + 1;
        }
    }
    static const char hexDigits[] = "0123456789abcdef";
    std::string out(digits, '0');
    // Example: with current "00", "1-3,5" sets bits 0, 1, 2 and 4, giving the digits "e8".
    for (std::size_t d = 0; d < digits; ++d) {
        int nibble = 0;
        for (std::size_t b = 0; b < 4; ++b) {
            if (set[d * 4 + b])
                nibble |= 8 >> b;
        }
        out[d] = hexDigits[nibble];
    }
    result = out;
    return true;
}
