#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

// The 11-octet SNMP DateAndTime value (RFC 2579). The year is held in host
// order; on the wire it is most significant octet first.
class KvDateTime
{
public:
    static constexpr std::size_t OctetCount = 11;

    // The current local date and time, deci-seconds 0, direction '+', offset 0:0.
    KvDateTime();

    // Reads "y-m-d,h:m:s.d,+h:m", "...,-h:m" or "y-m-d,h:m:s.d". Never raises;
    // a text that supplies fewer numbers leaves the missing fields 0 (offset 0:0, '+').
    // A number outside its field's range is clamped to it (year 0..65535, others 0..255).
    void Parse(const std::string &text);
    std::string ToText() const;

    // Wire form (year byte-swapped to network order).
    std::array<uint8_t, OctetCount> ToOctets() const;
    // From wire octets; octets missing at the end count as 0.
    void FromOctets(const uint8_t *data, std::size_t size);

    uint16_t year = 0;
    uint8_t month = 0;
    uint8_t day = 0;
    uint8_t hour = 0;
    uint8_t minutes = 0;
    uint8_t seconds = 0;
    uint8_t deciSeconds = 0;
    char direction = '+';
    uint8_t utcHours = 0;
    uint8_t utcMinutes = 0;
};

// Day count since 1899-12-30, the time of day as the fraction.
double NowAsDayCount();
// "yyyy/mm/dd hh:nn:ss" of a day count; empty for a count that is not finite
// or outside the years 1 to 9999.
std::string DayCountToText(double dayCount);
// Reads "yyyy/mm/dd hh:nn:ss" (also "yyyy-mm-dd", time optional) into a day
// count; false when the text is not a date.
bool TextToDayCount(const std::string &text, double &dayCount);
