// Global session: boot counter file, defaults, private library state.

#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPCatalogue.h"
#include "snmp/KvSNMPSession.h"
#include "snmp/SnmpEventProcessor.h"
#include "support/KvException.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <cstring>

namespace {

// Exercises the global session start: the boot counter file that CreateGlobalSession reads and
// rewrites in a given directory, the defaults it writes into CurrentDevice, the SNMP event
// processor it leaves running, and the protocol and status tables of KvNetSnmp. The counter file
// holds one line per engine: the engine ID in hex, a space and its boot count; engineHex gives the
// hex of KvEngineID for building such lines. main doubles as a child-process entry: with the
// count-boots switch it only counts boots, which concurrentStartsAllCount uses to run several
// counters at the same time.
QByteArray engineHex()
{
    return QByteArray(KvEngineID).toHex();
}

// Returns an empty array when the file cannot be opened, so a missing file and an empty one read
// alike.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

// A failing QVERIFY here returns only from this helper; the calling test records the failure and
// goes on to its own checks.
void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
}

// Child process of concurrentStartsAllCount: counts `count` boots in the
// counter file `file`, as that many module starts would.
constexpr const char *kCountBootsSwitch = "--count-boots";

// Calls CountEngineBoot count times on the same file and engine ID; any result other than Ok ends
// the child with exit code 1, which the parent checks.
int countBoots(const char *file, int count)
{
    for (int i = 0; i < count; ++i) {
        uint32_t boots = 0;
        if (CountEngineBoot(file, KvEngineID, boots) != KvBootCounter::Ok)
            return 1;
    }
    return 0;
}

} // namespace

class TestSession : public QObject
{
    Q_OBJECT

private slots:
    void bootCounter_data();
    void bootCounter();
    void unwritableDirectory();
    void secondStartCounts();
    void concurrentStartsAllCount();
    void defaultsAndPump();
    void protocolNumbering_data();
    void protocolNumbering();
    void libraryStatusMapping_data();
    void libraryStatusMapping();
};

void TestSession::bootCounter_data()
{
    QTest::addColumn<QByteArray>("before");     // "-" for no file
    QTest::addColumn<int>("error");             // expected exception code, 0 for none
    QTest::addColumn<QByteArray>("after");      // expected file afterwards (when no error)

    const QByteArray me = engineHex();
    // A first start with no file writes a line with count 1; an existing entry is incremented,
    // e.g. 41 becomes 42.
    QTest::newRow("first start, no file") << QByteArray("-") << 0 << me + " 1\n";
    QTest::newRow("entry found") << me + " 41\n" << 0 << me + " 42\n";
    // Lines of other engines stay in place, and the own entry is appended after them.
    QTest::newRow("other engine kept") << QByteArray("0a0b 7\n") << 0
                                       << QByteArray("0a0b 7\n") + me + " 1\n";
    QTest::newRow("blank lines ignored") << "\n\n" + me + " 3\n\n" << 0 << me + " 4\n";
    QTest::newRow("empty file") << QByteArray("") << 0 << me + " 1\n";
    // At 2147483647 (2^31-1) the count is not incremented, so it cannot wrap; a larger stored
    // value is rejected as unreadable.
    QTest::newRow("at the maximum the counter stays")
        << me + " 2147483647\n" << 0 << me + " 2147483647\n";
    // Any content that does not parse (garbage, a non-number, an odd-length hex ID, 5000 bytes of
    // 0xff) makes the start raise LoadBootCounter.
    QTest::newRow("garbage") << QByteArray("\x01\x02 not a counter\n") << int(KvErr::LoadBootCounter)
                             << QByteArray();
    QTest::newRow("boots not a number") << me + " twelve\n" << int(KvErr::LoadBootCounter)
                                        << QByteArray();
    QTest::newRow("boots beyond 2^31-1") << me + " 99999999999\n" << int(KvErr::LoadBootCounter)
                                         << QByteArray();
    QTest::newRow("odd hex engine ID") << QByteArray("abc 1\n") << int(KvErr::LoadBootCounter)
                                       << QByteArray();
    QTest::newRow("binary junk") << QByteArray(5000, '\xff') << int(KvErr::LoadBootCounter)
                                 << QByteArray();
}

void TestSession::bootCounter()
{
    QFETCH(QByteArray, before);
    QFETCH(int, error);
    QFETCH(QByteArray, after);

    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(KvBootCounterFileName));
    // "-" marks a row with no counter file at all.
    if (before != "-")
        writeFile(file, before);

    int raised = 0;
    QString message;
    try {
        CreateGlobalSession(dir.path().toStdString());
    } catch (const KvException &e) {
        raised = e.helpContext();
        message = QString::fromStdString(e.what());
    }
    QCOMPARE(raised, error);
    if (error) {
        QCOMPARE(message, QString::fromStdString(ErrorText(error)));
        QCOMPARE(readAll(file), before);    // a file we cannot read is left alone
        return;
    }
    QCOMPARE(readAll(file), after);
    // The library writes nothing of its own next to the counter.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QString::fromLatin1(KvBootCounterFileName)});
}

void TestSession::unwritableDirectory()
{
    // The counter's place is taken by a directory: it cannot be opened (boots
    // count from 0) and the new value cannot be stored.
    QTemporaryDir dir;
    QVERIFY(QDir(dir.path()).mkdir(QString::fromLatin1(KvBootCounterFileName)));
    try {
        CreateGlobalSession(dir.path().toStdString());
        QFAIL("no exception");
    } catch (const KvException &e) {
        // The failure is reported as SaveBootCounter, not LoadBootCounter: a counter that cannot
        // be opened does not raise, only the failed write does.
        QCOMPARE(e.helpContext(), int(KvErr::SaveBootCounter));
        QCOMPARE(QString::fromStdString(e.what()),
                 QStringLiteral("Error when saving SNMP engine boots counter!"));
    }
}

void TestSession::secondStartCounts()
{
    QTemporaryDir dir;
    CreateGlobalSession(dir.path().toStdString());
    // Each CreateGlobalSession in the same directory counts one boot, and GlobalEngineBoots
    // reports the value from the latest start.
    QCOMPARE(GlobalEngineBoots(), 1u);
    CreateGlobalSession(dir.path().toStdString());
    QCOMPARE(GlobalEngineBoots(), 2u);
    uint32_t boots = 0;
    QCOMPARE(GetBootCounter(dir.filePath(QString::fromLatin1(KvBootCounterFileName)).toStdString(),
                            KvEngineID, boots),
             0);
    QCOMPARE(boots, 2u);
    // GetBootCounter only reads: a missing file yields CannotOpen and sets boots to 0 rather than
    // leaving the previous 2.
    QCOMPARE(GetBootCounter(dir.filePath(QStringLiteral("missing")).toStdString(), KvEngineID, boots),
             KvBootCounter::CannotOpen);
    QCOMPARE(boots, 0u);
}

void TestSession::concurrentStartsAllCount()
{
    // Several modules starting at once each count their boot.
    QTemporaryDir dir;
    const QString file = dir.filePath(QString::fromLatin1(KvBootCounterFileName));
    // Six children each count 25 boots, so the file must end at exactly 150 if no increment is
    // lost between processes.
    constexpr int processes = 6;
    constexpr int boots = 25;
    std::vector<std::unique_ptr<QProcess>> children;
    for (int i = 0; i < processes; ++i) {
        auto child = std::make_unique<QProcess>();
        child->setProcessChannelMode(QProcess::ForwardedChannels);
        // The test binary itself is the child; main recognises the switch before any Qt setup.
        child->start(QCoreApplication::applicationFilePath(),
                     {QString::fromLatin1(kCountBootsSwitch), file, QString::number(boots)});
        QVERIFY(child->waitForStarted());
        children.push_back(std::move(child));
    }
    for (auto &child : children) {
        QVERIFY(child->waitForFinished(60000));
        QCOMPARE(child->exitStatus(), QProcess::NormalExit);
        QCOMPARE(child->exitCode(), 0);
    }
    uint32_t stored = 0;
    QCOMPARE(GetBootCounter(file.toStdString(), KvEngineID, stored), KvBootCounter::Ok);
    QCOMPARE(stored, uint32_t(processes * boots));
    // The lock file goes with the last start.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QString::fromLatin1(KvBootCounterFileName)});
}

void TestSession::defaultsAndPump()
{
    QTemporaryDir dir;
    // Non-default values are set first, so the checks below show that CreateGlobalSession
    // overwrites CurrentDevice instead of keeping what was there.
    CurrentDevice.device.address = "10.0.0.1";
    CurrentDevice.security.version = 3;
    CurrentDevice.security.authPassword = "secret12";
    CurrentDevice.timeout = 500;
    CreateGlobalSession(dir.path().toStdString());

    QVERIFY(GlobalSessionCreated());
    QCOMPARE(CurrentDevice.device.address, std::string("127.0.0.1"));
    QCOMPARE(CurrentDevice.device.port, (unsigned short)161);
    QVERIFY(CurrentDevice.scope.contextEngineID.empty());
    QVERIFY(CurrentDevice.scope.contextName.empty());
    const KvSNMPSecurity &s = CurrentDevice.security;
    QCOMPARE(s.version, (uint8_t)0);
    QCOMPARE(s.readCommunity, std::string("tarnup"));
    QCOMPARE(s.writeCommunity, std::string("kelvoss"));
    QCOMPARE(s.securityModel, 1);
    QCOMPARE(s.securityLevel, 1);
    QVERIFY(s.securityName.empty() && s.authPassword.empty() && s.privPassword.empty());
    QCOMPARE(s.authProtocol, 1);
    QCOMPARE(s.privProtocol, 1);
    QCOMPARE(CurrentDevice.timeout, 100u);

    // The session leaves the event processor active; Stop and Start are both checked, and it is
    // started again so that later tests find it running.
    QVERIFY(SnmpEventProcessor::instance());
    QVERIFY(SnmpEventProcessor::instance()->isActive());
    SnmpEventProcessor::instance()->Stop();
    QVERIFY(!SnmpEventProcessor::instance()->isActive());
    SnmpEventProcessor::instance()->Start();
}

void TestSession::protocolNumbering_data()
{
    QTest::addColumn<bool>("auth");
    QTest::addColumn<int>("number");
    QTest::addColumn<bool>("supported");
    // Rows with auth true ask AuthProtocolSupported, the others PrivProtocolSupported.
    // Authentication numbers 1 to 7 are accepted and 0 and 8 are not; privacy numbers 1, 2, 4 and
    // 20 to 24 are accepted, and 3, 5 and 9 are not.
    QTest::newRow("auth none") << true << 1 << true;
    QTest::newRow("HMAC-MD5") << true << 2 << true;
    QTest::newRow("HMAC-SHA") << true << 3 << true;
    QTest::newRow("SHA-224") << true << 4 << true;
    QTest::newRow("SHA-256") << true << 5 << true;
    QTest::newRow("SHA-384") << true << 6 << true;
    QTest::newRow("SHA-512") << true << 7 << true;
    QTest::newRow("auth 8") << true << 8 << false;
    QTest::newRow("auth 0") << true << 0 << false;
    QTest::newRow("priv none") << false << 1 << true;
    QTest::newRow("DES") << false << 2 << true;
    QTest::newRow("3DES (not in this library)") << false << 3 << false;
    QTest::newRow("AES-128") << false << 4 << true;
    QTest::newRow("IDEA (not in this library)") << false << 9 << false;
    QTest::newRow("AES-192") << false << 20 << true;
    QTest::newRow("AES-256") << false << 21 << true;
    QTest::newRow("AES-128 3DES key extension") << false << 22 << true;
    QTest::newRow("AES-192 3DES key extension") << false << 23 << true;
    QTest::newRow("AES-256 3DES key extension") << false << 24 << true;
    QTest::newRow("priv 5") << false << 5 << false;
}

void TestSession::protocolNumbering()
{
    QFETCH(bool, auth);
    QFETCH(int, number);
    QFETCH(bool, supported);
    QCOMPARE(auth ? KvNetSnmp::AuthProtocolSupported(number) : KvNetSnmp::PrivProtocolSupported(number),
             supported);
}

void TestSession::libraryStatusMapping_data()
{
    QTest::addColumn<int>("netsnmp");
    QTest::addColumn<int>("code");
    // Each net-snmp error is first turned into a library status by MapNetSnmpError, then into the
    // module code; an error without its own entry, such as SNMPERR_TLS_NO_CERTIFICATE, ends at
    // -401.
    QTest::newRow("success") << int(SNMPERR_SUCCESS) << 0;
    QTest::newRow("time-out") << int(SNMPERR_TIMEOUT) << -405;
    QTest::newRow("unknown user") << int(SNMPERR_UNKNOWN_USER_NAME) << -304;
    QTest::newRow("unsupported level") << int(SNMPERR_UNSUPPORTED_SEC_LEVEL) << -303;
    QTest::newRow("wrong digest") << int(SNMPERR_AUTHENTICATION_FAILURE) << -308;
    QTest::newRow("not in time window") << int(SNMPERR_NOT_IN_TIME_WINDOW) << -311;
    QTest::newRow("decryption") << int(SNMPERR_DECRYPTION_ERR) << -306;
    QTest::newRow("unknown engine ID") << int(SNMPERR_UNKNOWN_ENG_ID) << -310;
    QTest::newRow("USM encryption") << int(SNMPERR_USM_ENCRYPTIONERROR) << -305;
    QTest::newRow("USM parse") << int(SNMPERR_USM_PARSEERROR) << -309;
    QTest::newRow("security model") << int(SNMPERR_UNKNOWN_SEC_MODEL) << -201;
    QTest::newRow("invalid message") << int(SNMPERR_INVALID_MSG) << -204;
    QTest::newRow("parse error") << int(SNMPERR_ASN_PARSE_ERR) << -207;
    QTest::newRow("bad OID") << int(SNMPERR_LONG_OID) << -417;
    QTest::newRow("send failed") << int(SNMPERR_BAD_SENDTO) << -422;
    QTest::newRow("not known") << int(SNMPERR_TLS_NO_CERTIFICATE) << -401;
}

void TestSession::libraryStatusMapping()
{
    QFETCH(int, netsnmp);
    QFETCH(int, code);
    QCOMPARE(MapLibraryStatus(KvNetSnmp::MapNetSnmpError(netsnmp)).code, code);
}

int main(int argc, char **argv)
{
    // The child-mode check runs before QCoreApplication is built, so a child only counts boots and
    // exits. std::atoi gives 0 for a non-numeric count, and countBoots then counts nothing and
    // returns 0.
    if (argc == 4 && std::strcmp(argv[1], kCountBootsSwitch) == 0)
        return countBoots(argv[2], std::atoi(argv[3]));
    QCoreApplication app(argc, argv);
    TestSession test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_session.moc"
