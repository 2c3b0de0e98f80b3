/*
 * Turns the command-line words of qsxctl into a QsxCtlOptions. readHead takes the leading options
 * into the SNMP settings and records in a QsxCtlHead which ones were given. fillPasswords then
 * fills missing passwords from a private file or the environment, and finishSecurity derives the
 * SNMPv3 defaults from the result. ParseQsxCtlArguments runs these steps for get, getnext, walk
 * and set and then parses each OID:SYNTAX item, while ParseQsxCtlConnection runs them only as far
 * as AGENT and returns where the command begins. Both report failures through an error string
 * instead of printing; QsxCtlFail and QsxCtlUsageError print on standard error and return the exit
 * status.
 */
#include "QsxCtlOptions.h"

#include "platform/KvSecrets.h"
#include "snmp/KvSNMPConvert.h"
#include "snmp/KvSNMPVarDesc.h"
#include "support/KvOptionList.h"
#include "support/KvText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cmath>
#include <cstdlib>

namespace {

// Accepts only plain decimal digits, with no sign, space or prefix; leading zeros are allowed, so
// "0080" gives 80. The limit is checked after each digit, so "65536" with max 65535 fails at the
// last digit. On failure value may hold a partial number.
bool readUnsigned(const std::string &text, unsigned long long max, unsigned long long &value)
{
    if (text.empty() || text.size() > 20)
        return false;
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return false;
        value = value * 10 + unsigned(c - '0');
        if (value > max)
            return false;
    }
    return true;
}

// Returns a lower-case copy; the cast to unsigned char keeps bytes above 127 in the range
// std::tolower is defined for.
std::string lower(std::string text)
{
    for (char &c : text)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// Decodes an optional 0x or 0X prefix followed by an even number of hex digits, at most 64 digits
// or 32 octets, into raw octets: "0x8000" gives the two octets 0x80 and 0x00. A bare "0x" keeps
// its prefix and then fails on the 'x'.
bool readHex(std::string text, std::string &octets)
{
    if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
        text = text.substr(2);
    // An odd count would leave half an octet, so it is refused before any octet is written.
    if (text.empty() || text.size() % 2 != 0 || text.size() > 64)
        return false;
    octets.clear();
    for (std::size_t i = 0; i < text.size(); i += 2) {
        if (!std::isxdigit(static_cast<unsigned char>(text[i]))
            || !std::isxdigit(static_cast<unsigned char>(text[i + 1])))
            return false;
        // Both characters have been checked as hex digits, so std::stoi with base 16 yields 0 to
        // 255.
        octets += char(std::stoi(text.substr(i, 2), nullptr, 16));
    }
    return true;
}

// A number from 0 to 255 is taken as the code itself; any other text, including a larger number,
// is looked up as a label in KvSyntaxNames and that entry's numeric value is used.
bool readSyntax(const std::string &text, uint32_t &syntax)
{
    unsigned long long number = 0;
    if (readUnsigned(text, 255, number)) {
        syntax = uint32_t(number);
        return true;
    }
    const KvOptionList &names = KvSyntaxNames();
    const int index = names.IndexOfLabel(text);
    if (index < 0)
        return false;
    syntax = uint32_t(names.numericValue(index));
    return true;
}

// A numeric OID must have two components at least and a first pair that BER
// can encode; other texts are left to the request engine's own check.
bool checkOid(const std::string &oid, std::string &error)
{
    std::vector<unsigned long long> components;
    std::size_t start = 0;
    while (true) {
        const std::size_t dot = oid.find('.', start);
        const std::string part = oid.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        unsigned long long value = 0;
        // A part that is not a 32-bit decimal number, such as a name or the empty part of "1..3",
        // ends the check with success and no error.
        if (!readUnsigned(part, 0xFFFFFFFFull, value))
            return true;
        components.push_back(value);
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    const std::string quoted = "OID \"" + ShortText(oid) + "\"";
    // With "1.40" the first component is 1 and the second 40, so the third message is chosen;
    // "2.999" passes because only a first component of 0 or 1 limits the second.
    if (components.size() < 2)
        error = quoted + " needs two components at least";
    else if (components[0] > 2)
        error = quoted + " must start with 0, 1 or 2";
    else if (components[0] < 2 && components[1] > 39)
        error = quoted + ": after " + std::to_string(components[0]) + " the second component is 0 to 39";
    // The result is error.empty(), so error must be empty on entry for a valid OID to pass.
    return error.empty();
}

// Splits the argument at its first '=' (set only), so a value may itself contain '=', then at the
// first ':' of the part before it. For "1.3.6.1.2.1.1.5.0:76=router" the OID is
// "1.3.6.1.2.1.1.5.0", the syntax 76 and the value "router". Without withValue an '=' stays in the
// syntax text, so "x:2=5" fails as an unknown syntax code.
bool readItem(const std::string &argument, bool withValue, QsxCtlItem &item, std::string &error)
{
    std::string left = argument;
    if (withValue) {
        const auto equals = argument.find('=');
        if (equals == std::string::npos) {
            error = "set needs OID:SYNTAX=VALUE, got \"" + argument + "\"";
            return false;
        }
        left = argument.substr(0, equals);
        item.value = argument.substr(equals + 1);
    }
    const auto colon = left.find(':');
    if (colon == std::string::npos) {
        error = "an OID needs a syntax code (OID:SYNTAX), got \"" + left.substr(0, 200) + "\"";
        return false;
    }
    item.oid = left.substr(0, colon);
    // One leading dot is dropped so ".1.3.6" and "1.3.6" name the same OID.
    if (!item.oid.empty() && item.oid[0] == '.')
        item.oid.erase(0, 1);
    if (!readSyntax(left.substr(colon + 1), item.syntax)) {
        error = "unknown syntax code \"" + left.substr(colon + 1, 50) + "\"";
        return false;
    }
    // The OID is checked after the syntax, so a bad syntax is reported before a bad OID.
    if (!checkOid(item.oid, error))
        return false;
    // A tool sends what was typed or nothing: no saturated or defaulted values.
    if (withValue && !KvCheckValueText(item.value, item.syntax, error)) {
        // KvCheckValueText has put its reason in error; the OID is placed in front of it.
        error = "cannot set " + ShortText(item.oid) + ": " + error;
        return false;
    }
    return true;
}

// The passwords of a password file: "auth=..." and "priv=..." lines, blank
// lines and "#" comments. The file must be a regular file of the user that
// no one else can read or write. Messages never quote a line.
bool readPasswordFile(const std::string &path, std::string &auth, std::string &priv, std::string &error)
{
    const std::string name = "password file \"" + ShortText(path) + "\"";
    std::string text;
    // The file's quoted name is passed along for messages together with the 64 * 1024 size
    // argument; a failure is returned with KvReadPrivateFile's error unchanged.
    if (!KvReadPrivateFile(path, name, 64 * 1024, text, error))
        return false;
    std::size_t start = 0;
    for (int line = 1; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        // start moves past the newline before the entry is examined, so a last line without a
        // newline ends the loop at text.size().
        std::string entry = text.substr(start, end - start);
        start = end + 1;
        // A trailing carriage return is dropped so files with CR LF line ends parse the same.
        if (!entry.empty() && entry.back() == '\r')
            entry.pop_back();
        // Blank and comment lines are judged after trimming, but the key test below uses the
        // untrimmed line, so " auth=x" is an error.
        if (Trim(entry).empty() || Trim(entry)[0] == '#')
            continue;
        if (entry.rfind("auth=", 0) == 0) {
            // The password is everything after '=', spaces included; a later line for the same key
            // replaces an earlier one, and a key never given leaves its string as it was.
            auth = entry.substr(5);
        } else if (entry.rfind("priv=", 0) == 0) {
            priv = entry.substr(5);
        } else {
            error = name + ", line " + std::to_string(line) + ": expected auth=PASSWORD or priv=PASSWORD";
            return false;
        }
    }
    return true;
}

} // namespace

// Splits AGENT into address and port. "[2001:db8::1]:162" gives 2001:db8::1 and 162, "[::1]" and
// "2001:db8::1" keep port 161, and "host:8161" splits at its only colon. An empty host, a port of
// 0 or above 65535, an empty port after ':', or text after ']' that does not start with ':' fails.
// The port is reset to 161 even when parsing fails; the address is written only on success.
bool ParseAgent(const std::string &text, KvSNMPDevice &device)
{
    device.port = 161;
    if (text.empty())
        return false;
    std::string host = text;
    std::string port;
    if (text[0] == '[') {
        const auto close = text.find(']');
        if (close == std::string::npos)
            return false;
        host = text.substr(1, close - 1);
        const std::string rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':')
                return false;
            port = rest.substr(1);
            if (port.empty())
                return false;
        }
    } else {
        const auto first = text.find(':');
        const auto last = text.rfind(':');
        if (first != std::string::npos && first == last) {
            host = text.substr(0, first);
            port = text.substr(first + 1);
            if (port.empty())
                return false;
        }
        // Several colons without brackets: an IPv6 address without a port.
    }
    if (host.empty())
        return false;
    if (!port.empty()) {
        unsigned long long number = 0;
        if (!readUnsigned(port, 65535, number) || number == 0)
            return false;
        device.port = static_cast<unsigned short>(number);
    }
    device.address = host;
    return true;
}

namespace {

// What the options at the head of the arguments said besides the settings.
struct QsxCtlHead
{
    std::size_t agent = 0;       // index of AGENT (the arguments' size: none)
    bool verbatim = false;       // a "--" came first: the words after it are taken as written
    // Each flag records that an option was given at all, so finishSecurity defaults only what was
    // not chosen and fillPasswords never replaces a password given with -A or -X.
    bool levelGiven = false;
    bool authGiven = false;
    bool privGiven = false;
    bool authPasswordGiven = false;
    bool privPasswordGiven = false;
    // Empty when --password-file was not given; readHead refuses an empty name.
    std::string passwordFile;
};

// Reads the options up to AGENT (the first word that is not an option, or the
// word after "--"). Stops at --help with options.help set.
bool readHead(const std::vector<std::string> &args, QsxCtlOptions &options, QsxCtlHead &head,
              std::string &error)
{
    // Both outputs are reset first, so nothing carries over from an earlier parse into the same
    // objects.
    options = QsxCtlOptions();
    head = QsxCtlHead();
    KvSNMPSecurity &security = options.settings.security;
    // These references only shorten the names; every write lands in head.
    bool &levelGiven = head.levelGiven;
    bool &authGiven = head.authGiven;
    bool &privGiven = head.privGiven;
    bool &authPasswordGiven = head.authPasswordGiven;
    bool &privPasswordGiven = head.privPasswordGiven;
    std::string &passwordFile = head.passwordFile;

    // args.size() stands for no AGENT found, which the callers then report as a missing AGENT.
    head.agent = args.size();
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string &arg = args[i];
        // Help ends parsing at once, so the words after it are not checked.
        if (arg == "--help" || arg == "-h") {
            options.help = true;
            return true;
        }
        if (arg == "--") {
            head.verbatim = true;
            head.agent = i + 1;
            break;
        }
        // A one-character word such as "-", or any word not starting with '-', is AGENT.
        if (arg.size() < 2 || arg[0] != '-') {
            head.agent = i;
            break;
        }
        if (arg == "--password-file" || arg.rfind("--password-file=", 0) == 0) {
            // Only "--password-file" (15 characters) and words starting "--password-file=" reach
            // here, so a longer word is the '=' form and its value starts at index 16.
            if (arg.size() > 15) {
                passwordFile = arg.substr(16);
            } else if (i + 1 < args.size()) {
                passwordFile = args[++i];
            } else {
                error = "option --password-file needs a value";
                return false;
            }
            if (passwordFile.empty()) {
                error = "option --password-file needs a file name";
                return false;
            }
            continue;
        }
        // Every other option is one letter taken from arg[1], and the rest of the word, if any, is
        // its value, as in "-v2c". So "-verbose" is read as -v with "erbose", and "--foo" is
        // reported as unknown option "--".
        const char option = arg[1];
        static const std::string withValue = "vculaAxXnEtrC";
        if (withValue.find(option) == std::string::npos) {
            error = "unknown option -" + std::string(1, option);
            return false;
        }
        std::string value;
        if (arg.size() > 2) {
            value = arg.substr(2);
        } else if (i + 1 < args.size()) {
            // A value taken from the next word is used as it is, even if it starts with '-': "-c
            // -x" sets the community to "-x".
            value = args[++i];
        } else {
            error = "option -" + std::string(1, option) + " needs a value";
            return false;
        }
        switch (option) {
        case 'v':
            if (value == "1") {
                security.version = KvSNMPVersion::V1;
            } else if (value == "2c") {
                security.version = KvSNMPVersion::V2c;
            } else if (value == "3") {
                security.version = KvSNMPVersion::V3;
            } else {
                error = "-v must be 1, 2c or 3";
                return false;
            }
            break;
        case 'c':
            // One -c sets both the read and the write community.
            security.readCommunity = value;
            security.writeCommunity = value;
            break;
        case 'u':
            security.securityName = value;
            break;
        case 'l': {
            // Levels, authentication protocols and privacy protocols are matched
            // case-insensitively through lower; -v and -C values are not.
            const std::string l = lower(value);
            if (l == "noauthnopriv" || l == "noauth" || l == "1")
                security.securityLevel = KvSecurityLevel::NoAuthNoPriv;
            else if (l == "authnopriv" || l == "auth" || l == "2")
                security.securityLevel = KvSecurityLevel::AuthNoPriv;
            else if (l == "authpriv" || l == "priv" || l == "3")
                security.securityLevel = KvSecurityLevel::AuthPriv;
            else {
                error = "-l must be noAuthNoPriv, authNoPriv or authPriv";
                return false;
            }
            levelGiven = true;
            break;
        }
        case 'a': {
            const std::string a = lower(value);
            if (a == "md5")
                security.authProtocol = KvAuthProtocol::HmacMD5;
            else if (a == "sha" || a == "sha1" || a == "sha-1")
                security.authProtocol = KvAuthProtocol::HmacSHA;
            else if (a == "sha-224" || a == "sha224")
                security.authProtocol = KvAuthProtocol::HmacSHA224;
            else if (a == "sha-256" || a == "sha256")
                security.authProtocol = KvAuthProtocol::HmacSHA256;
            else if (a == "sha-384" || a == "sha384")
                security.authProtocol = KvAuthProtocol::HmacSHA384;
            else if (a == "sha-512" || a == "sha512")
                security.authProtocol = KvAuthProtocol::HmacSHA512;
            else {
                error = "-a must be MD5, SHA, SHA-224, SHA-256, SHA-384 or SHA-512";
                return false;
            }
            authGiven = true;
            break;
        }
        case 'A':
            security.authPassword = value;
            authPasswordGiven = true;
            break;
        case 'x': {
            const std::string x = lower(value);
            if (x == "des")
                security.privProtocol = KvPrivProtocol::DES;
            else if (x == "3des")
                security.privProtocol = KvPrivProtocol::TripleDES;
            else if (x == "aes" || x == "aes128" || x == "aes-128")
                security.privProtocol = KvPrivProtocol::AES128;
            else if (x == "aes192" || x == "aes-192")
                security.privProtocol = KvPrivProtocol::AES192;
            else if (x == "aes256" || x == "aes-256")
                security.privProtocol = KvPrivProtocol::AES256;
            else if (x == "aes-192-c" || x == "aes192c")
                security.privProtocol = KvPrivProtocol::AES192KeyExt3DES;
            else if (x == "aes-256-c" || x == "aes256c")
                security.privProtocol = KvPrivProtocol::AES256KeyExt3DES;
            else if (x == "idea")
                security.privProtocol = KvPrivProtocol::IDEA;
            else {
                error = "-x must be DES, 3DES, AES, AES-192, AES-256, AES-192-C, AES-256-C or IDEA";
                return false;
            }
            privGiven = true;
            break;
        }
        case 'X':
            security.privPassword = value;
            privPasswordGiven = true;
            break;
        case 'n':
            options.settings.scope.contextName = value;
            break;
        case 'E':
            if (!readHex(value, options.settings.scope.contextEngineID)) {
                error = "-E needs the context engine ID in hexadecimal (up to 32 octets)";
                return false;
            }
            break;
        case 't': {
            char *end = nullptr;
            const double seconds = std::strtod(value.c_str(), &end);
            // strtod must consume the whole text; !(seconds > 0) also refuses NaN, and the upper
            // bound refuses infinity.
            if (value.empty() || *end != '\0' || !(seconds > 0) || seconds > 3600) {
                error = "-t needs a number of seconds above 0 and up to 3600";
                return false;
            }
            // The timeout is kept in hundredths of a second: 1.5 gives 150. A value under 0.005,
            // such as 0.004, rounds to 0 and is raised to 1 so the timeout is never zero.
            options.settings.timeout = uint32_t(std::lround(seconds * 100));
            if (options.settings.timeout == 0)
                options.settings.timeout = 1;
            break;
        }
        case 'r': {
            unsigned long long number = 0;
            if (!readUnsigned(value, 20, number)) {
                error = "-r needs a retry count from 0 to 20";
                return false;
            }
            // The bound of 20 keeps the cast to int32_t exact.
            options.retries = int32_t(number);
            break;
        }
        case 'C': {
            unsigned long long number = 0;
            // Each -C form changes only its own setting, so -CF and -Cr10 can be combined, and a
            // later -CrNUM replaces the 0 set by -CB. "r0" and a bare "r" are refused.
            if (value == "B") {
                options.settings.maxRepetitions = 0;
            } else if (value == "F") {
                options.settings.adaptiveRepetitions = false;
            } else if (value.size() > 1 && value[0] == 'r' && readUnsigned(value.substr(1), 10000, number)
                       && number > 0) {
                options.settings.maxRepetitions = int32_t(number);
            } else {
                error = "-C must be rNUM (max-repetitions from 1 to 10000), F (keep max-repetitions fixed) "
                        "or B (walk with GET-NEXT)";
                return false;
            }
            break;
        }
        }
    }
    return true;
}

// Passwords kept off the command line: a private file, else the environment.
bool fillPasswords(QsxCtlOptions &options, const QsxCtlHead &head, std::string &error)
{
    KvSNMPSecurity &security = options.settings.security;
    std::string fileAuth;
    std::string filePriv;
    // A password file that cannot be read or parsed fails the whole parse, even when -A and -X
    // were both given.
    if (!head.passwordFile.empty() && !readPasswordFile(head.passwordFile, fileAuth, filePriv, error))
        return false;
    // For each password the command line wins, then a non-empty file entry, then a non-empty
    // environment variable; an empty entry or variable counts as absent.
    auto fill = [](bool given, std::string &password, const std::string &fromFile, const char *variable) {
        if (given)
            return;
        if (!fromFile.empty())
            password = fromFile;
        else if (const char *value = std::getenv(variable); value && *value)
            password = value;
    };
    fill(head.authPasswordGiven, security.authPassword, fileAuth, "QSXCTL_AUTH_PASSWORD");
    fill(head.privPasswordGiven, security.privPassword, filePriv, "QSXCTL_PRIV_PASSWORD");
    return true;
}

// Wraps ParseAgent with a usage message; the quoted text is cut to 200 characters so the message
// stays short.
bool readAgent(const std::string &text, QsxCtlOptions &options, std::string &error)
{
    if (!ParseAgent(text, options.settings.device)) {
        error = "bad AGENT \"" + text.substr(0, 200) + "\" (host, host:port or [IPv6]:port)";
        return false;
    }
    return true;
}

// The SNMPv3 defaults that depend on what was given, and its one requirement.
bool finishSecurity(QsxCtlOptions &options, const QsxCtlHead &head, std::string &error)
{
    KvSNMPSecurity &security = options.settings.security;
    const bool levelGiven = head.levelGiven;
    const bool authGiven = head.authGiven;
    const bool privGiven = head.privGiven;
    // SNMPv1 and v2c settings pass through unchanged.
    if (security.version == KvSNMPVersion::V3) {
        security.securityModel = 3;
        // Without -l the level follows the passwords, which fillPasswords must already have
        // filled: a privacy password alone gives AuthPriv, an authentication password alone
        // AuthNoPriv, neither NoAuthNoPriv.
        if (!levelGiven) {
            security.securityLevel = security.privPassword.empty()
                ? (security.authPassword.empty() ? KvSecurityLevel::NoAuthNoPriv
                                                 : KvSecurityLevel::AuthNoPriv)
                : KvSecurityLevel::AuthPriv;
        }
        // Protocols are defaulted only where the level uses them and no -a or -x was given: MD5
        // for authentication, DES for privacy.
        if (security.securityLevel != KvSecurityLevel::NoAuthNoPriv && !authGiven)
            security.authProtocol = KvAuthProtocol::HmacMD5;
        if (security.securityLevel == KvSecurityLevel::AuthPriv && !privGiven)
            security.privProtocol = KvPrivProtocol::DES;
        // The user name is checked last, so the defaults above are set even when this fails.
        if (security.securityName.empty()) {
            error = "SNMPv3 needs a user name (-u)";
            return false;
        }
    }
    return true;
}

} // namespace

// Parses a full get, getnext, walk or set command line. For "-v 2c -c public host get
// 1.3.6.1.2.1.1.5.0:76" readHead stops at index 4, the operands are host, get and the OID, and one
// item with syntax 76 is added. Passwords are filled before finishSecurity because its default
// level depends on them; items are read last, and the first bad one stops the parse with the
// earlier ones already in options.items.
bool ParseQsxCtlArguments(const std::vector<std::string> &args, QsxCtlOptions &options,
                          std::string &error)
{
    QsxCtlHead head;
    if (!readHead(args, options, head, error))
        return false;
    if (options.help)
        return true;
    // After AGENT every word is an operand; --help still asks for help and the
    // first "--" is dropped, unless a "--" came before AGENT.
    std::vector<std::string> positional;
    bool verbatim = head.verbatim;
    for (std::size_t i = head.agent; i < args.size(); ++i) {
        if (!verbatim && (args[i] == "--help" || args[i] == "-h")) {
            options.help = true;
            return true;
        }
        if (!verbatim && args[i] == "--") {
            verbatim = true;
            continue;
        }
        positional.push_back(args[i]);
    }
    // Passwords are read only after help has been ruled out, so asking for help never opens the
    // password file.
    if (!fillPasswords(options, head, error))
        return false;

    if (positional.size() < 2) {
        error = "AGENT and COMMAND are required";
        return false;
    }
    if (!readAgent(positional[0], options, error))
        return false;
    options.command = positional[1];
    if (options.command != "get" && options.command != "getnext" && options.command != "walk"
        && options.command != "set") {
        error = "unknown command \"" + options.command.substr(0, 50)
            + "\" (get, getnext, walk or set)";
        return false;
    }
    const std::size_t itemCount = positional.size() - 2;
    if (itemCount == 0) {
        error = options.command + " needs at least one OID:SYNTAX argument";
        return false;
    }
    // walk takes exactly one subtree; get, getnext and set take one or more items.
    if (options.command == "walk" && itemCount != 1) {
        error = "walk takes one OID:SYNTAX argument";
        return false;
    }

    if (!finishSecurity(options, head, error))
        return false;
    for (std::size_t i = 2; i < positional.size(); ++i) {
        QsxCtlItem item;
        // Only set items carry "=VALUE"; for the other commands the whole word is OID:SYNTAX.
        if (!readItem(positional[i], options.command == "set", item, error))
            return false;
        options.items.push_back(item);
    }
    return true;
}

// Parses only the options and AGENT, for commands whose own arguments are read elsewhere, and sets
// command to the index of the word after AGENT. For "-v 2c host view PATH" AGENT is at 2 and
// command is 3; a "--" right after AGENT is skipped when no "--" came before it. Unlike
// ParseQsxCtlArguments it does not look for --help after AGENT.
bool ParseQsxCtlConnection(const std::vector<std::string> &args, QsxCtlOptions &options,
                           std::size_t &command, std::string &error)
{
    QsxCtlHead head;
    // command stays at args.size() when readHead fails or help is asked for.
    command = args.size();
    if (!readHead(args, options, head, error))
        return false;
    if (options.help)
        return true;
    // std::min keeps command within args when no AGENT was found, which the check below then
    // reports.
    command = std::min(head.agent + 1, args.size());
    if (!head.verbatim && command < args.size() && args[command] == "--")
        ++command;
    if (!fillPasswords(options, head, error))
        return false;
    if (command >= args.size()) {
        error = "AGENT and COMMAND are required";
        return false;
    }
    // AGENT is parsed only once a command word is known to exist, and finishSecurity runs only if
    // AGENT is valid.
    return readAgent(args[head.agent], options, error) && finishSecurity(options, head, error);
}

std::string QsxCtlUsage()
{
    // A raw string literal keeps the text's layout and quotes without escapes; it is returned as
    // is.
    return R"USAGE(Usage: qsxctl [OPTIONS] AGENT COMMAND ARGS...

Reads and writes managed objects of a QSX-5100-XT (or any SNMP agent) through
the module's request engine and prints one line per value:

    OID = text

OID is dotted decimal without a leading dot; text is the value as the module's
views show it for the given syntax (a missing INTEGER instance is "(NULL)").

AGENT     host, host:port, [IPv6]:port or a bare IPv6 address (port 161)

Commands (each ARG is an OID followed by ":" and a syntax code):
  get OID:SYNTAX...          read the instances named
  getnext OID:SYNTAX...      read the instance that follows each OID
  walk OID:SYNTAX            read the subtree under OID, instance by instance
                             (GETBULK over SNMPv2c and v3, GET-NEXT over v1)
  set OID:SYNTAX=VALUE...    write the instances in one request and print the
                             values the agent answers with

The module's generic views, by their menu path ("MENU > ... > ENTRY"):
  views                      list the paths (no AGENT needed)
  describe PATH              print what the view reads and writes, one fact
                             per tab-separated line (no AGENT needed)
  view PATH [--csv]          read the view and print what it shows: an
                             editor as "label<TAB>value" lines, a list as a
                             header and one line per row as it arrives;
                             --csv prints RFC 4180 CSV
  set-view PATH LABEL=VALUE...
                             write the named rows of an editor view as the
                             window does when only they are checked, with the
                             view's own checks

The table viewer's tables (qsx-viewer), by name ("MIB_IFTable"):
  tables                     list the names and titles (no AGENT needed)
  table NAME [--csv]         read the table and print what the viewer lists
                             (without its rates): a header, then one line per
                             row as it arrives; an entry of several tables
                             prints each under a line "[caption]"

Syntax codes: a number or its name, for example 2 integer, 4 octetstr (hex
text), 6 objectid, 64 ipaddress, 65 counter, 66 guage, 67 timeticks,
70 counter64, 73 macaddress, 74 datetime, 76 displaystr, 77 ipv6address.

Options (net-snmp's conventions; a value may follow the letter directly):
  -v 1|2c|3        protocol version (default 1)
  -c COMMUNITY     community for reads and writes (default: "tarnup" for
                   reads, "kelvoss" for writes)
  -u NAME          SNMPv3 user name
  -l LEVEL         noAuthNoPriv, authNoPriv or authPriv (default: by the
                   passwords given)
  -a PROTOCOL      MD5, SHA, SHA-224, SHA-256, SHA-384, SHA-512 (default MD5)
  -A PASSWORD      authentication password (8 characters at least); other
                   local users can read it in the process list, so prefer
                   --password-file or QSXCTL_AUTH_PASSWORD
  -x PROTOCOL      DES, 3DES, AES, AES-192, AES-256, AES-192-C, AES-256-C,
                   IDEA (default DES); 3DES and IDEA are not available with
                   this SNMP library and fail with "Unsupported PrivProtocol"
  -X PASSWORD      privacy password (8 characters at least); visible to
                   other local users like -A: prefer --password-file or
                   QSXCTL_PRIV_PASSWORD
  --password-file FILE
                   read the passwords from FILE, lines "auth=PASSWORD" and
                   "priv=PASSWORD" ("#" starts a comment line); FILE must be
                   yours and private (chmod 600), else it is refused
  -n NAME          SNMPv3 context name
  -E ENGINEID      SNMPv3 context engine ID in hexadecimal
  -t SECONDS       time-out of each attempt (default 1)
  -r RETRIES       retries after a time-out (default 1)
  -CrNUM           max-repetitions the GETBULK walks start from (default
                   25); each walk then finds the agent's best value
  -CF              keep max-repetitions fixed (halved only on tooBig)
  -CB              walk with GET-NEXT only, never GETBULK
  -h, --help       this text
  --version        the program's version

Environment:
  QSXCTL_AUTH_PASSWORD, QSXCTL_PRIV_PASSWORD
                   the passwords when neither -A/-X nor --password-file gives
                   them (-A/-X come first, then the file)
  QSX_CORE_DUMPS=1 allow core dumps, which hold the passwords and keys in
                   clear text; without it qsxctl writes none

set refuses a value that cannot be sent as typed (out of the syntax's range,
not in its form) with status 2 and sends nothing.

Exit status: 0 success; 1 the request failed (the error text is printed on
standard error, for example "(SNMPClass) SNMP request timed out!"); 2 bad
usage. Passwords are never printed.

Examples:
  qsxctl -v 2c -c public 192.0.2.10 get 1.3.6.1.2.1.1.5.0:76
  qsxctl -v 3 -u admin -l authPriv -a SHA -A authpass1 -x AES -X privpass1 \
         [2001:db8::10]:161 walk 1.3.6.1.2.1.2.2.1.2:76
  qsxctl -v 2c -c private 192.0.2.10 set 1.3.6.1.4.1.32473.12.1.2.6.0:2=5
)USAGE";
}

int QsxCtlFail(const std::string &text, int code)
{
    // Standard output is flushed first so values already printed appear before the message when
    // both streams go to the same place; returning code lets callers write return QsxCtlFail(...).
    std::fflush(stdout);
    std::fprintf(stderr, "%s\n", text.c_str());
    return code;
}

int QsxCtlUsageError(const std::string &text)
{
    // Adds the program prefix and a pointer to --help, and returns 2, the bad-usage status listed
    // in the help text.
    return QsxCtlFail("qsxctl: " + text + "\nTry 'qsxctl --help'.", 2);
}
