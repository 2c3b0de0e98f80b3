// Value conversions: hex and TimeTicks texts, rendering received values,
// encoding values to send, index components, expression literals and packed
// octets, each as a table of cases.
#include "snmp/KvSNMPConvert.h"
#include "snmp/KvSNMPVarList.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"

#include <QtTest>

#include <bit>
#include <functional>
#include <limits>

// Drives the SNMP value-conversion functions through Qt data-driven tests. Each _data slot builds
// a table of rows, and its partner slot fetches one row, calls the conversion and compares the
// outcome, often in both directions. Failures are seen through raisedCode, which turns a thrown
// KvException into its help-context number, so error rows can list negative codes beside
// successful results. One shared two-entry option list supplies labels for the rows that map names
// to integers. Declaring KvSNMPValue as a metatype here lets tables carry whole values as a column
// type.
Q_DECLARE_METATYPE(KvSNMPValue)

namespace {

using T = KvSNMPValue::Type;

// Converts hex to octets, so expected octets can be written as readable hex in the tables; an
// empty array gives an empty vector.
std::vector<uint8_t> bytes(const QByteArray &hex)
{
    const QByteArray raw = QByteArray::fromHex(hex);
    return std::vector<uint8_t>(raw.begin(), raw.end());
}

// Renders octets as upper-case hex so results compare directly with the upper-case hex columns;
// the cast is needed because QByteArray takes chars and a signed size.
QByteArray hexOf(const std::vector<uint8_t> &octets)
{
    return QByteArray(reinterpret_cast<const char *>(octets.data()),
                      static_cast<qsizetype>(octets.size())).toHex().toUpper();
}

// Bridges Qt strings to the std::string parameters of the functions under test.
std::string str(const QString &s)
{
    return s.toStdString();
}

// Code raised by f (its help context), 0 when it raised nothing.
int raisedCode(const std::function<void()> &f)
{
    try {
        f();
    } catch (const KvException &e) {
        // An exception whose help context is zero still reports 1, so a raise is never mistaken
        // for the 0 that means none; exceptions of other types are not caught here and escape the
        // test.
        return e.helpContext() ? e.helpContext() : 1;
    }
    return 0;
}

// The label rows below rely on enabled being 3 and disabled being 2; 7 is absent, so it exercises
// the not-in-list path.
const KvOptionRow kStateRows[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};

const KvOptionList *stateOptions()
{
    // Built once on first call and kept for the program's life, so rows can hold the pointer
    // without owning it.
    static const KvOptionList list(kStateRows);
    return &list;
}

// Shorthand for an OctetString value given as hex, used for every syntax that carries octets,
// including double, DateAndTime and the address syntaxes.
KvSNMPValue octetValue(const char *hex)
{
    return KvSNMPValue::OctetString(bytes(hex));
}

} // namespace

// Each private slot is a Qt test function: QtTest runs a slot named X_data first to build rows,
// then runs X once per row, while slots without a _data partner run once.
class TestConvert : public QObject
{
    Q_OBJECT

private slots:
    void hexText_data();
    void hexText();
    void timeTicks_data();
    void timeTicks();
    void render_data();
    void render();
    void encode_data();
    void encode();
    void encodeErrors_data();
    void encodeErrors();
    void roundTrip_data();
    void roundTrip();
    void index_data();
    void index();
    void indexErrors_data();
    void indexErrors();
    void expressionLiteral_data();
    void expressionLiteral();
    void pack_data();
    void pack();
    void unpackErrors_data();
    void unpackErrors();
    void slice_data();
    void slice();
    void partOfValue();
    void formulaResult_data();
    void formulaResult();
    void oidText();
    void strictCheck_data();
    void strictCheck();
    void strictCheckMapsLabels();
};

// Hex reading is lenient: blanks are dropped, an odd digit count gets a leading 0, and a character
// that is not a hex digit counts as the digit 0.
void TestConvert::hexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("octets");  // hex, as written back
    // Set only where the text is already in the form HexText writes, upper-case with no blanks,
    // padding or zone.
    QTest::addColumn<bool>("writesBack");    // HexText(octets) == text

    QTest::newRow("six octets") << "0080C8010203" << QByteArray("0080C8010203") << true;
    // Blanks are dropped and the odd count of five digits gets a leading 0, so c801f becomes
    // 0C801F.
    QTest::newRow("blank inside, odd count") << "c8 01f" << QByteArray("0C801F") << false;
    QTest::newRow("empty") << "" << QByteArray() << true;
    // Text made only of blanks reads as no octets, like the empty text.
    QTest::newRow("blanks only") << " \t " << QByteArray() << false;
    QTest::newRow("single digit") << "f" << QByteArray("0F") << false;
    // Each non-hex character counts as the digit 0: z, z, 1, g read as 0, 0, 1, 0.
    QTest::newRow("non-hex counts 0") << "zz1g" << QByteArray("0010") << false;
    QTest::newRow("percent elsewhere") << "12%4" << QByteArray("1204") << false;
    // After the 32 digits of an address, the digits that follow '%' are appended as further
    // octets.
    QTest::newRow("IPv6 with zone") << "fe80000000000000020000fffe000001%0a0b"
                                    << QByteArray("FE80000000000000020000FFFE0000010A0B") << false;
    // An odd zone is padded on the right, unlike the leading pad of plain text: '%1' adds the
    // octet 10.
    QTest::newRow("IPv6 with odd zone") << "fe80000000000000020000fffe000001%1"
                                        << QByteArray("FE80000000000000020000FFFE00000110") << false;
    // With six zone digits the text is not split at '%': all 39 characters read as plain hex, '%'
    // as 0, and the odd count takes a leading 0.
    QTest::newRow("IPv6 zone too long: plain hex") << "fe80000000000000020000fffe000001%123456"
                                                   << QByteArray("0FE80000000000000020000FFFE0000010123456")
                                                   << false;
}

void TestConvert::hexText()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, octets);
    QFETCH(bool, writesBack);
    // Going through hexOf compares octets as upper-case hex, so the expected column does not
    // depend on how the text was cased.
    QCOMPARE(hexOf(ReadHexText(str(text))), octets);
    if (writesBack)
        QCOMPARE(QString::fromStdString(HexText(bytes(octets))), text);
}

// Ticks are hundredths of a second: one day is 86400 seconds, so 8640000 ticks, and 3:25:45.67 is
// 3*360000 + 25*6000 + 45*100 + 67 = 1234567.
void TestConvert::timeTicks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<uint>("ticks");
    QTest::addColumn<bool>("writesBack");

    QTest::newRow("zero") << "0:00:00.00" << 0u << true;
    QTest::newRow("one day") << "1 day 0:00:00.00" << 8640000u << true;
    // Two days plus one second is 2*8640000 + 100 = 17280100; the writer uses 'days,' for more
    // than one day and 'day' with no comma for one.
    QTest::newRow("two days") << "2 days, 0:00:01.00" << 17280100u << true;
    QTest::newRow("hours") << "3:25:45.67" << 1234567u << true;
    // The largest 32-bit count, 4294967295, is 497 days and 2:27:52.95, so the text form covers
    // the whole range.
    QTest::newRow("largest") << "497 days, 2:27:52.95" << 4294967295u << true;
    // A bare number is not taken as a tick count; it reads as 0.
    QTest::newRow("bare number") << "12345" << 0u << false;
    QTest::newRow("days only") << "3 days" << 25920000u << false;
    // With only two fields the first is taken as hours and the second adds nothing: 5*360000 =
    // 1800000.
    QTest::newRow("hours and minutes") << "5:06" << 1800000u << false;
    // The negative hours field contributes nothing here, leaving only the 5 hundredths.
    QTest::newRow("negative part") << "-1:00:00.05" << 5u << false;
    // Overflowing day counts and overlong digit runs clamp to the 32-bit maximum instead of
    // wrapping.
    QTest::newRow("saturates") << "99999999999 days, 0:00:00.00" << 4294967295u << false;
    QTest::newRow("huge hundredths") << "0:00:00.99999999999999999999" << 4294967295u << false;
    QTest::newRow("empty") << "" << 0u << false;
}

void TestConvert::timeTicks()
{
    QFETCH(QString, text);
    QFETCH(uint, ticks);
    QFETCH(bool, writesBack);
    QCOMPARE(ReadTimeTicksText(str(text)), ticks);
    if (writesBack)
        QCOMPARE(QString::fromStdString(TimeTicksText(ticks)), text);
}

// RenderValue writes the text of a received value into row.value according to the row's syntax
// code. A value whose type does not fit the syntax, or an exception value, gives (NULL) for number
// syntaxes and empty text for the string-like ones.
void TestConvert::render_data()
{
    QTest::addColumn<uint>("syntax");
    QTest::addColumn<KvSNMPValue>("value");
    QTest::addColumn<bool>("withOptions");
    QTest::addColumn<QString>("text");

    // An exception value for a missing instance; several rows reuse it to show how each syntax
    // renders absence.
    const auto missing = KvSNMPValue::Exception(T::NoSuchInstance);
    // Boolean renders any non-zero integer as true, here 5.
    QTest::newRow("boolean true") << 1u << KvSNMPValue::Integer(5) << false << "true";
    QTest::newRow("boolean false") << 1u << KvSNMPValue::Integer(0) << false << "false";
    QTest::newRow("integer") << 2u << KvSNMPValue::Integer(-5) << false << "-5";
    QTest::newRow("integer missing") << 2u << missing << false << "(NULL)";
    QTest::newRow("integer NULL") << 2u << KvSNMPValue::Null() << false << "(NULL)";
    // Octets given for an integer syntax are a mismatch and render as (NULL), not as hex.
    QTest::newRow("integer given octets") << 2u << octetValue("01") << false << "(NULL)";
    QTest::newRow("displaystr missing") << 76u << missing << false << "";
    QTest::newRow("octetstr") << 4u << octetValue("0080C8010203") << false << "0080C8010203";
    QTest::newRow("octetstr missing") << 4u << missing << false << "";
    QTest::newRow("bitstr") << 3u << octetValue("F0") << false << "F0";
    QTest::newRow("opaque") << 68u << KvSNMPValue::Opaque(bytes("0102")) << false << "0102";
    QTest::newRow("bitlist") << 78u << octetValue("8000") << false << "8000";
    // The null syntax ignores the value it is given.
    QTest::newRow("null") << 5u << KvSNMPValue::Integer(1) << false << "(NULL)";
    QTest::newRow("objectid") << 6u << KvSNMPValue::ObjectId({1, 3, 6, 1, 4294967295u}) << false
                              << "1.3.6.1.4294967295";
    QTest::newRow("ipaddress") << 64u << KvSNMPValue::IpAddress(bytes("C0A80001")) << false << "192.168.0.1";
    QTest::newRow("nsapaddr") << 69u << KvSNMPValue::IpAddress(bytes("0A000001")) << false << "10.0.0.1";
    // An address needs four octets, so three render as (NULL).
    QTest::newRow("ipaddress of 3 octets") << 64u << octetValue("0A0000") << false << "(NULL)";
    QTest::newRow("counter") << 65u << KvSNMPValue::Unsigned32(T::Counter32, 4294967295u) << false << "4294967295";
    QTest::newRow("guage") << 66u << KvSNMPValue::Unsigned32(T::Gauge32, 7) << false << "7";
    QTest::newRow("uinteger") << 71u << KvSNMPValue::Unsigned32(T::UInteger32, 8) << false << "8";
    QTest::newRow("timeticks") << 67u << KvSNMPValue::Unsigned32(T::TimeTicks, 17280100) << false
                               << "2 days, 0:00:01.00";
    QTest::newRow("counter64") << 70u << KvSNMPValue::Counter64(std::numeric_limits<uint64_t>::max())
                               << false << "18446744073709551615";
    QTest::newRow("counter64 end of view") << 70u << KvSNMPValue::Exception(T::EndOfMibView) << false << "(NULL)";
    QTest::newRow("double") << 72u << octetValue("0000000000000A40") << false << "3.25";
    // Six octets are too few for a double and render as (NULL).
    QTest::newRow("double short") << 72u << octetValue("000000000A40") << false << "(NULL)";
    QTest::newRow("double NaN") << 72u << octetValue("000000000000F87F") << false << "NAN";
    QTest::newRow("macaddress") << 73u << octetValue("0080C8010203") << false << "0080C8010203";
    QTest::newRow("datetime") << 74u << octetValue("07C8051A0D1E0F002B0000") << false << "1992-5-26,13:30:15.0";
    QTest::newRow("datetime with offset") << 74u << octetValue("07D905010D1E0F002D0800") << false
                                          << "2009-5-1,13:30:15.0,-8:0";
    // DateAndTime also renders from eight octets, leaving out the time-zone part that the
    // eleven-octet form adds.
    QTest::newRow("datetime of 8 octets") << 74u << octetValue("07C8051A0D1E0F00") << false << "1992-5-26,13:30:15.0";
    QTest::newRow("datetime short") << 74u << octetValue("07C8051A") << false << "(NULL)";
    QTest::newRow("bcdatetime") << 75u << octetValue("00000000D07FE340") << false << "2009/05/01 12:00:00";
    QTest::newRow("bcdatetime infinite") << 75u << octetValue("000000000000F07F") << false << "INF";
    QTest::newRow("bcdatetime short") << 75u << octetValue("00") << false << "(NULL)";
    // Building the std::string with an explicit length keeps the embedded NUL in the value; the
    // rendered text stops at it, giving abc.
    QTest::newRow("displaystr") << 76u << KvSNMPValue::OctetString(std::string("abc\0def", 7)) << false << "abc";
    QTest::newRow("ipv6address") << 77u << octetValue("FE800000000000000200000000000001") << false
                                 << "FE800000000000000200000000000001";
    QTest::newRow("inetaddress v4") << 81u << octetValue("0A010203") << false << "10.1.2.3";
    QTest::newRow("inetaddress v6") << 81u << octetValue("FE800000000000000200000000000001") << false
                                    << "FE800000000000000200000000000001";
    // An inetaddress of neither four nor sixteen octets falls back to hex.
    QTest::newRow("inetaddress 2 octets") << 81u << octetValue("0A01") << false << "0A01";
    QTest::newRow("inetaddress missing") << 81u << missing << false << "";
    // With options set, a number in the list renders as its label; 7 is not in the list and stays
    // a number, and a missing value stays (NULL).
    QTest::newRow("option label") << 2u << KvSNMPValue::Integer(3) << true << "enabled";
    QTest::newRow("option not in list") << 2u << KvSNMPValue::Integer(7) << true << "7";
    QTest::newRow("option, missing") << 2u << missing << true << "(NULL)";
}

void TestConvert::render()
{
    QFETCH(uint, syntax);
    QFETCH(KvSNMPValue, value);
    QFETCH(bool, withOptions);
    QFETCH(QString, text);
    KvSNMPVarRow row;
    row.syntax = syntax;
    row.options = withOptions ? stateOptions() : nullptr;
    // The stale text shows that RenderValue overwrites row.value in every case, including those
    // that render empty.
    row.value = "old";
    RenderValue(row, value);
    QCOMPARE(QString::fromStdString(row.value), text);
}

// EncodeText turns typed text into the value sent for a syntax. Parsing is lenient: integers take
// their leading digits and clamp at the 32-bit limits, unsigned syntaxes clamp negatives to 0, and
// non-numeric text gives zeros instead of an error.
void TestConvert::encode_data()
{
    QTest::addColumn<uint>("syntax");
    QTest::addColumn<QString>("text");
    QTest::addColumn<KvSNMPValue>("value");

    // Counter, gauge and unsigned syntaxes are all expected to go out as Gauge32, so one helper
    // builds their expected values.
    const auto gauge = [](uint32_t v) { return KvSNMPValue::Unsigned32(T::Gauge32, v); };
    QTest::newRow("boolean true") << 1u << "true" << KvSNMPValue::Integer(1);
    // Only the text true gives 1; any other text, such as yes, gives 0.
    QTest::newRow("boolean other") << 1u << "yes" << KvSNMPValue::Integer(0);
    QTest::newRow("integer leading digits") << 2u << "42abc" << KvSNMPValue::Integer(42);
    QTest::newRow("integer signed") << 2u << "-17" << KvSNMPValue::Integer(-17);
    QTest::newRow("integer empty") << 2u << "" << KvSNMPValue::Integer(0);
    // Beyond the 32-bit range the value clamps: 99999999999 gives 2147483647, and the very
    // negative row gives the minimum.
    QTest::newRow("integer too large saturates") << 2u << "99999999999" << KvSNMPValue::Integer(2147483647);
    QTest::newRow("integer too small saturates") << 2u << "-99999999999999999999999"
                                                 << KvSNMPValue::Integer(std::numeric_limits<int32_t>::min());
    // The text (NULL) sends a Null value for integer and octet syntaxes alike.
    QTest::newRow("NULL integer") << 2u << "(NULL)" << KvSNMPValue::Null();
    QTest::newRow("NULL octets") << 4u << "(NULL)" << KvSNMPValue::Null();
    QTest::newRow("octetstr") << 4u << "0080C8010203" << octetValue("0080C8010203");
    QTest::newRow("bitlist") << 78u << "c0" << octetValue("C0");
    QTest::newRow("null") << 5u << "anything" << KvSNMPValue::Null();
    QTest::newRow("objectid") << 6u << "1.3.6.1.4.1.32473" << KvSNMPValue::ObjectId({1, 3, 6, 1, 4, 1, 32473});
    // A leading dot is accepted and adds no component.
    QTest::newRow("objectid leading dot") << 6u << ".1.3" << KvSNMPValue::ObjectId({1, 3});
    QTest::newRow("ipaddress") << 64u << "10.1.2.3" << KvSNMPValue::IpAddress(bytes("0A010203"));
    // Blanks around an address are trimmed before it is read.
    QTest::newRow("nsapaddr") << 69u << " 10.1.2.3 " << KvSNMPValue::IpAddress(bytes("0A010203"));
    // Counter32 is expected to be sent as a Gauge32 of the same number.
    QTest::newRow("counter sent as gauge") << 65u << "5" << gauge(5);
    QTest::newRow("gauge negative") << 66u << "-5" << gauge(0);
    // 4294967296 is one past the unsigned 32-bit maximum and clamps to 4294967295.
    QTest::newRow("uinteger too large") << 71u << "4294967296" << gauge(4294967295u);
    QTest::newRow("timeticks") << 67u << "2 days, 0:00:01.00"
                               << KvSNMPValue::Unsigned32(T::TimeTicks, 17280100);
    QTest::newRow("counter64 largest") << 70u << "18446744073709551615"
                                       << KvSNMPValue::Counter64(std::numeric_limits<uint64_t>::max());
    QTest::newRow("counter64 saturates") << 70u << "99999999999999999999999"
                                         << KvSNMPValue::Counter64(std::numeric_limits<uint64_t>::max());
    QTest::newRow("double") << 72u << "3.25" << octetValue("0000000000000A40");
    QTest::newRow("double not a number text") << 72u << "x" << octetValue("0000000000000000");
    // Address hex follows the lenient hex reading: each dash counts as the digit 0, so 00-80-c8
    // reads as 000800C8.
    QTest::newRow("macaddress") << 73u << "00-80-c8" << octetValue("000800C8");
    QTest::newRow("datetime") << 74u << "1992-5-26,13:30:15.0" << octetValue("07C8051A0D1E0F002B0000");
    QTest::newRow("bcdatetime") << 75u << "2009/05/01 12:00:00" << octetValue("00000000D07FE340");
    QTest::newRow("displaystr") << 76u << "abc" << octetValue("616263");
    // Blanks between the groups are dropped, leaving the 16 octets.
    QTest::newRow("ipv6address") << 77u << "FE80 0000 0000 0000 0200 0000 0000 0001"
                                 << octetValue("FE800000000000000200000000000001");
    QTest::newRow("inetaddress v4") << 81u << "10.1.2.3" << octetValue("0A010203");
    QTest::newRow("inetaddress v6") << 81u << "FE800000000000000200000000000001"
                                    << octetValue("FE800000000000000200000000000001");
}

void TestConvert::encode()
{
    QFETCH(uint, syntax);
    QFETCH(QString, text);
    QFETCH(KvSNMPValue, value);
    const KvSNMPValue sent = EncodeText(syntax, str(text));
    // QVERIFY2 with Describe shows the actual value in the failure message, as the comparison here
    // is a plain equality test.
    QVERIFY2(sent == value, sent.Describe().c_str());
}

// Rows whose text cannot be encoded for their syntax, each with the code it raises: syntaxes with
// no sending form expect -511, including 194, which the pack tables use as a field code, and texts
// that do not parse expect -518.
void TestConvert::encodeErrors_data()
{
    QTest::addColumn<uint>("syntax");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    QString longOid = "1";
    // One component followed by 50000 more gives 50001 components, far beyond the 128 that oidText
    // shows ReadOidText accepting.
    for (int k = 0; k < 50000; ++k)
        longOid += ".1";
    QTest::newRow("unknown syntax") << 99u << "1" << -511;
    QTest::newRow("sub-field code") << 194u << "1" << -511;
    QTest::newRow("objectid letters") << 6u << "1.3.x" << -518;
    QTest::newRow("objectid empty component") << 6u << "1..3" << -518;
    QTest::newRow("objectid trailing dot") << 6u << "1.3." << -518;
    // 4294967296 does not fit a 32-bit component, so it is rejected instead of clamped as integers
    // are.
    QTest::newRow("objectid component too large") << 6u << "1.4294967296" << -518;
    QTest::newRow("objectid of 100000 characters") << 6u << longOid << -518;
    QTest::newRow("ipaddress of 3 parts") << 64u << "1.2.3" << -518;
    QTest::newRow("ipaddress part too large") << 64u << "256.1.1.1" << -518;
    // Names are not resolved; only dotted numbers form an address.
    QTest::newRow("ipaddress name") << 64u << "localhost" << -518;
    QTest::newRow("bcdatetime not a date") << 75u << "yesterday" << -518;
    // The two-octet hex that rendering shows for this syntax is rejected when encoding.
    QTest::newRow("inetaddress short, not a quad") << 81u << "0A01" << -518;
}

void TestConvert::encodeErrors()
{
    QFETCH(uint, syntax);
    QFETCH(QString, text);
    QFETCH(int, code);
    // The lambda discards the result, since only the raised code matters.
    QCOMPARE(raisedCode([&] { EncodeText(syntax, str(text)); }), code);
}

// Texts in the exact form the renderer writes, so encoding then rendering, and packing then
// unpacking, must each give the text back unchanged; text in another form, such as lower-case hex,
// would not.
void TestConvert::roundTrip_data()
{
    QTest::addColumn<uint>("syntax");
    QTest::addColumn<QString>("text");

    QTest::newRow("boolean true") << 1u << "true";
    QTest::newRow("boolean false") << 1u << "false";
    QTest::newRow("integer smallest") << 2u << "-2147483648";
    QTest::newRow("bitstr") << 3u << "FF00";
    QTest::newRow("octetstr") << 4u << "0080C8010203";
    QTest::newRow("null") << 5u << "(NULL)";
    QTest::newRow("objectid") << 6u << "1.3.6.1.4.1.32473.11";
    QTest::newRow("ipaddress") << 64u << "192.168.0.254";
    QTest::newRow("counter") << 65u << "4294967295";
    QTest::newRow("guage") << 66u << "0";
    QTest::newRow("timeticks") << 67u << "2 days, 0:00:01.00";
    QTest::newRow("opaque") << 68u << "0102";
    QTest::newRow("nsapaddr") << 69u << "10.0.0.1";
    QTest::newRow("counter64") << 70u << "18446744073709551615";
    QTest::newRow("uinteger") << 71u << "123";
    // -123.456 and 0.1 have no exact binary value, so these rows check that a double is written
    // precisely enough to show the typed digits again.
    QTest::newRow("double") << 72u << "-123.456";
    QTest::newRow("double tenth") << 72u << "0.1";
    QTest::newRow("macaddress") << 73u << "0080C8010203";
    QTest::newRow("datetime") << 74u << "2009-5-1,13:30:15.0,-8:0";
    QTest::newRow("bcdatetime") << 75u << "2009/05/01 13:30:15";
    QTest::newRow("displaystr") << 76u << "Korvane QSX-5100-XT";
    QTest::newRow("ipv6address") << 77u << "FE800000000000000200000000000001";
    QTest::newRow("bitlist") << 78u << "E0";
    QTest::newRow("inetaddress v4") << 81u << "192.168.0.1";
    QTest::newRow("inetaddress v6") << 81u << "FE800000000000000200000000000001";
    // (NULL) survives both paths for an integer syntax: it is sent as Null and packs to no octets.
    QTest::newRow("integer NULL") << 2u << "(NULL)";
}

void TestConvert::roundTrip()
{
    QFETCH(uint, syntax);
    QFETCH(QString, text);
    // What is sent, when it comes back, shows the same text...
    const KvSNMPValue sent = EncodeText(syntax, str(text));
    QCOMPARE(QString::fromStdString(RenderText(syntax, sent)), text);
    // ...and so does packing and unpacking it.
    QCOMPARE(QString::fromStdString(UnpackValue(PackValue(str(text), syntax), syntax)), text);
}

void TestConvert::index_data()
{
    QTest::addColumn<uint>("syntax");
    QTest::addColumn<uint>("access");
    QTest::addColumn<int>("row");       // position among the two index rows
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("components");
    QTest::addColumn<bool>("decodes");  // decoding the components gives the value back

    QTest::newRow("displaystr abc") << 76u << 1u << 1 << "abc" << "3.97.98.99" << true;
    QTest::newRow("displaystr abc, implied") << 76u << 65u << 1 << "abc" << "97.98.99" << true;
    // Implied is ignored on the first of two indexes, so the length prefix stays; only the last
    // index can take the rest of the suffix.
    QTest::newRow("implied bit on a first index") << 76u << 65u << 0 << "abc" << "3.97.98.99" << true;
    // An empty string is just its length, 0.
    QTest::newRow("displaystr empty") << 76u << 1u << 1 << "" << "0" << true;
    QTest::newRow("boolean") << 1u << 1u << 0 << "true" << "1" << true;
    // A negative integer goes out as its 32-bit two's complement: -1 becomes 4294967295.
    QTest::newRow("integer negative") << 2u << 1u << 0 << "-1" << "4294967295" << true;
    QTest::newRow("uinteger") << 71u << 1u << 0 << "7" << "7" << true;
    QTest::newRow("octetstr") << 4u << 1u << 1 << "0102" << "2.1.2" << true;
    QTest::newRow("octetstr implied") << 4u << 65u << 1 << "0102" << "1.2" << true;
    // The null syntax has no components at all.
    QTest::newRow("null") << 5u << 1u << 0 << "(NULL)" << "" << true;
    // An object identifier is prefixed with its component count, 3, unless it is implied.
    QTest::newRow("objectid") << 6u << 1u << 0 << "1.3.6" << "3.1.3.6" << true;
    QTest::newRow("objectid implied") << 6u << 65u << 1 << "1.3.6" << "1.3.6" << true;
    QTest::newRow("ipaddress") << 64u << 1u << 0 << "10.0.0.1" << "10.0.0.1" << true;
    QTest::newRow("timeticks") << 67u << 1u << 0 << "1 day 0:00:00.00" << "8640000" << true;
    // A 64-bit counter takes two components, the high and low 32 bits: 4294967297 is 2^32 + 1, so
    // 1.1.
    QTest::newRow("counter64") << 70u << 1u << 0 << "4294967297" << "1.1" << true;
    QTest::newRow("double") << 72u << 1u << 0 << "1" << "0.1072693248" << true;
    QTest::newRow("bcdatetime") << 75u << 1u << 0 << "2009/05/01 12:00:00" << "0.1088651216" << true;
    QTest::newRow("macaddress") << 73u << 1u << 0 << "0080C8010203" << "0.128.200.1.2.3" << true;
    // A MAC address needs six octets; with two the encoding is empty, and the row skips decoding.
    QTest::newRow("macaddress short") << 73u << 1u << 0 << "0102" << "" << false;
    QTest::newRow("datetime") << 74u << 1u << 0 << "1992-5-26,13:30:15.0" << "7.200.5.26.13.30.15.0.43.0.0" << true;
    QTest::newRow("ipv6address") << 77u << 1u << 0 << "FE800000000000000200000000000001"
                                 << "254.128.0.0.0.0.0.0.2.0.0.0.0.0.0.1" << true;
    QTest::newRow("ipv6address short") << 77u << 1u << 0 << "FE80" << "" << false;
    // Only this row's tag gives the index an option list, and the label enabled encodes as its
    // number 3.
    QTest::newRow("option label") << 2u << 1u << 0 << "enabled" << "3" << true;
}

void TestConvert::index()
{
    QFETCH(uint, syntax);
    QFETCH(uint, access);
    QFETCH(int, row);
    QFETCH(QString, value);
    QFETCH(QString, components);
    QFETCH(bool, decodes);

    KvSNMPVarList list;
    list.kind = MVT_UMV;
    list.indexCount = 2;
    // Options are chosen by the current row's data tag, so the table needs no column for them.
    const KvOptionList *options = QByteArray(QTest::currentDataTag()) == "option label" ? stateOptions() : nullptr;
    // The row not under test is a plain integer index, so it adds no length or implied behaviour
    // of its own.
    list.AppendRow(" ", "first", row == 0 ? syntax : 2u, row == 0 ? access : 1u, row == 0 ? options : nullptr);
    list.AppendRow(" ", "second", row == 1 ? syntax : 2u, row == 1 ? access : 1u, row == 1 ? options : nullptr);
    list.Row(row).value = str(value);
    QCOMPARE(QString::fromStdString(EncodeIndex(list, row)), components);

    if (!decodes)
        return;
    // The stale text shows that DecodeIndex stores the decoded value in the row.
    list.Row(row).value = "old";
    // An implied last index consumes all remaining components, so nothing can follow it.
    const bool takesAll = list.IsImplied(row) && row == 1;
    // Otherwise 9.8 is appended as components for later indexes, and DecodeIndex must return
    // exactly that remainder, which proves it stops after the tested index; an empty encoding, as
    // for null, gives 9.8 alone.
    const QString suffix = takesAll ? components : components.isEmpty() ? QString("9.8") : components + ".9.8";
    QCOMPARE(QString::fromStdString(DecodeIndex(list, row, str(suffix))), takesAll ? QString() : QString("9.8"));
    QCOMPARE(QString::fromStdString(list.Row(row).value), value);
}

// Suffixes that cannot be decoded for a single index: too few components, non-numeric parts or
// parts beyond 32 bits expect -514, octets or address parts above 255 expect -518, and syntaxes
// with no index form expect -511.
void TestConvert::indexErrors_data()
{
    QTest::addColumn<uint>("syntax");
    QTest::addColumn<uint>("access");
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<int>("code");

    QTest::newRow("integer, nothing left") << 2u << 1u << "" << -514;
    QTest::newRow("length beyond the rest") << 76u << 1u << "5.97.98" << -514;
    // A length of 4294967295 must be compared with the components left without overflowing; it is
    // rejected like any other length beyond the rest.
    QTest::newRow("largest length prefix") << 4u << 1u << "4294967295.1" << -514;
    QTest::newRow("objectid length beyond the rest") << 6u << 1u << "4.1.3" << -514;
    QTest::newRow("octet above 255") << 4u << 1u << "2.300.1" << -518;
    // An implied string has no length, but each octet component must still fit in 0 to 255.
    QTest::newRow("implied octet above 255") << 76u << 65u << "97.256" << -518;
    QTest::newRow("macaddress short") << 73u << 1u << "1.2.3" << -514;
    QTest::newRow("ipaddress part above 255") << 64u << 1u << "1.2.3.256" << -518;
    QTest::newRow("counter64 short") << 70u << 1u << "1" << -514;
    QTest::newRow("datetime short") << 74u << 1u << "7.200.5" << -514;
    QTest::newRow("not a dotted number") << 2u << 1u << "1.x" << -514;
    QTest::newRow("component too large") << 2u << 1u << "4294967296" << -514;
    QTest::newRow("inetaddress has no index form") << 81u << 1u << "1.2.3.4" << -511;
    QTest::newRow("unknown syntax") << 99u << 1u << "1" << -511;
}

void TestConvert::indexErrors()
{
    QFETCH(uint, syntax);
    QFETCH(uint, access);
    QFETCH(QString, suffix);
    QFETCH(int, code);
    KvSNMPVarList list;
    list.kind = MVT_FMV;
    list.indexCount = 1;
    list.AppendRow(" ", "key", syntax, access);
    list.Row(0).value = "unchanged";
    QCOMPARE(raisedCode([&] { DecodeIndex(list, 0, str(suffix)); }), code);
    // On every failure the row keeps its old value, so a failed decode leaves no partial result.
    QCOMPARE(list.Row(0).value, std::string("unchanged"));
    // For syntaxes with no index form, encoding raises the same -511 as decoding.
    if (syntax == 81 || syntax == 99)
        QCOMPARE(raisedCode([&] { EncodeIndex(list, 0); }), -511);
}

// ExpressionLiteral turns a row's value into a formula literal: booleans become 1 or 0, numbers
// stay as written, TimeTicks become the tick count and dates a day count with a fraction.
// String-like syntaxes need quote set and come out in double quotes, raising -513 without it,
// while (NULL) raises -512 even when quoting is allowed.
void TestConvert::expressionLiteral_data()
{
    QTest::addColumn<uint>("syntax");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("quote");
    QTest::addColumn<QString>("literal");
    QTest::addColumn<int>("code");

    QTest::newRow("boolean") << 1u << "true" << false << "1" << 0;
    QTest::newRow("bool16 false") << 196u << "false" << false << "0" << 0;
    QTest::newRow("integer") << 2u << "-42" << false << "-42" << 0;
    QTest::newRow("double") << 72u << "2.5" << false << "2.5" << 0;
    // The capitalised Enabled still maps to 3 through the option list, so the label lookup here
    // does not depend on case.
    QTest::newRow("integer label") << 2u << "Enabled" << false << "3" << 0;
    QTest::newRow("timeticks") << 67u << "1 day 0:00:00.00" << false << "8640000" << 0;
    // The day count starts at 1899/12/30, so noon of that day is 0.5.
    QTest::newRow("bcdatetime") << 75u << "1899/12/30 12:00:00" << false << "0.5" << 0;
    QTest::newRow("bcdatetime not a date") << 75u << "soon" << false << "" << -518;
    QTest::newRow("displaystr quoted") << 76u << "abc" << true << "\"abc\"" << 0;
    QTest::newRow("displaystr unquoted") << 76u << "abc" << false << "" << -513;
    QTest::newRow("ipaddress unquoted") << 64u << "10.0.0.1" << false << "" << -513;
    QTest::newRow("NULL") << 2u << "(NULL)" << true << "" << -512;
    QTest::newRow("NULL string") << 76u << "(NULL)" << true << "" << -512;
}

void TestConvert::expressionLiteral()
{
    QFETCH(uint, syntax);
    QFETCH(QString, value);
    QFETCH(bool, quote);
    QFETCH(QString, literal);
    QFETCH(int, code);
    KvSNMPVarRow row;
    row.syntax = syntax;
    row.value = str(value);
    row.options = syntax == 2 ? stateOptions() : nullptr;
    std::string result;
    // result is assigned only when nothing is raised, so error rows expect it empty.
    QCOMPARE(raisedCode([&] { result = ExpressionLiteral(row, quote); }), code);
    QCOMPARE(QString::fromStdString(result), literal);
}

// PackValue lays a value's text out as raw octets for a field of a given code, and UnpackValue
// reads them back. 32-bit types are four octets, least significant first, so 258 packs as 02 01 00
// 00, and an object identifier takes four such octets per component. Codes 193 to 198 are narrow
// fields: the eight-bit ones keep the low octet, and the sixteen-bit ones use network order, most
// significant first.
void TestConvert::pack_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<QString>("unpacked");  // UnpackValue of the octets

    QTest::newRow("boolean") << 1u << "true" << QByteArray("01000000") << "true";
    QTest::newRow("integer little-endian") << 2u << "-2" << QByteArray("FEFFFFFF") << "-2";
    QTest::newRow("counter") << 65u << "258" << QByteArray("02010000") << "258";
    QTest::newRow("octetstr") << 4u << "0102" << QByteArray("0102") << "0102";
    // The null code packs to no octets whatever the text, and unpacks as (NULL).
    QTest::newRow("null") << 5u << "x" << QByteArray() << "(NULL)";
    QTest::newRow("objectid") << 6u << "1.3" << QByteArray("0100000003000000") << "1.3";
    QTest::newRow("ipaddress") << 64u << "10.1.2.3" << QByteArray("0A010203") << "10.1.2.3";
    // One second is 100 ticks, 0x64, packed as a 32-bit value.
    QTest::newRow("timeticks") << 67u << "0:00:01.00" << QByteArray("64000000") << "0:00:01.00";
    QTest::newRow("counter64") << 70u << "4294967297" << QByteArray("0100000001000000") << "4294967297";
    QTest::newRow("double") << 72u << "1" << QByteArray("000000000000F03F") << "1";
    QTest::newRow("datetime") << 74u << "1992-5-26,13:30:15.0" << QByteArray("07C8051A0D1E0F002B0000")
                              << "1992-5-26,13:30:15.0";
    QTest::newRow("displaystr") << 76u << "ab" << QByteArray("6162") << "ab";
    QTest::newRow("inetaddress v4") << 81u << "10.1.2.3" << QByteArray("0A010203") << "10.1.2.3";
    QTest::newRow("bool8") << 193u << "true" << QByteArray("01") << "true";
    QTest::newRow("int8") << 194u << "-1" << QByteArray("FF") << "-1";
    // Only the low octet of 300 survives: 300 - 256 = 44, which is 0x2C.
    QTest::newRow("uint8 low octet") << 195u << "300" << QByteArray("2C") << "44";
    QTest::newRow("bool16 network order") << 196u << "true" << QByteArray("0001") << "true";
    // The int16 field reads FFFF back as 65535, not -1.
    QTest::newRow("int16 unsigned") << 197u << "65535" << QByteArray("FFFF") << "65535";
    QTest::newRow("uint16 network order") << 198u << "258" << QByteArray("0102") << "258";
    // (NULL) packs to no octets; unpacking none gives (NULL) for an integer code but empty text
    // for a string code.
    QTest::newRow("NULL integer") << 2u << "(NULL)" << QByteArray() << "(NULL)";
    QTest::newRow("NULL displaystr") << 76u << "(NULL)" << QByteArray() << "";
}

void TestConvert::pack()
{
    QFETCH(uint, code);
    QFETCH(QString, text);
    QFETCH(QByteArray, octets);
    QFETCH(QString, unpacked);
    QCOMPARE(hexOf(PackValue(str(text), code)), octets);
    QCOMPARE(QString::fromStdString(UnpackValue(bytes(octets), code)), unpacked);
}

// Octet counts that do not match a code's fixed size expect -518, and unknown codes -511; a row
// with no octets tests PackValue instead.
void TestConvert::unpackErrors_data()
{
    QTest::addColumn<uint>("code");
    QTest::addColumn<QByteArray>("octets");
    QTest::addColumn<int>("code2");

    QTest::newRow("two octets as integer") << 2u << QByteArray("0102") << -518;
    QTest::newRow("three octets as ipaddress") << 64u << QByteArray("0A0102") << -518;
    QTest::newRow("five octets as macaddress") << 73u << QByteArray("0102030405") << -518;
    QTest::newRow("seven octets as double") << 72u << QByteArray("01020304050607") << -518;
    QTest::newRow("ten octets as datetime") << 74u << QByteArray("07C8051A0D1E0F002B00") << -518;
    QTest::newRow("fifteen octets as ipv6address") << 77u << QByteArray("000102030405060708090A0B0C0D0E")
                                                   << -518;
    QTest::newRow("three octets as inetaddress") << 81u << QByteArray("0A0102") << -518;
    QTest::newRow("one octet as uint16") << 198u << QByteArray("01") << -518;
    QTest::newRow("unknown code") << 99u << QByteArray("01") << -511;
    QTest::newRow("packing an unknown code") << 100u << QByteArray() << -511;
}

void TestConvert::unpackErrors()
{
    QFETCH(uint, code);
    QFETCH(QByteArray, octets);
    QFETCH(int, code2);
    // An empty octet column switches to packing, so an unknown code is shown to be refused when
    // packing too.
    if (octets.isEmpty())
        QCOMPARE(raisedCode([&] { PackValue("1", code); }), code2);
    else
        QCOMPARE(raisedCode([&] { UnpackValue(bytes(octets), code); }), code2);
}

// SliceValue cuts one field's octets out of a packed whole, starting at position. Fixed-size codes
// take their size and raise -519 when that runs past the end, and octet strings take whatever is
// left. An inetaddress takes 16 octets from a long whole but 4 when only 4 remain.
void TestConvert::slice_data()
{
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("position");
    QTest::addColumn<uint>("code");
    QTest::addColumn<int>("size");  // octets taken, or the error code when negative

    QTest::newRow("integer inside") << 5 << 1 << 2u << 4;
    // Four octets from position 2 of 5 would end at 6, one past the end.
    QTest::newRow("integer past the end") << 5 << 2 << 2u << -519;
    QTest::newRow("counter64") << 8 << 0 << 70u << 8;
    QTest::newRow("uint8 at the last octet") << 5 << 4 << 195u << 1;
    QTest::newRow("uint8 past the end") << 5 << 5 << 195u << -519;
    QTest::newRow("uint16") << 4 << 2 << 198u << 2;
    QTest::newRow("octetstr to the end") << 10 << 3 << 4u << 7;
    // Starting exactly at the end is allowed for an octet string and gives no octets, while one
    // further is an error.
    QTest::newRow("octetstr at the end") << 10 << 10 << 4u << 0;
    QTest::newRow("octetstr past the end") << 10 << 11 << 4u << -519;
    QTest::newRow("negative position") << 10 << -1 << 195u << -519;
    // An empty whole gives an empty slice even at position 3, with no error.
    QTest::newRow("empty whole") << 0 << 3 << 2u << 0;
    QTest::newRow("null") << 10 << 3 << 5u << 0;
    QTest::newRow("inetaddress of a long whole") << 20 << 4 << 81u << 16;
    QTest::newRow("inetaddress of a short whole") << 8 << 4 << 81u << 4;
    QTest::newRow("unknown code") << 8 << 0 << 99u << -511;
}

void TestConvert::slice()
{
    QFETCH(int, total);
    QFETCH(int, position);
    QFETCH(uint, code);
    QFETCH(int, size);
    std::vector<uint8_t> whole;
    // Each octet holds its own position, so a slice's first octet shows where the cut began.
    for (int k = 0; k < total; ++k)
        whole.push_back(static_cast<uint8_t>(k));
    std::vector<uint8_t> part;
    const int code2 = raisedCode([&] { part = SliceValue(whole, position, code); });
    if (size < 0) {
        QCOMPARE(code2, size);
        return;
    }
    QCOMPARE(code2, 0);
    QCOMPARE(int(part.size()), size);
    if (size > 0)
        QCOMPARE(int(part[0]), position);
}

void TestConvert::partOfValue()
{
    // A control bound to the third octet of an IP address, and one bound to
    // the low 16 bits of a packed 32-bit integer.
    QCOMPARE(UnpackValue(SliceValue(PackValue("10.1.2.3", 64), 2, 195), 195), std::string("2"));
    // enabled packs as the integer 3 through the options, and with the least significant octet
    // first the 3 sits at position 0.
    QCOMPARE(UnpackValue(SliceValue(PackValue("enabled", 2, stateOptions()), 0, 195), 195),
             std::string("3"));
    // Octets 2 and 3 of 01 02 FF FE, read in network order, are FFFE, which is 65534.
    QCOMPARE(UnpackValue(SliceValue(PackValue("0102FFFE", 4), 2, 197), 197), std::string("65534"));
    // (NULL) packs to no octets, the slice of an empty whole is empty, and unpacking nothing gives
    // (NULL) back.
    QCOMPARE(UnpackValue(SliceValue(PackValue("(NULL)", 2), 0, 195), 195), std::string("(NULL)"));
}

// FormulaResultText writes a formula's double result as the text of a syntax: integers truncate
// toward zero and clamp at their limits, infinities included, while a NaN raises -518 and a string
// syntax raises -513.
void TestConvert::formulaResult_data()
{
    QTest::addColumn<uint>("syntax");
    QTest::addColumn<double>("result");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");

    const double inf = std::numeric_limits<double>::infinity();
    // Any non-zero result is true, here 0.5.
    QTest::newRow("boolean") << 1u << 0.5 << "true" << 0;
    QTest::newRow("integer truncates") << 2u << -3.9 << "-3" << 0;
    QTest::newRow("integer saturates") << 2u << 1e20 << "2147483647" << 0;
    QTest::newRow("integer -inf") << 2u << -inf << "-2147483648" << 0;
    QTest::newRow("integer NaN") << 2u << std::nan("") << "" << -518;
    QTest::newRow("gauge negative") << 66u << -5.0 << "0" << 0;
    // The fraction of a tick is dropped: 8640000.7 becomes 8640000, which is one day.
    QTest::newRow("timeticks") << 67u << 8640000.7 << "1 day 0:00:00.00" << 0;
    QTest::newRow("counter64 saturates") << 70u << 1e30 << "18446744073709551615" << 0;
    QTest::newRow("double") << 72u << 0.1 << "0.1" << 0;
    QTest::newRow("double inf") << 72u << inf << "INF" << 0;
    // 39934.5 days after 1899/12/30 is noon on 2009/05/01.
    QTest::newRow("bcdatetime") << 75u << 39934.5 << "2009/05/01 12:00:00" << 0;
    QTest::newRow("displaystr") << 76u << 1.0 << "" << -513;
}

void TestConvert::formulaResult()
{
    QFETCH(uint, syntax);
    QFETCH(double, result);
    QFETCH(QString, text);
    QFETCH(int, code);
    std::string out;
    QCOMPARE(raisedCode([&] { out = FormulaResultText(syntax, result); }), code);
    QCOMPARE(QString::fromStdString(out), text);
}

// An object identifier holds at most 128 components: one plus 127 more is accepted, one more
// raises -518. Empty text gives an empty identifier instead of an error, and the largest 32-bit
// component survives a round trip.
void TestConvert::oidText()
{
    QCOMPARE(OidText(ReadOidText("1.3.6.1.4294967295")), std::string("1.3.6.1.4294967295"));
    QVERIFY(ReadOidText("").empty());
    std::string longest = "1";
    for (int k = 1; k < 128; ++k)
        longest += ".2";
    QCOMPARE(ReadOidText(longest).size(), std::size_t(128));
    QCOMPARE(raisedCode([&] { ReadOidText(longest + ".3"); }), -518);
}

// KvCheckValueText is a strict check, unlike the lenient readers above: blanks, trailing letters,
// out-of-range values and missing hundredths are all rejected. The reason quotes the text, cut to
// 80 characters plus '...' when longer, then states the accepted form.
void TestConvert::strictCheck_data()
{
    QTest::addColumn<int>("syntax");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("why"); // empty: accepted

    const QString int32 = QStringLiteral("is not an INTEGER from -2147483648 to 2147483647");
    QTest::newRow("INTEGER smallest") << 2 << "-2147483648" << "";
    QTest::newRow("INTEGER largest") << 2 << "2147483647" << "";
    // 4294967301 fits no 32-bit signed value, and the strict check rejects it where EncodeText
    // would clamp.
    QTest::newRow("INTEGER beyond 32 bits") << 2 << "4294967301" << "'4294967301' " + int32;
    QTest::newRow("INTEGER below") << 2 << "-2147483649" << "'-2147483649' " + int32;
    QTest::newRow("INTEGER trailing garbage") << 2 << "12a" << "'12a' " + int32;
    QTest::newRow("INTEGER empty") << 2 << "" << "'' " + int32;
    // Even a leading blank makes an INTEGER text invalid.
    QTest::newRow("INTEGER blank") << 2 << " 5" << "' 5' " + int32;
    QTest::newRow("Gauge32 largest") << 66 << "4294967295" << "";
    QTest::newRow("Gauge32 -1") << 66 << "-1" << "'-1' is not a Gauge32 from 0 to 4294967295";
    QTest::newRow("Counter32 2^32") << 65 << "4294967296" << "'4294967296' is not a Counter32 from 0 to 4294967295";
    QTest::newRow("Counter64 largest") << 70 << "18446744073709551615" << "";
    QTest::newRow("Counter64 2^64")
        << 70 << "18446744073709551616"
        << "'18446744073709551616' is not a Counter64 from 0 to 18446744073709551615";
    QTest::newRow("Counter64 -1") << 70 << "-1" << "'-1' is not a Counter64 from 0 to 18446744073709551615";
    const QString ticks = QStringLiteral("is not TimeTicks from 0:00:00.00 to 497 days, 2:27:52.95 "
                                         "(H:MM:SS.hh, \"1 day H:MM:SS.hh\" or \"D days, H:MM:SS.hh\")");
    QTest::newRow("TimeTicks largest") << 67 << "497 days, 2:27:52.95" << "";
    QTest::newRow("TimeTicks one day") << 67 << "1 day 0:00:00.00" << "";
    QTest::newRow("TimeTicks hours") << 67 << "3:25:45.67" << "";
    QTest::newRow("TimeTicks one past") << 67 << "497 days, 2:27:52.96" << "'497 days, 2:27:52.96' " + ticks;
    // A bare number is not a TimeTicks text here, though ReadTimeTicksText quietly reads it as 0.
    QTest::newRow("TimeTicks bare number") << 67 << "99999999999" << "'99999999999' " + ticks;
    QTest::newRow("TimeTicks without hundredths") << 67 << "1:02:03" << "'1:02:03' " + ticks;
    // Minutes must stay below 60.
    QTest::newRow("TimeTicks 60 minutes") << 67 << "1:60:00.00" << "'1:60:00.00' " + ticks;
    QTest::newRow("boolean") << 1 << "true" << "";
    QTest::newRow("boolean 1") << 1 << "1" << "'1' is not a boolean (true or false)";
    QTest::newRow("hex with blanks") << 4 << "00 80 c8" << "";
    const QString hex = QStringLiteral("is not hexadecimal text (two digits 0-9, A-F per octet) of at most 65000 octets");
    QTest::newRow("hex odd") << 4 << "c8 01f" << "'c8 01f' " + hex;
    // 130000 hex digits are 65000 octets, the most accepted; 130002 digits make 65001 and are
    // rejected, with the quoted text cut to its first 80 characters.
    QTest::newRow("hex as long as one message allows") << 4 << QString(130000, QLatin1Char('a')) << "";
    QTest::newRow("hex beyond one message") << 4 << QString(130002, QLatin1Char('a'))
                                            << "'" + QString(80, QLatin1Char('a')) + "...' " + hex;
    // Addresses have their own octet count.
    const QString mac = QStringLiteral("is not a MAC address (12 hexadecimal digits, 6 octets)");
    const QString ipv6 = QStringLiteral("is not an IPv6 address (32 hexadecimal digits, 16 octets)");
    QTest::newRow("MAC") << 73 << "00112233445f" << "";
    QTest::newRow("MAC with blanks") << 73 << "00 11 22 33 44 55" << "";
    QTest::newRow("MAC letter") << 73 << "00112233445G" << "'00112233445G' " + mac;
    QTest::newRow("MAC 5 octets") << 73 << "0011223344" << "'0011223344' " + mac;
    QTest::newRow("MAC 7 octets") << 73 << "00112233445566" << "'00112233445566' " + mac;
    QTest::newRow("MAC empty") << 73 << "" << "'' " + mac;
    // Blanks between digits are allowed, and so is a zone after the 32 digits, but not a zone
    // after too few digits.
    QTest::newRow("IPv6") << 77 << "fe800000000000000200 00fffe000001" << "";
    QTest::newRow("IPv6 with zone") << 77 << "fe80000000000000020000fffe000001%0a0b" << "";
    QTest::newRow("IPv6 2 octets") << 77 << "0011" << "'0011' " + ipv6;
    QTest::newRow("IPv6 zone without address") << 77 << "fe80%0a0b" << "'fe80%0a0b' " + ipv6;
    QTest::newRow("OID") << 6 << "1.3.6.1" << "";
    QTest::newRow("OID one component") << 6 << "1"
                                       << "'1' is not an OBJECT IDENTIFIER (2 to 128 numbers from 0 to 4294967295, dotted)";
    QTest::newRow("IpAddress") << 64 << "10.0.0.255" << "";
    QTest::newRow("IpAddress 256") << 64 << "10.0.0.256" << "'10.0.0.256' is not an IpAddress (four numbers from 0 to 255, dotted)";
    QTest::newRow("double") << 72 << "-1e3" << "";
    QTest::newRow("double two signs") << 72 << "--5" << "'--5' is not a number (for example 3.25 or -1e3)";
    QTest::newRow("DateAndTime") << 74 << "1992-5-26,13:30:15.0,-4:0" << "";
    QTest::newRow("DateAndTime month 13")
        << 74 << "1992-13-26,13:30:15.0"
        << "'1992-13-26,13:30:15.0' is not a DateAndTime (year-month-day,hour:minutes:seconds.deciseconds[,+hours:minutes])";
    QTest::newRow("date") << 75 << "2010/03/10 12:00:00" << "";
    QTest::newRow("date 31 February") << 75 << "2010/02/31" << "'2010/02/31' is not a date (yyyy/mm/dd hh:nn:ss)";
    QTest::newRow("DisplayString anything") << 76 << "any text, \"quoted\"" << "";
    QTest::newRow("DisplayString beyond one message")
        << 76 << QString(65001, QLatin1Char('x'))
        << "'" + QString(80, QLatin1Char('x')) + "...' is not a text of at most 65000 octets";
    QTest::newRow("IpAddress of 16 characters")
        << 64 << "192.168.100.1001" << "'192.168.100.1001' is not an IpAddress (four numbers from 0 to 255, dotted)";
    // (NULL) is accepted for an INTEGER syntax.
    QTest::newRow("(NULL) for every syntax") << 2 << "(NULL)" << "";
    QTest::newRow("long value cut")
        << 2 << QString(200, QLatin1Char('7')) << "'" + QString(80, QLatin1Char('7')) + "...' " + int32;
    // Packed field code 194 has no writable form, and its reason names the syntax number instead
    // of quoting the text.
    QTest::newRow("sub-field code") << 194 << "5" << "syntax 194 has no value that can be written";
}

void TestConvert::strictCheck()
{
    QFETCH(int, syntax);
    QFETCH(QString, text);
    QFETCH(QString, why);
    std::string reason = "stale";
    // The return value must agree with an empty reason, and the stale text shows that the reason
    // is always rewritten, cleared on acceptance.
    QCOMPARE(KvCheckValueText(text.toStdString(), uint32_t(syntax), reason), why.isEmpty());
    QCOMPARE(QString::fromStdString(reason), why);
}

// With an option list a known label or a number in range passes, while an unknown label fails with
// the INTEGER reason because it is neither.
void TestConvert::strictCheckMapsLabels()
{
    static const KvOptionRow rows[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
    const KvOptionList options(rows);
    std::string why;
    QVERIFY(KvCheckValueText("enabled", 2, why, &options));
    QVERIFY(KvCheckValueText("7", 2, why, &options));
    QVERIFY(!KvCheckValueText("on", 2, why, &options));
    QCOMPARE(why, std::string("'on' is not an INTEGER from -2147483648 to 2147483647"));
}

// Runs the tests without creating a GUI application, since only conversions are exercised.
QTEST_GUILESS_MAIN(TestConvert)
#include "tst_convert.moc"
