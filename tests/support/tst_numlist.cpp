// Delimited number lists.
#include "support/KvNumList.h"

#include <QtTest>

#include <vector>

class TestNumList : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void signedWrap();
    void indexOf();
};

void TestNumList::parse_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<char>("delimiter");
    QTest::addColumn<std::vector<unsigned>>("values");
    QTest::newRow("comma list") << "1,3,5" << ',' << std::vector<unsigned>{1, 3, 5};
    QTest::newRow("empty") << "" << ',' << std::vector<unsigned>{};
    QTest::newRow("oid") << "1.3.6.1" << '.' << std::vector<unsigned>{1, 3, 6, 1};
    // With ',' as delimiter "1.5" yields 1, while letters inside a number are skipped ("1a2" gives
    // 12) and a minus sign is dropped (" -3" gives 3).
    QTest::newRow("fraction ignored") << "1.5,20.75" << ',' << std::vector<unsigned>{1, 20};
    // Every delimiter starts an item, so empty items count as 0 and a trailing delimiter adds a
    // final 0, four items here.
    QTest::newRow("empty items") << ",,7," << ',' << std::vector<unsigned>{0, 0, 7, 0};
    QTest::newRow("single") << "42" << ',' << std::vector<unsigned>{42};
    QTest::newRow("other characters skipped") << "1a2, -3" << ',' << std::vector<unsigned>{12, 3};
    QTest::newRow("unsigned max") << "4294967295" << ',' << std::vector<unsigned>{4294967295u};
    // Too large a number wraps modulo 2^32.
    QTest::newRow("wraps") << "4294967296,4294967301" << ',' << std::vector<unsigned>{0, 5};
}

void TestNumList::parse()
{
    QFETCH(QString, text);
    QFETCH(char, delimiter);
    QFETCH(std::vector<unsigned>, values);
    KvNumList<unsigned> list(delimiter);
    // Values from an earlier parse are left in the list, so the checks below confirm that Parse
    // replaces them instead of appending.
    list.Parse("9,9,9.9.9");
    list.Parse(text.toStdString());
    QCOMPARE(list.values(), values);
    QCOMPARE(list.count(), unsigned(values.size()));
    // CountItems must agree with the count Parse produces for the same text.
    QCOMPARE(list.CountItems(text.toStdString()), unsigned(values.size()));
}

void TestNumList::signedWrap()
{
    KvNumList<int> list(',');
    list.Parse("2147483647,2147483648,99999999999999999999");
    QCOMPARE(list.count(), 3u);
    QCOMPARE(list.at(0), 2147483647);
    // 2147483648 is one past INT_MAX and wraps to INT_MIN.
    QCOMPARE(list.at(1), int(-2147483647 - 1));
    QCOMPARE(list.at(2), 1661992959); // 99999999999999999999 mod 2^32
    QCOMPARE(list.at(3), 0); // past the end
}

void TestNumList::indexOf()
{
    KvNumList<int> list;
    // Without an argument the delimiter is '.', as in an OID.
    QCOMPARE(list.delimiter, '.');
    list.Parse("1.3.6.1.4");
    // IndexOf returns the first match; 1 also sits at index 3.
    QCOMPARE(list.IndexOf(1), 0);
    QCOMPARE(list.IndexOf(4), 4);
    QCOMPARE(list.IndexOf(5), -1);
    list.Parse("");
    QCOMPARE(list.IndexOf(0), -1);
}

QTEST_GUILESS_MAIN(TestNumList)
#include "tst_numlist.moc"
