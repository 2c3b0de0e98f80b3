// qsxctl's table viewer commands: "tables" and "table NAME" (text and CSV),
// whose rows must be what net-snmp's own snmpwalk reads of the same objects,
// from net-snmp's snmpd and from the simulated switch.

#include "common/KvTestPaths.h"
#include "common/QsxSim.h"
#include "common/SnmpdAgent.h"

#include <QProcess>
#include <QtTest>

// Test fixture that runs the built qsxctl as a child process against two local agents: the
// simulated switch, which every case needs, and net-snmp's snmpd, whose cases are skipped when it
// fails to start.
class TestQsxCtlTable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void tablesListsTheSeventeen();
    void usageErrors();
    void rowsEqualSnmpwalk_data();
    void rowsEqualSnmpwalk();
    void csvAndParts();

private:
    // Outcome of one qsxctl run. When the process doesn't finish within the wait, exitCode stays
    // -1 and both texts stay empty, so any check of the exit code then fails.
    struct Result
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result qsxctl(const QStringList &arguments);
    // Values of a walk, in order ("-Oqv"), or their instance suffixes under oid.
    QStringList walk(quint16 port, const QString &community, const QString &oid, bool suffixes = false);
    // A column of qsxctl's text output (header line dropped).
    static QStringList column(const QString &out, const QString &caption);

    QsxSim m_sim;
    SnmpdAgent m_snmpd;
    // Set once by initTestCase from the result of snmpd's start; rows of rowsEqualSnmpwalk that
    // need snmpd are skipped while it is false.
    bool m_haveSnmpd = false;
};

void TestQsxCtlTable::initTestCase()
{
    // The simulator is required: if it fails to start, the whole test case aborts with its error
    // text. A failed snmpd start is only recorded.
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
    m_haveSnmpd = m_snmpd.start();
}

TestQsxCtlTable::Result TestQsxCtlTable::qsxctl(const QStringList &arguments)
{
    QProcess process;
    process.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")), arguments);
    Result result;
    // Each run gets thirty seconds; on time-out the default Result is returned untouched.
    if (!process.waitForFinished(30000))
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    // Only stderr is trimmed, so error texts can be compared exactly while stdout keeps its final
    // newline for line counts.
    result.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return result;
}

QStringList TestQsxCtlTable::walk(quint16 port, const QString &community, const QString &oid, bool suffixes)
{
    QProcess process;
    // An empty MIBS and a MIBDIRS that doesn't exist keep snmpwalk from loading any MIB module, so
    // its output doesn't depend on the MIBs installed on the machine.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("MIBS"), QString());
    environment.insert(QStringLiteral("MIBDIRS"), QStringLiteral("/nonexistent"));
    process.setProcessEnvironment(environment);
    // -On prints numeric OIDs. -Oq puts the OID and the value on one line, split by a space, and
    // -Oqv prints the value alone. -t 2 is a two-second time-out.
    process.start(QStringLiteral("snmpwalk"),
                  {QStringLiteral("-v2c"), QStringLiteral("-c"), community, QStringLiteral("-On"),
                   suffixes ? QStringLiteral("-Oq") : QStringLiteral("-Oqv"), QStringLiteral("-t"),
                   QStringLiteral("2"), QStringLiteral("127.0.0.1:%1").arg(port), oid});
    if (!process.waitForFinished(30000))
        return {QStringLiteral("(snmpwalk hung)")};
    QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (QString &line : lines) {
        // For suffixes, the OID token is cut after its leading dot, the walked OID and the dot
        // that follows. For oid 1.3.6.1.2.1.2.2.1.2 (19 characters), the token
        // .1.3.6.1.2.1.2.2.1.2.3 becomes 3. Otherwise a quoted string loses its quotes and an OID
        // value loses its leading dot, matching the forms qsxctl prints.
        if (suffixes)
            line = line.section(QLatin1Char(' '), 0, 0).mid(oid.size() + 2);
        else if (line.startsWith(QLatin1Char('"')) && line.endsWith(QLatin1Char('"')))
            line = line.mid(1, line.size() - 2);
        else if (line.startsWith(QLatin1Char('.')))
            line = line.mid(1);   // an OID value as -On prints it
    }
    return lines;
}

QStringList TestQsxCtlTable::column(const QString &out, const QString &caption)
{
    const QStringList lines = out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    if (lines.isEmpty())
        return {};
    // The column's position comes from the header's tab-separated captions. A caption that isn't
    // found gives -1, and value(-1) yields an empty string, as value() does past the end of a
    // short row, so every cell then comes out empty instead of failing.
    const int at = int(lines.first().split(QLatin1Char('\t')).indexOf(caption));
    QStringList cells;
    for (int i = 1; i < lines.size(); ++i)
        cells << lines[i].split(QLatin1Char('\t')).value(at);
    return cells;
}

// The listing has one tab-separated name and caption per line, in a fixed order: seventeen lines
// from MIB_Info to Bridge_TpPortInfo.
void TestQsxCtlTable::tablesListsTheSeventeen()
{
    const Result r = qsxctl({QStringLiteral("tables")});
    QCOMPARE(r.exitCode, 0);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 17);
    QCOMPARE(lines.first(), QStringLiteral("MIB_Info\tSystem Information"));
    QVERIFY(lines.contains(QStringLiteral("Bridge_Forwarding\tForwarding Table")));
    QCOMPARE(lines.last(), QStringLiteral("Bridge_TpPortInfo\tPort Counters"));
}

void TestQsxCtlTable::usageErrors()
{
    const QString agent = QStringLiteral("127.0.0.1:%1").arg(m_sim.port());
    Result r = qsxctl({QStringLiteral("-v"), QStringLiteral("2c"), agent, QStringLiteral("table"),
                       QStringLiteral("MIB_Nothing")});
    // Exit code 2 marks a usage error: here an unknown table name, and below a missing name or bad
    // options.
    QCOMPARE(r.exitCode, 2);
    QVERIFY2(r.err.startsWith(QStringLiteral("qsxctl: no table \"MIB_Nothing\"")), qPrintable(r.err));
    r = qsxctl({QStringLiteral("-v"), QStringLiteral("2c"), agent, QStringLiteral("table")});
    QCOMPARE(r.exitCode, 2);
    // What is wrong with the options is said as for any command.
    r = qsxctl({QStringLiteral("-v"), QStringLiteral("3"), agent, QStringLiteral("table"), QStringLiteral("MIB_IFTable")});
    QCOMPARE(r.exitCode, 2);
    // stderr is trimmed, so the two-line text ends without a newline.
    QCOMPARE(r.err, QStringLiteral("qsxctl: SNMPv3 needs a user name (-u)\nTry 'qsxctl --help'."));
}

void TestQsxCtlTable::rowsEqualSnmpwalk_data()
{
    QTest::addColumn<bool>("snmpd");
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("oid");
    QTest::addColumn<bool>("suffixes");   // compare with the walk's instance suffixes

    // The ifIndex row walks ifDescr's column with suffixes, so qsxctl's ifIndex cells are compared
    // with the instance numbers of ifDescr. The dot3StatsIndex row does the same with column 2 of
    // the dot3 table.
    QTest::newRow("snmpd ifDescr") << true << "MIB_IFTable" << "ifDescr" << "1.3.6.1.2.1.2.2.1.2" << false;
    QTest::newRow("snmpd ifMtu") << true << "MIB_IFTable" << "ifMtu" << "1.3.6.1.2.1.2.2.1.4" << false;
    QTest::newRow("snmpd ifIndex") << true << "MIB_IFTable" << "ifIndex" << "1.3.6.1.2.1.2.2.1.2" << true;
    QTest::newRow("snmpd ipAdEntAddr") << true << "MIB_IPAddress" << "ipAdEntAddr" << "1.3.6.1.2.1.4.20.1.1"
                                       << false;
    QTest::newRow("snmpd ipAdEntIfIndex") << true << "MIB_IPAddress" << "ipAdEntIfIndex"
                                          << "1.3.6.1.2.1.4.20.1.2" << false;
    QTest::newRow("snmpd ifName") << true << "IFMib_LastChangeTable" << "ifName" << "1.3.6.1.2.1.31.1.1.1.1"
                                  << false;
    QTest::newRow("sim fdb ports") << false << "Bridge_Forwarding" << "dot1dTpFdbPort"
                                   << "1.3.6.1.2.1.17.4.3.1.2" << false;
    QTest::newRow("sim route next hops") << false << "MIB_IPRouting" << "ipCidrRouteIfIndex"
                                         << "1.3.6.1.2.1.4.24.4.1.5" << false;
    QTest::newRow("sim dot3 indexes") << false << "EthernetLike_dot3StatsTable" << "dot3StatsIndex"
                                      << "1.3.6.1.2.1.10.7.2.1.2" << true;
    QTest::newRow("sim alarm variable") << false << "Rmon_AlarmEvent" << "alarmVariable"
                                        << "1.3.6.1.2.1.16.3.1.1.3" << false;
}

void TestQsxCtlTable::rowsEqualSnmpwalk()
{
    QFETCH(bool, snmpd);
    QFETCH(QString, table);
    QFETCH(QString, caption);
    QFETCH(QString, oid);
    QFETCH(bool, suffixes);
    // Rows on snmpd are skipped, not failed, when it didn't start, and the skip message gives its
    // error text.
    if (snmpd && !m_haveSnmpd)
        QSKIP(qPrintable(m_snmpd.errorText()));
    const quint16 port = snmpd ? m_snmpd.port() : m_sim.port();
    // The community is public for snmpd and tarnup for the simulator; qsxctl and snmpwalk are
    // given the same one.
    const QString community = snmpd ? QStringLiteral("public") : QStringLiteral("tarnup");
    const Result r = qsxctl({QStringLiteral("-v"), QStringLiteral("2c"), QStringLiteral("-c"), community,
                             QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("table"), table});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QString out = r.out;
    // An entry of several tables prints each under "[caption]": take the one with the column.
    const QStringList blocks = out.split(QRegularExpression(QStringLiteral("^\\[[^\\]]*\\]\\n"),
                                                            QRegularExpression::MultilineOption),
                                         Qt::SkipEmptyParts);
    for (const QString &block : blocks)
        if (block.section(QLatin1Char('\n'), 0, 0).split(QLatin1Char('\t')).contains(caption))
            out = block;
    const QStringList ours = column(out, caption);
    const QStringList theirs = walk(port, community, oid, suffixes);
    // An empty walk would equal an empty column, so the walk must give at least one value.
    QVERIFY(!theirs.isEmpty());
    QCOMPARE(ours, theirs);
}

void TestQsxCtlTable::csvAndParts()
{
    const QString agent = QStringLiteral("127.0.0.1:%1").arg(m_sim.port());
    Result r = qsxctl({QStringLiteral("-v"), QStringLiteral("2c"), agent, QStringLiteral("table"),
                       QStringLiteral("MIB_Info"), QStringLiteral("--csv")});
    QCOMPARE(r.exitCode, 0);
    // CSV has an Object,Value header and CRLF line ends, unlike the tab-separated text form.
    QVERIFY2(r.out.startsWith(QStringLiteral("Object,Value\r\nsysDescr,QSX-5100-XT Gigabit Ethernet Switch\r\n")),
             qPrintable(r.out));
    r = qsxctl({QStringLiteral("-v"), QStringLiteral("2c"), agent, QStringLiteral("table"),
                QStringLiteral("Rmon_AlarmEvent")});
    QCOMPARE(r.exitCode, 0);
    // Rmon_AlarmEvent prints its tables as blocks headed [Alarms], [Events] and [Log]; the [Log]
    // header is followed by its full caption line.
    QVERIFY(r.out.startsWith(QStringLiteral("[Alarms]\nalarmIndex\talarmInterval\t")));
    QVERIFY(r.out.contains(QStringLiteral("\n[Events]\neventIndex\t")));
    QVERIFY(r.out.contains(QStringLiteral("\n[Log]\nlogEventIndex\tlogIndex\tlogTime\tlogDescription\n")));
    // SNMPv1 reads the 64-bit counters of IF Counters with SNMPv2c.
    r = qsxctl({agent, QStringLiteral("table"), QStringLiteral("MIB_IFCounters")});
    QVERIFY2(r.exitCode == 0, qPrintable(r.err));
    QCOMPARE(r.out.count(QLatin1Char('\n')), 27);
}

QTEST_GUILESS_MAIN(TestQsxCtlTable)
#include "tst_qsxctltable.moc"
