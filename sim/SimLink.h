#pragma once

struct netsnmp_transport_s;

// A slow, lossy link in front of the agent's transport: every answer leaves
// delayMs later (through the agent's alarms, so that other requests are
// served meanwhile), and lossPercent of the requests are dropped unread,
// chosen by a generator seeded with seed. With costUs, the agent works on
// one answer after the other: an answer leaves only when the work charged
// for it by simAgentWork (and for every answer before it) is done.
void simSlowLink(netsnmp_transport_s *transport, unsigned delayMs, unsigned lossPercent, unsigned seed,
                 bool agentTime = false);

// Charges microseconds of agent time to the answer being built.
void simAgentWork(unsigned long long microseconds);
