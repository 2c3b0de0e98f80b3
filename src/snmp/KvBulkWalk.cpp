#include "snmp/KvBulkWalk.h"

#include <algorithm>
#include <cmath>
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

namespace {

// Message sizes that agents commonly allow (the IPv4 minimum, a UDP
// datagram in one Ethernet frame, buffer sizes).
constexpr std::size_t CommonMessageSizes[] = {484, 1472, 2048, 4096, 8192, 16384, 32768};

// The agent's limit after a tooBig, as a guess that asks for no second one:
// of the usual sizes below the refused answer and not below the largest
// whole answer, the smallest from 1472 on, else the largest below 1472; 0
// when none lies there.
std::size_t guessLimit(std::size_t whole, std::size_t refused)
{
    std::size_t below = 0;
    for (std::size_t size : CommonMessageSizes) {
        if (size < whole || size >= refused)
            continue;
        if (size >= 1472)
            return size;
        below = size;
    }
    return below;
}
// The agent's own time per answer stays within this share of the time-out.
constexpr double OwnTimeShare = 0.25;
// An answer later than this share of the time-out makes the next one smaller.
constexpr double SlowShare = 0.5;
// Rows of a table differ in size: a tenth more per binding than measured.
constexpr double RowMargin = 1.1;

} // namespace

KvBulkPace::KvBulkPace(int configured, bool adaptive, int columns, double timeoutMs,
                       std::size_t overhead, const KvBulkAgentLimits &learned)
    : m_learned(learned)
    , m_adaptive(adaptive)
    , m_columns(columns < 1 ? 1 : columns)
    , m_timeoutMs(timeoutMs)
    , m_overhead(overhead)
{
    long long start = configured < 1 ? 1 : configured;
    if (adaptive && learned.bindings > 0)
        start = std::max(1, learned.bindings / m_columns);
    m_repetitions = adaptive ? capped(start) : int(std::min<long long>(start, KvMaxRepetitionsLimit));
}

int KvBulkPace::capped(long long repetitions) const
{
    double limit = double(repetitions);
    const std::size_t message = m_learned.maxMessage ? m_learned.maxMessage : KvLargestMessage;
    if (m_bytesPerBinding > 0) {
        const double room = message > m_overhead ? double(message - m_overhead) : 0.0;
        limit = std::min(limit, std::floor(room / (m_bytesPerBinding * RowMargin * m_columns)));
    }
    if (m_learned.msPerBinding > 0)
        limit = std::min(limit, std::floor(m_timeoutMs * OwnTimeShare / (m_learned.msPerBinding * m_columns)));
    return int(std::clamp(limit, 1.0, double(KvMaxRepetitionsLimit)));
}

bool KvBulkPace::TooBig(std::size_t advertised, double guessPerBinding)
{
    ++m_learned.tooBigAnswers;
    if (m_repetitions <= 1)
        return false;
    if (!m_adaptive) {
        m_repetitions /= 2;
        return true;
    }
    const double perBinding = m_bytesPerBinding > 0 ? m_bytesPerBinding : guessPerBinding;
    if (advertised > 0) {
        m_learned.maxMessage = std::min(advertised, KvLargestMessage);
    } else if (perBinding > 0) {
        // The refused answer would have had about this size; the agent's
        // limit lies below it and at or above the largest whole answer.
        const std::size_t refused = std::size_t(perBinding * double(m_repetitions) * m_columns) + m_overhead;
        const std::size_t limit = guessLimit(m_learned.largestWhole, refused);
        if (limit > 0 && (m_learned.maxMessage == 0 || limit < m_learned.maxMessage))
            m_learned.maxMessage = limit;
    }
    // An estimate that still lets the refused answer through is wrong:
    // halve then.
    const double kept = m_bytesPerBinding;
    if (m_bytesPerBinding <= 0)
        m_bytesPerBinding = perBinding;
    const int fitting = capped(m_repetitions);
    m_bytesPerBinding = kept;
    m_repetitions = fitting < m_repetitions ? fitting : m_repetitions / 2;
    m_learned.bindings = m_repetitions * m_columns;
    return true;
}

bool KvBulkPace::TimedOut()
{
    if (!m_adaptive || m_timedOut || m_repetitions <= 1 || m_learned.roundTripMs < 0)
        return false;
    m_timedOut = true;
    m_repetitions = std::max(1, m_repetitions / 4);
    m_learned.bindings = m_repetitions * m_columns;
    return true;
}

void KvBulkPace::Answered(const KvBulkExchange &exchange)
{
    m_timedOut = false;
    if (!m_adaptive || exchange.bindings == 0)
        return;
    if (exchange.advertised > 0)
        m_learned.maxMessage = std::min(exchange.advertised, KvLargestMessage);
    m_bytesPerBinding = std::max(m_bytesPerBinding, double(exchange.bytes) / double(exchange.bindings));
    const std::size_t size = exchange.bytes + m_overhead;
    const std::size_t asked = std::size_t(m_repetitions) * std::size_t(m_columns);
    // Fewer bindings than asked before the end of the view: the agent sent
    // what fits into its messages.
    const bool trimmed = !exchange.endOfView && exchange.bindings < asked;
    if (trimmed && (m_learned.maxMessage == 0 || size < m_learned.maxMessage))
        m_learned.maxMessage = size;
    m_learned.largestWhole = std::max(m_learned.largestWhole, size);

    // Time: the exchange with the fewest bindings of this walk is the
    // reference; what a larger one takes beyond it is the agent's work.
    if (m_referenceBindings == 0 || exchange.bindings <= m_referenceBindings) {
        m_referenceBindings = exchange.bindings;
        m_referenceMs = exchange.elapsedMs;
    } else if (exchange.bindings >= 2 * m_referenceBindings) {
        const double perBinding =
            (exchange.elapsedMs - m_referenceMs) / double(exchange.bindings - m_referenceBindings);
        if (perBinding > 0)
            m_learned.msPerBinding = perBinding;
    }
    if (m_learned.roundTripMs < 0 || exchange.elapsedMs < m_learned.roundTripMs)
        m_learned.roundTripMs = exchange.elapsedMs;

    // Larger answers pay while they bring more bindings per second: over a
    // slow link nearly twice as many each time; on a fast one the agent's
    // work per answer soon grows faster than its size.
    // The first answer of a walk also pays for setting up (a new session,
    // SNMPv3 discovery): it is asked again at the same size to measure.
    const bool whole = !trimmed && !exchange.endOfView;
    const double rate = double(exchange.bindings) / std::max(exchange.elapsedMs, 0.01);
    long long next = m_repetitions;
    const bool first = m_answers++ == 0;
    if (exchange.elapsedMs > m_timeoutMs * SlowShare) {
        next = std::max(1, m_repetitions / 2);
    } else if (first) {
        // the same again
    } else if (whole && m_lastRate > 0 && m_repetitions > m_lastRepetitions && rate < m_lastRate) {
        next = m_lastRepetitions;
        m_settled = true;
    } else if (whole && !m_settled) {
        next = 2LL * m_repetitions;
    }
    if (whole && m_answers > 1) {
        m_lastRate = rate;
        m_lastRepetitions = m_repetitions;
    }
    if (trimmed)
        next = std::min<long long>(next, std::max<std::size_t>(1, exchange.bindings / std::size_t(m_columns)));
    m_repetitions = capped(next);
    m_learned.bindings = m_repetitions * m_columns;
}
