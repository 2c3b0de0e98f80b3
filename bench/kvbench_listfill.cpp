// List view fill benchmark: a generic list view of the simulator's benchmark
// table (10,000 rows by default) read into its list view offscreen. Prints
// the time to fill the list and the event-loop latency while it fills (how
// late a 10 ms timer fires), so a frozen window shows as a large latency.

#include "binding/KvSNMPRequest2Edits.h"
#include "common/QsxSim.h"
#include "snmp/KvSNMPSession.h"
#include "views/GUIConfigForm.h"
#include "views/GUIGenerator.h"
#include "views/KvViewRunner.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("MIBS", "");
    QApplication app(argc, argv);
    int rows = 10000;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--rows") == 0)
            rows = std::max(1, std::atoi(argv[i + 1]));

    QTemporaryDir dir;
    CreateGlobalSession(dir.path().toStdString());
    QsxSim sim;
    if (!sim.start({QStringLiteral("--bench-table"), QString::number(rows)}, 60000)) {
        std::fprintf(stderr, "cannot start qsx-sim: %s\n", qPrintable(sim.lastError()));
        return 1;
    }
    CurrentDevice.device.port = sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;

    std::unique_ptr<TConfigForm> form(KvBuildView(benchEntry, "127.0.0.1", nullptr));
    QTreeWidget *list = form->findChild<TSNMPListViewPanel *>()->ListPanel()->ListView();

    // Event-loop latency: how late each 10 ms tick arrives.
    std::vector<qint64> lateness;
    QElapsedTimer clock;
    qint64 expected = 0;
    QTimer ticker;
    ticker.setTimerType(Qt::PreciseTimer);
    ticker.setInterval(10);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        lateness.push_back(std::max<qint64>(0, now - expected));
        expected = now + 10;
    });

    clock.start();
    expected = 10;
    ticker.start();
    form->show();
    while (!(list->topLevelItemCount() >= rows && !form->Request(0)->busy) && clock.elapsed() < 600000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    const qint64 fillMs = clock.elapsed();
    ticker.stop();
    std::sort(lateness.begin(), lateness.end());
    const auto percentile = [&](double p) {
        return lateness.empty() ? 0 : lateness[std::min(lateness.size() - 1, size_t(p * double(lateness.size())))];
    };
    double mean = 0;
    for (qint64 l : lateness)
        mean += double(l);
    mean = lateness.empty() ? 0 : mean / double(lateness.size());
    std::printf("list view fill: %d of %d rows in %.2f s (%.0f rows/s)\n", list->topLevelItemCount(), rows,
                double(fillMs) / 1000.0, fillMs ? 1000.0 * list->topLevelItemCount() / double(fillMs) : 0.0);
    std::printf("event-loop latency of a 10 ms timer while filling: mean %.1f ms, median %lld ms, "
                "99th percentile %lld ms, worst %lld ms (%zu ticks)\n",
                mean, static_cast<long long>(percentile(0.5)), static_cast<long long>(percentile(0.99)),
                static_cast<long long>(lateness.empty() ? 0 : lateness.back()), lateness.size());
    form->close();
    while (!form->Closed())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    form.reset();
    sim.stop();
    return list ? 0 : 1;
}
