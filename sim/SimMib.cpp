#include "SimMib.h"

#include "SimFiles.h"
#include "support/KvHex.h"
#include "support/KvText.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <filesystem>
#include <sstream>

namespace {

constexpr size_t kMaxOctetString = 65535;
constexpr size_t kMaxOidLength = 128;

// The subtrees the agent serves; every object must lie in one of them.
const std::vector<SimOid> &servedRoots()
{
    static const std::vector<SimOid> roots = {
        {1, 0, 8802},          // IEEE 802.1 (802.1X PAE, LLDP)
        {1, 3, 6, 1, 2, 1},    // MIB-II and the standard MIBs under it
        {1, 3, 6, 1, 4, 1},    // enterprises (the maker's arc and the benchmark table)
        {1, 3, 6, 1, 6, 3},    // SNMPv3 framework MIBs
        {1, 3, 111},           // IEEE 802.1ag CFM
    };
    return roots;
}

bool parseSigned(const std::string &text, long long &out)
{
    if (text.empty())
        return false;
    const char *begin = text.data();
    const char *end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

bool parseUnsigned(const std::string &text, unsigned long long &out)
{
    if (text.empty() || text[0] == '-' || text[0] == '+')
        return false;
    const char *begin = text.data();
    const char *end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, out);
    return ec == std::errc() && ptr == end;
}

std::string quoteBytes(const std::string &bytes)
{
    bool printable = std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 && u < 0x7f;
    });
    if (printable) {
        std::string out = "\"";
        for (char c : bytes) {
            if (c == '"' || c == '\\')
                out += '\\';
            out += c;
        }
        return out + "\"";
    }
    static const char digits[] = "0123456789ABCDEF";
    std::string out = "0x";
    for (char c : bytes) {
        const auto u = static_cast<unsigned char>(c);
        out += digits[u >> 4];
        out += digits[u & 15];
    }
    return out;
}

std::pair<std::string, std::string> splitAttribute(const std::string &token)
{
    const auto eq = token.find('=');
    if (eq == std::string::npos)
        return {token, {}};
    return {token.substr(0, eq), token.substr(eq + 1)};
}

// The position just after the closing quote of the string literal that
// starts text; npos when it is not closed.
size_t closingQuote(const std::string &text)
{
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::string::npos;
}

std::optional<SimAccess> parseAccess(const std::string &text)
{
    if (text == "na")
        return SimAccess::NotAccessible;
    if (text == "ro")
        return SimAccess::ReadOnly;
    if (text == "rw")
        return SimAccess::ReadWrite;
    if (text == "rc")
        return SimAccess::ReadCreate;
    return std::nullopt;
}

// "LOW..HIGH" of a range= attribute or a ranged integer index.
std::pair<long long, long long> parseRange(const std::string &value)
{
    const auto dots = value.find("..");
    long long lo = 0;
    long long hi = 0;
    if (dots == std::string::npos || !parseSigned(value.substr(0, dots), lo)
        || !parseSigned(value.substr(dots + 2), hi) || lo > hi)
        throw SimDataError("bad range '" + ShortText(value) + "' (expected LOW..HIGH)");
    return {lo, hi};
}

std::optional<SimIndexKind> parseIndexKind(const std::string &text)
{
    if (text == "integer")
        return SimIndexKind::Integer;
    if (text == "ipaddress")
        return SimIndexKind::IpAddress;
    if (text == "string")
        return SimIndexKind::String;
    if (text == "mac")
        return SimIndexKind::Mac;
    if (text == "istring")
        return SimIndexKind::ImpliedString;
    if (text == "oid")
        return SimIndexKind::Oid;
    if (text == "ioid")
        return SimIndexKind::ImpliedOid;
    if (text == "ipv6")
        return SimIndexKind::Ipv6;
    return std::nullopt;
}

bool isImplied(SimIndexKind kind)
{
    return kind == SimIndexKind::ImpliedString || kind == SimIndexKind::ImpliedOid;
}

bool isLengthPrefixed(SimIndexKind kind)
{
    return kind == SimIndexKind::String || kind == SimIndexKind::Oid;
}

SimType indexValueType(SimIndexKind kind)
{
    switch (kind) {
    case SimIndexKind::Integer:
        return SimType::Integer;
    case SimIndexKind::IpAddress:
        return SimType::IpAddress;
    case SimIndexKind::String:
    case SimIndexKind::Mac:
    case SimIndexKind::ImpliedString:
    case SimIndexKind::Ipv6:
        return SimType::OctetString;
    case SimIndexKind::Oid:
    case SimIndexKind::ImpliedOid:
        return SimType::ObjectId;
    }
    return SimType::Integer;
}

// Length in sub-identifiers of the index component starting at `pos`, or 0 when malformed.
size_t indexComponentLength(SimIndexKind kind, const SimOid &index, size_t pos)
{
    const size_t left = index.size() - pos;
    switch (kind) {
    case SimIndexKind::Integer:
        return left >= 1 && index[pos] <= 2147483647u ? 1 : 0;
    case SimIndexKind::IpAddress:
        if (left < 4)
            return 0;
        for (size_t i = 0; i < 4; ++i)
            if (index[pos + i] > 255)
                return 0;
        return 4;
    case SimIndexKind::Mac:
    case SimIndexKind::Ipv6: {
        const size_t octets = kind == SimIndexKind::Mac ? 6 : 16;
        if (left < octets)
            return 0;
        for (size_t i = 0; i < octets; ++i)
            if (index[pos + i] > 255)
                return 0;
        return octets;
    }
    case SimIndexKind::ImpliedString:
        for (size_t i = pos; i < index.size(); ++i)
            if (index[i] > 255)
                return 0;
        return left;   // may be empty: the whole rest
    case SimIndexKind::ImpliedOid:
        return left;
    case SimIndexKind::Oid:
        return left >= 1 && index[pos] <= left - 1 ? index[pos] + 1 : 0;
    case SimIndexKind::String: {
        if (left < 1 || index[pos] > left - 1)
            return 0;
        const size_t length = index[pos];
        for (size_t i = 1; i <= length; ++i)
            if (index[pos + i] > 255)
                return 0;
        return length + 1;
    }
    }
    return 0;
}

SimValue zeroValue(SimType type)
{
    SimValue value;
    value.type = type;
    if (type == SimType::IpAddress)
        value.bytes.assign(4, '\0');
    if (type == SimType::ObjectId)
        value.oid = {0, 0};
    return value;
}

} // namespace

std::string simOidText(const SimOid &oid)
{
    std::string out;
    for (size_t i = 0; i < oid.size(); ++i) {
        if (i)
            out += '.';
        out += std::to_string(oid[i]);
    }
    return out;
}

std::optional<SimOid> simParseOid(const std::string &text)
{
    std::string body = text;
    if (!body.empty() && body[0] == '.')
        body.erase(0, 1);
    if (body.empty())
        return std::nullopt;
    SimOid oid;
    size_t start = 0;
    while (true) {
        const size_t dot = body.find('.', start);
        const std::string part = body.substr(start, dot == std::string::npos ? std::string::npos : dot - start);
        unsigned long long value = 0;
        if (!parseUnsigned(part, value) || value > 0xFFFFFFFFull)
            return std::nullopt;
        oid.push_back(static_cast<uint32_t>(value));
        if (oid.size() > kMaxOidLength)
            return std::nullopt;
        if (dot == std::string::npos)
            break;
        start = dot + 1;
    }
    return oid;
}

bool simOidStartsWith(const SimOid &oid, const SimOid &prefix)
{
    return oid.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), oid.begin());
}

std::string simTypeName(SimType type)
{
    switch (type) {
    case SimType::Integer:
        return "integer";
    case SimType::OctetString:
        return "string";
    case SimType::ObjectId:
        return "oid";
    case SimType::IpAddress:
        return "ipaddress";
    case SimType::Counter32:
        return "counter32";
    case SimType::Gauge32:
        return "gauge32";
    case SimType::TimeTicks:
        return "timeticks";
    case SimType::Counter64:
        return "counter64";
    }
    return "?";
}

std::optional<SimType> simParseType(const std::string &name, bool *displayString)
{
    if (displayString)
        *displayString = false;
    for (SimType type : {SimType::Integer, SimType::OctetString, SimType::ObjectId, SimType::IpAddress,
                         SimType::Counter32, SimType::Gauge32, SimType::TimeTicks, SimType::Counter64}) {
        if (simTypeName(type) == name)
            return type;
    }
    if (name == "displaystring") {
        if (displayString)
            *displayString = true;
        return SimType::OctetString;
    }
    return std::nullopt;
}

SimValue simParseValue(SimType type, const std::string &text)
{
    SimValue value;
    value.type = type;
    switch (type) {
    case SimType::Integer:
        if (!parseSigned(text, value.integer) || value.integer < INT32_MIN || value.integer > INT32_MAX)
            throw SimDataError("'" + ShortText(text) + "' is not a 32-bit integer");
        break;
    case SimType::Counter32:
    case SimType::Gauge32:
    case SimType::TimeTicks:
        if (!parseUnsigned(text, value.unsignedValue) || value.unsignedValue > 0xFFFFFFFFull)
            throw SimDataError("'" + ShortText(text) + "' is not an unsigned 32-bit number");
        break;
    case SimType::Counter64:
        if (!parseUnsigned(text, value.unsignedValue))
            throw SimDataError("'" + ShortText(text) + "' is not an unsigned 64-bit number");
        break;
    case SimType::IpAddress: {
        auto oid = simParseOid(text);
        if (!oid || oid->size() != 4 || text[0] == '.'
            || std::any_of(oid->begin(), oid->end(), [](uint32_t v) { return v > 255; }))
            throw SimDataError("'" + ShortText(text) + "' is not an IPv4 address");
        for (uint32_t v : *oid)
            value.bytes += static_cast<char>(v);
        break;
    }
    case SimType::ObjectId: {
        auto oid = simParseOid(text);
        if (!oid || oid->size() < 2)
            throw SimDataError("'" + ShortText(text) + "' is not an object identifier");
        value.oid = *oid;
        break;
    }
    case SimType::OctetString:
        if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
            for (size_t i = 1; i + 1 < text.size(); ++i) {
                char c = text[i];
                if (c != '\\') {
                    value.bytes += c;
                    continue;
                }
                if (i + 2 >= text.size())
                    throw SimDataError("string ends in a lone backslash");
                c = text[++i];
                switch (c) {
                case 'n':
                    value.bytes += '\n';
                    break;
                case 't':
                    value.bytes += '\t';
                    break;
                case 'r':
                    value.bytes += '\r';
                    break;
                case '"':
                case '\\':
                    value.bytes += c;
                    break;
                case 'x': {
                    const int hi = i + 1 < text.size() - 1 ? HexDigitValue(text[i + 1]) : -1;
                    const int lo = i + 2 < text.size() - 1 ? HexDigitValue(text[i + 2]) : -1;
                    if (hi < 0 || lo < 0)
                        throw SimDataError("\\x needs two hexadecimal digits");
                    value.bytes += static_cast<char>(hi * 16 + lo);
                    i += 2;
                    break;
                }
                default:
                    throw SimDataError(std::string("unknown escape \\") + c);
                }
            }
        } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
            if (text.size() % 2 != 0)
                throw SimDataError("hexadecimal string '" + ShortText(text) + "' has an odd number of digits");
            for (size_t i = 2; i < text.size(); i += 2) {
                const int hi = HexDigitValue(text[i]);
                const int lo = HexDigitValue(text[i + 1]);
                if (hi < 0 || lo < 0)
                    throw SimDataError("'" + ShortText(text) + "' is not a hexadecimal string");
                value.bytes += static_cast<char>(hi * 16 + lo);
            }
        } else {
            throw SimDataError("string value '" + ShortText(text) + "' must be \"quoted\" or 0x-hexadecimal");
        }
        if (value.bytes.size() > kMaxOctetString)
            throw SimDataError("string longer than 65535 octets");
        break;
    }
    return value;
}

std::string simValueText(const SimValue &value)
{
    switch (value.type) {
    case SimType::Integer:
        return std::to_string(value.integer);
    case SimType::Counter32:
    case SimType::Gauge32:
    case SimType::TimeTicks:
    case SimType::Counter64:
        return std::to_string(value.unsignedValue);
    case SimType::IpAddress: {
        std::string out;
        for (size_t i = 0; i < value.bytes.size(); ++i) {
            if (i)
                out += '.';
            out += std::to_string(static_cast<unsigned char>(value.bytes[i]));
        }
        return out;
    }
    case SimType::ObjectId:
        return simOidText(value.oid);
    case SimType::OctetString:
        return quoteBytes(value.bytes);
    }
    return {};
}

namespace {

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool validDateAndTime(const std::string &b)
{
    if (b.size() != 8 && b.size() != 11)
        return false;
    auto octet = [&b](size_t k) { return static_cast<unsigned char>(b[k]); };
    const int year = octet(0) * 256 + octet(1);
    const int month = octet(2);
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return false;
    const int monthDays = days[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
    if (octet(3) < 1 || octet(3) > monthDays || octet(4) > 23 || octet(5) > 59 || octet(6) > 60 || octet(7) > 9)
        return false;
    return b.size() == 8 || ((b[8] == '+' || b[8] == '-') && octet(9) <= 14 && octet(10) <= 59);
}

bool validTimeOfDay(const std::string &b)
{
    if (b.size() != 8 || b[2] != ':' || b[5] != ':')
        return false;
    for (size_t k : {0, 1, 3, 4, 6, 7})
        if (b[k] < '0' || b[k] > '9')
            return false;
    auto field = [&b](size_t k) { return (b[k] - '0') * 10 + (b[k + 1] - '0'); };
    return field(0) <= 23 && field(3) <= 59 && field(6) <= 59;
}

} // namespace

int simCheckValue(const SimObjectDef &def, const SimValue &value)
{
    if (value.type != def.type)
        return SimWrongType;
    switch (value.type) {
    case SimType::OctetString: {
        const size_t max = def.size ? def.size->second : kMaxOctetString;
        const size_t min = def.size ? def.size->first : 0;
        if (value.bytes.size() < min || value.bytes.size() > max)
            return SimWrongLength;
        if ((def.format == SimFormat::DateAndTime && !validDateAndTime(value.bytes))
            || (def.format == SimFormat::TimeOfDay && !validTimeOfDay(value.bytes)))
            return SimWrongValue;
        break;
    }
    case SimType::IpAddress:
        if (value.bytes.size() != 4)
            return SimWrongLength;
        break;
    case SimType::ObjectId:
        if (value.oid.size() < 2 || value.oid.size() > kMaxOidLength)
            return SimWrongLength;
        break;
    case SimType::Integer:
        if (value.integer < INT32_MIN || value.integer > INT32_MAX)
            return SimWrongValue;
        if (!def.enums.empty() && std::find(def.enums.begin(), def.enums.end(), value.integer) == def.enums.end())
            return SimWrongValue;
        if (def.range && (value.integer < def.range->first || value.integer > def.range->second))
            return SimWrongValue;
        break;
    case SimType::Counter32:
    case SimType::Gauge32:
    case SimType::TimeTicks:
        if (value.unsignedValue > 0xFFFFFFFFull)
            return SimWrongValue;
        [[fallthrough]];
    case SimType::Counter64:
        if (def.range
            && (static_cast<long long>(value.unsignedValue) < def.range->first
                || value.unsignedValue > static_cast<unsigned long long>(def.range->second)))
            return SimWrongValue;
        break;
    }
    return SimNoError;
}

std::vector<std::string> simTokenize(const std::string &line)
{
    std::vector<std::string> tokens;
    std::string current;
    bool inToken = false;
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            current += c;
            if (c == '\\' && i + 1 < line.size()) {
                current += line[++i];
            } else if (c == '"') {
                quoted = false;
            }
            continue;
        }
        if (c == '#' && !inToken)
            break;
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inToken)
                tokens.push_back(current);
            current.clear();
            inToken = false;
            continue;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            throw SimDataError("control character in line");
        inToken = true;
        current += c;
        if (c == '"')
            quoted = true;
    }
    if (quoted)
        throw SimDataError("unterminated string");
    if (inToken)
        tokens.push_back(current);
    return tokens;
}

SimMib::SimMib()
    : m_start(std::chrono::steady_clock::now())
{
}

void SimMib::loadPath(const std::string &path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        std::vector<fs::path> files;
        for (const auto &entry : fs::directory_iterator(path, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".sim")
                files.push_back(entry.path());
        }
        if (ec)
            throw SimDataError(path + ": cannot list the directory: " + ec.message());
        if (files.empty())
            throw SimDataError(path + ": no *.sim data files in the directory");
        std::sort(files.begin(), files.end());
        for (const auto &file : files)
            loadPath(file.string());
        return;
    }
    std::string text;
    std::string error;
    if (!simReadFile(path, "file", text, error))
        throw SimDataError(path + ": " + error);
    loadText(text, path);
}

void SimMib::loadText(const std::string &text, const std::string &name)
{
    size_t lineNumber = 0;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        ++lineNumber;
        const std::string line = text.substr(start, end - start);
        start = end + 1;
        try {
            if (line.find('\0') != std::string::npos)
                throw SimDataError("NUL character in line");
            const auto tokens = simTokenize(line);
            if (!tokens.empty())
                processLine(tokens);
        } catch (const SimDataError &error) {
            throw SimDataError(name + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    m_stateText.clear();
}

void SimMib::processLine(const std::vector<std::string> &tokens)
{
    const std::string &keyword = tokens[0];
    if (keyword == "scalar")
        declareScalar(tokens);
    else if (keyword == "table")
        declareTable(tokens);
    else if (keyword == "column")
        declareColumn(tokens);
    else if (keyword == "row")
        addRowLine(tokens);
    else if (keyword == "set")
        setLine(tokens);
    else if (keyword == "clear")
        clearLine(tokens);
    else
        throw SimDataError("unknown keyword '" + ShortText(keyword) + "' (expected scalar, table, column, row, set or clear)");
}

namespace {

SimOid requireOid(const std::string &text, const char *what)
{
    auto oid = simParseOid(text);
    if (!oid || oid->size() < 2)
        throw SimDataError(std::string("'") + ShortText(text) + "' is not a valid " + what);
    return *oid;
}

void requireServed(const SimOid &oid)
{
    for (const auto &root : servedRoots())
        if (simOidStartsWith(oid, root) && oid.size() > root.size())
            return;
    throw SimDataError(ShortText(simOidText(oid)) + " lies outside the served subtrees");
}

} // namespace

void SimMib::parseAttributes(SimObjectDef &def, const std::vector<std::string> &tokens, size_t first, size_t last)
{
    for (size_t i = first; i < last; ++i) {
        const auto [key, value] = splitAttribute(tokens[i]);
        if (key == "range") {
            const auto range = parseRange(value);
            if (def.type == SimType::OctetString || def.type == SimType::IpAddress || def.type == SimType::ObjectId)
                throw SimDataError("range= applies to numbers only");
            def.range = range;
        } else if (key == "size") {
            const auto dots = value.find("..");
            unsigned long long lo = 0;
            unsigned long long hi = 0;
            bool ok = dots == std::string::npos
                ? parseUnsigned(value, lo) && (hi = lo, true)
                : parseUnsigned(value.substr(0, dots), lo) && parseUnsigned(value.substr(dots + 2), hi);
            if (!ok || lo > hi || hi > kMaxOctetString)
                throw SimDataError("bad size '" + ShortText(value) + "' (expected N or LOW..HIGH, at most 65535)");
            if (def.type != SimType::OctetString)
                throw SimDataError("size= applies to strings only");
            def.size = {lo, hi};
        } else if (key == "enum") {
            if (def.type != SimType::Integer)
                throw SimDataError("enum= applies to integers only");
            std::stringstream list(value);
            std::string item;
            while (std::getline(list, item, ',')) {
                long long v = 0;
                if (!parseSigned(item, v))
                    throw SimDataError("bad enumeration value '" + ShortText(item) + "'");
                def.enums.push_back(v);
            }
            if (def.enums.empty())
                throw SimDataError("empty enumeration");
        } else if (key == "format") {
            if (def.type != SimType::OctetString)
                throw SimDataError("format= applies to strings only");
            if (value == "dateandtime")
                def.format = SimFormat::DateAndTime;
            else if (value == "hh:mm:ss")
                def.format = SimFormat::TimeOfDay;
            else
                throw SimDataError("bad format '" + ShortText(value) + "' (expected dateandtime or hh:mm:ss)");
        } else if (key == "default") {
            def.defaultValue = simParseValue(def.type, value);
        } else if (key == "index") {
            long long part = 0;
            if (!parseSigned(value, part) || part < 1 || part > 16)
                throw SimDataError("bad index component '" + ShortText(value) + "'");
            def.indexPart = static_cast<int>(part);
        } else if (key == "uptime" && value.empty() && tokens[i] == "uptime") {
            if (def.type != SimType::TimeTicks)
                throw SimDataError("uptime applies to timeticks only");
            def.uptime = true;
        } else if (key == "action") {
            // action=VALUE:clear:TABLE-ENTRY, action=VALUE:restart,
            // action=VALUE:set:TARGET=V or action=VALUE:after:MS:TARGET=V
            // (TARGET: a declared scalar instance, or "self")
            static const char *expected = " (expected VALUE:clear:ENTRY, VALUE:restart, VALUE:set:TARGET=V or VALUE:after:MS:TARGET=V)";
            // A string object's VALUE is matched against the text written: a
            // literal ("text" or 0xHEX) or, unquoted, the text itself.
            const bool isString = def.type == SimType::OctetString;
            const size_t closing = isString && !value.empty() && value[0] == '"' ? closingQuote(value) : 0;
            const auto colon = closing == std::string::npos ? closing : value.find(':', closing);
            SimAction action;
            if (colon == std::string::npos)
                throw SimDataError("bad action '" + ShortText(value) + "'" + expected);
            if (isString) {
                const std::string literal = value.substr(0, colon);
                try {
                    const bool plain = literal.empty() || (literal[0] != '"' && literal.rfind("0x", 0) != 0
                                                           && literal.rfind("0X", 0) != 0);
                    action.text = plain ? literal : simParseValue(SimType::OctetString, literal).bytes;
                } catch (const SimDataError &) {
                    throw SimDataError("bad action '" + ShortText(value) + "'" + expected);
                }
            } else if (!parseSigned(value.substr(0, colon), action.value)) {
                throw SimDataError("bad action '" + ShortText(value) + "'" + expected);
            }
            if (def.actions.size() >= kSimMaxActions)
                throw SimDataError("more than " + std::to_string(kSimMaxActions) + " actions on one object");
            std::string rest = value.substr(colon + 1);
            if (rest == "restart") {
                action.kind = "restart";
            } else if (rest.rfind("clear:", 0) == 0) {
                action.kind = "clear";
                action.target = requireOid(rest.substr(6), "table entry");
                if (!tableByEntry(action.target))
                    throw SimDataError("action clears an undeclared table " + ShortText(simOidText(action.target)));
            } else if (rest.rfind("set:", 0) == 0 || rest.rfind("after:", 0) == 0) {
                action.kind = "set";
                if (rest.rfind("after:", 0) == 0) {
                    rest = rest.substr(6);
                    const auto msEnd = rest.find(':');
                    long long ms = 0;
                    if (msEnd == std::string::npos || !parseSigned(rest.substr(0, msEnd), ms) || ms < 1 || ms > 3600000)
                        throw SimDataError("bad action delay in '" + ShortText(value) + "' (1 to 3600000 ms)");
                    action.after = std::chrono::milliseconds(ms);
                    rest = rest.substr(msEnd + 1);
                } else {
                    rest = rest.substr(4);
                }
                const auto equals = rest.find('=');
                if (equals == std::string::npos)
                    throw SimDataError("bad action '" + ShortText(value) + "'" + expected);
                const std::string target = rest.substr(0, equals);
                const SimObjectDef *targetDef = &def;
                if (target != "self") {
                    action.target = requireOid(target, "object instance");
                    targetDef = scalarDef(action.target);
                    if (!targetDef)
                        throw SimDataError("action sets an undeclared scalar " + ShortText(target));
                }
                action.setTo = simParseValue(targetDef->type, rest.substr(equals + 1));
                if (targetDef != &def && simCheckValue(*targetDef, action.setTo) != SimNoError)
                    throw SimDataError("action value does not fit " + ShortText(target));
            } else {
                throw SimDataError("bad action '" + ShortText(value) + "'" + expected);
            }
            def.actions.push_back(action);
        } else {
            throw SimDataError("unknown attribute '" + ShortText(tokens[i]) + "'");
        }
    }
    if (def.defaultValue && simCheckValue(def, *def.defaultValue) != SimNoError)
        throw SimDataError("default value does not fit the object's type, size, range or enumeration");
    for (const auto &action : def.actions)
        if (action.kind == "set" && action.target.empty() && simCheckValue(def, action.setTo) != SimNoError)
            throw SimDataError("action value does not fit the object's type, size, range or enumeration");
}

void SimMib::declareScalar(const std::vector<std::string> &tokens)
{
    if (tokens.size() < 5)
        throw SimDataError("expected: scalar OID TYPE ACCESS [ATTRIBUTE...] VALUE");
    auto def = std::make_unique<SimObjectDef>();
    def->oid = requireOid(tokens[1], "object identifier");
    requireServed(def->oid);
    bool display = false;
    auto type = simParseType(tokens[2], &display);
    if (!type)
        throw SimDataError("unknown type '" + ShortText(tokens[2]) + "'");
    def->type = *type;
    if (display)
        def->size = std::make_pair<size_t, size_t>(0, 255);
    auto access = parseAccess(tokens[3]);
    if (!access || *access == SimAccess::ReadCreate)
        throw SimDataError("bad access '" + ShortText(tokens[3]) + "' for a scalar (expected na, ro or rw)");
    def->access = *access;
    parseAttributes(*def, tokens, 4, tokens.size() - 1);
    if (def->indexPart)
        throw SimDataError("index= applies to table columns only");
    for (const auto &[oid, other] : m_scalars)
        if (simOidStartsWith(oid, def->oid) || simOidStartsWith(def->oid, oid))
            throw SimDataError("scalar " + ShortText(simOidText(def->oid)) + " overlaps " + ShortText(simOidText(oid)));
    for (const auto &[entry, table] : m_tables)
        if (simOidStartsWith(entry, def->oid) || simOidStartsWith(def->oid, entry))
            throw SimDataError("scalar " + ShortText(simOidText(def->oid)) + " overlaps table " + ShortText(simOidText(entry)));
    SimValue value = simParseValue(def->type, tokens.back());
    if (const int error = simCheckValue(*def, value))
        throw SimDataError("value " + ShortText(tokens.back()) + " does not fit the object ("
                           + (error == SimWrongLength ? std::string("wrong length") : std::string("wrong value")) + ")");
    SimCell cell{def.get(), value};
    m_cells[def->oid] = cell;
    m_scalars[def->oid] = std::move(def);
}

void SimMib::declareTable(const std::vector<std::string> &tokens)
{
    if (tokens.size() < 3)
        throw SimDataError("expected: table ENTRY-OID index=KIND[,KIND...] [status=COLUMN [delete=VALUE]] [creatable] [destroy-with-values] [follows=ENTRY-OID] [volatile]");
    auto table = std::make_unique<SimTable>();
    table->entry = requireOid(tokens[1], "table entry");
    requireServed(table->entry);
    for (size_t i = 2; i < tokens.size(); ++i) {
        const auto [key, value] = splitAttribute(tokens[i]);
        if (key == "index") {
            std::stringstream list(value);
            std::string item;
            while (std::getline(list, item, ',')) {
                // integer:LOW..HIGH: instances outside the range cannot be created.
                std::optional<std::pair<long long, long long>> range;
                const auto colon = item.find(':');
                if (colon != std::string::npos) {
                    range = parseRange(item.substr(colon + 1));
                    item.resize(colon);
                }
                auto kind = parseIndexKind(item);
                if (!kind)
                    throw SimDataError("unknown index kind '" + ShortText(item)
                                       + "' (expected integer, ipaddress, string, istring, oid, ioid, mac or ipv6)");
                if (range && *kind != SimIndexKind::Integer)
                    throw SimDataError("a range applies to an integer index only");
                table->indexKinds.push_back(*kind);
                table->indexRanges.push_back(range);
            }
        } else if (key == "status") {
            long long column = 0;
            if (!parseSigned(value, column) || column < 1 || column > 0xFFFFFFFFll)
                throw SimDataError("bad status column '" + ShortText(value) + "'");
            table->statusColumn = static_cast<uint32_t>(column);
        } else if (key == "delete") {
            if (!parseSigned(value, table->deleteValue) || table->deleteValue == 0)
                throw SimDataError("bad delete value '" + ShortText(value) + "'");
        } else if (key == "follows") {
            table->follows = requireOid(value, "followed table entry");
        } else if (tokens[i] == "creatable") {
            table->creatable = true;
        } else if (tokens[i] == "destroy-with-values") {
            table->destroyWithValues = true;
        } else if (tokens[i] == "volatile") {
            table->persistent = false;
        } else {
            throw SimDataError("unknown table attribute '" + ShortText(tokens[i]) + "'");
        }
    }
    if (table->indexKinds.empty())
        throw SimDataError("a table needs index=KIND[,KIND...]");
    for (size_t k = 0; k + 1 < table->indexKinds.size(); ++k)
        if (isImplied(table->indexKinds[k]))
            throw SimDataError("an implied index kind (istring, ioid) must come last");
    if (table->creatable && !table->statusColumn)
        throw SimDataError("a creatable table needs status=COLUMN");
    if (table->deleteValue && !table->statusColumn)
        throw SimDataError("delete=VALUE needs status=COLUMN");
    for (const auto &[oid, other] : m_scalars)
        if (simOidStartsWith(oid, table->entry) || simOidStartsWith(table->entry, oid))
            throw SimDataError("table " + ShortText(simOidText(table->entry)) + " overlaps scalar " + ShortText(simOidText(oid)));
    for (const auto &[entry, other] : m_tables)
        if (simOidStartsWith(entry, table->entry) || simOidStartsWith(table->entry, entry))
            throw SimDataError("table " + ShortText(simOidText(table->entry)) + " overlaps table " + ShortText(simOidText(entry)));
    m_tables[table->entry] = std::move(table);
}

void SimMib::declareColumn(const std::vector<std::string> &tokens)
{
    if (tokens.size() < 4)
        throw SimDataError("expected: column ENTRY-OID.COLUMN TYPE ACCESS [ATTRIBUTE...]");
    auto def = std::make_unique<SimObjectDef>();
    def->oid = requireOid(tokens[1], "column identifier");
    SimOid entry(def->oid.begin(), def->oid.end() - 1);
    SimTable *table = tableByEntry(entry);
    if (!table)
        throw SimDataError("column of an undeclared table " + ShortText(simOidText(entry)));
    if (!table->rows.empty())
        throw SimDataError("columns must be declared before the table's rows");
    const uint32_t column = def->oid.back();
    if (table->columns.count(column))
        throw SimDataError("column " + std::to_string(column) + " declared twice");
    bool display = false;
    auto type = simParseType(tokens[2], &display);
    if (!type)
        throw SimDataError("unknown type '" + ShortText(tokens[2]) + "'");
    def->type = *type;
    if (display)
        def->size = std::make_pair<size_t, size_t>(0, 255);
    auto access = parseAccess(tokens[3]);
    if (!access)
        throw SimDataError("bad access '" + ShortText(tokens[3]) + "' (expected na, ro, rw or rc)");
    def->access = *access;
    parseAttributes(*def, tokens, 4, tokens.size());
    if (def->uptime)
        throw SimDataError("uptime applies to scalars only");
    if (def->indexPart) {
        if (static_cast<size_t>(def->indexPart) > table->indexKinds.size())
            throw SimDataError("index=" + std::to_string(def->indexPart) + " but the table has "
                               + std::to_string(table->indexKinds.size()) + " index component(s)");
        if (indexValueType(table->indexKinds[def->indexPart - 1]) != def->type)
            throw SimDataError("the column's type does not match its index component");
        if (def->access == SimAccess::ReadWrite)
            throw SimDataError("a column filled from the index can be written only as rc (its own index)");
    }
    if (column == table->statusColumn && (def->type != SimType::Integer || !def->writable() || def->indexPart))
        throw SimDataError("the row-status column must be a writable integer");
    def->table = table;
    table->columnOrder.push_back(column);
    table->columns[column] = std::move(def);
}

bool SimMib::indexValid(const SimTable &table, const SimOid &index) const
{
    size_t pos = 0;
    for (size_t part = 0; part < table.indexKinds.size(); ++part) {
        const size_t length = indexComponentLength(table.indexKinds[part], index, pos);
        if (!length)
            return false;
        const auto &range = table.indexRanges[part];
        if (range && (static_cast<long long>(index[pos]) < range->first || static_cast<long long>(index[pos]) > range->second))
            return false;
        pos += length;
    }
    return pos == index.size();
}

std::optional<SimValue> SimMib::indexValue(const SimTable &table, const SimObjectDef &column, const SimOid &index) const
{
    size_t pos = 0;
    for (size_t part = 0; part < table.indexKinds.size(); ++part) {
        const SimIndexKind kind = table.indexKinds[part];
        const size_t length = indexComponentLength(kind, index, pos);
        if (!length)
            return std::nullopt;
        if (static_cast<int>(part) + 1 == column.indexPart) {
            SimValue value;
            value.type = column.type;
            const size_t from = isLengthPrefixed(kind) ? pos + 1 : pos;
            if (kind == SimIndexKind::Integer) {
                value.integer = index[pos];
            } else if (kind == SimIndexKind::Oid || kind == SimIndexKind::ImpliedOid) {
                value.oid.assign(index.begin() + static_cast<long>(from), index.begin() + static_cast<long>(pos + length));
            } else {
                for (size_t i = from; i < pos + length; ++i)
                    value.bytes += static_cast<char>(index[i]);
            }
            return value;
        }
        pos += length;
    }
    return std::nullopt;
}

void SimMib::addRowLine(const std::vector<std::string> &tokens)
{
    if (tokens.size() < 3)
        throw SimDataError("expected: row ENTRY-OID INDEX VALUE...");
    SimTable *table = tableByEntry(requireOid(tokens[1], "table entry"));
    if (!table)
        throw SimDataError("row of an undeclared table " + ShortText(tokens[1]));
    if (table->statusColumn && !table->columns.count(table->statusColumn))
        throw SimDataError("the row-status column " + std::to_string(table->statusColumn) + " is not declared");
    auto index = simParseOid(tokens[2]);
    if (!index || !indexValid(*table, *index))
        throw SimDataError("index '" + ShortText(tokens[2]) + "' does not match the table's index");
    if (table->rows.count(*index))
        throw SimDataError("row " + ShortText(tokens[2]) + " given twice");
    std::vector<uint32_t> valueColumns;
    for (uint32_t column : table->columnOrder)
        if (!table->columns[column]->indexPart)
            valueColumns.push_back(column);
    if (tokens.size() - 3 != valueColumns.size())
        throw SimDataError("expected " + std::to_string(valueColumns.size()) + " values, found "
                           + std::to_string(tokens.size() - 3));
    std::vector<std::pair<SimOid, SimCell>> cells;
    std::vector<SimOid> absent;
    for (size_t i = 0; i < valueColumns.size(); ++i) {
        const std::string &text = tokens[3 + i];
        const SimObjectDef *def = table->columns[valueColumns[i]].get();
        if (text == "-") {
            if (valueColumns[i] == table->statusColumn)
                throw SimDataError("the row status cannot be left out");
            SimOid oid = def->oid;
            oid.insert(oid.end(), index->begin(), index->end());
            absent.push_back(oid);
            continue;
        }
        SimValue value = simParseValue(def->type, text);
        if (simCheckValue(*def, value) != SimNoError)
            throw SimDataError("value " + ShortText(text) + " does not fit column " + std::to_string(valueColumns[i]));
        if (valueColumns[i] == table->statusColumn && table->deleteValue && value.integer == table->deleteValue)
            throw SimDataError("a stored entry status cannot be the delete value");
        if (valueColumns[i] == table->statusColumn && !table->deleteValue
            && value.integer != SimActive && value.integer != SimNotInService && value.integer != SimNotReady)
            throw SimDataError("a stored row status is 1 (active), 2 (notInService) or 3 (notReady)");
        SimOid oid = def->oid;
        oid.insert(oid.end(), index->begin(), index->end());
        cells.emplace_back(oid, SimCell{def, value});
    }
    createRow(*table, *index, nullptr);
    for (auto &[oid, cell] : cells)
        m_cells[oid] = cell;
    // "-": the column has no instance in this row, not even a default.
    for (const SimOid &oid : absent)
        m_cells.erase(oid);
}

void SimMib::setLine(const std::vector<std::string> &tokens)
{
    if (tokens.size() != 3)
        throw SimDataError("expected: set OID VALUE");
    const SimOid oid = requireOid(tokens[1], "object identifier");
    auto it = m_cells.find(oid);
    if (it == m_cells.end())
        throw SimDataError("set of an unknown instance " + ShortText(tokens[1]));
    SimValue value = simParseValue(it->second.def->type, tokens[2]);
    if (simCheckValue(*it->second.def, value) != SimNoError)
        throw SimDataError("value " + ShortText(tokens[2]) + " does not fit the object");
    it->second.value = value;
}

void SimMib::clearLine(const std::vector<std::string> &tokens)
{
    if (tokens.size() != 2)
        throw SimDataError("expected: clear ENTRY-OID");
    SimTable *table = tableByEntry(requireOid(tokens[1], "table entry"));
    if (!table)
        throw SimDataError("clear of an undeclared table " + ShortText(tokens[1]));
    const std::set<SimOid> rows = table->rows;
    for (const auto &index : rows)
        destroyRow(*table, index, nullptr);
}

void SimMib::addBenchTable(unsigned rows)
{
    std::string text =
        "table 1.3.6.1.4.1.32473.99.1.1 index=integer volatile\n"
        "column 1.3.6.1.4.1.32473.99.1.1.1 integer ro index=1\n"
        "column 1.3.6.1.4.1.32473.99.1.1.2 displaystring ro\n"
        "column 1.3.6.1.4.1.32473.99.1.1.3 counter32 ro\n"
        "column 1.3.6.1.4.1.32473.99.1.1.4 ipaddress ro\n"
        "column 1.3.6.1.4.1.32473.99.1.1.5 integer rw enum=1,2\n";
    loadText(text, "bench-table");
    SimTable *table = tableByEntry({1, 3, 6, 1, 4, 1, 32473, 99, 1, 1});
    for (unsigned row = 1; row <= rows; ++row) {
        const SimOid index{row};
        createRow(*table, index, nullptr);
        auto put = [&](uint32_t column, SimValue value) {
            SimOid oid = table->columns[column]->oid;
            oid.push_back(row);
            m_cells[oid] = SimCell{table->columns[column].get(), std::move(value)};
        };
        SimValue name{SimType::OctetString};
        name.bytes = "bench-row-" + std::to_string(row);
        put(2, name);
        SimValue counter{SimType::Counter32};
        counter.unsignedValue = static_cast<unsigned long long>(row) * 1000u;
        put(3, counter);
        SimValue address{SimType::IpAddress};
        address.bytes = {char(10), char((row >> 16) & 255), char((row >> 8) & 255), char(row & 255)};
        put(4, address);
        SimValue flag{SimType::Integer};
        flag.integer = row % 2 ? 1 : 2;
        put(5, flag);
    }
}

std::string SimMib::stateText() const
{
    std::string out = "# qsx-sim state: writable objects and the rows of writable tables.\n";
    auto scalars = m_stateText.find(nullptr);
    if (scalars == m_stateText.end()) {
        std::string text;
        for (const auto &[oid, def] : m_scalars) {
            if (!def->writable())
                continue;
            auto it = m_cells.find(oid);
            if (it != m_cells.end())
                text += "set " + simOidText(oid) + " " + simValueText(it->second.value) + "\n";
        }
        scalars = m_stateText.emplace(nullptr, std::move(text)).first;
    }
    out += scalars->second;
    for (const auto &[entry, table] : m_tables) {
        if (!table->persistent)
            continue;
        bool writable = std::any_of(table->columns.begin(), table->columns.end(),
                                    [](const auto &column) { return column.second->writable(); });
        if (!writable)
            continue;
        auto cached = m_stateText.find(table.get());
        if (cached == m_stateText.end()) {
            std::string text = "clear " + simOidText(entry) + "\n";
            for (const auto &index : table->rows) {
                std::string line = "row " + simOidText(entry) + " " + simOidText(index);
                for (uint32_t column : table->columnOrder) {
                    const SimObjectDef *def = table->columns.at(column).get();
                    if (def->indexPart)
                        continue;
                    SimOid oid = def->oid;
                    oid.insert(oid.end(), index.begin(), index.end());
                    auto it = m_cells.find(oid);
                    line += " " + (it == m_cells.end() ? std::string("-") : simValueText(it->second.value));
                }
                text += line + "\n";
            }
            cached = m_stateText.emplace(table.get(), std::move(text)).first;
        }
        out += cached->second;
    }
    return out;
}

SimTable *SimMib::tableByEntry(const SimOid &entry) const
{
    auto it = m_tables.find(entry);
    return it == m_tables.end() ? nullptr : it->second.get();
}

SimTable *SimMib::tableOf(const SimOid &oid, uint32_t *column, SimOid *index) const
{
    // The table whose entry OID prefixes `oid`: the greatest entry not above it.
    auto it = m_tables.upper_bound(oid);
    if (it == m_tables.begin())
        return nullptr;
    --it;
    if (!simOidStartsWith(oid, it->first) || oid.size() <= it->first.size())
        return nullptr;
    if (column)
        *column = oid[it->first.size()];
    if (index)
        index->assign(oid.begin() + it->first.size() + 1, oid.end());
    return it->second.get();
}

const SimObjectDef *SimMib::scalarDef(const SimOid &oid) const
{
    auto it = m_scalars.find(oid);
    return it == m_scalars.end() ? nullptr : it->second.get();
}

const SimCell *SimMib::find(const SimOid &oid) const
{
    auto it = m_cells.find(oid);
    if (it == m_cells.end() || !it->second.def->readable())
        return nullptr;
    return &it->second;
}

const std::pair<const SimOid, SimCell> *SimMib::next(const SimOid &oid, bool inclusive, const SimOid &limit) const
{
    auto it = oid < limit ? m_cells.lower_bound(limit)
                          : (inclusive ? m_cells.lower_bound(oid) : m_cells.upper_bound(oid));
    for (; it != m_cells.end(); ++it) {
        if (!simOidStartsWith(it->first, limit))
            return nullptr;
        if (it->second.def->readable())
            return &*it;
    }
    return nullptr;
}

bool SimMib::isKnownObject(const SimOid &oid) const
{
    // A scalar's object is its instance OID without the trailing .0.
    for (const auto &entry : m_scalars) {
        const SimOid &scalar = entry.first;
        if (simOidStartsWith(oid, SimOid(scalar.begin(), scalar.end() - 1)))
            return true;
    }
    uint32_t column = 0;
    SimTable *table = tableOf(oid, &column, nullptr);
    return table && table->columns.count(column);
}

SimValue SimMib::currentValue(const SimCell &cell) const
{
    if (cell.def->uptime) {
        SimValue value = cell.value;
        value.unsignedValue = uptimeTicks() & 0xFFFFFFFFull;
        return value;
    }
    return cell.value;
}

void SimMib::restartClock()
{
    m_start = std::chrono::steady_clock::now();
}

unsigned long long SimMib::uptimeTicks() const
{
    const auto elapsed = std::chrono::steady_clock::now() - m_start;
    return static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 10);
}

bool SimMib::setValue(const SimOid &oid, const SimValue &value)
{
    auto it = m_cells.find(oid);
    if (it == m_cells.end() || simCheckValue(*it->second.def, value) != SimNoError)
        return false;
    it->second.value = value;
    touch(it->second.def);
    return true;
}

bool SimMib::removeRow(const SimOid &entry, const SimOid &index)
{
    SimTable *table = tableByEntry(entry);
    if (!table || !table->rows.count(index))
        return false;
    destroyRow(*table, index, nullptr);
    return true;
}

std::vector<SimOid> SimMib::registrationRoots() const
{
    std::vector<SimOid> roots;
    for (const auto &root : servedRoots()) {
        auto it = m_cells.lower_bound(root);
        bool used = it != m_cells.end() && simOidStartsWith(it->first, root);
        if (!used) {
            // A table without rows still needs its subtree for row creation.
            for (const auto &[entry, table] : m_tables)
                used = used || simOidStartsWith(entry, root);
        }
        if (used)
            roots.push_back(root);
    }
    return roots;
}

int SimMib::checkBinding(const SimSetBinding &binding) const
{
    const SimObjectDef *def = scalarDef(binding.oid);
    SimTable *table = nullptr;
    uint32_t column = 0;
    SimOid index;
    if (!def) {
        table = tableOf(binding.oid, &column, &index);
        if (table) {
            auto it = table->columns.find(column);
            if (it != table->columns.end())
                def = it->second.get();
        }
    }
    if (!def)
        return SimNoCreation;
    if (def->access == SimAccess::NotAccessible)
        return SimNoAccess;
    if (!def->writable())
        return SimNotWritable;
    if (const int error = simCheckValue(*def, binding.value))
        return error;
    if (table) {
        if (!indexValid(*table, index))
            return SimNoCreation;
        // An index column takes a write of the value its instance already names.
        if (def->indexPart && indexValue(*table, *def, index) != binding.value)
            return SimInconsistentValue;
        if (column == table->statusColumn && !table->deleteValue) {
            const long long status = binding.value.integer;
            if (status < SimActive || status > SimDestroy || status == SimNotReady)
                return SimWrongValue;
        }
    }
    return SimNoError;
}

bool SimMib::rowComplete(const SimTable &table, const SimOid &index, const std::map<uint32_t, SimValue> &pending) const
{
    for (uint32_t column : table.columnOrder) {
        const SimObjectDef *def = table.columns.at(column).get();
        if (column == table.statusColumn || def->indexPart || !def->writable() || def->defaultValue)
            continue;
        if (pending.count(column))
            continue;
        SimOid oid = def->oid;
        oid.insert(oid.end(), index.begin(), index.end());
        if (!m_cells.count(oid))
            return false;
    }
    return true;
}

void SimMib::checkRequest(std::vector<SimSetBinding> &bindings) const
{
    for (auto &binding : bindings)
        if (!binding.error)
            binding.error = checkBinding(binding);
    if (std::any_of(bindings.begin(), bindings.end(), [](const SimSetBinding &b) { return b.error; }))
        return;

    // Group the table bindings by row.
    struct RowPlan
    {
        SimTable *table = nullptr;
        SimOid index;
        std::optional<long long> status;
        size_t statusBinding = 0;
        std::map<uint32_t, SimValue> values;
        std::vector<size_t> valueBindings;
        std::vector<size_t> indexBindings;   // index columns: they repeat the index
    };
    std::map<std::pair<SimOid, SimOid>, RowPlan> rows;
    for (size_t i = 0; i < bindings.size(); ++i) {
        uint32_t column = 0;
        SimOid index;
        SimTable *table = scalarDef(bindings[i].oid) ? nullptr : tableOf(bindings[i].oid, &column, &index);
        if (!table)
            continue;
        RowPlan &plan = rows[{table->entry, index}];
        plan.table = table;
        plan.index = index;
        if (column == table->statusColumn) {
            if (plan.status && *plan.status != bindings[i].value.integer) {
                bindings[i].error = SimInconsistentValue;
                return;
            }
            plan.status = bindings[i].value.integer;
            plan.statusBinding = i;
        } else if (table->columns.at(column)->indexPart) {
            plan.indexBindings.push_back(i);
        } else {
            plan.values[column] = bindings[i].value;
            plan.valueBindings.push_back(i);
        }
    }

    for (auto &[key, plan] : rows) {
        const bool exists = plan.table->rows.count(plan.index) > 0;
        if (!plan.status) {
            // A following table's row is created with the followed table's row.
            const auto leader = plan.table->follows.empty() ? rows.end() : rows.find({plan.table->follows, plan.index});
            const bool created = leader != rows.end() && leader->second.status
                                 && (*leader->second.status == SimCreateAndGo || *leader->second.status == SimCreateAndWait);
            if (!exists && !created) {
                bindings[plan.valueBindings.empty() ? plan.indexBindings.front() : plan.valueBindings.front()].error =
                    SimNoCreation;
                return;
            }
            continue;
        }
        int &error = bindings[plan.statusBinding].error;
        if (plan.table->deleteValue) {
            if (*plan.status == plan.table->deleteValue) {
                if (!plan.valueBindings.empty())
                    bindings[plan.valueBindings.front()].error = SimInconsistentValue;
                else if (exists && !plan.table->creatable)
                    error = SimNotWritable;
            } else if (!exists && (!plan.table->creatable || !rowComplete(*plan.table, plan.index, plan.values))) {
                error = plan.table->creatable ? SimInconsistentValue : SimNoCreation;
            }
            if (error || (!plan.valueBindings.empty() && bindings[plan.valueBindings.front()].error))
                return;
            continue;
        }
        switch (*plan.status) {
        case SimCreateAndGo:
        case SimCreateAndWait:
            if (!plan.table->creatable) {
                error = SimNoCreation;
                return;
            }
            if (exists) {
                error = SimInconsistentValue;
                return;
            }
            if (*plan.status == SimCreateAndGo && !rowComplete(*plan.table, plan.index, plan.values)) {
                error = SimInconsistentValue;
                return;
            }
            break;
        case SimActive:
        case SimNotInService:
            if (!exists || !rowComplete(*plan.table, plan.index, plan.values)) {
                error = SimInconsistentValue;
                return;
            }
            break;
        case SimDestroy:
            if (!plan.valueBindings.empty() && !plan.table->destroyWithValues) {
                bindings[plan.valueBindings.front()].error = SimInconsistentValue;
                return;
            }
            if (exists && !plan.table->creatable) {
                error = SimNotWritable;
                return;
            }
            break;
        default:
            error = SimWrongValue;
            return;
        }
    }
}

void SimMib::putCell(const SimOid &oid, const SimCell &cell, SimUndo *undo)
{
    auto it = m_cells.find(oid);
    if (undo)
        undo->cells.emplace_back(oid, it == m_cells.end() ? std::nullopt : std::optional<SimCell>(it->second));
    if (it == m_cells.end())
        m_cells.emplace(oid, cell);
    else
        it->second = cell;
    touch(cell.def);
}

void SimMib::eraseCell(const SimOid &oid, SimUndo *undo)
{
    auto it = m_cells.find(oid);
    if (it == m_cells.end())
        return;
    if (undo)
        undo->cells.emplace_back(oid, it->second);
    touch(it->second.def);
    m_cells.erase(it);
}

void SimMib::createRow(SimTable &table, const SimOid &index, SimUndo *undo)
{
    if (undo)
        undo->rows.emplace_back(&table, index, false);
    table.rows.insert(index);
    m_stateText.erase(&table);
    for (uint32_t column : table.columnOrder) {
        const SimObjectDef *def = table.columns.at(column).get();
        SimOid oid = def->oid;
        oid.insert(oid.end(), index.begin(), index.end());
        if (def->indexPart) {
            if (auto value = indexValue(table, *def, index))
                putCell(oid, SimCell{def, *value}, undo);
        } else if (def->defaultValue) {
            putCell(oid, SimCell{def, *def->defaultValue}, undo);
        } else if (!def->writable()) {
            putCell(oid, SimCell{def, zeroValue(def->type)}, undo);
        }
    }
    for (const auto &[entry, follower] : m_tables)
        if (follower->follows == table.entry && !follower->rows.count(index))
            createRow(*follower, index, undo);
}

void SimMib::destroyRow(SimTable &table, const SimOid &index, SimUndo *undo)
{
    if (!table.rows.count(index))
        return;
    if (undo)
        undo->rows.emplace_back(&table, index, true);
    table.rows.erase(index);
    m_stateText.erase(&table);
    for (uint32_t column : table.columnOrder) {
        SimOid oid = table.columns.at(column)->oid;
        oid.insert(oid.end(), index.begin(), index.end());
        eraseCell(oid, undo);
        // What the device was to do to this row goes with it, and does not
        // reach a row created again under the same index.
        dropLater(oid, undo);
    }
    for (const auto &[entry, follower] : m_tables)
        if (follower->follows == table.entry)
            destroyRow(*follower, index, undo);
}

void SimMib::runActions(const SimObjectDef &def, const SimOid &instance, const SimValue &value, SimUndo *undo)
{
    for (const auto &action : def.actions) {
        const bool runs = def.type == SimType::OctetString ? action.text == value.bytes : action.value == value.integer;
        if (!runs)
            continue;
        if (action.kind == "restart") {
            restartClock();
        } else if (action.kind == "clear") {
            if (SimTable *table = tableByEntry(action.target)) {
                const std::set<SimOid> rows = table->rows;
                for (const auto &index : rows)
                    destroyRow(*table, index, undo);
            }
        } else if (action.kind == "set") {
            const SimOid &oid = action.target.empty() ? instance : action.target;
            if (action.after.count() == 0) {
                auto it = m_cells.find(oid);
                if (it != m_cells.end())
                    putCell(oid, SimCell{it->second.def, action.setTo}, undo);
            } else {
                queueLater(oid, action.setTo, action.after, undo);
            }
        }
    }
}

void SimMib::queueLater(const SimOid &target, const SimValue &value, std::chrono::milliseconds after, SimUndo *undo)
{
    // What an earlier SET queued for this target is overtaken by this one,
    // so that a flood of SETs keeps a few changes per target, not one per SET.
    dropLater(target, undo, true);
    const SimLaterKey key{std::chrono::steady_clock::now() + after, ++m_laterOrder};
    const SimLaterChange change{target, value, m_request};
    addLater(key, change);
    if (undo)
        undo->later.emplace_back(true, key, change);
}

void SimMib::dropLater(const SimOid &target, SimUndo *undo, bool earlierOnly)
{
    auto byTarget = m_laterByTarget.find(target);
    if (byTarget == m_laterByTarget.end())
        return;
    const std::vector<SimLaterKey> keys = byTarget->second;
    for (const auto &key : keys) {
        auto it = m_later.find(key);
        if (it == m_later.end() || (earlierOnly && it->second.request == m_request))
            continue;
        if (undo)
            undo->later.emplace_back(false, key, it->second);
        removeLater(key);
    }
}

void SimMib::addLater(const SimLaterKey &key, const SimLaterChange &change)
{
    m_later.emplace(key, change);
    m_laterByTarget[change.target].push_back(key);
}

void SimMib::removeLater(const SimLaterKey &key)
{
    auto it = m_later.find(key);
    if (it == m_later.end())
        return;
    auto byTarget = m_laterByTarget.find(it->second.target);
    if (byTarget != m_laterByTarget.end()) {
        auto &keys = byTarget->second;
        keys.erase(std::remove(keys.begin(), keys.end(), key), keys.end());
        if (keys.empty())
            m_laterByTarget.erase(byTarget);
    }
    m_later.erase(it);
}

bool SimMib::runDueChanges()
{
    const auto now = std::chrono::steady_clock::now();
    bool changed = false;
    while (!m_later.empty() && m_later.begin()->first.first <= now) {
        const SimLaterChange change = m_later.begin()->second;
        removeLater(m_later.begin()->first);
        changed = setValue(change.target, change.value) || changed;
    }
    return changed;
}

void SimMib::apply(const std::vector<SimSetBinding> &bindings, SimUndo &undo)
{
    ++m_request;
    // Row creation and deletion first, then the values, then the row statuses.
    std::vector<std::tuple<SimTable *, SimOid, long long, const SimObjectDef *, SimOid>> statuses;
    for (const auto &binding : bindings) {
        uint32_t column = 0;
        SimOid index;
        SimTable *table = scalarDef(binding.oid) ? nullptr : tableOf(binding.oid, &column, &index);
        if (!table || column != table->statusColumn)
            continue;
        const long long status = binding.value.integer;
        if (table->deleteValue) {
            if (status == table->deleteValue)
                destroyRow(*table, index, &undo);
            else if (!table->rows.count(index))
                createRow(*table, index, &undo);
            continue;
        }
        if (status == SimDestroy)
            destroyRow(*table, index, &undo);
        else if ((status == SimCreateAndGo || status == SimCreateAndWait) && !table->rows.count(index))
            createRow(*table, index, &undo);
        statuses.emplace_back(table, index, status, table->columns.at(column).get(), binding.oid);
    }
    for (const auto &binding : bindings) {
        uint32_t column = 0;
        SimOid index;
        if (const SimObjectDef *def = scalarDef(binding.oid)) {
            putCell(binding.oid, SimCell{def, binding.value}, &undo);
            runActions(*def, binding.oid, binding.value, &undo);
            continue;
        }
        SimTable *table = tableOf(binding.oid, &column, &index);
        if (!table || (column == table->statusColumn && !table->deleteValue) || !table->rows.count(index))
            continue;
        const SimObjectDef *def = table->columns.at(column).get();
        putCell(binding.oid, SimCell{def, binding.value}, &undo);
        runActions(*def, binding.oid, binding.value, &undo);
    }
    for (const auto &[table, index, status, def, oid] : statuses) {
        if (status == SimDestroy || !table->rows.count(index))
            continue;
        SimValue value{SimType::Integer};
        const bool complete = rowComplete(*table, index, {});
        if (status == SimCreateAndGo || status == SimActive)
            value.integer = SimActive;
        else
            value.integer = complete ? SimNotInService : SimNotReady;
        putCell(oid, SimCell{def, value}, &undo);
    }
    // A row waiting for columns becomes notInService once they are all there.
    for (const auto &binding : bindings) {
        uint32_t column = 0;
        SimOid index;
        SimTable *table = scalarDef(binding.oid) ? nullptr : tableOf(binding.oid, &column, &index);
        if (!table || !table->statusColumn || table->deleteValue || !table->rows.count(index))
            continue;
        SimOid statusOid = table->entry;
        statusOid.push_back(table->statusColumn);
        statusOid.insert(statusOid.end(), index.begin(), index.end());
        auto it = m_cells.find(statusOid);
        if (it != m_cells.end() && it->second.value.integer == SimNotReady && rowComplete(*table, index, {})) {
            SimCell cell = it->second;
            cell.value.integer = SimNotInService;
            putCell(statusOid, cell, &undo);
        }
    }
}

void SimMib::undo(SimUndo &undo)
{
    for (auto it = undo.later.rbegin(); it != undo.later.rend(); ++it) {
        const auto &[queued, key, change] = *it;
        if (queued)
            removeLater(key);
        else
            addLater(key, change);
    }
    m_stateText.clear();
    for (auto it = undo.cells.rbegin(); it != undo.cells.rend(); ++it) {
        if (it->second)
            m_cells[it->first] = *it->second;
        else
            m_cells.erase(it->first);
    }
    for (auto it = undo.rows.rbegin(); it != undo.rows.rend(); ++it) {
        auto &[table, index, existed] = *it;
        if (existed)
            table->rows.insert(index);
        else
            table->rows.erase(index);
    }
    undo = SimUndo();
}
