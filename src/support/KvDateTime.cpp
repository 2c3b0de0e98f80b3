/*
 * Converts dates and times between text, the 11-octet DateAndTime wire form and day counts since
 * 1899-12-30. KvDateTime reads text through a small sscanf-like scanner (scanFormat over scanInt),
 * clamps each number into its field, writes text with snprintf, and packs or unpacks octets with
 * the year's high byte first. The free functions work on day counts with Qt date types: the whole
 * part is days from kEpoch and the fraction is the time of day. TextToDayCount mirrors
 * DayCountToText, so a count before the epoch reads back the same.
 */
#include "support/KvDateTime.h"

#include <QDate>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <QTime>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <iterator>

namespace {

// The date of day count 0.
const QDate kEpoch(1899, 12, 30);
// Day counts of 0001-01-01 and 9999-12-31, the dates the text form can show.
constexpr double kFirstDay = -693593.0;
constexpr double kLastDay = 2958465.0;
constexpr qint64 kMsecsPerDay = 86400000;

// One "%d" conversion: optional white space, optional sign, at least one
// digit. A value beyond int range saturates.
bool scanInt(const std::string &text, std::size_t &pos, int &value)
{
    std::size_t i = pos;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size() || text[i] < '0' || text[i] > '9')
        return false;
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        // Digits stop accumulating once the magnitude passes INT_MAX, so the long long cannot
        // overflow however long the digit run is; the remaining digits are still consumed.
        if (magnitude <= INT_MAX)
            magnitude = magnitude * 10 + (text[i] - '0');
    }
    // A negative value may reach one past INT_MAX, so "-2147483648" gives INT_MIN exactly and
    // larger magnitudes saturate to it.
    if (negative)
        value = magnitude > static_cast<long long>(INT_MAX) + 1 ? INT_MIN : static_cast<int>(-magnitude);
    else
        value = magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
    pos = i;
    return true;
}

// Reads text against a format made of "%d" conversions and literal
// characters, like sscanf; returns the number of conversions made.
int scanFormat(const std::string &text, const char *format, int *values, int maxValues)
{
    std::size_t pos = 0;
    int converted = 0;
    for (const char *f = format; *f; ++f) {
        if (f[0] == '%' && f[1] == 'd') {
            // A failed conversion ends the scan early and leaves the values already stored in the
            // array, which is why Parse clears the array between attempts.
            if (converted >= maxValues || !scanInt(text, pos, values[converted]))
                return converted;
            ++converted;
            ++f;
        } else {
            // Literals match byte for byte; white space is skipped only before a number, never
            // before a literal.
            if (pos >= text.size() || text[pos] != *f)
                return converted;
            ++pos;
        }
    }
    return converted;
}

uint8_t clampOctet(int value)
{
    return static_cast<uint8_t>(value < 0 ? 0 : (value > 255 ? 255 : value));
}

uint16_t clampYear(int value)
{
    return static_cast<uint16_t>(value < 0 ? 0 : (value > 65535 ? 65535 : value));
}

} // namespace

KvDateTime::KvDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const QDate date = now.date();
    const QTime time = now.time();
    year = clampYear(date.year());
    month = clampOctet(date.month());
    day = clampOctet(date.day());
    hour = clampOctet(time.hour());
    minutes = clampOctet(time.minute());
    seconds = clampOctet(time.second());
}

void KvDateTime::Parse(const std::string &text)
{
    int v[9] = {};
    char sign = '+';
    // The forms are tried longest first. With a '-' offset, the first attempt stops after seven
    // numbers at the '+' literal, and the second attempt, on a cleared array, reads it:
    // "1-2-3,4:5:6.7,-8:9" yields direction '-' and offset 8:9.
    if (scanFormat(text, "%d-%d-%d,%d:%d:%d.%d,+%d:%d", v, 9) != 9) {
        std::fill(std::begin(v), std::end(v), 0);
        if (scanFormat(text, "%d-%d-%d,%d:%d:%d.%d,-%d:%d", v, 9) == 9) {
            sign = '-';
        } else {
            // Whatever the date-and-time form supplies; missing fields stay 0.
            std::fill(std::begin(v), std::end(v), 0);
            scanFormat(text, "%d-%d-%d,%d:%d:%d.%d", v, 7);
        }
    }
    // Out-of-range numbers are clamped to what each field can hold.
    year = clampYear(v[0]);
    month = clampOctet(v[1]);
    day = clampOctet(v[2]);
    hour = clampOctet(v[3]);
    minutes = clampOctet(v[4]);
    seconds = clampOctet(v[5]);
    deciSeconds = clampOctet(v[6]);
    direction = sign;
    utcHours = clampOctet(v[7]);
    utcMinutes = clampOctet(v[8]);
}

std::string KvDateTime::ToText() const
{
    char buffer[96];
    // An offset of 0:0, or a direction that is neither sign (such as a zero octet from
    // FromOctets), prints the seven-field form, which Parse reads back as '+' 0:0.
    if ((utcHours != 0 || utcMinutes != 0) && (direction == '+' || direction == '-')) {
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d,%c%d:%d", year, month, day,
                      hour, minutes, seconds, deciSeconds, direction, utcHours, utcMinutes);
    } else {
        std::snprintf(buffer, sizeof buffer, "%d-%d-%d,%d:%d:%d.%d", year, month, day, hour,
                      minutes, seconds, deciSeconds);
    }
    return buffer;
}

std::array<uint8_t, KvDateTime::OctetCount> KvDateTime::ToOctets() const
{
    // The order is year high byte, year low byte, then one octet per field in declaration order,
    // with the direction as its character code.
    return {static_cast<uint8_t>(year >> 8), static_cast<uint8_t>(year & 0xFF), month, day, hour,
            minutes, seconds, deciSeconds, static_cast<uint8_t>(direction), utcHours, utcMinutes};
}

void KvDateTime::FromOctets(const uint8_t *data, std::size_t size)
{
    std::array<uint8_t, OctetCount> o{};
    // A null pointer or a short buffer leaves the remaining octets 0; bytes past OctetCount are
    // ignored.
    if (data) {
        for (std::size_t i = 0; i < size && i < OctetCount; ++i)
            o[i] = data[i];
    }
    year = static_cast<uint16_t>((o[0] << 8) | o[1]);
    month = o[2];
    day = o[3];
    hour = o[4];
    minutes = o[5];
    seconds = o[6];
    deciSeconds = o[7];
    direction = static_cast<char>(o[8]);
    utcHours = o[9];
    utcMinutes = o[10];
}

double NowAsDayCount()
{
    const QDateTime now = QDateTime::currentDateTime();
    // Uses local time. The fraction is milliseconds since midnight over a whole day, so 06:00 adds
    // 0.25.
    return static_cast<double>(kEpoch.daysTo(now.date()))
        + static_cast<double>(now.time().msecsSinceStartOfDay()) / kMsecsPerDay;
}

std::string DayCountToText(double dayCount)
{
    // The upper bound excludes the day after kLastDay, so any time on the last day passes.
    if (!std::isfinite(dayCount) || dayCount < kFirstDay || dayCount >= kLastDay + 1.0)
        return std::string();
    // The whole part counts days (towards zero); the fraction, taken without
    // its sign, is the time of day.
    double whole = std::trunc(dayCount);
    // Rounding to whole milliseconds can reach a full day: 0.99999999999 gives 86400000 ms, which
    // carries into the next day at 00:00:00, and for negative counts carries away from zero.
    qint64 msecs = std::llround(std::fabs(dayCount - whole) * kMsecsPerDay);
    if (msecs >= kMsecsPerDay) {
        msecs -= kMsecsPerDay;
        whole += dayCount < 0 ? -1.0 : 1.0;
    }
    // The carry can push a count just under kLastDay + 1 past the last day, so the range is
    // checked again.
    if (whole < kFirstDay || whole > kLastDay)
        return std::string();
    // Example: -1.25 gives whole -1 and 21600000 ms, which prints 1899/12/29 06:00:00.
    const QDate date = kEpoch.addDays(static_cast<qint64>(whole));
    const QTime time = QTime::fromMSecsSinceStartOfDay(static_cast<int>(msecs));
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%04d/%02d/%02d %02d:%02d:%02d", date.year(),
                  date.month(), date.day(), time.hour(), time.minute(), time.second());
    return buffer;
}

bool TextToDayCount(const std::string &text, double &dayCount)
{
    // The pattern is static, so it is compiled once. Date separators may be '/' or '-' and may be
    // mixed; the time needs hours and minutes, and seconds are optional.
    static const QRegularExpression pattern(QStringLiteral(
        "^\\s*(\\d{1,4})[/-](\\d{1,2})[/-](\\d{1,2})"
        "(?:\\s+(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?)?\\s*$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromLatin1(text.data(),
                                                                            static_cast<qsizetype>(text.size())));
    if (!match.hasMatch())
        return false;
    const QDate date(match.captured(1).toInt(), match.captured(2).toInt(),
                     match.captured(3).toInt());
    // QDate rejects impossible days such as month 13 or February 30; the year check keeps to the
    // range of DayCountToText.
    if (!date.isValid() || date.year() < 1)
        return false;
    int h = 0, m = 0, s = 0;
    if (match.capturedLength(4) > 0) {
        h = match.captured(4).toInt();
        m = match.captured(5).toInt();
        s = match.capturedLength(6) > 0 ? match.captured(6).toInt() : 0;
    }
    // Hours run 0 to 23, and minutes and seconds 0 to 59. Without a time part all three stay 0,
    // and midnight passes.
    if (!QTime::isValid(h, m, s, 0))
        return false;
    const double days = static_cast<double>(kEpoch.daysTo(date));
    const double fraction = (h * 3600.0 + m * 60.0 + s) / 86400.0;
    // Before the epoch the time of day counts away from zero, as the text form reads it.
    dayCount = days < 0 ? days - fraction : days + fraction;
    return true;
}
