/*
 * Holds the simulated MIB: scalar definitions, tables keyed by their entry OID, and a sorted map
 * of cell values that find looks up and next walks in order. apply carries out a SET request. It
 * creates and destroys rows, writes values, runs the actions tied to written values and settles
 * row statuses, recording every change in a SimUndo so that undo can roll the whole request back.
 * Changes an action schedules for later wait in m_later, ordered by due time and indexed by target
 * in m_laterByTarget, and runDueChanges applies those that are due. stateText renders writable
 * scalars and table rows as data-file lines, caching the text for the scalars and for each table.
 */
#include "SimMib.h"

#include "SimDataReader.h"
#include "SimMibDetail.h"

#include <algorithm>

// The subtrees the agent serves; every object must lie in one of them.
const std::vector<SimOid> &simServedRoots()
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

// Maps an index kind to the value type of its cells. The final return only covers values outside
// the enumeration.
SimType simIndexValueType(SimIndexKind kind)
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

namespace {

bool isLengthPrefixed(SimIndexKind kind)
{
    // Only these kinds carry their length as the first sub-identifier, which indexValue skips when
    // it builds the value.
    return kind == SimIndexKind::String || kind == SimIndexKind::Oid;
}

// Length in sub-identifiers of the index component starting at `pos`, or 0 when malformed.
size_t indexComponentLength(SimIndexKind kind, const SimOid &index, size_t pos)
{
    // Callers advance pos by lengths no greater than left, so pos never passes index.size() and
    // left does not wrap.
    const size_t left = index.size() - pos;
    switch (kind) {
    case SimIndexKind::Integer:
        // An Integer component must fit a signed 32-bit value.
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
        // Example: the index {3, 1, 3, 6} at pos 0 has left 4 and length prefix 3, so the
        // component spans 4 sub-identifiers. A prefix of 4 would overrun the index and yields 0.
        return left >= 1 && index[pos] <= left - 1 ? index[pos] + 1 : 0;
    case SimIndexKind::String: {
        // Example: {2, 97, 98} gives length 2 and spans 3 sub-identifiers. Each byte after the
        // prefix must be at most 255.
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
    // Gives the read-only columns of a new row a value of the right shape: four zero bytes for an
    // address, the OID 0.0 for an object identifier, and a default SimValue otherwise.
    SimValue value;
    value.type = type;
    if (type == SimType::IpAddress)
        value.bytes.assign(4, '\0');
    if (type == SimType::ObjectId)
        value.oid = {0, 0};
    return value;
}

} // namespace

SimMib::SimMib()
    : m_start(std::chrono::steady_clock::now())
{
}

void SimMib::loadPath(const std::string &path)
{
    // A temporary reader is made for each call. It holds a reference to this MIB, so everything it
    // declares lands here.
    SimDataReader(*this).loadPath(path);
}

void SimMib::loadText(const std::string &text, const std::string &name)
{
    SimDataReader(*this).loadText(text, name);
}

bool SimMib::indexValid(const SimTable &table, const SimOid &index) const
{
    // Walks the components in order, each one starting where the previous ended. A malformed
    // component, an out-of-range value or leftover sub-identifiers make the index invalid.
    // Example: kinds Integer, IpAddress accept {7, 10, 0, 0, 1} but reject {7, 10, 0, 0}.
    size_t pos = 0;
    for (size_t part = 0; part < table.indexKinds.size(); ++part) {
        const size_t length = indexComponentLength(table.indexKinds[part], index, pos);
        if (!length)
            return false;
        const auto &range = table.indexRanges[part];
        // The range is checked against the component's first sub-identifier, which for String and
        // Oid kinds is the length prefix.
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
        // indexPart counts from 1, so part 0 belongs to the column with indexPart 1.
        if (static_cast<int>(part) + 1 == column.indexPart) {
            SimValue value;
            value.type = column.type;
            // Skips the length prefix: for the String component {3, 97, 98, 99} the bytes taken
            // are 97, 98 and 99.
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
    // Reached when the column's indexPart is 0 or exceeds the number of components.
    return std::nullopt;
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
        // createRow fills the index column. The other columns are then written straight into
        // m_cells, replacing whatever createRow put there.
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
        // Example: row 258 gets the bytes 10, 0, 1, 2, so every row up to 2^24 - 1 gets a distinct
        // address.
        address.bytes = {char(10), char((row >> 16) & 255), char((row >> 8) & 255), char(row & 255)};
        put(4, address);
        SimValue flag{SimType::Integer};
        // Odd rows get 1 and even rows get 2, the two values the enum allows.
        flag.integer = row % 2 ? 1 : 2;
        put(5, flag);
    }
}

std::string SimMib::stateText() const
{
    std::string out = "# qsx-sim state: writable objects and the rows of writable tables.\n";
    // The nullptr key caches the scalar lines; each table's lines are cached under the table's own
    // pointer.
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
        // Only persistent tables that have at least one writable column are saved.
        if (!table->persistent)
            continue;
        bool writable = std::any_of(table->columns.begin(), table->columns.end(),
                                    [](const auto &column) { return column.second->writable(); });
        if (!writable)
            continue;
        auto cached = m_stateText.find(table.get());
        if (cached == m_stateText.end()) {
            // The table's lines start with a clear, so reading the state back removes the table's
            // earlier rows before adding the saved ones.
            std::string text = "clear " + simOidText(entry) + "\n";
            for (const auto &index : table->rows) {
                std::string line = "row " + simOidText(entry) + " " + simOidText(index);
                for (uint32_t column : table->columnOrder) {
                    const SimObjectDef *def = table->columns.at(column).get();
                    // Index columns are left out, because their values come back from the row's
                    // index.
                    if (def->indexPart)
                        continue;
                    SimOid oid = def->oid;
                    oid.insert(oid.end(), index.begin(), index.end());
                    auto it = m_cells.find(oid);
                    // A column with no cell, such as a writable one that was never set, is written
                    // as "-".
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
    // The oid must reach past the entry so that a column number exists; the entry OID alone yields
    // null.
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
    // Cells of objects that are not readable are hidden from lookups.
    if (it == m_cells.end() || !it->second.def->readable())
        return nullptr;
    return &it->second;
}

const std::pair<const SimOid, SimCell> *SimMib::next(const SimOid &oid, bool inclusive, const SimOid &limit) const
{
    // A start before limit jumps to the beginning of the subtree. Otherwise the walk begins at oid
    // itself when inclusive, or just after it.
    auto it = oid < limit ? m_cells.lower_bound(limit)
                          : (inclusive ? m_cells.lower_bound(oid) : m_cells.upper_bound(oid));
    for (; it != m_cells.end(); ++it) {
        // The map is sorted, so the first key outside limit marks the end of the subtree.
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
        // Example: the scalar 1.3.6.1.2.1.1.3.0 makes every OID under 1.3.6.1.2.1.1.3 known.
        if (simOidStartsWith(oid, SimOid(scalar.begin(), scalar.end() - 1)))
            return true;
    }
    uint32_t column = 0;
    SimTable *table = tableOf(oid, &column, nullptr);
    // Otherwise the OID is known when it lies under a table entry and names a defined column.
    return table && table->columns.count(column);
}

SimValue SimMib::currentValue(const SimCell &cell) const
{
    if (cell.def->uptime) {
        SimValue value = cell.value;
        // Ticks count hundredths of a second since m_start and wrap at 32 bits, as TimeTicks
        // values do.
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
    // Example: 12345 ms elapsed gives 1234 ticks.
    return static_cast<unsigned long long>(std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count() / 10);
}

bool SimMib::setValue(const SimOid &oid, const SimValue &value)
{
    auto it = m_cells.find(oid);
    // Unlike putCell, this records no undo and refuses cells that do not exist as well as values
    // the definition rejects.
    if (it == m_cells.end() || simCheckValue(*it->second.def, value) != SimNoError)
        return false;
    it->second.value = value;
    touch(it->second.def);
    return true;
}

bool SimMib::removeRow(const SimOid &entry, const SimOid &index)
{
    SimTable *table = tableByEntry(entry);
    // Only an existing row is removed. Its follower rows and its queued changes go with it, and
    // nothing is recorded for undo.
    if (!table || !table->rows.count(index))
        return false;
    destroyRow(*table, index, nullptr);
    return true;
}

std::vector<SimOid> SimMib::registrationRoots() const
{
    std::vector<SimOid> roots;
    for (const auto &root : simServedRoots()) {
        auto it = m_cells.lower_bound(root);
        // lower_bound gives the first cell at or after the root, which lies under the root
        // whenever any cell does.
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

bool SimMib::rowComplete(const SimTable &table, const SimOid &index, const std::map<uint32_t, SimValue> &pending) const
{
    for (uint32_t column : table.columnOrder) {
        const SimObjectDef *def = table.columns.at(column).get();
        // Only writable columns that are not the index or status column and have no default must
        // be present, either as a cell or in pending.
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

void SimMib::putCell(const SimOid &oid, const SimCell &cell, SimUndo *undo)
{
    auto it = m_cells.find(oid);
    // The earlier state, or nullopt when the cell was absent, is recorded before the write, so
    // that undo can restore or erase it.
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
    // The false flag records that the row did not exist before, so undo takes it out again.
    if (undo)
        undo->rows.emplace_back(&table, index, false);
    table.rows.insert(index);
    m_stateText.erase(&table);
    for (uint32_t column : table.columnOrder) {
        const SimObjectDef *def = table.columns.at(column).get();
        SimOid oid = def->oid;
        oid.insert(oid.end(), index.begin(), index.end());
        // Index columns are filled from the index, columns with a default get that default, and
        // read-only columns get a zero value. Writable columns without a default stay empty until
        // they are set, which keeps rowComplete false.
        if (def->indexPart) {
            if (auto value = indexValue(table, *def, index))
                putCell(oid, SimCell{def, *value}, undo);
        } else if (def->defaultValue) {
            putCell(oid, SimCell{def, *def->defaultValue}, undo);
        } else if (!def->writable()) {
            putCell(oid, SimCell{def, zeroValue(def->type)}, undo);
        }
    }
    // Tables that follow this one get a row under the same index, recursively, unless they already
    // have one.
    for (const auto &[entry, follower] : m_tables)
        if (follower->follows == table.entry && !follower->rows.count(index))
            createRow(*follower, index, undo);
}

void SimMib::destroyRow(SimTable &table, const SimOid &index, SimUndo *undo)
{
    // Returning early on a missing row makes repeated destruction, such as through several follow
    // chains, harmless.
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
        // A string object matches its actions by text and any other object by integer value. Every
        // matching action runs, in declaration order.
        const bool runs = def.type == SimType::OctetString ? action.text == value.bytes : action.value == value.integer;
        if (!runs)
            continue;
        if (action.kind == "restart") {
            restartClock();
        } else if (action.kind == "clear") {
            if (SimTable *table = tableByEntry(action.target)) {
                // The row set is copied because destroyRow erases from table->rows during the
                // loop.
                const std::set<SimOid> rows = table->rows;
                for (const auto &index : rows)
                    destroyRow(*table, index, undo);
            }
        } else if (action.kind == "set") {
            // An empty target means the action sets the instance that was just written.
            const SimOid &oid = action.target.empty() ? instance : action.target;
            if (action.after.count() == 0) {
                auto it = m_cells.find(oid);
                // An immediate set only overwrites an existing cell, and it keeps that cell's
                // definition.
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
    // The key orders changes by due time and then by a counter, so changes due at the same moment
    // run in the order they were queued.
    const SimLaterKey key{std::chrono::steady_clock::now() + after, ++m_laterOrder};
    // The change keeps the current request number, so later SETs within the same request do not
    // drop it.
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
    // The keys are copied because removeLater edits this vector.
    const std::vector<SimLaterKey> keys = byTarget->second;
    for (const auto &key : keys) {
        auto it = m_later.find(key);
        // With earlierOnly set, changes queued by the current request are kept.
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
        // Once a target has no changes left, its entry is erased, so dropLater finds nothing for
        // that target.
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
    // m_later is ordered by due time, so the loop stops at the first change still in the future.
    while (!m_later.empty() && m_later.begin()->first.first <= now) {
        const SimLaterChange change = m_later.begin()->second;
        // The change is removed before it is applied. If setValue fails because the cell is gone
        // or the value is invalid, the change is dropped without notice.
        removeLater(m_later.begin()->first);
        changed = setValue(change.target, change.value) || changed;
    }
    return changed;
}

void SimMib::apply(const std::vector<SimSetBinding> &bindings, SimUndo &undo)
{
    // The counter tells dropLater and queueLater which queued changes belong to this request.
    ++m_request;
    // Row creation and deletion first, then the values, then the row statuses.
    std::vector<std::tuple<SimTable *, SimOid, long long, const SimObjectDef *, SimOid>> statuses;
    for (const auto &binding : bindings) {
        uint32_t column = 0;
        SimOid index;
        // Scalars are excluded first, so an OID defined as a scalar is never taken for a table
        // column.
        SimTable *table = scalarDef(binding.oid) ? nullptr : tableOf(binding.oid, &column, &index);
        if (!table || column != table->statusColumn)
            continue;
        const long long status = binding.value.integer;
        // Tables with a deleteValue treat their status column as a plain flag: that value destroys
        // the row, and any other value creates the row if it is missing.
        if (table->deleteValue) {
            if (status == table->deleteValue)
                destroyRow(*table, index, &undo);
            else if (!table->rows.count(index))
                createRow(*table, index, &undo);
            continue;
        }
        // For RowStatus tables, destroy removes the row, and createAndGo or createAndWait create
        // it when absent. The status cell itself is written in the third pass.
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
        // Skips RowStatus columns, which are handled below, and bindings into rows that do not
        // exist, for instance after a destroy earlier in the request.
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
        // Example: createAndWait on a row whose required columns were all set in this request
        // gives notInService, and gives notReady if one is missing. createAndGo and active give
        // active regardless.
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
    // Each list is undone newest first: a change that was queued is removed, and a change that was
    // dropped is added back.
    for (auto it = undo.later.rbegin(); it != undo.later.rend(); ++it) {
        const auto &[queued, key, change] = *it;
        if (queued)
            removeLater(key);
        else
            addLater(key, change);
    }
    // Restored cells bypass putCell, so every cached state text is dropped.
    m_stateText.clear();
    for (auto it = undo.cells.rbegin(); it != undo.cells.rend(); ++it) {
        // Going backwards leaves each cell with the value recorded first, which is the one it had
        // before the request.
        if (it->second)
            m_cells[it->first] = *it->second;
        else
            m_cells.erase(it->first);
    }
    for (auto it = undo.rows.rbegin(); it != undo.rows.rend(); ++it) {
        auto &[table, index, existed] = *it;
        // A row that existed before goes back into the set, and a row that was created is taken
        // out.
        if (existed)
            table->rows.insert(index);
        else
            table->rows.erase(index);
    }
    // The record is emptied so that it cannot be undone twice.
    undo = SimUndo();
}
