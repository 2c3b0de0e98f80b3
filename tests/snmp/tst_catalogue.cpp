// Error catalogues: built-in texts, code mapping and replacement files.
#include "snmp/KvSNMPCatalogue.h"
#include "support/KvException.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <limits>
#include <string>

// Each test function starts from the built-in texts, because init resets the catalogues before it
// runs. Replacement files are written into the scratch directory and loaded from there.
class TestCatalogue : public QObject
{
    Q_OBJECT

private:
    // Scratch directory that lives as long as the test object, so files from earlier tests stay in
    // it. writeFile truncates a name that is used again.
    QTemporaryDir m_dir;
    std::string writeFile(const QString &name, const QByteArray &content);

private slots:
    // Loading a file replaces catalogue texts for the whole process, so each test and the end of
    // the run reset them. Without this, a load in one test would break the built-in comparisons of
    // the next.
    void init() { ResetMessageCatalogues(); }
    void cleanupTestCase() { ResetMessageCatalogues(); }

    void counts_data();
    void counts();
    void builtInTexts_data();
    void builtInTexts();
    void mapLibraryStatus_data();
    void mapLibraryStatus();
    void errorText_data();
    void errorText();
    void raiseKvError();
    void messageTemplates();
    void loadSkipsBlankLinesAndKeepsLaterBuiltIns();
    void loadSplitsLongLines();
    void loadCrlf();
    void loadNothingUsable_data();
    void loadNothingUsable();
    void loadMoreLinesThanEntries();
    void loadBinaryBytes();
    void timeoutReplacement();
};

// Returns the path as a std::string, the form the loaders take. A file that cannot be written
// aborts the run with qFatal, since every later check would read a stale or missing file.
std::string TestCatalogue::writeFile(const QString &name, const QByteArray &content)
{
    const QString path = m_dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(path));
    file.write(content);
    file.close();
    return path.toStdString();
}

void TestCatalogue::counts_data()
{
    QTest::addColumn<int>("catalogue");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("file");
    // Each catalogue has a fixed entry count that a load never changes. In
    // loadMoreLinesThanEntries, Messages stays at 2 entries after a 100-line file.
    QTest::newRow("common") << int(KvCatalogue::Common) << 26 << "errmsg/common.err";
    QTest::newRow("snmp") << int(KvCatalogue::Snmp) << 18 << "errmsg/snmp.err";
    QTest::newRow("snmpv3") << int(KvCatalogue::SnmpV3) << 17 << "errmsg/snmpv3.err";
    QTest::newRow("snmpusm") << int(KvCatalogue::SnmpUsm) << 14 << "errmsg/snmpusm.err";
    QTest::newRow("snmpclass") << int(KvCatalogue::SnmpClass) << 23 << "errmsg/snmpclass.err";
    QTest::newRow("kvsnmp") << int(KvCatalogue::KvSnmp) << 29 << "errmsg/kvsnmp.err";
    QTest::newRow("messages") << int(KvCatalogue::Messages) << 2 << "errmsg/snmp.msg";
}

void TestCatalogue::counts()
{
    QFETCH(int, catalogue);
    QFETCH(int, count);
    QFETCH(QString, file);
    const auto c = static_cast<KvCatalogue>(catalogue);
    QCOMPARE(int(CatalogueTexts(c).size()), count);
    QCOMPARE(QString::fromStdString(CatalogueFileName(c)), file);
}

void TestCatalogue::builtInTexts_data()
{
    QTest::addColumn<int>("catalogue");
    QTest::addColumn<int>("entry");
    QTest::addColumn<QString>("text");
    const int common = int(KvCatalogue::Common);
    // Built-in texts are compared exactly, including their leading spaces and their spelling as
    // stored.
    QTest::newRow("common 0") << common << 0 << " Ok!";
    QTest::newRow("common 1") << common << 1 << " Bad logic operand!";
    QTest::newRow("common 9 line break")
        << common << 9
        << " Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
           "Here,the count of the number is less than [MAXCOUNT]!";
    QTest::newRow("common 11 line break")
        << common << 11
        << " Please enter a delimited number string with delimiter '[DELIMITER]'.\n"
           "Here,each number is between [MIN] and [MAX]!";
    QTest::newRow("common 14 dncrypt") << common << 14 << " The source to dncrypt is not encrypted!";
    QTest::newRow("common 25") << common << 25 << " Please enter a valid unicast MAC address!";
    QTest::newRow("snmp 17") << int(KvCatalogue::Snmp) << 17
                             << "(SNMP) Cannot create variable, Inconsistent Name!";
    QTest::newRow("snmpv3 16") << int(KvCatalogue::SnmpV3) << 16 << "(SNMPv3) Report sent!";
    QTest::newRow("snmpusm 0") << int(KvCatalogue::SnmpUsm) << 0 << "(SNMPv3USM) error!";
    QTest::newRow("snmpclass 8") << int(KvCatalogue::SnmpClass) << 8
                                 << "(SNMPClass)Unknown error code!";
    QTest::newRow("snmpclass 19") << int(KvCatalogue::SnmpClass) << 19
                                  << "(SNMP Class) Transport is not supported!";
    QTest::newRow("snmpclass 22") << int(KvCatalogue::SnmpClass) << 22
                                  << "(SNMPClass) Blocked Mode Shutdown!";
    QTest::newRow("kvsnmp 2") << int(KvCatalogue::KvSnmp) << 2
                              << "Bad format at line([LINENO])in SNMP variables file([FILENAME])!";
    QTest::newRow("kvsnmp 20")
        << int(KvCatalogue::KvSnmp) << 20
        << "No reference option list for a SNMP variable's (partial) data associating with a "
           "optional visual control!";
    QTest::newRow("kvsnmp 28") << int(KvCatalogue::KvSnmp) << 28 << "Unknown error code!";
    QTest::newRow("messages 1") << int(KvCatalogue::Messages) << 1
                                << "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].";
}

void TestCatalogue::builtInTexts()
{
    QFETCH(int, catalogue);
    QFETCH(int, entry);
    QFETCH(QString, text);
    const auto &texts = CatalogueTexts(static_cast<KvCatalogue>(catalogue));
    QCOMPARE(QString::fromStdString(texts.at(std::size_t(entry))), text);
}

void TestCatalogue::mapLibraryStatus_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Library statuses fall into bands. 0, -1401 and 1400 map to success (code 0). SNMP statuses
    // 1..18 give -101..-118, class statuses -1..-23 give -401..-423, USM statuses 1401..1414 give
    // -301..-314, and v3 statuses -1402..-1418 give -201..-217. Anything else, including -1400 and
    // the int extremes, gives -528. For example, 1414 maps to -314 and -1418 maps to -217.
    QTest::newRow("success 0") << 0 << 0 << "Ok!";
    QTest::newRow("mp success -1401") << -1401 << 0 << "Ok!";
    QTest::newRow("usm success 1400") << 1400 << 0 << "Ok!";
    QTest::newRow("usm first 1401") << 1401 << -301 << "(SNMPv3USM) error!";
    QTest::newRow("usm last 1414") << 1414 << -314 << "(SNMPv3USM) Address error!";
    QTest::newRow("usm past 1415") << 1415 << -528 << "Unknown error code!";
    QTest::newRow("v3 first -1402") << -1402 << -201 << "(SNMPv3) Unsupported Security Model!";
    QTest::newRow("v3 last -1418") << -1418 << -217 << "(SNMPv3) Report sent!";
    QTest::newRow("v3 past -1419") << -1419 << -528 << "Unknown error code!";
    QTest::newRow("between -1400") << -1400 << -528 << "Unknown error code!";
    QTest::newRow("tooBig 1") << 1 << -101 << "(SNMP) Response PDU Too Big!";
    QTest::newRow("noSuchName 2") << 2 << -102 << "(SNMP) Variable does not exist!";
    QTest::newRow("inconsistentName 18") << 18 << -118
                                         << "(SNMP) Cannot create variable, Inconsistent Name!";
    QTest::newRow("status 19") << 19 << -528 << "Unknown error code!";
    QTest::newRow("class -1") << -1 << -401 << "(SNMPClass) Operation failed!";
    QTest::newRow("timeout -5") << -5 << -405 << "(SNMPClass) SNMP request timed out!";
    QTest::newRow("class -23") << -23 << -423 << "(SNMPClass) Blocked Mode Shutdown!";
    QTest::newRow("class -24") << -24 << -528 << "Unknown error code!";
    QTest::newRow("int min") << std::numeric_limits<int>::min() << -528 << "Unknown error code!";
    QTest::newRow("int max") << std::numeric_limits<int>::max() << -528 << "Unknown error code!";
}

void TestCatalogue::mapLibraryStatus()
{
    QFETCH(int, status);
    QFETCH(int, code);
    QFETCH(QString, text);
    // The mapping carries its own text, and ErrorText of the mapped code must agree with it, so
    // both lookups use the same catalogue entry.
    const KvMappedStatus mapped = MapLibraryStatus(status);
    QCOMPARE(mapped.code, code);
    QCOMPARE(QString::fromStdString(mapped.text), text);
    // The code's own text is the one the mapping gives.
    QCOMPARE(QString::fromStdString(ErrorText(mapped.code)), text);
}

void TestCatalogue::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // Code 0 reads "Ok!" without the leading space of common entry 0, so zero is not taken from
    // the common catalogue. Code -n for n = 1..25 reads common entry n. Common has 26 entries, so
    // -26 already falls in the gap.
    QTest::newRow("0") << 0 << "Ok!";
    QTest::newRow("-1") << -1 << " Bad logic operand!";
    QTest::newRow("-25") << -25 << " Please enter a valid unicast MAC address!";
    QTest::newRow("-26 gap") << -26 << "Unknown error code!";
    QTest::newRow("-100 gap") << -100 << "Unknown error code!";
    QTest::newRow("-101") << -101 << "(SNMP) Response PDU Too Big!";
    QTest::newRow("-119 gap") << -119 << "Unknown error code!";
    QTest::newRow("-217") << -217 << "(SNMPv3) Report sent!";
    QTest::newRow("-218 gap") << -218 << "Unknown error code!";
    QTest::newRow("-301") << -301 << "(SNMPv3USM) error!";
    QTest::newRow("-315 gap") << -315 << "Unknown error code!";
    QTest::newRow("-423") << -423 << "(SNMPClass) Blocked Mode Shutdown!";
    // The kvsnmp band starts at -500: -500 reads entry 0 and -509 reads entry 9. -528 is the last
    // entry, 28, which is itself the unknown text, and -529 is past the band.
    QTest::newRow("-500") << -500 << "Ok!";
    QTest::newRow("-509") << -509 << "Invalid IP Address or DNS name!";
    QTest::newRow("-528") << -528 << "Unknown error code!";
    QTest::newRow("-529") << -529 << "Unknown error code!";
    QTest::newRow("positive") << 5 << "Unknown error code!";
    QTest::newRow("int min") << std::numeric_limits<int>::min() << "Unknown error code!";
}

void TestCatalogue::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(ErrorText(code)), text);
}

void TestCatalogue::raiseKvError()
{
    try {
        // The exception carries the catalogue text as what() and the numeric code, -509, as its
        // help context.
        RaiseKvError(KvErr::InvalidAddress);
        QFAIL("no exception");
    } catch (const KvException &e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Invalid IP Address or DNS name!"));
        QCOMPARE(e.helpContext(), -509);
    }
}

void TestCatalogue::messageTemplates()
{
    // Templates index the two-entry Messages catalogue. Index 2 or -1 yields an empty string
    // rather than throwing.
    QCOMPARE(QString::fromStdString(MessageTemplate(0)),
             QStringLiteral("Get: [ERROR] Request:[VARLIST]. Receive at [TIME]."));
    QCOMPARE(QString::fromStdString(MessageTemplate(1)),
             QStringLiteral("Set: [ERROR] Request:[VARLIST]. Receive at [TIME]."));
    QVERIFY(MessageTemplate(2).empty());
    QVERIFY(MessageTemplate(-1).empty());
}

void TestCatalogue::loadSkipsBlankLinesAndKeepsLaterBuiltIns()
{
    // Empty and whitespace-only lines are skipped, so only "first" and "second  " count. They
    // replace entries 0 and 1, and entries 2..17 keep their built-in texts. Only the line break is
    // removed, so trailing spaces survive.
    const std::string path = writeFile("snmp.err", "\n  \t\nfirst\n\n   \nsecond  \n \t \n");
    QVERIFY(LoadMessageFile(KvCatalogue::Snmp, path));
    const auto &texts = CatalogueTexts(KvCatalogue::Snmp);
    QCOMPARE(texts.size(), std::size_t(18));
    QCOMPARE(texts[0], std::string("first"));
    QCOMPARE(texts[1], std::string("second  ")); // only the line break goes
    QCOMPARE(texts[2], std::string("(SNMP) Cannot modify variable: Bad Value!"));
    QCOMPARE(texts[17], std::string("(SNMP) Cannot create variable, Inconsistent Name!"));
    // A later error of the replaced code reads the new text.
    QCOMPARE(MapLibraryStatus(2).text, std::string("second  "));
}

void TestCatalogue::loadSplitsLongLines()
{
    // A 2500-byte line is split into pieces of at most 1023 bytes: 1023 + 1023 + 454. Each piece
    // fills its own entry, so "last" lands at entry 4 and entry 5 keeps its built-in text.
    QByteArray line;
    for (int i = 0; i < 2500; ++i)
        line.append(char('a' + i % 26));
    const std::string path = writeFile("kvsnmp.err", "OK\n" + line + "\nlast\n");
    QVERIFY(LoadMessageFile(KvCatalogue::KvSnmp, path));
    const auto &texts = CatalogueTexts(KvCatalogue::KvSnmp);
    QCOMPARE(texts[0], std::string("OK"));
    QCOMPARE(texts[1], line.left(1023).toStdString());
    QCOMPARE(texts[2], line.mid(1023, 1023).toStdString());
    QCOMPARE(texts[3], line.mid(2046).toStdString());
    QCOMPARE(texts[3].size(), std::size_t(454));
    QCOMPARE(texts[4], std::string("last"));
    QCOMPARE(texts[5], std::string("Bad access type at line([LINENO])in SNMP variables file([FILENAME])!"));
}

void TestCatalogue::loadCrlf()
{
    // A carriage return before the line break is removed, and a bare "\r\n" counts as a blank line
    // and is skipped.
    const std::string path = writeFile("snmp.msg", "Get [ERROR]\r\n\r\nSet [ERROR]\r\n");
    QVERIFY(LoadMessageFile(KvCatalogue::Messages, path));
    QCOMPARE(MessageTemplate(0), std::string("Get [ERROR]"));
    QCOMPARE(MessageTemplate(1), std::string("Set [ERROR]"));
}

void TestCatalogue::loadNothingUsable_data()
{
    QTest::addColumn<bool>("create");
    QTest::addColumn<QByteArray>("content");
    // A missing file, an empty file and a file of only blank lines all make the load return false.
    // The built-in texts and the entry count stay untouched.
    QTest::newRow("missing file") << false << QByteArray();
    QTest::newRow("empty file") << true << QByteArray();
    QTest::newRow("only blank lines") << true << QByteArray("\n   \r\n\t\n \n");
}

void TestCatalogue::loadNothingUsable()
{
    QFETCH(bool, create);
    QFETCH(QByteArray, content);
    const std::string path = create ? writeFile("common.err", content)
                                    : m_dir.filePath("absent.err").toStdString();
    QVERIFY(!LoadMessageFile(KvCatalogue::Common, path));
    QCOMPARE(CatalogueTexts(KvCatalogue::Common)[0], std::string(" Ok!"));
    QCOMPARE(CatalogueTexts(KvCatalogue::Common).size(), std::size_t(26));
    // A directory cannot be read as a file either.
    QVERIFY(!LoadMessageFile(KvCatalogue::Common, m_dir.path().toStdString()));
}

void TestCatalogue::loadMoreLinesThanEntries()
{
    // A file with more non-blank lines than the catalogue has entries still loads; the lines past
    // the last entry are ignored.
    QByteArray content;
    for (int i = 0; i < 100; ++i)
        content += "line " + QByteArray::number(i) + "\n";
    QVERIFY(LoadMessageFile(KvCatalogue::Messages, writeFile("many.msg", content)));
    const auto &texts = CatalogueTexts(KvCatalogue::Messages);
    QCOMPARE(texts.size(), std::size_t(2));
    QCOMPARE(texts[0], std::string("line 0"));
    QCOMPARE(texts[1], std::string("line 1"));
}

void TestCatalogue::loadBinaryBytes()
{
    // The content is given an explicit length of 7 because it contains NUL bytes. Texts are kept
    // as raw bytes: an embedded NUL neither ends a line nor makes it blank, and byte 0xff is kept
    // as it is.
    const QByteArray content("a\0b\xff\n\0\n", 7);
    QVERIFY(LoadMessageFile(KvCatalogue::SnmpUsm, writeFile("bin.err", content)));
    const auto &texts = CatalogueTexts(KvCatalogue::SnmpUsm);
    QCOMPARE(texts[0], std::string("a\0b\xff", 4));
    QCOMPARE(texts[1], std::string("\0", 1));
    QCOMPARE(texts[2], std::string("(SNMPv3USM) Unsupported SecurityLevel!"));
}

void TestCatalogue::timeoutReplacement()
{
    // The fifth non-blank line of snmpclass.err replaces the time-out text.
    QVERIFY(m_dir.isValid());
    // LoadMessageCatalogues reads each catalogue's file under the given base directory by the
    // relative names that CatalogueFileName gives. Here only snmpclass.err exists. Its non-blank
    // lines are failed, resource, internal, unsupported and Timeout. Timeout is entry 4, which is
    // code -405, the code that status -5 maps to.
    QDir(m_dir.path()).mkpath("errmsg");
    writeFile("errmsg/snmpclass.err", "failed\nresource\n\ninternal\nunsupported\nTimeout\n");
    LoadMessageCatalogues(m_dir.path().toStdString());
    const KvMappedStatus mapped = MapLibraryStatus(-5);
    QCOMPARE(mapped.code, KvErr::Timeout);
    QCOMPARE(mapped.text, std::string("Timeout"));
    QCOMPARE(ErrorText(-405), std::string("Timeout"));
    // Catalogues without a file keep their built-in texts.
    QCOMPARE(ErrorText(-102), std::string("(SNMP) Variable does not exist!"));
    // The reset restores the built-in time-out text for the mapping as well.
    ResetMessageCatalogues();
    QCOMPARE(MapLibraryStatus(-5).text, std::string("(SNMPClass) SNMP request timed out!"));
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
