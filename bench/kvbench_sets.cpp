// SET benchmark: how many SETs per second the simulator acknowledges when
// every acknowledged SET is on disk (--state). Clients each keep one SET out
// at a time, as people at their windows or scripts running snmpset do; with
// several of them, SETs that arrive together share one write.
//
//   kvbench_sets [--sets N] [--clients C,C...] [--port P]
//
// Without --port it starts build/sim/qsx-sim with a state file in a
// temporary directory; with --port it floods a simulator already listening
// on 127.0.0.1:P (for example an older build, to compare).

#include "common/KvTestBer.h"
#include "common/QsxSim.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// RMON state, a writable object that the state file keeps: 2 and 3 by turns.
const QString Target = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.16.0");

struct Figures
{
    long answered = 0;
    double seconds = 0;
};

// Runs `sets` SETs through `clients` sockets, one outstanding request each.
Figures flood(quint16 port, long sets, int clients)
{
    Figures figures;
    std::vector<pollfd> sockets;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    for (int i = 0; i < clients; ++i) {
        const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0) {
            std::fprintf(stderr, "kvbench_sets: cannot open a socket\n");
            std::exit(1);
        }
        sockets.push_back({fd, POLLIN, 0});
    }
    long sent = 0;
    auto sendNext = [&](int fd) {
        const QByteArray request = KvBerSetInteger(qint32(sent + 1), Target, 2 + sent % 2, "kelvoss");
        if (::send(fd, request.constData(), size_t(request.size()), 0) == request.size())
            ++sent;
    };
    QElapsedTimer clock;
    clock.start();
    for (auto &socket : sockets)
        if (sent < sets)
            sendNext(socket.fd);
    while (figures.answered < sent) {
        // A lost answer ends the run rather than hanging it.
        if (::poll(sockets.data(), sockets.size(), 5000) <= 0)
            break;
        for (auto &socket : sockets) {
            // Nothing listening: the refusal comes back as an error on the
            // socket, again on every poll.
            if (socket.revents & (POLLERR | POLLNVAL)) {
                std::fprintf(stderr, "kvbench_sets: no agent answers on udp:127.0.0.1:%u\n", unsigned(port));
                std::exit(1);
            }
            if (!(socket.revents & POLLIN))
                continue;
            char answer[1500];
            if (::recv(socket.fd, answer, sizeof answer, 0) > 0) {
                ++figures.answered;
                if (sent < sets)
                    sendNext(socket.fd);
            }
        }
    }
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    for (auto &socket : sockets)
        ::close(socket.fd);
    return figures;
}

// "1,4,16": empty when any part is not a number.
std::vector<int> numberList(const std::string &text)
{
    std::vector<int> out;
    for (size_t start = 0;;) {
        const size_t comma = text.find(',', start);
        const std::string part = text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        char *end = nullptr;
        const long value = std::strtol(part.c_str(), &end, 10);
        if (part.empty() || *end)
            return {};
        out.push_back(int(value));
        if (comma == std::string::npos)
            return out;
        start = comma + 1;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    long sets = 5000;
    std::vector<int> clientCounts{1, 4, 16, 64};
    long port = 0;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--sets") == 0 && i + 1 < argc) {
            sets = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--clients") == 0 && i + 1 < argc) {
            clientCounts = numberList(argv[++i]);
        } else if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) {
            port = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: kvbench_sets [--sets N] [--clients C,C...] [--port P]\n");
            return 2;
        }
    }
    if (sets < 1 || sets > 10000000 || port < 0 || port > 65535 || clientCounts.empty()) {
        std::fprintf(stderr, "kvbench_sets: bad --sets, --clients or --port\n");
        return 2;
    }
    for (int clients : clientCounts)
        if (clients < 1 || clients > 1000) {
            std::fprintf(stderr, "kvbench_sets: --clients takes 1 to 1000\n");
            return 2;
        }

    QTemporaryDir dir;
    QsxSim sim;
    if (port == 0) {
        if (!sim.start({QStringLiteral("--state"), dir.filePath(QStringLiteral("bench.state"))})) {
            std::fprintf(stderr, "kvbench_sets: %s\n", qPrintable(sim.lastError()));
            return 1;
        }
        port = sim.port();
    }
    std::printf("| clients | SETs | answered | seconds | SETs/s |\n|---|---|---|---|---|\n");
    int status = 0;
    for (int clients : clientCounts) {
        const Figures figures = flood(quint16(port), sets, clients);
        std::printf("| %d | %ld | %ld | %.3f | %.0f |\n", clients, sets, figures.answered, figures.seconds,
                    figures.seconds > 0 ? double(figures.answered) / figures.seconds : 0.0);
        std::fflush(stdout);
        if (figures.answered != sets)
            status = 1;
    }
    return status;
}
