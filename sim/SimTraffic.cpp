/*
 * Advances the simulated traffic counters in the shared SimMib, one step per call to tick. Each
 * tick adds a tenth of every up port's per-second traffic, taken from portSecond, to the
 * interface, RMON, bridge port and history counters through countPort. Every tenth tick counts as
 * one second: it moves the switch's own IP, ICMP and UDP counters, samples RMON alarm 1 and copies
 * the agent library's statistics. History buckets and event log rows are written as data text
 * through loadText and trimmed with removeRow, and their sample and log numbers are kept here.
 * Tick and second counts, open buckets and alarm arming persist between calls, so the results
 * depend on the call sequence.
 */
#include "SimTraffic.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kPorts = 26;
// The counters move in small steps, as a real port's do, so that a poll at
// any moment sees the traffic up to then.
constexpr unsigned kTicksPerSecond = 10;
constexpr double kPi = 3.14159265358979323846;

SimOid oidOf(std::initializer_list<uint32_t> prefix, std::initializer_list<uint32_t> tail = {})
{
    SimOid oid(prefix);
    oid.insert(oid.end(), tail);
    return oid;
}

SimOid column(const SimOid &entry, uint32_t col, uint32_t index)
{
    SimOid oid = entry;
    oid.push_back(col);
    oid.push_back(index);
    return oid;
}

const SimOid kIfEntry{1, 3, 6, 1, 2, 1, 2, 2, 1};
const SimOid kIfXEntry{1, 3, 6, 1, 2, 1, 31, 1, 1, 1};
const SimOid kEtherStatsEntry{1, 3, 6, 1, 2, 1, 16, 1, 1, 1};
const SimOid kTpPortEntry{1, 3, 6, 1, 2, 1, 17, 4, 4, 1};
const SimOid kDot3Entry{1, 3, 6, 1, 2, 1, 10, 7, 2, 1};
const SimOid kHistoryControlEntry{1, 3, 6, 1, 2, 1, 16, 2, 1, 1};
const SimOid kEtherHistoryEntry{1, 3, 6, 1, 2, 1, 16, 2, 2, 1};
const SimOid kAlarmEntry{1, 3, 6, 1, 2, 1, 16, 3, 1, 1};
const SimOid kEventEntry{1, 3, 6, 1, 2, 1, 16, 9, 1, 1};
const SimOid kLogEntry{1, 3, 6, 1, 2, 1, 16, 9, 2, 1};

// Logs kept per event, as an RMON probe keeps a bounded log.
constexpr int kLogsPerEvent = 50;

} // namespace

SimTraffic::SimTraffic(SimMib &mib)
    : m_mib(mib)
{
    // The seeded log entries are number 1 of their events.
    m_nextLog[1] = 2;
    m_nextLog[2] = 2;
}

uint64_t SimTraffic::value(const SimOid &oid) const
{
    const SimCell *cell = m_mib.find(oid);
    return cell ? cell->value.unsignedValue : 0;
}

void SimTraffic::add(const SimOid &oid, uint64_t by)
{
    const SimCell *cell = m_mib.find(oid);
    // Missing cells and zero steps are skipped, so no write happens.
    if (!cell || by == 0)
        return;
    SimValue next = cell->value;
    // For a Counter32, 0xFFFFFFF0 plus 0x20 becomes 0x10 after the mask; other types keep the full
    // 64-bit sum.
    next.unsignedValue += by;
    if (next.type == SimType::Counter32)
        next.unsignedValue &= 0xFFFFFFFFull;   // Counter32 wraps at 2^32
    m_mib.setValue(oid, next);
}

// A port's traffic in one second: a base rate per port that swells and ebbs
// over a minute or so; port 1 swings widely enough to trip the RMON alarm,
// port 2 runs steadily at about 2 MB/s (its ifInOctets starts near the wrap).
SimTraffic::PortSecond SimTraffic::portSecond(int port) const
{
    const double t = double(m_ticks) / kTicksPerSecond;
    double in = 0;
    // Port 1 peaks at t = 15 s with 1500000 * 1.4 = 2100000 octets a second. Other ports take
    // 250000 + 120000 * (port % 7) as their base, swinging 30% either way with a period of 40 +
    // port seconds; port 3, for example, gets 610000.
    if (port == 1)
        in = 1500000.0 * (1.0 + 0.4 * std::sin(2 * kPi * t / 60.0));
    else if (port == 2)
        in = 2000000.0 + 50000.0 * std::sin(t);
    else
        in = (250000.0 + 120000.0 * (port % 7)) * (1.0 + 0.3 * std::sin(2 * kPi * t / (40.0 + port) + port));
    // One tick's share of the second.
    in /= kTicksPerSecond;
    // Worked case, port 2 at t = 0: 200000 in-octets per tick, 263 packets, 4 multicast and 3
    // broadcast. On the way out there are 148000 octets (ratio 0.74), 182 packets, 2 multicast and
    // 2 broadcast.
    PortSecond s;
    s.inOctets = uint64_t(in);
    s.outOctets = uint64_t(in * (0.7 + 0.02 * (port % 5)));
    s.inPkts = s.inOctets / 760;
    s.outPkts = s.outOctets / 810;
    // Rounded, so that a slow port's tick still counts its share.
    s.inMulticast = (s.inPkts + 30) / 60;
    s.inBroadcast = (s.inPkts + 45) / 90;
    s.outMulticast = (s.outPkts + 40) / 80;
    s.outBroadcast = (s.outPkts + 60) / 120;
    return s;
}

void SimTraffic::countPort(int port, const PortSecond &s)
{
    const uint32_t p = uint32_t(port);
    // Unicast is what remains after multicast and broadcast, and ifInNUcastPkts and
    // ifOutNUcastPkts get that sum.
    const uint64_t inUcast = s.inPkts - s.inMulticast - s.inBroadcast;
    const uint64_t outUcast = s.outPkts - s.outMulticast - s.outBroadcast;
    add(column(kIfEntry, 10, p), s.inOctets);
    add(column(kIfEntry, 11, p), inUcast);
    add(column(kIfEntry, 12, p), s.inMulticast + s.inBroadcast);
    add(column(kIfEntry, 16, p), s.outOctets);
    add(column(kIfEntry, 17, p), outUcast);
    add(column(kIfEntry, 18, p), s.outMulticast + s.outBroadcast);
    // The same amounts go to the 32-bit columns 2-5 and the high-capacity columns 6-13; add wraps
    // only cells typed Counter32.
    add(column(kIfXEntry, 2, p), s.inMulticast);
    add(column(kIfXEntry, 3, p), s.inBroadcast);
    add(column(kIfXEntry, 4, p), s.outMulticast);
    add(column(kIfXEntry, 5, p), s.outBroadcast);
    add(column(kIfXEntry, 6, p), s.inOctets);
    add(column(kIfXEntry, 7, p), inUcast);
    add(column(kIfXEntry, 8, p), s.inMulticast);
    add(column(kIfXEntry, 9, p), s.inBroadcast);
    add(column(kIfXEntry, 10, p), s.outOctets);
    add(column(kIfXEntry, 11, p), outUcast);
    add(column(kIfXEntry, 12, p), s.outMulticast);
    add(column(kIfXEntry, 13, p), s.outBroadcast);

    // RMON counts what the port receives, in size classes.
    add(column(kEtherStatsEntry, 4, p), s.inOctets);
    add(column(kEtherStatsEntry, 5, p), s.inPkts);
    add(column(kEtherStatsEntry, 6, p), s.inBroadcast);
    add(column(kEtherStatsEntry, 7, p), s.inMulticast);
    // The size classes take 30, 20, 10, 8 and 7 percent, and rest gets the remainder so the
    // classes sum to inPkts exactly. For 263 packets that gives 78, 52, 26, 21, 18 and 68.
    const uint64_t sizes[] = {s.inPkts * 30 / 100, s.inPkts * 20 / 100, s.inPkts * 10 / 100,
                              s.inPkts * 8 / 100,  s.inPkts * 7 / 100};
    uint64_t rest = s.inPkts;
    for (uint32_t k = 0; k < 5; ++k) {
        add(column(kEtherStatsEntry, 14 + k, p), sizes[k]);
        rest -= sizes[k];
    }
    add(column(kEtherStatsEntry, 19, p), rest);

    add(column(kTpPortEntry, 3, p), s.inPkts);
    add(column(kTpPortEntry, 4, p), s.outPkts);

    // Port 3 has a bad cable: a CRC error now and then.
    if (port == 3 && m_ticks % (7 * kTicksPerSecond) == 0) {
        // This fires on ticks that are multiples of 70, one error per 7 seconds, and only while
        // port 3 is up, since tick counts only up ports.
        add(column(kIfEntry, 14, p), 1);
        add(column(kDot3Entry, 3, p), 1);
        add(column(kEtherStatsEntry, 8, p), 1);
    }
    history(port, s);
}

void SimTraffic::history(int port, const PortSecond &s)
{
    // History control rows 1 and 2 each sample the port named by the last arc of their data source
    // OID. A control with a missing cell, an empty source, another port or a non-positive interval
    // is skipped.
    for (int control = 1; control <= 2; ++control) {
        const SimCell *source = m_mib.find(column(kHistoryControlEntry, 2, uint32_t(control)));
        const SimCell *interval = m_mib.find(column(kHistoryControlEntry, 5, uint32_t(control)));
        const SimCell *granted = m_mib.find(column(kHistoryControlEntry, 4, uint32_t(control)));
        if (!source || !interval || !granted || source->value.oid.empty()
            || source->value.oid.back() != uint32_t(port) || interval->value.integer <= 0)
            continue;
        Bucket &bucket = m_buckets[control];
        // A bucket opens on its first tick of traffic and records the uptime then as its start.
        if (!bucket.started) {
            bucket = Bucket{};
            bucket.startTicks = m_mib.uptimeTicks();
            bucket.started = true;
        }
        bucket.octets += s.inOctets;
        bucket.pkts += s.inPkts;
        bucket.broadcast += s.inBroadcast;
        bucket.multicast += s.inMulticast;
        // Buckets close when m_ticks is a multiple of ten times the interval. Boundaries therefore
        // follow the absolute tick count, and the first bucket may be shorter than the interval.
        if (m_ticks % (kTicksPerSecond * (unsigned long)interval->value.integer) != 0)
            continue;
        // Samples are numbered from 1 per control.
        int &sample = m_nextSample[control];
        if (sample == 0)
            sample = 1;
        // Utilization in hundredths of a percent of 1 Gbit/s.
        const uint64_t utilization =
            bucket.octets * 8 * 10000 / (uint64_t(interval->value.integer) * 1000000000ull);
        // Utilization example: 7500000 octets in a 30 s bucket is 2 Mbit/s, and 7500000 * 8 *
        // 10000 / 30000000000 = 20, i.e. 0.20%.
        const std::string line = "row " + simOidText(kEtherHistoryEntry) + " " + std::to_string(control) + "."
            + std::to_string(sample) + " " + std::to_string(bucket.startTicks & 0xFFFFFFFFull) + " 0 "
            + std::to_string(bucket.octets & 0xFFFFFFFFull) + " " + std::to_string(bucket.pkts) + " "
            + std::to_string(bucket.broadcast) + " " + std::to_string(bucket.multicast) + " "
            + std::to_string(bucket.crc) + " 0 0 0 0 0 " + std::to_string(utilization);
        // A row the data loader rejects is dropped silently, yet the sample number still advances
        // and the bucket restarts.
        try {
            m_mib.loadText(line, "traffic");
        } catch (const SimDataError &) {
        }
        // The oldest bucket goes once more than the granted number are kept.
        const int oldest = sample - int(granted->value.integer);
        // With granted 50, writing sample 51 removes sample 1, leaving samples 2-51.
        if (oldest >= 1)
            m_mib.removeRow(kEtherHistoryEntry, {uint32_t(control), uint32_t(oldest)});
        ++sample;
        bucket.started = false;
    }
}

void SimTraffic::log(int event, const std::string &text)
{
    int &next = m_nextLog[event];
    const unsigned long long now = m_mib.uptimeTicks() & 0xFFFFFFFFull;
    std::string quoted;
    // Quotes and backslashes are escaped so the text stays one quoted field of the row line.
    for (char c : text)
        quoted += (c == '"' || c == '\\') ? std::string("\\") + c : std::string(1, c);
    try {
        m_mib.loadText("row " + simOidText(kLogEntry) + " " + std::to_string(event) + "." + std::to_string(next) + " "
                           + std::to_string(now) + " \"" + quoted + "\"",
                       "traffic");
    } catch (const SimDataError &) {
    }
    // Same trimming as history: writing log 51 removes log 1, so each event keeps at most
    // kLogsPerEvent rows.
    if (next - kLogsPerEvent >= 1)
        m_mib.removeRow(kLogEntry, {uint32_t(event), uint32_t(next - kLogsPerEvent)});
    ++next;
    SimValue sent{SimType::TimeTicks};
    sent.unsignedValue = now;
    m_mib.setValue(column(kEventEntry, 5, uint32_t(event)), sent);
}

void SimTraffic::sampleAlarm()
{
    const SimCell *interval = m_mib.find(column(kAlarmEntry, 2, 1));
    const SimCell *variable = m_mib.find(column(kAlarmEntry, 3, 1));
    // Runs only on whole seconds divisible by the alarm's interval. A missing cell or a
    // non-positive interval turns it off.
    if (!interval || !variable || interval->value.integer <= 0
        || m_seconds % (unsigned long)interval->value.integer != 0)
        return;
    const uint64_t now = value(variable->value.oid);
    // The first sample only sets the baseline, and no delta is stored until the next interval.
    if (!m_alarmStarted) {
        m_alarmStarted = true;
        m_alarmLast = now;
        return;
    }
    // The mask keeps the delta right across a 32-bit wrap: a last value of 0xFFFFFF00 and a
    // current one of 0x100 give 0x200.
    const uint64_t delta = (now - m_alarmLast) & 0xFFFFFFFFull;
    m_alarmLast = now;
    SimValue sample{SimType::Integer};
    sample.integer = (long long)std::min<uint64_t>(delta, 2147483647ull);
    m_mib.setValue(column(kAlarmEntry, 5, 1), sample);
    const SimCell *rising = m_mib.find(column(kAlarmEntry, 7, 1));
    const SimCell *falling = m_mib.find(column(kAlarmEntry, 8, 1));
    if (!rising || !falling)
        return;
    // A rising event fires once and arms the falling side. No further rising event comes until a
    // falling one has rearmed it.
    if (m_risingArmed && sample.integer >= rising->value.integer) {
        m_risingArmed = false;
        m_fallingArmed = true;
        log(1, "alarm 1 rising: ifInOctets.1 delta " + std::to_string(sample.integer)
                   + " >= " + std::to_string(rising->value.integer));
    } else if (m_fallingArmed && sample.integer <= falling->value.integer) {
        m_fallingArmed = false;
        m_risingArmed = true;
        log(2, "alarm 1 falling: ifInOctets.1 delta " + std::to_string(sample.integer)
                   + " <= " + std::to_string(falling->value.integer));
    }
}

void SimTraffic::copyAgentStatistics()
{
    // snmp group object N is the library's statistic 8 + N (RFC 1213 order).
    for (uint32_t n = 1; n <= 32; ++n) {
        // Numbers 7, 23 and 30 stay as the data holds them. Absent cells are skipped, and each
        // copy keeps the cell's type.
        if (n == 7 || n == 23 || n == 30)
            continue;
        const SimOid oid = oidOf({1, 3, 6, 1, 2, 1, 11, n, 0});
        const SimCell *cell = m_mib.find(oid);
        if (!cell)
            continue;
        SimValue v = cell->value;
        v.unsignedValue = snmp_get_statistic(int(8 + n));
        m_mib.setValue(oid, v);
    }
}

void SimTraffic::tick()
{
    ++m_ticks;
    uint64_t ipPackets = 0;
    for (int port = 1; port <= kPorts; ++port) {
        const SimCell *oper = m_mib.find(column(kIfEntry, 8, uint32_t(port)));
        // Only ports whose ifOperStatus is 1 carry traffic; a missing cell counts as down.
        if (!oper || oper->value.integer != 1)
            continue;
        const PortSecond s = portSecond(port);
        countPort(port, s);
        // ipPackets restarts on every call, so only the last tick of each second feeds received.
        ipPackets += s.inBroadcast / 4;
    }
    if (m_ticks % kTicksPerSecond != 0)
        return;
    ++m_seconds;
    // The switch's own IP stack sees a little of it.
    const uint64_t received = 20 + ipPackets % 13;
    // received runs from 20 to 32 a second. The two IP receive counters get all of it, the IP out
    // counter one fewer, and the two UDP counters half each.
    add(oidOf({1, 3, 6, 1, 2, 1, 4, 3, 0}), received);
    add(oidOf({1, 3, 6, 1, 2, 1, 4, 9, 0}), received);
    add(oidOf({1, 3, 6, 1, 2, 1, 4, 10, 0}), received - 1);
    add(oidOf({1, 3, 6, 1, 2, 1, 7, 1, 0}), received / 2);
    add(oidOf({1, 3, 6, 1, 2, 1, 7, 4, 0}), received / 2);
    if (m_seconds % 2 == 0) {
        for (uint32_t n : {1u, 8u, 14u, 22u})   // an echo in, its reply out
            add(oidOf({1, 3, 6, 1, 2, 1, 5, n, 0}), 1);
    }
    if (m_seconds % 11 == 0)
        add(oidOf({1, 3, 6, 1, 2, 1, 7, 2, 0}), 1);   // udpNoPorts
    // Sampling after this tick's counting lets the alarm see the traffic up to this second.
    sampleAlarm();
    copyAgentStatistics();
}
