#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The rule of one constrained edit field, read from a constraint string such
// as "%i{n1x65535l5}": the change filter applied while the user types and the
// validation of the whole value when the field is left. Texts are 8-bit
// (UTF-8); lengths count characters.

// What option I or M asks the text to be.
enum class KvAddressKind : uint8_t {
    None = 0,
    IPv4 = 1,
    MulticastIPv4 = 2,
    IPv6 = 3,
    MulticastIPv6 = 4,
    Mac = 5,
    MulticastMac = 6,
    UnicastMac = 7,
};

// Flags of option l.
namespace KvLengthFlag {
constexpr uint16_t AdvanceWhenFull = 1;
constexpr uint16_t Exact = 2;
constexpr uint16_t NotEmpty = 4;
} // namespace KvLengthFlag

// Outcome of one pass of the change filter.
struct KvChangeOutcome
{
    enum Action {
        Ignore,         // placeholder or empty text: nothing to do, no chaining
        ExitCharacter,  // the exit character was removed: move the focus on
        Rejected,       // one offending character was removed: beep
        Accepted,       // the text is acceptable: chain, then advance if full
    };
    Action action = Ignore;
    std::string text;     // corrected text (ExitCharacter, Rejected)
    size_t position = 0;  // byte offset of the removed character
    bool full = false;    // Accepted: flag 1 is set and the text has the length
};

// Outcome of the exit validation.
struct KvValidationOutcome
{
    enum Status {
        Ignore,       // placeholder, or an empty text that may stay empty: no chaining, no storing
        CustomCheck,  // the caller's check function decides instead of the built-in checks
        Passed,
        Failed,
    };
    Status status = Ignore;
    int code = 0;         // Failed: code of the common catalogue entry (-entry)
    std::string message;  // Failed: the entry's text with its placeholders filled
};

class KvConstraintItem
{
public:
    // Reads one constraint. A string that does not follow the grammar raises
    // KvException with the text and code of the malformed-constraint entry.
    static KvConstraintItem Parse(const std::string &constraint);

    // Cuts a composite constraint before every '%' that is not its first character.
    static std::vector<std::string> SplitComposite(const std::string &composite);

    KvChangeOutcome FilterChange(const std::string &text) const;

    // hasCheckFunction: whether the caller holds a check function for option Z.
    KvValidationOutcome Validate(const std::string &text, bool hasCheckFunction) const;

    char type = 's';           // i, u, f, h, s or n
    char delimiter = 0;        // list delimiter (n only)
    double minimum = 0;
    double maximum = 0;
    int length = 0;            // maximum length, exact length or number count; 0 = none
    bool customCheck = false;  // option Z
    KvAddressKind address = KvAddressKind::None;
    uint16_t lengthFlags = 0;  // KvLengthFlag bits
    char exitCharacter = 0;    // 0 = none
    int width = 0;             // option w: width of the control in pixels; 0 = keep
};

// "(NOTDONE)" and "(NULL)", the texts of a value that is not available.
bool KvIsPlaceholderText(const std::string &text);

// Address tests of the text as typed.
bool KvIsIPv4Address(const std::string &text);
bool KvIsMulticastIPv4Address(const std::string &text);
bool KvIsIPv6Address(const std::string &text);
bool KvIsMulticastIPv6Address(const std::string &text);  // ff00::/8
bool KvIsMacAddress(const std::string &text);
bool KvIsMulticastMacAddress(const std::string &text);
bool KvIsUnicastMacAddress(const std::string &text);
bool KvIsAddress(KvAddressKind kind, const std::string &text);  // None: always true

// Number of characters of a UTF-8 text (bytes that do not continue a sequence).
size_t KvCharacterCount(const std::string &text);
