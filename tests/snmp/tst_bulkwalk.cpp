// Table walks with GETBULK against the simulated switch: for seeded random
// tables (holes, one to three index components of different kinds) they
// yield exactly the rows of the GET-NEXT walk, synchronously and
// asynchronously, with the agent's message size limited and answers costing
// agent time, and stop where asked; tooBig halves max-repetitions, the
// adaptive walk stays within the agent's message size after its first
// tooBig and within the time-out of a slow agent, an agent that refuses
// GETBULK gets GET-NEXT, SNMPv1 keeps GET-NEXT, and a lossy link is walked
// through retries.

#include "common/KvTestPaths.h"
#include "common/KvTestWalks.h"
#include "common/QsxSim.h"
#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/KvSNMPSession.h"
#include "support/KvException.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <random>
#include <set>

namespace {

// Index kinds of the simulator and the syntax that decodes each.
struct IndexKind
{
    const char *name;
    uint32_t syntax;
};
const IndexKind IndexKinds[] = {{"integer", 2}, {"ipaddress", 64}, {"string", 4}, {"mac", 73}};

struct ValueKind
{
    const char *name;
    uint32_t syntax;
};
const ValueKind ValueKinds[] = {{"integer", 2}, {"displaystring", 76}, {"counter32", 65}};

struct RandomTable
{
    std::string entry;
    std::vector<uint32_t> indexSyntaxes;
    std::vector<uint32_t> columnSyntaxes;
    int rows = 0;
};

std::string octets(std::mt19937 &random, int count)
{
    std::string text;
    for (int k = 0; k < count; ++k)
        text += (k ? "." : "") + std::to_string(random() % 256);
    return text;
}

// A table with 1 to 3 index components, 2 to 4 value columns, rows up to
// maxRows and about one cell in five left out. Appends its data lines.
RandomTable randomTable(std::mt19937 &random, int number, int maxRows, std::string &data)
{
    RandomTable table;
    table.entry = "1.3.6.1.4.1.32473.97." + std::to_string(number) + ".1";
    std::string kinds;
    const int indexCount = 1 + int(random() % 3);
    std::vector<int> indexKinds;
    for (int k = 0; k < indexCount; ++k) {
        const int kind = int(random() % 4);
        indexKinds.push_back(kind);
        kinds += (k ? "," : "") + std::string(IndexKinds[kind].name);
        table.indexSyntaxes.push_back(IndexKinds[kind].syntax);
    }
    data += "table " + table.entry + " index=" + kinds + "\n";
    const int columnCount = 2 + int(random() % 3);
    std::vector<int> valueKinds;
    for (int c = 0; c < columnCount; ++c) {
        const int kind = int(random() % 3);
        valueKinds.push_back(kind);
        table.columnSyntaxes.push_back(ValueKinds[kind].syntax);
        data += "column " + table.entry + '.' + std::to_string(c + 2) + ' ' + ValueKinds[kind].name
            + " ro\n";
    }
    table.rows = maxRows == 0 ? 0 : int(random() % (maxRows + 1));
    std::set<std::string> indexes;
    while (int(indexes.size()) < table.rows) {
        std::string index;
        for (int kind : indexKinds) {
            if (!index.empty())
                index += '.';
            switch (kind) {
            case 0:
                index += std::to_string(1 + random() % 5000);
                break;
            case 1:
                index += octets(random, 4);
                break;
            case 2: {
                const int length = 1 + int(random() % 4);
                index += std::to_string(length);
                for (int k = 0; k < length; ++k)
                    index += '.' + std::to_string(97 + random() % 3);
                break;
            }
            default:
                index += octets(random, 6);
                break;
            }
        }
        if (!indexes.insert(index).second)
            continue;
        std::string line = "row " + table.entry + ' ' + index;
        for (int kind : valueKinds) {
            if (random() % 5 == 0) {
                line += " -";
                continue;
            }
            const unsigned n = random() % 100000;
            line += ' ' + (kind == 1 ? '"' + ("v" + std::to_string(n)) + '"' : std::to_string(n));
        }
        data += line + "\n";
    }
    return table;
}

KvSNMPVarList walkList(const RandomTable &table)
{
    KvSNMPVarList list;
    list.kind = MVT_UMV;
    list.indexCount = int(table.indexSyntaxes.size());
    for (uint32_t syntax : table.indexSyntaxes)
        list.AppendRow(" ", "Index", syntax, KvAccess::notaccess);
    for (std::size_t c = 0; c < table.columnSyntaxes.size(); ++c)
        list.AppendRow(table.entry + '.' + std::to_string(c + 2), "Column", table.columnSyntaxes[c],
                       KvAccess::readonly);
    return list;
}

QString describe(const WalkResult &walk)
{
    QString text = QStringLiteral("%1 rows, ok %2, %3 errors").arg(walk.rows.size()).arg(walk.ok).arg(walk.errors.size());
    if (!walk.errors.empty())
        text += QStringLiteral(" (") + QString::fromStdString(walk.errors[0].text) + ')';
    return text;
}

// Both small tables side by side: the first column ends after three rows.
KvSNMPVarList sparseList()
{
    KvSNMPVarList list;
    list.kind = MVT_UMV;
    list.indexCount = 1;
    list.AppendRow(" ", "Index", 2, KvAccess::notaccess);
    list.AppendRow("1.3.6.1.4.1.32473.98.1.1.2", "Name", 76, KvAccess::readonly);
    list.AppendRow("1.3.6.1.4.1.32473.98.2.1.2", "Value", 2, KvAccess::readonly);
    return list;
}

const std::vector<std::vector<std::string>> SparseRows{{"1", "one", "11"},
                                                       {"2", "two", "12"},
                                                       {"3", "three", "13"},
                                                       {"4", "(NOTDONE)", "14"},
                                                       {"5", "(NOTDONE)", "15"}};

// A walk that also records an exception as an error (code -1, its text).
WalkResult guardedWalk(KvSNMPRequest &request, bool async)
{
    try {
        return async ? walkAsync(request) : walkSync(request, 1000);
    } catch (const KvException &e) {
        WalkResult failed;
        failed.ok = false;
        KvSNMPError error;
        error.code = -1;
        error.text = e.what();
        failed.errors.push_back(error);
        return failed;
    }
}

std::vector<int> codes(const WalkResult &walk)
{
    std::vector<int> list;
    for (const KvSNMPError &e : walk.errors)
        list.push_back(e.code);
    return list;
}

KvExchangeTarget targetOf(const KvSNMPRequest &r)
{
    return KvExchangeTarget{r.device, r.scope, r.security, r.timeout, r.retries};
}

} // namespace

class TestBulkWalk : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void randomTablesMatchGetNext();
    void tooBigHalvesRepetitions();
    void adaptiveStaysWithinMessageSize();
    void adaptiveFinishesOnSlowAgent();
    void refusedBulkFallsBackToGetNext();
    void v1KeepsGetNext();
    void lossyLinkCompletesThroughRetries();

private:
    // Starts a simulator with the small tables and options.
    bool startSmall(QsxSim &sim, const QStringList &options);

    QTemporaryDir m_dir;
};

void TestBulkWalk::initTestCase()
{
    CreateGlobalSession(m_dir.path().toStdString());
    QFile file(m_dir.filePath(QStringLiteral("small.sim")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(EngineTestTables);
}

void TestBulkWalk::init()
{
    CurrentDevice.reset();
}

bool TestBulkWalk::startSmall(QsxSim &sim, const QStringList &options)
{
    if (!sim.start(QStringList{QStringLiteral("--data"), m_dir.filePath(QStringLiteral("small.sim"))} + options)) {
        qWarning("%s", qPrintable(sim.lastError()));
        return false;
    }
    CurrentDevice.device.port = sim.port();
    return true;
}

void TestBulkWalk::randomTablesMatchGetNext()
{
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        std::string data;
        std::vector<RandomTable> tables;
        // An empty table first; the last one ends the MIB.
        for (int t = 0; t < 6; ++t)
            tables.push_back(randomTable(random, t, t == 0 ? 0 : 300, data));
        const QString path = m_dir.filePath(QStringLiteral("random-%1.sim").arg(seed));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(data.c_str());
        file.close();
        // The agent's limits differ by seed: none; a small message size
        // (tooBig); another size and agent time per binding.
        QStringList limits;
        if (seed == 2)
            limits = QStringList{QStringLiteral("--max-msg"), QStringLiteral("1472")};
        else if (seed == 3)
            limits = QStringList{QStringLiteral("--max-msg"), QStringLiteral("2000"), QStringLiteral("--cost-us"),
                                 QStringLiteral("20")};
        KvNetSnmp::CloseAllSessions();
        QsxSim sim;
        QVERIFY2(sim.start(QStringList{QStringLiteral("--data"), path} + limits), qPrintable(sim.lastError()));
        CurrentDevice.device.port = sim.port();

        for (const RandomTable &table : tables) {
            const int credentials = random() % 2 ? V2c : V3ShaAes;
            const int repetitions = std::vector<int>{1, 3, 7, 25}[random() % 4];
            const QByteArray where = QByteArray("seed ") + QByteArray::number(seed) + " table "
                + table.entry.c_str() + " repetitions " + QByteArray::number(repetitions);
            const auto request = [&](int maxRepetitions) {
                auto r = std::make_unique<KvSNMPRequest>();
                applyCredentials(*r, credentials);
                r->variables = walkList(table);
                r->maxRepetitions = maxRepetitions;
                return r;
            };
            // Sync and async against the GET-NEXT walk of the same kind (an
            // index that does not decode raises in one, fails in the other).
            for (bool async : {false, true}) {
                const auto getNext = request(0);
                const auto bulk = request(repetitions);
                const WalkResult reference = guardedWalk(*getNext, async);
                const WalkResult walk = guardedWalk(*bulk, async);
                QVERIFY2(walk.rows == reference.rows && walk.ok == reference.ok,
                         where + (async ? " async: " : " sync: ") + qPrintable(describe(walk)) + " against "
                             + qPrintable(describe(reference)));
                QCOMPARE(codes(walk), codes(reference));
                QVERIFY(!KvNetSnmp::BulkRefused(targetOf(*bulk)));
            }
            const WalkResult reference = guardedWalk(*request(0), false);

            // Stopped after row k: k rows, the first k of the walk.
            if (reference.rows.empty())
                continue;
            const std::size_t k = 1 + random() % reference.rows.size();
            const std::vector<std::vector<std::string>> firstRows(reference.rows.begin(),
                                                                  reference.rows.begin() + long(k));
            const auto stopped = request(repetitions);
            std::vector<std::vector<std::string>> got;
            QVERIFY(stopped->ReadAll([&] {
                got.push_back(values(stopped->variables));
                return got.size() < k;
            }));
            QVERIFY2(got == firstRows, where + " stopped");

            const auto stoppedAsync = request(repetitions);
            got.clear();
            KvSNMPCompletion step = [&](void *, const KvSNMPError &e, KvSNMPVarList &list) {
                if (e.code != 0 || e.finished)
                    return;
                got.push_back(values(list));
                if (got.size() < k)
                    stoppedAsync->StartReadStep(false, step, nullptr);
            };
            QVERIFY(stoppedAsync->StartReadStep(true, step, nullptr));
            QTRY_VERIFY(stoppedAsync->pending == 0);
            QCoreApplication::processEvents();   // anything queued behind the last answer
            QCOMPARE(stoppedAsync->pending, 0);
            QVERIFY2(got == firstRows, where + " stopped async");
        }
    }
}

void TestBulkWalk::tooBigHalvesRepetitions()
{
    // 2 columns of 25 repetitions ask for 50 bindings: tooBig until 6.
    QsxSim sim;
    QVERIFY(startSmall(sim, {QStringLiteral("--bulk-max"), QStringLiteral("20")}));
    for (bool async : {false, true}) {
        KvSNMPRequest request;
        applyCredentials(request, V2c);
        request.variables = sparseList();
        request.maxRepetitions = 25;
        const WalkResult walk = async ? walkAsync(request) : walkSync(request);
        QVERIFY2(walk.ok && walk.errors.empty(), qPrintable(describe(walk)));
        QVERIFY(walk.rows == SparseRows);
        QVERIFY(!KvNetSnmp::BulkRefused(targetOf(request)));
    }
}

// A bench table column, or all five columns, of the simulator.
KvSNMPVarList benchList(bool allColumns)
{
    KvSNMPVarList list;
    list.kind = MVT_UMV;
    list.indexCount = 1;
    list.AppendRow(" ", "Index", 2, KvAccess::notaccess);
    const std::vector<std::pair<int, uint32_t>> columns{{2, 76}, {3, 65}, {4, 64}, {5, 2}};
    for (const auto &[column, syntax] : columns) {
        list.AppendRow("1.3.6.1.4.1.32473.99.1.1." + std::to_string(column), "Column", syntax,
                       KvAccess::readonly);
        if (!allColumns)
            break;
    }
    return list;
}

void TestBulkWalk::adaptiveStaysWithinMessageSize()
{
    // Answers above 1472 bytes are tooBig. The walks start at 25
    // repetitions and would grow to hundreds: after the first tooBig the
    // agent's size is known (SNMPv3 advertises it, over SNMPv2c it is
    // learnt) and no answer is refused again.
    QsxSim sim;
    QVERIFY(startSmall(sim, {QStringLiteral("--bench-table"), QStringLiteral("1000"), QStringLiteral("--max-msg"),
                             QStringLiteral("1472")}));
    for (int credentials : {int(V2c), int(V3ShaAes)}) {
        for (bool allColumns : {false, true}) {
            for (bool async : {false, true}) {
                const QByteArray where = QByteArray("credentials ") + QByteArray::number(credentials)
                    + (allColumns ? " five columns" : " one column") + (async ? " async" : " sync");
                KvNetSnmp::CloseAllSessions();
                KvSNMPRequest request;
                applyCredentials(request, credentials);
                request.variables = benchList(allColumns);
                const WalkResult walk = async ? walkAsync(request) : walkSync(request, 2000);
                QVERIFY2(walk.ok && walk.errors.empty(), where + ' ' + qPrintable(describe(walk)));
                QCOMPARE(walk.rows.size(), std::size_t(1000));
                QCOMPARE(walk.rows.back()[1], std::string("bench-row-1000"));
                const KvBulkAgentLimits learned = KvNetSnmp::BulkLimits(targetOf(request));
                QVERIFY2(learned.tooBigAnswers <= 1, where + " tooBig " + QByteArray::number(learned.tooBigAnswers));
                QVERIFY2(learned.maxMessage > 0 && learned.maxMessage <= 1472,
                         where + " size " + QByteArray::number(qulonglong(learned.maxMessage)));
                if (credentials != V2c)
                    QCOMPARE(learned.maxMessage, std::size_t(1472));
                // A second walk of the session starts from what was learnt.
                const WalkResult again = walkSync(request, 2000);
                QCOMPARE(again.rows.size(), std::size_t(1000));
                QCOMPARE(KvNetSnmp::BulkLimits(targetOf(request)).tooBigAnswers, learned.tooBigAnswers);
                QVERIFY(!KvNetSnmp::BulkRefused(targetOf(request)));
            }
        }
    }
}

void TestBulkWalk::adaptiveFinishesOnSlowAgent()
{
    // Every binding costs the agent 8 ms: 400 repetitions take 3.2 s, more
    // than the default time-out of 1 s per attempt with its one retry,
    // while the adaptive walk keeps its answers at a quarter of it.
    QsxSim sim;
    QVERIFY(startSmall(sim, {QStringLiteral("--bench-table"), QStringLiteral("200"), QStringLiteral("--cost-us"),
                             QStringLiteral("8000")}));
    for (bool async : {false, true}) {
        KvNetSnmp::CloseAllSessions();
        KvSNMPRequest request;
        applyCredentials(request, V2c);
        request.variables = benchList(false);
        QCOMPARE(request.timeout, uint32_t(100));
        const WalkResult walk = async ? walkAsync(request) : walkSync(request, 1000);
        QVERIFY2(walk.ok && walk.errors.empty(), qPrintable(describe(walk)));
        QCOMPARE(walk.rows.size(), std::size_t(200));
    }
    KvNetSnmp::CloseAllSessions();
    KvSNMPRequest fixed;
    applyCredentials(fixed, V2c);
    fixed.variables = benchList(false);
    fixed.maxRepetitions = 400;
    fixed.adaptiveRepetitions = false;
    const WalkResult walk = walkSync(fixed);
    QVERIFY(!walk.ok);
    QCOMPARE(codes(walk), std::vector<int>{-405});
}

void TestBulkWalk::refusedBulkFallsBackToGetNext()
{
    QsxSim sim;
    QVERIFY(startSmall(sim, {QStringLiteral("--bulk-error")}));
    for (int credentials : {int(V2c), int(V3Md5Des)}) {
        for (bool async : {false, true}) {
            KvSNMPRequest request;
            applyCredentials(request, credentials);
            request.variables = sparseList();
            const WalkResult walk = async ? walkAsync(request) : walkSync(request);
            QVERIFY2(walk.ok && walk.errors.empty(), qPrintable(describe(walk)));
            QVERIFY(walk.rows == SparseRows);
            // The session remembers: later walks go straight to GET-NEXT.
            QVERIFY(KvNetSnmp::BulkRefused(targetOf(request)));
        }
    }
    // A tooBig that stays at one repetition falls back too.
    QsxSim tight;
    QVERIFY(startSmall(tight, {QStringLiteral("--bulk-max"), QStringLiteral("1")}));
    KvSNMPRequest request;
    applyCredentials(request, V2c);
    request.variables = sparseList();
    const WalkResult walk = walkSync(request);
    QVERIFY2(walk.ok && walk.errors.empty(), qPrintable(describe(walk)));
    QVERIFY(walk.rows == SparseRows);
    QVERIFY(KvNetSnmp::BulkRefused(targetOf(request)));
}

void TestBulkWalk::v1KeepsGetNext()
{
    // The agent answers every GETBULK with genErr: an SNMPv1 walk that sent
    // one would fall back and be remembered.
    QsxSim sim;
    QVERIFY(startSmall(sim, {QStringLiteral("--bulk-error")}));
    for (bool async : {false, true}) {
        KvSNMPRequest request;
        applyCredentials(request, V1);
        request.variables = sparseList();
        const WalkResult walk = async ? walkAsync(request) : walkSync(request);
        QVERIFY2(walk.errors.empty(), qPrintable(describe(walk)));
        QVERIFY(walk.rows == SparseRows);
        QVERIFY(!KvNetSnmp::BulkRefused(targetOf(request)));
    }
}

void TestBulkWalk::lossyLinkCompletesThroughRetries()
{
    QsxSim sim;
    QVERIFY(startSmall(sim, {QStringLiteral("--loss"), QStringLiteral("30"), QStringLiteral("--seed"),
                             QStringLiteral("5"), QStringLiteral("--delay"), QStringLiteral("5")}));
    for (int repetitions : {2, 0}) {
        for (bool async : {false, true}) {
            KvSNMPRequest request;
            applyCredentials(request, V2c);
            request.variables = sparseList();
            request.maxRepetitions = repetitions;
            request.timeout = 10;
            request.retries = 8;
            const WalkResult walk = async ? walkAsync(request) : walkSync(request);
            QVERIFY2(walk.ok && walk.errors.empty(), qPrintable(describe(walk)));
            QVERIFY(walk.rows == SparseRows);
        }
    }
}

QTEST_GUILESS_MAIN(TestBulkWalk)
#include "tst_bulkwalk.moc"
