/*
 * Keeps the simulated switch's port links in the shared SimMib. setLink writes one port's pair of
 * octets in the LED status string, along with its ifOperStatus, ifLastChange, ifSpeed and
 * ifHighSpeed. tick uses the seeded generator to pick a port and flip it. Link state is read back
 * from ifOperStatus, so the MIB cells are the only record of it.
 */
#include "SimPorts.h"

namespace {

constexpr int kPorts = 26;

const SimOid kLedStatus{1, 3, 6, 1, 4, 1, 32473, 11, 113, 1, 5, 2, 1, 1, 5, 0};
const SimOid kIfEntry{1, 3, 6, 1, 2, 1, 2, 2, 1};
const SimOid kIfXEntry{1, 3, 6, 1, 2, 1, 31, 1, 1, 1};

// Link octet of a port's LED pair: ports 1-24 own octets 2n and 2n+1; the
// combo ports 25 and 26 show their copper position (25 and 27).
size_t ledOffset(int port)
{
    // Example: port 3 uses octets 6 and 7, port 25 uses 50 and 51, and port 26 uses 54 and 55.
    if (port <= 24)
        return static_cast<size_t>(2 * port);
    return port == 25 ? 50 : 54;
}

SimOid column(const SimOid &entry, uint32_t col, int port)
{
    SimOid oid = entry;
    oid.push_back(col);
    oid.push_back(static_cast<uint32_t>(port));
    return oid;
}

} // namespace

SimPorts::SimPorts(SimMib &mib, unsigned seed)
    : m_mib(mib)
    , m_random(seed)
{
}

bool SimPorts::linkUp(int port) const
{
    // A port whose ifOperStatus cell is missing counts as down; only the value 1 counts as up.
    const SimCell *cell = m_mib.find(column(kIfEntry, 8, port));
    return cell && cell->value.integer == 1;
}

void SimPorts::setLink(int port, bool up, bool slow, bool activity)
{
    // Ports outside 1-26 change nothing.
    if (port < 1 || port > kPorts)
        return;
    if (const SimCell *led = m_mib.find(kLedStatus)) {
        SimValue value = led->value;
        const size_t offset = ledOffset(port);
        // The LED octets are written only when the string reaches offset+1. A missing or short LED
        // cell still lets the interface columns below be updated.
        if (offset + 1 < value.bytes.size()) {
            char link = 0x01;
            char colour = 0x01;
            if (up) {
                link = static_cast<char>(activity ? 0x82 : 0x02);
                // Copper ports: 2 green (1G), 1 amber (100M); combo ports: 3 green, 2 amber.
                if (port <= 24)
                    colour = slow ? 0x01 : 0x02;
                else
                    colour = slow ? 0x02 : 0x03;
            }
            value.bytes[offset] = link;
            value.bytes[offset + 1] = colour;
            m_mib.setValue(kLedStatus, value);
        }
    }
    SimValue status{SimType::Integer};
    status.integer = up ? 1 : 2;
    m_mib.setValue(column(kIfEntry, 8, port), status);
    SimValue changed{SimType::TimeTicks};
    changed.unsignedValue = m_mib.uptimeTicks() & 0xFFFFFFFFull;
    m_mib.setValue(column(kIfEntry, 9, port), changed);
    SimValue speed{SimType::Gauge32};
    // Slow links get 100000000 bit/s and 100 Mbit/s, others get 1000000000 and 1000, and down
    // links get 0.
    speed.unsignedValue = up ? (slow ? 100000000u : 1000000000u) : 0u;
    m_mib.setValue(column(kIfEntry, 5, port), speed);
    SimValue highSpeed{SimType::Gauge32};
    highSpeed.unsignedValue = up ? (slow ? 100u : 1000u) : 0u;
    m_mib.setValue(column(kIfXEntry, 15, port), highSpeed);
}

void SimPorts::tick()
{
    std::uniform_int_distribution<int> pick(1, kPorts);
    const int port = pick(m_random);
    const SimCell *admin = m_mib.find(column(kIfEntry, 7, port));
    // A missing ifAdminStatus cell counts as admin up. An up link, or any admin value other than
    // 1, takes the port down.
    const bool adminUp = !admin || admin->value.integer == 1;
    if (linkUp(port) || !adminUp) {
        setLink(port, false);
        return;
    }
    std::uniform_int_distribution<int> coin(0, 3);
    // Each coin draw is 0-3: the link comes up slow on 0 (one in four) and with activity otherwise
    // (three in four).
    setLink(port, true, coin(m_random) == 0, coin(m_random) != 0);
}
