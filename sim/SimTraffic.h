#pragma once

#include "SimMib.h"

#include <array>
#include <cstdint>
#include <map>

// The switch's traffic, a tenth of a second at a time: every up port's interface
// counters (ifTable and ifXTable), RMON statistics, bridge port and
// EtherLike counters grow with its traffic; the ip, icmp and udp groups tick;
// the snmp group shows the agent library's own counts. RMON history buckets
// accumulate per their control entries, and the alarm samples its variable
// and logs its events when it crosses a threshold.
class SimTraffic
{
public:
    explicit SimTraffic(SimMib &mib);

    // A tenth of a second of traffic (kTicksPerSecond in SimTraffic.cpp);
    // what happens once a second runs with every tenth.
    void tick();

private:
    struct PortSecond
    {
        uint64_t inOctets = 0, outOctets = 0, inPkts = 0, outPkts = 0, inMulticast = 0, inBroadcast = 0,
                 outMulticast = 0, outBroadcast = 0;
    };
    struct Bucket
    {
        uint64_t octets = 0, pkts = 0, broadcast = 0, multicast = 0, crc = 0;
        unsigned long long startTicks = 0;
        bool started = false;
    };

    PortSecond portSecond(int port) const;
    void countPort(int port, const PortSecond &s);
    void add(const SimOid &oid, uint64_t by);
    uint64_t value(const SimOid &oid) const;
    void history(int port, const PortSecond &s);
    void sampleAlarm();
    void log(int event, const std::string &text);
    void copyAgentStatistics();

    SimMib &m_mib;
    unsigned long m_ticks = 0;
    unsigned long m_seconds = 0;
    std::map<int, Bucket> m_buckets;           // by history control index
    std::map<int, int> m_nextSample;           // by history control index
    std::map<int, int> m_nextLog;              // by event index
    uint64_t m_alarmLast = 0;
    bool m_alarmStarted = false;
    bool m_risingArmed = true;
    bool m_fallingArmed = true;
};
