// Walk benchmark: the simulator's 5-column benchmark table walked through the
// request engine synchronously and asynchronously, with GET-NEXT and with
// GETBULK, by net-snmp's snmptable (GETBULK and -CB GET-NEXT) and by
// snmpbulkwalk of one column, all in one run, for each table size and each
// answer delay of the simulator. Prints exchanges per row and rows per second
// of each, and the ratios the goals name.
//
// Then max-repetitions: one column and the whole table of the same agent
// (delay 0 and 20 ms, a 1472-byte message size, 200 us of agent time per
// binding) walked by the engine with adaptive max-repetitions and with a
// fixed 25, and by snmpbulkwalk with its default and with -Cr 10 to 400.

#include "common/QsxSim.h"
#include "snmp/KvNetSnmp.h"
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
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

const char *const BenchEntry = "1.3.6.1.4.1.32473.99.1.1";

struct Figures
{
    std::string name;
    long rows = 0;
    long exchanges = 0;
    double seconds = 0;
    bool ok = false;
};

// Builds the bench table's variable list from scratch: row 0 is a placeholder index entry with OID
// " ", and rows 1 to 5 are the columns BenchEntry.1 to BenchEntry.5, so list.Count() comes to 6
// and list row c is column c.
void benchList(KvSNMPVarList &list)
{
    list = KvSNMPVarList();
    list.kind = MVT_FMV;
    list.indexCount = 1;
    list.AppendRow(" ", "Index", 2, KvAccess::notaccess);
    // One syntax number per column, passed to AppendRow as they stand; syntaxes[c - 1] belongs to
    // column c.
    const uint32_t syntaxes[5] = {2, 76, 65, 64, 2};
    for (int c = 1; c <= 5; ++c)
        list.AppendRow(std::string(BenchEntry) + '.' + std::to_string(c), "Column", syntaxes[c - 1],
                       KvAccess::readonly);
}

// The whole bench table (5 columns), or its DisplayString column alone.
void columnList(KvSNMPVarList &list, int columns)
{
    benchList(list);
    // Any value other than 1 keeps the whole table, so the callers' 5 means all columns.
    if (columns != 1)
        return;
    // Starts at row 1 because row 0, the index, is already notaccess; only row 2 stays readable,
    // which leaves BenchEntry.2 as the one column walked.
    for (int row = 1; row < list.Count(); ++row)
        if (row != 2)
            list.Row(row).access = KvAccess::notaccess;
}

// Every engine walk gets the same connection: loopback at the simulator's port, SNMPv2c with the
// community the tools also use, timeout 200 and one retry.
void configure(KvSNMPRequest &request, unsigned short port)
{
    request.device = {"127.0.0.1", port};
    request.security.version = KvSNMPVersion::V2c;
    request.security.readCommunity = "tarnup";
    request.timeout = 200;
    request.retries = 1;
}

std::string engineName(bool async, int repetitions)
{
    // A repetitions value of 0 names the GET-NEXT walk; for example engineName(true, 25) gives
    // "engine, asynchronous (GETBULK 25)".
    return std::string("engine, ") + (async ? "asynchronous" : "synchronous")
        + (repetitions ? " (GETBULK " + std::to_string(repetitions) + ")" : std::string(" (GET-NEXT)"));
}

// How a walk's request is set up beyond the connection: the table and its
// max-repetitions. The default: the whole table, a fixed max-repetitions.
using Setup = std::function<void(KvSNMPRequest &)>;

Setup fixedTable(int repetitions)
{
    // The default Setup: the whole five-column table with adaptive max-repetitions off, so the
    // walk keeps the given value throughout.
    return [repetitions](KvSNMPRequest &request) {
        benchList(request.variables);
        request.maxRepetitions = repetitions;
        request.adaptiveRepetitions = false;
    };
}

Figures walkSync(unsigned short port, int repetitions, const Setup &setup = {})
{
    Figures f;
    f.name = engineName(false, repetitions);
    KvSNMPRequest request;
    configure(request, port);
    (setup ? setup : fixedTable(repetitions))(request);
    // Exchanges are the difference of the process-wide KvNetSnmp::SentCount, so only sends made
    // during this walk are counted.
    const uint64_t sentBefore = KvNetSnmp::SentCount();
    bool failed = false;
    // Errors arrive only through the hook; the walk still ends when ReadStep reports no more, and
    // ok then turns false.
    request.errorHook = [&failed](const KvSNMPError &e) {
        std::fprintf(stderr, "synchronous walk: %s\n", e.text.c_str());
        failed = true;
    };
    QElapsedTimer clock;
    clock.start();
    bool first = true;
    bool more = true;
    while (more) {
        request.ReadStep(first, more);
        first = false;
        if (more)
            ++f.rows;
    }
    f.seconds = clock.nsecsElapsed() / 1e9;
    f.exchanges = long(KvNetSnmp::SentCount() - sentBefore);
    f.ok = !failed;
    return f;
}

Figures walkAsync(unsigned short port, int repetitions, const Setup &setup = {})
{
    Figures f;
    f.name = engineName(true, repetitions);
    KvSNMPRequest request;
    configure(request, port);
    (setup ? setup : fixedTable(repetitions))(request);
    const uint64_t sentBefore = KvNetSnmp::SentCount();
    QEventLoop loop;
    bool failed = false;
    request.errorHook = [&](const KvSNMPError &e) {
        std::fprintf(stderr, "asynchronous walk: %s\n", e.text.c_str());
        failed = true;
        loop.quit();
    };
    // The completion captures itself by reference to chain the next step; it lives until walkAsync
    // returns, after loop.exec() has come back.
    KvSNMPCompletion step = [&](void *, const KvSNMPError &e, KvSNMPVarList &) {
        if (e.code != 0) {
            std::fprintf(stderr, "asynchronous walk: %s\n", e.text.c_str());
            failed = true;
        }
        // On a finished answer the row is not counted, matching the synchronous walk, where the
        // step that ends the walk adds nothing.
        if (e.code != 0 || e.finished) {
            loop.quit();
            return;
        }
        ++f.rows;
        if (!request.StartReadStep(false, step, nullptr))
            loop.quit();
    };
    QElapsedTimer clock;
    clock.start();
    // If the first step is not sent, exec is skipped and rows stay 0, which main then counts as a
    // failure through its row check.
    if (request.StartReadStep(true, step, nullptr))
        loop.exec();
    f.seconds = clock.nsecsElapsed() / 1e9;
    f.exchanges = long(KvNetSnmp::SentCount() - sentBefore);
    f.ok = !failed;
    return f;
}

// Exchanges of a tool by walker name, table size and agent limits: the same
// over any delay.
std::map<std::string, long> g_toolExchanges;

// A net-snmp tool over the same table; exchanges are counted in a second
// run with packet dumps (-d), which is not timed, once per table size and
// agent (limits: what sets the agent apart beyond its delay).
Figures runTool(const std::string &name, const QString &program, const QStringList &args,
                const QString &stateDir, long tableRows, const std::string &limits = {})
{
    // A tool that is not on the PATH yields a result with ok false and no rows, printed as FAILED.
    Figures f;
    f.name = name;
    const QString tool = QStandardPaths::findExecutable(program);
    if (tool.isEmpty()) {
        std::fprintf(stderr, "%s is not installed\n", qPrintable(program));
        return f;
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Both net-snmp variables point into the temporary directory, so the tools take their
    // configuration and persistent files from there.
    env.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), stateDir);
    env.insert(QStringLiteral("SNMPCONFPATH"), stateDir);

    QProcess process;
    process.setProcessEnvironment(env);
    QElapsedTimer clock;
    clock.start();
    process.start(tool, args);
    // Waits at most 1800000 ms, that is 30 minutes, for one tool run.
    process.waitForFinished(1800000);
    f.seconds = clock.nsecsElapsed() / 1e9;
    const QByteArray out = process.readAllStandardOutput();
    // Rows are the lines of standard output, one per line the tool prints.
    f.rows = out.count('\n');
    f.ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;

    // The key leaves out the delay: for example "snmpbulkwalk -Cr25/5000/cost-us 200" is counted
    // once and then reused for every delay with the same table size and limits.
    const std::string key = f.name + '/' + std::to_string(tableRows) + '/' + limits;
    if (const auto known = g_toolExchanges.find(key); known != g_toolExchanges.end()) {
        f.exchanges = known->second;
        return f;
    }
    QProcess counted;
    counted.setProcessEnvironment(env);
    // The counting run puts -d in front of the same arguments; each line beginning "Sending " in
    // standard output or standard error is counted as one exchange.
    counted.start(tool, QStringList{QStringLiteral("-d")} + args);
    counted.waitForFinished(1800000);
    const QList<QByteArray> lines = (counted.readAllStandardOutput() + counted.readAllStandardError()).split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith("Sending "))
            ++f.exchanges;
    }
    g_toolExchanges[key] = f.exchanges;
    return f;
}

Figures snmptable(unsigned short port, bool bulk, const QString &mibDir, const QString &stateDir,
                  long rows)
{
    // -M and -m load QSX-BENCH-MIB from mibDir so that the table name at the end resolves; -Cf ","
    // and -CH shape each output line.
    QStringList args{QStringLiteral("-M"), mibDir, QStringLiteral("-m"), QStringLiteral("QSX-BENCH-MIB"),
                     QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("tarnup"),
                     QStringLiteral("-t"), QStringLiteral("5"),
                     QStringLiteral("-Cf"), QStringLiteral(","), QStringLiteral("-CH")};
    // Adding -CB is what turns this into the GET-NEXT walk named below.
    if (!bulk)
        args << QStringLiteral("-CB");
    args << QStringLiteral("127.0.0.1:%1").arg(port) << QStringLiteral("QSX-BENCH-MIB::benchTable");
    return runTool(bulk ? "snmptable -v2c (GETBULK)" : "snmptable -v2c -CB (GET-NEXT)",
                   QStringLiteral("snmptable"), args, stateDir, rows);
}

// snmpbulkwalk of the DisplayString column (its default max-repetitions 10).
Figures bulkwalk(unsigned short port, const QString &stateDir, long rows)
{
    // -On prints numeric OIDs; the walk covers BenchEntry.2 alone, with the tool's own
    // max-repetitions.
    const QStringList args{QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("tarnup"),
                           QStringLiteral("-On"), QStringLiteral("-t"), QStringLiteral("5"),
                           QStringLiteral("127.0.0.1:%1").arg(port),
                           QString::fromLatin1(BenchEntry) + QStringLiteral(".2")};
    return runTool("snmpbulkwalk -v2c, one column", QStringLiteral("snmpbulkwalk"), args, stateDir, rows);
}

// snmpbulkwalk of the DisplayString column or of the whole table (column
// after column), -Cr repetitions (0: its default); rows are table rows.
Figures bulkwalkOf(unsigned short port, const QString &stateDir, long rows, int columns, int repetitions,
                   const std::string &limits)
{
    // Shorter timeout than the other tool runs (-t 2) and a single retry (-r 1).
    QStringList args{QStringLiteral("-v2c"), QStringLiteral("-c"), QStringLiteral("tarnup"), QStringLiteral("-On"),
                     QStringLiteral("-t"), QStringLiteral("2"), QStringLiteral("-r"), QStringLiteral("1")};
    // Repetitions 0 leave out -Cr, so the tool uses its default.
    if (repetitions > 0)
        args << QStringLiteral("-Cr%1").arg(repetitions);
    args << QStringLiteral("127.0.0.1:%1").arg(port)
         << QString::fromLatin1(BenchEntry) + (columns == 1 ? QStringLiteral(".2") : QString());
    const std::string name =
        "snmpbulkwalk " + (repetitions > 0 ? "-Cr" + std::to_string(repetitions) : std::string("(default 10)"));
    // The key's size is bindings, not rows: 5000 rows over 5 columns give 25000, which is also the
    // line count before dividing back to 5000 rows.
    Figures f = runTool(name, QStringLiteral("snmpbulkwalk"), args, stateDir, rows * columns, limits);
    f.rows /= columns;
    return f;
}

double rate(const Figures &f)
{
    // Zero when no time was measured, which the ratio printouts use to skip a missing walker.
    return f.seconds > 0 ? double(f.rows) / f.seconds : 0.0;
}

// Sorts by time and takes the middle run: index 1 of 3, and for 2 runs the slower one. The result
// is ok only if every run was ok and all saw the same row count. The caller must pass at least one
// run.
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
    // exch/row divides exchanges by rows and prints 0 when no rows came back.
    std::printf("%-38s %8ld %10ld %10.3f %10.3f %10.0f%s\n", f.name.c_str(), f.rows, f.exchanges, f.seconds,
                f.rows ? double(f.exchanges) / double(f.rows) : 0.0,
                rate(f), f.ok ? "" : "  (FAILED)");
}

// A part that is not a number becomes -1, which main's range check rejects: "1000,x" gives {1000,
// -1}. An empty argument gives one empty part, and so -1.
std::vector<long> numberList(const char *text)
{
    std::vector<long> list;
    for (const QString &part : QString::fromLocal8Bit(text).split(',')) {
        bool ok = false;
        const long n = part.toLong(&ok);
        list.push_back(ok ? n : -1);
    }
    return list;
}

// The agents of the max-repetitions study.
struct Agent
{
    // Heading text of the agent's tables.
    const char *name;
    // The simulator's --delay value.
    long delay;
    QStringList options;    // beyond the table and the delay
    // Keeps the tools' exchange counts apart for agents whose options differ. The first two agents
    // share the empty key, so the 20 ms link reuses loopback's counts.
    std::string limits;     // the same options, as a key
};

// One table of one agent: the engine adaptive and fixed, snmpbulkwalk with
// its default and with each -Cr. Returns whether the engine walks worked.
bool repetitionTable(unsigned short port, const Agent &agent, long rows, int columns, const QString &stateDir)
{
    const auto fresh = [] {
        // Each walk starts as the first of a session: nothing learnt yet.
        KvNetSnmp::CloseAllSessions();
    };
    // The adaptive and fixed setups differ only in the adaptiveRepetitions flag; both start from
    // KvDefaultMaxRepetitions.
    const Setup adaptive = [columns](KvSNMPRequest &request) {
        columnList(request.variables, columns);
        request.maxRepetitions = KvDefaultMaxRepetitions;
        request.adaptiveRepetitions = true;
    };
    const Setup fixed25 = [columns](KvSNMPRequest &request) {
        columnList(request.variables, columns);
        request.maxRepetitions = KvDefaultMaxRepetitions;
        request.adaptiveRepetitions = false;
    };
    std::printf("\n%s, %s (%ld rows), qsx-sim --delay %ld %s\n", agent.name,
                columns == 1 ? "one column" : "5 columns", rows, agent.delay,
                qPrintable(agent.options.join(' ')));
    std::printf("%-38s %8s %10s %10s %10s %10s\n", "walker", "rows", "exchanges", "seconds", "exch/row",
                "rows/s");
    fresh();
    // With a Setup given, the repetitions argument only names the result, and that name is
    // replaced on the next line.
    Figures sync = walkSync(port, KvDefaultMaxRepetitions, adaptive);
    sync.name = "engine, synchronous, adaptive";
    print(sync);
    fresh();
    Figures async = walkAsync(port, KvDefaultMaxRepetitions, adaptive);
    async.name = "engine, asynchronous, adaptive";
    print(async);
    fresh();
    Figures fixed = walkSync(port, KvDefaultMaxRepetitions, fixed25);
    fixed.name = "engine, synchronous, fixed 25";
    print(fixed);
    fresh();
    // Only the engine walks decide the result; the tool runs are printed and compared but never
    // fail the study.
    const bool ok = sync.ok && async.ok && fixed.ok && sync.rows == rows && async.rows == rows && fixed.rows == rows;

    const Figures standard = bulkwalkOf(port, stateDir, rows, columns, 0, agent.limits);
    print(standard);
    // The default result has a rate of 0, so the first successful -Cr run with a positive rate
    // replaces it. If none qualifies, the name stays empty and the last ratio prints 0.
    Figures best;
    for (int r : {10, 25, 50, 100, 200, 400}) {
        const Figures f = bulkwalkOf(port, stateDir, rows, columns, r, agent.limits);
        print(f);
        if (f.ok && f.rows == rows && rate(f) > rate(best))
            best = f;
    }
    // Every ratio has the synchronous adaptive walk on top.
    std::printf("adaptive / fixed 25: %.2f; adaptive / snmpbulkwalk default: %.2f; best snmpbulkwalk %s: "
                "adaptive / best: %.2f\n",
                rate(fixed) > 0 ? rate(sync) / rate(fixed) : 0.0,
                rate(standard) > 0 ? rate(sync) / rate(standard) : 0.0, best.name.c_str(),
                rate(best) > 0 ? rate(sync) / rate(best) : 0.0);
    return ok;
}

bool repetitionStudy(long rows, const QString &stateDir)
{
    // One simulator per agent, each with the bench table of the same size; the options add what
    // sets the agent apart beyond its delay.
    const std::vector<Agent> agents{
        {"loopback", 0, {}, ""},
        {"20 ms link", 20, {}, ""},
        {"1472-byte messages over 20 ms", 20, {QStringLiteral("--max-msg"), QStringLiteral("1472")}, "max-msg 1472"},
        {"200 us agent time per binding", 0, {QStringLiteral("--cost-us"), QStringLiteral("200")}, "cost-us 200"},
    };
    bool ok = true;
    for (const Agent &agent : agents) {
        QsxSim sim;
        if (!sim.start(QStringList{QStringLiteral("--bench-table"), QString::number(rows), QStringLiteral("--delay"),
                                   QString::number(agent.delay)}
                           + agent.options,
                       60000)) {
            std::fprintf(stderr, "qsx-sim did not start: %s\n", qPrintable(sim.lastError()));
            return false;
        }
        // The call comes before "&& ok", so every table runs even after an earlier failure.
        for (int columns : {1, 5})
            ok = repetitionTable(sim.port(), agent, rows, columns, stateDir) && ok;
    }
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    std::vector<long> sizes{1000, 10000};
    // Delays are in milliseconds and become the simulator's --delay.
    std::vector<long> delays{0, 20};
    int rounds = 3;
    int repetitions = KvDefaultMaxRepetitions;
    long slowLimit = 1000;  // GET-NEXT over a delayed link only up to this many rows
    bool engineOnly = false;
    bool walks = true;
    long studyRows = 5000;  // rows of the max-repetitions study; 0 leaves it out
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--rows") == 0 && i + 1 < argc) {
            // Parsed by numberList; a bad item becomes -1 and is rejected below.
            sizes = numberList(argv[++i]);
        } else if (std::strcmp(argv[i], "--delays") == 0 && i + 1 < argc) {
            delays = numberList(argv[++i]);
        } else if (std::strcmp(argv[i], "--rounds") == 0 && i + 1 < argc) {
            rounds = int(std::strtol(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--repetitions") == 0 && i + 1 < argc) {
            repetitions = int(std::strtol(argv[++i], nullptr, 10));
        } else if (std::strcmp(argv[i], "--slow-limit") == 0 && i + 1 < argc) {
            slowLimit = std::strtol(argv[++i], nullptr, 10);
        } else if (std::strcmp(argv[i], "--engine-only") == 0) {
            engineOnly = true;
        } else if (std::strcmp(argv[i], "--study-only") == 0) {
            walks = false;
        } else if (std::strcmp(argv[i], "--study-rows") == 0 && i + 1 < argc) {
            studyRows = std::strtol(argv[++i], nullptr, 10);
        } else {
            std::fprintf(stderr, "usage: kvbench_walk [--rows N,N...] [--delays MS,MS...] [--rounds R] "
                                 "[--repetitions R] [--slow-limit ROWS] [--engine-only] [--study-rows N] "
                                 "[--study-only]\n");
            return 2;
        }
    }
    // True for an empty list or for any value outside 0 to max.
    const auto bad = [](const std::vector<long> &list, long max) {
        return list.empty() || std::any_of(list.begin(), list.end(), [max](long n) { return n < 0 || n > max; });
    };
    if (bad(sizes, 1000000) || bad(delays, 60000) || rounds < 1 || rounds > 20 || repetitions < 1
        || repetitions > 10000 || studyRows < 0 || studyRows > 100000) {
        std::fprintf(stderr, "--rows 1 to 1000000, --delays 0 to 60000, --rounds 1 to 20, "
                             "--repetitions 1 to 10000\n");
        return 2;
    }

    QTemporaryDir dir;
    CreateGlobalSession(dir.path().toStdString());
    // The directory that snmptable's -M searches for QSX-BENCH-MIB.
    const QString mibDir = QStringLiteral(KV_SOURCE_DIR) + QStringLiteral("/bench");
    bool ok = true;
    // --study-only empties the sizes, so only the max-repetitions study runs.
    if (!walks)
        sizes.clear();
    for (long rows : sizes) {
        for (long delay : delays) {
            QsxSim sim;
            if (!sim.start({QStringLiteral("--bench-table"), QString::number(rows), QStringLiteral("--delay"),
                            QString::number(delay)},
                           60000)) {
                std::fprintf(stderr, "qsx-sim did not start: %s\n", qPrintable(sim.lastError()));
                return 1;
            }
            // Over a delayed link the walk time is the delay times the
            // exchanges: one round says it all.
            const int walkRounds = delay > 0 ? 1 : rounds;
            std::printf("\n%ld rows x 5 columns, qsx-sim --delay %ld (SNMPv2c, 127.0.0.1:%u); engine: median "
                        "of %d rounds\n",
                        rows, delay, unsigned(sim.port()), walkRounds);
            std::printf("%-38s %8s %10s %10s %10s %10s\n", "walker", "rows", "exchanges", "seconds",
                        "exch/row", "rows/s");
            // Slow when a delayed link meets a large table: with delay 20 and 10000 rows against
            // the default limit of 1000, both GET-NEXT walkers are left out, and the note
            // estimates 10000 × 20 / 1000 = 200 s.
            const bool slow = delay > 0 && rows > slowLimit;
            // Slots: 0 synchronous GET-NEXT, 1 asynchronous GET-NEXT, 2 synchronous GETBULK, 3
            // asynchronous GETBULK.
            std::vector<Figures> runs[4];
            for (int round = 0; round < walkRounds; ++round) {
                if (!slow) {
                    runs[0].push_back(walkSync(sim.port(), 0));
                    runs[1].push_back(walkAsync(sim.port(), 0));
                }
                runs[2].push_back(walkSync(sim.port(), repetitions));
                runs[3].push_back(walkAsync(sim.port(), repetitions));
            }
            // A skipped slot keeps a default result with rate 0, so the ratio lines below either
            // skip it or print 0.
            Figures engine[4];
            for (int k = 0; k < 4; ++k) {
                if (runs[k].empty()) {
                    // Only slots 0 and 1 can be empty, so k == 1 picks the asynchronous name and 0
                    // the GET-NEXT label.
                    std::printf("%-38s (left out: %ld s at one exchange per row)\n",
                                engineName(k == 1, 0).c_str(), rows * delay / 1000);
                    continue;
                }
                engine[k] = median(runs[k]);
                print(engine[k]);
                ok = ok && engine[k].ok && engine[k].rows == rows;
            }
            // Stays at its default with --engine-only, so the snmptable ratio below is not
            // printed.
            Figures table;
            if (!engineOnly) {
                if (!slow)
                    print(snmptable(sim.port(), false, mibDir, dir.path(), rows));
                else
                    std::printf("%-38s (left out: %ld s at one exchange per row)\n",
                                "snmptable -v2c -CB (GET-NEXT)", rows * delay / 1000);
                // The GETBULK snmptable always runs, even when the GET-NEXT one is left out.
                table = snmptable(sim.port(), true, mibDir, dir.path(), rows);
                print(table);
                print(bulkwalk(sim.port(), dir.path(), rows));
            }
            // Printed even when a walk failed; a zero rate on the bottom gives 0.00.
            std::printf("asynchronous GETBULK / synchronous GETBULK rows per second: %.2f\n",
                        rate(engine[2]) > 0 ? rate(engine[3]) / rate(engine[2]) : 0.0);
            if (rate(engine[1]) > 0)
                std::printf("asynchronous GETBULK / asynchronous GET-NEXT rows per second: %.2f\n",
                            rate(engine[3]) / rate(engine[1]));
            if (rate(table) > 0)
                std::printf("asynchronous GETBULK / snmptable GETBULK rows per second: %.2f\n",
                            rate(engine[3]) / rate(table));
        }
    }
    // The study runs only with a positive --study-rows and without --engine-only, reusing the
    // temporary directory as the tools' state directory.
    if (studyRows > 0 && !engineOnly)
        ok = repetitionStudy(studyRows, dir.path()) && ok;
    return ok ? 0 : 1;
}
