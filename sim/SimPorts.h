#pragma once

#include <random>

#include "SimMib.h"

// The switch's port links: flips one port's link at a time and keeps the
// front-panel LED octets and the interface table in step.
class SimPorts
{
public:
    SimPorts(SimMib &mib, unsigned seed);

    // Changes the link of one randomly chosen port (1-26).
    void tick();
    // Sets the link of one port (1-26); up links run at 1 Gbit/s unless `slow`.
    void setLink(int port, bool up, bool slow = false, bool activity = false);
    bool linkUp(int port) const;

private:
    SimMib &m_mib;
    std::mt19937 m_random;
};
