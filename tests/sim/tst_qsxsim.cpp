/*
 * Starts the switch simulator as a separate process through QsxSim and checks it from outside with
 * the net-snmp command-line tools over SNMP v1, v2c and v3. A shared instance, m_sim, is started
 * in initTestCase and stopped in cleanupTestCase. Tests that use it therefore see each other's
 * writes, which is why each picks its own row numbers. Tests that need options, data files or a
 * state file start their own QsxSim and stop it before returning, expecting exit status 0. Refused
 * start-ups are run to completion through QsxSim::runSim and judged by exit code 2 and the text on
 * stderr.
 */
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/KvTestBer.h"
#include "common/KvTestPaths.h"
#include "common/QsxSim.h"

// The simulated switch seen from outside: net-snmp's command-line tools as an
// independent client in v1, v2c and v3, plus start-up errors and bad datagrams.

namespace {

// OIDs are kept without a leading dot. net-snmp prints them with one, so comparisons against its
// output prepend ".".
const QString sysDescr = QStringLiteral("1.3.6.1.2.1.1.1.0");
const QString sysContact = QStringLiteral("1.3.6.1.2.1.1.4.0");
const QString sysName = QStringLiteral("1.3.6.1.2.1.1.5.0");
const QString sysLocation = QStringLiteral("1.3.6.1.2.1.1.6.0");
const QString ifNumber = QStringLiteral("1.3.6.1.2.1.2.1.0");
const QString ifDescr = QStringLiteral("1.3.6.1.2.1.2.2.1.2");
const QString ifOperStatus = QStringLiteral("1.3.6.1.2.1.2.2.1.8");
const QString ledStatus = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.1.1.5.0");
const QString rmonState = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.16.0");
const QString stpVersion = QStringLiteral("1.3.6.1.4.1.32473.12.15.1.2.0");
const QString authControl = QStringLiteral("1.0.8802.1.1.1.1.1.1.0");
const QString trustedEntry = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1");
const QString trustedDeleteAll = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.2.0");

// Builds entry.column.row; for example, trusted(3, 20) appends ".3.20" to trustedEntry. The tests
// treat column 3 as the RowStatus column: 4 createAndGo, 5 createAndWait, 6 destroy, read back as
// 1 active, 2 notInService or 3 notReady.
QString trusted(int column, int row)
{
    return QStringLiteral("%1.%2.%3").arg(trustedEntry).arg(column).arg(row);
}

// The CPU-interface IPv6 rule table: its two index columns are rc.
QString cpuIpv6Rule(int column, const char *index)
{
    // The index is passed as text so that both index parts go in at once; for example,
    // cpuIpv6Rule(8, "7.3") ends in ".8.7.3".
    return QStringLiteral("1.3.6.1.4.1.32473.12.9.5.4.1.%1.%2").arg(column).arg(QLatin1String(index));
}

// Hexadecimal text of a value printed with -Oqvx: no blanks, quotes or line breaks.
QString compactHex(QString text)
{
    // Static, so the expression is built once. Removing blanks and quotes and upper-casing lets a
    // value that -Oqvx splits over several lines be compared against fixed text such as "8202".
    static const QRegularExpression noise(QStringLiteral("[\\s\"]"));
    return text.remove(noise).toUpper();
}

// Writes a private file (mode 600) with the given text.
bool writePrivateFile(const QString &path, const QByteArray &text, QFileDevice::Permissions permissions
                                                                   = QFileDevice::ReadOwner | QFileDevice::WriteOwner)
{
    // Returns false if the open, the permission change or a short write fails. Permissions are set
    // before any text is written, so the content never sits in the file under the default mode.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.setPermissions(permissions)
        && file.write(text) == text.size();
}

// The value of a "set OID VALUE" line in a state file, empty when absent.
QString stateValue(const QString &path, const QString &oid)
{
    // An unreadable or missing file gives the same empty string as an absent line. Callers polling
    // with QTRY simply keep waiting until the file exists.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The trailing blank stops the prefix from matching a longer OID that begins with the same
    // digits.
    const QString prefix = QStringLiteral("set %1 ").arg(oid);
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    return {};
}

// Serves in garbageDatagrams as the valid base for truncated and mutated copies.
QByteArray realGetRequest()
{
    // SNMPv2c GET of sysDescr.0 with community "tarnup".
    return QByteArray::fromHex("302902010104067461726e7570a01c02040a0b0c0d020100020100300e300c06082b060102010101000500");
}

} // namespace

class TestQsxSim : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void readSeededObjects_data();
    void readSeededObjects();
    void walkInterfaces_data();
    void walkInterfaces();
    void setReadsBack_data();
    void setReadsBack();
    void setErrors_data();
    void setErrors();
    void badBindingChangesNothing_data();
    void badBindingChangesNothing();
    void trustedHostCreateAndDestroy_data();
    void trustedHostCreateAndDestroy();
    void trustedHostCreateAndWait();
    void deleteAllTrustedHosts();
    void entryStatusCreatesAndRemoves();
    void deviceActsAfterSet();
    void actionsOfDataRules();
    void floodOnObjectWithActionsStaysAnswerable();
    void garbageDatagrams();

    void malformedDataFile_data();
    void malformedDataFile();
    void malformedFileInDataDirectory();
    void badOptions_data();
    void badOptions();
    void helpListsEveryOption();
    void stateSurvivesRestart();
    void stateSurvivesKill();
    void deviceChangesAreSaved();
    void unsavedSetIsNotAcknowledged();
    void usersFromPrivateFile();
    void noCoreDumpsUnlessAsked();
    void byteOrderMarkAccepted();
    void communitiesAndUsersFromConfig();
    void liveLinksKeepPanelAndIfTableInStep();
    void benchTable();
    void slowAndLossyLink();
    void refusedWritesChangeNothing();
    void absentCellHasNoInstance();
    void indexKinds();
    void indexColumnWrittenWithItsOwnValue();
    void followingTableRowsComeAndGo();
    void fixedEngineId();

private:
    // Returns the trimmed -Oqv value, or "<error: " followed by the tool's trimmed stderr when
    // snmpget exits non-zero. A failed read therefore never equals a plain value, and QCOMPARE
    // shows the tool's message.
    QString getValue(const QStringList &credentials, const QString &oid);

    // Shared by every test that does not start its own simulator; its state carries over from one
    // test to the next.
    QsxSim m_sim;
};

void TestQsxSim::initTestCase()
{
    // QVERIFY2 prints the simulator's last error if the start fails.
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
}

void TestQsxSim::cleanupTestCase()
{
    QCOMPARE(m_sim.stop(), 0);
}

QString TestQsxSim::getValue(const QStringList &credentials, const QString &oid)
{
    const auto result = m_sim.run(QStringLiteral("snmpget"), credentials + QStringList{QStringLiteral("-Oqv")}, {oid});
    if (result.exitCode != 0)
        return QStringLiteral("<error: %1>").arg(result.errorOutput.trimmed());
    return result.output.trimmed();
}

// Covers both community versions and three v3 users: two with different authentication and privacy
// pairs, and one with authentication only.
void TestQsxSim::readSeededObjects_data()
{
    QTest::addColumn<QStringList>("credentials");
    QTest::newRow("v1") << QsxSim::v1();
    QTest::newRow("v2c") << QsxSim::v2c();
    QTest::newRow("v3 MD5+DES") << QsxSim::v3Md5Des();
    QTest::newRow("v3 SHA+AES") << QsxSim::v3ShaAes();
    QTest::newRow("v3 authNoPriv") << QsxSim::v3AuthNoPriv();
}

void TestQsxSim::readSeededObjects()
{
    QFETCH(QStringList, credentials);
    // One GET with five bindings; -Oq prints "OID value" per line, with the OID numeric and
    // dotted.
    const auto result = m_sim.run(QStringLiteral("snmpget"), credentials + QStringList{QStringLiteral("-Oq")},
                                  {sysDescr, ifNumber, rmonState, stpVersion, authControl});
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.output.trimmed().split(QLatin1Char('\n'));
    QCOMPARE(lines, (QStringList{
                        QStringLiteral(".1.3.6.1.2.1.1.1.0 \"QSX-5100-XT Gigabit Ethernet Switch\""),
                        QStringLiteral(".1.3.6.1.2.1.2.1.0 26"),
                        QStringLiteral(".1.3.6.1.4.1.32473.11.113.1.5.2.1.2.16.0 3"),
                        QStringLiteral(".1.3.6.1.4.1.32473.12.15.1.2.0 1"),
                        QStringLiteral(".1.0.8802.1.1.1.1.1.1.0 2"),
                    }));

    // Front-panel LEDs: power green, console dark, port 1 up at 1G with traffic
    // ("8202"), port 4 down ("0101"), combo position 25 green ("8203").
    const auto led = m_sim.run(QStringLiteral("snmpget"), credentials + QStringList{QStringLiteral("-Oqvx")}, {ledStatus});
    QCOMPARE(led.exitCode, 0);
    const QString hex = compactHex(led.output);
    // The LED object is 58 octets, that is 116 hex digits. Each position takes two octets (four
    // digits), so position n starts at digit 4*n: 0 for power, 4 for port 1, 16 for port 4 and 100
    // for the combo position 25.
    QCOMPARE(hex.size(), 58 * 2);
    QCOMPARE(hex.mid(0, 4), QStringLiteral("0200"));
    QCOMPARE(hex.mid(4 * 1, 4), QStringLiteral("8202"));
    QCOMPARE(hex.mid(4 * 4, 4), QStringLiteral("0101"));
    QCOMPARE(hex.mid(4 * 25, 4), QStringLiteral("8203"));

    // sysUpTime is only checked for a colon in its printed form, so any running time passes.
    const bool uptime = getValue(credentials, QStringLiteral("1.3.6.1.2.1.1.3.0")).contains(QLatin1Char(':'));
    QVERIFY(uptime);
}

// snmpbulkwalk sends GETBULK, which SNMPv1 lacks, so it appears only with v2c and v3 credentials.
void TestQsxSim::walkInterfaces_data()
{
    QTest::addColumn<QString>("tool");
    QTest::addColumn<QStringList>("credentials");
    QTest::newRow("snmpwalk v1") << "snmpwalk" << QsxSim::v1();
    QTest::newRow("snmpwalk v2c") << "snmpwalk" << QsxSim::v2c();
    QTest::newRow("snmpbulkwalk v2c") << "snmpbulkwalk" << QsxSim::v2c();
    QTest::newRow("snmpbulkwalk v3 MD5+DES") << "snmpbulkwalk" << QsxSim::v3Md5Des();
    QTest::newRow("snmpwalk v3 SHA+AES") << "snmpwalk" << QsxSim::v3ShaAes();
}

void TestQsxSim::walkInterfaces()
{
    QFETCH(QString, tool);
    QFETCH(QStringList, credentials);
    const auto result = m_sim.run(tool, credentials + QStringList{QStringLiteral("-Oq")}, {ifDescr});
    QCOMPARE(result.exitCode, 0);
    const QStringList lines = result.output.trimmed().split(QLatin1Char('\n'));
    // 26 rows: ports 1 to 24 by plain name, and 25 and 26 with "(combo)" added.
    QCOMPARE(lines.size(), 26);
    for (int port = 1; port <= 26; ++port) {
        const QString name = port <= 24 ? QStringLiteral("Port %1").arg(port) : QStringLiteral("Port %1 (combo)").arg(port);
        QCOMPARE(lines[port - 1], QStringLiteral(".%1.%2 \"%3\"").arg(ifDescr).arg(port).arg(name));
    }

    // The whole table: 22 columns of 26 rows, ending where the table ends.
    const auto table = m_sim.run(tool, credentials + QStringList{QStringLiteral("-Oq")}, {QStringLiteral("1.3.6.1.2.1.2.2")});
    QCOMPARE(table.exitCode, 0);
    const QStringList rows = table.output.trimmed().split(QLatin1Char('\n'));
    // 22 columns times 26 rows gives 572 lines. The last one must be column 22 of row 26, which
    // proves the walk stopped at the end of the table rather than running into the next subtree.
    QCOMPARE(rows.size(), 22 * 26);
    QVERIFY(rows.last().startsWith(QStringLiteral(".1.3.6.1.2.1.2.2.1.22.26 ")));
}

// Writes with the "kelvoss" community and reads with the default credentials. The v3 rows write as
// one user and read as the other, so a change must be visible across users.
void TestQsxSim::setReadsBack_data()
{
    QTest::addColumn<QStringList>("write");
    QTest::addColumn<QStringList>("read");
    QTest::newRow("v1") << QsxSim::v1(QStringLiteral("kelvoss")) << QsxSim::v1();
    QTest::newRow("v2c") << QsxSim::v2c(QStringLiteral("kelvoss")) << QsxSim::v2c();
    QTest::newRow("v3 MD5+DES") << QsxSim::v3Md5Des() << QsxSim::v3ShaAes();
    QTest::newRow("v3 SHA+AES") << QsxSim::v3ShaAes() << QsxSim::v3Md5Des();
}

void TestQsxSim::setReadsBack()
{
    QFETCH(QStringList, write);
    QFETCH(QStringList, read);
    // The data tag goes into the text, so each row writes a different contact and a value left
    // from the previous row fails the compare.
    const QString contact = QStringLiteral("noc %1").arg(QTest::currentDataTag());
    // A value from 0 to 2 that varies between runs, written in the same SET as the contact.
    const QString version = QString::number(QRandomGenerator::global()->bounded(3));
    const auto result = m_sim.run(QStringLiteral("snmpset"), write,
                                  {sysContact, QStringLiteral("s"), contact, stpVersion, QStringLiteral("i"), version});
    QVERIFY2(result.exitCode == 0, qPrintable(result.errorOutput));
    // -Oqv prints strings inside double quotes.
    QCOMPARE(getValue(read, sysContact), QStringLiteral("\"%1\"").arg(contact));
    QCOMPARE(getValue(read, stpVersion), version);
}

// Each row holds one binding (OID, net-snmp type letter, value) and the error name net-snmp must
// print. The v1 rows expect noSuchName and badValue for the faults v2c and v3 report as
// notWritable and wrongType, since SNMPv1 has only those coarser statuses.
void TestQsxSim::setErrors_data()
{
    QTest::addColumn<QStringList>("credentials");
    QTest::addColumn<QStringList>("binding");
    QTest::addColumn<QString>("reason");

    const QStringList v1 = QsxSim::v1(QStringLiteral("kelvoss"));
    const QStringList v2c = QsxSim::v2c(QStringLiteral("kelvoss"));
    // 256 characters, too long for sysName.
    const QString tooLong(256, QLatin1Char('x'));

    QTest::newRow("read-only, v2c") << v2c << QStringList{sysDescr, "s", "x"} << "notWritable";
    QTest::newRow("read-only, v3") << QsxSim::v3ShaAes() << QStringList{sysDescr, "s", "x"} << "notWritable";
    QTest::newRow("read-only, v1") << v1 << QStringList{sysDescr, "s", "x"} << "noSuchName";
    QTest::newRow("wrong type, v2c") << v2c << QStringList{sysContact, "i", "5"} << "wrongType";
    QTest::newRow("wrong type, v3") << QsxSim::v3Md5Des() << QStringList{stpVersion, "s", "rstp"} << "wrongType";
    QTest::newRow("wrong type, v1") << v1 << QStringList{sysContact, "i", "5"} << "badValue";
    QTest::newRow("too long") << v2c << QStringList{sysName, "s", tooLong} << "wrongLength";
    QTest::newRow("not in enumeration") << v2c << QStringList{rmonState, "i", "7"} << "wrongValue";
    QTest::newRow("out of range") << v2c << QStringList{"1.3.6.1.4.1.32473.12.1.3.5.0", "i", "0"} << "wrongValue";
    // Row 40 of the trusted-host table is never created, and a plain column write cannot create
    // it.
    QTest::newRow("column of a missing row") << v2c << QStringList{trusted(2, 40), "a", "10.0.0.9"} << "noCreation";
    QTest::newRow("row outside the index range") << v2c << QStringList{"1.3.6.1.2.1.17.7.1.4.3.1.5.4095", "i", "4"}
                                                 << "noCreation";
    // ifTable has rows for ports 1 to 26 and takes no new ones, so row 27 cannot be made.
    QTest::newRow("row of a fixed table") << v2c << QStringList{"1.3.6.1.2.1.2.2.1.7.27", "i", "1"} << "noCreation";
    QTest::newRow("unknown object") << v2c << QStringList{"1.3.6.1.4.1.32473.77.1.0", "i", "1"} << "noCreation";
    // Row 1 exists in the seeded data, so createAndGo(4) on it is inconsistent.
    QTest::newRow("createAndGo on an existing row") << v2c << QStringList{trusted(3, 1), "i", "4"} << "inconsistentValue";
    QTest::newRow("active on a missing row") << v2c << QStringList{trusted(3, 41), "i", "1"} << "inconsistentValue";
    // Without an address in the same request, createAndGo cannot make the row active, as
    // trustedHostCreateAndWait shows with createAndWait.
    QTest::newRow("createAndGo without the address") << v2c << QStringList{trusted(3, 42), "i", "4"}
                                                     << "inconsistentValue";
    // notReady(3) is a state the agent reports. A manager may not write it, so it is a wrong value
    // rather than an inconsistent one.
    QTest::newRow("row status notReady") << v2c << QStringList{trusted(3, 43), "i", "3"} << "wrongValue";
    // Column 1 is the index column and is read-only.
    QTest::newRow("read-only index column") << v2c << QStringList{trusted(1, 1), "i", "1"} << "notWritable";
    // The clock refuses a day its month lacks; a time range a time of day past 23:59:59.
    const QString clock = QStringLiteral("1.3.6.1.4.1.32473.12.10.2.0");
    QTest::newRow("29 February of a common year") << v2c << QStringList{clock, "x", "07EB021D0C0000002B0000"}
                                                  << "wrongValue";
    QTest::newRow("DateAndTime month 13") << v2c << QStringList{clock, "x", "07EA0D010C000000"} << "wrongValue";
    QTest::newRow("DateAndTime offset direction") << v2c << QStringList{clock, "x", "07EA0C010C0000002A0000"}
                                                  << "wrongValue";
    QTest::newRow("time of day 24:00:00") << v2c
                                          << QStringList{"1.3.6.1.4.1.32473.12.50.3.1.1.3.7.119.101.101.107.101.110.100",
                                                         "s", "24:00:00"}
                                          << "wrongValue";
    // Row 1.1 may only be given its own index value in column 1. Writing 2 there is inconsistent,
    // while indexColumnWrittenWithItsOwnValue shows 7 being accepted in row 7.3.
    QTest::newRow("rc index column, another value") << v2c
                                                    << QStringList{cpuIpv6Rule(1, "1.1"), "i", "2"}
                                                    << "inconsistentValue";
}

// Reads the object through the default v2c read community before and after the failing SET and
// requires both readings to match. For objects with no instance, both readings hold the same error
// text, so the check still holds.
void TestQsxSim::setErrors()
{
    QFETCH(QStringList, credentials);
    QFETCH(QStringList, binding);
    QFETCH(QString, reason);
    const QString before = getValue(QsxSim::v2c(), binding[0]);
    const auto result = m_sim.run(QStringLiteral("snmpset"), credentials, binding);
    QVERIFY(result.exitCode != 0);
    QVERIFY2(result.errorOutput.contains(reason), qPrintable(result.errorOutput));
    // net-snmp names the binding it blames with the OID in dotted form after "Failed object: ".
    QVERIFY2(result.errorOutput.contains(QStringLiteral("Failed object: .") + binding[0]), qPrintable(result.errorOutput));
    QCOMPARE(getValue(QsxSim::v2c(), binding[0]), before);
}

// Each row mixes good bindings (a contact change and the creation of row 30) with one bad binding
// placed first, in the middle or last. "failed" is the OID the error must name.
void TestQsxSim::badBindingChangesNothing_data()
{
    QTest::addColumn<QStringList>("credentials");
    QTest::addColumn<QStringList>("bindings");
    QTest::addColumn<QString>("failed");

    // Creates trusted row 30 with its address and createAndGo in one go; it is valid on its own.
    const QStringList newRow{trusted(2, 30), "a", "10.30.0.1", trusted(3, 30), "i", "4"};
    QTest::newRow("v2c read-only last") << QsxSim::v2c(QStringLiteral("kelvoss"))
                                        << (QStringList{sysContact, "s", "must not stay"} + newRow
                                            + QStringList{sysDescr, "s", "x"})
                                        << sysDescr;
    QTest::newRow("v2c wrong type first") << QsxSim::v2c(QStringLiteral("kelvoss"))
                                          << (QStringList{sysLocation, "i", "1", sysContact, "s", "must not stay"} + newRow)
                                          << sysLocation;
    QTest::newRow("v1 wrong value in the middle") << QsxSim::v1(QStringLiteral("kelvoss"))
                                                  << (QStringList{sysContact, "s", "must not stay", rmonState, "i", "9"}
                                                      + newRow)
                                                  << rmonState;
    // The bad binding here is a createAndGo on row 1, which already exists.
    QTest::newRow("v3 duplicate row creation") << QsxSim::v3ShaAes()
                                               << (QStringList{sysContact, "s", "must not stay"} + newRow
                                                   + QStringList{trusted(3, 1), "i", "4"})
                                               << trusted(3, 1);
}

// A SET is all or nothing: the failure of one binding must undo every other. The contact stays as
// it was, row 30 never appears, and a walk of the whole trusted-host table prints exactly what it
// printed before.
void TestQsxSim::badBindingChangesNothing()
{
    QFETCH(QStringList, credentials);
    QFETCH(QStringList, bindings);
    QFETCH(QString, failed);
    const QString contact = getValue(QsxSim::v2c(), sysContact);
    const auto rowBefore = m_sim.run(QStringLiteral("snmpwalk"), QsxSim::v2c(), {trustedEntry});
    const auto result = m_sim.run(QStringLiteral("snmpset"), credentials, bindings);
    QVERIFY(result.exitCode != 0);
    QVERIFY2(result.errorOutput.contains(QStringLiteral("Failed object: .") + failed), qPrintable(result.errorOutput));
    QCOMPARE(getValue(QsxSim::v2c(), sysContact), contact);
    QVERIFY(getValue(QsxSim::v2c(), trusted(3, 30)).contains(QStringLiteral("No Such Instance")));
    // Comparing the full walk also catches partial changes to rows other than 30.
    QCOMPARE(m_sim.run(QStringLiteral("snmpwalk"), QsxSim::v2c(), {trustedEntry}).output, rowBefore.output);
}

// Each data row uses its own row number, 7 to 10, because all of them write to the shared
// simulator.
void TestQsxSim::trustedHostCreateAndDestroy_data()
{
    QTest::addColumn<QStringList>("credentials");
    QTest::addColumn<int>("row");
    QTest::newRow("v1") << QsxSim::v1(QStringLiteral("kelvoss")) << 7;
    QTest::newRow("v2c") << QsxSim::v2c(QStringLiteral("kelvoss")) << 8;
    QTest::newRow("v3 MD5+DES") << QsxSim::v3Md5Des() << 9;
    QTest::newRow("v3 SHA+AES") << QsxSim::v3ShaAes() << 10;
}

void TestQsxSim::trustedHostCreateAndDestroy()
{
    QFETCH(QStringList, credentials);
    QFETCH(int, row);
    // Address, mask and createAndGo travel in one request, with the status binding last.
    const auto created = m_sim.run(QStringLiteral("snmpset"), credentials,
                                   {trusted(2, row), "a", QStringLiteral("10.1.2.%1").arg(row), trusted(4, row), "a",
                                    "255.255.255.0", trusted(3, row), "i", "4"});
    QVERIFY2(created.exitCode == 0, qPrintable(created.errorOutput));

    const auto rowRead = m_sim.run(QStringLiteral("snmpget"), credentials + QStringList{QStringLiteral("-Oqv")},
                                   {trusted(1, row), trusted(2, row), trusted(3, row), trusted(4, row)});
    QCOMPARE(rowRead.exitCode, 0);
    // Column 1 reads back as the row number itself, and the status has gone from createAndGo to
    // active(1).
    QCOMPARE(rowRead.output.trimmed().split(QLatin1Char('\n')),
             (QStringList{QString::number(row), QStringLiteral("10.1.2.%1").arg(row), "1", "255.255.255.0"}));

    const auto destroyed = m_sim.run(QStringLiteral("snmpset"), credentials, {trusted(3, row), "i", "6"});
    QVERIFY2(destroyed.exitCode == 0, qPrintable(destroyed.errorOutput));
    const auto walk = m_sim.run(QStringLiteral("snmpwalk"), credentials, {trustedEntry});
    QCOMPARE(walk.exitCode, 0);
    // The walk is not empty because the seeded rows remain.
    QVERIFY(!walk.output.isEmpty());
    // The trailing blank keeps, for example, row 7 from matching an instance ending in ".70".
    QVERIFY2(!walk.output.contains(QStringLiteral(".%1 ").arg(row)), qPrintable(walk.output));
    for (int column = 1; column <= 4; ++column)
        QVERIFY(getValue(QsxSim::v2c(), trusted(column, row)).contains(QStringLiteral("No Such Instance")));
}

// Walks row 20 through createAndWait(5), address, active(1) and destroy(6) on the shared
// simulator.
void TestQsxSim::trustedHostCreateAndWait()
{
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss"));
    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), write, {trusted(3, 20), "i", "5"}).exitCode, 0);
    QCOMPARE(getValue(QsxSim::v2c(), trusted(3, 20)), QStringLiteral("3")); // notReady: no address yet
    // Before any address is written, the mask column already holds 255.255.255.255.
    QCOMPARE(getValue(QsxSim::v2c(), trusted(4, 20)), QStringLiteral("255.255.255.255"));
    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), write, {trusted(2, 20), "a", "10.20.0.1"}).exitCode, 0);
    QCOMPARE(getValue(QsxSim::v2c(), trusted(3, 20)), QStringLiteral("2")); // notInService
    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), write, {trusted(3, 20), "i", "1"}).exitCode, 0);
    QCOMPARE(getValue(QsxSim::v2c(), trusted(3, 20)), QStringLiteral("1"));
    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), write, {trusted(3, 20), "i", "6"}).exitCode, 0);
    QVERIFY(getValue(QsxSim::v2c(), trusted(3, 20)).contains(QStringLiteral("No Such Instance")));
}

void TestQsxSim::deleteAllTrustedHosts()
{
    // Its own simulator, because wiping the table on m_sim would remove the seeded row 1 that
    // other tests rely on.
    QsxSim sim;
    QVERIFY2(sim.start(), qPrintable(sim.lastError()));
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss"));
    QCOMPARE(sim.run(QStringLiteral("snmpset"), write, {trusted(2, 5), "a", "10.5.0.1", trusted(3, 5), "i", "4"}).exitCode,
             0);
    // chopped(2) drops ".0" from trusted(3, 0), leaving the prefix of column 3. The walk prints
    // two lines: the fresh simulator's one seeded row plus row 5.
    QCOMPARE(sim.run(QStringLiteral("snmpwalk"), QsxSim::v2c(), {trusted(3, 0).chopped(2)}).output.count('\n'), 2);
    // Writing 2 to trustedDeleteAll must leave no instance under trustedEntry, seeded or created.
    QCOMPARE(sim.run(QStringLiteral("snmpset"), write, {trustedDeleteAll, "i", "2"}).exitCode, 0);
    const auto walk = sim.run(QStringLiteral("snmpwalk"), QsxSim::v2c(), {trustedEntry});
    QCOMPARE(walk.exitCode, 0);
    QVERIFY2(!walk.output.contains(trustedEntry + QLatin1Char('.')), qPrintable(walk.output));
    QCOMPARE(sim.stop(), 0);
}

// The 802.1Q static unicast table: permanent(3) creates an entry and is kept
// as written, invalid(2) removes it and takes no other column.
void TestQsxSim::entryStatusCreatesAndRemoves()
{
    const QString status = QStringLiteral("1.3.6.1.2.1.17.7.1.3.1.1.4.7.0.17.34.51.68.86.0");
    const QString ports = QStringLiteral("1.3.6.1.2.1.17.7.1.3.1.1.3.7.0.17.34.51.68.86.0");
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss"));
    // The port mask and permanent(3) go together, creating the entry.
    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), write, {ports, "x", "4000000000000000", status, "i", "3"}).exitCode, 0);
    QCOMPARE(getValue(QsxSim::v2c(), status), QStringLiteral("3"));
    // A later change of status to 4 is accepted and read back unchanged.
    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), write, {status, "i", "4"}).exitCode, 0);
    QCOMPARE(getValue(QsxSim::v2c(), status), QStringLiteral("4"));
    // invalid(2) sent with another column is refused, and the entry stays.
    const auto refused = m_sim.run(QStringLiteral("snmpset"), write, {ports, "x", "00", status, "i", "2"});
    QVERIFY(refused.exitCode != 0);
    // invalid(2) sent alone removes the entry, and with it every column's instance.
    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), write, {status, "i", "2"}).exitCode, 0);
    QVERIFY(getValue(QsxSim::v2c(), status).contains(QStringLiteral("No Such Instance")));
    QVERIFY(getValue(QsxSim::v2c(), ports).contains(QStringLiteral("No Such Instance")));
}

// A test mail and a file transfer: the status moves at once and again some
// seconds later, and the command returns to its rest value; a SET that fails
// starts nothing.
void TestQsxSim::deviceActsAfterSet()
{
    const QString send = QStringLiteral("1.3.6.1.4.1.32473.12.29.1.7.0");
    const QString sendStatus = QStringLiteral("1.3.6.1.4.1.32473.12.29.2.1.0");
    const QString fileControl = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.1.1.8.2");
    const QString transfer = QStringLiteral("1.3.6.1.4.1.32473.12.1.1.5.0");
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss"));

    // A request that holds a second binding of the same command, with 7, fails as a whole. The
    // status still reads 1, so nothing was started.
    QVERIFY(m_sim.run(QStringLiteral("snmpset"), write, {send, "i", "1", send, "i", "7"}).exitCode != 0);
    QCOMPARE(getValue(QsxSim::v2c(), sendStatus), QStringLiteral("1"));

    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), write, {send, "i", "1"}).exitCode, 0);
    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), write, {fileControl, "i", "3"}).exitCode, 0);
    // Right after the two answered SETs, the mail status reads 3 and the transfer status reads 2.
    QCOMPARE(getValue(QsxSim::v2c(), sendStatus), QStringLiteral("3"));
    QCOMPARE(getValue(QsxSim::v2c(), transfer), QStringLiteral("2"));
    // Polls for up to 20 s until the mail status returns to 1. By then the send command has gone
    // back to 2.
    QTRY_COMPARE_WITH_TIMEOUT(getValue(QsxSim::v2c(), sendStatus), QStringLiteral("1"), 20000);
    QCOMPARE(getValue(QsxSim::v2c(), send), QStringLiteral("2"));
    // The transfer ends at 7, and its control column is back to 2.
    QTRY_COMPARE_WITH_TIMEOUT(getValue(QsxSim::v2c(), transfer), QStringLiteral("7"), 20000);
    QCOMPARE(getValue(QsxSim::v2c(), fileControl), QStringLiteral("2"));
}

// Two rules of the data files: an action on a string object runs on its
// text, and a change queued for a row goes with the row when it is destroyed.
void TestQsxSim::actionsOfDataRules()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("50-rules.sim")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Each line is keyword, OID, type, access, attributes, then the value. "action=V:set:OID=W"
    // writes W into another object when V is written. "action=V:after:MS:self=W" writes W into the
    // same cell MS ms later. The second action's text holds a blank and a colon, so it is quoted.
    file.write("scalar 1.3.6.1.4.1.32473.97.4.0 integer rw 1\n"
               "scalar 1.3.6.1.4.1.32473.97.3.0 displaystring rw action=0:set:1.3.6.1.4.1.32473.97.4.0=7 "
               "action=\"go: now\":set:1.3.6.1.4.1.32473.97.4.0=8 \"\"\n"
               "table  1.3.6.1.4.1.32473.97.5.1 index=integer status=3 creatable\n"
               "column 1.3.6.1.4.1.32473.97.5.1.1 integer ro index=1\n"
               "column 1.3.6.1.4.1.32473.97.5.1.2 integer rw enum=1,2,3 default=1 action=2:after:1000:self=3\n"
               "column 1.3.6.1.4.1.32473.97.5.1.3 integer rc\n");
    file.close();
    QsxSim sim;
    // The source tree's data goes first and this directory second, so the added objects load
    // alongside the standard MIB.
    QVERIFY2(sim.start({"--data", KvTestPaths::sourceDir() + QStringLiteral("/sim/data"), "--data", dir.path()}),
             qPrintable(sim.lastError()));
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss"));
    const QStringList read = QsxSim::v2c() + QStringList{"-Oqv"};
    const QString text = QStringLiteral("1.3.6.1.4.1.32473.97.3.0");
    const QString target = QStringLiteral("1.3.6.1.4.1.32473.97.4.0");
    // Traced: "hello" matches no action and the target stays 1; "0" sets it to 7; "go" is not the
    // exact text "go: now", so it stays 7; "go: now" sets it to 8.
    const std::pair<const char *, const char *> written[] = {{"hello", "1"}, {"0", "7"}, {"go", "7"}, {"go: now", "8"}};
    for (const auto &[value, expected] : written) {
        QCOMPARE(sim.run(QStringLiteral("snmpset"), write, {text, "s", value}).exitCode, 0);
        QCOMPARE(sim.run(QStringLiteral("snmpget"), read, {target}).output.trimmed(), QLatin1String(expected));
    }

    // Cells of the table declared above; column 3 is its status, with 4 createAndGo and 6 destroy.
    auto cell = [](int column, int row) { return QStringLiteral("1.3.6.1.4.1.32473.97.5.1.%1.%2").arg(column).arg(row); };
    auto set = [&](const QStringList &bindings) { return sim.run(QStringLiteral("snmpset"), write, bindings).exitCode; };
    // Row 1's change is queued, the row destroyed and created again; row 2's
    // change, queued later, shows when row 1's would have come.
    QCOMPARE(set({cell(3, 1), "i", "4"}), 0);
    QCOMPARE(set({cell(2, 1), "i", "2"}), 0);
    QCOMPARE(set({cell(3, 1), "i", "6"}), 0);
    QCOMPARE(set({cell(3, 1), "i", "4"}), 0);
    // Row 2 queues the same change later. Once it shows 3, row 1's dropped change would also be
    // due, yet row 1 must still read 1.
    QCOMPARE(set({cell(3, 2), "i", "4", cell(2, 2), "i", "2"}), 0);
    QTRY_COMPARE_WITH_TIMEOUT(sim.run(QStringLiteral("snmpget"), read, {cell(2, 2)}).output.trimmed(),
                              QStringLiteral("3"), 20000);
    QCOMPARE(sim.run(QStringLiteral("snmpget"), read, {cell(2, 1)}).output.trimmed(), QStringLiteral("1"));
    QCOMPARE(sim.stop(), 0);
}

// Thousands of SETs on an object whose actions queue changes for later: every
// one is answered within a generous bound (a few seconds here; the changes
// kept in queue order made it minutes), and SIGTERM still stops the simulator.
void TestQsxSim::floodOnObjectWithActionsStaysAnswerable()
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("50-flood.sim")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray command = "scalar 1.3.6.1.4.1.32473.97.1.0 integer rw";
    // Half of the changes come within milliseconds, half in an hour.
    for (int i = 1; i <= 64; ++i)
        command += " action=1:after:" + QByteArray::number(i <= 32 ? i : 3600000) + ":1.3.6.1.4.1.32473.97.2.0="
            + QByteArray::number(i);
    // The target .97.2.0 is declared first, then the flooded scalar with its actions and its
    // initial value 0.
    file.write("scalar 1.3.6.1.4.1.32473.97.2.0 integer rw 0\n" + command + " 0\n");
    file.close();
    QsxSim sim;
    QVERIFY2(sim.start({"--data", KvTestPaths::sourceDir() + QStringLiteral("/sim/data"), "--data", dir.path()}),
             qPrintable(sim.lastError()));

    // A raw UDP socket sends pre-encoded requests directly, so 10,000 SETs do not each cost the
    // start-up of a net-snmp tool.
    const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    QVERIFY(fd >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(sim.port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Connecting lets send and recv run without an address and limits the replies received to the
    // simulator's port.
    QVERIFY(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0);
    constexpr int kSets = 10000;
    int answered = 0;
    // The whole loop shares a 60 s budget. When it runs out the loop stops, and the count falls
    // short of kSets.
    const QDeadlineTimer deadline(60000);
    for (int id = 1; id <= kSets && !deadline.hasExpired(); ++id) {
        // One encoded SET of the value 1 to the flooded scalar with the "kelvoss" community per
        // turn; id differs in each turn.
        const QByteArray request = KvBerSetInteger(id, QStringLiteral("1.3.6.1.4.1.32473.97.1.0"), 1, "kelvoss");
        if (::send(fd, request.constData(), size_t(request.size()), 0) != request.size())
            break;
        pollfd wait{fd, POLLIN, 0};
        char answer[1500];
        // Waits for the reply within what is left of the budget, but at least 1 ms: a 0 timeout
        // would return at once, and a negative one would wait forever. A missing or failed reply
        // ends the loop before the next request goes out.
        if (::poll(&wait, 1, int(qMax<qint64>(1, deadline.remainingTime()))) != 1
            || ::recv(fd, answer, sizeof answer, 0) <= 0)
            break;
        ++answered;
    }
    ::close(fd);
    QCOMPARE(answered, kSets);
    // After the flood, an ordinary GET through net-snmp must still succeed.
    QCOMPARE(sim.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-Oqv"}, {sysName}).exitCode, 0);
    QCOMPARE(sim.stop(), 0);
}

void TestQsxSim::garbageDatagrams()
{
    // Its own simulator, so a crash cannot take m_sim down with it.
    QsxSim sim;
    QVERIFY2(sim.start(), qPrintable(sim.lastError()));
    // The fixed seed gives the same junk on every run, so a failure can be repeated.
    QRandomGenerator random(20261213);
    const QByteArray request = realGetRequest();
    for (int round = 0; round < 10; ++round) {
        for (int i = 0; i < 100; ++i) {
            // Each junk datagram is 0 to 599 random bytes.
            QByteArray junk(int(random.bounded(600)), Qt::Uninitialized);
            for (auto &byte : junk)
                byte = char(random.bounded(256));
            sim.sendDatagram(junk);
        }
        // Every prefix of the valid request, from empty to one byte short.
        for (int length = 0; length < request.size(); ++length)
            sim.sendDatagram(request.left(length));
        for (int i = 0; i < 100; ++i) {
            QByteArray mutated = request;
            // Each copy has one random byte replaced at a random position.
            mutated[int(random.bounded(mutated.size()))] = char(random.bounded(256));
            sim.sendDatagram(mutated);
        }
        // The short pause gives the simulator time to process the batch before isRunning checks
        // that it survived.
        QThread::msleep(20);
        QVERIFY(sim.isRunning());
    }
    // Three retries, so a request lost behind leftover junk still gets its answer.
    const auto answer = sim.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-Oqv", "-r", "3"}, {sysDescr});
    QCOMPARE(answer.exitCode, 0);
    QCOMPARE(answer.output.trimmed(), QStringLiteral("\"QSX-5100-XT Gigabit Ethernet Switch\""));
    QCOMPARE(sim.stop(), 0);
}

void TestQsxSim::malformedDataFile_data()
{
    // Each row gives the file text, the line number the message must name, and part of the reason.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("reason");

    const QString table = QStringLiteral("table 1.3.6.1.4.1.32473.50.1.1 index=integer status=3 creatable\n"
                                         "column 1.3.6.1.4.1.32473.50.1.1.1 integer ro index=1\n"
                                         "column 1.3.6.1.4.1.32473.50.1.1.2 displaystring rc\n"
                                         "column 1.3.6.1.4.1.32473.50.1.1.3 integer rc\n");
    QTest::newRow("unknown keyword") << "# ok\nscaler 1.3.6.1.2.1.1.1.0 string ro \"x\"\n" << 2 << "unknown keyword";
    QTest::newRow("bad integer") << "scalar 1.3.6.1.2.1.1.7.0 integer ro 12x\n" << 1 << "not a 32-bit integer";
    // 2147483648 is one past the largest 32-bit signed integer, 2147483647.
    QTest::newRow("integer too big") << "scalar 1.3.6.1.2.1.1.7.0 integer ro 2147483648\n" << 1 << "not a 32-bit integer";
    QTest::newRow("unknown type") << "scalar 1.3.6.1.2.1.1.7.0 float ro 1\n" << 1 << "unknown type";
    QTest::newRow("bad access") << "scalar 1.3.6.1.2.1.1.7.0 integer rx 1\n" << 1 << "bad access";
    QTest::newRow("unterminated string") << "scalar 1.3.6.1.2.1.1.1.0 string ro \"abc\n" << 1 << "unterminated string";
    QTest::newRow("bad OID") << "scalar 1.3.6..1.0 integer ro 1\n" << 1 << "not a valid object identifier";
    QTest::newRow("outside the served subtrees") << "scalar 1.3.6.1.3.1.0 integer ro 1\n" << 1 << "outside the served";
    // The second declaration of the same OID is the one reported.
    QTest::newRow("duplicate scalar") << "scalar 1.3.6.1.2.1.1.7.0 integer ro 1\nscalar 1.3.6.1.2.1.1.7.0 integer ro 2\n"
                                      << 2 << "overlaps";
    // size=0..3 allows at most three characters, and "abcd" has four.
    QTest::newRow("value too long") << "scalar 1.3.6.1.2.1.1.5.0 string rw size=0..3 \"abcd\"\n" << 1 << "wrong length";
    QTest::newRow("value not in enumeration") << "scalar 1.3.6.1.2.1.1.7.0 integer rw enum=1,2 3\n" << 1 << "wrong value";
    QTest::newRow("odd hex digits") << "scalar 1.3.6.1.2.1.1.5.0 string ro 0x123\n" << 1 << "odd number";
    QTest::newRow("bad IP address") << "scalar 1.3.6.1.2.1.4.20.0 ipaddress ro 10.0.0.256\n" << 1 << "not an IPv4 address";
    QTest::newRow("missing value") << "scalar 1.3.6.1.2.1.1.5.0 string ro\n" << 1 << "expected: scalar";
    QTest::newRow("column of an undeclared table") << "column 1.3.6.1.4.1.32473.50.1.1.2 integer ro\n" << 1
                                                   << "undeclared table";
    QTest::newRow("creatable without status") << "table 1.3.6.1.4.1.32473.50.1.1 index=integer creatable\n" << 1
                                              << "needs status=COLUMN";
    QTest::newRow("ranged index not an integer") << "table 1.3.6.1.4.1.32473.50.1.1 index=string:1..9\n" << 1
                                                 << "integer index only";
    QTest::newRow("bad index range") << "table 1.3.6.1.4.1.32473.50.1.1 index=integer:9..1\n" << 1 << "bad range";
    QTest::newRow("row outside the index range")
        << "table 1.3.6.1.4.1.32473.50.1.1 index=integer:1..9\ncolumn 1.3.6.1.4.1.32473.50.1.1.2 integer ro\n"
           "row 1.3.6.1.4.1.32473.50.1.1 10 1\n"
        << 3 << "does not match the table's index";
    QTest::newRow("delete value without status") << "table 1.3.6.1.4.1.32473.50.1.1 index=integer delete=2\n" << 1
                                                 << "delete=VALUE needs status=COLUMN";
    QTest::newRow("stored delete value")
        << QStringLiteral("table 1.3.6.1.4.1.32473.50.1.1 index=integer status=2 delete=2 creatable\n"
                          "column 1.3.6.1.4.1.32473.50.1.1.1 integer ro index=1\n"
                          "column 1.3.6.1.4.1.32473.50.1.1.2 integer rc\n"
                          "row 1.3.6.1.4.1.32473.50.1.1 1 2\n")
        << 4 << "cannot be the delete value";
    QTest::newRow("too few row values") << table + "row 1.3.6.1.4.1.32473.50.1.1 1 \"a\"\n" << 5
                                        << "expected 2 values, found 1";
    // "1.2" has two components, but the table's index is one integer.
    QTest::newRow("row index mismatch") << table + "row 1.3.6.1.4.1.32473.50.1.1 1.2 \"a\" 1\n" << 5
                                        << "does not match the table's index";
    QTest::newRow("stored createAndGo") << table + "row 1.3.6.1.4.1.32473.50.1.1 1 \"a\" 4\n" << 5 << "stored row status";
    QTest::newRow("duplicate row") << table + "row 1.3.6.1.4.1.32473.50.1.1 1 \"a\" 1\nrow 1.3.6.1.4.1.32473.50.1.1 1 \"b\" 1\n"
                                   << 6 << "given twice";
    QTest::newRow("action sets an undeclared scalar")
        << "scalar 1.3.6.1.2.1.1.7.0 integer rw action=1:set:1.3.6.1.2.1.1.99.0=2 1\n" << 1 << "undeclared scalar";
    QTest::newRow("action value outside the enumeration")
        << "scalar 1.3.6.1.2.1.1.7.0 integer rw enum=1,2 action=1:after:100:self=3 1\n" << 1 << "does not fit";
    QTest::newRow("action without delay") << "scalar 1.3.6.1.2.1.1.7.0 integer rw action=1:after:x:self=2 1\n" << 1
                                          << "bad action delay";
    QString manyActions = QStringLiteral("scalar 1.3.6.1.2.1.1.7.0 integer rw");
    // 65 actions: one over the limit of 64 that the flood test uses in full.
    for (int i = 0; i < 65; ++i)
        manyActions += QStringLiteral(" action=1:after:%1:self=2").arg(i + 1);
    QTest::newRow("65 actions on one object") << manyActions + " 1\n" << 1 << "more than 64 actions on one object";
    QTest::newRow("string action, bad octets")
        << "scalar 1.3.6.1.2.1.1.7.0 displaystring rw action=0xZZ:set:self=\"x\" \"\"\n" << 1 << "bad action";
    QTest::newRow("rw index column") << "table 1.3.6.1.4.1.32473.50.1.1 index=integer\n"
                                        "column 1.3.6.1.4.1.32473.50.1.1.1 integer rw index=1\n"
                                     << 2 << "written only as rc";
    QTest::newRow("set of an unknown instance") << "set 1.3.6.1.2.1.1.4.0 \"x\"\n" << 1 << "unknown instance";
    QTest::newRow("unknown attribute") << "scalar 1.3.6.1.2.1.1.7.0 integer ro colour=red 1\n" << 1 << "unknown attribute";
    QTest::newRow("format of an integer") << "scalar 1.3.6.1.2.1.1.7.0 integer ro format=hh:mm:ss 1\n" << 1
                                          << "format= applies to strings only";
    QTest::newRow("value outside its format") << "scalar 1.3.6.1.2.1.1.7.0 string rw format=hh:mm:ss \"9:00\"\n" << 1
                                              << "does not fit";
    QTest::newRow("binary junk") << QString::fromLatin1("scalar 1.3.6.1.2.1.1.7.0 integer ro 1\n\x01\x02\x03\n") << 2
                                 << "control character";
    // 100,000 ".1" components make about 200,000 characters. The message must quote only the first
    // 80, followed by "...".
    const QString hugeOid = QStringLiteral("1.3.6.1.2.1") + QStringLiteral(".1").repeated(100000);
    QTest::newRow("100,000-component OID, cut in the message")
        << "scalar " + hugeOid + " integer ro 1\n" << 1
        << "'" + hugeOid.left(80) + "...' is not a valid object identifier";
    // 200,000 nines are cut in the same way, to 80 nines and "...".
    QTest::newRow("long bad value, cut in the message")
        << "scalar 1.3.6.1.2.1.1.7.0 integer ro " + QString(200000, QLatin1Char('9')) + "\n" << 1
        << "'" + QString(80, QLatin1Char('9')) + "...' is not a 32-bit integer";
}

void TestQsxSim::malformedDataFile()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.sim"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Latin-1 writes each character as one byte, so the control bytes of the binary-junk row reach
    // the file unchanged.
    file.write(text.toLatin1());
    file.close();
    const auto result = QsxSim::runSim({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), path});
    // Exit code 2 marks a refused start. An empty stdout shows that the simulator never got as far
    // as listening.
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.output.isEmpty(), qPrintable(result.output)); // never started listening
    // The message begins "qsx-sim: PATH:LINE: ", naming the file and line.
    QVERIFY2(result.errorOutput.startsWith(QStringLiteral("qsx-sim: %1:%2: ").arg(path).arg(line)),
             qPrintable(result.errorOutput));
    QVERIFY2(result.errorOutput.contains(reason), qPrintable(result.errorOutput));
    // Bounds the message to the path plus 300 characters, so the huge OID and value are cut rather
    // than echoed.
    QVERIFY2(result.errorOutput.size() < path.size() + 300, qPrintable(result.errorOutput.left(300)));
}

void TestQsxSim::malformedFileInDataDirectory()
{
    // A bad file after good ones refuses the whole start: no half-loaded MIB.
    QTemporaryDir dir;
    for (const auto &[name, text] : {std::pair{"10-good.sim", "scalar 1.3.6.1.2.1.1.5.0 string rw \"x\"\n"},
                                     std::pair{"20-bad.sim", "\n\nrow 1.3.6.1.2.1.2.2.1 1 \"x\"\n"}}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // With only this directory as --data, the row's table is reported as undeclared.
    const auto result = QsxSim::runSim({QStringLiteral("--data"), dir.path()});
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errorOutput.contains(dir.filePath(QStringLiteral("20-bad.sim:3: row of an undeclared table"))),
             qPrintable(result.errorOutput));
}

void TestQsxSim::badOptions_data()
{
    // Each row is a set of arguments and a part of the stderr text. Every row must exit with code
    // 2.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown option") << QStringList{"--colour"} << "unknown option --colour";
    // 70000 is above the UDP port maximum of 65535.
    QTest::newRow("port out of range") << QStringList{"--port", "70000"} << "--port needs a number";
    QTest::newRow("missing value") << QStringList{"--state"} << "--state needs a value";
    QTest::newRow("IDEA privacy") << QStringList{"--user", "bob:MD5:password1:IDEA:password2"}
                                  << "unsupported privacy protocol IDEA";
    QTest::newRow("short password") << QStringList{"--user", "bob:SHA:short"} << "passwords must be 8 to 64";
    QTest::newRow("quote in password") << QStringList{"--user", "bob:SHA:pass\"word1"} << "passwords must be 8 to 64";
    QTest::newRow("blank in community") << QStringList{"--read-community", "a b"} << "--read-community must be";
    // Giving the write community the default read community, "tarnup", makes the two equal.
    QTest::newRow("same communities") << QStringList{"--write-community", "tarnup"} << "must differ";
    QTest::newRow("missing data") << QStringList{"--data", "/nonexistent/qsx"} << "/nonexistent/qsx: cannot open";
    QTest::newRow("missing config") << QStringList{"--config", "/nonexistent/qsx.conf"} << "cannot open the configuration";
    // Devices are refused at once instead of being read forever.
    QTest::newRow("data from a device") << QStringList{"--data", "/dev/zero"} << "/dev/zero: the file is not a regular file";
    QTest::newRow("state from a device") << QStringList{"--state", "/dev/urandom"}
                                         << "/dev/urandom: the file is not a regular file";
    QTest::newRow("config from a device") << QStringList{"--config", "/dev/zero"}
                                          << "/dev/zero: the configuration file is not a regular file";
    // 60001 ms is one past the accepted delay.
    QTest::newRow("delay out of range") << QStringList{"--delay", "60001"} << "--delay needs milliseconds";
    QTest::newRow("loss above 100") << QStringList{"--loss", "101"} << "--loss needs a percentage";
    QTest::newRow("bulk-max not a number") << QStringList{"--bulk-max", "many"} << "--bulk-max needs a binding count";
    QTest::newRow("refuse-writes, unknown status") << QStringList{"--refuse-writes", "noWay"} << "--refuse-writes needs";
    // SNMP error statuses run from 0, noError, to 18. A refusal with 0 would be no refusal, and 19
    // is out of range; "5" is accepted in refusedWritesChangeNothing.
    QTest::newRow("refuse-writes, status 0") << QStringList{"--refuse-writes", "0"} << "--refuse-writes needs";
    QTest::newRow("refuse-writes, status 19") << QStringList{"--refuse-writes", "19"} << "--refuse-writes needs";
    // The state file's directory must exist at start-up, since the file could never be written
    // otherwise.
    QTest::newRow("state in a missing directory") << QStringList{"--state", "/nonexistent/qsx/switch.state"}
                                                  << "/nonexistent/qsx/switch.state: the state file cannot be written";
}

void TestQsxSim::badOptions()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const auto result = QsxSim::runSim(arguments);
    QCOMPARE(result.exitCode, 2);
    QVERIFY2(result.errorOutput.contains(message), qPrintable(result.errorOutput));
}

void TestQsxSim::helpListsEveryOption()
{
    const auto result = QsxSim::runSim({QStringLiteral("--help")});
    QCOMPARE(result.exitCode, 0);
    // The trailing blank keeps a shorter option from being satisfied by a longer one, as "--user"
    // would be by "--user-file".
    for (const char *option : {"--port", "--data", "--state", "--read-community", "--write-community", "--user",
                               "--no-default-users", "--config", "--engine-id", "--live-links", "--live-interval",
                               "--seed", "--bench-table", "--delay", "--loss", "--bulk-max", "--bulk-error",
                               "--user-file", "--refuse-writes", "--help"})
        QVERIFY2(result.output.contains(QLatin1String(option) + QLatin1Char(' ')), option);
    QVERIFY(result.output.contains(QStringLiteral("simpriv")));
}

void TestQsxSim::stateSurvivesRestart()
{
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("switch.state"));
    QsxSim sim;
    QVERIFY2(sim.start({QStringLiteral("--state"), state}), qPrintable(sim.lastError()));
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss"));
    // One SET writes a contact with embedded quotes, creates row 12, destroys the seeded row 1 and
    // sets ifAdminStatus of port 3 to 2.
    QCOMPARE(sim.run(QStringLiteral("snmpset"), write,
                     {sysContact, "s", "kept \"quoted\"", trusted(2, 12), "a", "10.12.0.1", trusted(3, 12), "i", "4",
                      trusted(3, 1), "i", "6", "1.3.6.1.2.1.2.2.1.7.3", "i", "2"})
                 .exitCode,
             0);
    QCOMPARE(sim.stop(), 0);
    // After a clean stop only the state file is left; Hidden includes dot files, so no temporary
    // file is left beside it.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{QStringLiteral("switch.state")});

    QVERIFY2(sim.start({QStringLiteral("--state"), state}), qPrintable(sim.lastError()));
    const auto read = sim.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-Oqv"},
                              {sysContact, trusted(2, 12), trusted(3, 12), "1.3.6.1.2.1.2.2.1.7.3"});
    QCOMPARE(read.exitCode, 0);
    // The embedded quotes come back escaped with backslashes inside the quoted string.
    QCOMPARE(read.output.trimmed().split(QLatin1Char('\n')),
             (QStringList{"\"kept \\\"quoted\\\"\"", "10.12.0.1", "1", "2"}));
    // Row 1, destroyed before the restart, stays destroyed.
    QVERIFY(sim.run(QStringLiteral("snmpget"), QsxSim::v2c(), {trusted(3, 1)}).output.contains("No Such Instance"));
    QCOMPARE(sim.stop(), 0);

    // A damaged state file is refused like a data file.
    QFile file(state);
    QVERIFY(file.open(QIODevice::Append));
    // The line sets sysContact, a string object, to the bare 17.
    file.write("set 1.3.6.1.2.1.1.4.0 17\n");
    file.close();
    const auto refused = QsxSim::runSim({QStringLiteral("--state"), state});
    QCOMPARE(refused.exitCode, 2);
    // The error names the state file, followed by a colon.
    QVERIFY2(refused.errorOutput.contains(state + QLatin1Char(':')), qPrintable(refused.errorOutput));
}

void TestQsxSim::stateSurvivesKill()
{
    // Every answered SET is on disk by the time its answer arrives, even when
    // the simulator is killed right after it without a chance to save.
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("switch.state"));
    // What a kill in the middle of an earlier save left behind.
    for (const char *name : {"switch.state.tmp-Ab12Cd", "switch.state.tmp-kept-other", "other.state.tmp-Ab12Cd"}) {
        QFile stale(dir.filePath(QLatin1String(name)));
        QVERIFY(stale.open(QIODevice::WriteOnly));
    }
    QsxSim sim;
    QVERIFY2(sim.start({QStringLiteral("--state"), state}), qPrintable(sim.lastError()));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
             (QStringList{"other.state.tmp-Ab12Cd", "switch.state.tmp-kept-other"}));
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss"));
    // Twenty SETs in a row; the last, "room 20", is what must survive.
    for (int i = 1; i <= 20; ++i)
        QCOMPARE(sim.run(QStringLiteral("snmpset"), write, {sysLocation, "s", QStringLiteral("room %1").arg(i)}).exitCode,
                 0);
    QCOMPARE(sim.run(QStringLiteral("snmpset"), write,
                     {sysContact, "s", "after a kill", trusted(2, 13), "a", "10.13.0.1", trusted(3, 13), "i", "4"})
                 .exitCode,
             0);
    // Kills the process without giving it a chance to save.
    sim.kill();

    QVERIFY2(sim.start({QStringLiteral("--state"), state}), qPrintable(sim.lastError()));
    const auto read = sim.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-Oqv"},
                              {sysLocation, sysContact, trusted(2, 13), trusted(3, 13)});
    QCOMPARE(read.exitCode, 0);
    QCOMPARE(read.output.trimmed().split(QLatin1Char('\n')),
             (QStringList{"\"room 20\"", "\"after a kill\"", "10.13.0.1", "1"}));
    QCOMPARE(sim.stop(), 0);
}

// What the device does by itself after a SET is saved like a SET: the test
// mail's command returns to noAction(2) on disk, not only in memory.
void TestQsxSim::deviceChangesAreSaved()
{
    const QString send = QStringLiteral("1.3.6.1.4.1.32473.12.29.1.7.0");
    QTemporaryDir dir;
    const QString state = dir.filePath(QStringLiteral("switch.state"));
    QsxSim sim;
    QVERIFY2(sim.start({QStringLiteral("--state"), state}), qPrintable(sim.lastError()));
    QCOMPARE(sim.run(QStringLiteral("snmpset"), QsxSim::v2c(QStringLiteral("kelvoss")), {send, "i", "1"}).exitCode, 0);
    // Right after the answer, the state file already holds 1.
    QCOMPARE(stateValue(state, send), QStringLiteral("1"));
    // Polls the file for up to 20 s until the simulator's own return to 2 is on disk.
    QTRY_COMPARE_WITH_TIMEOUT(stateValue(state, send), QStringLiteral("2"), 20000);
    // After the kill, only what was already written can come back.
    sim.kill();
    QVERIFY2(sim.start({QStringLiteral("--state"), state}), qPrintable(sim.lastError()));
    QCOMPARE(sim.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-Oqv"}, {send}).output.trimmed(),
             QStringLiteral("2"));
    QCOMPARE(sim.stop(), 0);
}

// A SET whose change cannot be saved gets no answer, so no client takes it for
// done; once the state can be written again the retry is answered.
void TestQsxSim::unsavedSetIsNotAcknowledged()
{
    QTemporaryDir dir;
    const QString folder = dir.filePath(QStringLiteral("state"));
    QVERIFY(QDir().mkpath(folder));
    const QString state = folder + QStringLiteral("/switch.state");
    QsxSim sim;
    QVERIFY2(sim.start({QStringLiteral("--state"), state}), qPrintable(sim.lastError()));
    // Removing the folder after start makes every later save fail.
    QVERIFY(QDir(folder).removeRecursively());
    // No retries, so the single unanswered request fails with a timeout.
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss")) + QStringList{"-r", "0"};
    const auto lost = sim.run(QStringLiteral("snmpset"), write, {sysContact, "s", "not on disk"});
    QVERIFY(lost.exitCode != 0);
    QVERIFY2(lost.errorOutput.contains(QStringLiteral("Timeout")), qPrintable(lost.errorOutput));
    // The simulator reports the failed save on its own stderr.
    QVERIFY2(sim.simErrorOutput().contains(QStringLiteral("cannot create a temporary file beside")),
             qPrintable(sim.simErrorOutput()));

    QVERIFY(QDir().mkpath(folder));
    // Once the folder exists again, the SET is retried until it is answered.
    QTRY_COMPARE_WITH_TIMEOUT(sim.run(QStringLiteral("snmpset"), write, {sysContact, "s", "on disk"}).exitCode, 0, 20000);
    // The state file shows that the answered SET was saved.
    QCOMPARE(stateValue(state, sysContact), QStringLiteral("\"on disk\""));
    QCOMPARE(sim.stop(), 0);
}

void TestQsxSim::usersFromPrivateFile()
{
    QTemporaryDir dir;
    const QString users = dir.filePath(QStringLiteral("users"));
    // CRLF line ends, a comment, a blank line and leading blanks must all be accepted. One user
    // has authentication and privacy, the other authentication only.
    QVERIFY(writePrivateFile(users, "# lab users\r\n"
                                    "alice:SHA:alice-auth:AES:alice-priv\r\n"
                                    "\n"
                                    "  carol:MD5:carol-auth\n"));
    QsxSim sim;
    QVERIFY2(sim.start({QStringLiteral("--user-file"), users}), qPrintable(sim.lastError()));
    // The first user writes sysName and the authentication-only user reads it back.
    QCOMPARE(sim.run(QStringLiteral("snmpset"), QsxSim::v3("alice", "SHA", "alice-auth", "AES", "alice-priv"),
                     {sysName, "s", "alice"})
                 .exitCode,
             0);
    QCOMPARE(sim.run(QStringLiteral("snmpget"), QsxSim::v3("carol", "MD5", "carol-auth") + QStringList{"-Oqv"}, {sysName})
                 .output.trimmed(),
             QStringLiteral("\"alice\""));
    QCOMPARE(sim.stop(), 0);

    // Refused: open to others, missing, and a bad line (named, not quoted).
    const QString open = dir.filePath(QStringLiteral("open"));
    // Adding ReadOther makes the file readable by others, which gets it refused.
    QVERIFY(writePrivateFile(open, "bob:SHA:bob-secret-1\n",
                             QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadOther));
    const QString bad = dir.filePath(QStringLiteral("bad"));
    QVERIFY(writePrivateFile(bad, "bob:SHA:bob-secret-1\nbob:SHA:short-9\"x\n"));
    const std::pair<QString, QString> refusals[] = {
        {open, "is open to other users; make it private with chmod 600"},
        {dir.filePath(QStringLiteral("missing")), "cannot open the user file"},
        {bad, "line 2: passwords must be 8 to 64"},
    };
    for (const auto &[path, message] : refusals) {
        const auto result = QsxSim::runSim({QStringLiteral("--user-file"), path});
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.errorOutput.contains(message), qPrintable(result.errorOutput));
        // The passwords in these files contain "secret", so none of them may appear in the
        // message.
        QVERIFY2(!result.errorOutput.contains(QStringLiteral("secret")), qPrintable(result.errorOutput));
    }
}

// The simulator holds its users' keys: no core dump unless QSX_CORE_DUMPS=1.
void TestQsxSim::noCoreDumpsUnlessAsked()
{
    rlimit before{};
    QVERIFY(::getrlimit(RLIMIT_CORE, &before) == 0);
    rlimit wide = before;
    wide.rlim_cur = before.rlim_max; // what the simulator would inherit from a shell that allows dumps
    QVERIFY(::setrlimit(RLIMIT_CORE, &wide) == 0);
    // Reads the target process's limits from /proc. mid(26) skips the fixed-width name column and
    // leaves the soft limit, hard limit and unit, as in "0 0 bytes".
    auto coreLimit = [](qint64 pid) {
        QFile limits(QStringLiteral("/proc/%1/limits").arg(pid));
        if (!limits.open(QIODevice::ReadOnly))
            return QString();
        for (const QString &line : QString::fromUtf8(limits.readAll()).split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("Max core file size")))
                return line.mid(26).simplified();
        return QString();
    };
    QString off;
    QString asked;
    {
        QsxSim sim;
        // If the start fails, the text stays empty and the final checks fail.
        if (sim.start())
            off = coreLimit(sim.processId());
        QCOMPARE(sim.stop(), 0);
    }
    // The simulator started next inherits the variable.
    qputenv("QSX_CORE_DUMPS", "1");
    {
        QsxSim sim;
        if (sim.start())
            asked = coreLimit(sim.processId());
        QCOMPARE(sim.stop(), 0);
    }
    // The variable and the limit are restored before the checks, because a failing QCOMPARE
    // returns at once.
    qunsetenv("QSX_CORE_DUMPS");
    ::setrlimit(RLIMIT_CORE, &before);
    // By default both the soft and the hard limit are 0.
    QCOMPARE(off, QStringLiteral("0 0 bytes"));
    // When asked, the soft limit stays at the inherited value, printed as "unlimited" when it is
    // infinite.
    QVERIFY2(asked.startsWith(wide.rlim_cur == RLIM_INFINITY ? QStringLiteral("unlimited ")
                                                              : QString::number(wide.rlim_cur) + QLatin1Char(' ')),
             qPrintable(asked));
}

void TestQsxSim::byteOrderMarkAccepted()
{
    // Some editors start a UTF-8 file with a byte-order mark.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("50-bom.sim")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The three bytes EF BB BF are the UTF-8 byte-order mark.
    file.write("\xEF\xBB\xBFscalar 1.3.6.1.4.1.32473.97.1.0 integer ro 42\n");
    file.close();
    QsxSim sim;
    QVERIFY2(sim.start({"--data", KvTestPaths::sourceDir() + QStringLiteral("/sim/data"), "--data", dir.path()}),
             qPrintable(sim.lastError()));
    const auto read = sim.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-Oqv"},
                              {QStringLiteral("1.3.6.1.4.1.32473.97.1.0")});
    QCOMPARE(read.output.trimmed(), QStringLiteral("42"));
    QCOMPARE(sim.stop(), 0);
}

void TestQsxSim::communitiesAndUsersFromConfig()
{
    QTemporaryDir dir;
    QFile config(dir.filePath(QStringLiteral("sim.conf")));
    QVERIFY(config.open(QIODevice::WriteOnly));
    // The keys are the option names without dashes. A comment may follow a value on the same line.
    config.write("# test switch\n"
                 "read-community lab-ro\n"
                 "write-community lab-rw   # comment\n"
                 "user alice:SHA:alice-auth:AES:alice-priv\n"
                 "user carol:MD5:carol-auth\n"
                 "no-default-users\n");
    config.close();
    QsxSim sim;
    QVERIFY2(sim.start({QStringLiteral("--config"), config.fileName()}), qPrintable(sim.lastError()));

    const QStringList alice = QsxSim::v3("alice", "SHA", "alice-auth", "AES", "alice-priv");
    const QStringList carol = QsxSim::v3("carol", "MD5", "carol-auth");
    // Both communities from the file work, and two v3 users from the file share the same sysName.
    QCOMPARE(sim.run(QStringLiteral("snmpget"), QsxSim::v2c("lab-ro"), {sysName}).exitCode, 0);
    QCOMPARE(sim.run(QStringLiteral("snmpset"), QsxSim::v2c("lab-rw"), {sysName, "s", "lab"}).exitCode, 0);
    QCOMPARE(sim.run(QStringLiteral("snmpset"), alice, {sysName, "s", "alice"}).exitCode, 0);
    QCOMPARE(sim.run(QStringLiteral("snmpget"), carol + QStringList{"-Oqv"}, {sysName}).output.trimmed(),
             QStringLiteral("\"alice\""));
    // The defaults are gone.
    QVERIFY(sim.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-r", "0"}, {sysName}).exitCode != 0);
    // no-default-users removed the built-in v3 users. With -r 0, the refusal shows as one quick
    // failure.
    QVERIFY(sim.run(QStringLiteral("snmpget"), QsxSim::v3ShaAes() + QStringList{"-r", "0"}, {sysName}).exitCode != 0);
    QCOMPARE(sim.stop(), 0);
}

void TestQsxSim::liveLinksKeepPanelAndIfTableInStep()
{
    QsxSim sim;
    // Link states change every 300 ms, driven by a fixed seed.
    QVERIFY2(sim.start({"--live-links", "--live-interval", "300", "--seed", "7"}), qPrintable(sim.lastError()));
    // One GET of the LEDs and every port's ifOperStatus: the agent answers a
    // request as a whole, never with a link change in the middle of it.
    QStringList objects{ledStatus};
    for (int port = 1; port <= 26; ++port)
        objects << QStringLiteral("%1.%2").arg(ifOperStatus).arg(port);
    // The last 26 lines are the ifOperStatus values. Everything before them is the LED octet
    // string, which -Oqvx may wrap, so it is joined and compacted.
    auto snapshot = [&sim, &objects]() {
        const auto read = sim.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-Oqvx"}, objects);
        QStringList lines = read.output.trimmed().split(QLatin1Char('\n'));
        const QStringList oper = lines.mid(qMax(0, lines.size() - 26));
        lines.resize(qMax(0, lines.size() - 26)); // the LED octets, over one or more lines
        return std::pair{compactHex(lines.join(QString())), oper};
    };
    const auto first = snapshot();
    std::pair<QString, QStringList> later = first;
    // Waits up to 10 s for the LED string to change, so at least one link change lies between the
    // two snapshots.
    QTRY_VERIFY_WITH_TIMEOUT((later = snapshot()).first != first.first, 10000);
    QCOMPARE(later.first.size(), 116);
    QCOMPARE(later.second.size(), 26);
    for (int port = 1; port <= 26; ++port) {
        // Octet offset of a port's LED: 2*port for ports 1 to 24, 50 for port 25 and 54 for port
        // 26. Port 3 is read at octet 6, that is hex digits 12 and 13.
        const int offset = port <= 24 ? 2 * port : (port == 25 ? 50 : 54);
        // "01" is the down pattern seen for port 4 in readSeededObjects. Any other value must go
        // with ifOperStatus 1 (up).
        const bool ledUp = later.first.mid(offset * 2, 2) != QStringLiteral("01");
        QCOMPARE(ledUp, later.second[port - 1] == QStringLiteral("1"));
    }
    QCOMPARE(sim.stop(), 0);
}

void TestQsxSim::benchTable()
{
    QsxSim sim;
    // Serves a bench table of 2000 rows.
    QVERIFY2(sim.start({"--bench-table", "2000"}), qPrintable(sim.lastError()));
    // -Cr50 asks for 50 repetitions per GETBULK.
    const auto walk = sim.run(QStringLiteral("snmpbulkwalk"), QsxSim::v2c() + QStringList{"-Oq", "-Cr50"},
                              {QStringLiteral("1.3.6.1.4.1.32473.99.1.1")});
    QCOMPARE(walk.exitCode, 0);
    // The walk ends where the table does.
    QStringList lines = walk.output.trimmed().split(QLatin1Char('\n'));
    // Five columns times 2000 rows gives 10,000 lines, and the last one is column 5 of row 2000.
    QCOMPARE(lines.size(), 5 * 2000);
    QVERIFY(lines.last().startsWith(QStringLiteral(".1.3.6.1.4.1.32473.99.1.1.5.2000 ")));
    // Past the last served object: endOfMibView.
    const auto end = sim.run(QStringLiteral("snmpgetnext"), QsxSim::v2c() + QStringList{"-Oq"},
                             {QStringLiteral("1.3.111.3")});
    // GETNEXT past everything served returns endOfMibView, which net-snmp prints as this text.
    QVERIFY2(end.output.contains(QStringLiteral("No more variables left in this MIB View")), qPrintable(end.output));
    QVERIFY(lines.contains(QStringLiteral(".1.3.6.1.4.1.32473.99.1.1.2.1234 \"bench-row-1234\"")));
    QVERIFY(lines.contains(QStringLiteral(".1.3.6.1.4.1.32473.99.1.1.4.1234 10.0.4.210")));
    // Column 5 of the bench table takes a write.
    QCOMPARE(sim.run(QStringLiteral("snmpset"), QsxSim::v2c("kelvoss"), {"1.3.6.1.4.1.32473.99.1.1.5.7", "i", "2"}).exitCode,
             0);
    QCOMPARE(sim.stop(), 0);
}

void TestQsxSim::slowAndLossyLink()
{
    // --delay: an answer 400 ms late misses a 200 ms time-out, not a 2 s one.
    const QStringList sysName{QStringLiteral("1.3.6.1.2.1.1.5.0")};
    QsxSim slow;
    QVERIFY2(slow.start({"--delay", "400"}), qPrintable(slow.lastError()));
    // -t sets the timeout in seconds and -r 0 allows no retries.
    QVERIFY(slow.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-t", "0.2", "-r", "0"}, sysName).exitCode != 0);
    QCOMPARE(slow.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-t", "2", "-r", "0"}, sysName).exitCode, 0);
    QCOMPARE(slow.stop(), 0);
    // --loss 100: no request is answered, whatever the retries.
    QsxSim lost;
    QVERIFY2(lost.start({"--loss", "100"}), qPrintable(lost.lastError()));
    // Two retries mean three tries, all of them lost.
    QVERIFY(lost.run(QStringLiteral("snmpget"), QsxSim::v2c() + QStringList{"-t", "0.2", "-r", "2"}, sysName).exitCode != 0);
    QCOMPARE(lost.stop(), 0);
}

// --refuse-writes: every SET, whatever it writes and however it is
// sent, gets the status asked for (by name or number), and nothing changes;
// reads go on.
void TestQsxSim::refusedWritesChangeNothing()
{
    const QStringList sysContactSet{sysContact, QStringLiteral("s"), QStringLiteral("refused")};
    const QStringList rowCreate{trusted(2, 30), QStringLiteral("a"), QStringLiteral("10.30.0.1"), trusted(3, 30),
                                QStringLiteral("i"), QStringLiteral("4")};
    // status is the argument given to --refuse-writes; shown is what net-snmp must print. The
    // numeric 5 is genErr.
    const struct
    {
        const char *status;
        const char *shown;
        QStringList credentials;
        QStringList bindings;
    } cases[] = {
        {"noAccess", "noAccess", QsxSim::v2c(QStringLiteral("kelvoss")), sysContactSet},
        {"commitFailed", "commitFailed", QsxSim::v3ShaAes(), rowCreate},
        {"5", "genErr", QsxSim::v2c(QStringLiteral("kelvoss")), rowCreate},
    };
    for (const auto &refusal : cases) {
        QsxSim sim;
        QVERIFY2(sim.start({QStringLiteral("--refuse-writes"), QString::fromLatin1(refusal.status)}),
                 qPrintable(sim.lastError()));
        // Reads through the default read community; the refusal applies to SETs only.
        const auto read = [&sim](const QString &oid) {
            return sim.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqv"), {oid}).output.trimmed();
        };
        const QString before = read(sysContact);
        const auto result = sim.run(QStringLiteral("snmpset"), refusal.credentials, refusal.bindings);
        QVERIFY2(result.exitCode != 0, refusal.status);
        QVERIFY2(result.errorOutput.contains(QLatin1String(refusal.shown)), qPrintable(result.errorOutput));
        QCOMPARE(read(sysContact), before);
        // Row 30 from the create case must not exist in any of the cases.
        QVERIFY2(read(trusted(2, 30)).contains(QStringLiteral("No Such Instance")), qPrintable(read(trusted(2, 30))));
        QCOMPARE(sim.stop(), 0);
    }
}

void TestQsxSim::absentCellHasNoInstance()
{
    // "-" in a row line leaves the column without an instance in that row,
    // even for a read-only column that new rows would otherwise fill with 0.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("50-gaps.sim")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Row 1 gives "-" for column 3; row 2 gives a value in every column.
    file.write("table  1.3.6.1.4.1.32473.98.1.1 index=integer\n"
               "column 1.3.6.1.4.1.32473.98.1.1.1 integer ro index=1\n"
               "column 1.3.6.1.4.1.32473.98.1.1.2 integer ro\n"
               "column 1.3.6.1.4.1.32473.98.1.1.3 integer ro\n"
               "row 1.3.6.1.4.1.32473.98.1.1 1 5 -\n"
               "row 1.3.6.1.4.1.32473.98.1.1 2 6 7\n");
    file.close();
    QsxSim sim;
    QVERIFY2(sim.start({"--data", KvTestPaths::sourceDir() + QStringLiteral("/sim/data"), "--data", dir.path()}),
             qPrintable(sim.lastError()));
    const auto walk = sim.run(QStringLiteral("snmpwalk"), QsxSim::v2c() + QStringList{"-Oq"},
                              {QStringLiteral("1.3.6.1.4.1.32473.98.1.1.3")});
    QCOMPARE(walk.exitCode, 0);
    // The walk of column 3 begins at row 2, so row 1 has no instance there.
    QCOMPARE(walk.output.trimmed().split(QLatin1Char('\n')).first(), QStringLiteral(".1.3.6.1.4.1.32473.98.1.1.3.2 7"));
    QCOMPARE(sim.stop(), 0);
}

void TestQsxSim::indexKinds()
{
    // Implied strings, OIDs with a length prefix and IPv6 addresses as index
    // components: rows are found by them and index columns read them back.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("50-kinds.sim")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The istring index runs to the end of the OID with no length. In the string,oid table the row
    // index is a length-1 string followed by a length-3 OID, 1.3.6. The IPv6 index is sixteen
    // octets followed by the integer 5.
    file.write("table  1.3.6.1.4.1.32473.98.3.1 index=istring\n"
               "column 1.3.6.1.4.1.32473.98.3.1.1 string ro index=1\n"
               "column 1.3.6.1.4.1.32473.98.3.1.2 integer ro\n"
               "row 1.3.6.1.4.1.32473.98.3.1 97.98.99 7\n"
               "table  1.3.6.1.4.1.32473.98.4.1 index=string,oid\n"
               "column 1.3.6.1.4.1.32473.98.4.1.2 oid ro index=2\n"
               "column 1.3.6.1.4.1.32473.98.4.1.3 integer ro\n"
               "row 1.3.6.1.4.1.32473.98.4.1 1.118.3.1.3.6 8\n"
               "table  1.3.6.1.4.1.32473.98.5.1 index=ipv6,integer\n"
               "column 1.3.6.1.4.1.32473.98.5.1.1 integer ro\n"
               "row 1.3.6.1.4.1.32473.98.5.1 254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1.5 9\n");
    file.close();
    QsxSim sim;
    QVERIFY2(sim.start({"--data", KvTestPaths::sourceDir() + QStringLiteral("/sim/data"), "--data", dir.path()}),
             qPrintable(sim.lastError()));
    const QStringList get = QsxSim::v2c() + QStringList{"-Oqv"};
    QCOMPARE(sim.run(QStringLiteral("snmpget"), get, {"1.3.6.1.4.1.32473.98.3.1.1.97.98.99"}).output.trimmed(),
             QStringLiteral("\"abc\""));
    QCOMPARE(sim.run(QStringLiteral("snmpget"), get, {"1.3.6.1.4.1.32473.98.3.1.2.97.98.99"}).output.trimmed(),
             QStringLiteral("7"));
    // -On prints the OID value numerically, as ".1.3.6".
    QCOMPARE(sim.run(QStringLiteral("snmpget"), get + QStringList{"-On"}, {"1.3.6.1.4.1.32473.98.4.1.2.1.118.3.1.3.6"})
                 .output.trimmed(),
             QStringLiteral(".1.3.6"));
    QCOMPARE(sim.run(QStringLiteral("snmpget"), get,
                     {"1.3.6.1.4.1.32473.98.5.1.1.254.128.0.0.0.0.0.0.0.0.0.0.0.0.0.1.5"})
                 .output.trimmed(),
             QStringLiteral("9"));
    QCOMPARE(sim.stop(), 0);

    // An implied component must be the last one.
    QFile bad(dir.filePath(QStringLiteral("50-kinds.sim")));
    QVERIFY(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // An implied string followed by an integer is refused.
    bad.write("table  1.3.6.1.4.1.32473.98.3.1 index=istring,integer\n");
    bad.close();
    const auto refused = QsxSim::runSim({QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data"), bad.fileName()});
    QVERIFY(refused.exitCode != 0);
    QVERIFY2(refused.errorOutput.contains(QLatin1String("must come last")), qPrintable(refused.errorOutput));
}

void TestQsxSim::indexColumnWrittenWithItsOwnValue()
{
    // Created and destroyed with both index columns carried as values.
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss"));
    // Row 7.3 is given 7 in column 1 and 3 in column 2, the same as its index parts. Column 8, its
    // status, is set to createAndGo and reads back as active(1).
    const auto created = m_sim.run(QStringLiteral("snmpset"), write,
                                   {cpuIpv6Rule(1, "7.3"), "i", "7", cpuIpv6Rule(2, "7.3"), "i", "3",
                                    cpuIpv6Rule(8, "7.3"), "i", "4"});
    QVERIFY2(created.exitCode == 0, qPrintable(created.errorOutput));
    QCOMPARE(getValue(QsxSim::v2c(), cpuIpv6Rule(2, "7.3")), QStringLiteral("3"));
    QCOMPARE(getValue(QsxSim::v2c(), cpuIpv6Rule(8, "7.3")), QStringLiteral("1"));
    const auto destroyed = m_sim.run(QStringLiteral("snmpset"), write,
                                     {cpuIpv6Rule(1, "7.3"), "i", "7", cpuIpv6Rule(2, "7.3"), "i", "3",
                                      cpuIpv6Rule(8, "7.3"), "i", "6"});
    QVERIFY2(destroyed.exitCode == 0, qPrintable(destroyed.errorOutput));
    QVERIFY(getValue(QsxSim::v2c(), cpuIpv6Rule(8, "7.3")).contains(QStringLiteral("No Such Instance")));
    // Alone, on a row that does not exist, it creates nothing.
    const auto missing = m_sim.run(QStringLiteral("snmpset"), write, {cpuIpv6Rule(1, "7.4"), "i", "7"});
    QVERIFY(missing.exitCode != 0);
    QVERIFY2(missing.errorOutput.contains(QStringLiteral("noCreation")), qPrintable(missing.errorOutput));
}

void TestQsxSim::followingTableRowsComeAndGo()
{
    // The priority table follows the 802.1v port table (index port.group).
    auto status = [](const char *index) { return QStringLiteral("1.3.6.1.2.1.17.7.1.5.2.1.3.") + index; };
    auto priority = [](const char *index) { return QStringLiteral("1.3.6.1.4.1.32473.12.16.1.2.1.1.") + index; };
    const QStringList write = QsxSim::v2c(QStringLiteral("kelvoss"));
    // Without the followed row no priority row is created.
    const auto alone = m_sim.run(QStringLiteral("snmpset"), write, {priority("7.5"), "i", "2"});
    QVERIFY2(alone.errorOutput.contains(QStringLiteral("noCreation")), qPrintable(alone.errorOutput));
    // Created with it, in the same request, and set there.
    const auto created = m_sim.run(QStringLiteral("snmpset"), write, {status("7.5"), "i", "4", priority("7.5"), "i", "2"});
    QVERIFY2(created.exitCode == 0, qPrintable(created.errorOutput));
    QCOMPARE(getValue(QsxSim::v2c(), priority("7.5")), QStringLiteral("2"));
    // Created with its default when the request does not set it.
    QVERIFY(m_sim.run(QStringLiteral("snmpset"), write, {status("7.6"), "i", "4"}).exitCode == 0);
    // A priority row created without a value takes -1.
    QCOMPARE(getValue(QsxSim::v2c(), priority("7.6")), QStringLiteral("-1"));
    // Destroyed with it.
    for (const char *index : {"7.5", "7.6"}) {
        // Destroying the followed row removes the priority row with it.
        QVERIFY(m_sim.run(QStringLiteral("snmpset"), write, {status(index), "i", "6"}).exitCode == 0);
        QVERIFY(getValue(QsxSim::v2c(), priority(index)).contains(QStringLiteral("No Such Instance")));
    }
}

void TestQsxSim::fixedEngineId()
{
    QsxSim sim;
    // The engine ID is given in hex. The client's -e must match it, and a value differing in the
    // last octet is refused.
    QVERIFY2(sim.start({"--engine-id", "800000000102030405"}), qPrintable(sim.lastError()));
    QCOMPARE(sim.run(QStringLiteral("snmpget"), QsxSim::v3ShaAes() + QStringList{"-e", "0x800000000102030405"}, {sysName})
                 .exitCode,
             0);
    QVERIFY(sim.run(QStringLiteral("snmpget"), QsxSim::v3ShaAes() + QStringList{"-e", "0x800000000102030406", "-r", "0"},
                    {sysName})
                .exitCode
            != 0);
    QCOMPARE(sim.stop(), 0);
}

// Runs the tests without a GUI, since only processes and sockets are involved.
QTEST_GUILESS_MAIN(TestQsxSim)
#include "tst_qsxsim.moc"
