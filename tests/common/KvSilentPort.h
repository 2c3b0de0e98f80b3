#pragma once

#include <cstdint>

// A UDP socket bound to a free port on 127.0.0.1 that nothing answers from
// (unless a test reads and answers on fd() itself). Closed on destruction.
class KvSilentPort
{
public:
    KvSilentPort();
    ~KvSilentPort();
    KvSilentPort(const KvSilentPort &) = delete;
    KvSilentPort &operator=(const KvSilentPort &) = delete;

    int fd() const { return m_fd; }
    uint16_t port() const { return m_port; }

private:
    int m_fd = -1;
    uint16_t m_port = 0;
};
