/*
 * Converts the switch's summer-time rules between their field structs and the fixed-width
 * hexadecimal text the device uses. It also checks field ranges and renders the clock's capacity
 * flags and a time range's weekdays as comma-separated names. Rules are written by joining
 * fixed-width fields and read back by position, so writing and reading depend on the same field
 * widths and order. The read functions check only the length; ranges are left to the Valid
 * functions.
 */
#include "support/KvTimeRules.h"

#include "support/KvHex.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <vector>

namespace {

constexpr const char *dayNames[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};

// The mask keeps the value within its field: with 2 digits it is 0xFF, so -1 is written as "FF"
// and 256 as "00". The buffer holds at most 4 digits plus the terminator.
std::string hexField(int value, int digits)
{
    const unsigned mask = (1u << (4 * digits)) - 1u;
    char text[8];
    std::snprintf(text, sizeof text, "%0*X", digits, static_cast<unsigned>(value) & mask);
    return text;
}

// The fields of a rule text: each group of digits read as hexadecimal,
// characters that are no hexadecimal digit skipped.
std::vector<int> readFields(const std::string &text, std::initializer_list<int> widths)
{
    std::vector<int> fields;
    std::size_t at = 0;
    // Positions advance by the field width whatever the characters are, so each field keeps its
    // place even when a character in it is skipped.
    for (int width : widths) {
        int value = 0;
        for (int k = 0; k < width; ++k, ++at)
            if (const int digit = HexDigitValue(text[at]); digit >= 0)
                value = value * 16 + digit;
        fields.push_back(value);
    }
    return fields;
}

bool inRange(int value, int low, int high)
{
    return value >= low && value <= high;
}

bool timeOfDayValid(int hour, int minute)
{
    return inRange(hour, 0, 23) && inRange(minute, 0, 59);
}

} // namespace

std::string KvRepeatRuleText(const KvRepeatRule &rule)
{
    // Field order and widths match the reader: week 1, weekday 1, month 3, hour 2, minute 0 give
    // "010001030200", which is 12 digits.
    return hexField(rule.week, 2) + hexField(rule.weekday, 4) + hexField(rule.month, 2) + hexField(rule.hour, 2)
        + hexField(rule.minute, 2);
}

std::string KvAnnualRuleText(const KvAnnualRule &rule)
{
    return hexField(rule.day, 2) + hexField(rule.month, 2) + hexField(rule.hour, 2) + hexField(rule.minute, 2);
}

bool KvReadRepeatRule(const std::string &text, KvRepeatRule &rule)
{
    // The length check keeps every position readFields visits inside the text, since the widths
    // sum to 12 here and to 8 for the annual rule.
    if (text.size() != KvRepeatRuleDigits)
        return false;
    const std::vector<int> f = readFields(text, {2, 4, 2, 2, 2});
    rule = {f[0], f[1], f[2], f[3], f[4]};
    return true;
}

bool KvReadAnnualRule(const std::string &text, KvAnnualRule &rule)
{
    if (text.size() != KvAnnualRuleDigits)
        return false;
    const std::vector<int> f = readFields(text, {2, 2, 2, 2});
    rule = {f[0], f[1], f[2], f[3]};
    return true;
}

int KvRuleMonthDays(int month)
{
    switch (month) {
    // Month 0 has 0 days, so an annual rule without a month is valid only on day 0.
    case 0:
        return 0;
    case 2:
        return 28;
    case 4:
    case 6:
    case 9:
    case 11:
        return 30;
    default:
        return inRange(month, 1, 12) ? 31 : 0;
    }
}

bool KvRepeatRuleValid(const KvRepeatRule &rule)
{
    return inRange(rule.week, 0, 4) && inRange(rule.weekday, 1, 7) && inRange(rule.month, 0, 12)
        && timeOfDayValid(rule.hour, rule.minute);
}

bool KvAnnualRuleValid(const KvAnnualRule &rule)
{
    // Day 0 passes for any month, and February allows at most day 28.
    return inRange(rule.month, 0, 12) && inRange(rule.day, 0, KvRuleMonthDays(rule.month))
        && timeOfDayValid(rule.hour, rule.minute);
}

std::optional<std::string> KvClockCapacityText(const std::string &hex)
{
    if (hex.empty())
        return std::nullopt;
    // The first octet: the leading one or two digits.
    int flags = 0;
    // Reading stops after two digits or at the first non-hex character, so "C0..." gives 0xC0, but
    // a lone "8" gives 8, which matches no flag.
    for (std::size_t k = 0; k < hex.size() && k < 2 && IsHexDigit(hex[k]); ++k)
        flags = flags * 16 + HexDigitValue(hex[k]);
    const std::pair<int, const char *> names[] = {
        {0x80, "systemTime"}, {0x40, "SNTP"}, {0x20, "SummerTime"}, {0x10, "realTimeClock"}};
    std::string text;
    for (const auto &[bit, name] : names)
        if (flags & bit)
            text += (text.empty() ? "" : ",") + std::string(name);
    // The blank comes first even when no flag is set, which gives " " alone; "C0" gives "
    // systemTime,SNTP".
    return " " + text;
}

std::string KvWeekdaysText(const KvWeekdays &days)
{
    std::string text;
    // Index 0 is Monday, following the order of dayNames.
    for (std::size_t day = 0; day < days.size(); ++day)
        if (days[day])
            text += (text.empty() ? "" : ",") + std::string(dayNames[day]);
    return text;
}

KvWeekdays KvReadWeekdays(const std::string &text)
{
    std::string upper = text;
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    KvWeekdays days{};
    // This is a substring search after upper-casing, so "Monday" and "mon" both set Monday, and
    // the names may be separated by anything.
    for (std::size_t day = 0; day < days.size(); ++day)
        days[day] = upper.find(dayNames[day]) != std::string::npos;
    return days;
}
