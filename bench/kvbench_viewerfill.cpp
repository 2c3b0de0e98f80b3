// Table viewer fill benchmark: the simulator's forwarding table with 10,000
// more learned stations (10,321 rows, or --stations N more) read side by
// side, as the list fill benchmark does for the generic views, by
//   - the walk alone: the viewer's reader without a window,
//   - the viewer fill: the table viewer's window (offscreen), from the start
//     of its read to the last row in its list,
// each with its time and the event-loop lateness while it runs (how late a
// 10 ms timer fires). Each is run --repeat times (default 2), taking turns;
// the fastest run counts. Then the plot: IF Counters polled every second
// for --poll-seconds (default 20) with all 26 ports plotted, and the
// lateness meanwhile.

#include "binding/KvSNMPListModel.h"
#include "common/QsxSim.h"
#include "snmp/KvSNMPSession.h"
#include "viewer/KvViewerReader.h"
#include "viewer/KvViewerTables.h"
#include "viewer/TViewerForm.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

struct Figures
{
    int rows = 0;
    double seconds = 0;
    std::vector<qint64> lateness;   // ms, sorted

    qint64 percentile(double p) const
    {
        return lateness.empty() ? 0 : lateness[std::min(lateness.size() - 1, size_t(p * double(lateness.size())))];
    }
};

// Runs the event loop until done() (at most ten minutes) while a 10 ms timer
// records how late each of its ticks comes.
void runMeasured(const std::function<bool()> &done, Figures &figures)
{
    QElapsedTimer clock;
    qint64 expected = 10;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        figures.lateness.push_back(std::max<qint64>(0, now - expected));
        expected = now + 10;
    });
    clock.start();
    ticker.start();
    while (!done() && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ticker.stop();
    std::sort(figures.lateness.begin(), figures.lateness.end());
}

const KvViewerTable &forwarding()
{
    return *KvFindViewerTable("Bridge_Forwarding");
}

Figures walkAlone()
{
    Figures figures;
    KvViewerReader reader(forwarding().parts[0]);
    bool finished = false;
    QObject::connect(&reader, &KvViewerReader::LinesRead,
                     [&](const std::vector<KvViewerLine> &lines) { figures.rows += int(lines.size()); });
    QObject::connect(&reader, &KvViewerReader::Finished, [&](const QString &error, int) {
        if (!error.isEmpty())
            std::fprintf(stderr, "walk alone: %s\n", qPrintable(error));
        finished = true;
    });
    QElapsedTimer clock;
    clock.start();
    reader.Start();
    runMeasured([&] { return finished; }, figures);
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    return figures;
}

Figures viewerFill(int rows)
{
    Figures figures;
    auto form = std::make_unique<TViewerForm>(forwarding(), QStringLiteral("127.0.0.1"));
    form->SetPaused(true);
    form->show();
    // From the start of its read, as the list fill benchmark counts.
    while (!form->Reader(0)->Busy() && form->ReadsFinished(0) == 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    QElapsedTimer clock;
    clock.start();
    runMeasured([&] { return form->ReadsFinished(0) >= 1 && form->Model(0)->rowCount() >= rows; }, figures);
    QCoreApplication::processEvents();   // the last rows painted
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    figures.rows = form->Model(0)->rowCount();
    return figures;
}

void print(const char *what, const Figures &f)
{
    std::printf("  %-12s %6d rows in %6.2f s; lateness of a 10 ms timer: median %lld ms, 99th percentile %lld ms, "
                "worst %lld ms (%zu ticks)\n",
                what, f.rows, f.seconds, static_cast<long long>(f.percentile(0.5)),
                static_cast<long long>(f.percentile(0.99)),
                static_cast<long long>(f.lateness.empty() ? 0 : f.lateness.back()), f.lateness.size());
    std::fflush(stdout);
}

// A data file of `count` more learned stations (locally administered
// addresses, spread over the up ports).
bool writeStations(const QString &path, int count)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const int ports[] = {1, 2, 3, 5, 8, 9, 12, 17, 18, 25};
    for (int k = 0; k < count; ++k) {
        const QByteArray line = "row 1.3.6.1.2.1.17.4.3.1 2.0." + QByteArray::number((k >> 16) & 255) + "."
            + QByteArray::number((k >> 8) & 255) + "." + QByteArray::number(k & 255) + ".1 "
            + QByteArray::number(ports[k % 10]) + " 3\n";
        file.write(line);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("MIBS", "");
    QApplication app(argc, argv);
    int stations = 10000;
    int repeat = 2;
    int pollSeconds = 20;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--stations") == 0)
            stations = std::max(0, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--repeat") == 0)
            repeat = std::max(1, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--poll-seconds") == 0)
            pollSeconds = std::max(1, std::atoi(argv[i + 1]));
    }

    QTemporaryDir dir;
    CreateGlobalSession(dir.path().toStdString());
    const QString extra = dir.filePath(QStringLiteral("zz-stations.sim"));
    if (!writeStations(extra, stations))
        return 1;
    QsxSim sim;
    if (!sim.start({QStringLiteral("--data"), QStringLiteral(KV_SOURCE_DIR "/sim/data"), QStringLiteral("--data"),
                    extra},
                   120000)) {
        std::fprintf(stderr, "cannot start qsx-sim: %s\n", qPrintable(sim.lastError()));
        return 1;
    }
    CurrentDevice.device.port = sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
    const int rows = 321 + stations;

    Figures bestWalk;
    Figures bestFill;
    for (int run = 0; run < repeat; ++run) {
        Figures walk = walkAlone();
        print("walk alone", walk);
        Figures fill = viewerFill(rows);
        print("viewer fill", fill);
        if (run == 0 || walk.seconds < bestWalk.seconds)
            bestWalk = std::move(walk);
        if (run == 0 || fill.seconds < bestFill.seconds)
            bestFill = std::move(fill);
    }
    std::printf("viewer fill: %d rows, fill %.2f s, walk alone %.2f s, ratio %.2f\n", rows, bestFill.seconds,
                bestWalk.seconds, bestWalk.seconds > 0 ? bestFill.seconds / bestWalk.seconds : 0.0);

    // IF Counters every second with every port's rate in the plot.
    TViewerForm counters(*KvFindViewerTable("MIB_IFCounters"), QStringLiteral("127.0.0.1"));
    counters.SetInterval(1);
    counters.show();
    std::vector<std::string> ports;
    for (int p = 1; p <= 26; ++p)
        ports.push_back(std::to_string(p));
    Figures plot;
    bool selected = false;
    QElapsedTimer clock;
    clock.start();
    runMeasured(
        [&] {
            if (!selected && counters.ReadsFinished(0) >= 1) {
                counters.SelectKeys(ports);
                selected = true;
            }
            return clock.elapsed() >= qint64(pollSeconds) * 1000;
        },
        plot);
    plot.rows = counters.PlotSeries();
    plot.seconds = double(clock.elapsed()) / 1000.0;
    std::printf("plot: %d reads of 26 ports in %.0f s, %d series of %d points; lateness median %lld ms, "
                "99th percentile %lld ms, worst %lld ms\n",
                counters.ReadsFinished(0), plot.seconds, counters.PlotSeries(), counters.PlotPoints(),
                static_cast<long long>(plot.percentile(0.5)), static_cast<long long>(plot.percentile(0.99)),
                static_cast<long long>(plot.lateness.empty() ? 0 : plot.lateness.back()));
    sim.stop();
    return bestFill.rows == rows && bestWalk.rows == rows ? 0 : 1;
}
