// qsxctl end to end against net-snmp's own agent: output lines, exit codes,
// error texts, usage errors and that passwords are never echoed.

#include "common/KvTestPaths.h"
#include "common/SnmpdAgent.h"

#include <QProcess>
#include <QtTest>

class TestQsxCtl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void help();

private:
    SnmpdAgent m_agent;
};

void TestQsxCtl::initTestCase()
{
    if (!m_agent.start())
        QFAIL(qPrintable(m_agent.errorText()));
}

void TestQsxCtl::commands_data()
{
    QTest::addColumn<QString>("arguments");     // %A is the agent
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");           // exact standard output ('|' between lines)
    QTest::addColumn<QString>("err");           // exact standard error

    QTest::newRow("get v2c") << "-v 2c -c public %A get 1.3.6.1.2.1.1.5.0:76 1.3.6.1.2.1.1.4.0:displaystr"
                             << 0 << "1.3.6.1.2.1.1.5.0 = interop-agent|1.3.6.1.2.1.1.4.0 = ops@example.net"
                             << "";
    QTest::newRow("missing INTEGER instance") << "-v2c -cpublic %A get .1.3.6.1.2.1.1.5.1:2" << 0
                                              << "1.3.6.1.2.1.1.5.1 = (NULL)" << "";
    QTest::newRow("getnext v1") << "-v 1 -c public %A getnext 1.3.6.1.2.1.1.4:76" << 0
                                << "1.3.6.1.2.1.1.4.0 = ops@example.net" << "";
    QTest::newRow("walk v3 SHA+AES") << "-v 3 -u shaaes -l authPriv -a SHA -A shapassword -x AES "
                                        "-X aespassword %A walk 1.3.6.1.2.1.1.5:76"
                                     << 0 << "1.3.6.1.2.1.1.5.0 = interop-agent" << "";
    QTest::newRow("walk v1 at the end of the view") << "-v 1 -c public %A walk 2.5:2"
                                                    << 0 << "" << "";
    QTest::newRow("set and answer") << "-v 2c -c private %A set 1.3.6.1.2.1.1.6.0:76=hall=3:b"
                                    << 0 << "1.3.6.1.2.1.1.6.0 = hall=3:b" << "";
    QTest::newRow("set refused") << "-v 2c -c public %A set 1.3.6.1.2.1.1.6.0:76=x" << 1 << ""
                                 << "(SNMP) Cannot access variable, No Access!";
    QTest::newRow("wrong community") << "-v 2c -c nobody -t 0.3 -r 0 %A get 1.3.6.1.2.1.1.5.0:76"
                                     << 1 << "" << "(SNMPClass) SNMP request timed out!";
    QTest::newRow("wrong password, not echoed")
        << "-v 3 -u md5des -a MD5 -A secret-wrong-1 -x DES -X secret-priv-1 %A get 1.3.6.1.2.1.1.5.0:76"
        << 1 << "" << "(SNMPv3USM) Authentication failure!";
    QTest::newRow("IDEA") << "-v 3 -u md5des -A md5password -x IDEA -X despassword %A get 1.3.6.1.2.1.1.5.0:76"
                          << 1 << "" << "(SNMPv3USM) Unsupported PrivProtocol!";
    QTest::newRow("unknown user") << "-v 3 -u ghost -A md5password %A get 1.3.6.1.2.1.1.5.0:76"
                                  << 1 << "" << "(SNMPv3USM) Unknown SecurityName!";
    QTest::newRow("bad address") << "-v 2c no^host get 1.3.6.1.2.1.1.5.0:76" << 1 << ""
                                 << "Invalid IP Address or DNS name!";
    QTest::newRow("bad OID") << "-v 2c %A get 1.3.x.1:2" << 1 << ""
                             << "(SNMPClass) Invalid Object Identifier!";
    QTest::newRow("unknown syntax") << "%A get 1.3.6.1.2.1.1.5.0:999" << 2 << ""
                                    << "qsxctl: unknown syntax code \"999\"|Try 'qsxctl --help'.";
    QTest::newRow("no syntax") << "%A get 1.3.6.1.2.1.1.5.0" << 2 << ""
                               << "qsxctl: an OID needs a syntax code (OID:SYNTAX), got "
                                  "\"1.3.6.1.2.1.1.5.0\"|Try 'qsxctl --help'.";
    QTest::newRow("password option without value") << "-v 3 -u x -A" << 2 << ""
                                                   << "qsxctl: option -A needs a value|Try 'qsxctl --help'.";
    QTest::newRow("unknown command") << "%A fetch 1:2" << 2 << ""
                                     << "qsxctl: unknown command \"fetch\" (get, getnext, walk or "
                                        "set)|Try 'qsxctl --help'.";
    QTest::newRow("bad version") << "-v 2 -A hunter2-secret %A get 1:2" << 2 << ""
                                 << "qsxctl: -v must be 1, 2c or 3|Try 'qsxctl --help'.";
    QTest::newRow("v3 without user") << "-v 3 %A get 1:2" << 2 << ""
                                     << "qsxctl: SNMPv3 needs a user name (-u)|Try 'qsxctl --help'.";
    QTest::newRow("bad port") << "127.0.0.1:99999 get 1:2" << 2 << ""
                              << "qsxctl: bad AGENT \"127.0.0.1:99999\" (host, host:port or "
                                 "[IPv6]:port)|Try 'qsxctl --help'.";
}

void TestQsxCtl::commands()
{
    QFETCH(QString, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    arguments.replace(QStringLiteral("%A"), QStringLiteral("127.0.0.1:%1").arg(m_agent.port()));
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MIBS"), QString());
    process.setProcessEnvironment(env);
    process.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")),
                  arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QVERIFY(process.waitForFinished(15000));
    const QString stdoutText = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    const QString stderrText = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    QCOMPARE(process.exitCode(), exitCode);
    QCOMPARE(stdoutText, out.replace(QLatin1Char('|'), QLatin1Char('\n')));
    QCOMPARE(stderrText, err.replace(QLatin1Char('|'), QLatin1Char('\n')));
    QVERIFY(!stderrText.contains(QStringLiteral("secret")));
    QVERIFY(!stderrText.contains(QStringLiteral("hunter2")));
}

void TestQsxCtl::help()
{
    QProcess process;
    process.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitCode(), 0);
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    for (const char *word : {"get OID:SYNTAX", "getnext", "walk", "set OID:SYNTAX=VALUE", "-v 1|2c|3",
                             "-c COMMUNITY", "-u NAME", "-l LEVEL", "-a PROTOCOL", "-A PASSWORD",
                             "-x PROTOCOL", "-X PASSWORD", "-n NAME", "-E ENGINEID", "-t SECONDS",
                             "-r RETRIES", "[IPv6]:port", "Exit status"})
        QVERIFY2(text.contains(QLatin1String(word)), word);
}

QTEST_GUILESS_MAIN(TestQsxCtl)
#include "tst_qsxctl.moc"
