/*
 * Turns the simulator's arguments, and any configuration file or private user file they name, into
 * one SimOptions record, throwing SimOptionError with a message at the first bad input.
 * simParseOptions splits each "--NAME[=VALUE]" argument, asks the option table whether NAME takes
 * a value, and passes it to applyOption, which checks the value and stores it. --config and
 * --user-file read their files line by line and feed each line back through applyOption or
 * addUser, adding the file and line number to any error. Once every argument is read, the built-in
 * users are merged in unless disabled, and the read and write communities are checked against each
 * other.
 */
#include "SimOptions.h"

#include "SimFiles.h"
#include "platform/KvSecrets.h"
#include "support/KvText.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <sstream>

namespace {

// Accepts only a whole decimal number no greater than max. from_chars refuses a sign or a leading
// blank, and the end-pointer test refuses trailing text, so "12x" fails. A number too large for
// unsigned long long sets an error code. "65536" with max 65535 parses but fails the bound.
bool parseNumber(const std::string &text, unsigned long long max, unsigned long long &out)
{
    if (text.empty())
        return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size() && out <= max;
}

// Secrets and names end up in the agent library's configuration lines: allow
// only characters that cannot change the meaning of such a line.
bool safeWord(const std::string &text)
{
    // Each byte must be printable ASCII other than the blank (0x21 to 0x7e) and none of the two
    // quotes, '\\' or '#'. An empty text passes, so callers check the length themselves.
    return std::all_of(text.begin(), text.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u > 0x20 && u < 0x7f && c != '"' && c != '\'' && c != '\\' && c != '#';
    });
}

// Both communities go through here: at least 1 and at most 64 characters, all of them passing
// safeWord.
void checkCommunity(const std::string &what, const std::string &community)
{
    if (community.empty() || community.size() > 64 || !safeWord(community))
        throw SimOptionError(what + " must be 1 to 64 printable characters without blanks, quotes, '\\' or '#'");
}

std::string upper(std::string text)
{
    // Taking unsigned char keeps bytes above 0x7f from reaching toupper as negative values, which
    // would be undefined behaviour.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

// getline yields nothing for a trailing empty field, so one is appended. "a:b:" then gives three
// parts, not two, and simParseUser's part count stays exact. An empty text gives no parts, and
// "a::b" gives an empty middle part.
std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::stringstream stream(text);
    while (std::getline(stream, part, separator))
        parts.push_back(part);
    if (!text.empty() && text.back() == separator)
        parts.emplace_back();
    return parts;
}

struct OptionSpec
{
    const char *name;
    bool takesValue;
};

// Every name either source accepts must be listed here; takesValue decides whether a value is
// required or refused. A name missing here is rejected as unknown, even when applyOption handles
// it.
const OptionSpec kOptions[] = {
    {"port", true},           {"data", true},        {"state", true},          {"read-community", true},
    {"write-community", true}, {"user", true},        {"no-default-users", false}, {"config", true},
    {"engine-id", true},      {"live-links", false}, {"live-interval", true},  {"seed", true},
    {"bench-table", true},    {"delay", true},       {"loss", true},           {"bulk-max", true},
    {"bulk-error", false},    {"help", false},
    {"user-file", true},      {"max-msg", true},     {"cost-us", true},
    {"refuse-writes", true},
};

// The error statuses of RFC 3416 a SET may get, by their names there.
const std::pair<const char *, int> kWriteErrors[] = {
    {"tooBig", 1},          {"noSuchName", 2},         {"badValue", 3},
    {"readOnly", 4},        {"genErr", 5},             {"noAccess", 6},
    {"wrongType", 7},       {"wrongLength", 8},        {"wrongEncoding", 9},
    {"wrongValue", 10},     {"noCreation", 11},        {"inconsistentValue", 12},
    {"resourceUnavailable", 13}, {"commitFailed", 14}, {"undoFailed", 15},
    {"authorizationError", 16},  {"notWritable", 17},  {"inconsistentName", 18},
};

// An error status by its name or its number (1 to 18); 0 when it is neither.
int writeErrorStatus(const std::string &text)
{
    // Matches the exact, case-sensitive name or the decimal text std::to_string makes. "noAccess"
    // and "6" both give 6, while "06", "0" and "19" give 0.
    for (const auto &[name, status] : kWriteErrors)
        if (text == name || text == std::to_string(status))
            return status;
    return 0;
}

const OptionSpec *findOption(const std::string &name)
{
    for (const auto &option : kOptions)
        if (name == option.name)
            return &option;
    return nullptr;
}

void applyConfigFile(SimOptions &options, const std::string &path);
void addUser(SimOptions &options, const SimUser &user);

// Users from a private file, one USER of --user per line, so that their
// passwords stay out of the process list. Messages never quote a line.
void applyUserFile(SimOptions &options, const std::string &path)
{
    // The read is capped at 64 KiB, and its failure message is thrown unchanged.
    std::string text;
    std::string error;
    const std::string what = "user file \"" + ShortText(path) + "\"";
    if (!KvReadPrivateFile(path, what, 64 * 1024, text, error))
        throw SimOptionError(error);
    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // Drops a carriage return so that files with CRLF line ends parse.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string entry = Trim(line);
        if (entry.empty() || entry[0] == '#')
            continue;
        // addUser refuses a name already taken by --user or by an earlier line or file, so such a
        // duplicate fails here too, with this file's line number.
        try {
            addUser(options, simParseUser(entry));
        } catch (const SimOptionError &problem) {
            throw SimOptionError(what + ", line " + std::to_string(lineNumber) + ": " + problem.what());
        }
    }
}

// `baseDir` resolves relative paths given in a configuration file.
void applyOption(SimOptions &options, const std::string &name, const std::string &value, const std::string &baseDir,
                 bool fromConfig)
{
    // Relative paths from a configuration file are joined to that file's directory. Absolute and
    // empty paths, and every path when baseDir is empty (the command line), stay as given. With
    // baseDir "/etc/sim", "data" becomes "/etc/sim/data".
    auto resolve = [&](const std::string &path) {
        if (baseDir.empty() || path.empty() || path[0] == '/')
            return path;
        return (std::filesystem::path(baseDir) / path).string();
    };
    unsigned long long number = 0;
    if (name == "port") {
        // 0 is accepted; the help text gives it as "pick a free port".
        if (!parseNumber(value, 65535, number))
            throw SimOptionError("--port needs a number from 0 to 65535");
        options.port = static_cast<int>(number);
    } else if (name == "data") {
        if (value.empty())
            throw SimOptionError("--data needs a file or directory");
        // Paths accumulate in the order given, so --data is repeatable.
        options.dataPaths.push_back(resolve(value));
    } else if (name == "state") {
        if (value.empty())
            throw SimOptionError("--state needs a file name");
        options.statePath = resolve(value);
    } else if (name == "read-community") {
        checkCommunity("--read-community", value);
        options.readCommunity = value;
    } else if (name == "write-community") {
        checkCommunity("--write-community", value);
        options.writeCommunity = value;
    } else if (name == "user") {
        addUser(options, simParseUser(value));
    } else if (name == "user-file") {
        if (value.empty())
            throw SimOptionError("--user-file needs a file name");
        applyUserFile(options, resolve(value));
    } else if (name == "no-default-users") {
        options.defaultUsers = false;
    } else if (name == "config") {
        // Only one level of configuration file is allowed, which also rules out a file that names
        // itself.
        if (fromConfig)
            throw SimOptionError("a configuration file cannot name another one");
        applyConfigFile(options, value);
    } else if (name == "engine-id") {
        // An optional 0x prefix is stripped. The rest must be an even number of hex digits, from
        // 10 to 64, that is 5 to 32 octets. "0x8000000001" is stored as "8000000001" (5 octets),
        // with its letter case kept.
        std::string hex = value;
        if (hex.rfind("0x", 0) == 0 || hex.rfind("0X", 0) == 0)
            hex.erase(0, 2);
        const bool isHex = std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); });
        if (!isHex || hex.size() % 2 || hex.size() < 10 || hex.size() > 64)
            throw SimOptionError("--engine-id needs 5 to 32 octets in hexadecimal");
        options.engineId = hex;
    } else if (name == "live-links") {
        options.liveLinks = true;
    } else if (name == "live-interval") {
        if (!parseNumber(value, 3600000, number) || number < 100)
            throw SimOptionError("--live-interval needs milliseconds from 100 to 3600000");
        options.liveIntervalMs = static_cast<unsigned>(number);
    } else if (name == "seed") {
        // seedGiven records that a seed was given, so an explicit 0 can be told apart from no
        // seed.
        if (!parseNumber(value, 0xFFFFFFFFull, number))
            throw SimOptionError("--seed needs an unsigned 32-bit number");
        options.seed = static_cast<unsigned>(number);
        options.seedGiven = true;
    } else if (name == "bench-table") {
        if (!parseNumber(value, 1000000, number))
            throw SimOptionError("--bench-table needs a row count from 0 to 1000000");
        options.benchRows = static_cast<unsigned>(number);
    } else if (name == "delay") {
        if (!parseNumber(value, 60000, number))
            throw SimOptionError("--delay needs milliseconds from 0 to 60000");
        options.delayMs = static_cast<unsigned>(number);
    } else if (name == "loss") {
        if (!parseNumber(value, 100, number))
            throw SimOptionError("--loss needs a percentage from 0 to 100");
        options.lossPercent = static_cast<unsigned>(number);
    } else if (name == "bulk-max") {
        if (!parseNumber(value, 1000000, number))
            throw SimOptionError("--bulk-max needs a binding count from 0 to 1000000");
        options.bulkMax = static_cast<unsigned>(number);
    } else if (name == "bulk-error") {
        options.bulkError = true;
    } else if (name == "max-msg") {
        // 0 or 484 to 65507: 400 is refused, and 0 is stored as is.
        if (!parseNumber(value, 65507, number) || (number != 0 && number < 484))
            throw SimOptionError("--max-msg needs a message size from 484 to 65507 bytes (0: the UDP limit)");
        options.maxMessage = static_cast<unsigned>(number);
    } else if (name == "cost-us") {
        if (!parseNumber(value, 1000000, number))
            throw SimOptionError("--cost-us needs microseconds from 0 to 1000000");
        options.costUs = static_cast<unsigned>(number);
    } else if (name == "refuse-writes") {
        // writeErrorStatus returns 0 for anything it does not know, and 0 doubles as the failure
        // test here.
        options.refuseWrites = writeErrorStatus(value);
        if (options.refuseWrites == 0)
            throw SimOptionError("--refuse-writes needs an error status: a name such as noAccess or genErr, "
                                 "or its number from 1 to 18");
    } else if (name == "help") {
        // Only sets the flag. Parsing goes on, so a later bad argument still throws.
        options.help = true;
    }
}

// Names are compared exactly. simParseOptions adds the built-in users without this check, skipping
// those whose names are already taken.
void addUser(SimOptions &options, const SimUser &user)
{
    auto same = [&](const SimUser &other) { return other.name == user.name; };
    if (std::any_of(options.users.begin(), options.users.end(), same))
        throw SimOptionError("--user " + ShortText(user.name) + " given twice");
    options.users.push_back(user);
}

void applyConfigFile(SimOptions &options, const std::string &path)
{
    std::string text;
    std::string error;
    if (!simReadFile(path, "configuration file", text, error))
        throw SimOptionError(path + ": " + error);
    std::istringstream in(text);
    // A bare file name has an empty parent path; "." is passed instead (see applyOption's call),
    // so its relative paths stay relative to the working directory.
    const std::string baseDir = std::filesystem::path(path).parent_path().string();
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        // A '#' anywhere ends the line, so no value can contain one. safeWord and the user-name
        // rule refuse '#' anyway.
        if (const auto hash = line.find('#'); hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string name;
        std::string value;
        std::string extra;
        if (!(words >> name))
            continue;
        // A third word lands in extra and makes the line invalid. A value therefore cannot contain
        // blanks.
        words >> value >> extra;
        try {
            const OptionSpec *known = findOption(name);
            // "help" is in the table but refused here, as a file cannot ask for the help text.
            if (!known || name == "help")
                throw SimOptionError("unknown setting '" + ShortText(name) + "'");
            // takesValue equals value.empty() exactly when a needed value is missing or a switch
            // was given one.
            if (known->takesValue == value.empty() || !extra.empty())
                throw SimOptionError(known->takesValue ? "'" + ShortText(name) + "' needs exactly one value"
                                                      : "'" + ShortText(name) + "' takes no value");
            applyOption(options, name, value, baseDir.empty() ? "." : baseDir, true);
        } catch (const SimOptionError &error) {
            throw SimOptionError(path + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
}

} // namespace

// Derived only from which protocols are set. simParseUser never sets privacy without
// authentication, since five parts include the three of authNoPriv.
std::string SimUser::level() const
{
    if (authProtocol.empty())
        return "noauth";
    return privProtocol.empty() ? "auth" : "priv";
}

// Added by simParseOptions unless --no-default-users is given, and only for names no given user
// already has.
std::vector<SimUser> simDefaultUsers()
{
    return {
        {"simpriv", "SHA", "qsxsim-auth", "AES", "qsxsim-priv"},
        {"simmd5", "MD5", "qsxsim-auth", "DES", "qsxsim-priv"},
        {"simauth", "SHA", "qsxsim-auth", "", ""},
    };
}

// Accepts 1, 3 or 5 colon-separated parts. Protocols are upper-cased, then aliases are folded:
// "sha-1" becomes "SHA" and "aes128" becomes "AES". Error messages may quote a shortened protocol
// text, but never a password.
SimUser simParseUser(const std::string &text)
{
    const auto parts = split(text, ':');
    if (parts.size() != 1 && parts.size() != 3 && parts.size() != 5)
        throw SimOptionError("--user needs NAME, NAME:AUTHPROTO:AUTHPASS or NAME:AUTHPROTO:AUTHPASS:PRIVPROTO:PRIVPASS");
    SimUser user;
    user.name = parts[0];
    // 1 to 32 characters, each a letter, digit, '_', '-' or '.'. The lambda takes unsigned char
    // for the same reason as upper().
    const bool nameOk = !user.name.empty() && user.name.size() <= 32
        && std::all_of(user.name.begin(), user.name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; });
    if (!nameOk)
        throw SimOptionError("user name must be 1 to 32 letters, digits, '_', '-' or '.'");
    // Passwords share the community character rule, with 8 to 64 characters.
    auto checkPassword = [](const std::string &password) {
        if (password.size() < 8 || password.size() > 64 || !safeWord(password))
            throw SimOptionError("passwords must be 8 to 64 printable characters without blanks, quotes, '\\' or '#'");
    };
    if (parts.size() >= 3) {
        user.authProtocol = upper(parts[1]);
        if (user.authProtocol == "SHA1" || user.authProtocol == "SHA-1")
            user.authProtocol = "SHA";
        if (user.authProtocol != "MD5" && user.authProtocol != "SHA")
            throw SimOptionError("unsupported authentication protocol " + ShortText(parts[1]) + " (MD5 or SHA)");
        checkPassword(parts[2]);
        user.authPassword = parts[2];
    }
    if (parts.size() == 5) {
        user.privProtocol = upper(parts[3]);
        if (user.privProtocol == "AES128" || user.privProtocol == "AES-128")
            user.privProtocol = "AES";
        if (user.privProtocol != "DES" && user.privProtocol != "AES")
            throw SimOptionError("unsupported privacy protocol " + ShortText(parts[3]) + " (DES or AES)");
        checkPassword(parts[4]);
        user.privPassword = parts[4];
    }
    return user;
}

// Every argument must be an option. "--port 1161" and "--port=1161" are equal. With the first form
// the next argument is taken as the value even when it begins with "--". An empty value such as
// "--data=" reaches applyOption, which decides whether to refuse it.
SimOptions simParseOptions(const std::vector<std::string> &arguments)
{
    SimOptions options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string &argument = arguments[i];
        if (argument.rfind("--", 0) != 0)
            throw SimOptionError("unexpected argument '" + ShortText(argument) + "' (see --help)");
        std::string name = argument.substr(2);
        std::string value;
        bool hasValue = false;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.erase(eq);
            hasValue = true;
        }
        const OptionSpec *known = findOption(name);
        if (!known)
            throw SimOptionError("unknown option --" + ShortText(name) + " (see --help)");
        if (known->takesValue && !hasValue) {
            if (i + 1 >= arguments.size())
                throw SimOptionError("--" + ShortText(name) + " needs a value");
            value = arguments[++i];
        } else if (!known->takesValue && hasValue) {
            throw SimOptionError("--" + ShortText(name) + " takes no value");
        }
        applyOption(options, name, value, {}, false);
    }
    // Done after the loop, so --no-default-users works wherever it appears and given users keep
    // their entries.
    if (options.defaultUsers) {
        for (const auto &user : simDefaultUsers()) {
            auto same = [&](const SimUser &other) { return other.name == user.name; };
            if (std::none_of(options.users.begin(), options.users.end(), same))
                options.users.push_back(user);
        }
    }
    // Checked after every option is read, as either community may come first or only in a
    // configuration file.
    if (options.readCommunity == options.writeCommunity)
        throw SimOptionError("the read and write communities must differ");
    return options;
}

// The ranges and defaults in this text are separate from the checks in applyOption; a change to
// one needs the same change in the other.
std::string simHelpText()
{
    return R"(Usage: qsx-sim [OPTION...]

A simulated Korvane QSX-5100-XT switch: an SNMP v1/v2c/v3 agent on the
loopback interface serving an in-memory MIB loaded from data files.

Options (each also accepted as --NAME=VALUE):
  --port N               UDP port on 127.0.0.1 (default 0: pick a free port).
                         The agent prints "qsx-sim listening on udp:127.0.0.1:PORT".
  --data PATH            data file, or directory whose *.sim files are loaded in
                         name order; repeatable (default: sim-data beside the
                         program, else the installed share/qsx5100xt/sim-data).
                         A malformed line stops the start with FILE:LINE: reason.
  --state FILE           load FILE at start when it exists and keep the writable
                         state saved in it: a SET is answered only once its
                         change is on disk (SETs arriving together share one
                         write), changes the device makes by itself are saved
                         too, and so is all at exit; written atomically. This
                         is the only file the simulator writes.
  --read-community S     SNMPv1/v2c read community (default "tarnup").
  --write-community S    SNMPv1/v2c write community (default "kelvoss").
  --user USER            SNMPv3 user with read-write access; repeatable. USER is
                         NAME:AUTHPROTO:AUTHPASS:PRIVPROTO:PRIVPASS (authPriv),
                         NAME:AUTHPROTO:AUTHPASS (authNoPriv) or NAME (noAuthNoPriv).
                         AUTHPROTO is MD5 or SHA, PRIVPROTO DES or AES (AES-128);
                         passwords have 8 to 64 characters. Other local users
                         can read them in the process list: prefer --user-file.
  --user-file FILE       SNMPv3 users from FILE, one USER as for --user per line
                         ("#" starts a comment line); FILE must be yours and
                         private (chmod 600), else it is refused; repeatable.
  --no-default-users     do not create the built-in test users below.
  --config FILE          read options from FILE: one "NAME VALUE" (or "NAME" for
                         a switch) per line, NAME being an option without "--";
                         "#" starts a comment; relative paths are taken from
                         the file's directory.
  --engine-id HEX        fixed SNMPv3 engine ID (5 to 32 octets), so that it stays
                         the same across restarts.
  --live-links           port links go up and down over time (front panel LEDs,
                         ifOperStatus, ifLastChange, ifSpeed follow).
  --live-interval MS     time between two link changes (default 3000).
  --seed N               seed of the link changes and of --loss (default: from
                         the clock for the links, 0 for --loss).
  --bench-table ROWS     add a 5-column read-only table with ROWS rows under
                         1.3.6.1.4.1.32473.99.1.1 (INTEGER index, DisplayString,
                         Counter32, IpAddress, INTEGER read-write).
  --delay MS             every answer leaves MS milliseconds later (a slow link;
                         other requests are served meanwhile).
  --loss PERCENT         drop that share of the requests unanswered (seeded).
  --bulk-max N           answer tooBig to a GETBULK that asks for more than N
                         bindings (max-repetitions times the bindings sent).
  --bulk-error           answer genErr to every GETBULK.
  --max-msg BYTES        largest message the agent sends (484 to 65507; default
                         65507, what UDP carries); SNMPv3 messages advertise it.
                         A larger answer gets tooBig.
  --cost-us N            every binding answered costs N microseconds of agent
                         time: answers wait for the agent, one after another.
  --refuse-writes ERR    answer every SET with the error status ERR (a name
                         such as noAccess, notWritable, genErr or
                         commitFailed, or its number from 1 to 18) and change
                         nothing, as an agent that refuses writes.
  --help                 show this text and exit.
  --version              show the version and exit.

Built-in SNMPv3 test users (simulator credentials only, not the module's):
  simpriv  SHA "qsxsim-auth" AES "qsxsim-priv"  (authPriv)
  simmd5   MD5 "qsxsim-auth" DES "qsxsim-priv"  (authPriv)
  simauth  SHA "qsxsim-auth"                    (authNoPriv)

Stop it with Ctrl+C or SIGTERM; it saves the state file (when given) first.
It writes no core dump (it holds the users' keys) unless the environment
variable QSX_CORE_DUMPS is 1.
Data, state and configuration files are regular files of at most 64 MiB.
Example:
  qsx-sim --port 1161 &
  snmpget -v2c -c tarnup 127.0.0.1:1161 1.3.6.1.2.1.1.1.0
)";
}
