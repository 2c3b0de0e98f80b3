// List columns and cell texts shared by the list view and the command line:
// the column order of a table's variables and the port-list cell round trip.
#include "snmp/KvListColumns.h"

#include <QtTest>

// Registers std::string as a metatype so the data columns of cellTexts_data can hold it.
Q_DECLARE_METATYPE(std::string)

class TestListColumns : public QObject
{
    Q_OBJECT

private slots:
    void columnOrder();
    void cellTexts_data();
    void cellTexts();
};

void TestListColumns::columnOrder()
{
    KvSNMPVarList list;
    list.kind = MVT_UMV;
    list.indexCount = 1;
    list.AppendRow("1.1", "Index", KvSyntax::integer, KvAccess::notaccess);               // shown
    list.AppendRow("1.2", "Key", KvSyntax::octetstr, KvAccess::writeonly);                // hidden
    list.AppendRow("1.3", "Name", KvSyntax::displaystr, KvAccess::readwrite);             // shown
    list.AppendRow("1.4", "Counter", KvSyntax::counter, KvAccess::readonly | KvAccess::hidden);
    list.AppendRow("1.5", "Ports", KvSyntax::bitlist, KvAccess::readonly);                // shown
    list.AppendRow("1.6", "Status", KvSyntax::integer, KvAccess::readwrite | KvAccess::invalid);
    // Reduces each column to its variable number and hidden flag, so the column order can be
    // compared as a plain list.
    auto flatten = [](const std::vector<KvListColumn> &columns) {
        QList<QPair<int, bool>> out;
        for (const KvListColumn &c : columns)
            out << qMakePair(c.variable, c.hidden);
        return out;
    };
    using P = QPair<int, bool>;
    // Rows 1, 3 and 5 (write-only, hidden flag, invalid flag) come first and are marked hidden.
    // Rows 0, 2 and 4 follow in list order, not hidden.
    QCOMPARE(flatten(KvListColumns(list)),
             (QList<P>{P(1, true), P(3, true), P(5, true), P(0, false), P(2, false), P(4, false)}));
    // With 2 as the second argument, the same list keeps its own row order, and only rows 4 and 5
    // are marked hidden.
    QCOMPARE(flatten(KvRowOrderColumns(list, 2)),
             (QList<P>{P(0, false), P(1, false), P(2, false), P(3, false), P(4, true), P(5, true)}));
    // An empty list gives no columns.
    QVERIFY(KvListColumns(KvSNMPVarList()).empty());
}

void TestListColumns::cellTexts_data()
{
    QTest::addColumn<int>("syntax");
    QTest::addColumn<std::string>("value");
    QTest::addColumn<std::string>("cell");
    QTest::addColumn<std::string>("edit");
    // For syntax 78 the cell text is the port list followed by the raw value in brackets, and the
    // edit text is the port list alone. E8 gives "1-3,5", and 0000 gives "0". "(NULL)",
    // "(NOTDONE)" and a bracketed name under syntax 76 pass through unchanged.
    QTest::newRow("port list") << 78 << std::string("E8") << std::string("1-3,5[E8]") << std::string("1-3,5");
    QTest::newRow("no port") << 78 << std::string("0000") << std::string("0[0000]") << std::string("0");
    QTest::newRow("no value") << 78 << std::string("(NULL)") << std::string("(NULL)") << std::string("(NULL)");
    QTest::newRow("no instance") << 78 << std::string("(NOTDONE)") << std::string("(NOTDONE)")
                                 << std::string("(NOTDONE)");
    QTest::newRow("brackets in a name") << 76 << std::string("rack[2]") << std::string("rack[2]")
                                        << std::string("rack[2]");
}

void TestListColumns::cellTexts()
{
    QFETCH(int, syntax);
    QFETCH(std::string, value);
    QFETCH(std::string, cell);
    QFETCH(std::string, edit);
    KvSNMPVarRow row;
    row.syntax = uint32_t(syntax);
    row.value = value;
    QCOMPARE(KvCellText(row), cell);
    QCOMPARE(KvEditText(row), edit);
    // KvCellValue goes from the cell text back to the raw value. "1-3,5[E8]" returns "E8", while
    // "rack[2]" under syntax 76 returns the whole text.
    QCOMPARE(KvCellValue(row, cell), value);   // a selected row gives its value back
}

QTEST_GUILESS_MAIN(TestListColumns)
#include "tst_listcolumns.moc"
