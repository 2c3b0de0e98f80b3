#pragma once

struct netsnmp_transport_s;

// A slow, lossy link in front of the agent's transport: every answer leaves
// delayMs later (through the agent's alarms, so that other requests are
// served meanwhile), and lossPercent of the requests are dropped unread,
// chosen by a generator seeded with seed.
void simSlowLink(netsnmp_transport_s *transport, unsigned delayMs, unsigned lossPercent, unsigned seed);
