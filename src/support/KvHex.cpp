/*
 * Converts between hexadecimal digits and octet strings. HexDigitValue holds the only digit table,
 * IsHexDigit tests it, HexText writes each octet high nibble first, and ReadHexText reads text
 * back through the same digit values.
 */
#include "support/KvHex.h"

bool IsHexDigit(char c)
{
    return HexDigitValue(c) >= 0;
}

int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string HexText(const std::vector<uint8_t> &octets)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(octets.size() * 2);
    for (uint8_t b : octets) {
        text += digits[b >> 4];
        text += digits[b & 0x0F];
    }
    return text;
}

std::vector<uint8_t> ReadHexText(const std::string &text)
{
    std::string digits;
    digits.reserve(text.size());
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n')
            digits += c;

    // Past the end counts as digit 0, like any non-hex character.
    auto digit = [&](std::size_t k) -> uint8_t {
        const int value = k < digits.size() ? HexDigitValue(digits[k]) : 0;
        return static_cast<uint8_t>(value < 0 ? 0 : value);
    };

    std::vector<uint8_t> octets;
    const std::size_t n = digits.size();
    // The zone form: the bound of 37 allows at most four digits after the '%'. An odd count there
    // makes the last pair read past the end, and that 0 leaves the digit high, so "%3" gives 0x30.
    if (n >= 33 && n <= 37 && digits[32] == '%') {
        for (std::size_t k = 0; k < 32; k += 2)
            octets.push_back(static_cast<uint8_t>(digit(k) << 4 | digit(k + 1)));
        for (std::size_t k = 33; k < n; k += 2)
            octets.push_back(static_cast<uint8_t>(digit(k) << 4 | digit(k + 1)));
        return octets;
    }
    std::size_t k = 0;
    // Example: "ABC" gives 0x0A, then 0xBC.
    if (n % 2 == 1) {
        octets.push_back(digit(0));
        k = 1;
    }
    for (; k < n; k += 2)
        octets.push_back(static_cast<uint8_t>(digit(k) << 4 | digit(k + 1)));
    return octets;
}
