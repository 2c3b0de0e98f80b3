#include "viewer/KvCounterRate.h"

#include <cmath>
#include <cstdio>

std::optional<double> KvCounterRate(const KvCounterSample &previous, const KvCounterSample &current,
                                    double seconds, bool restarted)
{
    if (restarted || !(seconds > 0) || previous.wide != current.wide)
        return std::nullopt;
    uint64_t delta = 0;
    if (current.value >= previous.value) {
        delta = current.value - previous.value;
    } else if (current.wide || previous.value > 0xFFFFFFFFull || current.value > 0xFFFFFFFFull) {
        return std::nullopt;   // a Counter64 (or no Counter32) going back: a discontinuity
    } else {
        delta = (0x100000000ull - previous.value) + current.value;   // one Counter32 wrap
    }
    return double(delta) / seconds;
}

std::optional<uint64_t> KvCounterValue(const std::string &text)
{
    if (text.empty() || text.size() > 20)
        return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        const uint64_t digit = uint64_t(c - '0');
        if (value > (UINT64_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return value;
}

void KvRateTracker::BeginPoll(int64_t localMs, std::optional<uint32_t> upTimeTicks)
{
    ++m_poll;
    m_restarted = false;
    m_seconds = 0;
    if (m_localMs)
        m_seconds = double(localMs - *m_localMs) / 1000.0;
    if (m_upTime && upTimeTicks) {
        if (*upTimeTicks < *m_upTime) {
            m_restarted = true;   // the agent started again (sysUpTime wraps only after 497 days)
        } else if (*upTimeTicks > *m_upTime) {
            m_seconds = double(*upTimeTicks - *m_upTime) / 100.0;
        }
    }
    m_localMs = localMs;
    if (upTimeTicks)
        m_upTime = upTimeTicks;
}

std::optional<double> KvRateTracker::Rate(const std::string &key, const KvCounterSample &sample)
{
    auto it = m_kept.find(key);
    std::optional<double> rate;
    // Only a sample of the poll just before counts: a row that was missing
    // for a poll starts again.
    if (it != m_kept.end() && it->second.poll + 1 == m_poll)
        rate = KvCounterRate(it->second.sample, sample, m_seconds, m_restarted);
    m_kept[key] = Kept{sample, m_poll};
    return rate;
}

void KvRateTracker::Reset()
{
    m_kept.clear();
    m_localMs.reset();
    m_upTime.reset();
    m_seconds = 0;
    m_restarted = false;
}

std::string KvRateText(const std::optional<double> &rate)
{
    if (!rate)
        return {};
    char buffer[64];
    // Whole numbers from 100 on; a tenth below, where it still tells something.
    const double r = *rate;
    if (r >= 100 || r == std::floor(r))
        std::snprintf(buffer, sizeof buffer, "%.0f", r);
    else
        std::snprintf(buffer, sizeof buffer, "%.1f", r);
    return buffer;
}
