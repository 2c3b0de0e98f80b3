// The request engine against the simulated switch: reads, walks and writes in
// SNMPv1, v2c and v3, synchronously and asynchronously, with the walk rules
// (column ends, "(NOTDONE)", the v1 and v2c ends of the view), column lists
// around a write, formulas, and destruction with an answer outstanding.

#include "common/KvTestPaths.h"
#include "common/KvTestWalks.h"
#include "common/QsxSim.h"
#include "snmp/KvRequestSteps.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/KvSNMPSession.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Column c of the three-row test table is Entry followed by .c. These tables come from
// EngineTestTables, written to a file in initTestCase.
const char *const Entry = "1.3.6.1.4.1.32473.98.1.1";
const char *const LongEntry = "1.3.6.1.4.1.32473.98.2.1";   // the last table of the test tables

// Rows of a walk: an index row and columns c of the three-row table (c below
// 100) or c - 100 of the five-row one.
KvSNMPVarList tableList(const std::vector<int> &columns)
{
    KvSNMPVarList list;
    list.kind = MVT_UMV;
    list.indexCount = 1;
    // Row 0 has a blank OID and takes the instance index, so every walked row begins with its
    // index.
    list.AppendRow(" ", "Index", 2, KvAccess::notaccess);
    for (int c : columns) {
        // Column 2 becomes Entry.2 and 102 becomes LongEntry.2.
        const std::string oid = c < 100 ? std::string(Entry) + '.' + std::to_string(c)
                                        : std::string(LongEntry) + '.' + std::to_string(c - 100);
        // The column number also picks the syntax: 76 for column 2, 65 for column 4, and 2 for
        // every other column, including those of the long table.
        list.AppendRow(oid, "Column", c == 2 ? 76 : c == 4 ? 65 : 2, KvAccess::readonly);
    }
    return list;
}

// Supplies write values by position in the column list given to Write, not by row number. With
// "3,1", position 0 goes to row 3 and position 1 to row 1.
class RowValues : public KvValueProvider
{
public:
    explicit RowValues(std::vector<std::string> v) : m_values(std::move(v)) {}
    // at() throws std::out_of_range for a position past the end of the vector.
    std::string value(int position) const override { return m_values.at(std::size_t(position)); }

private:
    std::vector<std::string> m_values;
};

} // namespace

// Two simulators run for the whole class. init points CurrentDevice at m_sim, and walks switches
// to m_alone.
class TestRequest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void scalarGroup_data();
    void scalarGroup();
    void singleInstanceGetNext();
    void walks_data();
    void walks();
    void writeColumnList_data();
    void writeColumnList();
    void writeFailsAndRestores();
    void readAllStopsWhereAsked();
    void exclusionRestoresOnEveryPath();
    void agentErrors_data();
    void agentErrors();
    void destroyWhileAnswerOutstanding();
    void destroyedByItsCompletion();
    void asyncDelivery();
    void formulasAndFilters_data();
    void formulasAndFilters();
    void expandReferences_data();
    void expandReferences();

private:
    // Holds the session and the generated test-table file for as long as the test object lives.
    QTemporaryDir m_dir;
    QsxSim m_sim;
    QsxSim m_alone;   // the test tables only: the long one ends the MIB
};

void TestRequest::initTestCase()
{
    CreateGlobalSession(m_dir.path().toStdString());
    // The test tables are written into the session directory and given to both simulators. m_sim
    // also loads the data from the source tree.
    const QString data = m_dir.filePath(QStringLiteral("98-engine-test.sim"));
    QFile file(data);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(EngineTestTables);
    file.close();
    // If either simulator fails to start, the class stops with that simulator's last error.
    QVERIFY2(m_sim.start({QStringLiteral("--data"), KvTestPaths::sourceDir() + QStringLiteral("/sim/data"),
                          QStringLiteral("--data"), data}),
             qPrintable(m_sim.lastError()));
    QVERIFY2(m_alone.start({QStringLiteral("--data"), data}), qPrintable(m_alone.lastError()));
}

void TestRequest::init()
{
    // Only the port is set here. Credentials come from applyCredentials in each test, not from
    // CurrentDevice.
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
}

void TestRequest::scalarGroup_data()
{
    QTest::addColumn<int>("credentials");
    QTest::addColumn<bool>("async");
    QTest::newRow("v1 sync") << int(V1) << false;
    QTest::newRow("v2c sync") << int(V2c) << false;
    QTest::newRow("v2c async") << int(V2c) << true;
    QTest::newRow("v3 MD5+DES sync") << int(V3Md5Des) << false;
    QTest::newRow("v3 MD5+DES async") << int(V3Md5Des) << true;
    QTest::newRow("v3 SHA+AES-128 sync") << int(V3ShaAes) << false;
    QTest::newRow("v3 SHA+AES-128 async") << int(V3ShaAes) << true;
}

void TestRequest::scalarGroup()
{
    // A kind-0 list with two rows: one GET for both .0 instances.
    QFETCH(int, credentials);
    QFETCH(bool, async);
    KvSNMPRequest request;
    applyCredentials(request, credentials);
    request.variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, KvAccess::readwrite);
    request.variables.AppendRow("1.3.6.1.2.1.1.7", "Services", 2, KvAccess::readonly);
    // The same checks hold whether walkSync or walkAsync reads the list. One exchange for both
    // rows shows they were sent together in a single GET.
    const WalkResult walk = async ? walkAsync(request) : walkSync(request);
    QCOMPARE(walk.exchanges, 1);
    QVERIFY(walk.errors.empty());
    QCOMPARE(request.variables.Row(0).value, std::string("QSX-5100-XT"));
    QCOMPARE(request.variables.Row(0).instance, std::string("1.3.6.1.2.1.1.5.0"));
    QCOMPARE(request.variables.Row(1).value, std::string("2"));
    QCOMPARE(request.variables.Row(1).instance, std::string("1.3.6.1.2.1.1.7.0"));
    // No answer is left outstanding after either helper returns.
    QCOMPARE(request.pending, 0);
}

void TestRequest::singleInstanceGetNext()
{
    KvSNMPRequest request;
    applyCredentials(request, V2c);
    // With kind MVT_SV and instance "2", the column is read at instance 2, so Descr gives "Port
    // 2".
    request.variables.kind = MVT_SV;
    request.variables.instance = "2";
    request.variables.AppendRow("1.3.6.1.2.1.2.2.1.2", "Descr", 76, KvAccess::readonly);
    bool more = true;
    QVERIFY(request.ReadStep(true, more));
    QVERIFY(!more);
    QCOMPARE(request.variables.Row(0).value, std::string("Port 2"));
    // With useGetNext the same instance goes out as a GETNEXT. The answer is the following
    // instance, 3, and the row's instance records it.
    request.useGetNext = true;
    QVERIFY(request.ReadStep(true, more));
    QCOMPARE(request.variables.Row(0).value, std::string("Port 3"));
    QCOMPARE(request.variables.Row(0).instance, std::string("1.3.6.1.2.1.2.2.1.2.3"));
    // A missing INTEGER instance reads "(NULL)".
    KvSNMPRequest missing;
    missing.variables.AppendRow("1.3.6.1.2.1.1.7.5", "Nothing", 2, KvAccess::readonly);
    missing.variables.kind = MVT_SV;
    applyCredentials(missing, V2c);
    QVERIFY(missing.ReadStep(true, more));
    QCOMPARE(missing.variables.Row(0).value, std::string("(NULL)"));
}

void TestRequest::walks_data()
{
    QTest::addColumn<int>("credentials");
    QTest::addColumn<bool>("async");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("exchanges");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("rows");      // "index|value|value..." per row read

    // full has three rows of index, column 2 and column 4. In sparse, column 2 of the short table
    // runs out after three rows while column 102 goes on to five. last is column 102 alone.
    const QStringList full{"1|one|100", "2|two|200", "3|three|300"};
    const QStringList sparse{"1|one|11", "2|two|12", "3|three|13", "4|(NOTDONE)|14", "5|(NOTDONE)|15"};
    const QStringList last{"1|11", "2|12", "3|13", "4|14", "5|15"};
    // Every credential set, sync and async, walks two columns of the short table. That takes four
    // exchanges: three that read a row and one that finds both columns out of their subtrees.
    for (int c : {int(V1), int(V2c), int(V3Md5Des), int(V3ShaAes)}) {
        for (bool async : {false, true}) {
            const QByteArray name = QByteArray(c == V1 ? "v1" : c == V2c ? "v2c" : c == V3Md5Des ? "v3 MD5+DES" : "v3 SHA+AES")
                + (async ? " async" : " sync");
            // Two columns, three rows: three steps read a row, the fourth
            // finds both columns outside their subtrees.
            QTest::newRow(name + ", two columns") << c << async << QList<int>{2, 4} << 4 << true << full;
        }
    }
    // A column with fewer instances than the other reads "(NOTDONE)" while
    // the other goes on. The longer column is the last of the MIB: v2c ends
    // it with endOfMibView (the same OID again), v1 with noSuchName and the
    // cursor echoed, where the synchronous walk ends with ok false and no
    // message and the asynchronous one with success.
    QTest::newRow("v2c sync, column that ends early") << int(V2c) << false << QList<int>{2, 102} << 6 << true << sparse;
    // Six exchanges: five that read a row and one that reaches the end of the view.
    QTest::newRow("v2c async, column that ends early") << int(V2c) << true << QList<int>{2, 102} << 6 << true << sparse;
    QTest::newRow("v1 sync, column that ends early") << int(V1) << false << QList<int>{2, 102} << 6 << false << sparse;
    QTest::newRow("v1 async, column that ends early") << int(V1) << true << QList<int>{2, 102} << 6 << true << sparse;
    // Column 102 alone again takes six exchanges for five rows. Only the synchronous v1 walk
    // reports ok as false.
    QTest::newRow("v2c end of the view, sync") << int(V2c) << false << QList<int>{102} << 6 << true << last;
    QTest::newRow("v2c end of the view, async") << int(V2c) << true << QList<int>{102} << 6 << true << last;
    QTest::newRow("v3 end of the view, async") << int(V3Md5Des) << true << QList<int>{102} << 6 << true << last;
    QTest::newRow("v1 end of the view, sync") << int(V1) << false << QList<int>{102} << 6 << false << last;
    QTest::newRow("v1 end of the view, async") << int(V1) << true << QList<int>{102} << 6 << true << last;
}

void TestRequest::walks()
{
    QFETCH(int, credentials);
    QFETCH(bool, async);
    QFETCH(QList<int>, columns);
    QFETCH(int, exchanges);
    QFETCH(bool, ok);
    QFETCH(QStringList, rows);

    // These walks use m_alone, whose last table is the long one, so walking past its column
    // reaches the end of the MIB view.
    CurrentDevice.device.port = m_alone.port();
    KvSNMPRequest request;
    applyCredentials(request, credentials);
    request.variables = tableList(std::vector<int>(columns.begin(), columns.end()));
    const WalkResult walk = async ? walkAsync(request) : walkSync(request);
    // errors[0] is only read when an error exists, so an empty vector is never indexed.
    QVERIFY2(walk.errors.empty(), walk.errors.empty() ? "" : walk.errors[0].text.c_str());
    QCOMPARE(walk.exchanges, exchanges);
    QCOMPARE(walk.ok, ok);
    QStringList got;
    // Each walked row is joined as "index|value|...", matching the rows column, so the whole walk
    // is checked in one comparison.
    for (const auto &row : walk.rows) {
        QStringList cells;
        for (const std::string &v : row)
            cells << QString::fromStdString(v);
        got << cells.join(QLatin1Char('|'));
    }
    QCOMPARE(got, rows);
    QCOMPARE(request.pending, 0);
}

void TestRequest::writeColumnList_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("credentials");
    QTest::newRow("sync v2c") << false << int(V2c);
    QTest::newRow("async v3") << true << int(V3ShaAes);
    QTest::newRow("sync v1") << false << int(V1);
}

void TestRequest::writeColumnList()
{
    // Four writable rows; the column list names rows 0 and 2: only those are
    // sent, and all four are writable again afterwards.
    QFETCH(bool, async);
    QFETCH(int, credentials);
    const char *const oids[4] = {"1.3.6.1.2.1.1.4", "1.3.6.1.2.1.1.5", "1.3.6.1.2.1.1.6",
                                 "1.3.6.1.4.1.32473.12.1.3.5"};
    const uint32_t syntaxes[4] = {76, 76, 76, 2};
    KvSNMPVarList list;
    for (int i = 0; i < 4; ++i)
        list.AppendRow(oids[i], "Row", syntaxes[i], KvAccess::readwrite);
    KvSNMPRequest reader;
    applyCredentials(reader, credentials);
    reader.variables = list;
    bool more = false;
    // The reader records all four values before the write, so rows the write skips can be shown
    // unchanged afterwards.
    QVERIFY(reader.ReadStep(true, more));
    const std::vector<std::string> before = values(reader.variables);

    KvSNMPRequest writer;
    applyCredentials(writer, credentials);
    writer.variables = list;
    // The tag changes from run to run, so a value left by an earlier run cannot make the read-back
    // pass.
    const std::string tag = std::to_string(QDateTime::currentMSecsSinceEpoch() % 100000);
    writer.variables.Row(0).value = "contact " + tag;
    writer.variables.Row(1).value = "(NULL)";           // would fail if it were sent
    writer.variables.Row(2).value = "location " + tag;
    writer.variables.Row(3).value = "99999999";         // out of range if it were sent
    if (async) {
        int calls = 0;
        KvSNMPError result;
        // StartWrite with "0,2" sends rows 0 and 2 only.
        QVERIFY(writer.StartWrite(false, "0,2", nullptr,
                                  [&](void *, const KvSNMPError &e, KvSNMPVarList &) {
                                      ++calls;
                                      result = e;
                                  },
                                  nullptr));
        // Restored before the answer comes.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(writer.variables.Row(i).access, uint32_t(KvAccess::readwrite));
        QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
        QCOMPARE(result.code, 0);
        QVERIFY(result.finished);
    } else {
        KvSNMPError error;
        QVERIFY2(writer.Write(false, "0,2", nullptr, more, error), error.text.c_str());
        QCOMPARE(error.code, 0);
    }
    // Whichever path ran, all four rows are readwrite and editable again.
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(writer.variables.Row(i).access, uint32_t(KvAccess::readwrite));
        QVERIFY(writer.variables.IsEditable(i));
    }
    // The write does not replace the request's own values: row 1 still holds "(NULL)".
    QCOMPARE(writer.variables.Row(1).value, std::string("(NULL)"));

    // Rows 0 and 2 read back changed and rows 1 and 3 unchanged. That also shows rows 1 and 3 were
    // not sent, since their values would have failed the set.
    QVERIFY(reader.ReadStep(true, more));
    QCOMPARE(reader.variables.Row(0).value, "contact " + tag);
    QCOMPARE(reader.variables.Row(1).value, before[1]);
    QCOMPARE(reader.variables.Row(2).value, "location " + tag);
    QCOMPARE(reader.variables.Row(3).value, before[3]);

    // With a provider the named rows take its values, by position in the list.
    RowValues provider({"5", "provided " + tag});
    KvSNMPError error;
    // Position 0 of the provider goes to row 3 and position 1 to row 1, so row 3 gets "5" and row
    // 1 "provided". The writer keeps its own row values.
    QVERIFY2(writer.Write(false, "3,1", &provider, more, error), error.text.c_str());
    QVERIFY(reader.ReadStep(true, more));
    QCOMPARE(reader.variables.Row(1).value, "provided " + tag);
    QCOMPARE(reader.variables.Row(3).value, std::string("5"));
    QCOMPARE(writer.variables.Row(1).value, std::string("(NULL)"));
    QCOMPARE(writer.variables.Row(3).value, std::string("99999999"));
}

void TestRequest::writeFailsAndRestores()
{
    KvSNMPRequest writer;
    applyCredentials(writer, V2c);
    // The last argument is a formula applied when writing. $0 is row 0, this row itself, so 70 is
    // sent as 70000.
    writer.variables.AppendRow("1.3.6.1.4.1.32473.12.1.3.5", "Timeout", 2, KvAccess::readwrite,
                               nullptr, {}, "$0*1000");
    writer.variables.Row(0).value = "70";
    bool more = false;
    KvSNMPError error;
    QVERIFY(!writer.Write(false, "", nullptr, more, error));    // 70000 is out of range
    QCOMPARE(error.code, -110);                                  // wrongValue
    QCOMPARE(error.text, std::string("(SNMP) Cannot create/set variable, Wrong Value!"));
    // The error index 1 names the only variable. Serial 1 is this request's first error, and
    // errorSerial on the request matches it.
    QCOMPARE(error.errorIndex, 1);
    QCOMPARE(error.serial, uint64_t(1));
    QCOMPARE(writer.errorSerial, uint64_t(1));
    QCOMPARE(writer.variables.Row(0).value, std::string("70"));  // formula result not kept

    writer.security.writeCommunity = "tarnup";      // read-only community: refused
    // Through the formula, 0.007 is sent as 7.
    writer.variables.Row(0).value = "0.007";
    QVERIFY(!writer.Write(false, "", nullptr, more, error));
    QVERIFY(error.code == -106 || error.code == -117);
    // The serial counts errors on this request, so the second failure is 2.
    QCOMPARE(error.serial, uint64_t(2));
}

void TestRequest::readAllStopsWhereAsked()
{
    // The whole walk yields the rows of the step-by-step walk; a row
    // callback that says stop ends it there, without a further exchange.
    for (int stopAfter : {0, 2}) {
        KvSNMPRequest request;
        applyCredentials(request, V2c);
        request.variables = tableList({2, 4});
        QStringList got;
        // ReadAll calls the lambda after each row, and a false return stops the walk. With
        // stopAfter 0 the lambda always returns true and all three rows are read. With 2 it
        // returns false after "two", so "three" is never read.
        const bool ok = request.ReadAll([&] {
            got << QString::fromStdString(request.variables.Row(1).value);
            return stopAfter == 0 || got.size() < stopAfter;
        });
        QVERIFY(ok);
        QCOMPARE(got, stopAfter == 0 ? QStringList({"one", "two", "three"}) : QStringList({"one", "two"}));
    }
    // A scalar list is read once.
    KvSNMPRequest scalar;
    applyCredentials(scalar, V2c);
    scalar.variables.kind = SVT_SV;
    scalar.variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, KvAccess::readonly);
    int calls = 0;
    // ++calls > 0 is always true. One call still shows a scalar list is read only once.
    QVERIFY(scalar.ReadAll([&] { return ++calls > 0; }));
    QCOMPARE(calls, 1);
    QVERIFY(!scalar.variables.Row(0).value.empty());
}

void TestRequest::exclusionRestoresOnEveryPath()
{
    // Rows are the index row plus columns 2, 4 and 5, so row 3 is column 5.
    KvSNMPVarList list = tableList({2, 4, 5});
    list.Row(3).access |= KvAccess::invalid;   // already left out: stays so
    // A snapshot of every row's access, compared after each scope below.
    const std::vector<uint32_t> before{list.Row(0).access, list.Row(1).access, list.Row(2).access,
                                       list.Row(3).access};
    try {
        // ExcludeUnless sets the invalid flag on every row the predicate rejects. Leaving the try
        // block by the exception still puts every access back, including the flag row 3 already
        // had.
        KvColumnExclusion excluded(list);
        excluded.ExcludeUnless([](int row) { return row == 1; });
        QVERIFY(!(list.Row(1).access & KvAccess::invalid));
        QVERIFY(list.Row(0).access & KvAccess::invalid);
        QVERIFY(list.Row(2).access & KvAccess::invalid);
        throw std::runtime_error("write failed");
    } catch (const std::runtime_error &) {
    }
    for (int i = 0; i < 4; ++i)
        QCOMPARE(list.Row(i).access, before[size_t(i)]);

    // A later rule keeps a column an earlier one left out; another is forced
    // into the write; all come back as they were.
    {
        // Exclude followed by Keep returns row 1 to its original access. Force sets row 3 to
        // exactly readwrite, dropping its earlier invalid flag.
        KvColumnExclusion rules(list);
        rules.Exclude(1);
        rules.Exclude(2);
        rules.Keep(1);
        rules.Force(3, KvAccess::readwrite);
        QCOMPARE(list.Row(1).access, before[1]);
        QVERIFY(list.Row(2).access & KvAccess::invalid);
        QCOMPARE(list.Row(3).access, KvAccess::readwrite);
    }
    // Once the rules object leaves scope, all four rows match the snapshot again.
    for (int i = 0; i < 4; ++i)
        QCOMPARE(list.Row(i).access, before[size_t(i)]);
}

void TestRequest::agentErrors_data()
{
    // Each error the agent or the user security can be made to give, as the
    // engine reports it (codes and texts from the catalogues).
    QTest::addColumn<int>("credentials");
    QTest::addColumn<bool>("write");
    QTest::addColumn<QString>("oid");
    QTest::addColumn<int>("syntax");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("user");          // replaces the v3 user when set
    QTest::addColumn<QString>("authPassword");  // replaces the v3 password when set
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("v1 get of a missing object") << int(V1) << false << "1.3.6.1.2.1.1.99" << 2 << "" << ""
                                                << "" << -102 << "(SNMP) Variable does not exist!";
    QTest::newRow("v1 set of a bad value") << int(V1) << true << "1.3.6.1.4.1.32473.12.1.3.5" << 2 << "0"
                                           << "" << "" << -103 << "(SNMP) Cannot modify variable: Bad Value!";
    QTest::newRow("wrong type") << int(V2c) << true << "1.3.6.1.2.1.1.5" << 2 << "5" << "" << ""
                                << -107 << "(SNMP) Cannot create/modify variable, Wrong Type!";
    // The value is 300 'x' characters.
    QTest::newRow("wrong length") << int(V2c) << true << "1.3.6.1.2.1.1.5" << 76 << QString(300, 'x')
                                  << "" << "" << -108 << "(SNMP) Cannot create/set variable, Wrong Length!";
    QTest::newRow("not writable") << int(V2c) << true << "1.3.6.1.2.1.1.7" << 2 << "1" << "" << ""
                                  << -117 << "(SNMP) Cannot create/set variable, Not Writable!";
    QTest::newRow("unknown v3 user") << int(V3ShaAes) << false << "1.3.6.1.2.1.1.5" << 76 << "" << "nobody"
                                     << "" << -304 << "(SNMPv3USM) Unknown SecurityName!";
    QTest::newRow("wrong v3 password") << int(V3Md5Des) << false << "1.3.6.1.2.1.1.5" << 76 << ""
                                       << "" << "not-the-password" << -308
                                       << "(SNMPv3USM) Authentication failure!";
    QTest::newRow("authNoPriv user asked for authPriv") << int(V3ShaAes) << false << "1.3.6.1.2.1.1.5" << 76
                                                        << "" << "simauth" << "" << -303
                                                        << "(SNMPv3USM) Unsupported SecurityLevel!";
}

void TestRequest::agentErrors()
{
    QFETCH(int, credentials);
    QFETCH(bool, write);
    QFETCH(QString, oid);
    QFETCH(int, syntax);
    QFETCH(QString, value);
    QFETCH(QString, user);
    QFETCH(QString, authPassword);
    QFETCH(int, code);
    QFETCH(QString, text);
    KvSNMPRequest request;
    applyCredentials(request, credentials);
    // A 100 ms timeout with no retries keeps each case to one short attempt.
    request.timeout = 100;
    request.retries = 0;
    if (!user.isEmpty())
        request.security.securityName = user.toStdString();
    if (!authPassword.isEmpty())
        request.security.authPassword = authPassword.toStdString();
    request.variables.AppendRow(oid.toStdString(), "Row", uint32_t(syntax), KvAccess::readwrite);
    request.variables.Row(0).value = value.toStdString();
    KvSNMPError error;
    bool more = false;
    if (write) {
        // A write reports its error directly into the record. A read reports only through
        // errorHook, so the hook copies the error into the same record.
        QVERIFY(!request.Write(false, "", nullptr, more, error));
    } else {
        request.errorHook = [&error](const KvSNMPError &e) { error = e; };
        QVERIFY(!request.ReadStep(true, more));
    }
    QCOMPARE(error.code, code);
    QCOMPARE(QString::fromStdString(error.text), text);
    // Each case fails once on a fresh request, so the serial is 1.
    QCOMPARE(error.serial, uint64_t(1));
}

void TestRequest::destroyWhileAnswerOutstanding()
{
    auto *request = new KvSNMPRequest;
    applyCredentials(*request, V3ShaAes);
    request->variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, KvAccess::readonly);
    int calls = 0;
    QVERIFY(request->StartReadStep(
        true, [&](void *, const KvSNMPError &e, KvSNMPVarList &) { calls += e.code == 0 ? 1 : 100; },
        nullptr));
    // The request is deleted with its answer still outstanding. A success adds 1 to calls and any
    // error adds 100, so 1 means exactly one successful delivery.
    delete request;
    QCOMPARE(calls, 1);     // delivered while waiting, before the wait's limit
}

void TestRequest::destroyedByItsCompletion()
{
    // An owner that frees its request from the completion (a dialog that
    // closes when its answer is in): no wait for itself (a wait would run
    // the event loop, and with it the call queued before the delete),
    // nothing touched later.
    auto *request = new KvSNMPRequest;
    applyCredentials(*request, V2c);
    request->variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, KvAccess::readonly);
    bool done = false;
    bool deleting = false;
    bool loopRanInDelete = false;
    QVERIFY(request->StartReadStep(
        true,
        [&](void *, const KvSNMPError &e, KvSNMPVarList &list) {
            QVERIFY(!list.Row(0).value.empty());
            QCOMPARE(e.code, 0);
            deleting = true;
            // A queued call posted just before the delete records whether deleting was still true
            // when the event loop ran it. If the destructor ran the loop, loopRanInDelete would
            // become true.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&loopRanInDelete, &deleting] { loopRanInDelete = deleting; },
                Qt::QueuedConnection);
            // The request is freed from inside its own completion. The test then expects nothing
            // more from it, only that the destructor does not wait.
            delete request;
            deleting = false;
            done = true;
        },
        nullptr));
    QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
    QVERIFY(!loopRanInDelete);
}

void TestRequest::asyncDelivery()
{
    // The answer reaches the completion from the event loop, not from the
    // send; one request runs one exchange after the other. How soon the pump
    // delivers is measured by the latency benchmark (bench/kvbench_latency).
    KvSNMPRequest request;
    applyCredentials(request, V2c);
    request.variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, KvAccess::readonly);
    // Three rounds on the same request. Each starts only after the previous completion, with
    // pending going from 1 to 0 each time.
    for (int i = 0; i < 3; ++i) {
        bool done = false;
        QVERIFY(request.StartReadStep(
            true, [&](void *, const KvSNMPError &e, KvSNMPVarList &) { done = e.code == 0; }, nullptr));
        // done is still false right after StartReadStep, which shows the completion was not called
        // from inside the send.
        QVERIFY(!done);
        QCOMPARE(request.pending, 1);
        QTRY_VERIFY_WITH_TIMEOUT(done, 15000);
        QCOMPARE(request.pending, 0);
    }
}

void TestRequest::formulasAndFilters_data()
{
    QTest::addColumn<QString>("readFormula");
    QTest::addColumn<int>("syntax");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    // Row 1 reads ifIndex 2, so "$1*2" gives 4, and the filter "$1 = 2" accepts the row.
    QTest::newRow("double the port") << "$1*2" << 2 << "$1 = 2" << "4" << true;
    // 2 times 8640000 is 17280000 ticks, shown under syntax 67 as "2 days, 0:00:00.00". The filter
    // "$1 > 2" rejects the row, since the index is 2.
    QTest::newRow("TimeTicks text") << "$1*8640000" << 67 << "$1 > 2" << "2 days, 0:00:00.00" << false;
    // "$1-2" gives 0, which reads "false" under syntax 1. The filter compares row 2's text with
    // "Port 2".
    QTest::newRow("boolean") << "$1-2" << 1 << "$2 = \"Port 2\"" << "false" << true;
}

void TestRequest::formulasAndFilters()
{
    QFETCH(QString, readFormula);
    QFETCH(int, syntax);
    QFETCH(QString, filter);
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    KvSNMPRequest request;
    applyCredentials(request, V2c);
    request.variables.kind = MVT_SV;
    request.variables.instance = "2";
    // Row 0 has derived access and a read formula. Its value is computed from rows 1 and 2, which
    // are read at instance 2.
    request.variables.AppendRow("1.3.6.1.2.1.2.2.1.99", "Computed", uint32_t(syntax), KvAccess::derived,
                                nullptr, readFormula.toStdString());
    request.variables.AppendRow("1.3.6.1.2.1.2.2.1.1", "Index", 2, KvAccess::readonly);
    request.variables.AppendRow("1.3.6.1.2.1.2.2.1.2", "Descr", 76, KvAccess::readonly);
    request.rowFilter = filter.toStdString();
    bool more = false;
    QVERIFY(request.ReadStep(true, more));
    QCOMPARE(QString::fromStdString(request.variables.Row(0).value), value);
    // Accepts evaluates the filter over the row values, and an empty filter accepts the row.
    QCOMPARE(request.Accepts(request.rowFilter), accepted);
    QVERIFY(request.Accepts(""));
}

void TestRequest::expandReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("expanded");
    QTest::addColumn<int>("error");
    // Row 1's time text "0:00:00.12" is expanded as its count, 12.
    QTest::newRow("two references") << "$0+$1" << false << "7+12" << 0;
    // With quote true, a text row is wrapped in double quotes, and the markers inside it are left
    // as text.
    QTest::newRow("text quoted") << "$2 = x" << true << "\"$0 costs $1\" = x" << 0;
    // Without quoting, a text row raises -513, and so does "$" followed by a non-digit.
    QTest::newRow("text without quotes") << "$2" << false << "" << -513;
    QTest::newRow("marker without digits") << "$+1" << false << "" << -513;
    // Rows run 0 to 3, so $4 raises -12. A number too large for an integer raises -12 as well.
    QTest::newRow("row that does not exist") << "$4" << false << "" << -12;
    QTest::newRow("huge row number") << "$99999999999999999999" << false << "" << -12;
    // A row whose value is "(NULL)" raises -512.
    QTest::newRow("null value") << "$3" << false << "" << -512;
}

void TestRequest::expandReferences()
{
    QFETCH(QString, text);
    QFETCH(bool, quote);
    QFETCH(QString, expanded);
    QFETCH(int, error);
    KvSNMPRequest request;
    request.variables.AppendRow("1.1", "a", 2, KvAccess::readonly);
    request.variables.AppendRow("1.2", "b", 67, KvAccess::readonly);
    request.variables.AppendRow("1.3", "c", 76, KvAccess::readonly);
    request.variables.AppendRow("1.4", "d", 2, KvAccess::readonly);
    request.variables.Row(0).value = "7";
    request.variables.Row(1).value = "0:00:00.12";
    request.variables.Row(2).value = "$0 costs $1";     // a marker inside a value is text
    request.variables.Row(3).value = "(NULL)";
    // A case that expands must expect error 0. A case that throws must match the KvException's
    // help context.
    try {
        QCOMPARE(QString::fromStdString(request.ExpandReferences(text.toStdString(), quote, '$')),
                 expanded);
        QCOMPARE(error, 0);
    } catch (const KvException &e) {
        QCOMPARE(e.helpContext(), error);
    }
}

QTEST_GUILESS_MAIN(TestRequest)
#include "tst_request.moc"
