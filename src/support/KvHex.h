#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Hexadecimal digits and the hexadecimal text of octet strings.

// True for 0-9, A-F and a-f.
bool IsHexDigit(char c);
// Value 0 to 15 of a hexadecimal digit; -1 for any other character.
int HexDigitValue(char c);

// Two upper-case digits per octet, no separators ("0080C8010203").
std::string HexText(const std::vector<uint8_t> &octets);
// Blanks (space, tab, CR, LF) removed first; any non-hex character counts as
// digit 0. An odd count: the first digit alone gives the first octet. A text of
// 33 to 37 characters whose 33rd is '%' is an IPv6 address with a zone: 16
// octets from the first 32 digits, then one octet per pair after the '%' (a
// final single digit is the high digit of its octet). Never raises.
std::vector<uint8_t> ReadHexText(const std::string &text);
