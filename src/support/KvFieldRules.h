#pragma once

#include <cstddef>
#include <string>

// Value rules that dialogs and qsxctl check before a write, on the text the
// user typed. Every rule judges the whole text: what passes goes out exactly
// as typed, nothing is cut off or filled in.

// Exactly `digits` hexadecimal digits (0-9, a-f, A-F), nothing else.
bool KvIsHexDigits(const std::string &text, std::size_t digits);
// At most `maxDigits` characters, each of them a hexadecimal digit.
bool KvIsHexUpTo(const std::string &text, std::size_t maxDigits);
// A whole decimal number from low to high; a text that does not parse is
// outside every range.
bool KvIsWholeNumberIn(const std::string &text, long long low, long long high);

// The address check of every field where an address is typed.
enum class KvAddressType { IPv4, IPv6, Mac };
// Octets the address takes on the wire: 4, 16 and 6.
std::size_t KvAddressOctets(KvAddressType type);
// IPv4: a dotted quad; IPv6 and MAC: the value text of the address, its 32
// or 12 hexadecimal digits without separators.
bool KvIsAddressText(KvAddressType type, const std::string &text);
// A dotted-quad IPv4 address: digits and dots only, no leading dot, a digit
// after every dot, exactly three dots, groups of at most 3 digits from 0 to
// 255, and a zero group never "00". "192.168.100.1001" is none.
bool KvIsDottedQuad(const std::string &text);
