// qsxctl end to end against net-snmp's own agent: output lines, exit codes,
// error texts, usage errors and that passwords are never echoed.

#include "common/KvTestPaths.h"
#include "common/SnmpdAgent.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

// Runs the qsxctl binary as a child process against a local snmpd, comparing exit codes with the
// exact, trimmed standard output and error.
class TestQsxCtl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void commands_data();
    void commands();
    void passwordsOffTheCommandLine_data();
    void passwordsOffTheCommandLine();
    void help();

private:
    // exitCode stays -1 when the process does not finish in time. No row expects -1, so a hang
    // fails the comparison instead of blocking the run.
    struct Result
    {
        int exitCode = -1;
        QString out;
        QString err;
    };
    // Runs qsxctl with the test's environment plus extra (no password variables otherwise).
    static Result run(const QStringList &arguments, const QProcessEnvironment &extra = {});
    QString agent() const;

    // Started once in initTestCase and shared by every row of every test slot.
    SnmpdAgent m_agent;
};

// Without a running agent, every later row would only show timeouts, so the case fails at once
// with the agent's own error text.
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

    // Each OID carries a :SYNTAX suffix, written either as a number or as a name such as
    // displaystr. Several output lines are joined with '|'.
    QTest::newRow("get v2c") << "-v 2c -c public %A get 1.3.6.1.2.1.1.5.0:76 1.3.6.1.2.1.1.4.0:displaystr"
                             << 0 << "1.3.6.1.2.1.1.5.0 = interop-agent|1.3.6.1.2.1.1.4.0 = ops@example.net"
                             << "";
    // A missing instance is not an error here: the exit code is 0 and the value prints as (NULL).
    QTest::newRow("missing INTEGER instance") << "-v2c -cpublic %A get .1.3.6.1.2.1.1.5.1:2" << 0
                                              << "1.3.6.1.2.1.1.5.1 = (NULL)" << "";
    QTest::newRow("getnext v1") << "-v 1 -c public %A getnext 1.3.6.1.2.1.1.4:76" << 0
                                << "1.3.6.1.2.1.1.4.0 = ops@example.net" << "";
    QTest::newRow("walk v3 SHA+AES") << "-v 3 -u shaaes -l authPriv -a SHA -A shapassword -x AES "
                                        "-X aespassword %A walk 1.3.6.1.2.1.1.5:76"
                                     << 0 << "1.3.6.1.2.1.1.5.0 = interop-agent" << "";
    // The three -C forms change how walk fetches (GETBULK with repetitions, fixed repetitions,
    // GET-NEXT), yet all must print the same single line.
    QTest::newRow("walk v2c, GETBULK of one repetition") << "-v 2c -c public -Cr1 %A walk 1.3.6.1.2.1.1.5:76"
                                                        << 0 << "1.3.6.1.2.1.1.5.0 = interop-agent" << "";
    QTest::newRow("walk v2c, fixed repetitions") << "-v 2c -c public -Cr2 -CF %A walk 1.3.6.1.2.1.1.5:76"
                                                 << 0 << "1.3.6.1.2.1.1.5.0 = interop-agent" << "";
    QTest::newRow("walk v2c, GET-NEXT") << "-v 2c -c public -CB %A walk 1.3.6.1.2.1.1.5:76"
                                        << 0 << "1.3.6.1.2.1.1.5.0 = interop-agent" << "";
    // r0 is below the range 1 to 10000 named in the message, so this is a usage error with exit 2.
    QTest::newRow("bad -C") << "-v 2c -c public -Cr0 %A walk 1.3.6.1.2.1.1.5:76" << 2 << ""
                            << "qsxctl: -C must be rNUM (max-repetitions from 1 to 10000), F (keep "
                               "max-repetitions fixed) or B (walk with GET-NEXT)|Try 'qsxctl --help'.";
    // A v1 walk past the end of the agent's view ends with no output lines and exit 0, not an
    // error.
    QTest::newRow("walk v1 at the end of the view") << "-v 1 -c public %A walk 2.5:2"
                                                    << 0 << "" << "";
    // The value itself contains '=' and ':', and it is stored and echoed whole, so only the first
    // '=' after the syntax separates OID from value.
    QTest::newRow("set and answer") << "-v 2c -c private %A set 1.3.6.1.2.1.1.6.0:76=hall=3:b"
                                    << 0 << "1.3.6.1.2.1.1.6.0 = hall=3:b" << "";
    // Exit 1 marks errors reported by the SNMP layer, and exit 2 marks usage errors that qsxctl
    // rejects itself, as the rows below show.
    QTest::newRow("set refused") << "-v 2c -c public %A set 1.3.6.1.2.1.1.6.0:76=x" << 1 << ""
                                 << "(SNMP) Cannot access variable, No Access!";
    // A wrong community only produces a timeout, so the row lowers the timeout to 0.3 s and the
    // retries to 0 to keep the test quick.
    QTest::newRow("wrong community") << "-v 2c -c nobody -t 0.3 -r 0 %A get 1.3.6.1.2.1.1.5.0:76"
                                     << 1 << "" << "(SNMPClass) SNMP request timed out!";
    // The wrong auth password contains "secret", which commands() checks never appears in standard
    // error.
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
    // A usage error for -v must not quote the -A value given on the same command line.
    QTest::newRow("bad version") << "-v 2 -A hunter2-secret %A get 1:2" << 2 << ""
                                 << "qsxctl: -v must be 1, 2c or 3|Try 'qsxctl --help'.";
    QTest::newRow("v3 without user") << "-v 3 %A get 1:2" << 2 << ""
                                     << "qsxctl: SNMPv3 needs a user name (-u)|Try 'qsxctl --help'.";
    // 99999 is above 65535, the largest UDP port, so the AGENT argument itself is rejected.
    QTest::newRow("bad port") << "127.0.0.1:99999 get 1:2" << 2 << ""
                              << "qsxctl: bad AGENT \"127.0.0.1:99999\" (host, host:port or "
                                 "[IPv6]:port)|Try 'qsxctl --help'.";
    QTest::newRow("one-component OID") << "-v 2c -c public %A get 1:2" << 2 << ""
                                       << "qsxctl: OID \"1\" needs two components at least|Try 'qsxctl --help'.";
    // The first OID is valid, yet one bad OID later on still fails the whole command with exit 2
    // and empty output.
    QTest::newRow("first component above 2") << "-v 2c -c public %A get 1.3.6.1.2.1.1.5.0:76 5.1:2" << 2 << ""
                                             << "qsxctl: OID \"5.1\" must start with 0, 1 or 2|Try 'qsxctl --help'.";
    // After a first component of 1, the second may only be 0 to 39, so 1.40 is refused.
    QTest::newRow("second component above 39") << "-v 2c -c public %A getnext 1.40:2" << 2 << ""
                                               << "qsxctl: OID \"1.40\": after 1 the second component is 0 to 39|"
                                                  "Try 'qsxctl --help'.";

    // set sends a value as typed or nothing at all.
    const QString set = QStringLiteral("-v 2c -c private %A set 1.3.6.1.2.1.1.6.0:76=untouched ");
    const QString tail = QStringLiteral("|Try 'qsxctl --help'.");
    // 4294967301 is 2^32 + 5, above the largest signed 32-bit INTEGER, 2147483647.
    QTest::newRow("INTEGER beyond 32 bits")
        << set + "1.3.6.1.2.1.1.7.0:2=4294967301" << 2 << ""
        << "qsxctl: cannot set 1.3.6.1.2.1.1.7.0: '4294967301' is not an INTEGER from -2147483648 to 2147483647" + tail;
    // 18446744073709551616 is 2^64, one above the largest Counter64, so it must be refused rather
    // than wrap.
    QTest::newRow("Counter64 2^64")
        << set + "1.3.6.1.2.1.1.7.0:counter64=18446744073709551616" << 2 << ""
        << "qsxctl: cannot set 1.3.6.1.2.1.1.7.0: '18446744073709551616' is not a Counter64 from 0 to "
           "18446744073709551615" + tail;
    QTest::newRow("Gauge32 -1") << set + "1.3.6.1.2.1.1.7.0:66=-1" << 2 << ""
                                << "qsxctl: cannot set 1.3.6.1.2.1.1.7.0: '-1' is not a Gauge32 from 0 to 4294967295"
                                       + tail;
    QTest::newRow("Counter64 -1")
        << set + "1.3.6.1.2.1.1.7.0:70=-1" << 2 << ""
        << "qsxctl: cannot set 1.3.6.1.2.1.1.7.0: '-1' is not a Counter64 from 0 to 18446744073709551615" + tail;
    // The upper bound in the message is 2^32-1 hundredths of a second: 42949672.95 s, which is 497
    // days plus 2:27:52.95.
    QTest::newRow("TimeTicks bare number")
        << set + "1.3.6.1.2.1.1.7.0:67=99999999999" << 2 << ""
        << "qsxctl: cannot set 1.3.6.1.2.1.1.7.0: '99999999999' is not TimeTicks from 0:00:00.00 to 497 days, "
           "2:27:52.95 (H:MM:SS.hh, \"1 day H:MM:SS.hh\" or \"D days, H:MM:SS.hh\")" + tail;
    // Addresses take their own octet count; no value is longer than one
    // message holds.
    const QString mac = QStringLiteral("' is not a MAC address (12 hexadecimal digits, 6 octets)") + tail;
    const QString ipv6 = QStringLiteral("' is not an IPv6 address (32 hexadecimal digits, 16 octets)") + tail;
    const QString cannot = QStringLiteral("qsxctl: cannot set 1.3.6.1.2.1.1.7.0: '");
    QTest::newRow("MAC of 5 octets") << set + "1.3.6.1.2.1.1.7.0:73=0011223344" << 2 << "" << cannot + "0011223344" + mac;
    QTest::newRow("MAC of 7 octets") << set + "1.3.6.1.2.1.1.7.0:73=00112233445566" << 2 << ""
                                     << cannot + "00112233445566" + mac;
    QTest::newRow("MAC empty") << set + "1.3.6.1.2.1.1.7.0:73=" << 2 << "" << cannot + mac;
    QTest::newRow("IPv6 of 2 octets") << set + "1.3.6.1.2.1.1.7.0:77=0011" << 2 << "" << cannot + "0011" + ipv6;
    // The last number, 1001, is above 255, which is enough to refuse the address.
    QTest::newRow("IPv4 of 16 characters")
        << set + "1.3.6.1.2.1.1.7.0:64=192.168.100.1001" << 2 << ""
        << cannot + "192.168.100.1001' is not an IpAddress (four numbers from 0 to 255, dotted)" + tail;
    // 2 * 65001 hex digits make 65001 octets, one above the 65000 limit. The message quotes only
    // the first 80 characters, followed by '...'.
    const QString longHex = QString(2 * 65001, QLatin1Char('A'));
    QTest::newRow("octets beyond one message")
        << set + "1.3.6.1.2.1.1.7.0:4=" + longHex << 2 << ""
        << cannot + longHex.left(80) + "...' is not hexadecimal text (two digits 0-9, A-F per octet) of at most 65000 octets"
               + tail;
    // 65001 characters of 'x' are 65001 octets of text, one over the limit, and are cut to 80
    // characters in the message in the same way.
    const QString longText = QString(65001, QLatin1Char('x'));
    QTest::newRow("text beyond one message")
        << set + "1.3.6.1.2.1.1.7.0:76=" + longText << 2 << ""
        << cannot + longText.left(80) + "...' is not a text of at most 65000 octets" + tail;
}

// Splits the argument string on spaces, so no single argument in a row may contain a space. %A is
// replaced before the split, so the agent address becomes one argument.
void TestQsxCtl::commands()
{
    QFETCH(QString, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);
    arguments.replace(QStringLiteral("%A"), agent());
    const Result result = run(arguments.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    QCOMPARE(result.exitCode, exitCode);
    // '|' in the expected text stands for a newline. Since run() trims both streams, trailing
    // newlines are not compared.
    QCOMPARE(result.out, out.replace(QLatin1Char('|'), QLatin1Char('\n')));
    QCOMPARE(result.err, err.replace(QLatin1Char('|'), QLatin1Char('\n')));
    // Checked on every row, including successful ones, so no test password text ever reaches
    // standard error.
    QVERIFY(!result.err.contains(QStringLiteral("secret")));
    QVERIFY(!result.err.contains(QStringLiteral("hunter2")));
    // A refused set sends nothing: not even its valid first binding.
    if (arguments.contains(QStringLiteral("=untouched")))
        QVERIFY(!run({"-v", "2c", "-c", "public", agent(), "get", "1.3.6.1.2.1.1.6.0:76"}).out.contains("untouched"));
}

// Starts from the system environment but empties MIBS and removes both password variables, so the
// caller's shell cannot change the results. extra is applied last and may set them again. Waits up
// to 15 s; on timeout it returns the default Result with exit code -1.
TestQsxCtl::Result TestQsxCtl::run(const QStringList &arguments, const QProcessEnvironment &extra)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("MIBS"), QString());
    env.remove(QStringLiteral("QSXCTL_AUTH_PASSWORD"));
    env.remove(QStringLiteral("QSXCTL_PRIV_PASSWORD"));
    for (const QString &key : extra.keys())
        env.insert(key, extra.value(key));
    process.setProcessEnvironment(env);
    process.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")), arguments);
    Result result;
    if (!process.waitForFinished(15000))
        return result;
    result.exitCode = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput()).trimmed();
    result.err = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
    return result;
}

QString TestQsxCtl::agent() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_agent.port());
}

// Every row runs the same v3 get with SHA and AES; only the source of the passwords changes. The
// rows fix the precedence: -A/-X over the file, and the file over the environment.
void TestQsxCtl::passwordsOffTheCommandLine_data()
{
    QTest::addColumn<QStringList>("options");   // besides -v 3 -u shaaes -a SHA -x AES
    QTest::addColumn<QByteArray>("environment"); // "NAME=value" lines
    QTest::addColumn<QByteArray>("file");        // content of the password file given as %F, empty: none
    QTest::addColumn<int>("mode");               // permissions of the file
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("err");

    const QByteArray env("QSXCTL_AUTH_PASSWORD=shapassword\nQSXCTL_PRIV_PASSWORD=aespassword\n");
    // The file mixes a comment, a CRLF line ending and a blank line, all of which must be
    // accepted.
    const QByteArray file("# lab switch\nauth=shapassword\r\n\npriv=aespassword\n");
    QTest::newRow("environment") << QStringList() << env << QByteArray() << 0600 << 0 << "";
    QTest::newRow("private file") << QStringList{"--password-file", "%F"} << QByteArray() << file << 0600 << 0 << "";
    // The environment holds a wrong auth password, so success proves the file's value was used.
    // Mode 0400 is accepted like 0600.
    QTest::newRow("file wins over the environment")
        << QStringList{"--password-file=%F"} << QByteArray("QSXCTL_AUTH_PASSWORD=secret-wrong-1\n") << file << 0400
        << 0 << "";
    QTest::newRow("-A and -X win over the file")
        << QStringList{"-A", "shapassword", "-X", "aespassword", "--password-file", "%F"} << QByteArray()
        << QByteArray("auth=secret-wrong-1\npriv=secret-wrong-2\n") << 0600 << 0 << "";
    // Any group or other permission bit is refused with exit 2: read for others here (0644), write
    // for the group in the next row (0620).
    QTest::newRow("file readable by others")
        << QStringList{"--password-file", "%F"} << QByteArray() << file << 0644 << 2
        << "qsxctl: the password file \"%F\" is open to other users; make it private with chmod 600|"
           "Try 'qsxctl --help'.";
    QTest::newRow("file writable by the group")
        << QStringList{"--password-file", "%F"} << QByteArray() << file << 0620 << 2
        << "qsxctl: the password file \"%F\" is open to other users; make it private with chmod 600|"
           "Try 'qsxctl --help'.";
    QTest::newRow("bad line, not echoed")
        << QStringList{"--password-file", "%F"} << QByteArray() << QByteArray("auth=shapassword\nsecret-oops\n")
        << 0600 << 2
        << "qsxctl: password file \"%F\", line 2: expected auth=PASSWORD or priv=PASSWORD|Try 'qsxctl --help'.";
    QTest::newRow("missing file") << QStringList{"--password-file", "%D/none"} << QByteArray() << QByteArray() << 0600
                                  << 2 << "qsxctl: cannot open the password file \"%D/none\"|Try 'qsxctl --help'.";
    // /dev/zero exists and opens, but it is not a regular file, so it is refused with exit 2.
    QTest::newRow("device") << QStringList{"--password-file", "/dev/zero"} << QByteArray() << QByteArray() << 0600
                            << 2
                            << "qsxctl: the password file \"/dev/zero\" is not a regular file|Try 'qsxctl --help'.";
    QTest::newRow("wrong password in the environment, not echoed")
        << QStringList() << QByteArray("QSXCTL_AUTH_PASSWORD=secret-wrong-1\nQSXCTL_PRIV_PASSWORD=aespassword\n")
        << QByteArray() << 0600 << 1 << "(SNMPv3USM) Authentication failure!";
}

void TestQsxCtl::passwordsOffTheCommandLine()
{
    QFETCH(QStringList, options);
    QFETCH(QByteArray, environment);
    QFETCH(QByteArray, file);
    QFETCH(int, mode);
    QFETCH(int, exitCode);
    QFETCH(QString, err);
    // The file is written only when the row has content, so the missing-file row points into an
    // empty directory. QTemporaryDir removes everything when the slot returns.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("passwords"));
    if (!file.isEmpty()) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file);
        out.close();
        // chmod after writing sets the row's exact mode regardless of the umask in effect.
        QVERIFY(::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0);
    }
    QProcessEnvironment extra;
    // Lines without '=', or with '=' first, are skipped, so the empty piece after the final
    // newline adds nothing.
    for (const QByteArray &line : environment.split('\n')) {
        if (const int equals = line.indexOf('='); equals > 0)
            extra.insert(QString::fromLatin1(line.left(equals)), QString::fromLatin1(line.mid(equals + 1)));
    }
    QStringList arguments{"-v", "3", "-u", "shaaes", "-a", "SHA", "-x", "AES"};
    for (QString option : options)
        arguments << option.replace(QStringLiteral("%F"), path).replace(QStringLiteral("%D"), dir.path());
    arguments << agent() << "get" << "1.3.6.1.2.1.1.5.0:76";
    const Result result = run(arguments, extra);
    QCOMPARE(result.exitCode, exitCode);
    // Only a successful run prints the value line; every failing row must leave standard output
    // empty.
    QCOMPARE(result.out, exitCode == 0 ? QStringLiteral("1.3.6.1.2.1.1.5.0 = interop-agent") : QString());
    QCOMPARE(result.err, QString(err).replace(QStringLiteral("%F"), path).replace(QStringLiteral("%D"), dir.path())
                             .replace(QLatin1Char('|'), QLatin1Char('\n')));
    QVERIFY(!result.err.contains(QStringLiteral("secret")));
    // Beyond the wrong test passwords, the correct auth password must not appear either.
    QVERIFY(!result.err.contains(QStringLiteral("shapassword")));
}

// Starts the process directly, not through run(), so the inherited environment applies and no
// agent is needed. QVERIFY2 reports the first expected word missing from the --help text.
void TestQsxCtl::help()
{
    QProcess process;
    process.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")), {QStringLiteral("--help")});
    QVERIFY(process.waitForFinished(5000));
    QCOMPARE(process.exitCode(), 0);
    const QString text = QString::fromLocal8Bit(process.readAllStandardOutput());
    // The "other\n local users" entry includes the exact line break and indentation, so it also
    // pins how the help text wraps.
    for (const char *word : {"get OID:SYNTAX", "getnext", "walk", "set OID:SYNTAX=VALUE", "-v 1|2c|3",
                             "-c COMMUNITY", "-u NAME", "-l LEVEL", "-a PROTOCOL", "-A PASSWORD",
                             "-x PROTOCOL", "-X PASSWORD", "-n NAME", "-E ENGINEID", "-t SECONDS",
                             "-r RETRIES", "[IPv6]:port", "Exit status", "--password-file FILE",
                             "QSXCTL_AUTH_PASSWORD", "QSXCTL_PRIV_PASSWORD", "other\n                   local users",
                             "views", "describe PATH", "view PATH [--csv]", "set-view PATH LABEL=VALUE"})
        QVERIFY2(text.contains(QLatin1String(word)), word);
}

QTEST_GUILESS_MAIN(TestQsxCtl)
#include "tst_qsxctl.moc"
