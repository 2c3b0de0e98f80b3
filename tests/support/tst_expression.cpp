// Arithmetic and logic expressions of computed values.
#include "support/KvExpression.h"

#include "snmp/KvSNMPCatalogue.h"
#include "support/KvDateTime.h"
#include "support/KvException.h"

#include <QtTest>

#include <cmath>
#include <string>

// Runs the number and condition evaluators and CompareOperands over table rows, checking results,
// the exceptions they raise, and input nested or chained thousands of levels deep.
class TestExpression : public QObject
{
    Q_OBJECT

private slots:
    void number_data();
    void number();
    void numberNow();
    void divisionByZero_data();
    void divisionByZero();
    void condition_data();
    void condition();
    void badOperand_data();
    void badOperand();
    void compareOperands_data();
    void compareOperands();
    void compareNow();
    void deepAndLongInput();
};

void TestExpression::number_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("plain") << "42" << 42.0;
    QTest::newRow("parentheses first") << "(2+3)*4" << 20.0;
    QTest::newRow("leading minus") << "-5" << -5.0;
    // The text left of '*' is read only for its leading number, so "8/2" counts as 8 and the
    // result is 8*3 = 24, not 12.
    QTest::newRow("left of * read as number") << "8/2*3" << 24.0;
    // Operators group from the right: 10-(4-3) = 9, and likewise 8/(2/2) = 8 on the next row.
    QTest::newRow("right-associative minus") << "10-4-3" << 9.0;
    QTest::newRow("right-associative division") << "8/2/2" << 8.0;
    // '+' splits before '*', so the sides are "2*3" and "4", giving 6+4 = 10.
    QTest::newRow("plus before times") << "2*3+4" << 10.0;
    QTest::newRow("nested") << "((1+2)*(3+4))" << 21.0;
    QTest::newRow("negative inside") << "(2-5)*3" << -9.0;
    QTest::newRow("fraction") << "1.5*2" << 3.0;
    QTest::newRow("blanks") << " 2 + 3 " << 5.0;
    // Text after a number is ignored, and text with no number reads as 0, as do empty input and
    // empty parentheses.
    QTest::newRow("trailing text") << "12abc" << 12.0;
    QTest::newRow("no number") << "abc" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("empty parentheses") << "()" << 0.0;
    QTest::newRow("exponent literal") << "2e3" << 2000.0;
    QTest::newRow("division result fraction") << "1/4" << 0.25;
    // Unmatched parentheses: the first '(' has no partner, so the text is
    // split at the operators and "(1" reads as no number.
    QTest::newRow("unmatched open") << "(1+(2*3)" << 6.0;
    // "2)" reads as its leading number 2, so the stray ')' adds nothing and the sum is 5.
    QTest::newRow("unmatched close") << "2)+3" << 5.0;
    QTest::newRow("only opens") << "((((" << 0.0;
}

void TestExpression::number()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(EvaluateNumber(text.toStdString()), value);
}

void TestExpression::numberNow()
{
    // Taken before evaluating so every NOW result must lie at or after it; the 0.01 day slack,
    // about 14 minutes, covers the time the loop takes.
    const double before = NowAsDayCount();
    // NOW is matched in any letter case, with surrounding blanks, and inside arithmetic.
    for (const char *text : {"NOW", "now", "Now-0", " now "}) {
        const double value = EvaluateNumber(text);
        QVERIFY2(value >= before && value < before + 0.01, text);
    }
    const double tomorrow = EvaluateNumber("1+NOW");
    QVERIFY(tomorrow >= before + 1.0 && tomorrow < before + 1.01);
}

void TestExpression::divisionByZero_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("literal zero") << "1/0";
    QTest::newRow("zero expression") << "1/(2-2)";
    // An operand with no number reads as 0, so "x" as a divisor raises the same error as a literal
    // zero.
    QTest::newRow("no number") << "5/x";
    QTest::newRow("inside parentheses") << "(1/0)+1";
    QTest::newRow("in a chain") << "8/2/0";
}

void TestExpression::divisionByZero()
{
    QFETCH(QString, text);
    try {
        EvaluateNumber(text.toStdString());
        QFAIL("no exception");
    } catch (const KvException &e) {
        QCOMPARE(std::string(e.what()), std::string("Division by zero in the expression!"));
        QCOMPARE(e.helpContext(), -513);
    }
}

void TestExpression::condition_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("and of comparisons") << "a=a&b<>c" << true;
    // '!' applies to the whole comparison a=b, which is false, so the result is true; the double
    // negation row gives back a=a.
    QTest::newRow("negation") << "!a=b" << true;
    // The right side of '|' is skipped once the left is true, so the bad operand x raises nothing
    // here, unlike the "or of words" row of badOperand; '&' likewise skips its right side after a
    // false left side.
    QTest::newRow("or short-circuits") << "a=a|x" << true;
    QTest::newRow("or second") << "a=b|c=c" << true;
    QTest::newRow("and short-circuits") << "a=b&x" << false;
    QTest::newRow("truth words") << "TRUE&False" << false;
    QTest::newRow("parentheses") << "(a=b|c=c)&d=d" << true;
    QTest::newRow("negated parentheses") << "!(a=b)" << true;
    QTest::newRow("double negation") << "!!a=a" << true;
    // Operators and parentheses inside double quotes belong to the operand text and do not split
    // it.
    QTest::newRow("quoted operator") << "\"a|b\"=\"a|b\"" << true;
    QTest::newRow("quoted parenthesis") << "\"(\"=\"(\"" << true;
    // The unmatched '(' stays in the operand, so "(a" is compared with "a" and they differ.
    QTest::newRow("unmatched parenthesis compared") << "(a=a" << false;
    // As text, "5" sorts after "10" because '5' > '1', so the comparison holds although 5 < 10 as
    // numbers.
    QTest::newRow("blanks around operands") << " 5 >= 10 " << true; // texts compare
}

void TestExpression::condition()
{
    QFETCH(QString, text);
    QFETCH(bool, value);
    QCOMPARE(EvaluateCondition(text.toStdString()), value);
}

void TestExpression::badOperand_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("or of words") << "x|y";
    QTest::newRow("word") << "maybe";
    // Truth words must stand alone; a leading blank makes " true" an operand that is neither a
    // truth word nor a comparison.
    QTest::newRow("padded truth") << " true";
    QTest::newRow("empty") << "";
    QTest::newRow("empty parentheses") << "()";
}

void TestExpression::badOperand()
{
    QFETCH(QString, text);
    try {
        EvaluateCondition(text.toStdString());
        QFAIL("no exception");
    } catch (const KvException &e) {
        // The message starts with a blank and the help context is -1, unlike the division error.
        QCOMPARE(std::string(e.what()), std::string(" Bad logic operand!"));
        QCOMPARE(e.helpContext(), -1);
    }
}

void TestExpression::compareOperands_data()
{
    // QByteArray carries the raw byte 0xE4 of the "bytes unsigned" row into std::string unchanged,
    // where a QString would first decode it as UTF-8.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("value");
    QTest::newRow("equal trimmed") << QByteArray("  abc = abc ") << true;
    QTest::newRow("unquoted") << QByteArray("\"abc\"=abc") << true;
    // Quotes are removed after trimming, so the blank inside them survives and " a" differs from
    // "a".
    QTest::newRow("quoted blanks kept") << QByteArray("\" a\"=a") << false;
    QTest::newRow("not equal") << QByteArray("a<>b") << true;
    QTest::newRow("less") << QByteArray("a<b") << true;
    QTest::newRow("greater") << QByteArray("b>a") << true;
    QTest::newRow("less or equal") << QByteArray("a<=a") << true;
    QTest::newRow("greater or equal") << QByteArray("a>=b") << false;
    QTest::newRow("numbers as texts") << QByteArray("10<9") << true;
    // Bytes compare as unsigned, so 0xE4 sorts above 'z'; as a signed char it would be negative
    // and sort below.
    QTest::newRow("bytes unsigned") << QByteArray("\xe4>z") << true;
    // "<>" is tried before "=", so the sides are "a=b" and "c", which differ.
    QTest::newRow("<> tried first") << QByteArray("a=b<>c") << true;
    QTest::newRow("empty sides") << QByteArray("=") << true;
    QTest::newRow("true word") << QByteArray("tRuE") << true;
    QTest::newRow("false word") << QByteArray("FALSE") << false;
}

void TestExpression::compareOperands()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, value);
    QCOMPARE(CompareOperands(text.toStdString()), value);
}

void TestExpression::compareNow()
{
    QVERIFY(CompareOperands("now>1"));
    QVERIFY(CompareOperands("NOW<>NOW 1"));
    QVERIFY(!CompareOperands("\"NOW\"=NOW x"));
}

void TestExpression::deepAndLongInput()
{
    // Deep nesting and long chains are evaluated without deep recursion.
    const int depth = 5000;
    // 5000 '(' around "1+2" must still give 3.
    const std::string nested = std::string(depth, '(') + "1+2" + std::string(depth, ')');
    QCOMPARE(EvaluateNumber(nested), 3.0);

    std::string sum = "1";
    for (int i = 0; i < 5000; ++i)
        sum += "+1";
    QCOMPARE(EvaluateNumber(sum), 5001.0);

    // With 5001 ones the innermost 1-1 gives 0 and each outer level flips the value, so an odd
    // count of ones ends at 1.
    std::string chain = "1";
    for (int i = 0; i < 5000; ++i)
        chain += "-1";
    QCOMPARE(EvaluateNumber(chain), 1.0); // 1-(1-(1-...)) alternates

    const std::string condition = std::string(depth, '(') + "a=a" + std::string(depth, ')');
    QVERIFY(EvaluateCondition(condition));
    // 5000 '!' cancel in pairs and leave a=a true; one more '!' makes it false.
    QVERIFY(EvaluateCondition(std::string(depth, '!') + "a=a"));
    QVERIFY(!EvaluateCondition(std::string(depth + 1, '!') + "a=a"));

    // 5000 false alternatives come before the one true comparison, so the long '|' chain must be
    // walked to its end.
    std::string ors;
    for (int i = 0; i < 5000; ++i)
        ors += "a=b|";
    QVERIFY(EvaluateCondition(ors + "c=c"));
    std::string nestedOrs;
    for (int i = 0; i < 5000; ++i)
        nestedOrs += "a=b|(";
    // Each "a=b|(" opens a parenthesis that the 5000 ')' at the end close, so every later
    // alternative sits one level deeper.
    QVERIFY(EvaluateCondition(nestedOrs + "c=c" + std::string(5000, ')')));
}

QTEST_GUILESS_MAIN(TestExpression)
#include "tst_expression.moc"
