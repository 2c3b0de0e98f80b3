// Bad input for the request engine: nobody listening, an agent answering
// garbage, impossible OIDs and addresses, wrong list kinds, and destruction
// with an answer outstanding. Each gives its error record or exception.

#include "common/KvLoopingAgent.h"
#include "common/KvSilentPort.h"
#include "common/KvTestWalks.h"
#include "common/SnmpdAgent.h"
#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/KvSNMPSession.h"
#include "support/KvException.h"

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QtTest>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

namespace {

// Answers every datagram with a burst of junk: random bytes, the request cut
// short, the request with bytes flipped, and an empty datagram.
class GarbageAgent
{
public:
    // Member order matters here: m_socket is built before m_thread, so the socket already exists
    // when the thread starts reading from it in run().
    GarbageAgent()
    {
        m_thread = std::thread([this] { run(); });
    }
    // Setting m_stop lets run() leave its loop within one 50 ms poll, or after the burst in
    // progress, so the join does not hang.
    ~GarbageAgent()
    {
        m_stop = true;
        m_thread.join();
    }
    // Test-thread accessors; m_requests is atomic because run() increments it on the agent thread
    // while the test reads it.
    unsigned short port() const { return m_socket.port(); }
    int requests() const { return m_requests; }

private:
    void run()
    {
        // A fixed seed makes the junk the same on every run, so a failure can be reproduced.
        std::mt19937 random(20261213);
        unsigned char buffer[65536];
        // Each datagram received gets 23 replies: 20 random ones, the first half of the request, a
        // corrupted copy and an empty datagram.
        while (!m_stop) {
            pollfd p{m_socket.fd(), POLLIN, 0};
            // Polling with a 50 ms timeout instead of blocking in recvfrom is what lets the loop
            // see m_stop and end.
            if (::poll(&p, 1, 50) <= 0)
                continue;
            sockaddr_in from{};
            socklen_t fromLen = sizeof from;
            const ssize_t n = ::recvfrom(m_socket.fd(), buffer, sizeof buffer, 0,
                                         reinterpret_cast<sockaddr *>(&from), &fromLen);
            // Only a datagram with at least one byte counts; because n > 0, the flipped copy below
            // is never empty and the modulo cannot divide by zero.
            if (n <= 0)
                continue;
            ++m_requests;
            auto send = [&](const unsigned char *data, size_t size) {
                ::sendto(m_socket.fd(), data, size, 0, reinterpret_cast<sockaddr *>(&from), fromLen);
            };
            for (int k = 0; k < 20; ++k) {
                // Sizes run from 0 to 1499 bytes; an empty vector is sent as an empty datagram and
                // skips the SEQUENCE marker.
                std::vector<unsigned char> junk(random() % 1500);
                for (auto &b : junk)
                    b = static_cast<unsigned char>(random());
                if (k % 4 == 1 && !junk.empty())
                    junk[0] = 0x30;     // looks like a SEQUENCE
                send(junk.data(), junk.size());
            }
            send(buffer, size_t(n) / 2);
            std::vector<unsigned char> flipped(buffer, buffer + n);
            // Each XOR value is between 1 and 255, so every flip changes its byte, unless the same
            // index is picked twice and reverts.
            for (int k = 0; k < 8; ++k)
                flipped[random() % flipped.size()] ^= static_cast<unsigned char>(1 + random() % 255);
            send(flipped.data(), flipped.size());
            send(buffer, 0);
        }
    }

    KvSilentPort m_socket;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_requests{0};
    std::thread m_thread;
};

// Switches a request to SNMPv3 with authentication and privacy, using MD5 and DES keyed from the
// two passwords given here.
void useV3(KvSNMPRequest &r)
{
    r.security.version = KvSNMPVersion::V3;
    r.security.securityModel = 3;
    r.security.securityLevel = KvSecurityLevel::AuthPriv;
    r.security.securityName = "md5des";
    r.security.authProtocol = KvAuthProtocol::HmacMD5;
    r.security.authPassword = "md5password";
    r.security.privProtocol = KvPrivProtocol::DES;
    r.security.privPassword = "despassword";
}

} // namespace

class TestRequestErrors : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void noAgent_data();
    void noAgent();
    void garbageAnswers_data();
    void garbageAnswers();
    void impossibleOid_data();
    void impossibleOid();
    void raisedBeforeSending_data();
    void raisedBeforeSending();
    void badKind();
    void destroyWithAnswerOutstanding();
    void walkThatGoesBackIsAnError_data();
    void walkThatGoesBackIsAnError();

private:
    QTemporaryDir m_dir;
};

// Creates the global session once, with its files in the temporary directory that lives as long as
// the test object.
void TestRequestErrors::initTestCase()
{
    CreateGlobalSession(m_dir.path().toStdString());
}

// Runs before every test function, so no device setting from one row carries over to the next; 100
// here is the 1 s that noAgent mentions, so the unit is hundredths of a second, as 700 is 7 s
// below.
void TestRequestErrors::init()
{
    CurrentDevice.reset();
    CurrentDevice.timeout = 100;
}

void TestRequestErrors::noAgent_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("async");
    QTest::newRow("v1 sync") << 0 << false;
    QTest::newRow("v2c async") << 1 << true;
    QTest::newRow("v3 sync (discovery fails)") << 3 << false;
    QTest::newRow("v3 async (discovery fails)") << 3 << true;
}

// With retries at 0 there is exactly one attempt, so every path reports a single time-out with
// code -405.
void TestRequestErrors::noAgent()
{
    QFETCH(int, version);
    QFETCH(bool, async);
    // A port from FreeUdpPort, to which no agent answers.
    CurrentDevice.device.port = FreeUdpPort();
    KvSNMPRequest request;
    request.retries = 0;
    if (version == 3)
        useV3(request);
    else
        request.security.version = uint8_t(version);
    request.variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, 2);
    std::vector<KvSNMPError> hooked;
    // The hook receives the errors that ReadStep and a failed StartReadStep report; asynchronous
    // completions go to the callback instead.
    request.errorHook = [&](const KvSNMPError &e) { hooked.push_back(e); };

    if (async) {
        std::vector<KvSNMPError> completed;
        const bool sent = request.StartReadStep(
            true, [&](void *, const KvSNMPError &e, KvSNMPVarList &) { completed.push_back(e); },
            nullptr);
        // For v3, StartReadStep returns false and reports through the hook, not through the
        // callback.
        if (version == 3) {
            // Discovery happens before the send and already failed.
            QVERIFY(!sent);
            QCOMPARE(hooked.size(), std::size_t(1));
            QCOMPARE(hooked[0].code, -405);
        } else {
            QVERIFY(sent);
            // The time-out fires (1 s, no retry; generous for a loaded machine).
            QTRY_COMPARE_WITH_TIMEOUT(completed.size(), std::size_t(1), 15000);
            QCOMPARE(completed[0].code, -405);
            QCOMPARE(completed[0].text, std::string("(SNMPClass) SNMP request timed out!"));
            QVERIFY(completed[0].finished);
            QCOMPARE(request.pending, 0);
        }
    } else {
        // more starts true so the assertion proves that ReadStep cleared it on failure.
        bool more = true;
        QVERIFY(!request.ReadStep(true, more));
        QVERIFY(!more);
        QCOMPARE(hooked.size(), std::size_t(1));
        QCOMPARE(hooked[0].code, -405);
        QCOMPARE(hooked[0].text, std::string("(SNMPClass) SNMP request timed out!"));
        // The first error of a fresh request carries serial 1, and the request keeps the same
        // number in errorSerial.
        QCOMPARE(hooked[0].serial, uint64_t(1));
        QCOMPARE(request.errorSerial, uint64_t(1));
    }
}

void TestRequestErrors::garbageAnswers_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<bool>("async");
    QTest::newRow("v2c sync") << 1 << false;
    QTest::newRow("v1 async") << 0 << true;
    QTest::newRow("v3 sync") << 3 << false;
}

// The request must survive 23 malformed replies per attempt and still end with exactly one
// time-out, leaving the row unset.
void TestRequestErrors::garbageAnswers()
{
    QFETCH(int, version);
    QFETCH(bool, async);
    GarbageAgent agent;
    CurrentDevice.device.port = agent.port();
    KvSNMPRequest request;
    // One retry means the agent is asked twice and sends two bursts of junk before the time-out.
    request.retries = 1;
    if (version == 3)
        useV3(request);
    else
        request.security.version = uint8_t(version);
    request.variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, 2);
    std::vector<KvSNMPError> errors;
    // Hook and callback share one vector, so the final size of 1 shows that the error came through
    // only one of the two paths.
    request.errorHook = [&](const KvSNMPError &e) { errors.push_back(e); };
    if (async) {
        QVERIFY(request.StartReadStep(
            true, [&](void *, const KvSNMPError &e, KvSNMPVarList &) { errors.push_back(e); },
            nullptr));
        QTRY_COMPARE_WITH_TIMEOUT(errors.size(), std::size_t(1), 15000);
        // Nothing left in flight that could report a second time.
        QTRY_COMPARE_WITH_TIMEOUT(request.pending, 0, 15000);
        // Flushes any queued report so that a second, late error would show up in the count below.
        QCoreApplication::processEvents();
    } else {
        bool more = true;
        QVERIFY(!request.ReadStep(true, more));
    }
    QCOMPARE(errors.size(), std::size_t(1));
    QCOMPARE(errors[0].code, -405);
    // At least one request reached the agent, so the junk was really sent back and the time-out is
    // not from an unreachable port.
    QVERIFY(agent.requests() >= 1);
    QCOMPARE(request.variables.Row(0).value, std::string(""));   // DisplayString: no value
}

void TestRequestErrors::impossibleOid_data()
{
    QTest::addColumn<QString>("oid");
    QString huge;
    // Each pass adds two characters, so the string stops at 100,000 as "1.1.…1." and the chop
    // leaves 99,999 characters ending in a digit.
    for (int i = 0; huge.size() < 100000; ++i)
        huge += QStringLiteral("1.");
    huge.chop(1);
    QTest::newRow("100,000 characters") << huge;
    QTest::newRow("100,000 digits") << QString(100000, QLatin1Char('7'));
    QTest::newRow("component above 2^32-1") << "1.3.6.1.4294967296";
    QTest::newRow("letters") << "1.3.six.1";
    QTest::newRow("double dot") << "1.3..6";
}

// A malformed OID is rejected before anything is sent: read steps report -417 through the hook,
// and Write returns it in its error argument.
void TestRequestErrors::impossibleOid()
{
    QFETCH(QString, oid);
    CurrentDevice.device.port = FreeUdpPort();
    KvSNMPRequest request;
    request.variables.AppendRow(oid.toStdString(), "Bad", 2, 6);
    // A value is set so that Write has something to encode and fails only on the OID.
    request.variables.Row(0).value = "1";
    std::vector<KvSNMPError> hooked;
    request.errorHook = [&](const KvSNMPError &e) { hooked.push_back(e); };
    bool more = false;
    QVERIFY(!request.ReadStep(true, more));
    QVERIFY(!request.StartReadStep(true, nullptr, nullptr));
    // Two hook calls: one from ReadStep and one from StartReadStep. Write reports through its
    // out-parameter, so the hook sees nothing more.
    QCOMPARE(hooked.size(), std::size_t(2));
    QCOMPARE(hooked[0].code, -417);
    QCOMPARE(hooked[0].text, std::string("(SNMPClass) Invalid Object Identifier!"));
    KvSNMPError error;
    QVERIFY(!request.Write(false, "", nullptr, more, error));
    QCOMPARE(error.code, -417);
    // No request was put in flight by any of the three calls.
    QCOMPARE(request.pending, 0);
}

void TestRequestErrors::raisedBeforeSending_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("first");
    QTest::addColumn<int>("code");
    // Rows with first set to true fail on the address; rows with first set to false use a valid
    // address and fail on the list kind.
    QTest::newRow("address with a blank") << "no such host" << 0 << true << -509;
    QTest::newRow("transport prefix in the address") << "tcp:127.0.0.1" << 0 << true << -509;
    QTest::newRow("get-next on a scalar list") << "127.0.0.1" << 0 << false << -510;
    QTest::newRow("get-next on a single instance") << "127.0.0.1" << 1 << false << -510;
}

// These cases throw KvException instead of calling a hook, in both the synchronous and the
// asynchronous entry point; the help context is the error code.
void TestRequestErrors::raisedBeforeSending()
{
    QFETCH(QString, address);
    QFETCH(int, kind);
    QFETCH(bool, first);
    QFETCH(int, code);
    CurrentDevice.device.address = address.toStdString();
    KvSNMPRequest request;
    request.variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, 2);
    request.variables.kind = uint8_t(kind);
    bool more = false;
    try {
        request.ReadStep(first, more);
        QFAIL("no exception");
    } catch (const KvException &e) {
        QCOMPARE(e.helpContext(), code);
        // The exception message matches ErrorText for the same code.
        QCOMPARE(std::string(e.what()), ErrorText(code));
    }
    try {
        request.StartReadStep(first, nullptr, nullptr);
        QFAIL("no exception");
    } catch (const KvException &e) {
        QCOMPARE(e.helpContext(), code);
    }
    // Both calls threw before sending, so nothing is pending.
    QCOMPARE(request.pending, 0);
}

// Kind 7 makes ReadStep report -515 through the hook, while Write throws it instead.
void TestRequestErrors::badKind()
{
    KvSNMPRequest request;
    request.variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, 6);
    request.variables.kind = 7;
    std::vector<KvSNMPError> hooked;
    request.errorHook = [&](const KvSNMPError &e) { hooked.push_back(e); };
    bool more = false;
    QVERIFY(!request.ReadStep(true, more));
    QCOMPARE(hooked.size(), std::size_t(1));
    QCOMPARE(hooked[0].code, -515);
    KvSNMPError error;
    try {
        request.Write(false, "", nullptr, more, error);
        QFAIL("no exception");
    } catch (const KvException &e) {
        QCOMPARE(e.helpContext(), -515);
    }
    // The failed calls left the row's access value of 6 as it was.
    QCOMPARE(request.variables.Row(0).access, 6u);
}

void TestRequestErrors::destroyWithAnswerOutstanding()
{
    CurrentDevice.device.port = FreeUdpPort();
    // Allocated on the heap so the test controls exactly when the destructor runs while the
    // request is still pending.
    auto *request = new KvSNMPRequest;
    request->timeout = 700;     // 7 s: the answer cannot come in time
    request->retries = 0;
    request->security.version = KvSNMPVersion::V2c;
    request->variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, 2);
    int completions = 0;
    QElapsedTimer sent;
    sent.start();
    QVERIFY(request->StartReadStep(
        true, [&](void *, const KvSNMPError &, KvSNMPVarList &) { ++completions; }, nullptr));
    // The destructor waits for the answer, processing events, up to its
    // limit of 6 s, and gives up before the 7 s time-out.
    bool loopRan = false;
    // A queued call runs only if the event loop turns, so loopRan becomes true only if the
    // destructor processed events while it waited.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [&loopRan] { loopRan = true; }, Qt::QueuedConnection);
    delete request;
    QVERIFY(loopRan);
    // The destructor gave up without delivering a completion.
    QCOMPARE(completions, 0);
    // The late time-out reaches nobody: look until well after it.
    QVERIFY(!QTest::qWaitFor([&] { return completions > 0; }, int(std::max<qint64>(0, 9000 - sent.elapsed()))));
}

void TestRequestErrors::walkThatGoesBackIsAnError_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("answer");   // after row 3; empty: the column ends quietly
    QTest::newRow("back to row 1") << "loop" << "1.3.6.1.4.1.32473.96.1.1.2.1";
    QTest::newRow("before the column") << "back" << "1.3.6.1.4.1.32473.96.1.1.1.7";
    QTest::newRow("0.0") << "zero" << "0.0";
    QTest::newRow("row 3 again") << "same" << "1.3.6.1.4.1.32473.96.1.1.2.3";
    QTest::newRow("the column ends") << "end" << QString();
}

// A walk whose answers stop going forward keeps the rows it read and ends
// with an error, with GET-NEXT and GETBULK, synchronously and
// asynchronously; a column that ends is no error.
void TestRequestErrors::walkThatGoesBackIsAnError()
{
    QFETCH(QString, mode);
    QFETCH(QString, answer);
    // The mode chosen by the data row decides what the agent answers after row 3 of the column.
    KvLoopingAgent agent(mode);
    QVERIFY2(agent.start(), qPrintable(agent.errorText()));
    CurrentDevice.device.port = agent.port();
    CurrentDevice.timeout = 500;    // the script starts a process for every row

    const std::vector<std::vector<std::string>> firstRows{{"1"}, {"2"}, {"3"}};
    // Repetitions 0 walks with GET-NEXT and 25 with GETBULK, and each runs synchronously and
    // asynchronously, four walks per data row.
    for (int repetitions : {0, 25}) {
        for (bool async : {false, true}) {
            KvNetSnmp::CloseAllSessions();   // forget a GETBULK refusal of the last walk
            KvSNMPRequest request;
            request.security.readCommunity = "public";
            request.maxRepetitions = repetitions;
            request.variables.kind = MVT_FMV;
            request.variables.AppendRow(KvLoopingAgent::Column, "Value", 2, KvAccess::readonly);
            const WalkResult walk = async ? walkAsync(request) : walkSync(request);
            const QByteArray where = QByteArray(async ? "async" : "sync") + " repetitions "
                + QByteArray::number(repetitions);
            // Every walk, failed or not, keeps the three rows it read before the answer that went
            // back.
            QVERIFY2(walk.rows == firstRows, where);
            if (answer.isEmpty()) {
                QVERIFY2(walk.ok && walk.errors.empty(), where);
                continue;
            }
            QVERIFY2(!walk.ok, where);
            QCOMPARE(walk.errors.size(), std::size_t(1));
            QCOMPARE(walk.errors[0].code, -417);
            // The error text names both the offending answer and the last good OID, row 3.
            QCOMPARE(QString::fromStdString(walk.errors[0].text),
                     QStringLiteral("(SNMPClass) Invalid Object Identifier! OID not increasing: %1 after "
                                    "1.3.6.1.4.1.32473.96.1.1.2.3")
                         .arg(answer));
            QVERIFY(walk.errors[0].finished);
        }
    }
}

// A QCoreApplication without a GUI is enough, and it provides the event loop that the QTRY macros,
// qWaitFor and the destructor depend on.
QTEST_GUILESS_MAIN(TestRequestErrors)
#include "tst_request_errors.moc"
