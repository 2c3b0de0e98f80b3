/*
 * Wraps a net-snmp transport's receive and send hooks to simulate a slow, lossy link and to hold
 * answers back. simSlowLink installs linkRecv and linkSend and keeps the original hooks in g_link.
 * Outgoing answers are copied into Delayed objects and sent later through the library's alarms,
 * and incoming packets are dropped at random. simHoldAnswers puts gateSend over whatever send hook
 * is current and queues answers in g_gate until simReleaseAnswers sends or discards them. Each
 * wrapper keeps a single global state, so it serves one transport.
 */
#include "SimLink.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <random>
#include <vector>

namespace {

struct Link
{
    int (*recv)(netsnmp_transport *, void *, int, void **, int *) = nullptr;
    int (*send)(netsnmp_transport *, const void *, int, void **, int *) = nullptr;
    unsigned delayMs = 0;
    unsigned lossPercent = 0;
    std::mt19937 random;
    unsigned long long workUs = 0;      // charged to the answer being built
    std::chrono::steady_clock::time_point busyUntil;    // the agent's earlier answers are done
};

Link g_link;

// An answer that leaves later: its packet and the transport's opaque peer address.
struct Delayed
{
    Delayed(netsnmp_transport *t, const void *buf, int size, void **opaque, int *olength)
        : transport(t)
        , packet(static_cast<const char *>(buf), static_cast<const char *>(buf) + size)
    {
        // Only a non-empty peer address is copied; without one, the answer is later sent with a
        // null address.
        if (opaque && *opaque && olength && *olength > 0)
            address.assign(static_cast<const char *>(*opaque), static_cast<const char *>(*opaque) + *olength);
    }

    // Sends it through send with a copy of the address (the transport may free it).
    void sendWith(int (*send)(netsnmp_transport *, const void *, int, void **, int *)) const
    {
        void *opaque = nullptr;
        int length = int(address.size());
        if (length > 0) {
            opaque = std::malloc(address.size());
            std::memcpy(opaque, address.data(), address.size());
        }
        send(transport, packet.data(), int(packet.size()), &opaque, &length);
        std::free(opaque);
    }

    netsnmp_transport *transport;
    std::vector<char> packet;
    std::vector<char> address;
};

// This is the alarm callback: it sends through the hook simSlowLink saved and then frees the copy
// made in linkSend.
void sendDelayed(unsigned int, void *data)
{
    auto *delayed = static_cast<Delayed *>(data);
    delayed->sendWith(g_link.send);
    delete delayed;
}

int linkSend(netsnmp_transport *t, const void *buf, int size, void **opaque, int *olength)
{
    // The agent works on one answer after the other, then the link delays it.
    const auto now = std::chrono::steady_clock::now();
    // Example: with busyUntil in the past, 2000 µs of charged work and delayMs 50, busyUntil
    // becomes now + 2 ms and the wait is 52000 µs, which becomes timeval {0, 52000}.
    g_link.busyUntil = std::max(g_link.busyUntil, now) + std::chrono::microseconds(g_link.workUs);
    // The charge is reset so that the next answer starts its own account.
    g_link.workUs = 0;
    const auto waitUs = std::chrono::duration_cast<std::chrono::microseconds>(g_link.busyUntil - now).count()
        + static_cast<long long>(g_link.delayMs) * 1000;
    if (waitUs <= 0 || size <= 0)
        return g_link.send(t, buf, size, opaque, olength);
    auto *delayed = new Delayed(t, buf, size, opaque, olength);
    const timeval wait{long(waitUs / 1000000), long(waitUs % 1000000)};
    if (!snmp_alarm_register_hr(wait, 0, sendDelayed, delayed)) {
        delete delayed;
        return g_link.send(t, buf, size, opaque, olength);
    }
    // Returning the full size tells the agent the send succeeded, even though it happens later.
    return size;
}

struct Gate
{
    int (*send)(netsnmp_transport *, const void *, int, void **, int *) = nullptr;
    std::function<bool()> mustWait;
    std::deque<Delayed> held;
};

Gate g_gate;

int gateSend(netsnmp_transport *t, const void *buf, int size, void **opaque, int *olength)
{
    if (size <= 0 || !g_gate.mustWait || !g_gate.mustWait())
        return g_gate.send(t, buf, size, opaque, olength);
    g_gate.held.emplace_back(t, buf, size, opaque, olength);
    return size;
}

int linkRecv(netsnmp_transport *t, void *buf, int size, void **opaque, int *olength)
{
    const int length = g_link.recv(t, buf, size, opaque, olength);
    if (length <= 0 || g_link.lossPercent == 0)
        return length;
    // A draw from 0 to 99 below lossPercent drops the packet; with lossPercent 10, draws 0 through
    // 9 lose it.
    if (std::uniform_int_distribution<unsigned>(0, 99)(g_link.random) >= g_link.lossPercent)
        return length;
    // Lost on the way: the agent never sees it.
    if (opaque) {
        // The peer address the receive hook allocated is freed, and -1 is returned as for a failed
        // read.
        SNMP_FREE(*opaque);
    }
    if (olength)
        *olength = 0;
    return -1;
}

} // namespace

void simAgentWork(unsigned long long microseconds)
{
    g_link.workUs += microseconds;
}

void simSlowLink(netsnmp_transport *transport, unsigned delayMs, unsigned lossPercent, unsigned seed,
                 bool agentTime)
{
    // With nothing to simulate, the transport is left unwrapped, and work charged through
    // simAgentWork is never used.
    if (!transport || (delayMs == 0 && lossPercent == 0 && !agentTime))
        return;
    g_link.recv = transport->f_recv;
    g_link.send = transport->f_send;
    g_link.delayMs = delayMs;
    g_link.lossPercent = lossPercent;
    g_link.random.seed(seed);
    transport->f_recv = linkRecv;
    transport->f_send = linkSend;
}

void simHoldAnswers(netsnmp_transport *transport, std::function<bool()> mustWait)
{
    if (!transport)
        return;
    g_gate.send = transport->f_send;
    g_gate.mustWait = std::move(mustWait);
    transport->f_send = gateSend;
}

std::size_t simReleaseAnswers(bool deliver)
{
    // The count is taken before the queue is cleared, so callers learn how many answers were sent
    // or dropped.
    const std::size_t count = g_gate.held.size();
    if (deliver)
        for (const auto &answer : g_gate.held)
            answer.sendWith(g_gate.send);
    g_gate.held.clear();
    return count;
}
