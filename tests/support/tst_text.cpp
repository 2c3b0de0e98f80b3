// Text helpers: replacement, splitting, quoting, paths, numbers.
#include "support/KvText.h"

#include <QtTest>

#include <climits>
#include <cmath>
#include <limits>

class TestText : public QObject
{
    Q_OBJECT

private slots:
    void replaceAll_data();
    void replaceAll();
    void splitAtFirstOf_data();
    void splitAtFirstOf();
    void unquote_data();
    void unquote();
    void joinPath_data();
    void joinPath();
    void trimAndCase();
    void leadingInteger_data();
    void leadingInteger();
    void formatGeneral_data();
    void formatGeneral();
};

void TestText::replaceAll_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("result");
    QTest::newRow("placeholders") << "between [MIN] and [MAX], [MIN]!" << "[MIN]" << "1"
                                  << "between 1 and [MAX], 1!";
    QTest::newRow("case-sensitive") << "[min] [MIN]" << "[MIN]" << "x" << "[min] x";
    // Replacement text is not searched again, so replacing "a" by "aa" doubles each "a" once
    // instead of looping.
    QTest::newRow("replacement holds pattern") << "aa" << "a" << "aa" << "aaaa";
    // Matches are taken left to right without overlap: "aa" is replaced at the start and the last
    // "a" stays.
    QTest::newRow("non-overlapping left to right") << "aaa" << "aa" << "b" << "ba";
    // An empty pattern changes nothing.
    QTest::newRow("empty pattern") << "abc" << "" << "x" << "abc";
    QTest::newRow("empty text") << "" << "a" << "b" << "";
}

void TestText::replaceAll()
{
    QFETCH(QString, text);
    QFETCH(QString, pattern);
    QFETCH(QString, replacement);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(ReplaceAll(text.toStdString(), pattern.toStdString(),
                                               replacement.toStdString())),
             result);
}

void TestText::splitAtFirstOf_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    // Separators in list order, the way comparisons are split.
    QTest::newRow("none") << "true" << -1 << "" << "";
    // The index is a position in the separator list, not in the text; "<>" comes first in the
    // list, so it wins although "=" occurs earlier in the text.
    QTest::newRow("<> before =") << "a=b<>c" << 0 << "a=b" << "c";
    QTest::newRow(">= not >") << "a>=b" << 1 << "a" << "b";
    // The text is cut at the first occurrence of the chosen separator, so later occurrences stay
    // in the right side.
    QTest::newRow("first occurrence") << "a=b=c" << 5 << "a" << "b=c";
    QTest::newRow("empty sides") << "=" << 5 << "" << "";
}

void TestText::splitAtFirstOf()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QFETCH(QString, left);
    QFETCH(QString, right);
    const std::vector<std::string> separators = {"<>", ">=", "<=", ">", "<", "="};
    const KvSplit split = SplitAtFirstOf(separators, text.toStdString());
    QCOMPARE(split.index, index);
    QCOMPARE(QString::fromStdString(split.left), left);
    QCOMPARE(QString::fromStdString(split.right), right);
    // An empty separator never splits.
    QCOMPARE(SplitAtFirstOf({"", "="}, "a=b").index, 1);
}

void TestText::unquote_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // Quotes are removed only when the text starts and ends with one and has at least two
    // characters; inner quotes stay.
    QTest::newRow("quoted") << "\"abc\"" << "abc";
    QTest::newRow("two quotes") << "\"\"" << "";
    QTest::newRow("one quote") << "\"" << "\"";
    QTest::newRow("open only") << "\"abc" << "\"abc";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("inner quotes kept") << "\"a\"b\"" << "a\"b";
}

void TestText::unquote()
{
    QFETCH(QString, text);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(Unquote(text.toStdString())), result);
}

void TestText::joinPath_data()
{
    QTest::addColumn<QString>("directory");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("result");
#ifdef _WIN32
    const QString sep = "\\";
#else
    const QString sep = "/";
#endif
    // A separator is added only when the directory does not already end in '/' or '\\'; both
    // endings are honoured on every platform, and an empty directory yields the name alone.
    QTest::newRow("empty directory") << "" << "f.ini" << "f.ini";
    QTest::newRow("plain") << "/opt/dir" << "f.ini" << "/opt/dir" + sep + "f.ini";
    QTest::newRow("trailing slash") << "/opt/dir/" << "f.ini" << "/opt/dir/f.ini";
    QTest::newRow("windows dir") << "C:\\dir" << "f.ini" << "C:\\dir" + sep + "f.ini";
    QTest::newRow("windows dir with backslash") << "C:\\dir\\" << "f.ini" << "C:\\dir\\f.ini";
}

void TestText::joinPath()
{
    QFETCH(QString, directory);
    QFETCH(QString, name);
    QFETCH(QString, result);
    QCOMPARE(QString::fromStdString(JoinPath(directory.toStdString(), name.toStdString())),
             result);
}

void TestText::trimAndCase()
{
    // Blanks, tabs, CR and LF are removed from both ends, so text of only whitespace becomes
    // empty.
    QCOMPARE(Trim(" \t\r\n a b \r\n"), std::string("a b"));
    QCOMPARE(Trim(" \t "), std::string());
    QCOMPARE(Trim(""), std::string());
    QVERIFY(EqualsNoCase("NoW", "now"));
    // Texts of different lengths never match.
    QVERIFY(!EqualsNoCase("now", "no"));
    QVERIFY(!EqualsNoCase("\xc4", "\xe4")); // only ASCII letters fold
}

void TestText::leadingInteger_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<qlonglong>("value");
    QTest::newRow("plain") << "42" << 42LL;
    QTest::newRow("trailing text") << "42abc" << 42LL;
    // An optional sign and the leading digits are read; anything after them is ignored, and no
    // digits give 0.
    QTest::newRow("signed") << "-17x" << -17LL;
    QTest::newRow("plus") << "+5" << 5LL;
    QTest::newRow("no digits") << "abc" << 0LL;
    QTest::newRow("sign only") << "-" << 0LL;
    QTest::newRow("empty") << "" << 0LL;
    QTest::newRow("max") << "9223372036854775807" << LLONG_MAX;
    QTest::newRow("min") << "-9223372036854775808" << LLONG_MIN;
    // Values outside the long long range clamp to LLONG_MAX or LLONG_MIN instead of wrapping.
    QTest::newRow("above max") << "9223372036854775808" << LLONG_MAX;
    QTest::newRow("below min") << "-9223372036854775809" << LLONG_MIN;
    QTest::newRow("huge") << "99999999999999999999999999" << LLONG_MAX;
}

void TestText::leadingInteger()
{
    QFETCH(QString, text);
    QFETCH(qlonglong, value);
    QCOMPARE(LeadingInteger(text.toStdString()), value);
}

void TestText::formatGeneral_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    // Whole values print without a decimal point.
    QTest::newRow("integer") << 20.0 << "20";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("fraction") << 0.5 << "0.5";
    // Up to 15 significant digits are kept, so 1/3 shows fifteen 3s and a 15-digit integer stays
    // exact.
    QTest::newRow("third") << 1.0 / 3.0 << "0.333333333333333";
    QTest::newRow("15 digits") << 123456789012345.0 << "123456789012345";
    // Very large and very small values switch to exponent form, with a sign and at least two
    // exponent digits.
    QTest::newRow("exponent") << 1e20 << "1e+20";
    QTest::newRow("small") << 1e-7 << "1e-07";
}

void TestText::formatGeneral()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatGeneral(value)), text);
}

QTEST_GUILESS_MAIN(TestText)
#include "tst_text.moc"
