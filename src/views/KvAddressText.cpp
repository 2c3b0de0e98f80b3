/*
 * Turns a value shown as hexadecimal octets into a readable MAC, IPv6 or IPv4 address when the
 * SNMP syntax or the field's label suggests one. The text is first parsed into octets. The octet
 * count, separator use, syntax and label words then choose a format. The formatted text is
 * returned only when it differs from the input; an empty result means no readable form applies.
 */
#include "views/KvAddressText.h"

#include "snmp/KvSNMPVarDesc.h"

#include <cctype>
#include <cstdio>
#include <vector>

namespace {

std::string lower(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// A word counts only at the start of a word in the lowered label, so "mac" matches "MAC Address"
// and "Machine" but not "Hmac". "ip" must also end a word, so "Skip" and "IPX" do not match.
bool labelNames(const std::string &label, std::initializer_list<const char *> words)
{
    const std::string text = lower(label);
    for (const char *word : words) {
        const std::string w(word);
        for (size_t at = text.find(w); at != std::string::npos; at = text.find(w, at + 1)) {
            const bool startOk = at == 0 || !std::isalpha(static_cast<unsigned char>(text[at - 1]));
            const size_t end = at + w.size();
            // "ip" stands alone ("IP Address", "Server IP"); the others may be part of a word.
            const bool endOk = w != "ip" || end == text.size() || !std::isalpha(static_cast<unsigned char>(text[end]));
            if (startOk && endOk)
                return true;
        }
    }
    return false;
}

// The octets of a text of hexadecimal pairs, with or without "-" or ":"
// between all pairs; empty when it is something else.
std::vector<unsigned> octets(const std::string &text)
{
    std::vector<unsigned> out;
    // The third character decides whether separators are expected, and each later separator must
    // equal it, so "00:11-22" is refused.
    const bool separated = text.size() > 2 && (text[2] == '-' || text[2] == ':');
    const size_t step = separated ? 3 : 2;
    // Separated text needs a length of 3n-1 ("00:11:22:33:44:55" is 17 characters for 6 octets);
    // unseparated text needs an even length.
    if (text.empty() || (separated ? (text.size() + 1) % 3 : text.size() % 2) != 0)
        return {};
    for (size_t at = 0; at < text.size(); at += step) {
        if (separated && at + 2 < text.size() && text[at + 2] != text[2])
            return {};
        unsigned value = 0;
        for (size_t k = at; k < at + 2; ++k) {
            const char c = text[k];
            if (!std::isxdigit(static_cast<unsigned char>(c)))
                return {};
            // Each pair is read high digit first, in either letter case.
            value = value * 16 + unsigned(std::isdigit(static_cast<unsigned char>(c)) ? c - '0' : std::tolower(c) - 'a' + 10);
        }
        out.push_back(value);
    }
    return out;
}

std::string macText(const std::vector<unsigned> &bytes)
{
    std::string out;
    char pair[4];
    for (unsigned b : bytes) {
        std::snprintf(pair, sizeof pair, "%02X", b);
        out += (out.empty() ? "" : ":") + std::string(pair);
    }
    return out;
}

std::string ipv4Text(const std::vector<unsigned> &bytes)
{
    return std::to_string(bytes[0]) + "." + std::to_string(bytes[1]) + "." + std::to_string(bytes[2]) + "."
        + std::to_string(bytes[3]);
}

// RFC 5952: lower case, no leading zeros, the longest run of two or more
// zero groups (the first of equal runs) as "::".
std::string ipv6Text(const std::vector<unsigned> &bytes)
{
    unsigned groups[8];
    for (int g = 0; g < 8; ++g)
        groups[g] = bytes[size_t(2 * g)] << 8 | bytes[size_t(2 * g + 1)];
    int bestStart = -1, bestLength = 0;
    for (int g = 0; g < 8;) {
        if (groups[g] != 0) {
            ++g;
            continue;
        }
        int end = g;
        while (end < 8 && groups[end] == 0)
            ++end;
        // Only a strictly longer run replaces the best one, so the first of equal runs wins, and a
        // single zero group is never compressed.
        if (end - g > bestLength && end - g >= 2) {
            bestStart = g;
            bestLength = end - g;
        }
        g = end;
    }
    std::string out;
    char group[8];
    for (int g = 0; g < 8; ++g) {
        if (g == bestStart) {
            out += "::";
            // The whole run is skipped, and the next group gets no leading ':' because out already
            // ends with one: 2001:db8:0:0:1:0:0:1 gives "2001:db8::1:0:0:1".
            g += bestLength - 1;
            continue;
        }
        if (!out.empty() && out.back() != ':')
            out += ":";
        std::snprintf(group, sizeof group, "%x", groups[g]);
        out += group;
    }
    return out;
}

} // namespace

std::string KvReadableAddress(uint32_t syntax, const std::string &label, const std::string &text)
{
    const std::vector<unsigned> bytes = octets(text);
    if (bytes.empty())
        return {};
    const bool separated = text.size() > 2 && (text[2] == '-' || text[2] == ':');
    std::string readable;
    // Six octets read as a MAC when the syntax says so, when they were written with separators, or
    // when the label names a MAC word.
    if (bytes.size() == 6
        && (syntax == KvSyntax::macaddress || separated || labelNames(label, {"mac", "physical", "chassis id"})))
        readable = macText(bytes);
    else if (bytes.size() == 16 && !separated
             && (syntax == KvSyntax::ipv6address || labelNames(label, {"ipv6", "address", "addr", "prefix", "gateway",
                                                                      "router", "neighbor", "next hop", "nexthop"})))
        readable = ipv6Text(bytes);
    else if (bytes.size() == 4 && !separated && syntax != KvSyntax::ipaddress
             && labelNames(label, {"ip", "address", "addr", "gateway", "server", "router", "mask", "next hop",
                                   "nexthop", "host"}))
        readable = ipv4Text(bytes);
    // A text already in the output form gives an empty result: "00:1A:2B:3C:4D:5E" formats to
    // itself.
    return readable == text ? std::string() : readable;
}
