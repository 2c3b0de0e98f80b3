// List fill benchmark: the simulator's benchmark table (1,000, 10,000 and
// 50,000 rows, or --rows N) read side by side by
//   - the asynchronous walk alone: the request binding without a list view,
//   - the list fill: a generic list view (view and model), offscreen,
// each with its time, the growth of the resident set, and the event-loop
// lateness while it runs (how late a 10 ms timer fires), so a frozen window
// shows as a large lateness. Each is run --repeat times (default 2), taking
// turns, and the fastest run counts: on a shared machine the slower ones
// mostly measure the neighbours. Ends with one summary line per size.

#include "binding/KvSNMPListModel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "common/QsxSim.h"
#include "snmp/KvSNMPSession.h"
#include "views/GUIConfigForm.h"
#include "views/GUIGenerator.h"
#include "views/KvViewRunner.h"
#include "views/catalogue/KvViewOptionSets.h"
#include "views/catalogue/KvViewRequest.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

const KvSNMPVarDesc benchRows[] = {
    KvRow("1.3.6.1.4.1.32473.99.1.1.1", "Index", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.99.1.1.2", "Name", KvSyntax::displaystr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.99.1.1.3", "Count", KvSyntax::counter, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.99.1.1.4", "Address", KvSyntax::ipaddress, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.99.1.1.5", "State", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::A),
    KvEndRows(),
};
const KvViewPage benchPage[] = {KvListPage(benchRows, MVT_FMV, 1)};
const KvViewEntry benchEntry{"Bench > List", "Bench List", false, benchPage};

// Resident set size in kB (VmRSS of /proc/self/status), after freed memory
// went back to the system.
long residentKb()
{
    malloc_trim(0);
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return 0;
}

struct Figures
{
    int rows = 0;
    double seconds = 0;
    long rssGrowthKb = 0;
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

// The walk as every view runs it, without a list view: rows reach no widget.
Figures walkAlone()
{
    Figures figures;
    const long before = residentKb();
    QWidget owner;
    KvSNMPRequest2Edits edits(&owner);
    KvLoadViewPage(edits.request, benchPage[0]);
    QElapsedTimer clock;
    clock.start();
    if (!edits.Get())
        std::fprintf(stderr, "walk alone: the read was not sent\n");
    runMeasured([&] { return !edits.busy; }, figures);
    figures.seconds = double(clock.nsecsElapsed()) / 1e9;
    figures.rows = int(edits.rowCount);
    figures.rssGrowthKb = residentKb() - before;
    return figures;
}

// The generic list view of the same table, from the start of its read to the
// last row in the list.
Figures listFill(int rows)
{
    Figures figures;
    const long before = residentKb();
    std::unique_ptr<TConfigForm> form(KvBuildView(benchEntry, "127.0.0.1", nullptr));
    KvSNMPRequest2Edits *request = form->Request(0);
    KvSNMPListModel *model = form->findChild<TSNMPListViewPanel *>()->ListPanel()->ListModel();
    QElapsedTimer clock;
    qint64 startNs = -1;
    qint64 endNs = -1;
    request->OnBeforeRead = [&] { startNs = clock.nsecsElapsed(); };
    request->OnReadDone = [&] { endNs = clock.nsecsElapsed(); };
    clock.start();
    form->show();
    runMeasured([&] { return endNs >= 0 && !request->busy && model->rowCount() >= rows; }, figures);
    QCoreApplication::processEvents();   // the last rows painted
    figures.seconds = double(endNs - startNs) / 1e9;
    figures.rows = model->rowCount();
    figures.rssGrowthKb = residentKb() - before;
    form->close();
    while (!form->Closed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    return figures;
}

void print(const char *what, const Figures &f)
{
    double mean = 0;
    for (qint64 l : f.lateness)
        mean += double(l);
    mean = f.lateness.empty() ? 0 : mean / double(f.lateness.size());
    std::printf("  %-11s %6d rows in %6.2f s (%6.0f rows/s), RSS %+8.1f MB; lateness of a 10 ms timer: "
                "mean %.1f ms, median %lld ms, 99th percentile %lld ms, worst %lld ms (%zu ticks)\n",
                what, f.rows, f.seconds, f.seconds > 0 ? f.rows / f.seconds : 0.0, double(f.rssGrowthKb) / 1024.0,
                mean, static_cast<long long>(f.percentile(0.5)), static_cast<long long>(f.percentile(0.99)),
                static_cast<long long>(f.lateness.empty() ? 0 : f.lateness.back()), f.lateness.size());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("MIBS", "");
    QApplication app(argc, argv);
    std::vector<int> sizes;
    int repeat = 2;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rows") == 0)
            sizes.push_back(std::max(1, std::atoi(argv[i + 1])));
        else if (std::strcmp(argv[i], "--repeat") == 0)
            repeat = std::max(1, std::atoi(argv[i + 1]));
    }
    if (sizes.empty())
        sizes = {1000, 10000, 50000};

    QTemporaryDir dir;
    CreateGlobalSession(dir.path().toStdString());
    struct Pair
    {
        int rows;
        Figures walk;
        Figures fill;
    };
    std::vector<Pair> results;
    bool complete = true;
    for (int rows : sizes) {
        QsxSim sim;
        if (!sim.start({QStringLiteral("--bench-table"), QString::number(rows)}, 120000)) {
            std::fprintf(stderr, "cannot start qsx-sim: %s\n", qPrintable(sim.lastError()));
            return 1;
        }
        CurrentDevice.device.port = sim.port();
        CurrentDevice.security.version = KvSNMPVersion::V2c;
        std::printf("%d rows:\n", rows);
        Pair pair{rows, {}, {}};
        for (int run = 0; run < repeat; ++run) {
            Figures walk = walkAlone();
            print("walk alone", walk);
            Figures fill = listFill(rows);
            print("list fill", fill);
            complete = complete && walk.rows == rows && fill.rows == rows;
            if (run == 0 || walk.seconds < pair.walk.seconds)
                pair.walk = std::move(walk);
            if (run == 0 || fill.seconds < pair.fill.seconds)
                pair.fill = std::move(fill);
        }
        results.push_back(std::move(pair));
        sim.stop();
    }
    for (const Pair &p : results)
        std::printf("list fill: %d rows, fill %.2f s, walk alone %.2f s, ratio %.2f\n", p.rows, p.fill.seconds,
                    p.walk.seconds, p.walk.seconds > 0 ? p.fill.seconds / p.walk.seconds : 0.0);
    return complete ? 0 : 1;
}
