#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>

// The time values of the switch's clock settings as the device carries
// them: summer-time rules as octet strings (hexadecimal text), the clock's
// capacity flags and the weekdays of a time range.

// A summer-time rule repeated every year on a weekday of a week of a month.
struct KvRepeatRule
{
    int week = 0;      // 0 last, 1 to 4 first to fourth
    int weekday = 1;   // 1 Sunday to 7 Saturday
    int month = 0;     // 0 none, 1 January to 12 December
    int hour = 0;
    int minute = 0;
};

// A summer-time rule on a fixed day of a month.
struct KvAnnualRule
{
    int day = 0;       // 0 to 31
    int month = 0;     // 0 none, 1 January to 12 December
    int hour = 0;
    int minute = 0;
};

// Hexadecimal digits of each rule: week, weekday (16 bits), month, hour and
// minute; day, month, hour and minute.
constexpr std::size_t KvRepeatRuleDigits = 12;
constexpr std::size_t KvAnnualRuleDigits = 8;

// Two upper-case hexadecimal digits per field (the weekday four), no blanks.
std::string KvRepeatRuleText(const KvRepeatRule &rule);
std::string KvAnnualRuleText(const KvAnnualRule &rule);
// The fields from their digit positions (other characters there are
// skipped); false, the rule untouched, unless the text has the rule's length.
bool KvReadRepeatRule(const std::string &text, KvRepeatRule &rule);
bool KvReadAnnualRule(const std::string &text, KvAnnualRule &rule);

// Days of a rule's month: none 0, February 28 (a rule on 29 February would
// not take place most years), April, June, September, November 30, others 31.
int KvRuleMonthDays(int month);
// Every field in its range (hour 0 to 23, minute 0 to 59 ...).
bool KvRepeatRuleValid(const KvRepeatRule &rule);
// Also the day within its month's days.
bool KvAnnualRuleValid(const KvAnnualRule &rule);

// The clock's capacity, a bit set whose first octet carries its flags, as
// text: a blank, then "systemTime", "SNTP", "SummerTime", "realTimeClock"
// for the flags set, separated by commas. No value for an empty text.
std::optional<std::string> KvClockCapacityText(const std::string &hex);

// Weekdays of a time range, Monday first.
using KvWeekdays = std::array<bool, 7>;
// The checked days as "MON,TUE,...,SUN" names in week order ("MON,FRI").
std::string KvWeekdaysText(const KvWeekdays &days);
// The days whose names ("Mon" ... "Sun", in any case) the text holds.
KvWeekdays KvReadWeekdays(const std::string &text);
