#include "snmp/KvBulkWalk.h"

#include <algorithm>
#include <string_view>

bool KvOidAfter(const std::string &a, const std::string &b)
{
    std::size_t i = 0;
    std::size_t k = 0;
    while (i < a.size() && k < b.size()) {
        std::size_t ie = a.find('.', i);
        std::size_t ke = b.find('.', k);
        if (ie == std::string::npos)
            ie = a.size();
        if (ke == std::string::npos)
            ke = b.size();
        const std::string_view x(a.data() + i, ie - i);
        const std::string_view y(b.data() + k, ke - k);
        // Without leading zeros, the longer number is the larger one.
        if (x.size() != y.size())
            return x.size() > y.size();
        if (x != y)
            return x > y;
        i = ie + 1;
        k = ke + 1;
    }
    return k >= b.size() && i < a.size();
}

bool KvBulkColumns::Halve()
{
    if (m_repetitions <= 1)
        return false;
    m_repetitions /= 2;
    return true;
}

bool KvBulkColumns::Store(const std::vector<KvVarBinding> &asked, int repetitions,
                          const std::vector<KvVarBinding> &answer)
{
    m_columns.clear();
    const std::size_t n = asked.size();
    if (n == 0 || answer.size() > n * std::size_t(repetitions))
        return false;
    m_columns.resize(n);
    for (std::size_t c = 0; c < n; ++c)
        m_columns[c].origin = asked[c].oid;
    // Repetition r carries the r-th successor of every column; the agent may
    // leave out trailing bindings of the last one.
    for (std::size_t k = 0; k < answer.size(); ++k) {
        Column &column = m_columns[k % n];
        const KvVarBinding &binding = answer[k];
        if (column.endOfView)
            continue;
        if (binding.value.type() == KvSNMPValue::Type::EndOfMibView) {
            column.endOfView = true;
            continue;
        }
        const std::string &before =
            column.answers.empty() ? column.origin : column.answers.back().oid;
        if (!KvOidAfter(binding.oid, before)) {
            m_columns.clear();
            return false;
        }
        column.answers.push_back(binding);
    }
    for (const Column &column : m_columns) {
        if (column.answers.empty() && !column.endOfView) {
            m_columns.clear();
            return false;
        }
    }
    return true;
}

bool KvBulkColumns::Serve(const std::vector<KvVarBinding> &asked,
                          std::vector<KvVarBinding> &answer) const
{
    if (m_columns.empty() || asked.size() != m_columns.size())
        return false;
    std::vector<KvVarBinding> out;
    out.reserve(asked.size());
    for (std::size_t c = 0; c < asked.size(); ++c) {
        const Column &column = m_columns[c];
        const std::string &cursor = asked[c].oid;
        if (KvOidAfter(column.origin, cursor))
            return false;
        const auto next = std::partition_point(
            column.answers.begin(), column.answers.end(),
            [&cursor](const KvVarBinding &b) { return !KvOidAfter(b.oid, cursor); });
        if (next != column.answers.end())
            out.push_back(*next);
        else if (column.endOfView)
            out.push_back({cursor, KvSNMPValue::Exception(KvSNMPValue::Type::EndOfMibView)});
        else
            return false;
    }
    answer = std::move(out);
    return true;
}
