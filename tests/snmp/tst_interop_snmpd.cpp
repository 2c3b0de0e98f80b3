// The request engine against net-snmp's own agent: system objects over v3
// authPriv, synchronously and asynchronously, a table walk and a write.

#include "common/SnmpdAgent.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/KvSNMPSession.h"
#include "support/KvException.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Scalar rows for systemGroup and systemGroupAsync, which check results by position: row 0 is the
// name, row 2 the object ID, row 3 the up time, and row 4 an OID in the system group that the
// agent does not have. The array ends with an all-null row, as InterfaceRows does.
const KvSNMPVarDesc SystemRows[] = {
    {"1.3.6.1.2.1.1.5", "Name", 76, 6, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.4", "Contact", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.2", "Object ID", 6, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.3", "Up Time", 67, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.1.99", "Missing", 2, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Rows for interfaceWalk. Row 0 has a blank OID and holds the index taken from each instance. The
// walk compares it with the ifIndex column in row 1.
const KvSNMPVarDesc InterfaceRows[] = {
    {" ", "Index", 2, 1, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.2.2.1.1", "ifIndex", 2, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {"1.3.6.1.2.1.2.2.1.2", "ifDescr", 76, 2, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

} // namespace

// The agent starts once for the whole class. Each test then builds its own KvSNMPRequest after
// init has reset CurrentDevice to the md5des authPriv user.
class TestInteropSnmpd : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void systemGroup_data();
    void systemGroup();
    void systemGroupAsync();
    void interfaceWalk();
    void writeAndReadBack();

private:
    // Lives as long as the test object, so the directory given to CreateGlobalSession stays in
    // place for every test.
    QTemporaryDir m_dir;
    SnmpdAgent m_agent;
};

void TestInteropSnmpd::initTestCase()
{
    // The global session is created before the agent starts and before any request is built.
    CreateGlobalSession(m_dir.path().toStdString());
    // If the agent does not start, the whole class stops with the agent's own message, since no
    // test can reach it.
    if (!m_agent.start())
        QFAIL(qPrintable(m_agent.errorText()));
}

void TestInteropSnmpd::init()
{
    // This runs before every test, so a change one test makes to CurrentDevice does not reach the
    // next. systemGroup's switch to the shaaes user is one such change.
    CurrentDevice.reset();
    CurrentDevice.device.port = m_agent.port();
    // Every test in this class runs over SNMPv3 at authPriv as md5des. Only the shaaes row of
    // systemGroup replaces these credentials.
    CurrentDevice.security.version = KvSNMPVersion::V3;
    CurrentDevice.security.securityModel = 3;
    CurrentDevice.security.securityLevel = KvSecurityLevel::AuthPriv;
    CurrentDevice.security.securityName = "md5des";
    CurrentDevice.security.authProtocol = KvAuthProtocol::HmacMD5;
    CurrentDevice.security.authPassword = "md5password";
    CurrentDevice.security.privProtocol = KvPrivProtocol::DES;
    CurrentDevice.security.privPassword = "despassword";
}

void TestInteropSnmpd::systemGroup_data()
{
    QTest::addColumn<QString>("user");
    // The md5des row keeps the credentials set in init. The shaaes row swaps all five security
    // fields.
    QTest::newRow("MD5+DES") << "md5des";
    QTest::newRow("SHA+AES-128") << "shaaes";
}

void TestInteropSnmpd::systemGroup()
{
    QFETCH(QString, user);
    // Only the shaaes row changes CurrentDevice, and it does so before the request below is built.
    if (user == "shaaes") {
        CurrentDevice.security.securityName = "shaaes";
        CurrentDevice.security.authProtocol = KvAuthProtocol::HmacSHA;
        CurrentDevice.security.authPassword = "shapassword";
        CurrentDevice.security.privProtocol = KvPrivProtocol::AES128;
        CurrentDevice.security.privPassword = "aespassword";
    }
    KvSNMPRequest request;
    int errors = 0;
    // Counts every error reported through the hook. A clean read leaves the count at zero even
    // though row 4 names a missing object, because that object comes back as a value instead.
    request.errorHook = [&](const KvSNMPError &) { ++errors; };
    // One ReadStep reads all five scalar rows and clears more, as the next checks show.
    request.variables = KvSNMPVarList(SystemRows, SVT_SV, 0);
    bool more = true;
    QVERIFY(request.ReadStep(true, more));
    QVERIFY(!more);
    QCOMPARE(errors, 0);
    QCOMPARE(request.variables.Row(0).value, std::string("interop-agent"));
    QCOMPARE(request.variables.Row(1).value, std::string("ops@example.net"));
    // Only the prefix of the object ID and a colon in the up-time text are checked, not the full
    // values.
    QVERIFY(QString::fromStdString(request.variables.Row(2).value).startsWith("1.3.6.1.4.1.8072."));
    QVERIFY(QString::fromStdString(request.variables.Row(3).value).contains(':'));
    QCOMPARE(request.variables.Row(4).value, std::string("(NULL)"));   // noSuchObject
    // The instance is the column OID with .0 appended.
    QCOMPARE(request.variables.Row(0).instance, std::string("1.3.6.1.2.1.1.5.0"));
}

void TestInteropSnmpd::systemGroupAsync()
{
    KvSNMPRequest request;
    request.variables = KvSNMPVarList(SystemRows, SVT_SV, 0);
    int calls = 0;
    KvSNMPError last;
    int owner = 42;
    // StartReadStep returns at once with pending at 1. The completion later gets &owner back as
    // its first argument, together with the request's own variables list (the address is
    // compared).
    QVERIFY(request.StartReadStep(
        true,
        [&](void *o, const KvSNMPError &e, KvSNMPVarList &list) {
            QCOMPARE(o, static_cast<void *>(&owner));
            QCOMPARE(&list, &request.variables);
            ++calls;
            last = e;
        },
        &owner));
    QCOMPARE(request.pending, 1);
    // Runs the event loop for up to 5000 ms, and that is where the answer is delivered. By the
    // time the completion has run, pending is back to 0.
    QTRY_COMPARE_WITH_TIMEOUT(calls, 1, 5000);
    QCOMPARE(request.pending, 0);
    // A successful exchange reports code 0, the text "Ok!", finished set, and the agent's loopback
    // address and port as the responder.
    QCOMPARE(last.code, 0);
    QCOMPARE(last.text, std::string("Ok!"));
    QVERIFY(last.finished);
    QCOMPARE(last.responder.address, std::string("127.0.0.1"));
    QCOMPARE(last.responder.port, m_agent.port());
    QCOMPARE(request.variables.Row(0).value, std::string("interop-agent"));
}

void TestInteropSnmpd::interfaceWalk()
{
    KvSNMPRequest count;
    // ifNumber is read first so the number of walked rows can be checked against it.
    count.variables.AppendRow("1.3.6.1.2.1.2.1", "ifNumber", 2, 2);
    bool more = false;
    QVERIFY(count.ReadStep(true, more));
    // std::stoi throws on text that is not a number, such as "(NULL)", so an unreadable count ends
    // the test with an exception.
    const int interfaces = std::stoi(count.variables.Row(0).value);
    QVERIFY(interfaces >= 1);

    KvSNMPRequest walk;
    // InterfaceRows with MVT_FMV and one index row. Each ReadStep below moves one table row
    // further.
    walk.variables = KvSNMPVarList(InterfaceRows, MVT_FMV, 1);
    int rows = 0;
    bool first = true;
    QStringList indexes;
    // Only the first call passes true. The loop ends when a step fails or more comes back false,
    // and that last step is not counted as a row.
    while (true) {
        const bool ok = walk.ReadStep(first, more);
        first = false;
        if (!ok || !more)
            break;
        ++rows;
        QCOMPARE(walk.variables.Row(0).value, walk.variables.Row(1).value);   // index from the OID
        indexes << QString::fromStdString(walk.variables.Row(0).value);
        // Stops a walk that never ends: a row count above ifNumber fails at once instead of
        // looping.
        QVERIFY(rows <= interfaces);
    }
    QCOMPARE(rows, interfaces);
    QCOMPARE(indexes.first(), QStringLiteral("1"));
}

void TestInteropSnmpd::writeAndReadBack()
{
    KvSNMPRequest request;
    // The single writable scalar row is sent with an empty column list.
    request.variables.AppendRow("1.3.6.1.2.1.1.6", "Location", 76, 6);
    request.variables.Row(0).value = "rack 7";
    bool more = false;
    KvSNMPError error;
    QVERIFY(request.Write(true, "", nullptr, more, error));
    QCOMPARE(error.code, 0);
    // The value is cleared before the read, so the comparison only passes if the read fills it
    // from the agent.
    request.variables.Row(0).value.clear();
    QVERIFY(request.ReadStep(true, more));
    QCOMPARE(request.variables.Row(0).value, std::string("rack 7"));

    // A read-only object refuses the write; the error comes back in the record.
    KvSNMPRequest readOnly;
    readOnly.variables.AppendRow("1.3.6.1.2.1.1.7", "Services", 2, 6);
    readOnly.variables.Row(0).value = "1";
    // Write returns false for the refused set and fills the same error record.
    QVERIFY(!readOnly.Write(false, "", nullptr, more, error));
    QCOMPARE(error.code, -117);     // notWritable
    // The serial is 1 because readOnly is a fresh request and this is its first error. The error
    // index 1 points at the first and only variable of the set.
    QCOMPARE(error.serial, uint64_t(1));
    QCOMPARE(error.errorIndex, 1);
}

QTEST_GUILESS_MAIN(TestInteropSnmpd)
#include "tst_interop_snmpd.moc"
