/*
 * Converts object identifiers and typed values between SimOid/SimValue and their text form. The
 * number and identifier parsers report bad text by returning false or nullopt, while simParseValue
 * throws SimDataError with the text shortened by ShortText. simParseValue builds on
 * simParseSigned, simParseUnsigned and simParseOid, so their strictness sets what a data file may
 * contain: the whole text must be consumed, and unsigned numbers take no sign. simValueText writes
 * each type back in a form these parsers accept, and uses quoteBytes to choose between a quoted
 * string and a 0x form.
 */
#include "SimMib.h"
#include "SimMibDetail.h"

#include "support/KvHex.h"
#include "support/KvText.h"

#include <algorithm>
#include <charconv>
#include <climits>

// Object identifiers and values: their text in the data files and back.

bool simParseSigned(const std::string &text, long long &out)
{
    if (text.empty())
        return false;
    const char *begin = text.data();
    const char *end = begin + text.size();
    // from_chars takes a leading '-' but no '+' and no blanks; the result counts only if the whole
    // text was consumed and it did not overflow, so "12x" and "99999999999999999999" both fail.
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

bool simParseUnsigned(const std::string &text, unsigned long long &out)
{
    // Signs are refused before parsing, so "-1" is never read as a large unsigned number and "+5"
    // is refused as well.
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    const char *begin = text.data();
    const char *end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

namespace {

// When every byte is printable ASCII (0x20 to 0x7E), the result is quoted and only '"' and '\' are
// escaped. Otherwise it is "0x" with two uppercase digits per byte, so a single tab turns the
// whole string into hex: 'A' then a tab gives 0x4109. Empty bytes give two quotes.
std::string quoteBytes(const std::string &bytes)
{
    bool printable = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7f;
    });
    if (printable) {
        std::string out = "\"";
        for (char c : bytes) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        return out + "\"";
    }
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "0x";
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        out += digits[u >> 4];
        out += digits[u & 15];
    }
    return out;
}

} // namespace

// Writes dotted decimal with no leading dot; an empty identifier gives empty text.
std::string simOidText(const SimOid &oid)
{
    std::string out;
    for (size_t i = 0; i < oid.size(); ++i) {
        if (i)
            out += '.';
        out += std::to_string(oid[i]);
    }
    return out;
}

// Takes one optional leading dot, then decimal parts, each at most 4294967295. An empty part, as
// in "1..3" or a trailing dot, fails because simParseUnsigned refuses empty text.
std::optional<SimOid> simParseOid(const std::string &text)
{
    std::string body = text;
    if (!body.empty() && body[0] == '.')
        body.erase(0, 1);
    if (body.empty())
        return std::nullopt;
    SimOid oid;
    size_t start = 0;
    while (true) {
        const size_t dot = body.find('.', start);
        const std::string part = body.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        unsigned long long value = 0;
        if (!simParseUnsigned(part, value) || value > 0xFFFFFFFFull)
            return std::nullopt;
        oid.push_back(static_cast<uint32_t>(value));
        // Checked after every part, so text that is too long is given up as soon as it passes
        // kSimMaxOidLength.
        if (oid.size() > kSimMaxOidLength)
            return std::nullopt;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return oid;
}

// An identifier starts with itself, and every identifier starts with the empty prefix.
bool simOidStartsWith(const SimOid &oid, const SimOid &prefix)
{
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

// simParseType compares names through this function, so changing a name here changes what the data
// files must say.
std::string simTypeName(SimType type)
{
    switch (type) {
    case SimType::Integer:
        return "integer";
    case SimType::OctetString:
        return "string";
    case SimType::ObjectId:
        return "oid";
    case SimType::IpAddress:
        return "ipaddress";
    case SimType::Counter32:
        return "counter32";
    case SimType::Gauge32:
        return "gauge32";
    case SimType::TimeTicks:
        return "timeticks";
    case SimType::Counter64:
        return "counter64";
    }
    return "?";
}

// "displaystring" is an extra spelling of OctetString. The flag, when given, is cleared first, so
// it is false on every other outcome, including no match.
std::optional<SimType> simParseType(const std::string &name, bool *displayString)
{
    if (displayString)
        *displayString = false;
    for (SimType type : {SimType::Integer, SimType::OctetString, SimType::ObjectId, SimType::IpAddress,
                         SimType::Counter32, SimType::Gauge32, SimType::TimeTicks, SimType::Counter64}) {
        if (simTypeName(type) == name)
            return type;
    }
    if (name == "displaystring") {
        if (displayString)
            *displayString = true;
        return SimType::OctetString;
    }
    return std::nullopt;
}

SimValue simParseValue(SimType type, const std::string &text)
{
    SimValue value;
    value.type = type;
    switch (type) {
    case SimType::Integer:
        // Read as 64 bits and then range-checked, so "2147483648" is refused instead of wrapping.
        if (!simParseSigned(text, value.integer) || value.integer < INT32_MIN || value.integer > INT32_MAX)
            throw SimDataError("'" + ShortText(text) + "' is not a 32-bit integer");
        break;
    case SimType::Counter32:
    case SimType::Gauge32:
    case SimType::TimeTicks:
        if (!simParseUnsigned(text, value.unsignedValue) || value.unsignedValue > 0xFFFFFFFFull)
            throw SimDataError("'" + ShortText(text) + "' is not an unsigned 32-bit number");
        break;
    case SimType::Counter64:
        if (!simParseUnsigned(text, value.unsignedValue))
            throw SimDataError("'" + ShortText(text) + "' is not an unsigned 64-bit number");
        break;
    case SimType::IpAddress: {
        auto oid = simParseOid(text);
        if (!oid || oid->size() != 4 || text[0] == '.'
            || std::any_of(oid->begin(), oid->end(), [](uint32_t v) { return v > 255; }))
            throw SimDataError("'" + ShortText(text) + "' is not an IPv4 address");
        for (uint32_t v : *oid)
            value.bytes += static_cast<char>(v);
        break;
    }
    case SimType::ObjectId: {
        auto oid = simParseOid(text);
        // At least two parts are required, so "1" alone is refused even though it parses.
        if (!oid || oid->size() < 2)
            throw SimDataError("'" + ShortText(text) + "' is not an object identifier");
        value.oid = *oid;
        break;
    }
    case SimType::OctetString:
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
            for (size_t i = 1; i + 1 < text.size(); ++i) {
                char c = text[i];
                if (c != '\\') {
                    value.bytes += c;
                    continue;
                }
                // A backslash needs one character before the closing quote. In the text "ab\" in
                // quotes, the backslash sits right before the last quote, so this throws instead
                // of treating that quote as escaped.
                if (i + 2 >= text.size())
                    throw SimDataError("string ends in a lone backslash");
                c = text[++i];
                switch (c) {
                case 'n':
                    value.bytes += '\n';
                    break;
                case 't':
                    value.bytes += '\t';
                    break;
                case 'r':
                    value.bytes += '\r';
                    break;
                case '"':
                case '\\':
                    value.bytes += c;
                    break;
                case 'x': {
                    // Both digits must come before the closing quote. i moves past them, so the
                    // loop's ++i reaches the next character; "\x41" adds one byte.
                    const int hi = i + 1 < text.size() - 1 ? HexDigitValue(text[i + 1]) : -1;
                    const int lo = i + 2 < text.size() - 1 ? HexDigitValue(text[i + 2]) : -1;
                    if (hi < 0 || lo < 0)
                        throw SimDataError("\\x needs two hexadecimal digits");
                    value.bytes += static_cast<char>(hi * 16 + lo);
                    i += 2;
                    break;
                }
                default:
                    throw SimDataError(std::string("unknown escape \\") + c);
                }
            }
        } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
            // Counting the 0x prefix, the length must be even: "0x1" (length 3) fails, while "0x"
            // alone gives an empty string.
            if (text.size() % 2 != 0)
                throw SimDataError("hexadecimal string '" + ShortText(text) + "' has an odd number of digits");
            for (size_t i = 2; i < text.size(); i += 2) {
                const int hi = HexDigitValue(text[i]);
                const int lo = HexDigitValue(text[i + 1]);
                if (hi < 0 || lo < 0)
                    throw SimDataError("'" + ShortText(text) + "' is not a hexadecimal string");
                value.bytes += static_cast<char>(hi * 16 + lo);
            }
        } else {
            throw SimDataError("string value '" + ShortText(text) + "' must be \"quoted\" or 0x-hexadecimal");
        }
        // Checked after decoding, so each escape counts as one octet.
        if (value.bytes.size() > kSimMaxOctetString)
            throw SimDataError("string longer than 65535 octets");
        break;
    }
    return value;
}

std::string simValueText(const SimValue &value)
{
    switch (value.type) {
    case SimType::Integer:
        return std::to_string(value.integer);
    case SimType::Counter32:
    case SimType::Gauge32:
    case SimType::TimeTicks:
    case SimType::Counter64:
        return std::to_string(value.unsignedValue);
    // Writes every stored byte, not just four, as unsigned decimal.
    case SimType::IpAddress: {
        std::string out;
        for (size_t i = 0; i < value.bytes.size(); ++i) {
            if (i)
                out += '.';
            out += std::to_string(static_cast<unsigned char>(value.bytes[i]));
        }
        return out;
    }
    case SimType::ObjectId:
        return simOidText(value.oid);
    case SimType::OctetString:
        return quoteBytes(value.bytes);
    }
    return {};
}
