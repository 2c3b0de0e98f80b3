// The table viewer's headless parts: its command line as the module builds
// it (both versions, with and without our own viewer), the rates of
// counters, and the 17 entries of the main menu.

#include "shell/KvLaunchParameters.h"
#include "views/catalogue/KvMainMenu.h"
#include "viewer/KvCounterRate.h"
#include "viewer/KvViewerCommandLine.h"
#include "viewer/KvViewerTables.h"

#include <QtTest>

#include <map>

// Registers std::string with Qt's meta-type system, so it can be carried in a QVariant or used as
// a QTest data column type.
Q_DECLARE_METATYPE(std::string)

class TestViewerCore : public QObject
{
    Q_OBJECT

private slots:
    // QTEST_GUILESS_MAIN runs each private slot as a test function, in declaration order; a slot
    // named X_data feeds its rows to the slot X, which then runs once per row.
    void everyViewerEntryHasItsTable();
    void moduleLineReachesTheViewer_data();
    void moduleLineReachesTheViewer();
    void badLinesAreRefused_data();
    void badLinesAreRefused();
    void passwordsStayOffOurViewersLine();
    void counterRates_data();
    void counterRates();
    void trackerFollowsPollsAndRestarts();
};

// Every T entry of the menu names one of the 17 tables, whose title is the
// entry's caption (the window's caption is "TITLE: ADDRESS"), and each of the
// five program names has its entries.
void TestViewerCore::everyViewerEntryHasItsTable()
{
    // Counts menu entries per program name; std::map's operator[] starts a name at zero the first
    // time it is used.
    std::map<std::string, int> programs;
    int entries = 0;
    // Only Viewer leaves are checked; the menu's other kinds of leaf are skipped.
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves()) {
        if (leaf.item->kind != KvMenuKind::Viewer)
            continue;
        ++entries;
        // The lookup is given the whole target, "/T" prefix included, and must still find the
        // table.
        const KvViewerTable *table = KvFindViewerTable(leaf.item->target);
        // A missing table fails with the target text as the message, which names the entry at
        // fault.
        QVERIFY2(table, leaf.item->target);
        QCOMPARE(std::string(table->title), std::string(leaf.item->caption));
        // Target and table name must agree: a table "MIB_Info" is reached only through the target
        // "/TMIB_Info".
        QCOMPARE(std::string("/T") + table->name, std::string(leaf.item->target));
        ++programs[KvViewerProgramOf(table->name)];
        // Every part needs a rows array whose first row carries an OID; a part with no rows fails
        // here.
        for (const KvViewerPart &part : table->parts)
            QVERIFY(part.rows && part.rows[0].oid);
    }
    // Both counts are checked: 17 viewer leaves, each resolving to a table, and 17 tables in all.
    QCOMPARE(entries, 17);
    QCOMPARE(int(KvViewerTables().size()), 17);
    // operator[] inserts any listed name not yet seen with a count of 0, so a program that has no
    // entry fails here with its name as the message.
    for (const char *program : KvViewerProgramNames())
        QVERIFY2(programs[program] > 0, program);
    // After the loop above, every listed name is a key, so any key beyond them can only come from
    // an entry whose program is not among the listed names.
    QCOMPARE(programs.size(), size_t(5));
}

namespace {

// Fills every SNMPv3 setting with text of its own, so each parsed field can be matched to its
// source and the two passwords can be searched for in a built command line.
KvLaunchTexts v3Texts()
{
    KvLaunchTexts t;
    t.address = "10.1.1.5";
    t.version = "3";
    t.port = "1161";
    t.contextEngineID = "80001f88";
    t.securityModel = "3";
    t.securityName = "ops";
    t.securityLevel = "3";
    t.authProtocol = "3";
    t.privProtocol = "4";
    t.authPassword = "auth-secret";
    t.privPassword = "priv-secret";
    t.contextName = "ctx";
    return t;
}

// No version is set, so only the read and write communities describe the agent; an empty port text
// stands for no port given, which the viewer then reads as 161.
KvLaunchTexts communityTexts(const std::string &port)
{
    KvLaunchTexts t;
    t.address = "10.1.1.5";
    t.readCommunity = "ro";
    t.writeCommunity = "rw";
    t.port = port;
    return t;
}

// Environment lookup that never finds a variable, so a parse sees only what its arguments hold.
std::optional<std::string> none(const char *)
{
    return std::nullopt;
}

} // namespace

// The line the module builds, for each version and viewer, parsed by the
// viewer: every setting arrives, the port for SNMPv1 and v2c too.
void TestViewerCore::moduleLineReachesTheViewer_data()
{
    QTest::addColumn<bool>("v3");
    QTest::addColumn<QString>("port");      // port text of the launch ("" none given)
    QTest::addColumn<bool>("ours");
    QTest::addColumn<int>("moduleVersion"); // CurrentDevice's version byte
    QTest::addColumn<int>("version");       // what the viewer reads with
    QTest::addColumn<int>("expectedPort");

    // With no port text the viewer falls back to 161, the standard SNMP agent port.
    QTest::newRow("v1, no port given, our viewer") << false << "" << true << 0 << 0 << 161;
    QTest::newRow("v2c on port 1161, our viewer") << false << "1161" << true << 1 << 1 << 1161;
    // Without our viewer no KvOwnViewer is passed, so its version byte 0 plays no part: the line
    // built for another viewer is read as version 1 (SNMPv2c, by the parser's own message), not
    // SNMPv1.
    QTest::newRow("v1 on port 1161, another viewer") << false << "1161" << false << 0 << 1 << 1161;
    QTest::newRow("v3, our viewer") << true << "1161" << true << 3 << 3 << 1161;
    QTest::newRow("v3, another viewer") << true << "1161" << false << 3 << 3 << 1161;
}

void TestViewerCore::moduleLineReachesTheViewer()
{
    QFETCH(bool, v3);
    QFETCH(QString, port);
    QFETCH(bool, ours);
    QFETCH(int, moduleVersion);
    QFETCH(int, version);
    QFETCH(int, expectedPort);

    const KvLaunchTexts texts = v3 ? v3Texts() : communityTexts(port.toStdString());
    // The path and version byte are used only when the row asks for our viewer; otherwise a null
    // pointer is passed.
    const KvOwnViewer own{"/opt/qsx/bin/qsx-viewer", uint8_t(moduleVersion)};
    // BuildViewerCommand gets the menu target with its "/T" prefix; for another viewer the program
    // it names is "MIB", the program of this table.
    const KvViewerCommand command = BuildViewerCommand("/TMIB_IFCounters", "", texts, ours ? &own : nullptr);
    QCOMPARE(command.program, ours ? own.path : std::string("MIB"));

    // The parser looks variables up by name, so the command's environment pairs are put in a map;
    // for our viewer this is where the passwords travel.
    std::map<std::string, std::string> environment(command.environment.begin(), command.environment.end());
    std::string error;
    const std::optional<KvViewerLaunch> launch =
        KvParseViewerArguments(command.arguments, error, [&](const char *name) -> std::optional<std::string> {
            const auto found = environment.find(name);
            return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    QVERIFY2(launch, error.c_str());
    // The table comes back without its "/T" prefix, and its program is the "MIB" prefix of its
    // name.
    QCOMPARE(launch->table, std::string("MIB_IFCounters"));
    QCOMPARE(launch->program, std::string("MIB"));
    QCOMPARE(launch->address, std::string("10.1.1.5"));
    QCOMPARE(launch->settings.device.address, std::string("10.1.1.5"));
    // The port is checked for SNMPv1 and v2c too, not only for SNMPv3.
    QCOMPARE(int(launch->settings.device.port), expectedPort);
    QCOMPARE(int(launch->settings.security.version), version);
    const KvSNMPSecurity &s = launch->settings.security;
    if (v3) {
        QCOMPARE(s.securityName, std::string("ops"));
        QCOMPARE(s.securityLevel, 3);
        QCOMPARE(s.authProtocol, 3);
        QCOMPARE(s.privProtocol, 4);
        QCOMPARE(s.authPassword, std::string("auth-secret"));
        QCOMPARE(s.privPassword, std::string("priv-secret"));
        QCOMPARE(launch->settings.scope.contextName, std::string("ctx"));
        QCOMPARE(launch->settings.scope.contextEngineID, std::string("80001f88"));
    } else {
        QCOMPARE(s.readCommunity, std::string("ro"));
        QCOMPARE(s.writeCommunity, std::string("rw"));
    }
}

void TestViewerCore::badLinesAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // The parser needs both an agent address (/I) and a table (/T); whichever is missing is named
    // in the message.
    QTest::newRow("no address") << QStringList{"/Rro", "/TMIB_Info"} << "no agent address (/I)";
    QTest::newRow("no table") << QStringList{"/I10.1.1.5", "/Rro"} << "no table (/T)";
    QTest::newRow("unknown table") << QStringList{"/I10.1.1.5", "/TMIB_Nothing"} << "unknown table 'MIB_Nothing'";
    // Both a value past 65535 and one with trailing letters get the same port message, with the
    // text quoted.
    QTest::newRow("port out of range") << QStringList{"/I10.1.1.5", "/t70000", "/TMIB_Info"}
                                       << "/t: '70000' is not a valid port";
    QTest::newRow("port not a number") << QStringList{"/I10.1.1.5", "/t16x", "/TMIB_Info"}
                                       << "/t: '16x' is not a valid port";
    // Only 0, 1 and 3 are accepted for /v, as the message itself lists, so 2 is refused.
    QTest::newRow("version 2") << QStringList{"/I10.1.1.5", "/v2", "/TMIB_Info"}
                               << "/v: '2' is not a valid version (0 SNMPv1, 1 SNMPv2c, 3 SNMPv3)";
    QTest::newRow("level 4") << QStringList{"/I10.1.1.5", "/v3", "/l4", "/TMIB_Info"}
                             << "/l: '4' is not a valid security level";
}

void TestViewerCore::badLinesAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    // The parser takes a std::vector<std::string>, so the Qt list is converted item by item.
    std::vector<std::string> list;
    for (const QString &a : arguments)
        list.push_back(a.toStdString());
    std::string error;
    // With nothing in the environment the parse must fail and leave its reason in error, which is
    // compared word for word below.
    QVERIFY(!KvParseViewerArguments(list, error, none));
    QCOMPARE(QString::fromStdString(error), message);
}

// Our viewer's line holds no password; another caller's /A and /P still
// count and win over the environment.
void TestViewerCore::passwordsStayOffOurViewersLine()
{
    const KvOwnViewer own{"qsx-viewer", 3};
    const KvViewerCommand command = BuildViewerCommand("/TBridge_Forwarding", "", v3Texts(), &own);
    // Neither password may appear inside any single argument, whatever option letter would carry
    // it.
    for (const std::string &argument : command.arguments) {
        QVERIFY2(argument.find("auth-secret") == std::string::npos, argument.c_str());
        QVERIFY2(argument.find("priv-secret") == std::string::npos, argument.c_str());
    }
    // The joined command text is checked too, for the word "secret" that both passwords share.
    QVERIFY(command.commandLine.find("secret") == std::string::npos);
    // Exactly two variables travel beside the command; the SNMPv3 rows above show the passwords
    // reaching our viewer through them.
    QCOMPARE(command.environment.size(), size_t(2));

    std::string error;
    // Every variable lookup answers "from-environment", while the line gives /A but no /P.
    const auto launch = KvParseViewerArguments(
        {"/I10.1.1.5", "/v3", "/Afrom-line", "/TBridge_Forwarding"}, error,
        [](const char *) -> std::optional<std::string> { return std::string("from-environment"); });
    QVERIFY(launch);
    // The /A on the line wins over the environment for the auth password; the privacy password,
    // absent from the line, comes from the environment.
    QCOMPARE(launch->settings.security.authPassword, std::string("from-line"));
    QCOMPARE(launch->settings.security.privPassword, std::string("from-environment"));
}

void TestViewerCore::counterRates_data()
{
    QTest::addColumn<quint64>("previous");
    QTest::addColumn<quint64>("current");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<double>("seconds");
    QTest::addColumn<bool>("restarted");
    QTest::addColumn<double>("rate");   // -1: no rate

    // (6000 - 1000) / 5 s = 1000 per second.
    QTest::newRow("steady") << quint64(1000) << quint64(6000) << false << 5.0 << false << 1000.0;
    QTest::newRow("no change") << quint64(7) << quint64(7) << false << 5.0 << false << 0.0;
    // A 32-bit counter that went down is taken as one wrap: 2^32 - 4294967000 = 296, plus 704 =
    // 1000, over 2 s gives 500.
    QTest::newRow("Counter32 wraps") << quint64(4294967000) << quint64(704) << false << 2.0 << false << 500.0;
    // From 4294967295 to 0 is a single step across the wrap: 1 in 1 s.
    QTest::newRow("Counter32 wraps from its top") << quint64(4294967295) << quint64(0) << false << 1.0 << false
                                                   << 1.0;
    // A 64-bit counter passing 2^32 has not wrapped: 10000 over 10 s gives 1000.
    QTest::newRow("Counter64 past 2^32") << quint64(4294967000) << quint64(4294977000) << true << 10.0 << false
                                         << 1000.0;
    QTest::newRow("Counter64 near its top") << quint64(18446744073709551000ull) << quint64(18446744073709551600ull)
                                            << true << 2.0 << false << 300.0;
    // A 64-bit counter that goes down is not treated as a wrap, so no rate is given.
    QTest::newRow("Counter64 goes back: discontinuity") << quint64(5000000000ull) << quint64(100) << true << 5.0
                                                        << false << -1.0;
    // The restart flag gives no rate whether the counter fell or rose.
    QTest::newRow("agent restarted") << quint64(900000) << quint64(12) << false << 5.0 << true << -1.0;
    QTest::newRow("agent restarted, counter higher") << quint64(10) << quint64(9000000) << false << 5.0 << true
                                                     << -1.0;
    // With zero seconds no rate is given rather than dividing by zero.
    QTest::newRow("no time passed") << quint64(10) << quint64(20) << false << 0.0 << false << -1.0;
}

void TestViewerCore::counterRates()
{
    QFETCH(quint64, previous);
    QFETCH(quint64, current);
    QFETCH(bool, wide);
    QFETCH(double, seconds);
    QFETCH(bool, restarted);
    QFETCH(double, rate);
    // Each sample pairs its value with whether it is 64-bit (wide); both samples of a row use the
    // same width here.
    const std::optional<double> got = KvCounterRate({previous, wide}, {current, wide}, seconds, restarted);
    if (rate < 0) {
        // On failure the message shows the rate that should not have come.
        QVERIFY2(!got, got ? QByteArray::number(*got).constData() : "");
    } else {
        QVERIFY(got);
        // QCOMPARE compares doubles with Qt's fuzzy comparison, so these quotients match.
        QCOMPARE(*got, rate);
    }
}

// Polls timed by the agent's sysUpTime; a restart (sysUpTime back) gives no
// rate for that poll, never a spike; a row missing from one poll starts over.
void TestViewerCore::trackerFollowsPollsAndRestarts()
{
    KvRateTracker tracker;
    // BeginPoll takes the local clock in milliseconds and the agent's sysUpTime in TimeTicks
    // (hundredths of a second); the first poll has nothing to compare with, so neither row gets a
    // rate.
    tracker.BeginPoll(0, 1000);
    QVERIFY(!tracker.Rate("1/10", {4294967000ull, false}));
    QVERIFY(!tracker.Rate("2/10", {50, false}));
    // The local clock says 7 s, the agent 5 s: the agent's interval counts.
    tracker.BeginPoll(7000, 1500);
    // 1500 - 1000 = 500 TimeTicks = 5 s, chosen over the local 7 s.
    QCOMPARE(tracker.Seconds(), 5.0);
    // The Counter32 sample wraps: 296 + 1704 = 2000, over 5 s gives 400.
    QCOMPARE(tracker.Rate("1/10", {1704ull, false}).value_or(-1), 2000.0 / 5.0);
    // "2/10" is missing from this poll.
    tracker.BeginPoll(12000, 2000);
    // Having missed a poll, the row only stores 100 as its new base and gets no rate.
    QVERIFY(!tracker.Rate("2/10", {100, false}));
    // 2000 - 1500 = 500 TimeTicks = 5 s again; 2704 - 1704 = 1000 over 5 s gives 200.
    QCOMPARE(tracker.Rate("1/10", {2704ull, false}).value_or(-1), 200.0);
    // The agent restarted: its counters start again.
    tracker.BeginPoll(17000, 300);
    QVERIFY(tracker.Restarted());
    // The fallen counter gives no rate for this poll, only a new base of 12.
    QVERIFY(!tracker.Rate("1/10", {12ull, false}));
    tracker.BeginPoll(22000, 800);
    // 800 - 300 = 500 TimeTicks = 5 s; 512 - 12 = 500, over 5 s gives 100.
    QCOMPARE(tracker.Rate("1/10", {512ull, false}).value_or(-1), 100.0);
    // Without sysUpTime the local clock times the poll.
    tracker.BeginPoll(26000, std::nullopt);
    // The local clock gives 26000 - 22000 = 4000 ms = 4 s; 912 - 512 = 400, over 4 s gives 100.
    QCOMPARE(tracker.Rate("1/10", {912ull, false}).value_or(-1), 100.0);

    // The largest 64-bit value parses; one more overflows and is refused, as are non-numeric and
    // empty text.
    QCOMPARE(KvCounterValue("18446744073709551615").value_or(0), 18446744073709551615ull);
    QVERIFY(!KvCounterValue("18446744073709551616"));
    QVERIFY(!KvCounterValue("(NOTDONE)"));
    QVERIFY(!KvCounterValue(""));
    // No rate shows as empty text; large rates are rounded to whole numbers (1234.6 shows as
    // 1235), while 2.25 keeps one decimal and shows as 2.2.
    QCOMPARE(KvRateText(std::nullopt), std::string());
    QCOMPARE(KvRateText(1234.0), std::string("1234"));
    QCOMPARE(KvRateText(1234.6), std::string("1235"));
    QCOMPARE(KvRateText(2.25), std::string("2.2"));
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestViewerCore)
#include "tst_viewercore.moc"
