#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

// The simulated switch's in-memory MIB: object definitions, tables with a
// row-status column, values and the state file writer. The data files are
// read by SimDataReader (SimDataReader.cpp), the SETs checked in
// SimSetChecks.cpp, values parsed and written in SimValues.cpp.

using SimOid = std::vector<uint32_t>;

std::string simOidText(const SimOid &oid);
// Parses a dotted numeric OID ("1.3.6.1" or ".1.3.6.1"); nullopt when malformed.
std::optional<SimOid> simParseOid(const std::string &text);
bool simOidStartsWith(const SimOid &oid, const SimOid &prefix);

enum class SimType { Integer, OctetString, ObjectId, IpAddress, Counter32, Gauge32, TimeTicks, Counter64 };
// A string's contents that a SET must respect (wrongValue otherwise): a
// valid DateAndTime (RFC 2579, 8 or 11 octets, a day that exists in its
// month), or a time of day "hh:mm:ss".
enum class SimFormat { None, DateAndTime, TimeOfDay };
enum class SimAccess { NotAccessible, ReadOnly, ReadWrite, ReadCreate };
// Index components: string and oid carry a length prefix; their implied
// forms (last component only) take the rest of the index; ipv6 is 16 octets.
enum class SimIndexKind { Integer, IpAddress, String, Mac, ImpliedString, Oid, ImpliedOid, Ipv6 };

// SNMP error-status values the checks answer with (RFC 3416 numbering).
enum SimError : int {
    SimNoError = 0,
    SimGenErr = 5,
    SimNoAccess = 6,
    SimWrongType = 7,
    SimWrongLength = 8,
    SimWrongValue = 10,
    SimNoCreation = 11,
    SimInconsistentValue = 12,
    SimResourceUnavailable = 13,
    SimNotWritable = 17,
    SimInconsistentName = 18,
};

// Row-status values (RFC 2579).
enum SimRowStatus : int {
    SimActive = 1,
    SimNotInService = 2,
    SimNotReady = 3,
    SimCreateAndGo = 4,
    SimCreateAndWait = 5,
    SimDestroy = 6,
};

struct SimValue
{
    SimValue() = default;
    explicit SimValue(SimType valueType) : type(valueType) {}

    SimType type = SimType::Integer;
    long long integer = 0;            // Integer
    unsigned long long unsignedValue = 0; // Counter32, Gauge32, TimeTicks, Counter64
    std::string bytes;                // OctetString, IpAddress (4 octets)
    SimOid oid;                       // ObjectId

    bool operator==(const SimValue &other) const = default;
};

// A parse or consistency failure of one data line; the loader adds file and line.
class SimDataError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

struct SimTable;

// What happens after a successful SET of an object to a given value.
struct SimAction
{
    long long value = 0;     // integer objects: the value that runs it
    std::string text;        // string objects: the text (octets) that runs it
    std::string kind;   // "clear" (empties a table), "restart" (resets sysUpTime),
                        // "set" (sets another object, or the written instance itself)
    SimOid target;      // table entry for "clear", scalar instance for "set" (empty: the written instance)
    SimValue setTo;     // "set": the value
    std::chrono::milliseconds after{0}; // "set": at once (0) or that long after the SET
};

struct SimObjectDef
{
    SimOid oid; // scalar: the instance OID (ending in .0); column: entry OID + column number
    SimType type = SimType::Integer;
    SimAccess access = SimAccess::ReadOnly;
    std::optional<std::pair<long long, long long>> range;
    std::optional<std::pair<size_t, size_t>> size;
    std::vector<long long> enums;
    std::optional<SimValue> defaultValue;
    int indexPart = 0;     // column: 1-based index component that gives its value, 0 if none;
                           // rc: a write of that same value is taken (and changes nothing)
    bool uptime = false;   // value is the agent's up time in hundredths of a second
    SimFormat format = SimFormat::None;   // what a string must hold beyond its size
    std::vector<SimAction> actions;
    SimTable *table = nullptr;

    bool readable() const { return access != SimAccess::NotAccessible; }
    bool writable() const { return access == SimAccess::ReadWrite || access == SimAccess::ReadCreate; }
};

struct SimTable
{
    SimOid entry;
    std::vector<SimIndexKind> indexKinds;
    std::vector<std::optional<std::pair<long long, long long>>> indexRanges;   // per component; integer only
    uint32_t statusColumn = 0; // 0: no row-status column
    // Not 0: the status column is an entry status (as in the 802.1Q static
    // tables), not a RowStatus: this value removes the row, any other value of
    // the column creates the row when missing and is kept as written.
    long long deleteValue = 0;
    bool creatable = false;
    // A destroy may carry other columns of the row in the same request
    // (they go with the row); otherwise such a request is refused.
    bool destroyWithValues = false;
    bool persistent = true;    // saved to the state file
    SimOid follows;            // its rows come and go with this table's rows (empty: none)
    std::map<uint32_t, std::unique_ptr<SimObjectDef>> columns;
    std::vector<uint32_t> columnOrder; // declaration order
    std::set<SimOid> rows;             // index suffixes of the existing rows
};

struct SimCell
{
    const SimObjectDef *def = nullptr;
    SimValue value;
};

// One variable binding of a SET request and the error the checks found for it.
struct SimSetBinding
{
    SimOid oid;
    SimValue value;
    int error = SimNoError;
};

// A change the device makes by itself some time after a SET.
struct SimLaterChange
{
    SimOid target;
    SimValue value;
    unsigned long long request = 0; // the SET that queued it
};
// Orders the queued changes by due time, then by the order they were queued.
using SimLaterKey = std::pair<std::chrono::steady_clock::time_point, unsigned long long>;

// Enough to take back an applied SET.
struct SimUndo
{
    std::vector<std::pair<SimOid, std::optional<SimCell>>> cells;
    std::vector<std::tuple<SimTable *, SimOid, bool>> rows; // table, index, existed before
    // Changes queued for later (true) or dropped (false) by this SET, in order.
    std::vector<std::tuple<bool, SimLaterKey, SimLaterChange>> later;
};

// The most actions one object may carry: a SET queues at most that many
// changes per target.
inline constexpr size_t kSimMaxActions = 64;

class SimMib
{
public:
    SimMib();

    // Loads one data file (or every *.sim file of a directory, in name order).
    // Throws SimDataError with "FILE:LINE: reason" on the first bad line.
    void loadPath(const std::string &path);
    // Processes the lines of one file; `name` is used in messages.
    void loadText(const std::string &text, const std::string &name);

    // Adds the 5-column benchmark table with `rows` rows under 1.3.6.1.4.1.32473.99.1.1.
    void addBenchTable(unsigned rows);

    // Writes the writable state (writable scalars, rows of persistent tables
    // with a writable column) in the data format.
    std::string stateText() const;

    // Read access; nullptr when the instance does not exist or is not readable.
    const SimCell *find(const SimOid &oid) const;
    // First readable instance after `oid` (or at it when `inclusive`), within `limit`.
    const std::pair<const SimOid, SimCell> *next(const SimOid &oid, bool inclusive, const SimOid &limit) const;
    // Whether `oid` names a defined object (scalar or column) without being an instance of it.
    bool isKnownObject(const SimOid &oid) const;
    SimValue currentValue(const SimCell &cell) const;

    // SET: per-binding checks (type, length, access, value), then the checks of
    // the whole request (row creation and deletion), then apply and undo.
    int checkBinding(const SimSetBinding &binding) const;
    void checkRequest(std::vector<SimSetBinding> &bindings) const;
    void apply(const std::vector<SimSetBinding> &bindings, SimUndo &undo);
    void undo(SimUndo &undo);

    // Direct access for the port model and tests of the data.
    bool setValue(const SimOid &oid, const SimValue &value);
    // Removes a row of a table as the device does by itself (an aged
    // history bucket); false when there is no such row.
    bool removeRow(const SimOid &entry, const SimOid &index);
    void restartClock();
    unsigned long long uptimeTicks() const;
    // Makes the changes that actions queued for later and whose time has come,
    // as the device does by itself; returns whether anything changed.
    bool runDueChanges();
    // How many changes wait for their time.
    size_t pendingChanges() const { return m_later.size(); }

    // The served subtrees that hold objects: one handler registration each.
    std::vector<SimOid> registrationRoots() const;

private:
    // The reader declares objects and adds rows; the checks of a request
    // look at tables and rows as they stand.
    friend class SimDataReader;
    friend class SimRequestCheck;

    SimTable *tableOf(const SimOid &oid, uint32_t *column, SimOid *index) const;
    SimTable *tableByEntry(const SimOid &entry) const;
    const SimObjectDef *scalarDef(const SimOid &oid) const;
    bool indexValid(const SimTable &table, const SimOid &index) const;
    std::optional<SimValue> indexValue(const SimTable &table, const SimObjectDef &column, const SimOid &index) const;
    bool rowComplete(const SimTable &table, const SimOid &index, const std::map<uint32_t, SimValue> &pending) const;
    void createRow(SimTable &table, const SimOid &index, SimUndo *undo);
    void destroyRow(SimTable &table, const SimOid &index, SimUndo *undo);
    void putCell(const SimOid &oid, const SimCell &cell, SimUndo *undo);
    void eraseCell(const SimOid &oid, SimUndo *undo);
    void runActions(const SimObjectDef &def, const SimOid &instance, const SimValue &value, SimUndo *undo);
    void queueLater(const SimOid &target, const SimValue &value, std::chrono::milliseconds after, SimUndo *undo);
    // Drops the changes waiting for target (all, or those of earlier SETs).
    void dropLater(const SimOid &target, SimUndo *undo, bool earlierOnly = false);
    void addLater(const SimLaterKey &key, const SimLaterChange &change);
    void removeLater(const SimLaterKey &key);

    // Marks the state text of def's table (or of the scalars) for rebuilding.
    void touch(const SimObjectDef *def) { m_stateText.erase(def ? def->table : nullptr); }

    std::map<SimOid, std::unique_ptr<SimObjectDef>> m_scalars;
    std::map<SimOid, std::unique_ptr<SimTable>> m_tables;
    std::map<SimOid, SimCell> m_cells;
    // The state text per table (nullptr: the scalars), kept until a cell of
    // it changes, so that a save after one SET rebuilds one part only.
    mutable std::map<const SimTable *, std::string> m_stateText;
    std::chrono::steady_clock::time_point m_start;
    // Changes waiting for their time, and their keys per target (a few each:
    // a newer SET replaces what an earlier one queued for the same target).
    std::map<SimLaterKey, SimLaterChange> m_later;
    std::map<SimOid, std::vector<SimLaterKey>> m_laterByTarget;
    unsigned long long m_laterOrder = 0;
    unsigned long long m_request = 0; // counts the applied SETs
};

// Value helpers shared with the agent glue and the option parser.
std::string simTypeName(SimType type);
std::optional<SimType> simParseType(const std::string &name, bool *displayString = nullptr);
// Parses a value literal of the given type; throws SimDataError.
SimValue simParseValue(SimType type, const std::string &text);
std::string simValueText(const SimValue &value);
// Checks a value against a definition's type, size, range and enumeration.
int simCheckValue(const SimObjectDef &def, const SimValue &value);
