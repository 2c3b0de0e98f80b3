#pragma once

#include <cstddef>
#include <string>

// Value rules that dialogs check before a write, on the text the user typed.

// Exactly `digits` hexadecimal digits (0-9, a-f, A-F), nothing else.
bool KvIsHexDigits(const std::string &text, std::size_t digits);
// At most `maxDigits` characters, each of them a hexadecimal digit.
bool KvIsHexUpTo(const std::string &text, std::size_t maxDigits);
// A whole decimal number from low to high; a text that does not parse is
// outside every range.
bool KvIsWholeNumberIn(const std::string &text, long long low, long long high);
// A dotted-quad IPv4 address, judged on its first 15 characters: digits and
// dots only, no leading dot, a digit after every dot, exactly three dots,
// groups of at most 3 digits from 0 to 255, and a zero group never "00".
bool KvIsDottedQuad(const std::string &text);
