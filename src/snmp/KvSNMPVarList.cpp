/*
 * Holds an ordered vector of variable rows, copied from a descriptor table or appended one at a
 * time, plus list-wide kind, index count, title and instance suffix. Row access is range-checked.
 * Every access predicate and OID builder goes through Row, so a bad index raises before any bit is
 * tested. BaseOid, RequestOid and WriteOid build OIDs from a row's oid, the list's instance suffix
 * and the kind, so changing kind or instance changes every OID built afterwards.
 */
#include "snmp/KvSNMPVarList.h"

#include "snmp/KvSNMPCatalogue.h"
#include "support/KvException.h"

KvSNMPVarList::KvSNMPVarList() = default;

KvSNMPVarList::KvSNMPVarList(const KvSNMPVarDesc *table, uint8_t kind, int32_t indexCount)
    : indexCount(indexCount)
    , kind(kind)
{
    AppendTable(table);
}

KvSNMPVarList::KvSNMPVarList(const KvSNMPVarList &other)
{
    *this = other;
}

KvSNMPVarList &KvSNMPVarList::operator=(const KvSNMPVarList &other)
{
    if (this == &other)
        return *this;
    // The instance suffix stays: the engine restores a saved copy of its list
    // after a write and relies on the owner's suffix surviving that.
    kind = other.kind;
    indexCount = other.indexCount;
    title = other.title;
    m_rows = other.m_rows;
    return *this;
}

void KvSNMPVarList::AppendTable(const KvSNMPVarDesc *table)
{
    if (!table)
        return;
    // The first pass counts descriptors up to the entry with a null oid, so the vector grows once.
    // A table whose first entry has a null oid adds nothing.
    std::size_t n = 0;
    while (table[n].oid)
        ++n;
    if (n == 0)
        return;
    m_rows.reserve(m_rows.size() + n);
    for (std::size_t k = 0; k < n; ++k) {
        const KvSNMPVarDesc &d = table[k];
        KvSNMPVarRow row;
        row.oid = d.oid;
        // Null text pointers in a descriptor become empty strings, which the rows use to mean
        // "none".
        row.label = d.label ? d.label : "";
        row.syntax = d.syntax;
        row.access = d.access;
        row.options = d.options;
        row.readFormula = d.readFormula ? d.readFormula : "";
        row.writeFormula = d.writeFormula ? d.writeFormula : "";
        row.spareText = d.spareText ? d.spareText : "";
        row.value = d.initialValue ? d.initialValue : "";
        row.instance = d.initialInstance ? d.initialInstance : "";
        m_rows.push_back(std::move(row));
    }
}

int KvSNMPVarList::AppendRow(const std::string &oid, const std::string &label, uint32_t syntax,
                             uint32_t access, const KvOptionList *options,
                             const std::string &readFormula, const std::string &writeFormula,
                             const std::string &spareText)
{
    KvSNMPVarRow row;
    row.oid = oid;
    row.label = label;
    row.syntax = syntax;
    row.access = access;
    row.options = options;
    row.readFormula = readFormula;
    row.writeFormula = writeFormula;
    row.spareText = spareText;
    m_rows.push_back(std::move(row));
    // Example: appending to a list of 3 rows returns 3. That number stays valid for Row until
    // Clear.
    return static_cast<int>(m_rows.size()) - 1;
}

void KvSNMPVarList::AppendInstance(const std::string &suffix)
{
    for (KvSNMPVarRow &row : m_rows)
        row.oid += '.' + suffix;
}

KvSNMPVarRow &KvSNMPVarList::Row(int i)
{
    // Delegates to the const overload so the range check lives in one place. The cast only removes
    // the const that the call itself added.
    return const_cast<KvSNMPVarRow &>(static_cast<const KvSNMPVarList *>(this)->Row(i));
}

const KvSNMPVarRow &KvSNMPVarList::Row(int i) const
{
    if (i < 0 || static_cast<std::size_t>(i) >= m_rows.size())
        throw KvException("Row " + std::to_string(i) + " is out of range of the variable list ("
                          + std::to_string(m_rows.size()) + " rows)!");
    return m_rows[static_cast<std::size_t>(i)];
}

int KvSNMPVarList::Count() const
{
    return static_cast<int>(m_rows.size());
}

void KvSNMPVarList::Clear()
{
    m_rows.clear();
}

bool KvSNMPVarList::IsRead(int i) const
{
    const uint32_t a = Row(i).access;
    // The invalid bit wins over the others, so access readonly|invalid does not count as readable.
    return !(a & KvAccess::invalid) && (a & KvAccess::readonly);
}

bool KvSNMPVarList::IsEditable(int i) const
{
    const uint32_t a = Row(i).access;
    if (a & KvAccess::invalid)
        return false;
    // Index rows of a table count as editable even without the writeonly bit.
    return (a & KvAccess::writeonly) || IsIndexRow(i);
}

bool KvSNMPVarList::IsShownColumn(int i) const
{
    const uint32_t a = Row(i).access;
    if (a & (KvAccess::invalid | KvAccess::hidden))
        return false;
    // Any one of notaccess, derived or readonly is enough. A row with only writeonly set is not
    // shown, but IsHiddenColumn counts it as hidden.
    return a & (KvAccess::notaccess | KvAccess::derived | KvAccess::readonly);
}

bool KvSNMPVarList::IsHiddenColumn(int i) const
{
    const uint32_t a = Row(i).access;
    // The equality test is on the whole value. Writeonly combined with another bit, e.g.
    // writeonly|readonly, is not hidden by this first test.
    return a == KvAccess::writeonly || (a & (KvAccess::invalid | KvAccess::hidden));
}

bool KvSNMPVarList::IsImplied(int i) const
{
    return Row(i).access & KvAccess::implied;
}

bool KvSNMPVarList::IsIndexRow(int i) const
{
    // Called only for its range check, so a bad i raises even when the list is not a table.
    Row(i);
    return IsTable() && i < indexCount;
}

int KvSNMPVarList::ShownCount() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsShownColumn(i) ? 1 : 0;
    return n;
}

int KvSNMPVarList::HiddenCount() const
{
    int n = 0;
    for (int i = 0; i < Count(); ++i)
        n += IsHiddenColumn(i) ? 1 : 0;
    return n;
}

std::string KvSNMPVarList::BaseOid(int i) const
{
    const KvSNMPVarRow &row = Row(i);
    return instance.empty() ? row.oid : row.oid + '.' + instance;
}

std::string KvSNMPVarList::RequestOid(int i) const
{
    switch (kind) {
    case SVT_SV:
        return BaseOid(i) + ".0";
    case MVT_SV:
    case MVT_FMV:
    case MVT_UMV:
        return BaseOid(i);
    default:
        RaiseKvError(KvErr::BadItemType);
    }
}

std::string KvSNMPVarList::WriteOid(int i, const std::string &indexSuffix) const
{
    switch (kind) {
    case SVT_SV:
        return BaseOid(i) + ".0";
    case MVT_SV:
        return BaseOid(i);
    case MVT_FMV:
    case MVT_UMV:
        // A table without index rows has no suffix: no dangling dot.
        return indexSuffix.empty() ? BaseOid(i) : BaseOid(i) + '.' + indexSuffix;
    default:
        RaiseKvError(KvErr::BadItemType);
    }
}
