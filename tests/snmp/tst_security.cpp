// The library bridge against net-snmp's own agent: communities, SNMPv3 users
// and protocols, and the status each failure maps to.

#include "common/SnmpdAgent.h"
#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPCatalogue.h"
#include "snmp/KvSNMPSession.h"
#include "snmp/SnmpEventProcessor.h"
#include "support/KvException.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Runs real SNMP exchanges against a locally started snmpd agent and checks which library status
// each set of credentials produces. v3Target fills a KvExchangeTarget, getPdu wraps a command for
// one OID, and syncGet sends it through KvNetSnmp::SendSync and copies the sysName string out of
// the reply. initTestCase must run first: it creates the global session in a temporary directory
// and starts the agent, whose port every test reads. Data-driven rows cover accepted reads,
// failures mapped through MapLibraryStatus, per-operation communities, address validation and
// asynchronous delivery through the event loop; the reads expect the agent's sysName to be
// "interop-agent".
const char *const SysName = "1.3.6.1.2.1.1.5.0";

// Builds a loopback target on the given port with every SNMPv3 security field taken from the
// arguments; callers override version and community afterwards when a row is not v3. Level and
// protocol numbers are stored unchanged, so rows can pass values such as level 7 or auth protocol
// 12.
KvExchangeTarget v3Target(unsigned short port, const std::string &user, int level, int auth,
                          const std::string &authPw, int priv, const std::string &privPw)
{
    KvExchangeTarget t;
    t.device = {"127.0.0.1", port};
    t.security.version = KvSNMPVersion::V3;
    t.security.securityModel = 3;
    t.security.securityName = user;
    t.security.securityLevel = level;
    t.security.authProtocol = auth;
    t.security.authPassword = authPw;
    t.security.privProtocol = priv;
    t.security.privPassword = privPw;
    // A short timeout with no retries lets the rows that expect a time-out finish after a single
    // attempt instead of waiting through resends.
    t.timeout = 100;
    t.retries = 0;
    return t;
}

// Creates a PDU of the given command for t and adds the OID with a null value, as a GET needs. If
// ParseOid rejects the text, the PDU is returned with no variable at all.
netsnmp_pdu *getPdu(const KvExchangeTarget &t, const char *oidText, int command = SNMP_MSG_GET)
{
    netsnmp_pdu *pdu = KvNetSnmp::CreatePdu(command, t);
    oid name[MAX_OID_LEN];
    size_t length = 0;
    if (KvNetSnmp::ParseOid(oidText, name, &length))
        snmp_add_null_var(pdu, name, length);
    return pdu;
}

// Status of a synchronous GET of sysName; *text gets the value on success.
int syncGet(const KvExchangeTarget &t, std::string *text = nullptr)
{
    netsnmp_pdu *response = nullptr;
    KvSNMPDevice responder;
    // SendSync fills the responder, but nothing here reads it; only the status and the reply
    // matter.
    const int status = KvNetSnmp::SendSync(t, getPdu(t, SysName), &response, &responder);
    // A reply is freed whenever one is present, whatever the status. The text is copied only when
    // the first variable is an OCTET STRING, using val_len because the value carries its own
    // length.
    if (response) {
        if (text && response->variables && response->variables->type == ASN_OCTET_STR)
            *text = std::string(reinterpret_cast<const char *>(response->variables->val.string),
                                response->variables->val_len);
        snmp_free_pdu(response);
    }
    return status;
}

} // namespace

class TestSecurity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void reads_data();
    void reads();
    void failures_data();
    void failures();
    void changedPasswordTakesEffect();
    void communityPerOperation();
    void invalidAddress_data();
    void invalidAddress();
    void asyncDeliveredFromEventLoop();

private:
    QTemporaryDir m_dir;
    SnmpdAgent m_agent;
};

// Places the boot counter in the temporary directory, then starts the agent; a failed start stops
// the whole test case with the agent's own error text, since every other test needs its port.
void TestSecurity::initTestCase()
{
    CreateGlobalSession(m_dir.path().toStdString());
    if (!m_agent.start())
        QFAIL(qPrintable(m_agent.errorText()));
}

void TestSecurity::reads_data()
{
    // Columns: version number (0 for v1, 1 for v2c, 3 for v3), user or community, security level,
    // auth protocol, auth password, privacy protocol, privacy password. Protocol numbers follow
    // the table checked in tst_session, e.g. 5 is SHA-256 and 21 is AES-256.
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("auth");
    QTest::addColumn<QString>("authPw");
    QTest::addColumn<int>("priv");
    QTest::addColumn<QString>("privPw");
    QTest::newRow("v1") << 0 << "public" << 1 << 1 << "" << 1 << "";
    QTest::newRow("v2c") << 1 << "public" << 1 << 1 << "" << 1 << "";
    QTest::newRow("v3 authNoPriv SHA") << 3 << "authonly" << 2 << 3 << "authpassword" << 1 << "";
    QTest::newRow("v3 MD5+DES") << 3 << "md5des" << 3 << 2 << "md5password" << 2 << "despassword";
    QTest::newRow("v3 SHA+AES-128") << 3 << "shaaes" << 3 << 3 << "shapassword" << 4 << "aespassword";
    QTest::newRow("v3 SHA-256+AES-256") << 3 << "sha256aes256" << 3 << 5 << "sha256password" << 21
                                        << "aes256password";
}

void TestSecurity::reads()
{
    QFETCH(int, version);
    QFETCH(QString, user);
    QFETCH(int, level);
    QFETCH(int, auth);
    QFETCH(QString, authPw);
    QFETCH(int, priv);
    QFETCH(QString, privPw);
    KvExchangeTarget t = v3Target(m_agent.port(), user.toStdString(), level, auth,
                                  authPw.toStdString(), priv, privPw.toStdString());
    // The row's version replaces the V3 set by v3Target, and the user doubles as the read
    // community, so the v1 and v2c rows send "public".
    t.security.version = uint8_t(version);
    t.security.readCommunity = user.toStdString();
    std::string text;
    QCOMPARE(syncGet(t, &text), 0);
    // Every accepted credential set must read back the same sysName value from the agent.
    QCOMPARE(text, std::string("interop-agent"));
}

void TestSecurity::failures_data()
{
    QTest::addColumn<int>("version");
    QTest::addColumn<QString>("user");
    QTest::addColumn<int>("level");
    QTest::addColumn<int>("auth");
    QTest::addColumn<QString>("authPw");
    QTest::addColumn<int>("priv");
    QTest::addColumn<QString>("privPw");
    QTest::addColumn<int>("code");

    // A wrong community gets no answer, so it surfaces as a time-out (-405) rather than an
    // authentication error; a wrong privacy password also ends in -405.
    QTest::newRow("wrong community: time-out") << 1 << "nobody" << 1 << 1 << "" << 1 << "" << -405;
    QTest::newRow("unknown user") << 3 << "ghost" << 3 << 3 << "shapassword" << 4 << "aespassword"
                                  << -304;
    QTest::newRow("wrong auth password") << 3 << "shaaes" << 3 << 3 << "wrongpassword" << 4
                                         << "aespassword" << -308;
    QTest::newRow("wrong auth protocol") << 3 << "shaaes" << 3 << 2 << "shapassword" << 4
                                         << "aespassword" << -308;
    QTest::newRow("wrong privacy password: time-out") << 3 << "shaaes" << 3 << 3 << "shapassword"
                                                      << 4 << "wrongpassword" << -405;
    // Asking authPriv (level 3) of a user the agent holds as authNoPriv maps to -303, the same
    // code as authPriv with privacy protocol 1 or level 7.
    QTest::newRow("authNoPriv user asked for authPriv")
        << 3 << "authonly" << 3 << 3 << "authpassword" << 4 << "aespassword" << -303;
    // Privacy numbers 9 and 3 are the ones PrivProtocolSupported reports as unsupported in
    // tst_session; both map to -313.
    QTest::newRow("IDEA is not available") << 3 << "md5des" << 3 << 2 << "md5password" << 9
                                           << "despassword" << -313;
    QTest::newRow("3DES is not available") << 3 << "md5des" << 3 << 2 << "md5password" << 3
                                           << "despassword" << -313;
    QTest::newRow("unknown auth protocol") << 3 << "md5des" << 2 << 12 << "md5password" << 1 << ""
                                           << -312;
    QTest::newRow("authPriv without privacy protocol")
        << 3 << "md5des" << 3 << 2 << "md5password" << 1 << "" << -303;
    QTest::newRow("level 7") << 3 << "md5des" << 7 << 2 << "md5password" << 1 << "" << -303;
    // A too-short auth password maps to -307 and a too-short privacy password to -305.
    QTest::newRow("short auth password") << 3 << "md5des" << 2 << 2 << "short" << 1 << "" << -307;
    QTest::newRow("short privacy password") << 3 << "md5des" << 3 << 2 << "md5password" << 2
                                            << "short" << -305;
    // Version number 2 is neither v1 (0), v2c (1) nor v3 (3) and maps to -412.
    QTest::newRow("version 2 does not exist") << 2 << "public" << 1 << 1 << "" << 1 << "" << -412;
}

void TestSecurity::failures()
{
    QFETCH(int, version);
    QFETCH(QString, user);
    QFETCH(int, level);
    QFETCH(int, auth);
    QFETCH(QString, authPw);
    QFETCH(int, priv);
    QFETCH(QString, privPw);
    QFETCH(int, code);
    KvExchangeTarget t = v3Target(m_agent.port(), user.toStdString(), level, auth,
                                  authPw.toStdString(), priv, privPw.toStdString());
    t.security.version = uint8_t(version);
    t.security.readCommunity = user.toStdString();
    // Only the status matters here, so syncGet gets no text pointer. The mapped text must equal
    // ErrorText of the expected code, which keeps codes and messages in step.
    const KvMappedStatus mapped = MapLibraryStatus(syncGet(t));
    QCOMPARE(mapped.code, code);
    QCOMPARE(mapped.text, ErrorText(code));
}

void TestSecurity::changedPasswordTakesEffect()
{
    // The same user alternates between correct and wrong passwords; the good exchange after each
    // bad one checks that a failed attempt does not spoil later requests made with the right
    // password.
    KvExchangeTarget good = v3Target(m_agent.port(), "md5des", 3, 2, "md5password", 2, "despassword");
    KvExchangeTarget bad = good;
    bad.security.authPassword = "notthepassword";
    QCOMPARE(syncGet(good), 0);
    QCOMPARE(MapLibraryStatus(syncGet(bad)).code, -308);
    QCOMPARE(syncGet(good), 0);
    // A privacy change as well (the agent cannot decrypt: no answer).
    KvExchangeTarget badPriv = good;
    badPriv.security.privPassword = "notthepassword";
    QCOMPARE(MapLibraryStatus(syncGet(badPriv)).code, -405);
    QCOMPARE(syncGet(good), 0);
}

void TestSecurity::communityPerOperation()
{
    // Reads use the read community and writes the write community.
    KvExchangeTarget t;
    t.device = {"127.0.0.1", m_agent.port()};
    t.security.version = KvSNMPVersion::V2c;
    t.security.readCommunity = "public";
    t.security.writeCommunity = "private";
    t.timeout = 100;
    t.retries = 0;
    // A v2c SET of sysLocation to the three-byte string "lab"; with write community "private" the
    // agent accepts it.
    netsnmp_pdu *set = KvNetSnmp::CreatePdu(SNMP_MSG_SET, t);
    oid name[MAX_OID_LEN];
    size_t length = 0;
    QVERIFY(KvNetSnmp::ParseOid("1.3.6.1.2.1.1.6.0", name, &length));
    snmp_pdu_add_variable(set, name, length, ASN_OCTET_STR, "lab", 3);
    netsnmp_pdu *response = nullptr;
    KvSNMPDevice responder;
    // After success the responder must hold the agent's address and port as seen on the reply.
    QCOMPARE(KvNetSnmp::SendSync(t, set, &response, &responder), 0);
    snmp_free_pdu(response);
    QCOMPARE(responder.address, std::string("127.0.0.1"));
    QCOMPARE(responder.port, m_agent.port());

    // The same write with the read community as write community is refused.
    t.security.writeCommunity = "public";
    // name and length still hold the sysLocation OID parsed above, so only the PDU is rebuilt.
    set = KvNetSnmp::CreatePdu(SNMP_MSG_SET, t);
    snmp_pdu_add_variable(set, name, length, ASN_OCTET_STR, "lab", 3);
    const int status = KvNetSnmp::SendSync(t, set, &response, &responder);
    // A refused SET may or may not bring back a reply PDU, so it is freed only when present.
    if (response)
        snmp_free_pdu(response);
    QCOMPARE(MapLibraryStatus(status).code, -106);  // noAccess
}

void TestSecurity::invalidAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("valid");
    // Plain IPv4, IPv6 with or without brackets and a host name must pass; an empty string, a
    // transport prefix, an embedded blank, a port suffix and a 300-character name must be
    // rejected.
    QTest::newRow("IPv4") << "127.0.0.1" << true;
    QTest::newRow("IPv6") << "::1" << true;
    QTest::newRow("bracketed IPv6") << "[::1]" << true;
    QTest::newRow("host name") << "localhost" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("transport prefix") << "tcp:127.0.0.1" << false;
    QTest::newRow("blank inside") << "bad host" << false;
    QTest::newRow("port in text") << "127.0.0.1:161" << false;
    QTest::newRow("very long") << QString(300, QLatin1Char('a')) << false;
}

void TestSecurity::invalidAddress()
{
    QFETCH(QString, address);
    QFETCH(bool, valid);
    // The port is fixed at 161; only the address text varies.
    KvSNMPDevice device{address.toStdString(), 161};
    try {
        // An accepted address returns normally and the row must be valid; a rejected one throws a
        // KvException that must carry -509 and this exact message. A valid row that throws fails
        // on !valid in the catch.
        KvNetSnmp::CheckAddress(device);
        QVERIFY(valid);
    } catch (const KvException &e) {
        QVERIFY(!valid);
        QCOMPARE(e.helpContext(), -509);
        QCOMPARE(QString::fromStdString(e.what()), QStringLiteral("Invalid IP Address or DNS name!"));
    }
}

void TestSecurity::asyncDeliveredFromEventLoop()
{
    // The same SHA+AES-128 credentials as the reads row. The callback counts its calls and records
    // status and value through captured references, which stay alive because the test waits for
    // delivery.
    KvExchangeTarget t = v3Target(m_agent.port(), "shaaes", 3, 3, "shapassword", 4, "aespassword");
    int calls = 0;
    int status = 99;
    std::string text;
    uint64_t ticket = 0;
    // SendAsync returns 0 once the request is sent; the result arrives later through the callback
    // only.
    const int sent = KvNetSnmp::SendAsync(
        t, getPdu(t, SysName),
        [&](int s, netsnmp_pdu *response, const KvSNMPDevice &) {
            ++calls;
            status = s;
            if (response && response->variables)
                text.assign(reinterpret_cast<const char *>(response->variables->val.string),
                            response->variables->val_len);
        },
        &ticket);
    QCOMPARE(sent, 0);
    QCOMPARE(calls, 0);     // never from inside the send
    // QTRY_COMPARE_WITH_TIMEOUT keeps processing events for up to 3000 ms, and that event
    // processing is what delivers the reply.
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 3000);
    QCOMPARE(status, 0);
    QCOMPARE(text, std::string("interop-agent"));

    // A time-out (nothing listens) arrives once, as -5, through the pump.
    KvExchangeTarget dead = t;
    // FreeUdpPort supplies a port with no listener, so the only outcome is a time-out; v2c needs
    // only the community.
    dead.device.port = FreeUdpPort();
    dead.security.version = KvSNMPVersion::V2c;
    calls = 0;
    QCOMPARE(KvNetSnmp::SendAsync(dead, getPdu(dead, SysName),
                                  [&](int s, netsnmp_pdu *, const KvSNMPDevice &) {
                                      ++calls;
                                      status = s;
                                  },
                                  &ticket),
             0);
    // The wait is far longer than for the reply because the time-out must first elapse.
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 15000);
    QCOMPARE(status, -5);
    // Nothing is left that could call a second time.
    QCOMPARE(KvNetSnmp::OutstandingCount(), std::size_t(0));
    // One more event pass checks that no late delivery raises calls above 1.
    QCoreApplication::processEvents();
    QCOMPARE(calls, 1);
}

QTEST_GUILESS_MAIN(TestSecurity)
#include "tst_security.moc"
