/*
 * Checks typed text against the field rules and keeps no state: hexadecimal strings of exact or
 * bounded length, decimal integers in a range, and address text by type. KvIsAddressText sends
 * IPv4 to KvIsDottedQuad and the other types to KvIsHexDigits with twice the octet count from
 * KvAddressOctets.
 */
#include "support/KvFieldRules.h"

#include "support/KvHex.h"

#include <algorithm>
#include <charconv>

bool KvIsHexDigits(const std::string &text, std::size_t digits)
{
    return text.size() == digits && std::all_of(text.begin(), text.end(), IsHexDigit);
}

bool KvIsHexUpTo(const std::string &text, std::size_t maxDigits)
{
    return text.size() <= maxDigits && std::all_of(text.begin(), text.end(), IsHexDigit);
}

bool KvIsWholeNumberIn(const std::string &text, long long low, long long high)
{
    long long value = 0;
    const char *end = text.data() + text.size();
    // from_chars accepts neither blanks nor '+', and reports result_out_of_range beyond long long,
    // so such texts fail; ptr == end rejects trailing text such as "12a".
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    return !text.empty() && ec == std::errc() && ptr == end && value >= low && value <= high;
}

std::size_t KvAddressOctets(KvAddressType type)
{
    switch (type) {
    case KvAddressType::IPv4:
        return 4;
    case KvAddressType::IPv6:
        return 16;
    case KvAddressType::Mac:
        return 6;
    }
    return 0;
}

bool KvIsAddressText(KvAddressType type, const std::string &text)
{
    if (type == KvAddressType::IPv4)
        return KvIsDottedQuad(text);
    return KvIsHexDigits(text, 2 * KvAddressOctets(type));
}

bool KvIsDottedQuad(const std::string &text)
{
    if (text.empty() || text.front() == '.')
        return false;
    int dots = 0;
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        if (c == '.') {
            ++dots;
            // A dot must be followed by a digit, which rejects a trailing dot and two dots in a
            // row, so three dots always leave four nonempty groups.
            if (k + 1 >= text.size() || text[k + 1] < '0' || text[k + 1] > '9')
                return false;
        } else if (c < '0' || c > '9') {
            return false;
        }
    }
    if (dots != 3)
        return false;
    std::size_t start = 0;
    for (int group = 0; group < 4; ++group) {
        const std::size_t dot = text.find('.', start);
        const std::string digits = text.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        if (digits.size() > 3 || !KvIsWholeNumberIn(digits, 0, 255))
            return false;
        // A zero group may be "0", but "00" and "000" fail here.
        if (std::stoi(digits) == 0 && digits.find("00") != std::string::npos)
            return false;
        start = dot + 1;
    }
    return true;
}
