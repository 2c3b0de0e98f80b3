/*
 * Parses constraint texts made of "%", a type letter, a delimiter for type n, and an optional
 * brace-wrapped option string into a KvConstraintItem. The item holds range, length and flags,
 * width, exit character, address kind and a custom-check flag. FilterChange screens text while it
 * is edited and removes at most one offending character. Validate checks finished text and reports
 * a failure as a negated catalogue entry whose message has its placeholders filled. The address
 * predicates and KvCharacterCount are helpers shared by those checks.
 */
#include "support/KvConstraintItem.h"

#include "support/KvErrorTexts.h"
#include "support/KvException.h"
#include "support/KvHex.h"
#include "support/KvText.h"

#include <charconv>
#include <cfloat>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// Common catalogue entries shown by the constraints.
enum Entry {
    // Entries are raised and reported negated, so EntryRange becomes code -8.
    EntryMalformed = 2,
    EntryEmpty = 3,
    EntryStringMaxLength = 4,
    EntryStringLength = 5,
    EntryHexMaxLength = 6,
    EntryHexLength = 7,
    EntryRange = 8,
    EntryListMaxCount = 9,
    EntryListCount = 10,
    EntryListRange = 11,
    EntryFirstAddress = 19,  // entries 19 to 25 are the address kinds 1 to 7
};

// The two placeholder texts a row value may hold. Both FilterChange and Validate let them through
// unchecked.
const char *const kNotDone = "(NOTDONE)";
const char *const kNull = "(NULL)";

[[noreturn]] void Malformed()
{
    RaiseKvError(-EntryMalformed);
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool AllHex(const std::string &text)
{
    for (char c : text) {
        if (!IsHexDigit(c))
            return false;
    }
    return true;
}

size_t Count(const std::string &text, char c)
{
    size_t n = 0;
    for (char t : text) {
        if (t == c)
            ++n;
    }
    return n;
}

std::vector<std::string> Split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            // Always yields one more part than there are separators: "" gives one empty part, and
            // "a,,b" gives "a", "", "b".
            parts.push_back(text.substr(start));
            return parts;
        }
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

// Bytes of the UTF-8 sequence that starts at index.
size_t SequenceLength(const std::string &text, size_t index)
{
    size_t n = 1;
    // Only a byte with the high bit set starts a longer run. Continuation bytes after it are
    // counted up to four bytes in all, e.g. C3 A9 gives 2.
    if (static_cast<unsigned char>(text[index]) >= 0x80) {
        while (n < 4 && index + n < text.size()
               && (static_cast<unsigned char>(text[index + n]) & 0xC0) == 0x80)
            ++n;
    }
    return n;
}

// An option's number: the whole run must read as a decimal number.
double OptionNumber(const std::string &run)
{
    double value = 0;
    const auto result = std::from_chars(run.data(), run.data() + run.size(), value);
    // The run must parse completely: "1-2" stops at the "-" and is rejected, while "-1.5" gives
    // -1.5.
    if (result.ec != std::errc() || result.ptr != run.data() + run.size())
        Malformed();
    return value;
}

// An option's digits: at least one; the value must fit an int.
int OptionDigits(const std::string &options, size_t &pos)
{
    const size_t start = pos;
    long long value = 0;
    while (pos < options.size() && IsDigit(options[pos])) {
        value = value * 10 + (options[pos] - '0');
        // Checked at each digit so the long long cannot overflow; "l2147483648" is rejected.
        if (value > INT_MAX)
            Malformed();
        ++pos;
    }
    if (pos == start)
        Malformed();
    return static_cast<int>(value);
}

// The leading decimal number of a text; 0 when it has none.
double LeadingNumber(const std::string &text)
{
    // Reads an optional "-", digits and an optional fraction, and ignores anything after them:
    // "12abc" gives 12 and "abc" gives 0.
    size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    if (negative)
        pos = 1;
    const size_t start = pos;
    bool digits = false;
    bool nonZeroWhole = false;
    while (pos < text.size() && IsDigit(text[pos])) {
        digits = true;
        nonZeroWhole = nonZeroWhole || text[pos] != '0';
        ++pos;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos])) {
            digits = true;
            ++pos;
        }
    }
    if (!digits)
        return 0;
    double value = 0;
    const auto result = std::from_chars(text.data() + start, text.data() + pos, value);
    // Out-of-range text becomes infinity when the whole part has a non-zero digit, and 0 otherwise
    // (an underflowing fraction). The sign is applied afterwards.
    if (result.ec == std::errc::result_out_of_range)
        value = nonZeroWhole ? HUGE_VAL : 0.0;
    return negative ? -value : value;
}

// Bounds of a number list, written as whole numbers.
std::string WholeText(double value)
{
    // Values below 1e18 in size are truncated to integer text, e.g. 255.0 gives "255". Larger ones
    // use the general format.
    if (std::fabs(value) < 1e18)
        return std::to_string(static_cast<long long>(value));
    return FormatGeneral(value);
}

KvValidationOutcome Fail(int entry, const std::vector<std::pair<std::string, std::string>> &fills = {})
{
    KvValidationOutcome outcome;
    outcome.status = KvValidationOutcome::Failed;
    // The code is the negated entry. The message is that entry's catalogue text with each
    // placeholder replaced in the order given.
    outcome.code = -entry;
    outcome.message = ErrorText(-entry);
    for (const auto &fill : fills)
        outcome.message = ReplaceAll(outcome.message, fill.first, fill.second);
    return outcome;
}

bool DecimalGroupBelow256(const std::string &group)
{
    if (group.empty())
        return false;
    int value = 0;
    for (char c : group) {
        if (!IsDigit(c))
            return false;
        value = value * 10 + (c - '0');
        // Stops as soon as the value reaches 256. Leading zeros are accepted, so "0255" passes and
        // "256" fails.
        if (value >= 256)
            return false;
    }
    return true;
}

} // namespace

KvConstraintItem KvConstraintItem::Parse(const std::string &constraint)
{
    // A constraint needs at least "%" and a type letter.
    if (constraint.size() < 2 || constraint[0] != '%')
        Malformed();
    KvConstraintItem item;
    item.type = constraint[1];
    switch (item.type) {
    // The type letter sets the default range: i is signed 32-bit, u and n are unsigned 32-bit, and
    // f, h and s cover the whole double range. The n and x options override these.
    case 'i':
        item.minimum = -2147483648.0;
        item.maximum = 2147483647.0;
        break;
    case 'u':
    case 'n':
        item.minimum = 0;
        item.maximum = 4294967295.0;
        break;
    case 'f':
    case 'h':
    case 's':
        item.minimum = -DBL_MAX;
        item.maximum = DBL_MAX;
        break;
    default:
        Malformed();
    }
    size_t pos = 2;
    if (item.type == 'n') {
        if (constraint.size() < 3)
            Malformed();
        // Whatever character follows "n" is the list delimiter, e.g. "%n." splits on dots.
        item.delimiter = constraint[2];
        pos = 3;
    }
    if (pos == constraint.size())
        return item;
    // The options must fill everything between "{" and a final "}".
    if (constraint[pos] != '{' || constraint.back() != '}' || constraint.size() - pos < 2)
        Malformed();

    const std::string options = constraint.substr(pos + 1, constraint.size() - pos - 2);
    auto isNumberChar = [](char c) { return IsDigit(c) || c == '-' || c == '.'; };
    size_t i = 0;
    while (i < options.size()) {
        const char option = options[i++];
        switch (option) {
        case 'n':
        case 'x': {
            const size_t start = i;
            // Example: "%f{n-1.5x10}" sets minimum -1.5 and maximum 10. A repeated option
            // overwrites the earlier value.
            while (i < options.size() && isNumberChar(options[i]))
                ++i;
            if (i == start)
                Malformed();
            (option == 'n' ? item.minimum : item.maximum) = OptionNumber(options.substr(start, i - start));
            break;
        }
        case 'l': {
            item.length = OptionDigits(options, i);
            // Up to three flag letters may follow the length. The first other character is left
            // for the outer loop as the next option. So "{l8n}" sets NotEmpty rather than a
            // minimum, and "{l8n5}" then fails on "5".
            for (int flags = 0; flags < 3 && i < options.size(); ++flags, ++i) {
                if (options[i] == 'a')
                    item.lengthFlags |= KvLengthFlag::AdvanceWhenFull;
                else if (options[i] == 'f')
                    item.lengthFlags |= KvLengthFlag::Exact;
                else if (options[i] == 'n')
                    item.lengthFlags |= KvLengthFlag::NotEmpty;
                else
                    break;
            }
            break;
        }
        case 'w':
            item.width = OptionDigits(options, i);
            break;
        case 'e':
            if (i >= options.size())
                Malformed();
            item.exitCharacter = options[i++];
            break;
        case 'I':
            // "I6m" selects multicast IPv6 and "Im" multicast IPv4. Otherwise the character after
            // "I" or "I6" is consumed, whatever it is, so "{I4x5}" reads as IPv4 followed by
            // option x.
            if (i < options.size() && options[i] == '6') {
                ++i;
                if (i < options.size() && options[i] == 'm') {
                    item.address = KvAddressKind::MulticastIPv6;
                    ++i;
                } else {
                    item.address = KvAddressKind::IPv6;
                    if (i < options.size())
                        ++i;  // the sub-letter's place is skipped whatever it holds
                }
            } else if (i < options.size() && options[i] == 'm') {
                item.address = KvAddressKind::MulticastIPv4;
                ++i;
            } else {
                item.address = KvAddressKind::IPv4;
                if (i < options.size())
                    ++i;
            }
            break;
        case 'M':
            // Same pattern: "Mm" is multicast, "Mu" unicast, and anything else is a plain MAC with
            // the next character consumed.
            if (i < options.size() && options[i] == 'm') {
                item.address = KvAddressKind::MulticastMac;
                ++i;
            } else if (i < options.size() && options[i] == 'u') {
                item.address = KvAddressKind::UnicastMac;
                ++i;
            } else {
                item.address = KvAddressKind::Mac;
                if (i < options.size())
                    ++i;
            }
            break;
        case 'Z':
            item.customCheck = true;
            break;
        default:
            Malformed();
        }
    }
    return item;
}

std::vector<std::string> KvConstraintItem::SplitComposite(const std::string &composite)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    // A new piece starts at every "%" after the first character, wherever it is: "%i%s{l4}" gives
    // "%i" and "%s{l4}", and empty input gives one empty piece.
    for (size_t i = 1; i < composite.size(); ++i) {
        if (composite[i] == '%') {
            pieces.push_back(composite.substr(start, i - start));
            start = i;
        }
    }
    pieces.push_back(composite.substr(start));
    return pieces;
}

KvChangeOutcome KvConstraintItem::FilterChange(const std::string &text) const
{
    KvChangeOutcome outcome;
    // Empty and placeholder texts return the default outcome without any check.
    if (text.empty() || KvIsPlaceholderText(text))
        return outcome;

    // The exit character is looked for first and for every type, s included. Only its first
    // occurrence is removed, and its index is reported.
    if (exitCharacter != 0) {
        const size_t at = text.find(exitCharacter);
        if (at != std::string::npos) {
            outcome.action = KvChangeOutcome::ExitCharacter;
            outcome.text = text.substr(0, at) + text.substr(at + 1);
            outcome.position = at;
            return outcome;
        }
    }

    // Type s skips the character filter. Other types walk whole UTF-8 sequences, so a multi-byte
    // character is removed in one piece.
    if (type != 's') {
        bool pointSeen = false;
        for (size_t i = 0; i < text.size();) {
            const char c = text[i];
            const size_t n = SequenceLength(text, i);
            bool allowed = false;
            if (IsDigit(c)) {
                allowed = true;
            } else if (type == 'n' && c == delimiter) {
                // A delimiter is allowed except at the start or right after another delimiter, so
                // ",1" and "1,,2" are rejected at a delimiter.
                allowed = i > 0 && text[i - 1] != delimiter;
            } else if (static_cast<unsigned char>(c) < 0x80) {
                switch (type) {
                case 'i':
                    allowed = c == '-' && i == 0;
                    break;
                case 'f':
                    allowed = (c == '-' && i == 0) || (c == '.' && !pointSeen);
                    // Only the first point is allowed; any later one is rejected.
                    pointSeen = pointSeen || c == '.';
                    break;
                case 'h':
                    allowed = IsHexDigit(c);
                    break;
                default:
                    break;
                }
            }
            if (!allowed) {
                outcome.action = KvChangeOutcome::Rejected;
                // Only the first offending character is dropped: type i with "12a3" gives text
                // "123" and position 2.
                outcome.text = text.substr(0, i) + text.substr(i + n);
                outcome.position = i;
                return outcome;
            }
            i += n;
        }
    }

    outcome.action = KvChangeOutcome::Accepted;
    // Marks the text as full when the a flag is set and the character count equals the length,
    // e.g. length 4 and "abcd".
    outcome.full = (lengthFlags & KvLengthFlag::AdvanceWhenFull) && length > 0
        && KvCharacterCount(text) == static_cast<size_t>(length);
    return outcome;
}

KvValidationOutcome KvConstraintItem::Validate(const std::string &text, bool hasCheckFunction) const
{
    KvValidationOutcome outcome;
    // Placeholders return the default outcome, as does empty text without the NotEmpty flag.
    if (KvIsPlaceholderText(text))
        return outcome;
    if (text.empty()) {
        if (lengthFlags & KvLengthFlag::NotEmpty)
            return Fail(EntryEmpty);
        return outcome;
    }
    // The custom check replaces the built-in checks only when the caller has a check function.
    // Otherwise the checks below still run.
    if (customCheck && hasCheckFunction) {
        outcome.status = KvValidationOutcome::CustomCheck;
        return outcome;
    }

    switch (type) {
    case 'i':
    case 'u':
    case 'f': {
        // Only the leading number counts, so trailing text is ignored. With maximum 255, "300x"
        // fails the range and "25x" passes.
        const double value = LeadingNumber(text);
        if (value < minimum || value > maximum)
            return Fail(EntryRange, {{"[MIN]", FormatGeneral(minimum)}, {"[MAX]", FormatGeneral(maximum)}});
        break;
    }
    case 's':
    case 'h':
        // An address kind takes precedence over any length option.
        if (address != KvAddressKind::None) {
            if (!KvIsAddress(address, text))
                return Fail(EntryFirstAddress - 1 + static_cast<int>(address));
        } else if (length > 0) {
            // The length counts UTF-8 characters, not bytes; for h that means hex digits. With the
            // Exact flag the count must be equal; otherwise the length is a maximum.
            const size_t count = KvCharacterCount(text);
            const std::string len = std::to_string(length);
            if (lengthFlags & KvLengthFlag::Exact) {
                if (count != static_cast<size_t>(length))
                    return Fail(type == 's' ? EntryStringLength : EntryHexLength, {{"[LEN]", len}});
            } else if (count > static_cast<size_t>(length)) {
                return Fail(type == 's' ? EntryStringMaxLength : EntryHexMaxLength, {{"[MAXLEN]", len}});
            }
        }
        break;
    case 'n': {
        const std::string delimiterText(1, delimiter);
        const std::vector<std::string> numbers = Split(text, delimiter);
        // Empty pieces count too: with delimiter "," and length 2, "1,,2" has three pieces.
        if (length > 0) {
            const std::string len = std::to_string(length);
            if (lengthFlags & KvLengthFlag::Exact) {
                if (numbers.size() != static_cast<size_t>(length))
                    return Fail(EntryListCount, {{"[DELIMITER]", delimiterText}, {"[COUNT]", len}});
            } else if (numbers.size() > static_cast<size_t>(length)) {
                return Fail(EntryListMaxCount, {{"[DELIMITER]", delimiterText}, {"[MAXCOUNT]", len}});
            }
        }
        // The bounds are truncated toward zero because each piece is read as a whole number.
        const double low = std::trunc(minimum);
        const double high = std::trunc(maximum);
        for (const std::string &number : numbers) {
            unsigned long long value = 0;
            // Each piece keeps only the digits before its first point, skips other characters, and
            // saturates at the largest unsigned long long. With delimiter ",", "1,2.9,x7" yields
            // 1, 2 and 7, and an empty piece yields 0.
            for (char c : number) {
                if (c == '.')
                    break;  // a fraction is dropped
                if (!IsDigit(c))
                    continue;
                const unsigned digit = static_cast<unsigned>(c - '0');
                value = value > (ULLONG_MAX - digit) / 10 ? ULLONG_MAX : value * 10 + digit;
            }
            const double v = static_cast<double>(value);
            if (v < low || v > high)
                return Fail(EntryListRange, {{"[DELIMITER]", delimiterText},
                                             {"[MIN]", WholeText(low)}, {"[MAX]", WholeText(high)}});
        }
        break;
    }
    default:
        break;
    }
    outcome.status = KvValidationOutcome::Passed;
    return outcome;
}

bool KvIsPlaceholderText(const std::string &text)
{
    return text == kNotDone || text == kNull;
}

bool KvIsIPv4Address(const std::string &text)
{
    // Texts longer than 16 characters are rejected before splitting.
    if (text.size() > 16)
        return false;
    const std::vector<std::string> groups = Split(text, '.');
    if (groups.size() != 4)
        return false;
    for (const std::string &group : groups) {
        if (!DecimalGroupBelow256(group))
            return false;
    }
    return true;
}

bool KvIsMulticastIPv4Address(const std::string &text)
{
    if (!KvIsIPv4Address(text))
        return false;
    // The first group is already known to be digits below 256, so stoi succeeds. Only 224 to 239
    // are accepted.
    const int first = std::stoi(text.substr(0, text.find('.')));
    return first >= 224 && first <= 239;
}

bool KvIsIPv6Address(const std::string &text)
{
    // Only 32 plain hex digits are accepted, with no colons.
    return text.size() == 32 && AllHex(text);
}

bool KvIsMulticastIPv6Address(const std::string &text)
{
    // Both of the first two hex digits must have the value 15.
    return KvIsIPv6Address(text) && HexDigitValue(text[0]) == 15 && HexDigitValue(text[1]) == 15;
}

bool KvIsMacAddress(const std::string &text)
{
    char separator = 0;
    // A "-" anywhere makes "-" the separator, even if "." also appears.
    if (text.find('-') != std::string::npos)
        separator = '-';
    else if (text.find('.') != std::string::npos)
        separator = '.';
    if (separator == 0)
        return text.size() == 12 && AllHex(text);
    const std::vector<std::string> groups = Split(text, separator);
    if (groups.size() != 6)
        return false;
    for (const std::string &group : groups) {
        // Only the first two characters of each group are checked.
        if (group.size() < 2 || !IsHexDigit(group[0]) || !IsHexDigit(group[1]))
            return false;
    }
    return true;
}

bool KvIsMulticastMacAddress(const std::string &text)
{
    if (!KvIsMacAddress(text))
        return false;
    const size_t fs = Count(text, 'F') + Count(text, 'f');
    // Needs an odd second hex digit. The F count and the zero count run over the text with its
    // separators, so "01-00-5E-00-00-01" has 7 zeros after its first two characters and passes.
    return fs != 12 && Count(text.substr(2), '0') <= 9 && HexDigitValue(text[1]) % 2 == 1;
}

bool KvIsUnicastMacAddress(const std::string &text)
{
    if (!KvIsMacAddress(text))
        return false;
    // Rejects text with twelve zeros, such as "000000000000", and needs an even second hex digit.
    return Count(text, '0') != 12 && HexDigitValue(text[1]) % 2 == 0;
}

bool KvIsAddress(KvAddressKind kind, const std::string &text)
{
    switch (kind) {
    case KvAddressKind::None:
        // With no address kind, any text passes.
        return true;
    case KvAddressKind::IPv4:
        return KvIsIPv4Address(text);
    case KvAddressKind::MulticastIPv4:
        return KvIsMulticastIPv4Address(text);
    case KvAddressKind::IPv6:
        return KvIsIPv6Address(text);
    case KvAddressKind::MulticastIPv6:
        return KvIsMulticastIPv6Address(text);
    case KvAddressKind::Mac:
        return KvIsMacAddress(text);
    case KvAddressKind::MulticastMac:
        return KvIsMulticastMacAddress(text);
    case KvAddressKind::UnicastMac:
        return KvIsUnicastMacAddress(text);
    }
    return false;
}

size_t KvCharacterCount(const std::string &text)
{
    size_t count = 0;
    for (char c : text) {
        // Continuation bytes (10xxxxxx) are not counted, so the two-byte "é" counts as one
        // character.
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    }
    return count;
}
