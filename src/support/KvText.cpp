/*
 * Free-standing text helpers for parsing settings and building messages. Each takes its input by
 * const reference and returns a new value, and they share no state, so they can be called in any
 * order. Only ASCII characters get special handling; other bytes pass through unchanged.
 */
#include "support/KvText.h"

#include <charconv>
#include <climits>
#include <cmath>

std::string ReplaceAll(const std::string &text, const std::string &pattern,
                       const std::string &replacement)
{
    // An empty pattern would match at every position without ever advancing, so the text is
    // returned as it is.
    if (pattern.empty())
        return text;
    std::string result;
    result.reserve(text.size());
    std::size_t from = 0;
    // Matches are found left to right without overlap, and a replacement is never rescanned:
    // ReplaceAll("aaa", "aa", "b") replaces at 0, resumes at 2 and gives "ba".
    for (;;) {
        const std::size_t at = text.find(pattern, from);
        if (at == std::string::npos)
            break;
        result.append(text, from, at - from);
        result += replacement;
        from = at + pattern.size();
    }
    // This appends the tail after the last match, or the whole text when there was no match.
    result.append(text, from, std::string::npos);
    return result;
}

KvSplit SplitAtFirstOf(const std::vector<std::string> &separators, const std::string &text)
{
    KvSplit split;
    // List order wins over position: with separators {"=", ":"}, the text "a:b=c" splits at "="
    // into index 0, left "a:b" and right "c".
    for (std::size_t i = 0; i < separators.size(); ++i) {
        const std::string &separator = separators[i];
        // An empty separator would "occur" everywhere; it never splits.
        if (separator.empty())
            continue;
        const std::size_t at = text.find(separator);
        if (at == std::string::npos)
            continue;
        split.index = static_cast<int>(i);
        split.left = text.substr(0, at);
        split.right = text.substr(at + separator.size());
        return split;
    }
    // When no separator occurs, index stays -1 and both halves stay empty.
    return split;
}

std::string Unquote(const std::string &text)
{
    // Both quote marks must be distinct characters, so a lone '"' is kept, and quotes inside the
    // text are not touched.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

std::string JoinPath(const std::string &directory, const std::string &name)
{
    if (directory.empty())
        return name;
#ifdef _WIN32
    const char separator = '\\';
#else
    const char separator = '/';
#endif
    // A trailing separator of either kind counts as already present, so "dir/" and "dir\\" get no
    // second separator.
    const char last = directory.back();
    if (last == '/' || last == '\\')
        return directory + name;
    return directory + separator + name;
}

static bool isBlank(char c)
{
    // Only these four characters count as blanks; vertical tab and form feed survive Trim.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

std::string Trim(const std::string &text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && isBlank(text[begin]))
        ++begin;
    // The condition end > begin stops the second scan where the first one ended, so an all-blank
    // text gives an empty result.
    while (end > begin && isBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

static char lowerAscii(char c)
{
    // Only A to Z are folded; every other byte compares exactly.
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(const std::string &a, const std::string &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lowerAscii(a[i]) != lowerAscii(b[i]))
            return false;
    }
    return true;
}

long long LeadingInteger(const std::string &text)
{
    std::size_t i = 0;
    bool negative = false;
    // A sign alone, or text that does not start with digits, leaves value at 0, so "-", "" and
    // "x1" all give 0.
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate the magnitude as a negative number so that LLONG_MIN fits.
    long long value = 0;
    bool saturated = false;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        if (saturated)
            continue;
        const int digit = text[i] - '0';
        // value * 10 - digit stays at or above LLONG_MIN exactly when value is at least (LLONG_MIN
        // + digit) / 10, because that division truncates toward zero. Past that point the
        // remaining digits are only consumed.
        if (value < (LLONG_MIN + digit) / 10) {
            saturated = true;
            continue;
        }
        value = value * 10 - digit;
    }
    // A saturated read gives the end of the range for its sign: "99999999999999999999" gives
    // LLONG_MAX.
    if (saturated)
        return negative ? LLONG_MIN : LLONG_MAX;
    if (negative)
        return value;
    // The positive side has one value fewer: "9223372036854775808" accumulates to LLONG_MIN and is
    // returned as LLONG_MAX, because negating it would overflow, while "-9223372036854775808"
    // returns LLONG_MIN directly.
    return value == LLONG_MIN ? LLONG_MAX : -value;
}

std::string FormatGeneral(double value)
{
    // std::to_chars is independent of the C locale (always '.' as the point).
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, 15);
    // On any error code the result is an empty string rather than partial digits.
    if (result.ec != std::errc())
        return std::string();
    return std::string(buffer, result.ptr);
}

std::string ShortText(const std::string &text, std::size_t limit)
{
    // Control bytes are replaced only in the kept part: with limit 3, "ab\ncdef" becomes "ab?...".
    std::string out = text.size() > limit ? text.substr(0, limit) : text;
    for (char &c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f)
            c = '?';
    }
    if (text.size() > limit)
        out += "...";
    return out;
}
