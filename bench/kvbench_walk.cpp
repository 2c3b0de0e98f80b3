// Walk benchmark: the simulator's 5-column benchmark table walked through the
// request engine synchronously and asynchronously, and by net-snmp's
// snmptable (GET-NEXT and GETBULK), all in one run. Prints exchanges per row
// and rows per second of each.

#include "common/QsxSim.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/KvSNMPSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

const char *const BenchEntry = "1.3.6.1.4.1.32473.99.1.1";

struct Figures
{
    const char *name = "";
    long rows = 0;
    long exchanges = 0;
    double seconds = 0;
    bool ok = false;
};

void benchList(KvSNMPVarList &list)
{
    list = KvSNMPVarList();
    list.kind = MVT_FMV;
    list.indexCount = 1;
    list.AppendRow(" ", "Index", 2, KvAccess::notaccess);
    const uint32_t syntaxes[5] = {2, 76, 65, 64, 2};
    for (int c = 1; c <= 5; ++c)
        list.AppendRow(std::string(BenchEntry) + '.' + std::to_string(c), "Column", syntaxes[c - 1],
                       KvAccess::readonly);
}

void configure(KvSNMPRequest &request, unsigned short port)
{
    request.device = {"127.0.0.1", port};
    request.security.version = KvSNMPVersion::V2c;
    request.security.readCommunity = "tarnup";
    request.timeout = 200;
    request.retries = 1;
}

Figures walkSync(unsigned short port)
{
    Figures f;
    f.name = "engine, synchronous (GET-NEXT)";
    KvSNMPRequest request;
    configure(request, port);
    benchList(request.variables);
    bool failed = false;
    request.errorHook = [&failed](const KvSNMPError &e) {
        std::fprintf(stderr, "synchronous walk: %s\n", e.text.c_str());
        failed = true;
    };
    QElapsedTimer clock;
    clock.start();
    bool first = true;
    bool more = true;
    while (more) {
        ++f.exchanges;
        request.ReadStep(first, more);
        first = false;
        if (more)
            ++f.rows;
    }
    f.seconds = clock.nsecsElapsed() / 1e9;
    f.ok = !failed;
    return f;
}

Figures walkAsync(unsigned short port)
{
    Figures f;
    f.name = "engine, asynchronous (GET-NEXT)";
    KvSNMPRequest request;
    configure(request, port);
    benchList(request.variables);
    QEventLoop loop;
    bool failed = false;
    request.errorHook = [&](const KvSNMPError &e) {
        std::fprintf(stderr, "asynchronous walk: %s\n", e.text.c_str());
        failed = true;
        loop.quit();
    };
    KvSNMPCompletion step = [&](void *, const KvSNMPError &e, KvSNMPVarList &) {
        if (e.code != 0) {
            std::fprintf(stderr, "asynchronous walk: %s\n", e.text.c_str());
            failed = true;
        }
        if (e.code != 0 || e.finished) {
            loop.quit();
            return;
        }
        ++f.rows;
        ++f.exchanges;
        if (!request.StartReadStep(false, step, nullptr))
            loop.quit();
    };
    QElapsedTimer clock;
    clock.start();
    ++f.exchanges;
    if (request.StartReadStep(true, step, nullptr))
        loop.exec();
    f.seconds = clock.nsecsElapsed() / 1e9;
    f.ok = !failed;
    return f;
}

// snmptable over the same table; exchanges are counted in a second run with
// packet dumps (-d), which is not timed.
Figures snmptable(unsigned short port, bool bulk, const QString &mibDir, const QString &stateDir)
{
    Figures f;
    f.name = bulk ? "snmptable -v2c (GETBULK)" : "snmptable -v2c -CB (GET-NEXT)";
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("snmptable"));
    if (tool.isEmpty()) {
        std::fprintf(stderr, "snmptable is not installed\n");
        return f;
    }
    QStringList args{QStringLiteral("-M"), mibDir, QStringLiteral("-m"), QStringLiteral("QSX-BENCH-MIB"),
                     QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("tarnup"),
                     QStringLiteral("-Cf"), QStringLiteral(","), QStringLiteral("-CH")};
    if (!bulk)
        args << QStringLiteral("-CB");
    args << QStringLiteral("127.0.0.1:%1").arg(port) << QStringLiteral("QSX-BENCH-MIB::benchTable");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), stateDir);
    env.insert(QStringLiteral("SNMPCONFPATH"), stateDir);

    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(tool, args);
    process.waitForFinished(600000);
    f.seconds = clock.nsecsElapsed() / 1e9;
    const QByteArray out = process.readAllStandardOutput();
    f.rows = out.count('\n');
    f.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;

    QProcess counted;
    counted.setProcessEnvironment(env);
    counted.start(tool, QStringList{QStringLiteral("-d")} + args);
    counted.waitForFinished(600000);
    const QList<QByteArray> lines = (counted.readAllStandardOutput() + counted.readAllStandardError()).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("Sending "))
            ++f.exchanges;
    }
    return f;
}

Figures median(std::vector<Figures> runs)
{
    std::sort(runs.begin(), runs.end(),
              [](const Figures &a, const Figures &b) { return a.seconds < b.seconds; });
    Figures m = runs[runs.size() / 2];
    for (const Figures &f : runs)
        m.ok = m.ok && f.ok && f.rows == m.rows;
    return m;
}

void print(const Figures &f)
{
    std::printf("%-34s %8ld %10ld %10.3f %12.2f %12.0f%s\n", f.name, f.rows, f.exchanges, f.seconds,
                f.rows ? double(f.exchanges) / double(f.rows) : 0.0,
                f.seconds > 0 ? double(f.rows) / f.seconds : 0.0, f.ok ? "" : "  (FAILED)");
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    long rows = 10000;
    int rounds = 3;
    bool engineOnly = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc) {
            rows = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = int(std::strtol(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--engine-only") == 0) {
            engineOnly = true;
        } else {
            std::fprintf(stderr, "usage: kvbench_walk [--rows N] [--rounds R] [--engine-only]\n");
            return 2;
        }
    }
    if (rows < 1 || rows > 1000000 || rounds < 1 || rounds > 20) {
        std::fprintf(stderr, "--rows must be 1 to 1000000, --rounds 1 to 20\n");
        return 2;
    }

    QTemporaryDir dir;
    CreateGlobalSession(dir.path().toStdString());
    QsxSim sim;
    if (!sim.start({QStringLiteral("--bench-table"), QString::number(rows)}, 60000)) {
        std::fprintf(stderr, "qsx-sim did not start: %s\n", qPrintable(sim.lastError()));
        return 1;
    }
    const QString mibDir = QStringLiteral(KV_SOURCE_DIR) + QStringLiteral("/bench");

    std::printf("Walking %ld rows x 5 columns of qsx-sim (SNMPv2c, 127.0.0.1:%u); engine: median of "
                "%d rounds\n\n",
                rows, unsigned(sim.port()), rounds);
    std::printf("%-34s %8s %10s %10s %12s %12s\n", "walker", "rows", "exchanges", "seconds",
                "exch/row", "rows/s");
    // The engine walks alternate over several rounds; each walker's median
    // round is reported (the agent shares the machine, single runs are noisy).
    std::vector<Figures> syncRuns;
    std::vector<Figures> asyncRuns;
    for (int round = 0; round < rounds; ++round) {
        syncRuns.push_back(walkSync(sim.port()));
        asyncRuns.push_back(walkAsync(sim.port()));
    }
    const Figures sync = median(syncRuns);
    const Figures async = median(asyncRuns);
    print(sync);
    print(async);
    if (!engineOnly) {
        print(snmptable(sim.port(), false, mibDir, dir.path()));
        print(snmptable(sim.port(), true, mibDir, dir.path()));
    }
    const double syncRate = sync.seconds > 0 ? sync.rows / sync.seconds : 0;
    const double asyncRate = async.seconds > 0 ? async.rows / async.seconds : 0;
    std::printf("\nasynchronous / synchronous rows per second: %.2f\n",
                syncRate > 0 ? asyncRate / syncRate : 0.0);
    const bool ok = sync.ok && async.ok && sync.rows == rows && async.rows == rows;
    return ok ? 0 : 1;
}
