// qsxctl's catalogue commands against the simulated switch: views, view (text
// and CSV) and set-view with the view's own checks; writes are read back with
// net-snmp's snmpget.

#include "common/KvTestPaths.h"
#include "common/QsxSim.h"
#include "common/SnmpdAgent.h"
#include "views/catalogue/KvViewCatalogue.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Catalogue paths and a row label, used as view arguments and in Label=value assignments. The
// timeout row reads 7 on the simulator until setViewWrites changes it.
const QString basicManagement = QStringLiteral("Basic Configuration > Agent Management > Basic Management");
const QString trustedHost =
    QStringLiteral("Basic Configuration > Agent Management > Trusted Host > Trusted Host Table");
const QString timeoutRow = QStringLiteral("IP Auto Configuration Timeout (1-65535)");

} // namespace

// Test fixture for the catalogue commands, run against one simulator for the whole test. Slots run
// in declaration order, so commands sees the seeded values before setViewWrites changes them.
class TestQsxCtlViews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void setViewWrites();
    void representativeViews_data();
    void representativeViews();
    void viewStreamsRowsAndEndsCircles();
    void multiIndexViews_data();
    void multiIndexViews();

private:
    // As in the table test: exitCode -1 and empty texts mean the run didn't finish in time.
    struct Result
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    Result qsxctl(const QStringList &arguments);
    QString snmpget(const QString &oid);

    QsxSim m_sim;
};

void TestQsxCtlViews::initTestCase()
{
    // Every slot needs the simulator, so a failed start aborts the test case with its error text.
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
}

TestQsxCtlViews::Result TestQsxCtlViews::qsxctl(const QStringList &arguments)
{
    QStringList args = arguments;
    // Every occurrence of %A, in any argument, becomes the simulator's address, so data rows can
    // name the agent before its port is known.
    args.replaceInStrings(QStringLiteral("%A"), QStringLiteral("127.0.0.1:%1").arg(m_sim.port()));
    QProcess process;
    process.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")), args);
    Result result;
    // Each run gets twenty seconds; a run that doesn't finish returns the default Result.
    if (!process.waitForFinished(20000))
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError()).trimmed();
    return result;
}

QString TestQsxCtlViews::snmpget(const QString &oid)
{
    // The read goes through the simulator's own tool runner with SNMPv2c options and -Oqv, so the
    // result is the bare value, trimmed of its newline.
    const QsxSim::ToolResult r = m_sim.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqv"), {oid});
    return r.output.trimmed();
}

void TestQsxCtlViews::commands_data()
{
    QTest::addColumn<QStringList>("arguments");   // %A is the simulator
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    // Every catalogue entry, in catalogue order, one path a line.
    QString views;
    for (const KvViewEntry *entry : KvViewCatalogue())
        views += QString::fromUtf8(entry->path) + '\n';
    QTest::newRow("views") << QStringList{"views"} << 0 << views << "";
    // An editor view prints one tab-separated label and value per line. A list view prints a
    // header of captions, then one row per entry. With --csv the same cells are comma-separated
    // and lines end in CRLF.
    QTest::newRow("editor") << QStringList{"-v", "2c", "%A", "view", basicManagement} << 0
                            << "RS232 Port\tconsole\nSystem Reset\tno-reset\nSave\tother\nGet IP From\tdisabled\n"
                               "IP Auto Configuration Timeout (1-65535)\t7\n"
                            << "";
    QTest::newRow("list v1") << QStringList{"%A", "view", trustedHost} << 0
                             << "Index\tIP Address\tSubnet Mask\tRow Status\n1\t192.168.10.0\t255.255.255.0\tactive\n"
                             << "";
    QTest::newRow("list csv") << QStringList{"-v", "2c", "%A", "view", "--csv", trustedHost} << 0
                              << "Index,IP Address,Subnet Mask,Row Status\r\n1,192.168.10.0,255.255.255.0,active\r\n"
                              << "";
    QTest::newRow("csv editor") << QStringList{"-v", "2c", "%A", "view", "--csv", basicManagement} << 0
                                 << "RS232 Port,console\r\nSystem Reset,no-reset\r\nSave,other\r\n"
                                    "Get IP From,disabled\r\nIP Auto Configuration Timeout (1-65535),7\r\n"
                                 << "";
    // The word after -c is taken as the community, so the command is the later view. With that
    // community, a 0.3 s time-out and no retries, the run ends in the SNMP time-out text and exit
    // 1.
    QTest::newRow("option value reads view") << QStringList{"-c", "view", "-t", "0.3", "-r", "0", "%A", "view",
                                                            basicManagement}
                                             << 1 << "" << "(SNMPClass) SNMP request timed out!";
    // The options and AGENT are checked as for any command: the error is theirs.
    QTest::newRow("v3 without user") << QStringList{"-v", "3", "%A", "view", basicManagement} << 2 << ""
                                     << "qsxctl: SNMPv3 needs a user name (-u)\nTry 'qsxctl --help'.";
    QTest::newRow("unknown view") << QStringList{"%A", "view", "Basic Configuration > Nothing"} << 2 << ""
                                  << "qsxctl: no view \"Basic Configuration > Nothing\" (see 'qsxctl views')\n"
                                     "Try 'qsxctl --help'.";
    // The view's own checks fail with exit 1 and no usage hint. Both 65536 and 0 fall outside 1 to
    // 65535 and give the same message naming the row.
    QTest::newRow("out of range") << QStringList{"-v", "2c", "%A", "set-view", basicManagement, timeoutRow + "=65536"}
                                  << 1 << ""
                                  << "Please enter a number between 1 and 65535! (row \"" + timeoutRow + "\")";
    QTest::newRow("zero") << QStringList{"-v", "2c", "%A", "set-view", basicManagement, timeoutRow + "=0"} << 1 << ""
                          << "Please enter a number between 1 and 65535! (row \"" + timeoutRow + "\")";
    // An empty value is refused with exit 1 before any write.
    QTest::newRow("empty") << QStringList{"-v", "2c", "%A", "set-view", basicManagement, "Save="} << 1 << ""
                           << "Some items are empty.";
    // A blank value is as empty as none; a MAC address is six octets.
    const QString radius = QStringLiteral("Security > RADIUS Management > RADIUS Command");
    QTest::newRow("blank MAC") << QStringList{"-v", "2c", "%A", "set-view", radius, "MAC Address= "} << 1 << ""
                               << "Some items are empty.";
    QTest::newRow("blank port list") << QStringList{"-v", "2c", "%A", "set-view", "VLAN > VLAN Multiply Management",
                                                    "Port List= "}
                                     << 1 << "" << "Some items are empty.";
    // Ten and fourteen hex digits are refused as arguments, with exit 2 and the usage hint; only
    // twelve make six octets.
    QTest::newRow("MAC of 5 octets")
        << QStringList{"-v", "2c", "%A", "set-view", radius, "MAC Address=0011223344"} << 2 << ""
        << "qsxctl: '0011223344' is not a MAC address (12 hexadecimal digits, 6 octets) (row \"MAC Address\")\n"
           "Try 'qsxctl --help'.";
    QTest::newRow("MAC of 7 octets")
        << QStringList{"-v", "2c", "%A", "set-view", radius, "MAC Address=00112233445566"} << 2 << ""
        << "qsxctl: '00112233445566' is not a MAC address (12 hexadecimal digits, 6 octets) (row \"MAC Address\")\n"
           "Try 'qsxctl --help'.";
    // These are argument errors, all with exit 2: a read-only row, a value that isn't one of the
    // row's option labels, an unknown row, text without = and a list view. The number 4 is refused
    // even though dhcp reads back as 4 in setViewWrites.
    QTest::newRow("read-only row") << QStringList{"%A", "set-view", basicManagement, "RS232 Port=console"} << 2 << ""
                                   << "qsxctl: the row \"RS232 Port\" is read-only\nTry 'qsxctl --help'.";
    QTest::newRow("not an option") << QStringList{"%A", "set-view", basicManagement, "Get IP From=4"} << 2 << ""
                                   << "qsxctl: \"4\" is not one of disabled, bootp, dhcp (row \"Get IP From\")\n"
                                      "Try 'qsxctl --help'.";
    QTest::newRow("no such row") << QStringList{"%A", "set-view", basicManagement, "Colour=red"} << 2 << ""
                                 << "qsxctl: the view has no row \"Colour\"\nTry 'qsxctl --help'.";
    QTest::newRow("not an assignment") << QStringList{"%A", "set-view", basicManagement, "Save"} << 2 << ""
                                       << "qsxctl: \"Save\" is not Label=value\nTry 'qsxctl --help'.";
    QTest::newRow("list view") << QStringList{"%A", "set-view", trustedHost, "IP Address=10.0.0.1"} << 2 << ""
                               << "qsxctl: set-view writes editor views only; \"" + trustedHost
                                      + "\" is not one\nTry 'qsxctl --help'.";
}

void TestQsxCtlViews::commands()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    const Result result = qsxctl(arguments);
    // err is compared first, so a failing row shows qsxctl's message. The final read-back of the
    // timeout row must give 7 after every row, so neither refused writes nor read commands changed
    // the agent.
    QCOMPARE(result.err, err);
    QCOMPARE(result.out, out);
    QCOMPARE(result.exitCode, exitCode);
    // Refused writes sent nothing.
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.3.5.0")), QStringLiteral("7"));
}

void TestQsxCtlViews::setViewWrites()
{
    // Only the rows named are written; the others keep their values.
    const Result result = qsxctl({"-v", "2c", "%A", "set-view", basicManagement, timeoutRow + "=65535",
                                  "Get IP From=dhcp"});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    // dhcp reads back as its stored number 4.
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.3.5.0")), QStringLiteral("65535"));
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.3.3.0")), QStringLiteral("4"));
    // A row that wasn't named keeps its value 1; the same OID is read again after the refused Save
    // write below.
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.6.0")), QStringLiteral("1"));

    // The agent's refusal is the failure text.
    const Result refused = qsxctl({"-v", "2c", "-c", "tarnup", "%A", "set-view", basicManagement, "Save=all"});
    QCOMPARE(refused.exitCode, 1);
    QVERIFY2(!refused.err.isEmpty(), qPrintable(refused.err));
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.6.0")), QStringLiteral("1"));
}

void TestQsxCtlViews::representativeViews_data()
{
    // head is compared as a prefix of the output and lines as its count of newline characters, so
    // a short head checks only the header and first rows while the rest are only counted.
    QTest::addColumn<QStringList>("arguments");   // %A is the simulator
    QTest::addColumn<QString>("head");            // the first lines of the output
    QTest::addColumn<int>("lines");               // lines in all

    const QString v3 = QStringLiteral("SNMP V3 > ");
    QTest::newRow("editor, options of a standard object")
        << QStringList{"%A", "view", "Security > 802.1X > Configuration"} << "Authentication Control\tdisabled\n" << 1;
    QTest::newRow("per port, index without its own OID")
        << QStringList{"%A", "view", "VLAN > 802.1p > Priority Information > Default User Priorities of Each Port"}
        << "Port\tDefault User Priority\tNumber Traffic Classes\n1\t0\t8\n" << 27;
    // No -v is given, so the launch uses SNMPv1. The head stops after port 1's index and name
    // because its counters change between runs.
    QTest::newRow("64-bit counters in an SNMPv1 launch")
        << QStringList{"%A", "view", "Basic Configuration > IF-MIB > IfX Table"}
        << "IF Index\tName\tMulticast Packets Received\tBroadcast Packets Received\tMulticast Packets Sended\t"
           "Broadcast Packets Sended\tOctets Received\tUnicast Packets Received\tMulticast Packets Received\t"
           "Broadcast Packets Received\tOctets Sended\tUnicast Packets Sended\tMulticast Packets Sended\t"
           "Broadcast Packets Sended\tLink Up Down Trap State\tHigh Speed\tPromiscuous Mode\tConnector Present\t"
           "Alias\tDiscontinuity Time Count\n"
           // Port 1's counters move with its traffic (qsx-sim's SimTraffic).
           "1\t1/1\t"
        << 27;
    // The header and three rows make up the four lines; an empty cell is a column with no value
    // shown.
    QTest::newRow("protocol OIDs as labels, two string indexes")
        << QStringList{"-v", "2c", "%A", "view", v3 + "User-based Security Model > User Table"}
        << "Engine ID\tUser Name\tSecurity Name\tClone From\tAuthentication Protocol\tAuthentication Key Change\t"
           "Own Authentication Key Change\tPrivacy Protocol\tPrivacy Key Change\tOwn Privacy Key Change\tPublic\t"
           "Storage Type\tStatus\n"
           "80007F1903001A2B3C4D5E\tadmin\tadmin\t0.0\tMD5\t\t\tDES\t\t\t\tnonVolatile\tactive\n"
           "80007F1903001A2B3C4D5E\tinitial\tinitial\t0.0\tNone\t\t\tNone\t\t\t\tnonVolatile\tactive\n"
           "80007F1903001A2B3C4D5E\tmonitor\tmonitor\t0.0\tSHA\t\t\tNone\t\t\t\tnonVolatile\tactive\n"
        << 4;
    // The head holds the header and the first row; the other three of the five lines are only
    // counted.
    QTest::newRow("four indexes, the first from another table")
        << QStringList{"-v", "2c", "%A", "view", v3 + "View-based Access Control Mode > Access Table"}
        << "Group Name\tAccess Context Prefix\tAccess Security Model\tAccess Security Level\tAccess Context Match\t"
           "Access Read View Name\tAccess Write View Name\tAccess Notify View Name\tAccess Storage Type\t"
           "Access Status\n"
           "public\t\t1\tnoAuthNoPriv\texact\tCommunityView\t\tCommunityView\tnonVolatile\tactive\n"
        << 5;
    // The header has no column for the shared secret; the three servers are indexed by name.
    QTest::newRow("the shared secret is neither read nor shown")
        << QStringList{"-v", "2c", "%A", "view", "Security > RADIUS Management > RADIUS Server Table"}
        << "Index\tIP Address\tAuthtication Port Number\tAccount Port Number\tStatus\n"
           "RadiusServerIndex-first\t10.90.90.10\t1812\t1813\tactive\n"
           "RadiusServerIndex-second\t10.90.90.11\t1812\t1813\tactive\n"
           "RadiusServerIndex-third\t0.0.0.0\t1812\t1813\tnotReady\n"
        << 4;
    QTest::newRow("octet-string index and port list")
        << QStringList{"-v", "2c", "%A", "view", "VLAN > Protocol VLAN > Group Table"}
        << "Template Frame Type\tTemplate Protocol Value\tGroup ID\tGroup Row Status\n"
           "ethernet\t0800\t1\tactive\nethernet\t86DD\t2\tactive\nrfc1042\t8137\t3\tactive\n"
        << 4;
}

void TestQsxCtlViews::representativeViews()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, head);
    QFETCH(int, lines);
    const Result result = qsxctl(arguments);
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out.left(head.size()), head);
    QCOMPARE(result.out.count('\n'), lines);
    // Past port 1's moving counters its settings stay as seeded.
    if (QByteArray(QTest::currentDataTag()) == "64-bit counters in an SNMPv1 launch")
        QVERIFY(result.out.section(QLatin1Char('\n'), 1, 1)
                    .endsWith(QStringLiteral("\tenabled\t1000\tfalse\ttrue\tuplink-core\t0:00:00.00")));
}

namespace {

// A pass handler for net-snmp's agent that serves the Trusted Host table's
// columns with row numbers that go on for ever (wrap 0) or come back to 1
// after `wrap` rows: a misbehaving agent.
QString writeTableScript(const QTemporaryDir &dir, int wrap)
{
    // The handler answers only the pass protocol's -n (get-next) call and prints nothing for
    // others. From the asked OID it takes the column and the row, which is 0 when none is given,
    // then answers the same column's next row: n+1, or n % wrap + 1. With wrap 5, after base.2.5
    // it answers base.2.1, going backwards. Column 3 answers integer 1, every other column
    // ipaddress 10.0.0.1.
    const QString path = dir.filePath(QStringLiteral("table%1.sh").arg(wrap));
    QFile file(path);
    // An empty path is returned when the file can't be created.
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(QStringLiteral("#!/bin/sh\n"
                              "[ \"$1\" = -n ] || exit 0\n"
                              "base=.1.3.6.1.4.1.32473.12.1.2.10.1.1\n"
                              "rest=${2#$base.}\n"
                              "col=${rest%%.*}\n"
                              "case \"$rest\" in *.*) n=${rest#*.}; n=${n%%.*};; *) n=0;; esac\n"
                              "wrap=%1\n"
                              "if [ $wrap -gt 0 ]; then n=$((n % wrap + 1)); else n=$((n + 1)); fi\n"
                              "echo $base.$col.$n\n"
                              "if [ \"$col\" = 3 ]; then echo integer; echo 1; else echo ipaddress; echo 10.0.0.1; fi\n")
                   .arg(wrap)
                   .toUtf8());
    file.close();
    // Owner execute permission lets snmpd run the script as the pass command.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

} // namespace

void TestQsxCtlViews::viewStreamsRowsAndEndsCircles()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // qsxctl view of the Trusted Host table against net-snmp's agent serving
    // the table through the script. The script starts a process for every
    // value, so a GETBULK answer can take seconds on a busy machine: the
    // time-out is generous.
    auto viewAgainst = [&](SnmpdAgent &agent, QProcess &process, int wrap) {
        // Each call registers the script for the Trusted Host table's subtree, starts the agent
        // and launches qsxctl with a ten-second time-out. It returns false only when the agent
        // fails to start.
        agent.addConfig("pass .1.3.6.1.4.1.32473.12.1.2.10.1.1 " + writeTableScript(dir, wrap) + "\n");
        if (!agent.start())
            return false;
        process.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")),
                      {"-v", "2c", "-c", "public", "-t", "10", QStringLiteral("127.0.0.1:%1").arg(agent.port()), "view",
                       trustedHost});
        return true;
    };

    // A table without end: rows are printed while the walk goes on.
    {
        SnmpdAgent agent;
        QProcess process;
        QVERIFY2(viewAgainst(agent, process, 0), qPrintable(agent.errorText()));
        QByteArray out;
        QElapsedTimer clock;
        clock.start();
        // Reads until twenty lines have arrived, thirty seconds have passed or qsxctl has exited;
        // each wait is at most 200 ms.
        while (out.count('\n') < 20 && clock.elapsed() < 30000 && process.state() != QProcess::NotRunning) {
            process.waitForReadyRead(200);
            out += process.readAllStandardOutput();
        }
        QCOMPARE(process.state(), QProcess::Running);
        QVERIFY2(out.count('\n') >= 20, out.constData());
        QVERIFY(out.startsWith("Index\tIP Address\tSubnet Mask\tRow Status\n1\t10.0.0.1\t10.0.0.1\tactive\n"));
        // The walk never ends by itself, so the process is killed and reaped before the agent goes
        // out of scope.
        process.kill();
        process.waitForFinished();
    }
    // A table whose row numbers come back to the start: view, walk and walk
    // -CB print the rows up to where the answers stop going forward, then
    // fail with net-snmp's words for it.
    {
        SnmpdAgent agent;
        QProcess process;
        QVERIFY2(viewAgainst(agent, process, 5), qPrintable(agent.errorText()));
        QVERIFY(process.waitForFinished(60000));
        // The error names column 2's row 1 after its row 5, the first answer that goes backwards;
        // the five rows before it are printed.
        QCOMPARE(process.exitCode(), 1);
        const QString error = QString::fromUtf8(process.readAllStandardError());
        QVERIFY2(error.contains(QStringLiteral("OID not increasing: 1.3.6.1.4.1.32473.12.1.2.10.1.1.2.1 after "
                                               "1.3.6.1.4.1.32473.12.1.2.10.1.1.2.5")),
                 qPrintable(error));
        const QList<QByteArray> lines = process.readAllStandardOutput().split('\n');
        QCOMPARE(lines.size(), 1 + 5 + 1);   // header, five rows, the empty rest
        // lines[5] is the fifth row, counting the header as lines[0].
        QVERIFY(lines[5].startsWith("5\t"));

        // Both walk options must stop at the same place on column 3: its five rows printed, then
        // exit 1 with net-snmp's error.
        for (const QString &walk : {QStringLiteral("-Cr25"), QStringLiteral("-CB")}) {
            QProcess walker;
            walker.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")),
                         {"-v", "2c", "-c", "public", "-t", "10", walk, QStringLiteral("127.0.0.1:%1").arg(agent.port()),
                          "walk", "1.3.6.1.4.1.32473.12.1.2.10.1.1.3:2"});
            QVERIFY(walker.waitForFinished(60000));
            QCOMPARE(walker.exitCode(), 1);
            QVERIFY(QString::fromUtf8(walker.readAllStandardError()).contains(QStringLiteral("OID not increasing")));
            const QList<QByteArray> rows = walker.readAllStandardOutput().split('\n');
            // Five rows plus the empty text after the last newline; the fifth ends at instance 5
            // with column 3's value 1.
            QCOMPARE(rows.size(), 5 + 1);
            QCOMPARE(rows[4], QByteArray("1.3.6.1.4.1.32473.12.1.2.10.1.1.3.5 = 1"));
        }
    }
}

void TestQsxCtlViews::multiIndexViews_data()
{
    // out is the whole expected output, compared exactly, header included.
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("out");

    // Address index values print as hex digits without separators: 32 for an IPv6 address, 12 for
    // a MAC address.
    QTest::newRow("IPv6, MAC and string") << "Layer 3 > IPv6 Management > Neighbor Cache Table"
                                          << "IPv6 Address\tMAC Address\tInterface Name\tReach State\tCache Route Status\n"
                                             "20010DB80010000000000000000000FE\t001E58112233\tSystem\treachable\tactive\n"
                                             "20010DB8002000000000000000000014\t0050569E0102\tmgmt-v6\tstale\tactive\n"
                                             "FE80000000000000021E58FFFE112233\t021E58112233\tSystem\tstatic\tactive\n";
    QTest::newRow("string, IPv6 and integer") << "Layer 3 > IP Managment > IPv6 Address Control Table"
                                              << "Interface Name\tIPv6 Address\tPrefix Lenghth\tState\n"
                                                 "System\t20010DB8001000000000000000000001\t64\tactive\n"
                                                 "mgmt-v6\t20010DB8002000000000000000000001\t64\tactive\n"
                                                 "voice100\tFE8000000000000000AA51FFFE000002\t64\tactive\n";
    QTest::newRow("integer and MAC") << "Unisite > Neighbor Switch" << "Received Port\tMAC Address\tRole State\n"
                                        "24\t02AA51102003\tmember\n25\t02AA51102001\tcommander\n"
                                        "26\t02AA51102002\tcandidate\n";
    // MD Index, and in the next row Component ID too, have no OID of their own, yet their cells
    // are filled from the answered instance as its leading index components.
    QTest::newRow("index without OID first") << "Layer 2 > CFM > MA > Net Table" << "MD Index\tMA Index\tNet Format\tNet Name\tNet CCM Interval\tNet Row Status\n"
                                          "1\t1\tcharString\tma-vlan100\tinterval1s\tactive\n"
                                          "1\t2\tcharString\tma-vlan200\tinterval10s\tactive\n"
                                          "3\t1\tcharString\tma-core\tinterval100ms\tactive\n";
    QTest::newRow("two indexes without OID") << "Layer 2 > CFM > MA > Component Table" << "Component ID\tMD Index\tMA Index\tPrimary VLAN ID\tMIP Creation\tSender ID TLV\t"
                                              "Number Of VIDs(Only Support one VLAN)\tRow Status\n"
                                              "1\t1\t1\t100\tdefMHFdefer\tsendIdDefer\t1\tactive\n"
                                              "1\t1\t2\t200\tdefMHFdefault\tsendIdNone\t1\tactive\n"
                                              "1\t3\t1\t10\tdefMHFdefer\tsendIdDefer\t1\tactive\n";
}

// Tables keyed by several index components of different syntaxes: every
// index column is decoded from the instance the agent answered with.
void TestQsxCtlViews::multiIndexViews()
{
    QFETCH(QString, path);
    QFETCH(QString, out);
    // Runs with SNMPv2c; stderr must be empty and stdout must equal the expected table, line ends
    // included.
    const Result result = qsxctl({"-v", "2c", "%A", "view", path});
    QCOMPARE(result.err, QString());
    QCOMPARE(result.exitCode, 0);
    QCOMPARE(result.out, out);
}

QTEST_GUILESS_MAIN(TestQsxCtlViews)
#include "tst_qsxctlviews.moc"
