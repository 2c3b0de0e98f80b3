#pragma once

#include "snmp/KvSNMPValue.h"

#include <string>
#include <vector>

// A variable binding: OID text and value.
struct KvVarBinding
{
    std::string oid;
    KvSNMPValue value;
};

// Whether OID text a comes after b in GET-NEXT order (sub-identifiers
// compared as numbers, a prefix before its extensions).
bool KvOidAfter(const std::string &a, const std::string &b);

// What a table walk learnt from its last GETBULK, kept per column, so that
// each GET-NEXT step of the walk is answered as the agent would answer it:
// the successor of an OID at or past where a column's GETBULK started is the
// first answer of that column past it.
class KvBulkColumns
{
public:
    explicit KvBulkColumns(int repetitions) : m_repetitions(repetitions < 1 ? 1 : repetitions) {}

    int Repetitions() const { return m_repetitions; }
    // Halves max-repetitions after a tooBig answer; false when it is 1 already.
    bool Halve();

    // Stores the answer of a GETBULK (no non-repeaters) sent for asked.
    // False for an answer that cannot be one: more bindings than asked for,
    // an OID that does not go past the one before it in its column, or a
    // column without any answer.
    bool Store(const std::vector<KvVarBinding> &asked, int repetitions,
               const std::vector<KvVarBinding> &answer);
    // The answer the agent gives to a GET-NEXT of asked, from what is stored;
    // false when some column's answer is not known.
    bool Serve(const std::vector<KvVarBinding> &asked, std::vector<KvVarBinding> &answer) const;
    void Clear() { m_columns.clear(); }

private:
    struct Column
    {
        std::string origin;                 // what the GETBULK asked for
        std::vector<KvVarBinding> answers;  // successors of origin, in order
        bool endOfView = false;             // nothing follows the last answer
    };
    std::vector<Column> m_columns;
    int m_repetitions;
};
