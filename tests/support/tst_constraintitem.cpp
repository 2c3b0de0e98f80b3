// The constraint language without widgets: reading constraint strings, the
// change filter, the exit validation with its messages, the address tests.
#include "support/KvConstraintItem.h"
#include "support/KvException.h"

#include <QtTest>

#include <cfloat>
#include <string>

Q_DECLARE_METATYPE(KvChangeOutcome::Action)
Q_DECLARE_METATYPE(KvValidationOutcome::Status)
Q_DECLARE_METATYPE(KvAddressKind)

namespace {
// Wraps a std::string result in a QByteArray so it can be compared byte for byte with the
// QByteArray columns below.
QByteArray Bytes(const std::string &s)
{
    return QByteArray::fromStdString(s);
}
} // namespace

// Each data/test slot pair covers one entry point: Parse for good and bad constraint strings,
// SplitComposite, FilterChange for text being typed, Validate for the check on leaving a field,
// and KvIsAddress for the address rules.
class TestConstraintItem : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void parseRejects_data();
    void parseRejects();
    void splitComposite();
    void filter_data();
    void filter();
    void validate_data();
    void validate();
    void address_data();
    void address();
};

// The flags column holds lengthFlags as an int. The rows show a = 1 (advance), f = 2 (exact) and n
// = 4 (empty not allowed), so "fan" gives 7. The address column holds the int of item.address,
// running 1 to 7 for I, Im, I6, I6m, M, Mm and Mu.
void TestConstraintItem::parse_data()
{
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<QString>("type");       // type letter and delimiter
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("maximum");
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("address");
    // In extra, a 'Z' means customCheck is set, a leading 'e' is followed by the exit character,
    // and "w120" means width 120.
    QTest::addColumn<QString>("extra");      // exit character, 'Z', width

    // These are the default bounds. i takes the signed 32-bit range, and u and n take 0 to the
    // unsigned 32-bit maximum. s, f and h take -DBL_MAX to DBL_MAX.
    const double imin = -2147483648.0, imax = 2147483647.0, umax = 4294967295.0;
    QTest::newRow("bare i") << "%i" << "i" << imin << imax << 0 << 0 << 0 << "";
    QTest::newRow("bare s") << "%s" << "s" << -DBL_MAX << DBL_MAX << 0 << 0 << 0 << "";
    // Empty braces leave every field at the defaults of the bare type.
    QTest::newRow("empty braces") << "%i{}" << "i" << imin << imax << 0 << 0 << 0 << "";
    QTest::newRow("u defaults") << "%u" << "u" << 0.0 << umax << 0 << 0 << 0 << "";
    QTest::newRow("f defaults") << "%f" << "f" << -DBL_MAX << DBL_MAX << 0 << 0 << 0 << "";
    QTest::newRow("range and length") << "%i{n1x65535l5}" << "i" << 1.0 << 65535.0 << 5 << 0 << 0 << "";
    QTest::newRow("negative minimum") << "%i{n-1x255l3}" << "i" << -1.0 << 255.0 << 3 << 0 << 0 << "";
    // A maximum above the signed range is still taken for an i item, because the bounds are held
    // as doubles.
    QTest::newRow("wide maximum") << "%i{n0x4294967295l10}" << "i" << 0.0 << umax << 10 << 0 << 0 << "";
    QTest::newRow("advance flag") << "%i{n0x65535l5a}" << "i" << 0.0 << 65535.0 << 5 << 1 << 0 << "";
    QTest::newRow("exact") << "%s{l4f}" << "s" << -DBL_MAX << DBL_MAX << 4 << 2 << 0 << "";
    QTest::newRow("three flags") << "%s{l8fan}" << "s" << -DBL_MAX << DBL_MAX << 8 << 7 << 0 << "";
    // Once l has been read, a following n is the empty-not-allowed flag (4), not a minimum. The
    // minimum stays at its default, while x still sets the maximum to 9.
    QTest::newRow("n after l is a flag") << "%i{l5nx9}" << "i" << imin << 9.0 << 5 << 4 << 0 << "";
    QTest::newRow("hex exact") << "%h{l32f}" << "h" << -DBL_MAX << DBL_MAX << 32 << 2 << 0 << "";
    QTest::newRow("decimals") << "%f{n-1.5x2.25}" << "f" << -1.5 << 2.25 << 0 << 0 << 0 << "";
    // For the list type, the character after n is stored as item.delimiter. The n after l8 is
    // again flag 4.
    QTest::newRow("list") << "%n,{n1x4094l8n}" << "n," << 1.0 << 4094.0 << 8 << 4 << 0 << "";
    QTest::newRow("list dot") << "%n." << "n." << 0.0 << umax << 0 << 0 << 0 << "";
    QTest::newRow("I") << "%s{I}" << "s" << -DBL_MAX << DBL_MAX << 0 << 0 << 1 << "";
    QTest::newRow("Im") << "%s{Im}" << "s" << -DBL_MAX << DBL_MAX << 0 << 0 << 2 << "";
    QTest::newRow("I6") << "%s{I6}" << "s" << -DBL_MAX << DBL_MAX << 0 << 0 << 3 << "";
    QTest::newRow("I6m") << "%s{I6m}" << "s" << -DBL_MAX << DBL_MAX << 0 << 0 << 4 << "";
    QTest::newRow("M") << "%s{M}" << "s" << -DBL_MAX << DBL_MAX << 0 << 0 << 5 << "";
    QTest::newRow("Mm") << "%h{Mm}" << "h" << -DBL_MAX << DBL_MAX << 0 << 0 << 6 << "";
    QTest::newRow("Mu") << "%s{Mu}" << "s" << -DBL_MAX << DBL_MAX << 0 << 0 << 7 << "";
    // After I, the next character takes the sub-letter place. ';' is no sub-letter, so the address
    // stays plain IPv4 (1) and l5 is still read. The same rule makes %s{Il5} fail in
    // parseRejects_data.
    QTest::newRow("address sub-letter place skipped") << "%s{I;l5}" << "s" << -DBL_MAX << DBL_MAX << 5 << 0 << 1 << "";
    QTest::newRow("address then length") << "%s{Iml5}" << "s" << -DBL_MAX << DBL_MAX << 5 << 0 << 2 << "";
    // Z only sets customCheck; the range keeps the i defaults.
    QTest::newRow("custom") << "%i{Z}" << "i" << imin << imax << 0 << 0 << 0 << "Z";
    // "e." makes '.' the exit character and "w120" sets width 120. The two options can follow each
    // other without a separator.
    QTest::newRow("exit and width") << "%u{e.w120}" << "u" << 0.0 << umax << 0 << 0 << 0 << "e. w120";
}

void TestConstraintItem::parse()
{
    QFETCH(QString, constraint);
    QFETCH(QString, type);
    QFETCH(double, minimum);
    QFETCH(double, maximum);
    QFETCH(int, length);
    QFETCH(int, flags);
    QFETCH(int, address);
    QFETCH(QString, extra);

    const KvConstraintItem item = KvConstraintItem::Parse(constraint.toStdString());
    QCOMPARE(QChar(item.type), type.at(0));
    // Types other than the list have delimiter 0, which is why a one-letter type column is
    // compared against QChar(0).
    QCOMPARE(QChar(item.delimiter), type.size() > 1 ? type.at(1) : QChar(0));
    QCOMPARE(item.minimum, minimum);
    QCOMPARE(item.maximum, maximum);
    QCOMPARE(item.length, length);
    QCOMPARE(int(item.lengthFlags), flags);
    QCOMPARE(int(item.address), address);
    QCOMPARE(item.customCheck, extra.contains('Z'));
    // extra.at(1) is the character right after the 'e' marker.
    QCOMPARE(item.exitCharacter, extra.startsWith('e') ? extra.at(1).toLatin1() : '\0');
    QCOMPARE(item.width, extra.contains("w120") ? 120 : 0);
}

// Every row here must make Parse throw. A row that parses would reach QFAIL.
void TestConstraintItem::parseRejects_data()
{
    QTest::addColumn<QByteArray>("constraint");
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("percent alone") << QByteArray("%");
    QTest::newRow("no percent") << QByteArray("i{l5}");
    QTest::newRow("unknown type") << QByteArray("%q");
    QTest::newRow("no closing brace") << QByteArray("%i{n1x5");
    QTest::newRow("unknown option") << QByteArray("%i{k}");
    QTest::newRow("list without delimiter") << QByteArray("%n");
    // After I, the l is consumed as the sub-letter place. The 5 that remains is then no known
    // option.
    QTest::newRow("l taken as sub-letter place") << QByteArray("%s{Il5}");
    QTest::newRow("text after type") << QByteArray("%ix");
    // The closing brace must be the last character of the constraint.
    QTest::newRow("brace not last") << QByteArray("%i{l5}x");
    QTest::newRow("stray brace") << QByteArray("%i{n1x5}}");
    // Parse takes a single constraint; composite strings go through SplitComposite first.
    QTest::newRow("two constraints") << QByteArray("%i{l3}%i{l3}");
    QTest::newRow("minimum without number") << QByteArray("%i{nx5}");
    QTest::newRow("minimum not a number") << QByteArray("%i{n-}");
    QTest::newRow("minimum two points") << QByteArray("%f{n1.2.3}");
    QTest::newRow("maximum with inner minus") << QByteArray("%i{x1-2}");
    QTest::newRow("length without digits") << QByteArray("%s{lf}");
    // Only three flag letters may follow the length digits. A fourth letter, even a repeat of a
    // flag, is refused.
    QTest::newRow("fourth flag letter") << QByteArray("%s{l5afna}");
    // A digit run too large for the length field is refused rather than cut down.
    QTest::newRow("length too large") << QByteArray("%s{l99999999999}");
    QTest::newRow("width without digits") << QByteArray("%s{w}");
    QTest::newRow("exit without character") << QByteArray("%s{e}");
    // Option letters are case-sensitive, so a lower-case i is not the address option.
    QTest::newRow("lower-case i option") << QByteArray("%s{i}");
}

// All rejections share one help context (-2) and one message, so this test cannot tell which rule
// refused a string. It only checks that KvException is what gets thrown.
void TestConstraintItem::parseRejects()
{
    QFETCH(QByteArray, constraint);
    try {
        KvConstraintItem::Parse(constraint.toStdString());
        QFAIL("no exception");
    } catch (const KvException &e) {
        QCOMPARE(e.helpContext(), -2);
        QCOMPARE(std::string(e.what()), std::string(" Bad format specifier of edit's constraint!"));
    }
}

// The split happens before each '%'. Text ahead of the first '%' becomes a piece of its own ("x%s"
// gives "x", "%s"). An empty input gives a single empty piece, not an empty vector.
void TestConstraintItem::splitComposite()
{
    using V = std::vector<std::string>;
    QCOMPARE(KvConstraintItem::SplitComposite("%i{n0x255l3}%i{n0x255l3}%s"),
             (V{"%i{n0x255l3}", "%i{n0x255l3}", "%s"}));
    QCOMPARE(KvConstraintItem::SplitComposite("%s"), V{"%s"});
    QCOMPARE(KvConstraintItem::SplitComposite("x%s"), (V{"x", "%s"}));
    QCOMPARE(KvConstraintItem::SplitComposite(""), V{""});
}

// Accepted rows with "full" expect outcome.full to be set. Other Accepted and all Ignore rows
// leave corrected empty.
void TestConstraintItem::filter_data()
{
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<KvChangeOutcome::Action>("action");
    QTest::addColumn<QByteArray>("corrected");  // Rejected, ExitCharacter; "full" when Accepted and full

    using A = KvChangeOutcome;
    QTest::newRow("letter after digits") << "%i{n1x65535l5}" << QByteArray("12a") << A::Rejected << QByteArray("12");
    // A minus is allowed as the first character of an i item, so a lone "-" can still be typed.
    QTest::newRow("i leading minus") << "%i{n-1x255l3}" << QByteArray("-") << A::Accepted << QByteArray();
    QTest::newRow("i minus not first") << "%i" << QByteArray("5-") << A::Rejected << QByteArray("5");
    QTest::newRow("i second minus") << "%i" << QByteArray("--") << A::Rejected << QByteArray("-");
    // Only the first offending character is removed. In "1a2b" the 'a' goes and the 'b' stays,
    // giving "12b" for a later change to deal with.
    QTest::newRow("first offender only") << "%i" << QByteArray("1a2b") << A::Rejected << QByteArray("12b");
    QTest::newRow("u no minus") << "%u" << QByteArray("-5") << A::Rejected << QByteArray("5");
    QTest::newRow("f number") << "%f" << QByteArray("-1.5") << A::Accepted << QByteArray();
    // For f, a point may come first; only a second point is refused.
    QTest::newRow("f point first") << "%f" << QByteArray(".5") << A::Accepted << QByteArray();
    QTest::newRow("f second point") << "%f" << QByteArray("1.5.2") << A::Rejected << QByteArray("1.52");
    QTest::newRow("h digits") << "%h" << QByteArray("09afAF") << A::Accepted << QByteArray();
    QTest::newRow("h g") << "%h" << QByteArray("0aFg") << A::Rejected << QByteArray("0aF");
    QTest::newRow("n list") << "%n," << QByteArray("1,20,3") << A::Accepted << QByteArray();
    QTest::newRow("n delimiter first") << "%n," << QByteArray(",1") << A::Rejected << QByteArray("1");
    // In a list, a delimiter may not start the text or follow another delimiter. Any other
    // non-digit, such as the point here, is refused as well.
    QTest::newRow("n double delimiter") << "%n," << QByteArray("1,,2") << A::Rejected << QByteArray("1,2");
    QTest::newRow("n point not delimiter") << "%n," << QByteArray("1.2") << A::Rejected << QByteArray("12");
    QTest::newRow("s anything") << "%s{l4}" << QByteArray("a-.\xc3\xa4!") << A::Accepted << QByteArray();
    // When the offending character is multi-byte UTF-8, all of its bytes are removed, not just the
    // first.
    QTest::newRow("whole UTF-8 character removed") << "%i" << QByteArray("1\xc3\xa9" "2") << A::Rejected << QByteArray("12");
    // The placeholder texts and the empty text pass unchecked, as Ignore.
    QTest::newRow("NULL placeholder") << "%i" << QByteArray("(NULL)") << A::Ignore << QByteArray();
    QTest::newRow("NOTDONE placeholder") << "%u" << QByteArray("(NOTDONE)") << A::Ignore << QByteArray();
    QTest::newRow("empty") << "%i" << QByteArray("") << A::Ignore << QByteArray();
    // The first exit character is removed and the action becomes ExitCharacter. "12;3;" loses its
    // first ';' and becomes "123;", and "a-" below becomes "a" with the 'a' kept, because the
    // character filter does not run.
    QTest::newRow("exit character") << "%i{e;}" << QByteArray("12;3;") << A::ExitCharacter << QByteArray("123;");
    QTest::newRow("exit character before filter") << "%u{e-}" << QByteArray("a-") << A::ExitCharacter << QByteArray("a");
    // full is reported only with the advance flag and when the length is reached. The next two
    // rows show it staying false without the flag or at one character short.
    QTest::newRow("full with advance") << "%i{n0x65535l5a}" << QByteArray("12345") << A::Accepted << QByteArray("full");
    QTest::newRow("not yet full") << "%i{n0x65535l5a}" << QByteArray("1234") << A::Accepted << QByteArray();
    QTest::newRow("full without advance") << "%i{n0x65535l5}" << QByteArray("12345") << A::Accepted << QByteArray();
}

// outcome.text is compared only for Rejected and ExitCharacter. For Accepted only the full flag is
// checked, and for Ignore nothing beyond the action.
void TestConstraintItem::filter()
{
    QFETCH(QString, constraint);
    QFETCH(QByteArray, text);
    QFETCH(KvChangeOutcome::Action, action);
    QFETCH(QByteArray, corrected);

    const KvConstraintItem item = KvConstraintItem::Parse(constraint.toStdString());
    const KvChangeOutcome outcome = item.FilterChange(text.toStdString());
    QCOMPARE(outcome.action, action);
    if (action == KvChangeOutcome::Accepted)
        QCOMPARE(outcome.full, corrected == "full");
    else if (action != KvChangeOutcome::Ignore)
        QCOMPARE(Bytes(outcome.text), corrected);
}

// hasCheck tells Validate whether a custom check function exists. It matters only together with
// the Z option.
void TestConstraintItem::validate_data()
{
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("hasCheck");
    QTest::addColumn<KvValidationOutcome::Status>("status");
    QTest::addColumn<QByteArray>("message");

    using S = KvValidationOutcome;
    // List messages start with this prefix, then add the delimiter, a closing quote and a line
    // naming the broken rule.
    const QByteArray list = " Please enter a delimited number string with delimiter ',";
    QTest::newRow("below range") << "%i{n1x65535l5}" << QByteArray("0") << false << S::Failed
                                 << QByteArray(" Please enter a number between 1 and 65535!");
    QTest::newRow("top of range") << "%i{n1x65535l5}" << QByteArray("65535") << false << S::Passed << QByteArray();
    QTest::newRow("above range") << "%i{n1x65535l5}" << QByteArray("65536") << false << S::Failed
                                 << QByteArray(" Please enter a number between 1 and 65535!");
    QTest::newRow("negative bound") << "%i{n-1x255l3}" << QByteArray("-5") << false << S::Failed
                                    << QByteArray(" Please enter a number between -1 and 255!");
    // The default range applies without braces, and its bounds are printed in full in the message.
    QTest::newRow("i default range") << "%i" << QByteArray("-2147483649") << false << S::Failed
                                     << QByteArray(" Please enter a number between -2147483648 and 2147483647!");
    QTest::newRow("u default range") << "%u" << QByteArray("4294967296") << false << S::Failed
                                     << QByteArray(" Please enter a number between 0 and 4294967295!");
    // A number far too large to fit is still a plain range failure, not a parse error.
    QTest::newRow("huge number") << "%u" << QByteArray(400, '9') << false << S::Failed
                                 << QByteArray(" Please enter a number between 0 and 4294967295!");
    // A text that does not read as a number counts as 0. A lone "-" therefore passes 0..5, while
    // "x" fails 1..5.
    QTest::newRow("lone minus reads 0") << "%i{n0x5}" << QByteArray("-") << false << S::Passed << QByteArray();
    QTest::newRow("unreadable reads 0") << "%i{n1x5}" << QByteArray("x") << false << S::Failed
                                        << QByteArray(" Please enter a number between 1 and 5!");
    QTest::newRow("f decimal bound") << "%f{n0x1.5}" << QByteArray("1.6") << false << S::Failed
                                     << QByteArray(" Please enter a number between 0 and 1.5!");
    QTest::newRow("f inside") << "%f{n0x1.5}" << QByteArray("1.25") << false << S::Passed << QByteArray();
    QTest::newRow("exact length short") << "%s{l4f}" << QByteArray("abc") << false << S::Failed
                                        << QByteArray(" Please enter a string whose length is 4!");
    QTest::newRow("exact length") << "%s{l4f}" << QByteArray("abcd") << false << S::Passed << QByteArray();
    // An empty value is Ignore unless the n flag is set. With n it fails before any other check,
    // including the custom check.
    QTest::newRow("empty may stay empty") << "%s{l4f}" << QByteArray("") << false << S::Ignore << QByteArray();
    QTest::newRow("empty not allowed") << "%s{l4fn}" << QByteArray("") << false << S::Failed
                                       << QByteArray(" Empty value is not allowed!");
    QTest::newRow("empty not allowed before custom") << "%i{l3nZ}" << QByteArray("") << true << S::Failed
                                                     << QByteArray(" Empty value is not allowed!");
    // Placeholders skip validation even when empty values are not allowed.
    QTest::newRow("placeholder") << "%s{l4fn}" << QByteArray("(NULL)") << false << S::Ignore << QByteArray();
    QTest::newRow("placeholder range") << "%i{n1x5}" << QByteArray("(NOTDONE)") << false << S::Ignore << QByteArray();
    QTest::newRow("max length") << "%s{l3}" << QByteArray("abcd") << false << S::Failed
                                << QByteArray(" Please enter a string whose length is less than 3!");
    // Length counts UTF-8 characters: three two-byte characters are 6 bytes but pass l3.
    QTest::newRow("length counts characters") << "%s{l3}" << QByteArray("\xc3\xa4\xc3\xb6\xc3\xbc") << false << S::Passed << QByteArray();
    QTest::newRow("hex exact") << "%h{l32f}" << QByteArray("ABC") << false << S::Failed
                               << QByteArray(" Please enter a hex string whose length is 32!");
    QTest::newRow("hex max") << "%h{l4}" << QByteArray("12345") << false << S::Failed
                             << QByteArray(" Please enter a hex string whose length is less than 4!");
    // For a list, l limits how many numbers it holds. Four numbers exceed 3, and with f the count
    // must be exactly 2.
    QTest::newRow("list count max") << "%n,{n1x4094l3}" << QByteArray("1,2,3,4") << false << S::Failed
                                    << list + "'.\nHere,the count of the number is less than 3!";
    QTest::newRow("list count exact") << "%n,{n1x4094l2f}" << QByteArray("1") << false << S::Failed
                                      << list + "'.\nHere,the count of the number is equal to 2!";
    QTest::newRow("list range") << "%n,{n1x4094}" << QByteArray("1,5000") << false << S::Failed
                                << list + "'.\nHere,each number is between 1 and 4094!";
    // List bounds are cut to whole numbers (0.7..9.9 becomes 0..9), and each item's fraction is
    // dropped too. So "9.9" reads as 9 and passes, "10" fails, and the message shows the cut
    // bounds.
    QTest::newRow("list bounds cut, fraction dropped") << "%n,{n0.7x9.9}" << QByteArray("9.9,0") << false << S::Passed << QByteArray();
    QTest::newRow("list bounds written whole") << "%n,{n0.7x9.9}" << QByteArray("10") << false << S::Failed
                                               << list + "'.\nHere,each number is between 0 and 9!";
    // The empty item after a trailing delimiter fails the range check.
    QTest::newRow("list trailing delimiter") << "%n,{n1x9}" << QByteArray("1,") << false << S::Failed
                                             << list + "'.\nHere,each number is between 1 and 9!";
    QTest::newRow("list huge number") << "%n," << QByteArray(40, '9') << false << S::Failed
                                      << list + "'.\nHere,each number is between 0 and 4294967295!";
    // With Z and a function present, Validate hands the value back as CustomCheck without checking
    // it. Without a function, the ordinary range check applies instead.
    QTest::newRow("custom with function") << "%i{Z}" << QByteArray("x") << true << S::CustomCheck << QByteArray();
    QTest::newRow("custom without function") << "%i{n1x5Z}" << QByteArray("9") << false << S::Failed
                                             << QByteArray(" Please enter a number between 1 and 5!");
    QTest::newRow("ip") << "%s{I}" << QByteArray("192.168.0") << false << S::Failed
                        << QByteArray(" Please enter a valid IP address!");
    // The address check takes the place of the length check, so an 11-character address passes l5.
    QTest::newRow("ip ignores length") << "%s{l5I}" << QByteArray("192.168.0.1") << false << S::Passed << QByteArray();
    QTest::newRow("multicast ip") << "%s{Im}" << QByteArray("192.168.0.1") << false << S::Failed
                                  << QByteArray(" Please enter a valid multicast IP address!");
    QTest::newRow("ipv6") << "%h{I6}" << QByteArray("FE80") << false << S::Failed
                          << QByteArray(" Please enter a valid IPV6 address!");
    QTest::newRow("multicast ipv6") << "%s{I6m}" << QByteArray("FE800000000000000000000000000001") << false << S::Failed
                                    << QByteArray(" Please enter a valid multicast IPV6 address!");
    QTest::newRow("mac") << "%s{M}" << QByteArray("00-11-22-33-44") << false << S::Failed
                         << QByteArray(" Please enter a valid MAC address!");
    // With Mm, even text that is no MAC address at all gets the multicast message.
    QTest::newRow("multicast mac, invalid mac") << "%s{Mm}" << QByteArray("zz") << false << S::Failed
                                                << QByteArray(" Please enter a valid multicast MAC address!");
    QTest::newRow("unicast mac") << "%s{Mu}" << QByteArray("00-00-00-00-00-00") << false << S::Failed
                                 << QByteArray(" Please enter a valid unicast MAC address!");
    // The address option is not applied to an i item.
    QTest::newRow("address on a number is not checked") << "%i{I}" << QByteArray("7") << false << S::Passed << QByteArray();
}

// A failed outcome carries a code in -25..-3, apart from the -2 used for parse errors.
void TestConstraintItem::validate()
{
    QFETCH(QString, constraint);
    QFETCH(QByteArray, text);
    QFETCH(bool, hasCheck);
    QFETCH(KvValidationOutcome::Status, status);
    QFETCH(QByteArray, message);

    const KvConstraintItem item = KvConstraintItem::Parse(constraint.toStdString());
    const KvValidationOutcome outcome = item.Validate(text.toStdString(), hasCheck);
    QCOMPARE(outcome.status, status);
    QCOMPARE(Bytes(outcome.message), message);
    if (status == KvValidationOutcome::Failed)
        QVERIFY(outcome.code < -2 && outcome.code >= -25);
}

// Each row calls KvIsAddress directly, without a constraint item.
void TestConstraintItem::address_data()
{
    QTest::addColumn<KvAddressKind>("kind");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("valid");

    using K = KvAddressKind;
    const QByteArray v6 = "0000000000000000000000000000001";  // 31 digits
    QTest::newRow("ip") << K::IPv4 << QByteArray("192.168.0.1") << true;
    QTest::newRow("ip top") << K::IPv4 << QByteArray("255.255.255.255") << true;
    // Leading zeros inside a group are allowed, as long as each group is 0..255.
    QTest::newRow("ip leading zeros") << K::IPv4 << QByteArray("010.001.0.00") << true;
    QTest::newRow("ip three groups") << K::IPv4 << QByteArray("192.168.0") << false;
    QTest::newRow("ip five groups") << K::IPv4 << QByteArray("1.2.3.4.5") << false;
    QTest::newRow("ip 256") << K::IPv4 << QByteArray("256.1.1.1") << false;
    QTest::newRow("ip last not a number") << K::IPv4 << QByteArray("10.0.0.1x") << false;
    QTest::newRow("ip empty group") << K::IPv4 << QByteArray("1..2.3") << false;
    QTest::newRow("ip sign") << K::IPv4 << QByteArray("-1.2.3.4") << false;
    // The groups are all in range here, but the text is longer than 16 characters and is refused.
    QTest::newRow("ip longer than 16") << K::IPv4 << QByteArray("0001.0002.0003.04") << false;
    QTest::newRow("ip empty") << K::IPv4 << QByteArray("") << false;
    QTest::newRow("multicast ip unicast") << K::MulticastIPv4 << QByteArray("192.168.0.1") << false;
    // A multicast IPv4 address needs a first group from 224 to 239, so 224 passes and 240 fails.
    QTest::newRow("multicast ip") << K::MulticastIPv4 << QByteArray("239.1.1.1") << true;
    QTest::newRow("multicast ip low") << K::MulticastIPv4 << QByteArray("224.0.0.1") << true;
    QTest::newRow("multicast ip 240") << K::MulticastIPv4 << QByteArray("240.0.0.1") << false;
    QTest::newRow("multicast ip bad") << K::MulticastIPv4 << QByteArray("230.0.0") << false;
    // IPv6 is written as exactly 32 hex digits with no separators. "F" plus the 31-digit v6
    // passes, v6 alone is one digit short, and colons are refused.
    QTest::newRow("ipv6") << K::IPv6 << "F" + v6 << true;
    QTest::newRow("ipv6 short") << K::IPv6 << v6 << false;
    QTest::newRow("ipv6 separators") << K::IPv6 << QByteArray("fe80:0000:0000:0000:0000:0000:0001") << false;
    QTest::newRow("ipv6 not hex") << K::IPv6 << "g" + v6 << false;
    // A multicast IPv6 address starts with FF in either case. FE and F0 starts are refused.
    QTest::newRow("multicast ipv6") << K::MulticastIPv6 << QByteArray("FF020000000000000000000000000001") << true;
    QTest::newRow("multicast ipv6 lower") << K::MulticastIPv6 << QByteArray("ff050000000000000000000000000001") << true;
    QTest::newRow("multicast ipv6 link-local") << K::MulticastIPv6 << QByteArray("FE800000000000000000000000000001") << false;
    QTest::newRow("multicast ipv6 F0") << K::MulticastIPv6 << QByteArray("F0FF0000000000000000000000000001") << false;
    QTest::newRow("mac dashes") << K::Mac << QByteArray("00-11-22-33-44-55") << true;
    // MAC groups may be split by '-' or '.', or the 12 hex digits may be written bare. Every
    // dashed group needs two digits.
    QTest::newRow("mac dots") << K::Mac << QByteArray("00.11.22.33.44.55") << true;
    QTest::newRow("mac bare") << K::Mac << QByteArray("001122334455") << true;
    QTest::newRow("mac lower") << K::Mac << QByteArray("aa-bb-cc-dd-ee-ff") << true;
    QTest::newRow("mac five groups") << K::Mac << QByteArray("00-11-22-33-44") << false;
    QTest::newRow("mac bare not hex") << K::Mac << QByteArray("0011223344G5") << false;
    QTest::newRow("mac short group") << K::Mac << QByteArray("0-11-22-33-44-55") << false;
    QTest::newRow("mac seven groups") << K::Mac << QByteArray("00-11-22-33-44-55-66") << false;
    QTest::newRow("mac bare 13") << K::Mac << QByteArray("0011223344556") << false;
    QTest::newRow("multicast mac") << K::MulticastMac << QByteArray("01-00-5E-00-00-01") << true;
    QTest::newRow("multicast mac even") << K::MulticastMac << QByteArray("00-00-5E-00-00-01") << false;
    // The all-FF broadcast address is not counted as multicast, in either case.
    QTest::newRow("multicast mac broadcast") << K::MulticastMac << QByteArray("FF-FF-FF-FF-FF-FF") << false;
    QTest::newRow("multicast mac broadcast lower") << K::MulticastMac << QByteArray("ffffffffffff") << false;
    // With 01 first, ending in 1 passes, while all zeros after 01 are refused.
    QTest::newRow("multicast mac nine zeros") << K::MulticastMac << QByteArray("010000000001") << true;
    QTest::newRow("multicast mac ten zeros") << K::MulticastMac << QByteArray("01-00-00-00-00-00") << false;
    QTest::newRow("unicast mac") << K::UnicastMac << QByteArray("00-11-22-33-44-55") << true;
    QTest::newRow("unicast mac A") << K::UnicastMac << QByteArray("0A1122334455") << true;
    // Unicast refuses the all-zero address and any address that passes as multicast.
    QTest::newRow("unicast mac zero") << K::UnicastMac << QByteArray("00-00-00-00-00-00") << false;
    QTest::newRow("unicast mac multicast") << K::UnicastMac << QByteArray("01-00-5E-00-00-01") << false;
    QTest::newRow("unicast mac invalid") << K::UnicastMac << QByteArray("00-11") << false;
}

void TestConstraintItem::address()
{
    QFETCH(KvAddressKind, kind);
    QFETCH(QByteArray, text);
    QFETCH(bool, valid);
    QCOMPARE(KvIsAddress(kind, text.toStdString()), valid);
}

// Runs the test object without a GUI application, since no widgets are involved.
QTEST_GUILESS_MAIN(TestConstraintItem)
#include "tst_constraintitem.moc"
