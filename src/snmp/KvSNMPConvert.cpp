/*
 * Converts SNMP values between the forms the framework uses, and a numeric syntax code chooses the
 * conversion. RenderText turns agent values into display text and EncodeText turns text back into
 * values. KvCheckValueText checks text before a write. DecodeIndex and EncodeIndexComponents move
 * between table index suffixes and row values, ExpressionLiteral gives text for expressions, and
 * PackValue, UnpackValue and SliceValue handle a packed little-endian octet form. The readers in
 * the anonymous namespace accept a leading number and clamp values that are out of range, while
 * the strict checkers accept only the exact form. Option lists map labels to values on the way in
 * and values to labels on the way out, and KvNullText stands for a missing value.
 */
#include "snmp/KvSNMPConvert.h"

#include "snmp/KvSNMPCatalogue.h"
#include "snmp/KvSNMPVarList.h"
#include "support/KvDateTime.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"
#include "support/KvText.h"

#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {

// The most components that an OID read from text may have, in ReadOidText and in the check for
// syntax 6.
constexpr std::size_t kMaxOidComponents = 128;

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// A leading optionally signed decimal integer; the magnitude saturates.
struct LeadingNumber
{
    bool negative = false;
    uint64_t magnitude = 0;
};

// Skips leading blanks, reads one sign and then digits up to the first non-digit; text with no
// digits gives magnitude 0.
LeadingNumber readLeading(const std::string &text)
{
    LeadingNumber n;
    std::size_t k = 0;
    while (k < text.size() && isBlank(text[k]))
        ++k;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        n.negative = text[k] == '-';
        ++k;
    }
    for (; k < text.size() && text[k] >= '0' && text[k] <= '9'; ++k) {
        const uint64_t digit = static_cast<uint64_t>(text[k] - '0');
        // magnitude * 10 + digit would go past 64 bits here, so the value is pinned to the maximum
        // and the callers' clamps still see it as too large.
        if (n.magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            n.magnitude = std::numeric_limits<uint64_t>::max();
        else
            n.magnitude = n.magnitude * 10 + digit;
    }
    return n;
}

int32_t readInt32(const std::string &text)
{
    const LeadingNumber n = readLeading(text);
    // Example: "-3000000000" gives INT32_MIN, and "-5" gives -5.
    if (n.negative)
        return n.magnitude >= 2147483648u ? std::numeric_limits<int32_t>::min()
                                          : -static_cast<int32_t>(n.magnitude);
    // Example: "99999999999" gives INT32_MAX, and "12abc" gives 12.
    return n.magnitude > 2147483647u ? std::numeric_limits<int32_t>::max()
                                     : static_cast<int32_t>(n.magnitude);
}

uint32_t readUInt32(const std::string &text)
{
    const LeadingNumber n = readLeading(text);
    // Any negative text reads as 0 instead of wrapping round.
    if (n.negative)
        return 0;
    return n.magnitude > 0xFFFFFFFFu ? 0xFFFFFFFFu : static_cast<uint32_t>(n.magnitude);
}

uint64_t readUInt64(const std::string &text)
{
    const LeadingNumber n = readLeading(text);
    return n.negative ? 0 : n.magnitude;
}

// A leading decimal real number ("3.25", "-1e3", "INF", "NAN"); 0 when none.
double readDouble(const std::string &text)
{
    std::size_t k = 0;
    while (k < text.size() && isBlank(text[k]))
        ++k;
    bool negative = false;
    if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
        negative = text[k] == '-';
        ++k;
        // from_chars takes a '-' of its own, so without this test "--5" would read as 5 and "+-5"
        // as -5.
        if (k < text.size() && (text[k] == '+' || text[k] == '-'))
            return 0;
    }
    const char *first = text.data() + k;
    const char *last = text.data() + text.size();
    double value = 0;
    // from_chars reads the longest number at the front and ignores any text after it; it also
    // reads "inf" and "nan".
    const auto result = std::from_chars(first, last, value);
    // On a range error from_chars leaves value unchanged. For example, "1e-400" becomes 0 and
    // "1e400" becomes infinity.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: find the exponent's sign.
        const char *e = first;
        while (e < result.ptr && *e != 'e' && *e != 'E')
            ++e;
        const bool tiny = e + 1 < result.ptr && e[1] == '-';
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        value = 0;
    }
    return negative ? -value : value;
}

// Dotted decimal components; false for an empty or non-numeric component, a
// component above 2^32-1 or more than maxCount components.
bool parseDotted(const std::string &text, std::vector<uint32_t> &out, std::size_t maxCount)
{
    // One leading dot is allowed, and empty text or a single dot gives zero components and true.
    // For example, "1.3.6" gives {1,3,6}, while "1..3" and "1.3." are rejected.
    out.clear();
    std::size_t k = 0;
    if (k < text.size() && text[k] == '.')
        ++k;
    if (k == text.size())
        return true;
    while (true) {
        // The limit is tested before each component is read, so exactly maxCount components still
        // pass.
        if (out.size() >= maxCount)
            return false;
        uint64_t value = 0;
        const std::size_t start = k;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
            value = value * 10 + static_cast<uint64_t>(text[k] - '0');
            // Testing after each digit keeps value inside 64 bits before the multiply.
            if (value > 0xFFFFFFFFu)
                return false;
            ++k;
        }
        if (k == start)
            return false;
        out.push_back(static_cast<uint32_t>(value));
        if (k == text.size())
            return true;
        if (text[k] != '.')
            return false;
        ++k;
        if (k == text.size())
            return false;
    }
}

bool parseQuad(const std::string &text, std::vector<uint8_t> &out)
{
    std::vector<uint32_t> parts;
    const std::string trimmed = Trim(text);
    // A leading dot is rejected here even though parseDotted accepts one, and there must be
    // exactly four parts, each at most 255.
    if (trimmed.empty() || trimmed[0] == '.' || !parseDotted(trimmed, parts, 4) || parts.size() != 4)
        return false;
    out.clear();
    for (uint32_t p : parts) {
        if (p > 255)
            return false;
        out.push_back(static_cast<uint8_t>(p));
    }
    return true;
}

std::vector<uint8_t> quadOrRaise(const std::string &text)
{
    std::vector<uint8_t> octets;
    if (!parseQuad(text, octets))
        RaiseKvError(KvErr::BadPartialValue);
    return octets;
}

std::string quadText(const uint8_t *octets)
{
    // Reads exactly four octets; every caller passes at least four.
    return std::to_string(octets[0]) + '.' + std::to_string(octets[1]) + '.'
        + std::to_string(octets[2]) + '.' + std::to_string(octets[3]);
}

void putLE(std::vector<uint8_t> &out, uint64_t value, int size)
{
    // The low byte comes first: 0x01020304 with size 4 gives 04 03 02 01.
    for (int k = 0; k < size; ++k)
        out.push_back(static_cast<uint8_t>(value >> (8 * k)));
}

uint64_t getLE(const uint8_t *data, int size)
{
    uint64_t value = 0;
    // The reverse of putLE: the octet at the highest position ends up as the most significant
    // byte.
    for (int k = size - 1; k >= 0; --k)
        value = (value << 8) | data[k];
    return value;
}

double doubleLE(const uint8_t *data)
{
    // Reads the eight octets as the bit pattern of a double, low byte first, as putLE wrote them.
    return std::bit_cast<double>(getLE(data, 8));
}

std::string dayCountText(double dayCount)
{
    // A day count outside the years 1 to 9999 (or not finite) has no date
    // text: show the number itself.
    const std::string text = DayCountToText(dayCount);
    return text.empty() ? GeneralNumberText(dayCount) : text;
}

double dayCountOrRaise(const std::string &text)
{
    double dayCount = 0;
    // Raises BadPartialValue both when the text is not a date and when its day count is not
    // finite.
    if (!TextToDayCount(text, dayCount) || !std::isfinite(dayCount))
        RaiseKvError(KvErr::BadPartialValue);
    return dayCount;
}

std::string characters(const uint8_t *data, std::size_t size)
{
    // The text stops at the first zero octet, so "ab\0cd" gives "ab". memchr is not called on an
    // empty buffer.
    const void *zero = size ? std::memchr(data, 0, size) : nullptr;
    const std::size_t n = zero ? static_cast<std::size_t>(static_cast<const uint8_t *>(zero) - data) : size;
    return std::string(reinterpret_cast<const char *>(data), n);
}

std::string dateTimeText(const uint8_t *data, std::size_t size)
{
    KvDateTime dt;
    // At most OctetCount octets are passed on; any further octets are ignored.
    dt.FromOctets(data, size < KvDateTime::OctetCount ? size : KvDateTime::OctetCount);
    return dt.ToText();
}

std::vector<uint8_t> dateTimeOctets(const std::string &text)
{
    KvDateTime dt;
    dt.Parse(text);
    const auto octets = dt.ToOctets();
    return std::vector<uint8_t>(octets.begin(), octets.end());
}

std::string mapped(const KvOptionList *options, const std::string &text)
{
    // Without an option list the text is passed through unchanged.
    return options ? options->LabelToValue(text) : text;
}

bool isHexOctetCode(uint32_t syntax)
{
    switch (syntax) {
    // These syntaxes render as hexadecimal; for them a missing value keeps its text instead of
    // becoming KvNullText.
    case 3: case 4: case 68: case 73: case 77: case 78: case 81:
        return true;
    default:
        return false;
    }
}

bool isImpliedIndex(const KvSNMPVarList &list, int i)
{
    // Only the last index of the list can be implied (it carries no length prefix).
    return i == list.indexCount - 1 && list.IsImplied(i);
}

} // namespace

// ---- TimeTicks text ---------------------------------------------------------

std::string TimeTicksText(uint32_t ticks)
{
    // A day has 8640000 hundredths, an hour 360000 and a minute 6000. For example, 9006100 gives
    // "1 day 1:01:01.00", and 4294967295 gives "497 days, 2:27:52.95".
    const unsigned long days = ticks / 8640000u;
    unsigned long rest = ticks % 8640000u;
    const unsigned long hours = rest / 360000u;
    rest %= 360000u;
    const unsigned long minutes = rest / 6000u;
    rest %= 6000u;
    const unsigned long seconds = rest / 100u;
    const unsigned long hundredths = rest % 100u;
    char buf[80];
    if (days == 0)
        std::snprintf(buf, sizeof buf, "%lu:%02lu:%02lu.%02lu", hours, minutes, seconds, hundredths);
    else if (days == 1)
        std::snprintf(buf, sizeof buf, "1 day %lu:%02lu:%02lu.%02lu", hours, minutes, seconds, hundredths);
    else
        std::snprintf(buf, sizeof buf, "%lu days, %lu:%02lu:%02lu.%02lu", days, hours, minutes,
                      seconds, hundredths);
    return buf;
}

uint32_t ReadTimeTicksText(const std::string &text)
{
    // Each part is read leniently; a negative part counts as 0.
    auto part = [](const std::string &t) -> uint64_t {
        const LeadingNumber n = readLeading(t);
        return n.negative ? 0 : n.magnitude;
    };
    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, hundredths = 0;
    std::string rest = text;
    // "days" is searched before "day", so that with "2 days" the whole word is cut off.
    std::size_t at = rest.find("days");
    std::size_t wordLength = 4;
    if (at == std::string::npos) {
        at = rest.find("day");
        wordLength = 3;
    }
    if (at != std::string::npos) {
        days = part(rest.substr(0, at));
        rest = rest.substr(at + wordLength);
    }
    // Drops the comma that follows "days", as TimeTicksText writes it.
    if ((at = rest.find(',')) != std::string::npos)
        rest = rest.substr(at + 1);
    // The fields fill from the hours onward only while the separators are found, so a text without
    // ':' reads as 0 hours and 0 smaller fields.
    if ((at = rest.find(':')) != std::string::npos) {
        hours = part(rest.substr(0, at));
        rest = rest.substr(at + 1);
        if ((at = rest.find(':')) != std::string::npos) {
            minutes = part(rest.substr(0, at));
            rest = rest.substr(at + 1);
            if ((at = rest.find('.')) != std::string::npos) {
                seconds = part(rest.substr(0, at));
                hundredths = part(rest.substr(at + 1));
            }
        }
    }
    // Saturating sum: every factor is small, so cap each term before adding.
    const uint64_t cap = 0xFFFFFFFFu;
    // A term that would pass 2^32-1 becomes cap + 1, so the sum of five terms fits 64 bits and
    // still clamps. For example, "600 days, 0:00:00.00" gives 4294967295.
    auto term = [cap](uint64_t count, uint64_t unit) {
        return count > cap / unit ? cap + 1 : count * unit;
    };
    const uint64_t total = term(days, 8640000) + term(hours, 360000) + term(minutes, 6000)
        + term(seconds, 100) + term(hundredths, 1);
    return total > cap ? static_cast<uint32_t>(cap) : static_cast<uint32_t>(total);
}

// ---- Small readers ------------------------------------------------------------

std::vector<uint32_t> ReadOidText(const std::string &text)
{
    std::vector<uint32_t> components;
    // Raises BadPartialValue for text that is not dotted decimal or has more than 128 components.
    if (!parseDotted(text, components, kMaxOidComponents))
        RaiseKvError(KvErr::BadPartialValue);
    return components;
}

std::string OidText(const std::vector<uint32_t> &components)
{
    std::string text;
    for (std::size_t k = 0; k < components.size(); ++k) {
        // No leading dot is written, and no components give empty text.
        if (k)
            text += '.';
        text += std::to_string(components[k]);
    }
    return text;
}

std::string GeneralNumberText(double value)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // NaN and infinity are written as "NAN", "INF" and "-INF", which readDouble and strictDouble
    // read back.
    return FormatGeneral(value);
}

std::string FormulaResultText(uint32_t syntax, double result)
{
    // Syntax 72 takes any result, NaN included; the other syntaxes must be numeric and raise
    // BadSyntaxInExpression otherwise.
    if (syntax == 72)
        return GeneralNumberText(result);
    switch (syntax) {
    case 1: case 2: case 65: case 66: case 67: case 70: case 71: case 75:
        break;
    default:
        RaiseKvError(KvErr::BadSyntaxInExpression);
    }
    if (std::isnan(result))
        RaiseKvError(KvErr::BadPartialValue);
    if (syntax == 1)
        return result != 0 ? "true" : "false";
    if (syntax == 75)
        return dayCountText(result);
    // Truncates toward zero before clamping: for syntax 2, -3.7 gives "-3" and 5e9 gives
    // "2147483647".
    const double t = std::trunc(result);
    if (syntax == 2) {
        if (t <= -2147483648.0) return "-2147483648";
        if (t >= 2147483647.0) return "2147483647";
        return std::to_string(static_cast<int32_t>(t));
    }
    if (syntax == 70) {
        if (t <= 0) return "0";
        // 2^64 and above is clamped before the cast, because converting a double out of range is
        // undefined.
        if (t >= 18446744073709551616.0) return std::to_string(std::numeric_limits<uint64_t>::max());
        return std::to_string(static_cast<uint64_t>(t));
    }
    // For example, with syntax 67 the result 100.9 becomes 100 hundredths, which is "0:00:01.00".
    const uint32_t u = t <= 0 ? 0u : t >= 4294967295.0 ? 0xFFFFFFFFu : static_cast<uint32_t>(t);
    return syntax == 67 ? TimeTicksText(u) : std::to_string(u);
}

// ---- Conversion 1 and 2 -------------------------------------------------------

std::string RenderText(uint32_t syntax, const KvSNMPValue &value, const KvOptionList *options)
{
    // A value whose type cannot hold the syntax counts as carrying no value.
    bool noValue = value.carriesNoValue();
    const std::vector<uint8_t> &octets = value.octets();
    const std::size_t size = octets.size();
    std::string text;
    switch (syntax) {
    case 1:
        // Any numeric type that is not zero reads as true.
        if (value.isNumber())
            text = value.unsignedValue() != 0 ? "true" : "false";
        else
            noValue = true;
        break;
    case 2:
        // Only the Integer type is written signed; the other numeric types are written through
        // their unsigned value.
        if (value.type() == KvSNMPValue::Type::Integer)
            text = std::to_string(value.integer());
        else if (value.isNumber())
            text = std::to_string(value.unsignedValue());
        else
            noValue = true;
        break;
    case 3: case 4: case 68: case 73: case 77: case 78:
        // A value that is not an octet string leaves the text empty, and the hex rule below keeps
        // it empty.
        if (value.isOctets())
            text = HexText(octets);
        break;
    case 5:
        text = KvNullText;
        break;
    case 6:
        if (value.type() == KvSNMPValue::Type::ObjectId)
            text = OidText(value.oid());
        else
            noValue = true;
        break;
    case 64: case 69:
        // Only an octet string of exactly four octets is shown as a dotted quad.
        if (value.isOctets() && size == 4)
            text = quadText(octets.data());
        else
            noValue = true;
        break;
    case 65: case 66: case 71: case 70:
        if (value.isNumber())
            text = std::to_string(value.unsignedValue());
        else
            noValue = true;
        break;
    case 67:
        if (value.isNumber())
            text = TimeTicksText(value.unsignedValue() > 0xFFFFFFFFu
                                     ? 0xFFFFFFFFu
                                     : static_cast<uint32_t>(value.unsignedValue()));
        else
            noValue = true;
        break;
    case 72:
        // The first eight octets are read as a little-endian double, and any further octets are
        // ignored.
        if (value.isOctets() && size >= 8)
            text = GeneralNumberText(doubleLE(octets.data()));
        else
            noValue = true;
        break;
    case 74:
        // 8 octets is the form without a UTC offset; the offset then reads 0.
        if (value.isOctets() && size >= 8)
            text = dateTimeText(octets.data(), size);
        else
            noValue = true;
        break;
    case 75:
        if (value.isOctets() && size >= 8)
            text = dayCountText(doubleLE(octets.data()));
        else
            noValue = true;
        break;
    case 76:
        // The text ends at the first zero octet.
        if (value.isOctets())
            text = characters(octets.data(), size);
        else
            noValue = true;
        break;
    case 81:
        // Four to fifteen octets are shown as the dotted quad of the first four; fewer than four
        // or more than fifteen are shown as hexadecimal.
        if (value.isOctets())
            text = (size > 15 || size < 4) ? HexText(octets) : quadText(octets.data());
        break;
    default:
        // An unknown syntax code raises BadSyntax.
        RaiseKvError(KvErr::BadSyntax);
    }
    // A missing value is shown as empty text for syntax 76 and as KvNullText for the others.
    if (noValue && !isHexOctetCode(syntax))
        text = syntax == 76 ? "" : KvNullText;
    // Label mapping comes last, so an option list can also show a label for KvNullText.
    return options ? options->ValueToLabel(text) : text;
}

void RenderValue(KvSNMPVarRow &row, const KvSNMPValue &value)
{
    row.value = RenderText(row.syntax, value, row.options);
}

KvSNMPValue EncodeText(uint32_t syntax, const std::string &text, const KvOptionList *options)
{
    using T = KvSNMPValue::Type;
    // A label is turned into its value before parsing, and KvNullText gives a Null value whatever
    // the syntax is.
    const std::string t = mapped(options, text);
    if (t == KvNullText)
        return KvSNMPValue::Null();
    switch (syntax) {
    case 1:
        // Any text other than "true", "false" included, encodes as 0.
        return KvSNMPValue::Integer(t == "true" ? 1 : 0);
    case 2:
        // The reader is lenient and clamps, so text that must be exact is checked first with
        // KvCheckValueText.
        return KvSNMPValue::Integer(readInt32(t));
    case 3: case 4: case 68: case 78: case 73: case 77:
        return KvSNMPValue::OctetString(ReadHexText(t));
    case 5:
        return KvSNMPValue::Null();
    case 6:
        return KvSNMPValue::ObjectId(ReadOidText(t));
    case 64: case 69:
        return KvSNMPValue::IpAddress(quadOrRaise(t));
    case 65: case 66: case 71:
        // Syntaxes 65, 66 and 71 are all sent with the Gauge32 type.
        return KvSNMPValue::Unsigned32(T::Gauge32, readUInt32(t));
    case 67:
        return KvSNMPValue::Unsigned32(T::TimeTicks, ReadTimeTicksText(t));
    case 70:
        return KvSNMPValue::Counter64(readUInt64(t));
    case 72: case 75: {
        const double d = syntax == 72 ? readDouble(t) : dayCountOrRaise(t);
        std::vector<uint8_t> octets;
        // The double's bit pattern is stored low byte first, the layout that doubleLE reads.
        putLE(octets, std::bit_cast<uint64_t>(d), 8);
        return KvSNMPValue::OctetString(std::move(octets));
    }
    case 74:
        return KvSNMPValue::OctetString(dateTimeOctets(t));
    case 76:
        return KvSNMPValue::OctetString(t);
    case 81:
        // Text of 32 characters or more is read as hexadecimal; shorter text must be a dotted
        // quad, or the call raises.
        return KvSNMPValue::OctetString(t.size() >= 32 ? ReadHexText(t) : quadOrRaise(t));
    default:
        RaiseKvError(KvErr::BadSyntax);
    }
}

KvSNMPValue EncodeValue(const KvSNMPVarRow &row)
{
    return EncodeText(row.syntax, row.value, row.options);
}

namespace {

// Whole text a decimal integer with an optional sign, no blanks, whose
// magnitude fits 64 bits.
bool strictInteger(const std::string &text, bool &negative, uint64_t &magnitude)
{
    // The whole text must be digits after at most one sign, with no blanks; "+" or "-" alone
    // fails, and so does a magnitude beyond 64 bits.
    std::size_t k = 0;
    negative = false;
    magnitude = 0;
    if (k < text.size() && (text[k] == '+' || text[k] == '-'))
        negative = text[k++] == '-';
    if (k == text.size())
        return false;
    for (; k < text.size(); ++k) {
        if (text[k] < '0' || text[k] > '9')
            return false;
        const uint64_t digit = static_cast<uint64_t>(text[k] - '0');
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / 10)
            return false;
        magnitude = magnitude * 10 + digit;
    }
    return true;
}

bool strictRange(const std::string &text, int64_t low, uint64_t high)
{
    bool negative = false;
    uint64_t magnitude = 0;
    if (!strictInteger(text, negative, magnitude))
        return false;
    if (negative)
        return magnitude <= (low < 0 ? static_cast<uint64_t>(-(low + 1)) + 1 : 0);
    return magnitude <= high;
}

// Two hexadecimal digits per octet, blanks between them allowed; also the
// IPv6 form with a zone ("%" after 32 digits).
// The most octets one value may take: a message travels in one UDP datagram,
// which holds at most 65,507 octets, and the message's own fields (version,
// community or security parameters, the object identifiers) need room too.
constexpr std::size_t KvMaxValueOctets = 65000;

std::string withoutBlanks(const std::string &text)
{
    std::string kept;
    for (char c : text)
        if (!isBlank(c))
            kept += c;
    return kept;
}

// Blanks are skipped and only hexadecimal digits and '%' are accepted.
bool strictHex(const std::string &text)
{
    std::string digits;
    for (char c : text) {
        if (isBlank(c))
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(c)) && c != '%')
            return false;
        digits += c;
    }
    const std::size_t percent = digits.find('%');
    // Without a zone the digits must pair into whole octets.
    if (percent == std::string::npos)
        return digits.size() % 2 == 0;
    // The '%' must follow exactly 32 digits, and after it come two or four digits (one or two
    // octets) with no second '%'; a total of 35 or 37 characters passes.
    return percent == 32 && digits.size() >= 35 && digits.size() <= 37 && (digits.size() - 33) % 2 == 0
        && digits.find('%', 33) == std::string::npos;
}

// [D day |D days, ]H:MM:SS.hh with MM and SS below 60, as TimeTicksText
// writes it, up to 2^32-1 hundredths.
bool strictTimeTicks(const std::string &text)
{
    std::size_t k = 0;
    // Reads at least min and at most max digits; one more digit after max fails the whole text.
    auto number = [&](std::size_t min, std::size_t max, uint64_t &value) {
        const std::size_t start = k;
        value = 0;
        while (k < text.size() && text[k] >= '0' && text[k] <= '9') {
            if (k - start == max)
                return false;
            value = value * 10 + static_cast<uint64_t>(text[k++] - '0');
        }
        return k - start >= min;
    };
    auto literal = [&](const char *word) {
        const std::size_t n = std::strlen(word);
        if (text.compare(k, n, word) != 0)
            return false;
        k += n;
        return true;
    };
    uint64_t days = 0, hours = 0, minutes = 0, seconds = 0, hundredths = 0;
    // The first number counts as the hours unless a space follows it, in which case it is the day
    // count and the hours come after the word.
    if (!number(1, 10, hours))
        return false;
    if (literal(" ")) {
        days = hours;
        // Both words are accepted with any count, so "1 days, " and "2 day " pass too.
        if (!(literal("days, ") || literal("day ")) || !number(1, 10, hours))
            return false;
    }
    // Minutes, seconds and hundredths must have exactly two digits each, and nothing may follow.
    // Hours have no upper limit, so "25:00:00.00" passes.
    if (!literal(":") || !number(2, 2, minutes) || !literal(":") || !number(2, 2, seconds) || !literal(".")
        || !number(2, 2, hundredths) || k != text.size() || minutes > 59 || seconds > 59)
        return false;
    // A day count of at most ten digits times 8640000 stays far below 2^64, so this sum cannot
    // overflow.
    const uint64_t total = days * 8640000 + hours * 360000 + minutes * 6000 + seconds * 100 + hundredths;
    // The lenient reader must also give the same number, so text that passes here is written as
    // exactly that value. "497 days, 2:27:52.95" passes, and one hundredth more does not.
    return total <= 0xFFFFFFFFu && ReadTimeTicksText(text) == total;
}

// y-m-d,h:m:s.d[,+h:m|,-h:m] with every field in its range (RFC 2579).
bool strictDateTime(const std::string &text)
{
    // Indexed by field: year, month, day, hour, minutes, seconds, deciseconds, offset hours and
    // offset minutes; each separator follows its field, and seconds up to 60 allow a leap second.
    static const char *const separators[] = {"-", "-", ",", ":", ":", ".", ",", ":", nullptr};
    static const uint32_t highs[] = {65535, 12, 31, 23, 59, 60, 9, 13, 59};
    static const uint32_t lows[] = {0, 1, 1, 0, 0, 0, 0, 0, 0};
    std::size_t k = 0;
    for (int field = 0; field < 9; ++field) {
        // The offset starts at field 7 and must begin with a sign.
        if (field == 7) {
            if (k == text.size())
                return true; // no offset
            if (text[k] != '+' && text[k] != '-')
                return false;
            ++k;
        }
        const std::size_t start = k;
        uint64_t value = 0;
        // Each field reads at most five digits.
        while (k < text.size() && k - start < 5 && text[k] >= '0' && text[k] <= '9')
            value = value * 10 + static_cast<uint64_t>(text[k++] - '0');
        if (k == start || value < lows[field] || value > highs[field])
            return false;
        if (field == 8)
            return k == text.size();
        // The text may end right after the deciseconds.
        if (field == 6 && k == text.size())
            return true;
        if (text.compare(k, 1, separators[field]) != 0)
            return false;
        ++k;
    }
    return false;
}

bool strictDouble(const std::string &text)
{
    double value = 0;
    const char *first = text.data();
    const char *last = text.data() + text.size();
    // One leading '-' is allowed; a '+', a second sign or a leading blank fails.
    if (first != last && *first == '-')
        ++first;
    if (first == last || *first == '-' || *first == '+')
        return false;
    const auto result = std::from_chars(first, last, value);
    // The whole text must be read; "1e400" fails because from_chars reports a range error.
    return result.ec == std::errc() && result.ptr == last;
}

} // namespace

bool KvCheckValueText(const std::string &text, uint32_t syntax, std::string &why,
                      const KvOptionList *options)
{
    // The mapped value is checked, but the message quotes the text as it was typed.
    const std::string t = mapped(options, text);
    why.clear();
    // KvNullText passes for every syntax and leaves why empty.
    if (t == KvNullText)
        return true;
    bool ok = false;
    std::string form;
    switch (syntax) {
    case 1:
        ok = t == "true" || t == "false";
        form = "a boolean (true or false)";
        break;
    case 2:
        ok = strictRange(t, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        form = "an INTEGER from -2147483648 to 2147483647";
        break;
    case 3: case 4: case 68: case 78:
        // The octet count is half the number of digits once the blanks are removed.
        ok = strictHex(t) && withoutBlanks(t).size() / 2 <= KvMaxValueOctets;
        form = "hexadecimal text (two digits 0-9, A-F per octet) of at most " + std::to_string(KvMaxValueOctets)
            + " octets";
        break;
    case 73:
        ok = KvIsAddressText(KvAddressType::Mac, withoutBlanks(t));
        form = "a MAC address (12 hexadecimal digits, 6 octets)";
        break;
    case 77: {
        // 16 octets, or 16 followed by a zone ("%" and its octets).
        const std::string digits = withoutBlanks(t);
        // Either 32 digits alone, or 32 digits followed by a zone that strictHex accepts.
        ok = KvIsAddressText(KvAddressType::IPv6, digits)
            || (digits.size() > 32 && digits[32] == '%' && strictHex(digits)
                && KvIsAddressText(KvAddressType::IPv6, digits.substr(0, 32)));
        form = "an IPv6 address (32 hexadecimal digits, 16 octets)";
        break;
    }
    case 5:
        ok = t.empty();
        form = "a NULL value (an empty text)";
        break;
    case 6: {
        std::vector<uint32_t> components;
        // An OID needs at least two components and at most 128.
        ok = parseDotted(t, components, kMaxOidComponents) && components.size() >= 2;
        form = "an OBJECT IDENTIFIER (2 to 128 numbers from 0 to 4294967295, dotted)";
        break;
    }
    case 64: case 69:
        ok = KvIsAddressText(KvAddressType::IPv4, t);
        form = "an IpAddress (four numbers from 0 to 255, dotted)";
        break;
    case 65: case 66: case 71:
        ok = strictRange(t, 0, 0xFFFFFFFFu);
        form = std::string(syntax == 65 ? "a Counter32" : syntax == 66 ? "a Gauge32" : "an Unsigned32")
            + " from 0 to 4294967295";
        break;
    case 67:
        ok = strictTimeTicks(t);
        form = "TimeTicks from 0:00:00.00 to " + TimeTicksText(0xFFFFFFFFu)
            + " (H:MM:SS.hh, \"1 day H:MM:SS.hh\" or \"D days, H:MM:SS.hh\")";
        break;
    case 70:
        ok = strictRange(t, 0, std::numeric_limits<uint64_t>::max());
        form = "a Counter64 from 0 to 18446744073709551615";
        break;
    case 72:
        ok = strictDouble(t);
        form = "a number (for example 3.25 or -1e3)";
        break;
    case 74:
        ok = strictDateTime(t);
        form = "a DateAndTime (year-month-day,hour:minutes:seconds.deciseconds[,+hours:minutes])";
        break;
    case 75: {
        double dayCount = 0;
        ok = TextToDayCount(t, dayCount) && std::isfinite(dayCount);
        form = "a date (yyyy/mm/dd hh:nn:ss)";
        break;
    }
    case 76:
        ok = t.size() <= KvMaxValueOctets;
        form = "a text of at most " + std::to_string(KvMaxValueOctets) + " octets";
        break;
    case 81: {
        // Uses the same 32-character split as EncodeText, so text that passes here is encoded the
        // same way.
        ok = t.size() >= 32 ? strictHex(t) && withoutBlanks(t).size() / 2 <= KvMaxValueOctets
                            : KvIsAddressText(KvAddressType::IPv4, t);
        form = "an Internet address (an IPv4 address or hexadecimal text of 16 octets)";
        break;
    }
    default:
        // Syntax codes with no case here, such as the packed-only codes from 193 on, cannot be
        // written and fail with this reason.
        why = "syntax " + std::to_string(syntax) + " has no value that can be written";
        return false;
    }
    if (!ok)
        why = "'" + ShortText(text) + "' is not " + form;
    return ok;
}

// ---- Conversion 3 ---------------------------------------------------------------

std::string DecodeIndex(KvSNMPVarList &list, int i, const std::string &suffix)
{
    // Reads row i's value from the front of the suffix, stores its text (through labels) in the
    // row, and returns the rest of the suffix for the next index row.
    KvSNMPVarRow &row = list.Row(i);
    const bool implied = isImpliedIndex(list, i);
    std::vector<uint32_t> c;
    // The suffix has no component limit here; a bad form counts as a wrong key count.
    if (!parseDotted(suffix, c, std::numeric_limits<std::size_t>::max()))
        RaiseKvError(KvErr::BadKeyCount);

    std::size_t pos = 0;
    // Comparing against c.size() - pos cannot overflow, whatever length the agent sends.
    auto need = [&](uint64_t n) {
        if (n > c.size() - pos)
            RaiseKvError(KvErr::BadKeyCount);
    };
    auto take = [&]() { return c[pos++]; };
    auto takeOctets = [&](uint64_t n) {
        need(n);
        std::vector<uint8_t> out;
        out.reserve(static_cast<std::size_t>(n));
        for (uint64_t k = 0; k < n; ++k) {
            const uint32_t v = take();
            if (v > 255)
                RaiseKvError(KvErr::BadPartialValue);
            out.push_back(static_cast<uint8_t>(v));
        }
        return out;
    };
    // An implied last index takes every remaining component; any other index starts with its own
    // length.
    auto varLength = [&]() -> uint64_t {
        if (implied)
            return c.size() - pos;
        need(1);
        return take();
    };

    std::string text;
    switch (row.syntax) {
    case 1:
        need(1);
        text = take() != 0 ? "true" : "false";
        break;
    case 2:
        need(1);
        // A component is cast to a signed 32-bit value, so 4294967295 gives "-1".
        text = std::to_string(static_cast<int32_t>(take()));
        break;
    case 65: case 66: case 71:
        need(1);
        text = std::to_string(take());
        break;
    case 3: case 4: case 68: case 78:
        // For example, a suffix of "3.97.98.99.5" with a length prefix gives the octets 61 62 63
        // and returns "5".
        text = HexText(takeOctets(varLength()));
        break;
    case 5:
        text = KvNullText;
        break;
    case 6: {
        const uint64_t n = varLength();
        // The length is checked before the copy, so a length the agent sends too large raises
        // instead of reading past the end.
        need(n);
        std::vector<uint32_t> oid(c.begin() + static_cast<std::ptrdiff_t>(pos),
                                  c.begin() + static_cast<std::ptrdiff_t>(pos + n));
        pos += static_cast<std::size_t>(n);
        text = OidText(oid);
        break;
    }
    case 64: case 69:
        text = quadText(takeOctets(4).data());
        break;
    case 67:
        need(1);
        text = TimeTicksText(take());
        break;
    case 70: {
        need(2);
        // Counter64 takes the high word first.
        const uint64_t high = take();
        const uint64_t low = take();
        text = std::to_string(high << 32 | low);
        break;
    }
    case 72: case 75: {
        need(2);
        // Doubles take the low word first, which is the reverse of Counter64 and matches
        // EncodeIndexComponents.
        const uint64_t low = take();
        const uint64_t high = take();
        const double d = std::bit_cast<double>(high << 32 | low);
        text = row.syntax == 72 ? GeneralNumberText(d) : dayCountText(d);
        break;
    }
    case 73:
        text = HexText(takeOctets(6));
        break;
    case 74: {
        // A DateAndTime index always takes OctetCount octets and has no length prefix.
        const std::vector<uint8_t> o = takeOctets(KvDateTime::OctetCount);
        text = dateTimeText(o.data(), o.size());
        break;
    }
    case 76: {
        const std::vector<uint8_t> o = takeOctets(varLength());
        text = characters(o.data(), o.size());
        break;
    }
    case 77:
        text = HexText(takeOctets(16));
        break;
    default:
        RaiseKvError(KvErr::BadSyntax);
    }
    row.value = row.options ? row.options->ValueToLabel(text) : text;
    // The components left over become the suffix for the next index row.
    return OidText(std::vector<uint32_t>(c.begin() + static_cast<std::ptrdiff_t>(pos), c.end()));
}

std::vector<uint32_t> EncodeIndexComponents(const KvSNMPVarList &list, int i)
{
    const KvSNMPVarRow &row = list.Row(i);
    const bool implied = isImpliedIndex(list, i);
    const std::string t = mapped(row.options, row.value);
    std::vector<uint32_t> c;
    auto addOctets = [&](const std::vector<uint8_t> &octets, bool prefix) {
        if (prefix)
            c.push_back(static_cast<uint32_t>(octets.size()));
        c.insert(c.end(), octets.begin(), octets.end());
    };
    switch (row.syntax) {
    case 1:
        c.push_back(t == "true" ? 1 : 0);
        break;
    case 2:
        // A negative number goes in as its 32-bit two's complement, so -1 becomes 4294967295.
        c.push_back(static_cast<uint32_t>(readInt32(t)));
        break;
    case 65: case 66: case 71:
        c.push_back(readUInt32(t));
        break;
    case 3: case 4: case 68: case 78:
        // A length prefix comes first unless this is the implied last index.
        addOctets(ReadHexText(t), !implied);
        break;
    case 5:
        break;
    case 6: {
        const std::vector<uint32_t> oid = ReadOidText(t);
        if (!implied)
            c.push_back(static_cast<uint32_t>(oid.size()));
        c.insert(c.end(), oid.begin(), oid.end());
        break;
    }
    case 64: case 69:
        // An IpAddress is always four components with no prefix.
        addOctets(quadOrRaise(t), false);
        break;
    case 67:
        c.push_back(ReadTimeTicksText(t));
        break;
    case 70: {
        const uint64_t v = readUInt64(t);
        // The high word comes first, the order that DecodeIndex reads.
        c.push_back(static_cast<uint32_t>(v >> 32));
        c.push_back(static_cast<uint32_t>(v));
        break;
    }
    case 72: case 75: {
        const double d = row.syntax == 72 ? readDouble(t) : dayCountOrRaise(t);
        const uint64_t bits = std::bit_cast<uint64_t>(d);
        c.push_back(static_cast<uint32_t>(bits));
        c.push_back(static_cast<uint32_t>(bits >> 32));
        break;
    }
    case 73: case 77: {
        const std::size_t size = row.syntax == 73 ? 6 : 16;
        std::vector<uint8_t> octets = ReadHexText(t);
        // MAC and IPv6 values are cut to 6 or 16 octets; shorter text adds no components at all.
        if (octets.size() >= size) {
            octets.resize(size);
            addOctets(octets, false);
        }
        break;
    }
    case 74:
        addOctets(dateTimeOctets(t), false);
        break;
    case 76:
        addOctets(std::vector<uint8_t>(t.begin(), t.end()), !implied);
        break;
    default:
        RaiseKvError(KvErr::BadSyntax);
    }
    return c;
}

std::string EncodeIndex(const KvSNMPVarList &list, int i)
{
    return OidText(EncodeIndexComponents(list, i));
}

// ---- Conversion 4 ---------------------------------------------------------------

std::string ExpressionLiteral(const KvSNMPVarRow &row, bool quote)
{
    const std::string t = mapped(row.options, row.value);
    // An expression cannot hold a missing value.
    if (t == KvNullText)
        RaiseKvError(KvErr::NullInExpression);
    switch (row.syntax) {
    case 1: case 193: case 196:
        // Booleans become 1 or 0.
        return t == "true" ? "1" : "0";
    case 2: case 65: case 66: case 70: case 71: case 72:
    case 194: case 195: case 197: case 198:
        // Numeric syntaxes pass their mapped text through unchanged.
        return t;
    case 67:
        // TimeTicks become their count of hundredths.
        return std::to_string(ReadTimeTicksText(t));
    case 75:
        // Dates become their day count as a number.
        return GeneralNumberText(dayCountOrRaise(t));
    default:
        // Any other syntax is allowed only as a quoted string when quote is true.
        if (!quote)
            RaiseKvError(KvErr::BadSyntaxInExpression);
        return '"' + t + '"';
    }
}

// ---- Conversion 5 ---------------------------------------------------------------

std::vector<uint8_t> PackValue(const std::string &text, uint32_t code, const KvOptionList *options)
{
    const std::string t = mapped(options, text);
    std::vector<uint8_t> out;
    // A missing value packs as no octets; UnpackValue reads empty input back as KvNullText.
    if (t == KvNullText)
        return out;
    switch (code) {
    case 1:
        // Fixed-width numbers are stored little-endian, four octets for 32-bit values and eight
        // for Counter64 and doubles.
        putLE(out, t == "true" ? 1 : 0, 4);
        break;
    case 2:
        putLE(out, static_cast<uint32_t>(readInt32(t)), 4);
        break;
    case 65: case 66: case 71:
        putLE(out, readUInt32(t), 4);
        break;
    case 3: case 4: case 68: case 78: case 73: case 77:
        out = ReadHexText(t);
        break;
    case 5:
        break;
    case 6:
        for (uint32_t component : ReadOidText(t))
            putLE(out, component, 4);
        break;
    case 64: case 69:
        out = quadOrRaise(t);
        break;
    case 67:
        putLE(out, ReadTimeTicksText(t), 4);
        break;
    case 70:
        putLE(out, readUInt64(t), 8);
        break;
    case 72:
        putLE(out, std::bit_cast<uint64_t>(readDouble(t)), 8);
        break;
    case 75:
        putLE(out, std::bit_cast<uint64_t>(dayCountOrRaise(t)), 8);
        break;
    case 74:
        out = dateTimeOctets(t);
        break;
    case 76:
        out.assign(t.begin(), t.end());
        break;
    case 81:
        // Text of up to 16 characters must be a dotted quad, and longer text is read as
        // hexadecimal.
        out = t.size() <= 16 ? quadOrRaise(t) : ReadHexText(t);
        break;
    case 193:
        out.push_back(t == "true" ? 1 : 0);
        break;
    case 194: case 195:
        // Only the low byte of the clamped 32-bit value is kept.
        out.push_back(static_cast<uint8_t>(readInt32(t)));
        break;
    case 196:
        // A two-octet boolean with the high octet always 0.
        out = {0, static_cast<uint8_t>(t == "true" ? 1 : 0)};
        break;
    case 197: case 198: {
        const uint32_t v = static_cast<uint32_t>(readInt32(t));
        // The low 16 bits are stored high octet first, so "258" gives {1, 2}.
        out = {static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v)};
        break;
    }
    default:
        RaiseKvError(KvErr::BadSyntax);
    }
    return out;
}

std::string UnpackValue(const std::vector<uint8_t> &octets, uint32_t code)
{
    const std::size_t size = octets.size();
    std::size_t minimum = 0;
    // The least number of octets each code needs; an unknown code raises BadSyntax before the size
    // is looked at.
    switch (code) {
    case 1: case 2: case 64: case 65: case 66: case 67: case 69: case 71:
        minimum = 4;
        break;
    case 81:
        // More than 15 octets are shown as hexadecimal with no minimum; fewer need four octets for
        // the dotted quad.
        minimum = size > 15 ? 0 : 4;
        break;
    case 73: minimum = 6; break;
    case 70: case 72: case 75: minimum = 8; break;
    case 74: minimum = KvDateTime::OctetCount; break;
    case 77: minimum = 16; break;
    case 193: case 194: case 195: minimum = 1; break;
    case 196: case 197: case 198: minimum = 2; break;
    case 3: case 4: case 5: case 6: case 68: case 76: case 78:
        break;
    default:
        RaiseKvError(KvErr::BadSyntax);
    }
    // Empty input means no value: empty text for 76 and KvNullText for the others.
    if (size == 0)
        return code == 76 ? "" : KvNullText;
    // Input that is not empty but shorter than the code's minimum raises BadPartialValue.
    if (size < minimum)
        RaiseKvError(KvErr::BadPartialValue);

    const uint8_t *d = octets.data();
    switch (code) {
    case 1:
        return getLE(d, 4) != 0 ? "true" : "false";
    case 2:
        // Four octets of FF give "-1".
        return std::to_string(static_cast<int32_t>(static_cast<uint32_t>(getLE(d, 4))));
    case 65: case 66: case 71:
        return std::to_string(getLE(d, 4));
    case 3: case 4: case 68: case 78: case 73: case 77:
        return HexText(octets);
    case 5:
        return KvNullText;
    case 6: {
        std::vector<uint32_t> components;
        // Each full group of four octets is one component, and one to three octets left at the end
        // are ignored.
        for (std::size_t k = 0; k + 4 <= size; k += 4)
            components.push_back(static_cast<uint32_t>(getLE(d + k, 4)));
        return OidText(components);
    }
    case 64: case 69:
        return quadText(d);
    case 67:
        return TimeTicksText(static_cast<uint32_t>(getLE(d, 4)));
    case 70:
        return std::to_string(getLE(d, 8));
    case 72:
        return GeneralNumberText(doubleLE(d));
    case 75:
        return dayCountText(doubleLE(d));
    case 74:
        return dateTimeText(d, size);
    case 76:
        return characters(d, size);
    case 81:
        return size > 15 ? HexText(octets) : quadText(d);
    case 193:
        return d[0] != 0 ? "true" : "false";
    case 194:
        // 194 reads its octet signed and 195 reads it unsigned.
        return std::to_string(static_cast<int8_t>(d[0]));
    case 195:
        return std::to_string(d[0]);
    case 196:
        // Two octets high octet first; any value that is not zero is true.
        return (d[0] << 8 | d[1]) != 0 ? "true" : "false";
    default:  // 197, 198
        // 197 and 198 read two octets high octet first, so {1, 2} gives "258".
        return std::to_string(d[0] << 8 | d[1]);
    }
}

std::vector<uint8_t> SliceValue(const std::vector<uint8_t> &octets, int position, uint32_t code)
{
    // Cuts the packed field of one code out of a larger buffer, starting at position.
    const std::size_t total = octets.size();
    std::size_t size = 0;
    bool toEnd = false;
    switch (code) {
    case 1: case 2: case 64: case 65: case 66: case 67: case 69: case 71:
        size = 4;
        break;
    case 70: case 72: case 75: size = 8; break;
    case 73: size = 6; break;
    case 74: size = KvDateTime::OctetCount; break;
    case 77: size = 16; break;
    case 193: case 194: case 195: size = 1; break;
    case 196: case 197: case 198: size = 2; break;
    // For Internet addresses the field width depends on the whole buffer: 16 octets when it holds
    // more than 15, otherwise 4.
    case 81: size = total > 15 ? 16 : 4; break;
    case 3: case 4: case 6: case 68: case 76: case 78:
        // Variable-length codes take everything from position to the end.
        toEnd = true;
        break;
    case 5:
        return {};
    default:
        RaiseKvError(KvErr::BadSyntax);
    }
    if (total == 0)
        return {};
    // position may equal total, which gives an empty slice for the variable-length codes.
    if (position < 0 || static_cast<std::size_t>(position) > total)
        RaiseKvError(KvErr::PartialIndexOutOfRange);
    const std::size_t start = static_cast<std::size_t>(position);
    if (toEnd)
        size = total - start;
    // A fixed field must fit: with 12 octets, code 70 at position 8 needs 8 octets but only 4
    // remain, so the call raises PartialIndexOutOfRange.
    if (size > total - start)
        RaiseKvError(KvErr::PartialIndexOutOfRange);
    return std::vector<uint8_t>(octets.begin() + static_cast<std::ptrdiff_t>(start),
                                octets.begin() + static_cast<std::ptrdiff_t>(start + size));
}
