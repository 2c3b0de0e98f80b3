#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Rates of SNMP counters between two polls.
//
// A Counter32 that reads less than before has wrapped once (the poll interval
// is meant to be shorter than a wrap); a Counter64 never wraps in practice, so
// a smaller value is a discontinuity. After an agent restart (its sysUpTime
// went back) every counter starts again: no rate until the next poll, never a
// spike.

struct KvCounterSample
{
    uint64_t value = 0;
    bool wide = false;     // Counter64
};

// The rate per second from previous to current over seconds; nullopt when
// there is none to give (no time passed, a Counter64 went back, or the
// agent restarted in between).
std::optional<double> KvCounterRate(const KvCounterSample &previous, const KvCounterSample &current,
                                    double seconds, bool restarted);

// The value of a counter's text ("12345"); nullopt for anything that is not
// a whole unsigned number ("(NOTDONE)", an error text).
std::optional<uint64_t> KvCounterValue(const std::string &text);

// Keeps the last sample of every counter cell (by a key the caller chooses,
// such as row index and column) and gives each new sample's rate.
class KvRateTracker
{
public:
    // Starts a poll at localMs (a monotonic clock); upTimeTicks is the agent's
    // sysUpTime in hundredths of a second when it was read with the poll.
    // The interval is the agent's own when both polls have it.
    void BeginPoll(int64_t localMs, std::optional<uint32_t> upTimeTicks);
    // The rate of one counter of this poll; nullopt for the first sample of
    // a key and as KvCounterRate says.
    std::optional<double> Rate(const std::string &key, const KvCounterSample &sample);
    // Forgets every sample (a different table, or the user asked).
    void Reset();
    bool Restarted() const { return m_restarted; }
    double Seconds() const { return m_seconds; }

private:
    struct Kept
    {
        KvCounterSample sample;
        uint64_t poll = 0;
    };
    std::map<std::string, Kept> m_kept;
    uint64_t m_poll = 0;
    std::optional<int64_t> m_localMs;
    std::optional<uint32_t> m_upTime;
    double m_seconds = 0;
    bool m_restarted = false;
};

// A rate as the list shows it: whole from 100 on ("1235"), else with at
// most one decimal ("2.5", "0"); "" when there is no rate.
std::string KvRateText(const std::optional<double> &rate);
