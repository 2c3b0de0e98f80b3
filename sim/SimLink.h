#pragma once

#include <cstddef>
#include <functional>

struct netsnmp_transport_s;

// A slow, lossy link in front of the agent's transport: every answer leaves
// delayMs later (through the agent's alarms, so that other requests are
// served meanwhile), and lossPercent of the requests are dropped unread,
// chosen by a generator seeded with seed. With agentTime, the agent works on
// one answer after the other: an answer leaves only when the work charged
// for it by simAgentWork (and for every answer before it) is done.
void simSlowLink(netsnmp_transport_s *transport, unsigned delayMs, unsigned lossPercent, unsigned seed,
                 bool agentTime = false);

// Charges microseconds of agent time to the answer being built.
void simAgentWork(unsigned long long microseconds);

// Answers that must not leave yet: while mustWait() is true (the state holds
// changes that are not on disk), every answer the agent sends is kept back
// until simReleaseAnswers. Wraps the transport as it is now, so that
// simSlowLink, when used, goes first.
void simHoldAnswers(netsnmp_transport_s *transport, std::function<bool()> mustWait);
// Sends the answers kept back, in order, or drops them (deliver false: their
// changes could not be saved, so they must not be acknowledged). Returns how
// many there were.
std::size_t simReleaseAnswers(bool deliver);
