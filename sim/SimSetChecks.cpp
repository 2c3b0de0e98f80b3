/*
 * Decides the error status of each binding of an SNMP SET before anything is written.
 * simCheckValue tests a value against its object definition, and SimMib::checkBinding adds the
 * access and index rules. SimRequestCheck then groups the table bindings by row and applies the
 * RowStatus or delete-value rules. Results go into each binding's error field, where zero means it
 * passed. The row stage runs only when every binding passed, and it stops at the first row at
 * fault.
 */
#include "SimMib.h"
#include "SimMibDetail.h"

#include <algorithm>
#include <climits>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// The checks of a SET: each binding against its object, then the request as a
// whole (which rows it creates, changes and destroys).

namespace {

bool isLeapYear(int year)
{
    // Divisible by 4 and not by 100, or divisible by 400.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

bool validDateAndTime(const std::string &b)
{
    // Layout: a big-endian two-octet year, then month, day, hour, minute, second (up to 60) and
    // deci-second. An optional tail holds a '+' or '-' direction, hours (0-14) and minutes from
    // UTC.
    if (b.size() != 8 && b.size() != 11)
        return false;
    auto octet = [&b](size_t k) { return static_cast<unsigned char>(b[k]); };
    const int year = octet(0) * 256 + octet(1);
    const int month = octet(2);
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return false;
    // February gains a day only in leap years, so day 29 of month 2 passes only when
    // isLeapYear(year) holds.
    const int monthDays = days[month - 1] + (month == 2 && isLeapYear(year) ? 1 : 0);
    if (octet(3) < 1 || octet(3) > monthDays || octet(4) > 23 || octet(5) > 59 || octet(6) > 60 || octet(7) > 9)
        return false;
    return b.size() == 8 || ((b[8] == '+' || b[8] == '-') && octet(9) <= 14 && octet(10) <= 59);
}

bool validTimeOfDay(const std::string &b)
{
    // Text form HH:MM:SS: eight characters with colons at positions 2 and 5.
    if (b.size() != 8 || b[2] != ':' || b[5] != ':')
        return false;
    for (size_t k : {0, 1, 3, 4, 6, 7})
        if (b[k] < '0' || b[k] > '9')
            return false;
    auto field = [&b](size_t k) { return (b[k] - '0') * 10 + (b[k + 1] - '0'); };
    // field reads two digits: "23:59:59" passes, while "24:00:00" fails on 24 > 23.
    return field(0) <= 23 && field(3) <= 59 && field(6) <= 59;
}

} // namespace

int simCheckValue(const SimObjectDef &def, const SimValue &value)
{
    // A type mismatch is reported before any length or range rule.
    if (value.type != def.type)
        return SimWrongType;
    switch (value.type) {
    case SimType::OctetString: {
        const size_t max = def.size ? def.size->second : kSimMaxOctetString;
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
        if (value.oid.size() < 2 || value.oid.size() > kSimMaxOidLength)
            return SimWrongLength;
        break;
    case SimType::Integer:
        // An integer must fit 32 bits, then be one of the enums if any are listed, then lie in the
        // range if one is set. The first rule broken gives wrongValue.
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
        // The 32-bit types reject anything above 0xFFFFFFFF and then share the Counter64 range
        // check.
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

int SimMib::checkBinding(const SimSetBinding &binding) const
{
    // Scalars are tried first; only an OID that is no scalar is split into table, column and
    // index.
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
    // The order of these tests decides what a faulty binding reports: noCreation, then noAccess,
    // then notWritable, then the value's own error.
    if (!def)
        return SimNoCreation;
    if (def->access == SimAccess::NotAccessible)
        return SimNoAccess;
    if (!def->writable())
        return SimNotWritable;
    if (const int error = simCheckValue(*def, binding.value))
        return error;
    if (table) {
        // An index the table cannot hold means the row can never exist, hence noCreation.
        if (!indexValid(*table, index))
            return SimNoCreation;
        // An index column takes a write of the value its instance already names.
        if (def->indexPart && indexValue(*table, *def, index) != binding.value)
            return SimInconsistentValue;
        // Only tables without a delete value get this check. Values from SimActive to SimDestroy
        // pass, except SimNotReady.
        if (column == table->statusColumn && !table->deleteValue) {
            const long long status = binding.value.integer;
            if (status < SimActive || status > SimDestroy || status == SimNotReady)
                return SimWrongValue;
        }
    }
    return SimNoError;
}

namespace {

// The bindings of one table row in a request.
struct SimRowPlan
{
    SimTable *table = nullptr;
    SimOid index;
    // Set only when the request writes the status column; statusBinding has meaning only then.
    std::optional<long long> status;
    size_t statusBinding = 0;
    // Values of non-index, non-status columns, by column. A later binding of the same column
    // replaces an earlier one.
    std::map<uint32_t, SimValue> values;
    std::vector<size_t> valueBindings;
    std::vector<size_t> indexBindings;   // index columns: they repeat the index
};

} // namespace

// The checks of a whole request, after those of each binding: the rows it
// creates, changes and destroys. Each check marks the binding at fault and
// answers false, which ends the checking.
class SimRequestCheck
{
public:
    // Holds references, so the bindings vector must outlive the check, and errors are written into
    // it in place.
    SimRequestCheck(const SimMib &mib, std::vector<SimSetBinding> &bindings) : m_mib(mib), m_bindings(bindings) {}

    // Rows are checked in map order, by table entry then index, and checking ends at the first row
    // that fails.
    void run()
    {
        if (checkEachBinding() && planRows()) {
            for (const auto &[key, plan] : m_rows)
                if (!checkRow(plan))
                    return;
        }
    }

private:
    using RowKey = std::pair<SimOid, SimOid>;   // table entry, row index

    bool checkEachBinding();
    // Groups the table bindings by row; false when two statuses of a row disagree.
    bool planRows();
    bool checkRow(const SimRowPlan &plan);
    // A row written without its status: it exists, or its followed row is created.
    bool checkRowWithoutStatus(const SimRowPlan &plan, bool exists);
    // A row of an entry-status table (a delete value, any other value creates).
    bool checkEntryStatus(const SimRowPlan &plan, bool exists);
    // A row with a RowStatus column.
    bool checkRowStatus(const SimRowPlan &plan, bool exists);

    const SimMib &m_mib;
    std::vector<SimSetBinding> &m_bindings;
    // Keyed by entry and index so that every column of one row lands in the same plan.
    std::map<RowKey, SimRowPlan> m_rows;
};

bool SimRequestCheck::checkEachBinding()
{
    // A binding that already carries an error keeps it, and only unmarked bindings are checked.
    // Any error, old or new, stops the request checks.
    for (auto &binding : m_bindings)
        if (!binding.error)
            binding.error = m_mib.checkBinding(binding);
    return std::none_of(m_bindings.begin(), m_bindings.end(), [](const SimSetBinding &b) { return b.error; });
}

bool SimRequestCheck::planRows()
{
    for (size_t i = 0; i < m_bindings.size(); ++i) {
        uint32_t column = 0;
        SimOid index;
        // Scalars are skipped. Every other OID resolves here because checkEachBinding has passed,
        // which also lets columns.at below find its column.
        SimTable *table = m_mib.scalarDef(m_bindings[i].oid) ? nullptr : m_mib.tableOf(m_bindings[i].oid, &column, &index);
        if (!table)
            continue;
        SimRowPlan &plan = m_rows[{table->entry, index}];
        plan.table = table;
        plan.index = index;
        if (column == table->statusColumn) {
            // Two status bindings for one row are accepted only when their values agree; otherwise
            // the later one gets inconsistentValue.
            if (plan.status && *plan.status != m_bindings[i].value.integer) {
                m_bindings[i].error = SimInconsistentValue;
                return false;
            }
            plan.status = m_bindings[i].value.integer;
            plan.statusBinding = i;
        } else if (table->columns.at(column)->indexPart) {
            plan.indexBindings.push_back(i);
        } else {
            plan.values[column] = m_bindings[i].value;
            plan.valueBindings.push_back(i);
        }
    }
    return true;
}

bool SimRequestCheck::checkRow(const SimRowPlan &plan)
{
    // exists reflects the MIB before the request; rows this request creates do not count.
    const bool exists = plan.table->rows.count(plan.index) > 0;
    if (!plan.status)
        return checkRowWithoutStatus(plan, exists);
    if (plan.table->deleteValue)
        return checkEntryStatus(plan, exists);
    return checkRowStatus(plan, exists);
}

bool SimRequestCheck::checkRowWithoutStatus(const SimRowPlan &plan, bool exists)
{
    // A following table's row is created with the followed table's row.
    const auto leader = plan.table->follows.empty() ? m_rows.end() : m_rows.find({plan.table->follows, plan.index});
    // Only createAndGo or createAndWait on the followed table's row with the same index counts as
    // creating this row.
    const bool created = leader != m_rows.end() && leader->second.status
                         && (*leader->second.status == SimCreateAndGo || *leader->second.status == SimCreateAndWait);
    if (!exists && !created) {
        // A plan without a status was made by a value or index binding, so one of the two lists
        // holds an entry. The fault goes to the first value binding, or else the first index
        // binding.
        m_bindings[plan.valueBindings.empty() ? plan.indexBindings.front() : plan.valueBindings.front()].error =
            SimNoCreation;
        return false;
    }
    return true;
}

bool SimRequestCheck::checkEntryStatus(const SimRowPlan &plan, bool exists)
{
    // A reference into the bindings, so setting it marks the status binding directly; the vector
    // is never resized during the check.
    int &error = m_bindings[plan.statusBinding].error;
    // A delete may not come with column writes, and an existing row of a table that cannot create
    // rows cannot be deleted. Deleting a missing row passes.
    if (*plan.status == plan.table->deleteValue) {
        if (!plan.valueBindings.empty())
            m_bindings[plan.valueBindings.front()].error = SimInconsistentValue;
        else if (exists && !plan.table->creatable)
            error = SimNotWritable;
    } else if (!exists && (!plan.table->creatable || !m_mib.rowComplete(*plan.table, plan.index, plan.values))) {
        // Any other status on a missing row creates it. A creatable table whose row stays
        // incomplete gives inconsistentValue, and a table that cannot create gives noCreation. An
        // existing row passes.
        error = plan.table->creatable ? SimInconsistentValue : SimNoCreation;
    }
    // The fault may sit on the status binding or on the first value binding, so both are checked.
    return !error && (plan.valueBindings.empty() || !m_bindings[plan.valueBindings.front()].error);
}

bool SimRequestCheck::checkRowStatus(const SimRowPlan &plan, bool exists)
{
    int &error = m_bindings[plan.statusBinding].error;
    switch (*plan.status) {
    case SimCreateAndGo:
    case SimCreateAndWait:
        // createAndGo needs the row complete at once and createAndWait does not. Either fails on
        // an existing row or on a table that cannot create.
        if (!plan.table->creatable)
            error = SimNoCreation;
        else if (exists)
            error = SimInconsistentValue;
        else if (*plan.status == SimCreateAndGo && !m_mib.rowComplete(*plan.table, plan.index, plan.values))
            error = SimInconsistentValue;
        break;
    case SimActive:
    case SimNotInService:
        // active and notInService apply only to an existing row that is complete once the
        // request's values are added.
        if (!exists || !m_mib.rowComplete(*plan.table, plan.index, plan.values))
            error = SimInconsistentValue;
        break;
    case SimDestroy:
        // A destroy with column writes passes only when the table allows destroyWithValues.
        // Destroying a missing row passes.
        if (!plan.valueBindings.empty() && !plan.table->destroyWithValues) {
            m_bindings[plan.valueBindings.front()].error = SimInconsistentValue;
            return false;
        }
        if (exists && !plan.table->creatable)
            error = SimNotWritable;
        break;
    default:
        error = SimWrongValue;
        break;
    }
    return !error;
}

void SimMib::checkRequest(std::vector<SimSetBinding> &bindings) const
{
    // The MIB is not changed; the only output is the error fields of bindings.
    SimRequestCheck(*this, bindings).run();
}
