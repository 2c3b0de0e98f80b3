// Launch parameters: switches, the per-device file, integer values, the
// registry entries that locate the files, the ini reader and the external
// table viewer's command.
#include "platform/KvIni.h"
#include "platform/KvRegistry.h"
#include "shell/KvLaunchParameters.h"
#include "support/KvException.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Converts the Qt argument list, in order, to the std::string vector that ApplyLaunchArguments
// takes.
std::vector<std::string> Args(const QStringList &list)
{
    std::vector<std::string> out;
    for (const QString &s : list)
        out.push_back(s.toStdString());
    return out;
}

void WriteFile(const QString &path, const QByteArray &content)
{
    QFile file(path);
    // QVERIFY returns from this helper only, so a failed open records the failure but the calling
    // test carries on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(content);
}

// A per-device file with the integer keys start-up needs, plus extra lines.
QByteArray DeviceFile(const QByteArray &extra, const QByteArray &port = "1161")
{
    // Lines end in CRLF. The port is spliced in as text, so callers can pass values that are not
    // numbers, and the extra lines follow the required keys.
    return "[Program Information]\r\nAgentPort=" + port
        + "\r\nVersion=1\r\nSecurityModel=3\r\nSecurityLevel=0\r\nAuthProtocol=0\r\nPrivProtocol=0\r\n" + extra;
}

} // namespace

class TestLaunch : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void strToInt_data();
    void strToInt();
    void addressCommunitiesWithoutFile();
    void switchMatching_data();
    void switchMatching();
    void fileReadBeforeEveryOtherArgument();
    void fileLevelsCountFromZero();
    void versionBeforeOrAfterName_data();
    void versionBeforeOrAfterName();
    void protocolTextRule();
    void integerWidths();
    void badIntegersEndStartUp_data();
    void badIntegersEndStartUp();
    void addressCannotLeaveConfigDirectory();
    void startupPaths_data();
    void startupPaths();
    void iniReader();
    void walkSettingFromRegistry_data();
    void walkSettingFromRegistry();
    void defaultCommunitiesFromRegistry_data();
    void defaultCommunitiesFromRegistry();
    void viewerCommandV3();
    void viewerCommandCommunities();
    void viewerArgumentsStayInert();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    KvConnectionSettings m_settings;
    KvLaunchTexts m_texts;
    QString m_conf;
};

void TestLaunch::init()
{
    // Each test gets its own conf directory, so the per-device files of one test never reach
    // another.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_conf = m_dir->path() + QStringLiteral("/conf/");
    QVERIFY(QDir().mkpath(m_conf));
    // Settings and texts start from their defaults, with the version at 0, which several tests
    // compare against.
    m_settings = KvConnectionSettings();
    m_settings.security.version = 0;
    m_texts = KvLaunchTexts();
}

void TestLaunch::strToInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");
    // Accepted input is optional leading blanks, one sign and decimal digits, within INT32_MIN to
    // INT32_MAX.
    QTest::newRow("plain") << "161" << true << 161;
    QTest::newRow("leading blanks") << "  7" << true << 7;
    QTest::newRow("signs") << "-3" << true << -3;
    QTest::newRow("plus") << "+4" << true << 4;
    QTest::newRow("smallest") << "-2147483648" << true << int(INT32_MIN);
    QTest::newRow("largest") << "2147483647" << true << int(INT32_MAX);
    // Each of these rows is rejected with the same message: no digits, anything after the digits
    // (a blank included), a 0x prefix, or a value past INT32_MAX.
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("letters") << "abc" << false << 0;
    QTest::newRow("trailing garbage") << "12a" << false << 0;
    QTest::newRow("trailing blank") << "12 " << false << 0;
    QTest::newRow("hex") << "0x10" << false << 0;
    QTest::newRow("too large") << "2147483648" << false << 0;
    QTest::newRow("far too large") << "99999999999999999999999" << false << 0;
}

void TestLaunch::strToInt()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);
    if (valid) {
        QCOMPARE(KvStrToInt(text.toStdString()), value);
    } else {
        try {
            KvStrToInt(text.toStdString());
            QFAIL("no exception");
        } catch (const KvException &e) {
            // The message quotes the text exactly as given, for example "'12 ' is not a valid
            // integer value".
            QCOMPARE(QString::fromStdString(e.what()), "'" + text + "' is not a valid integer value");
        }
    }
}

void TestLaunch::addressCommunitiesWithoutFile()
{
    // No conf file exists for this address, so the port keeps 161 and the version keeps 0. The
    // texts record only what came from a switch, so the port and version texts stay empty.
    ApplyLaunchArguments(Args({"/I10.1.1.5", "/Rro-comm", "/Wrw-comm"}), m_conf.toStdString(), m_settings, m_texts);
    QCOMPARE(m_settings.device.address, std::string("10.1.1.5"));
    QCOMPARE(m_settings.device.port, 161);
    QCOMPARE(m_settings.security.readCommunity, std::string("ro-comm"));
    QCOMPARE(m_settings.security.writeCommunity, std::string("rw-comm"));
    QCOMPARE(int(m_settings.security.version), 0);
    QCOMPARE(m_texts.address, std::string("10.1.1.5"));
    QCOMPARE(m_texts.readCommunity, std::string("ro-comm"));
    QCOMPARE(m_texts.writeCommunity, std::string("rw-comm"));
    QVERIFY(m_texts.port.empty());
    QVERIFY(m_texts.version.empty());
}

// Substring search, switches tried in their order, value after the switch.
void TestLaunch::switchMatching_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("write");
    QTest::newRow("/I anywhere") << QStringList{"x/I1.2.3.4"} << "1.2.3.4" << "tarnup" << "kelvoss";
    QTest::newRow("/I beats /R") << QStringList{"/Rabc/I9.9.9.9"} << "9.9.9.9" << "tarnup" << "kelvoss";
    QTest::newRow("/R tried before /W") << QStringList{"/Wone/Rtwo"} << "" << "two" << "kelvoss";
    // Lower-case switches match nothing, and a bare "/R" sets an empty read community. Communities
    // no switch touches keep the values of a default KvConnectionSettings.
    QTest::newRow("case-sensitive") << QStringList{"/rlow", "/wlow", "/i1.1.1.1"} << "" << "tarnup" << "kelvoss";
    QTest::newRow("empty value") << QStringList{"/R"} << "" << "" << "kelvoss";
    // "/n" and "/P" are ignored while the version is not 3.
    QTest::newRow("v3 switch ignored without v3") << QStringList{"/nuser", "/Ppw"} << "" << "tarnup" << "kelvoss";
}

void TestLaunch::switchMatching()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, address);
    QFETCH(QString, read);
    QFETCH(QString, write);
    // The address is cleared so that rows which set no address compare against an empty text.
    m_settings.device.address.clear();
    ApplyLaunchArguments(Args(arguments), m_conf.toStdString(), m_settings, m_texts);
    QCOMPARE(QString::fromStdString(m_settings.device.address), address);
    QCOMPARE(QString::fromStdString(m_settings.security.readCommunity), read);
    QCOMPARE(QString::fromStdString(m_settings.security.writeCommunity), write);
    QVERIFY(m_settings.security.securityName.empty());
    QVERIFY(m_settings.security.privPassword.empty());
}

// The file of the address text known so far is read before each non-address
// argument: ".cfg" before the address, the device's own file after it, and
// a switch of one argument can be overwritten by the file for a later one.
void TestLaunch::fileReadBeforeEveryOtherArgument()
{
    WriteFile(m_conf + ".cfg", DeviceFile("", "2001"));
    WriteFile(m_conf + "10.0.0.9.cfg", DeviceFile("ContextName=ctx\r\nSecurityName=fromfile\r\n", "3002"));
    ApplyLaunchArguments(Args({"/Rfirst", "/I10.0.0.9", "/v3", "/tt", "/nalice"}), m_conf.toStdString(),
                         m_settings, m_texts);
    // "/Rfirst" read ".cfg" (port 2001); "/v3" read the device file (Version 1
    // then the switch: 3); "/tt" read it again (version 1 again, so "/t" with
    // its bad value is not even tried); "/nalice" likewise ignored.
    QCOMPARE(m_settings.device.port, 3002);
    // The device file's AgentPort fills the port text as well as the setting.
    QCOMPARE(m_texts.port, std::string("3002"));
    QCOMPARE(m_settings.security.readCommunity, std::string("first"));
    QCOMPARE(int(m_settings.security.version), 1);
    QCOMPARE(m_texts.version, std::string("1"));
    QCOMPARE(m_settings.security.securityName, std::string("fromfile"));
    QCOMPARE(m_texts.contextName, std::string("ctx"));
    // The model and its text come from the file's SecurityModel line.
    QCOMPARE(m_settings.security.securityModel, 3);
    QCOMPARE(m_texts.securityModel, std::string("3"));
}

void TestLaunch::fileLevelsCountFromZero()
{
    // The section name matches regardless of case, and the blanks around "=" and the value are
    // dropped, so " 161 " reads as 161. Quotes around the password are removed.
    WriteFile(m_conf + "10.1.1.5.cfg",
              "[program information]\nAgentPort = 161 \nVersion=3\nSecurityModel=3\nSecurityLevel=2\n"
              "AuthProtocol=1\nPrivProtocol=0\nSecurityName=ops\nAuthPassword=\"secret pw\"\n");
    ApplyLaunchArguments(Args({"/I10.1.1.5", "/Rx"}), m_conf.toStdString(), m_settings, m_texts);
    // Levels and protocols in the file count from 0 and are stored one higher: SecurityLevel 2
    // gives 3, AuthProtocol 1 gives 2, and PrivProtocol 0 gives 1.
    QCOMPARE(m_settings.security.securityLevel, 3);
    QCOMPARE(m_settings.security.authProtocol, 2);
    QCOMPARE(m_settings.security.privProtocol, 1);
    QCOMPARE(m_texts.securityLevel, std::string("3"));
    QCOMPARE(m_texts.authProtocol, std::string("2"));
    // Here PrivProtocol 0 leaves the text empty even though the setting becomes 1.
    QVERIFY(m_texts.privProtocol.empty());
    QCOMPARE(int(m_settings.security.version), 3);
    QCOMPARE(m_settings.security.authPassword, std::string("secret pw"));
    QVERIFY(m_settings.security.privPassword.empty());
    QCOMPARE(m_settings.device.port, 161);
}

void TestLaunch::versionBeforeOrAfterName_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("withFile");
    QTest::addColumn<QString>("name");
    // "/n" counts only when the version is already 3 at the moment it is reached. After "/v3" it
    // applies; before "/v3" or after "/v1" it is dropped; a device file with Version=3 is enough
    // on its own.
    QTest::newRow("/v3 before /n") << QStringList{"/I1.1.1.1", "/v3", "/nalice"} << false << "alice";
    QTest::newRow("/v3 after /n") << QStringList{"/I1.1.1.1", "/nalice", "/v3"} << false << "";
    QTest::newRow("/v1 before /n") << QStringList{"/I1.1.1.1", "/v1", "/nalice"} << false << "";
    QTest::newRow("file gives 3, no /v") << QStringList{"/I1.1.1.1", "/nalice"} << true << "alice";
}

void TestLaunch::versionBeforeOrAfterName()
{
    QFETCH(QStringList, arguments);
    QFETCH(bool, withFile);
    QFETCH(QString, name);
    if (withFile) {
        QByteArray content = DeviceFile("");
        content.replace("Version=1", "Version=3");
        WriteFile(m_conf + "1.1.1.1.cfg", content);
    }
    ApplyLaunchArguments(Args(arguments), m_conf.toStdString(), m_settings, m_texts);
    QCOMPARE(QString::fromStdString(m_settings.security.securityName), name);
    QCOMPARE(QString::fromStdString(m_texts.securityName), name);
}

// "/a" and "/p" change the protocol but leave a text that reads "0"; "/l",
// "/c", "/A", "/P" keep their text for 0 or empty values.
void TestLaunch::protocolTextRule()
{
    // "/v3" comes first so that the v3 switches after it are honoured.
    ApplyLaunchArguments(Args({"/v3", "/a0", "/a5", "/p7", "/l0", "/c", "/A", "/P", "/m3"}), m_conf.toStdString(),
                         m_settings, m_texts);
    QCOMPARE(m_settings.security.authProtocol, 5);
    // The setting follows the last "/a" (5), while the text keeps the "0" from the first.
    QCOMPARE(m_texts.authProtocol, std::string("0"));
    QCOMPARE(m_settings.security.privProtocol, 7);
    QCOMPARE(m_texts.privProtocol, std::string("7"));
    QCOMPARE(m_settings.security.securityLevel, 0);
    // "/l0" sets level 0 but leaves its text empty, and the empty "/c", "/A" and "/P" leave their
    // texts empty too.
    QVERIFY(m_texts.securityLevel.empty());
    QVERIFY(m_texts.contextName.empty());
    QVERIFY(m_texts.authPassword.empty());
    QCOMPARE(m_texts.securityModel, std::string("3"));
}

// Values keep the width of their field: the version in a byte, the port in 16 bits.
void TestLaunch::integerWidths()
{
    // Each value is cut to its field's width. 259 wraps to 3 in a byte; 70000 wraps to 70000 -
    // 65536 = 4464 in 16 bits, and the port text repeats 4464. The level keeps -1.
    ApplyLaunchArguments(Args({"/v259", "/t70000", "/l-1"}), m_conf.toStdString(), m_settings, m_texts);
    QCOMPARE(int(m_settings.security.version), 3);
    QCOMPARE(m_settings.device.port, 4464);
    QCOMPARE(m_texts.port, std::string("4464"));
    QCOMPARE(m_settings.security.securityLevel, -1);
    QCOMPARE(m_texts.securityLevel, std::string("-1"));
}

void TestLaunch::badIntegersEndStartUp_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("badText");
    QTest::addColumn<QString>("key"); // the key named with the file, empty for a switch
    // Without an AgentPort key the empty text is quoted as '', followed by the key and the file.
    QTest::newRow("no AgentPort") << QStringList{"/I5.5.5.5", "/Rx"}
                                  << QByteArray("[Program Information]\nVersion=1\n") << "" << "AgentPort";
    QTest::newRow("port not a number") << QStringList{"/I5.5.5.5", "/Rx"} << DeviceFile("", "16x1") << "16x1"
                                       << "AgentPort";
    QTest::newRow("level missing") << QStringList{"/I5.5.5.5", "/Rx"}
                                   << QByteArray("[Program Information]\nAgentPort=1\nVersion=1\nSecurityModel=1\n")
                                   << "" << "SecurityLevel";
    QTest::newRow("level overflows") << QStringList{"/I5.5.5.5", "/Rx"}
                                     << DeviceFile("").replace("SecurityLevel=0", "SecurityLevel=2147483647")
                                     << "2147483647" << "SecurityLevel";
    // A file of 4000 non-text bytes and a file whose section comes after 3 MB of blanks both read
    // as having no AgentPort.
    QTest::newRow("binary file") << QStringList{"/I5.5.5.5", "/Rx"} << QByteArray(4000, '\x9c') << "" << "AgentPort";
    QTest::newRow("3 MB file") << QStringList{"/I5.5.5.5", "/Rx"}
                               << QByteArray(3 << 20, ' ') + DeviceFile("") << "" << "AgentPort";
    // A 3000-digit value ending in a control byte is quoted as its first 80 characters followed by
    // "...".
    QTest::newRow("long binary value, cut")
        << QStringList{"/I5.5.5.5", "/Rx"} << DeviceFile("", QByteArray(3000, '7') + '\x01')
        << QString(80, QLatin1Char('7')) + "..." << "AgentPort";
    // Errors from switches carry no key or file. "/vthree", an empty "/t" and "/p1.5" all end
    // start-up this way.
    QTest::newRow("/v") << QStringList{"/vthree"} << QByteArray() << "three" << "";
    QTest::newRow("/t") << QStringList{"/v3", "/t"} << QByteArray() << "" << "";
    QTest::newRow("/p") << QStringList{"/v3", "/p1.5"} << QByteArray() << "1.5" << "";
}

void TestLaunch::badIntegersEndStartUp()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, file);
    QFETCH(QString, badText);
    QFETCH(QString, key);
    const QString path = m_conf + "5.5.5.5.cfg";
    // Rows without file content write no file, so only switch values are checked.
    if (!file.isEmpty())
        WriteFile(path, file);
    // For a file value the message ends with a suffix such as " (AgentPort in
    // <conf>/5.5.5.5.cfg)"; for a switch it ends right after the quoted text.
    const QString where = key.isEmpty() ? QString() : QStringLiteral(" (%1 in %2)").arg(key, path);
    try {
        ApplyLaunchArguments(Args(arguments), m_conf.toStdString(), m_settings, m_texts);
        QFAIL("no exception");
    } catch (const KvException &e) {
        QCOMPARE(QString::fromStdString(e.what()), "'" + badText + "' is not a valid integer value" + where);
    }
}

// An address text with a path separator names no per-device file.
void TestLaunch::addressCannotLeaveConfigDirectory()
{
    WriteFile(m_dir->path() + "/outside.cfg", DeviceFile("", "999"));
    // "../outside" contains a separator, so no file is read and the port stays 161, even though
    // outside.cfg exists one level up.
    ApplyLaunchArguments(Args({"/I../outside", "/Rx"}), m_conf.toStdString(), m_settings, m_texts);
    QCOMPARE(m_settings.device.port, 161);
    // A backslash counts as a separator too.
    QVERIFY(PerDeviceFileName(m_conf.toStdString(), "..\\outside").empty());
    QCOMPARE(PerDeviceFileName("/c/", "10.1.1.1"), std::string("/c/10.1.1.1.cfg"));
    // An empty address still gives ".cfg", the file that is read before any address is known.
    QCOMPARE(PerDeviceFileName("", ""), std::string(".cfg"));
}

void TestLaunch::startupPaths_data()
{
    QTest::addColumn<QByteArray>("registry");
    QTest::addColumn<QString>("help");
    QTest::addColumn<QString>("messages");
    QTest::addColumn<QString>("config");
    // Without a registry file there is no help path and no message directory, and the config
    // directory defaults to the relative "../Conf/MBF/".
    QTest::newRow("no registry") << QByteArray() << "" << "" << "../Conf/MBF/";
    QTest::newRow("help and exe path")
        << QByteArray("[SOFTWARE\\Korvane\\Modules\\HelpPath]\n1.3.6.1.4.1.32473.10.113.5=/opt/t/help/QSX5100T.hlp\n"
                      "[SOFTWARE\\Korvane\\Talmor5.1\\ExePath]\nPath=/opt/t/bin/\n")
        << "/opt/t/help/QSX5100T.hlp" << "/opt/t/help/" << "/opt/t/bin/../Conf/MBF/";
    // A help file at the root gives an empty message directory.
    QTest::newRow("short help path") << QByteArray("[SOFTWARE\\Korvane\\Modules\\HelpPath]\n"
                                                   "1.3.6.1.4.1.32473.10.113.5=/short.hlp\n")
                                     << "/short.hlp" << "" << "../Conf/MBF/";
    // A MibFile Path replaces the derived directory entirely, while a MibFile key without Path
    // leaves the directory empty.
    QTest::newRow("MibFile replaces")
        << QByteArray("[SOFTWARE\\Korvane\\Talmor5.1\\ExePath]\nPath=/opt/t/bin\n"
                      "[SOFTWARE\\Korvane\\Talmor5.1\\MibFile]\nPath=/srv/mbf/\n")
        << "" << "" << "/srv/mbf/";
    QTest::newRow("MibFile without Path")
        << QByteArray("[SOFTWARE\\Korvane\\Talmor5.1\\ExePath]\nPath=/opt/t/bin\n"
                      "[SOFTWARE\\Korvane\\Talmor5.1\\MibFile]\nOther=1\n")
        << "" << "" << "";
    // A quoted value keeps its comma and loses its quotes.
    QTest::newRow("quoted value with comma")
        << QByteArray("[SOFTWARE\\Korvane\\Talmor5.1\\ExePath]\nPath=\"/opt/a,b/\"\n") << "" << ""
        << "/opt/a,b/../Conf/MBF/";
}

void TestLaunch::startupPaths()
{
    QFETCH(QByteArray, registry);
    QFETCH(QString, help);
    QFETCH(QString, messages);
    QFETCH(QString, config);
    const QString file = m_dir->path() + "/registry.ini";
    // Without registry content no file is written, so the variable names a file that does not
    // exist.
    if (!registry.isEmpty())
        WriteFile(file, registry);
    // The variable is unset right after the read so that later tests see no registry.
    qputenv(KvRegistry::FileVariable, file.toLocal8Bit());
    const KvStartupPaths paths = ReadStartupPaths();
    qunsetenv(KvRegistry::FileVariable);
    QCOMPARE(QString::fromStdString(paths.helpPath), help);
    QCOMPARE(QString::fromStdString(paths.messageBaseDirectory), messages);
    QCOMPARE(QString::fromStdString(paths.configDirectory), config);
}

void TestLaunch::walkSettingFromRegistry_data()
{
    QTest::addColumn<QByteArray>("value");     // empty: no value
    QTest::addColumn<int>("repetitions");
    // Values are taken as given, 0 included. 10001, negative, non-numeric and overflowing values
    // all fall back to KvDefaultMaxRepetitions.
    QTest::newRow("none: default") << QByteArray() << int(KvDefaultMaxRepetitions);
    QTest::newRow("tuned") << QByteArray("40") << 40;
    QTest::newRow("0: GET-NEXT") << QByteArray("0") << 0;
    QTest::newRow("above 10000: default") << QByteArray("10001") << int(KvDefaultMaxRepetitions);
    QTest::newRow("negative: default") << QByteArray("-5") << int(KvDefaultMaxRepetitions);
    QTest::newRow("text: default") << QByteArray("many") << int(KvDefaultMaxRepetitions);
    QTest::newRow("very long number: default") << QByteArray("99999999999999999999") << int(KvDefaultMaxRepetitions);
}

void TestLaunch::walkSettingFromRegistry()
{
    QFETCH(QByteArray, value);
    QFETCH(int, repetitions);
    const QString file = m_dir->path() + "/registry.ini";
    // The ReadCommunity line keeps the key present even in rows that write no MaxRepetitions.
    QByteArray registry("[SOFTWARE\\Korvane\\Modules\\QSX-5100-XT]\nReadCommunity=site-r\n");
    if (!value.isEmpty())
        registry += "MaxRepetitions=" + value + "\n";
    WriteFile(file, registry);
    qputenv(KvRegistry::FileVariable, file.toLocal8Bit());
    KvConnectionSettings settings;
    ApplyWalkSetting(settings);
    qunsetenv(KvRegistry::FileVariable);
    QCOMPARE(settings.maxRepetitions, repetitions);
}

void TestLaunch::defaultCommunitiesFromRegistry_data()
{
    QTest::addColumn<QByteArray>("registry");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("write");
    const QByteArray both("[SOFTWARE\\Korvane\\Modules\\QSX-5100-XT]\nReadCommunity=site-r\nWriteCommunity=site-w\n");
    // Registry values replace the factory communities one by one, and an empty value leaves its
    // factory value in place.
    QTest::newRow("no key: factory values") << QByteArray() << QStringList{"/I10.0.0.1"} << "tarnup" << "kelvoss";
    QTest::newRow("key replaces both") << both << QStringList{"/I10.0.0.1"} << "site-r" << "site-w";
    QTest::newRow("empty value keeps factory value")
        << QByteArray("[SOFTWARE\\Korvane\\Modules\\QSX-5100-XT]\nReadCommunity=\nWriteCommunity=w2\n")
        << QStringList{"/I10.0.0.1"} << "tarnup" << "w2";
    QTest::newRow("launch switches win") << both << QStringList{"/I10.0.0.1", "/Rr9", "/Ww9"} << "r9" << "w9";
}

void TestLaunch::defaultCommunitiesFromRegistry()
{
    QFETCH(QByteArray, registry);
    QFETCH(QStringList, arguments);
    QFETCH(QString, read);
    QFETCH(QString, write);
    const QString file = m_dir->path() + "/registry.ini";
    if (!registry.isEmpty())
        WriteFile(file, registry);
    qputenv(KvRegistry::FileVariable, file.toLocal8Bit());
    KvConnectionSettings settings;
    // Registry defaults are applied before the arguments, so /R and /W switches override them.
    ApplyDefaultCommunities(settings);
    qunsetenv(KvRegistry::FileVariable);
    std::vector<std::string> list;
    for (const QString &argument : arguments)
        list.push_back(argument.toStdString());
    ApplyLaunchArguments(list, m_conf.toStdString(), settings, m_texts);
    QCOMPARE(QString::fromStdString(settings.security.readCommunity), read);
    QCOMPARE(QString::fromStdString(settings.security.writeCommunity), write);
}

void TestLaunch::iniReader()
{
    const QString path = m_dir->path() + "/x.ini";
    // The file holds the same key in another section, a padded section name, a duplicate key, a
    // quoted value, an empty value, a line without "=" and a 5000-character value.
    WriteFile(path, "; comment\n[Other]\nKey=other\n[ Program Information ]\r\n  KEY =  first value  \n"
                    "Key=second\nQuoted='  padded  '\nEmpty=\nNoEquals\n"
                    + QByteArray("Long=") + QByteArray(5000, 'x') + "\n");
    const KvIni ini(path.toStdString());
    // Lookup ignores case and the blanks inside the brackets. Of the two "Key" lines the first
    // wins, and its value is trimmed.
    QCOMPARE(ini.ReadString("program information", "key", "d"), std::string("first value"));
    QCOMPARE(ini.ReadString("Other", "Key", "d"), std::string("other"));
    // The quotes are removed and the blanks inside them are trimmed as well.
    QCOMPARE(ini.ReadString("Program Information", "Quoted", "d"), std::string("padded"));
    // An empty value, a missing key and a line without "=" all give the default.
    QCOMPARE(ini.ReadString("Program Information", "Empty", "d"), std::string("d"));
    QCOMPARE(ini.ReadString("Program Information", "Missing", "d"), std::string("d"));
    QCOMPARE(ini.ReadString("Program Information", "NoEquals", "d"), std::string("d"));
    // Values are cut to 4095 characters.
    QCOMPARE(ini.ReadString("Program Information", "Long", "").size(), size_t(4095));
    // A file that does not exist reads as empty and returns defaults.
    QCOMPARE(KvIni((m_dir->path() + "/none.ini").toStdString()).ReadString("a", "b", "d"), std::string("d"));

    // A byte-order mark before the first section, as some editors write it.
    WriteFile(path, "\xEF\xBB\xBF[Program Information]\r\nAgentPort=1161\r\n");
    // The byte-order mark is skipped, so the first section is still found.
    QCOMPARE(KvIni(path.toStdString()).ReadString("Program Information", "AgentPort", "d"), std::string("1161"));
}

void TestLaunch::viewerCommandV3()
{
    KvLaunchTexts t;
    t.address = "10.1.1.5";
    t.version = "3";
    t.port = "161";
    t.contextEngineID = "80001f88";
    t.securityModel = "3";
    t.securityName = "ops";
    t.securityLevel = "3";
    t.authProtocol = "2";
    t.privProtocol = "2";
    t.authPassword = "authpw";
    t.privPassword = "privpw";
    t.contextName = "ctx";
    t.readCommunity = "ro";
    t.writeCommunity = "rw";
    // The program name is the text between "/T" and the first underscore.
    const KvViewerCommand c = BuildViewerCommand("/TMIB_IFTable", "", t);
    QCOMPARE(c.program, std::string("MIB"));
    // The command line is the program followed by each argument, each with one trailing blank. The
    // order is address, port, version, engine ID, model, name, level, both protocols, both
    // passwords, context, then the viewer switch.
    QCOMPARE(c.commandLine, std::string("MIB /I10.1.1.5 /t161 /v3 /d80001f88 /m3 /nops /l3 /a2 /p2 /Aauthpw /Pprivpw "
                                        "/cctx /TMIB_IFTable "));
    const std::vector<std::string> expected = {"/I10.1.1.5", "/t161", "/v3", "/d80001f88", "/m3", "/nops", "/l3",
                                               "/a2", "/p2", "/Aauthpw", "/Pprivpw", "/cctx", "/TMIB_IFTable"};
    // The argument list carries the same items without the program.
    QVERIFY(c.arguments == expected);
}

void TestLaunch::viewerCommandCommunities()
{
    KvLaunchTexts t;
    t.address = "10.1.1.5";
    t.readCommunity = "ro";
    t.writeCommunity = "rw";
    t.version = "";   // "/v3" alone sets the byte, never the text
    struct Case
    {
        const char *viewerSwitch;
        const char *program;
    };
    // "/TNoUnderscore" has no underscore, so the program name is empty.
    for (const Case &c : {Case{"/TRmon_History", "Rmon"}, Case{"/TBridge_Forwarding", "Bridge"},
                          Case{"/TEthernetLike_dot3StatsTable", "EthernetLike"}, Case{"/TNoUnderscore", ""}}) {
        const KvViewerCommand command = BuildViewerCommand(c.viewerSwitch, "", t);
        QCOMPARE(command.program, std::string(c.program));
        // The port travels for every version (161 when none was given).
        const std::vector<std::string> expected = {"/I10.1.1.5", "/Rro", "/Wrw", "/t161", c.viewerSwitch};
        // Without a version text no v3 switches are sent, only the communities. The port text is
        // empty here and becomes 161.
        QVERIFY(command.arguments == expected);
    }
    // A non-empty extra text is appended as the last argument.
    QCOMPARE(BuildViewerCommand("/TMIB_Info", "extra", t).arguments.back(), std::string("extra"));
}

// Texts with blanks and shell metacharacters stay one argument each.
void TestLaunch::viewerArgumentsStayInert()
{
    KvLaunchTexts t;
    t.address = "1.2.3.4;rm -rf x";
    t.readCommunity = "$(touch pwned) `id`";
    t.writeCommunity = "a b|c>d";
    const KvViewerCommand c = BuildViewerCommand("/TMIB_Info", "", t);
    // Each text becomes exactly one argument, five in all (address, read, write, port, viewer
    // switch), with blanks and shell syntax left as they are.
    QCOMPARE(c.arguments.size(), size_t(5));
    QCOMPARE(c.arguments[0], std::string("/I1.2.3.4;rm -rf x"));
    QCOMPARE(c.arguments[1], std::string("/R$(touch pwned) `id`"));
    QCOMPARE(c.arguments[2], std::string("/Wa b|c>d"));
}

QTEST_GUILESS_MAIN(TestLaunch)
#include "tst_launch.moc"
