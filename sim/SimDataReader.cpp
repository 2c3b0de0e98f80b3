/*
 * Reads the simulator's text data into a SimMib, adding scalars, tables, columns, rows and value
 * changes straight into the mib's maps. loadPath visits a directory's .sim files in sorted order,
 * loadText splits each file into lines, simTokenize splits a line into tokens, and processLine
 * hands them to one declare or change method chosen by the first keyword. Lines depend on earlier
 * ones: a table comes before its columns, columns before rows, and a scalar or table named by an
 * action before the object that names it. A bad line throws SimDataError with file and line
 * prefixed, and nothing the lines before it added is undone.
 */
#include "SimDataReader.h"

#include "SimFiles.h"
#include "SimMibDetail.h"
#include "support/KvText.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

namespace {

// Splits at the first '=', so "default=a=b" yields key "default" and value "a=b"; a token without
// '=' is all key with an empty value, which is how readAttribute tells bare "uptime" from other
// tokens.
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
    // Starts at 1 to pass the opening quote; a backslash skips the next character, so an escaped
    // quote does not end the literal. For the text "ab" with its two quotes, the quote at index 3
    // is found and 4 is returned.
    for (size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == '"')
            return i + 1;
    }
    return std::string::npos;
}

// Accepts rc for every object; declareScalar rejects it for scalars afterwards.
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
    // "-5..10" gives {-5, 10}; "10..5" fails because lo exceeds hi, and a single number fails for
    // lack of "..".
    const auto dots = value.find("..");
    long long lo = 0;
    long long hi = 0;
    if (dots == std::string::npos || !simParseSigned(value.substr(0, dots), lo)
        || !simParseSigned(value.substr(dots + 2), hi) || lo > hi)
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

// Needs at least two subidentifiers, so a one-number OID is refused even if it parses.
SimOid requireOid(const std::string &text, const char *what)
{
    auto oid = simParseOid(text);
    if (!oid || oid->size() < 2)
        throw SimDataError(std::string("'") + ShortText(text) + "' is not a valid " + what);
    return *oid;
}

// The OID must lie strictly below a served root: the root itself fails the size test.
void requireServed(const SimOid &oid)
{
    for (const auto &root : simServedRoots())
        if (simOidStartsWith(oid, root) && oid.size() > root.size())
            return;
    throw SimDataError(ShortText(simOidText(oid)) + " lies outside the served subtrees");
}

// range=LOW..HIGH: numbers only.
void readRange(SimObjectDef &def, const std::string &value)
{
    // The range is parsed before the type test, so a malformed range on a string object is
    // reported as a bad range.
    const auto range = parseRange(value);
    if (def.type == SimType::OctetString || def.type == SimType::IpAddress || def.type == SimType::ObjectId)
        throw SimDataError("range= applies to numbers only");
    def.range = range;
}

// size=N or size=LOW..HIGH: strings only.
void readSize(SimObjectDef &def, const std::string &value)
{
    const auto dots = value.find("..");
    unsigned long long lo = 0;
    unsigned long long hi = 0;
    // With no "..", the comma expression sets hi to lo, so "size=6" allows exactly 6 bytes while
    // "size=2..8" allows a span.
    bool ok = dots == std::string::npos
        ? simParseUnsigned(value, lo) && (hi = lo, true)
        : simParseUnsigned(value.substr(0, dots), lo) && simParseUnsigned(value.substr(dots + 2), hi);
    if (!ok || lo > hi || hi > kSimMaxOctetString)
        throw SimDataError("bad size '" + ShortText(value) + "' (expected N or LOW..HIGH, at most 65535)");
    // For display types declareScalar and declareColumn have already set 0..255, and size=
    // replaces it.
    if (def.type != SimType::OctetString)
        throw SimDataError("size= applies to strings only");
    def.size = {lo, hi};
}

// enum=V,V...: integers only.
void readEnumeration(SimObjectDef &def, const std::string &value)
{
    if (def.type != SimType::Integer)
        throw SimDataError("enum= applies to integers only");
    std::stringstream list(value);
    std::string item;
    // Values are appended to def.enums, so two enum= attributes on one line add up; "enum=" yields
    // no items and fails as empty.
    while (std::getline(list, item, ',')) {
        long long v = 0;
        if (!simParseSigned(item, v))
            throw SimDataError("bad enumeration value '" + ShortText(item) + "'");
        def.enums.push_back(v);
    }
    if (def.enums.empty())
        throw SimDataError("empty enumeration");
}

// format=dateandtime or format=hh:mm:ss: strings only.
void readFormat(SimObjectDef &def, const std::string &value)
{
    if (def.type != SimType::OctetString)
        throw SimDataError("format= applies to strings only");
    if (value == "dateandtime")
        def.format = SimFormat::DateAndTime;
    else if (value == "hh:mm:ss")
        def.format = SimFormat::TimeOfDay;
    else
        throw SimDataError("bad format '" + ShortText(value) + "' (expected dateandtime or hh:mm:ss)");
}

// index=N: the index component (1 to 16) that gives a column its value.
void readIndexPart(SimObjectDef &def, const std::string &value)
{
    // Only 1 to 16 are accepted; declareColumn also checks the number against the table's actual
    // index count.
    long long part = 0;
    if (!simParseSigned(value, part) || part < 1 || part > 16)
        throw SimDataError("bad index component '" + ShortText(value) + "'");
    def.indexPart = static_cast<int>(part);
}

// uptime: the value is the agent's up time.
void readUptime(SimObjectDef &def)
{
    if (def.type != SimType::TimeTicks)
        throw SimDataError("uptime applies to timeticks only");
    def.uptime = true;
}

// The default and the values the object's own actions set must fit it.
void checkFits(const SimObjectDef &def)
{
    // Runs after every attribute of the line, so "default=5 range=1..3" is still caught whatever
    // the order. Only set actions without a target (self) are checked here; readSetAction checks
    // targeted ones against their target.
    if (def.defaultValue && simCheckValue(def, *def.defaultValue) != SimNoError)
        throw SimDataError("default value does not fit the object's type, size, range or enumeration");
    for (const auto &action : def.actions)
        if (action.kind == "set" && action.target.empty() && simCheckValue(def, action.setTo) != SimNoError)
            throw SimDataError("action value does not fit the object's type, size, range or enumeration");
}

// Actions: action=VALUE:clear:TABLE-ENTRY, action=VALUE:restart,
// action=VALUE:set:TARGET=V or action=VALUE:after:MS:TARGET=V
// (TARGET: a declared scalar instance, or "self").
SimDataError badAction(const std::string &value)
{
    // Built as a value for callers to throw, keeping the long expected-forms text in one place.
    return SimDataError("bad action '" + ShortText(value) + "'"
                        + " (expected VALUE:clear:ENTRY, VALUE:restart, VALUE:set:TARGET=V or VALUE:after:MS:TARGET=V)");
}

// The VALUE that runs an action; returns the position of the colon after it.
// A string object's VALUE is matched against the text written: a literal
// ("text" or 0xHEX) or, unquoted, the text itself.
size_t readActionTrigger(const SimObjectDef &def, const std::string &value, SimAction &action)
{
    // For a string object whose trigger starts with a quote, the colon search begins after the
    // closing quote, so the literal may contain ':'. For "a:b":restart, closingQuote returns 5 and
    // the colon is at 5. An unclosed quote yields npos and the action is refused.
    const bool isString = def.type == SimType::OctetString;
    const size_t closing = isString && !value.empty() && value[0] == '"' ? closingQuote(value) : 0;
    const auto colon = closing == std::string::npos ? closing : value.find(':', closing);
    if (colon == std::string::npos)
        throw badAction(value);
    if (isString) {
        const std::string literal = value.substr(0, colon);
        try {
            // Unquoted text not starting with 0x or 0X is stored as written; other literals are
            // decoded to bytes by simParseValue. An empty trigger, as in ":restart", gives empty
            // text.
            const bool plain = literal.empty() || (literal[0] != '"' && literal.rfind("0x", 0) != 0
                                                   && literal.rfind("0X", 0) != 0);
            action.text = plain ? literal : simParseValue(SimType::OctetString, literal).bytes;
        } catch (const SimDataError &) {
            throw badAction(value);
        }
    } else if (!simParseSigned(value.substr(0, colon), action.value)) {
        throw badAction(value);
    }
    return colon;
}

// "MS:TARGET=V" after "after:": the delay; returns "TARGET=V".
std::string readActionDelay(const std::string &value, const std::string &rest, SimAction &action)
{
    // The delay must be 1 to 3600000 ms, that is at most one hour; what follows its colon is
    // returned as TARGET=V.
    const auto msEnd = rest.find(':');
    long long ms = 0;
    if (msEnd == std::string::npos || !simParseSigned(rest.substr(0, msEnd), ms) || ms < 1 || ms > 3600000)
        throw SimDataError("bad action delay in '" + ShortText(value) + "' (1 to 3600000 ms)");
    action.after = std::chrono::milliseconds(ms);
    return rest.substr(msEnd + 1);
}

} // namespace

// Splits on spaces, tabs and CR (so CRLF files work). A '#' starting a token ends the line, while
// one inside a token is kept. A quote opens a quoted part, even mid-token, in which whitespace and
// '#' are kept: `set 1.3 "a b" # x` gives set, 1.3 and "a b" with its quotes.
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
            // The backslash and the escaped character are both copied; decoding is left to the
            // value parsers. A backslash ending the line leaves the quote open and fails as
            // unterminated.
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
        // Tested after whitespace, so tab and CR pass; inside quotes no character is tested.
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

// A directory's regular *.sim files are loaded in sorted path order, so a file can rely on names
// declared in files sorting before it; subdirectories are not entered. Anything that is not a
// directory is read as a single file.
void SimDataReader::loadPath(const std::string &path)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        std::vector<fs::path> files;
        for (const auto &entry : fs::directory_iterator(path, ec)) {
            if (entry.is_regular_file() && entry.path().extension() == ".sim")
                files.push_back(entry.path());
        }
        // The error code is checked after the loop, since a failed listing can also just end the
        // iteration.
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

// Lines are numbered from 1, blank ones included; a final newline adds no empty line because the
// loop stops once start reaches the end. Any SimDataError comes back as "name:line: message".
void SimDataReader::loadText(const std::string &text, const std::string &name)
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
            // simTokenize rejects NUL only outside quotes, so this test catches it inside a quoted
            // part as well.
            if (line.find('\0') != std::string::npos)
                throw SimDataError("NUL character in line");
            const auto tokens = simTokenize(line);
            if (!tokens.empty())
                processLine(tokens);
        } catch (const SimDataError &error) {
            throw SimDataError(name + ":" + std::to_string(lineNumber) + ": " + error.what());
        }
    }
    // Reached only when every line loaded; a thrown error leaves m_stateText untouched.
    m_mib.m_stateText.clear();
}

void SimDataReader::processLine(const std::vector<std::string> &tokens)
{
    // loadText calls this only with at least one token.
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

// Reads tokens first to last, last excluded: declareScalar stops before its final value token,
// declareColumn takes every token.
void SimDataReader::parseAttributes(SimObjectDef &def, const std::vector<std::string> &tokens, size_t first,
                                    size_t last) const
{
    for (size_t i = first; i < last; ++i)
        readAttribute(def, tokens[i]);
    checkFits(def);
}

void SimDataReader::readAttribute(SimObjectDef &def, const std::string &token) const
{
    const auto [key, value] = splitAttribute(token);
    if (key == "range")
        readRange(def, value);
    else if (key == "size")
        readSize(def, value);
    else if (key == "enum")
        readEnumeration(def, value);
    else if (key == "format")
        readFormat(def, value);
    else if (key == "default")
        def.defaultValue = simParseValue(def.type, value);
    else if (key == "index")
        readIndexPart(def, value);
    else if (key == "uptime" && value.empty() && token == "uptime")
        readUptime(def);
    else if (key == "action")
        def.actions.push_back(readAction(def, value));
    else
        throw SimDataError("unknown attribute '" + ShortText(token) + "'");
}

// The trigger is parsed before the count limit is tested, so a malformed action is reported as
// such even past the limit; def.actions holds the actions already read from the same line.
SimAction SimDataReader::readAction(const SimObjectDef &def, const std::string &value) const
{
    SimAction action;
    const size_t colon = readActionTrigger(def, value, action);
    if (def.actions.size() >= kSimMaxActions)
        throw SimDataError("more than " + std::to_string(kSimMaxActions) + " actions on one object");
    const std::string rest = value.substr(colon + 1);
    // rest is everything after the trigger's colon; 6 is the length of "clear:".
    if (rest == "restart") {
        action.kind = "restart";
    } else if (rest.rfind("clear:", 0) == 0) {
        action.kind = "clear";
        action.target = requireOid(rest.substr(6), "table entry");
        // The cleared table must be declared by an earlier line.
        if (!m_mib.tableByEntry(action.target))
            throw SimDataError("action clears an undeclared table " + ShortText(simOidText(action.target)));
    } else if (rest.rfind("set:", 0) == 0 || rest.rfind("after:", 0) == 0) {
        readSetAction(def, value, rest, action);
    } else {
        throw badAction(value);
    }
    return action;
}

// After "after:" the delay is taken off, otherwise the 4 characters of "set:"; then the first '='
// splits TARGET from V. With action=2:after:500:self=1 on an integer, action 2 sets the object
// itself to 1 after 500 ms.
void SimDataReader::readSetAction(const SimObjectDef &def, const std::string &value, std::string rest,
                                  SimAction &action) const
{
    action.kind = "set";
    if (rest.rfind("after:", 0) == 0)
        rest = readActionDelay(value, rest.substr(6), action);
    else
        rest = rest.substr(4);
    const auto equals = rest.find('=');
    if (equals == std::string::npos)
        throw badAction(value);
    const std::string target = rest.substr(0, equals);
    // For "self" the target stays empty and the value is parsed with the object's own type; its
    // fit is left to checkFits, since the object's size or range may come later in the line.
    const SimObjectDef *targetDef = &def;
    if (target != "self") {
        action.target = requireOid(target, "object instance");
        // A named target must be a scalar declared earlier; its value is checked at once, as that
        // scalar's attributes are complete.
        targetDef = m_mib.scalarDef(action.target);
        if (!targetDef)
            throw SimDataError("action sets an undeclared scalar " + ShortText(target));
    }
    action.setTo = simParseValue(targetDef->type, rest.substr(equals + 1));
    if (targetDef != &def && simCheckValue(*targetDef, action.setTo) != SimNoError)
        throw SimDataError("action value does not fit " + ShortText(target));
}

// Layout is scalar OID TYPE ACCESS [ATTRIBUTE...] VALUE, hence at least 5 tokens. Display types
// get 0..255 before the attributes so size= can replace it.
void SimDataReader::declareScalar(const std::vector<std::string> &tokens)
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
    // Tested both ways round, so no scalar or table entry may lie under the new scalar, nor the
    // new scalar under one.
    for (const auto &[oid, other] : m_mib.m_scalars)
        if (simOidStartsWith(oid, def->oid) || simOidStartsWith(def->oid, oid))
            throw SimDataError("scalar " + ShortText(simOidText(def->oid)) + " overlaps " + ShortText(simOidText(oid)));
    for (const auto &[entry, table] : m_mib.m_tables)
        if (simOidStartsWith(entry, def->oid) || simOidStartsWith(def->oid, entry))
            throw SimDataError("scalar " + ShortText(simOidText(def->oid)) + " overlaps table " + ShortText(simOidText(entry)));
    SimValue value = simParseValue(def->type, tokens.back());
    // Any non-zero check result fails; SimWrongLength is reported as wrong length and any other
    // error as wrong value.
    if (const int error = simCheckValue(*def, value))
        throw SimDataError("value " + ShortText(tokens.back()) + " does not fit the object ("
                           + (error == SimWrongLength ? std::string("wrong length") : std::string("wrong value")) + ")");
    // The cell keeps def.get(); moving the unique_ptr into m_scalars keeps the object at the same
    // address.
    SimCell cell{def.get(), value};
    m_mib.m_cells[def->oid] = cell;
    m_mib.m_scalars[def->oid] = std::move(def);
}

// Accepts index=KIND[:LOW..HIGH][,...], status=, delete=, follows= and three bare flags.
// index=integer:1..100,string gives kinds Integer and String with ranges {1,100} and none; several
// index= attributes add up.
void SimDataReader::declareTable(const std::vector<std::string> &tokens)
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
                    // The range suffix is cut off before the kind name is looked up.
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
            // The column must fit uint32_t; 0 is refused because a zero statusColumn means the
            // table has none.
            if (!simParseSigned(value, column) || column < 1 || column > 0xFFFFFFFFll)
                throw SimDataError("bad status column '" + ShortText(value) + "'");
            table->statusColumn = static_cast<uint32_t>(column);
        } else if (key == "delete") {
            // Zero is refused because a zero deleteValue means no delete value, as the later tests
            // and addRowLine read it.
            if (!simParseSigned(value, table->deleteValue) || table->deleteValue == 0)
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
    // Only the last component may be implied, as an implied string or OID has no length and takes
    // the rest of the index; istring,integer is refused.
    for (size_t k = 0; k + 1 < table->indexKinds.size(); ++k)
        if (isImplied(table->indexKinds[k]))
            throw SimDataError("an implied index kind (istring, ioid) must come last");
    if (table->creatable && !table->statusColumn)
        throw SimDataError("a creatable table needs status=COLUMN");
    if (table->deleteValue && !table->statusColumn)
        throw SimDataError("delete=VALUE needs status=COLUMN");
    // Same two-way prefix test as in declareScalar, against scalars and other tables.
    for (const auto &[oid, other] : m_mib.m_scalars)
        if (simOidStartsWith(oid, table->entry) || simOidStartsWith(table->entry, oid))
            throw SimDataError("table " + ShortText(simOidText(table->entry)) + " overlaps scalar " + ShortText(simOidText(oid)));
    for (const auto &[entry, other] : m_mib.m_tables)
        if (simOidStartsWith(entry, table->entry) || simOidStartsWith(table->entry, entry))
            throw SimDataError("table " + ShortText(simOidText(table->entry)) + " overlaps table " + ShortText(simOidText(entry)));
    m_mib.m_tables[table->entry] = std::move(table);
}

// The column OID is the entry OID plus the column number; the table must exist and have no rows
// yet, since every row line must supply all value columns. columnOrder records declaration order,
// which fixes the order of values on row lines.
void SimDataReader::declareColumn(const std::vector<std::string> &tokens)
{
    if (tokens.size() < 4)
        throw SimDataError("expected: column ENTRY-OID.COLUMN TYPE ACCESS [ATTRIBUTE...]");
    auto def = std::make_unique<SimObjectDef>();
    def->oid = requireOid(tokens[1], "column identifier");
    SimOid entry(def->oid.begin(), def->oid.end() - 1);
    SimTable *table = m_mib.tableByEntry(entry);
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
    // An index= column takes its value from that index component: the number must not exceed the
    // table's component count, its type must equal the component's value type, and rw is refused.
    if (def->indexPart) {
        if (static_cast<size_t>(def->indexPart) > table->indexKinds.size())
            throw SimDataError("index=" + std::to_string(def->indexPart) + " but the table has "
                               + std::to_string(table->indexKinds.size()) + " index component(s)");
        if (simIndexValueType(table->indexKinds[def->indexPart - 1]) != def->type)
            throw SimDataError("the column's type does not match its index component");
        if (def->access == SimAccess::ReadWrite)
            throw SimDataError("a column filled from the index can be written only as rc (its own index)");
    }
    // The status column must be an integer, writable and not filled from the index.
    if (column == table->statusColumn && (def->type != SimType::Integer || !def->writable() || def->indexPart))
        throw SimDataError("the row-status column must be a writable integer");
    def->table = table;
    table->columnOrder.push_back(column);
    table->columns[column] = std::move(def);
}

// Values follow columnOrder, skipping index-filled columns: with columns 1 (index=1), 2 and 3,
// "row E 5 a b" puts a in column 2 and b in column 3. Every value is checked before createRow, so
// a bad value leaves no partial row.
void SimDataReader::addRowLine(const std::vector<std::string> &tokens)
{
    if (tokens.size() < 3)
        throw SimDataError("expected: row ENTRY-OID INDEX VALUE...");
    SimTable *table = m_mib.tableByEntry(requireOid(tokens[1], "table entry"));
    if (!table)
        throw SimDataError("row of an undeclared table " + ShortText(tokens[1]));
    if (table->statusColumn && !table->columns.count(table->statusColumn))
        throw SimDataError("the row-status column " + std::to_string(table->statusColumn) + " is not declared");
    auto index = simParseOid(tokens[2]);
    if (!index || !m_mib.indexValid(*table, *index))
        throw SimDataError("index '" + ShortText(tokens[2]) + "' does not match the table's index");
    if (table->rows.count(*index))
        throw SimDataError("row " + ShortText(tokens[2]) + " given twice");
    std::vector<uint32_t> valueColumns;
    for (uint32_t column : table->columnOrder)
        if (!table->columns[column]->indexPart)
            valueColumns.push_back(column);
    // tokens.size() is at least 3 here, so the subtraction cannot wrap.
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
        // A delete value may not be stored; without one, only statuses 1, 2 and 3 may be.
        if (valueColumns[i] == table->statusColumn && table->deleteValue && value.integer == table->deleteValue)
            throw SimDataError("a stored entry status cannot be the delete value");
        if (valueColumns[i] == table->statusColumn && !table->deleteValue
            && value.integer != SimActive && value.integer != SimNotInService && value.integer != SimNotReady)
            throw SimDataError("a stored row status is 1 (active), 2 (notInService) or 3 (notReady)");
        SimOid oid = def->oid;
        oid.insert(oid.end(), index->begin(), index->end());
        cells.emplace_back(oid, SimCell{def, value});
    }
    // createRow runs first, then the parsed cells overwrite whatever it made and "-" instances are
    // erased.
    m_mib.createRow(*table, *index, nullptr);
    for (auto &[oid, cell] : cells)
        m_mib.m_cells[oid] = cell;
    // "-": the column has no instance in this row, not even a default.
    for (const SimOid &oid : absent)
        m_mib.m_cells.erase(oid);
}

// Exactly three tokens; the instance must already exist, scalar or row cell, and the value is
// parsed with that instance's type and checked against it. Only the value changes.
void SimDataReader::setLine(const std::vector<std::string> &tokens)
{
    if (tokens.size() != 3)
        throw SimDataError("expected: set OID VALUE");
    const SimOid oid = requireOid(tokens[1], "object identifier");
    auto it = m_mib.m_cells.find(oid);
    if (it == m_mib.m_cells.end())
        throw SimDataError("set of an unknown instance " + ShortText(tokens[1]));
    SimValue value = simParseValue(it->second.def->type, tokens[2]);
    if (simCheckValue(*it->second.def, value) != SimNoError)
        throw SimDataError("value " + ShortText(tokens[2]) + " does not fit the object");
    it->second.value = value;
}

void SimDataReader::clearLine(const std::vector<std::string> &tokens)
{
    if (tokens.size() != 2)
        throw SimDataError("expected: clear ENTRY-OID");
    SimTable *table = m_mib.tableByEntry(requireOid(tokens[1], "table entry"));
    if (!table)
        throw SimDataError("clear of an undeclared table " + ShortText(tokens[1]));
    // Iterates a copy of the index set, so the loop does not walk table->rows while destroyRow is
    // called on its rows; the table and its columns stay declared.
    const std::set<SimOid> rows = table->rows;
    for (const auto &index : rows)
        m_mib.destroyRow(*table, index, nullptr);
}
