#pragma once

#include <string>
#include <vector>

// Every occurrence of pattern, left to right, case-sensitive. An empty pattern
// leaves the text unchanged.
std::string ReplaceAll(const std::string &text, const std::string &pattern,
                       const std::string &replacement);

struct KvSplit
{
    int index = -1;     // position in the separator list of the one used, -1 if none occurs
    std::string left;
    std::string right;
};

// Tries the separators in list order and splits at the first occurrence of the
// first one found in text.
KvSplit SplitAtFirstOf(const std::vector<std::string> &separators, const std::string &text);

// A text that begins and ends with '"' (two characters at least) loses both.
std::string Unquote(const std::string &text);

// name alone for an empty directory, else directory and name with exactly one
// separator between them. The separator is the host's ('/' here; '\\' on Windows)
// and a trailing '/' or '\\' of the directory is not doubled.
std::string JoinPath(const std::string &directory, const std::string &name);

// Leading and trailing blanks removed (space, tab, CR, LF).
std::string Trim(const std::string &text);

// Case-insensitive equality of two 8-bit texts (ASCII letters).
bool EqualsNoCase(const std::string &a, const std::string &b);

// Reads a leading optionally signed decimal integer; reading stops at the first
// non-digit; no digits give 0. Saturates instead of overflowing.
long long LeadingInteger(const std::string &text);

// Shortest general format of a double with up to 15 significant digits
// ("%.15g"-like, no trailing zeros), as used for computed values.
std::string FormatGeneral(double value);

// A value as a message quotes it: control characters shown as '?', and a text
// longer than limit cut to its first limit characters followed by "...".
std::string ShortText(const std::string &text, std::size_t limit = 80);
