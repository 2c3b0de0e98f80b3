#pragma once

#include <string>

// Port lists: a bit string whose most significant bit of the first octet is
// port 1, shown as ranges such as "1-3,5,7-8".

// The set bits of a hexadecimal bit string as ranges; "0" when none is set.
// withBrackets appends the hexadecimal text in brackets ("1-3,5[E8]"), the
// form a list-view cell shows.
std::string PortListToText(const std::string &hex, bool withBrackets);

// Reads "all" or ranges into lower-case hexadecimal of current's length.
// False (result untouched) for a port outside 1..4*digits(current), a range
// whose end is below its start, or a piece that is not a number.
bool TextToPortList(const std::string &text, const std::string &current, std::string &result);
