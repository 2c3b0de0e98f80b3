// Latency benchmark: how soon the answer to an asynchronous read reaches its
// completion on an idle event loop, from the send, over the simulator on
// loopback (SNMPv2c, one GET of sysName). The agent answers within a
// millisecond; what remains is the pump's share, whose bound is 20 ms.
// Prints the median, the 90th percentile and the worst of N reads.
//   cmake --build build --target run-bench-latency

#include "common/QsxSim.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/KvSNMPSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    long reads = 101;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reads") == 0 && i + 1 < argc) {
            reads = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: kvbench_latency [--reads N]\n");
            return 2;
        }
    }
    if (reads < 1 || reads > 100000) {
        std::fprintf(stderr, "--reads 1 to 100000\n");
        return 2;
    }

    QTemporaryDir dir;
    CreateGlobalSession(dir.path().toStdString());
    QsxSim sim;
    if (!sim.start({}, 60000)) {
        std::fprintf(stderr, "qsx-sim did not start: %s\n", qPrintable(sim.lastError()));
        return 1;
    }
    KvSNMPRequest request;
    request.device = {"127.0.0.1", sim.port()};
    request.security.version = KvSNMPVersion::V2c;
    request.security.readCommunity = "tarnup";
    request.variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, KvAccess::readonly);

    std::vector<double> delays;
    for (long i = 0; i < reads; ++i) {
        bool done = false;
        bool failed = false;
        QElapsedTimer clock;
        clock.start();
        if (!request.StartReadStep(
                true,
                [&](void *, const KvSNMPError &e, KvSNMPVarList &) {
                    done = true;
                    failed = e.code != 0;
                },
                nullptr)) {
            std::fprintf(stderr, "the read was not sent\n");
            return 1;
        }
        while (!done && clock.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        if (!done || failed) {
            std::fprintf(stderr, "read %ld: %s\n", i + 1, done ? "failed" : "no answer");
            return 1;
        }
        delays.push_back(clock.nsecsElapsed() / 1e6);
    }
    std::sort(delays.begin(), delays.end());
    const auto at = [&](double share) { return delays[std::min(delays.size() - 1, size_t(share * delays.size()))]; };
    std::printf("asynchronous read latency: %ld reads, median %.2f ms, 90%% %.2f ms, worst %.2f ms (bound 20 ms)\n",
                reads, at(0.5), at(0.9), delays.back());
    sim.stop();
    return 0;
}
