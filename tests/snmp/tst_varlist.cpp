// Variable lists: building from descriptor tables, copies, row predicates,
// OID building and the index rows of a table with an implied last index.
#include "snmp/KvSNMPConvert.h"
#include "snmp/KvSNMPVarList.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"

#include <QtTest>

#include <functional>

namespace {

// Checks KvSNMPVarList, which turns a terminated table of KvSNMPVarDesc entries into editable rows
// and answers per-row questions from each row's access bits together with the list's kind and
// indexCount. The tables are a two-row scalar list, a terminator-only list and a six-row
// notification filter table whose first two rows are its indexes; the option arrays end with a {0,
// nullptr} row. Tests cover construction and appending, copy semantics, access predicates, the
// OIDs built from oid, instance and kind, and splitting an instance OID into index values with
// DecodeIndex and EncodeIndex.
const KvOptionRow kTypeRows[] = {{1, "included"}, {2, "excluded"}, {0, nullptr}};
const KvOptionRow kStorageRows[] = {{1, "other"}, {2, "volatile"}, {3, "nonVolatile"},
                                    {4, "permanent"}, {5, "readOnly"}, {0, nullptr}};
const KvOptionRow kRowStatusRows[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"},
                                      {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"},
                                      {0, nullptr}};

// A function-local static, so the option list is built once on first use and the address stored in
// the table stays valid for the whole run.
const KvOptionList &typeOptions()
{
    static const KvOptionList list(kTypeRows);
    return list;
}

// The notification-filter view: profile name (read only from the instance)
// and an IMPLIED subtree as its two index columns.
const KvSNMPVarDesc *notificationFilterTable()
{
    static const KvOptionList storage(kStorageRows);
    static const KvOptionList rowStatus(kRowStatusRows);
    // Fields as used here: OID, label, syntax, access, option list, then five pointers;
    // buildsRowsFromTable shows the 6th becomes readFormula, the 8th spareText, the 9th value and
    // the 10th instance. Access 1 marks the profile name index, 65 the implied subtree index, and
    // the all-null entry ends the table.
    static const KvSNMPVarDesc table[] = {
        {"1.3.6.1.6.3.13.1.2.1.1", "Profile Name", KvSyntax::displaystr, 1, nullptr,
         nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.6.3.13.1.3.1.1", "Subtree", KvSyntax::objectid, 65, nullptr,
         nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.6.3.13.1.3.1.2", "Mask", KvSyntax::displaystr, 6, nullptr,
         nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.6.3.13.1.3.1.3", "Type", KvSyntax::integer, 6, &typeOptions(),
         nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.6.3.13.1.3.1.4", "Storage Type", KvSyntax::integer, 6, &storage,
         nullptr, nullptr, nullptr, nullptr, nullptr},
        {"1.3.6.1.6.3.13.1.3.1.5", "Row Status", KvSyntax::integer, 6, &rowStatus,
         nullptr, nullptr, nullptr, nullptr, nullptr},
        {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
    return table;
}

// A table holding only the terminator; it yields a list with no rows.
const KvSNMPVarDesc kTerminatorOnly[] = {
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

const KvSNMPVarDesc kScalars[] = {
    {"1.3.6.1.2.1.1.5", "Name", KvSyntax::displaystr, 6, nullptr, "$1+1", nullptr, "spare",
     "initial", "1.3.6.1.2.1.1.5.0"},
    {"1.3.6.1.2.1.1.6", "Location", KvSyntax::displaystr, 6, nullptr, nullptr, nullptr,
     nullptr, nullptr, nullptr},
    {nullptr, nullptr, 0, 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Runs f and returns the KvException help context, 1 for an exception whose context is 0 so that
// any throw counts as nonzero, or 0 when nothing is thrown. Other exception types are not caught.
int raisedCode(const std::function<void()> &f)
{
    try {
        f();
    } catch (const KvException &e) {
        return e.helpContext() ? e.helpContext() : 1;
    }
    return 0;
}

} // namespace

class TestVarList : public QObject
{
    Q_OBJECT

private slots:
    void buildsRowsFromTable();
    void emptyTablesAddNothing();
    void assignmentKeepsTargetInstance();
    void predicates_data();
    void predicates();
    void shownAndHiddenCounts();
    void oidBuilding_data();
    void oidBuilding();
    void rowOutOfRangeRaises();
    void appendRowAndInstance();
    void notificationFilterIndexes();
    void nameLists();
};

void TestVarList::buildsRowsFromTable()
{
    // The terminator is not counted, so two descriptors give Count 2; fields a descriptor leaves
    // null become empty strings.
    KvSNMPVarList list(kScalars, MVT_SV, 0);
    QCOMPARE(list.Count(), 2);
    QCOMPARE(list.kind, uint8_t(MVT_SV));
    QCOMPARE(list.indexCount, 0);
    QVERIFY(list.instance.empty());
    QVERIFY(list.title.empty());
    const KvSNMPVarRow &r = list.Row(0);
    QCOMPARE(r.oid, std::string("1.3.6.1.2.1.1.5"));
    QCOMPARE(r.label, std::string("Name"));
    QCOMPARE(r.syntax, KvSyntax::displaystr);
    QCOMPARE(r.access, 6u);
    QCOMPARE(r.readFormula, std::string("$1+1"));
    QCOMPARE(r.spareText, std::string("spare"));
    QCOMPARE(r.value, std::string("initial"));
    QCOMPARE(r.instance, std::string("1.3.6.1.2.1.1.5.0"));
    QVERIFY(list.Row(1).value.empty());
    QVERIFY(list.Row(1).instance.empty());
    QVERIFY(list.Row(1).readFormula.empty());
}

void TestVarList::emptyTablesAddNothing()
{
    KvSNMPVarList empty(kTerminatorOnly, MVT_UMV, 1);
    QCOMPARE(empty.Count(), 0);
    QCOMPARE(empty.kind, uint8_t(MVT_UMV));

    KvSNMPVarList list(kScalars, SVT_SV, 0);
    // Appending a terminator-only table or a null pointer adds nothing; appending kScalars again
    // puts its two rows after the existing ones, at positions 2 and 3.
    list.AppendTable(kTerminatorOnly);
    list.AppendTable(nullptr);
    QCOMPARE(list.Count(), 2);
    list.AppendTable(kScalars);
    QCOMPARE(list.Count(), 4);
    QCOMPARE(list.Row(2).oid, std::string("1.3.6.1.2.1.1.5"));
    list.Clear();
    QCOMPARE(list.Count(), 0);
}

void TestVarList::assignmentKeepsTargetInstance()
{
    KvSNMPVarList source(notificationFilterTable(), MVT_UMV, 2);
    source.title = "Notify Filter";
    source.instance = "9";
    source.Row(2).value = "FF";

    KvSNMPVarList target(kScalars, SVT_SV, 0);
    target.instance = "5";
    target.title = "old";
    // Assignment copies rows, kind, indexCount and title but keeps the target's own instance "5".
    target = source;
    QCOMPARE(target.instance, std::string("5"));
    QCOMPARE(target.title, std::string("Notify Filter"));
    QCOMPARE(target.kind, uint8_t(MVT_UMV));
    QCOMPARE(target.indexCount, 2);
    QCOMPARE(target.Count(), 6);
    QCOMPARE(target.Row(2).value, std::string("FF"));
    QCOMPARE(target.Row(3).options, source.Row(3).options);  // shared, not copied

    // Deep copy: changing the source afterwards leaves the target alone.
    source.Row(2).value = "00";
    source.Row(2).oid = "9.9";
    QCOMPARE(target.Row(2).value, std::string("FF"));
    QCOMPARE(target.Row(2).oid, std::string("1.3.6.1.6.3.13.1.3.1.2"));

    // The copy constructor starts empty, so the copy has no instance.
    const KvSNMPVarList copy(source);
    QVERIFY(copy.instance.empty());
    QCOMPARE(copy.Count(), 6);

    // Self-assignment must not clear the rows before copying them.
    target = target;  // self-assignment keeps everything
    QCOMPARE(target.Count(), 6);
}

void TestVarList::predicates_data()
{
    QTest::addColumn<uint>("access");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("row");  // row position; the list has indexCount 1
    QTest::addColumn<bool>("read");
    QTest::addColumn<bool>("editable");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("implied");

    // Access bits as these rows show them: 2 read, 4 write, 0x10 hidden, 0x20 neither read nor
    // editable, 0x40 implied. A row is hidden when its access is exactly 4 or has 0x10 or 0x20
    // set, so 0x44 is neither shown nor hidden. Access 1 is editable only on an index row
    // (position below indexCount) of a kind-2 or kind-3 list.
    QTest::newRow("write-only") << 4u << 0 << 1 << false << true << false << true << false;
    QTest::newRow("read-write") << 6u << 0 << 1 << true << true << true << false << false;
    QTest::newRow("read-only") << 2u << 0 << 1 << true << false << true << false << false;
    QTest::newRow("table index, access 1") << 1u << 3 << 0 << false << true << true << false << false;
    QTest::newRow("kind-2 index") << 1u << 2 << 0 << false << true << true << false << false;
    QTest::newRow("access 1 outside a table") << 1u << 1 << 0 << false << false << true << false << false;
    QTest::newRow("table column after the index") << 2u << 3 << 1 << true << false << true << false << false;
    QTest::newRow("implied index") << 65u << 3 << 0 << false << true << true << false << true;
    QTest::newRow("derived") << 8u << 0 << 1 << false << false << true << false << false;
    QTest::newRow("hidden read-write") << 0x16u << 0 << 1 << true << true << false << true << false;
    QTest::newRow("invalid read-write") << 0x26u << 0 << 1 << false << false << false << true << false;
    QTest::newRow("invalid index") << 0x21u << 3 << 0 << false << false << false << true << false;
    QTest::newRow("invalid implied") << 0x61u << 3 << 0 << false << false << false << true << true;
    QTest::newRow("write-only implied is not exactly 4") << 0x44u << 0 << 1 << false << true << false << false << true;
}

void TestVarList::predicates()
{
    QFETCH(uint, access);
    QFETCH(int, kind);
    QFETCH(int, row);
    KvSNMPVarList list;
    list.kind = static_cast<uint8_t>(kind);
    list.indexCount = 1;
    // The row under test gets the row's access and the other row read-only 2, so with indexCount 1
    // row 0 is the index position and row 1 a plain column.
    list.AppendRow("1.3.6.1.4.1.32473.1", "A", KvSyntax::integer, row == 0 ? access : 2);
    list.AppendRow("1.3.6.1.4.1.32473.2", "B", KvSyntax::integer, row == 1 ? access : 2);
    QTEST(list.IsRead(row), "read");
    QTEST(list.IsEditable(row), "editable");
    QTEST(list.IsShownColumn(row), "shown");
    QTEST(list.IsHiddenColumn(row), "hidden");
    QTEST(list.IsImplied(row), "implied");
}

void TestVarList::shownAndHiddenCounts()
{
    KvSNMPVarList list;
    for (uint32_t access : {1u, 2u, 4u, 6u, 8u, 0x12u, 0x26u, 0u})
        list.AppendRow("1.3.6.1.4.1.32473.9", "", KvSyntax::integer, access);
    QCOMPARE(list.ShownCount(), 4);   // 1, 2, 6, 8
    QCOMPARE(list.HiddenCount(), 3);  // 4, 0x12, 0x26
}

void TestVarList::oidBuilding_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("request");
    QTest::addColumn<QString>("write");

    // For the row OID 1.3.6.1.2.1.1.5: kind 0 adds the instance and then .0 (instance 5 gives
    // ...5.5.0), kind 1 adds only the instance, and kinds 2 and 3 request the base but write base
    // plus the index given to WriteOid, e.g. ...5.7.3.97.98.99 for kind 3 with instance 7. Kinds 0
    // and 1 ignore that index when writing.
    QTest::newRow("kind 0, instance 5") << 0 << "5" << "1.3.6.1.2.1.1.5.5.0" << "1.3.6.1.2.1.1.5.5.0";
    QTest::newRow("kind 1, instance 5") << 1 << "5" << "1.3.6.1.2.1.1.5.5" << "1.3.6.1.2.1.1.5.5";
    QTest::newRow("kind 0, no instance") << 0 << "" << "1.3.6.1.2.1.1.5.0" << "1.3.6.1.2.1.1.5.0";
    QTest::newRow("kind 1, no instance") << 1 << "" << "1.3.6.1.2.1.1.5" << "1.3.6.1.2.1.1.5";
    QTest::newRow("kind 2, index 3.97.98.99") << 2 << "" << "1.3.6.1.2.1.1.5" << "1.3.6.1.2.1.1.5.3.97.98.99";
    QTest::newRow("kind 3 with instance") << 3 << "7" << "1.3.6.1.2.1.1.5.7" << "1.3.6.1.2.1.1.5.7.3.97.98.99";
}

void TestVarList::oidBuilding()
{
    QFETCH(int, kind);
    QFETCH(QString, instance);
    KvSNMPVarList list;
    list.kind = static_cast<uint8_t>(kind);
    list.instance = instance.toStdString();
    list.AppendRow("1.3.6.1.2.1.1.5", "Name", KvSyntax::displaystr, 6);
    QFETCH(QString, request);
    QFETCH(QString, write);
    QCOMPARE(QString::fromStdString(list.BaseOid(0)),
             instance.isEmpty() ? QString("1.3.6.1.2.1.1.5") : "1.3.6.1.2.1.1.5." + instance);
    QCOMPARE(QString::fromStdString(list.RequestOid(0)), request);
    QCOMPARE(QString::fromStdString(list.WriteOid(0, "3.97.98.99")), write);

    // Kind 4 is outside 0 to 3, so both OID builders must raise -515.
    list.kind = 4;  // no such kind
    QCOMPARE(raisedCode([&] { list.RequestOid(0); }), -515);
    QCOMPARE(raisedCode([&] { list.WriteOid(0, "1"); }), -515);
}

void TestVarList::rowOutOfRangeRaises()
{
    KvSNMPVarList list(kScalars, SVT_SV, 0);
    // Valid positions are 0 to Count()-1: 2 on a two-row list, -1 and any position on an empty
    // list throw, through Row as well as through IsRead and BaseOid.
    QVERIFY(raisedCode([&] { list.Row(2); }) != 0);
    QVERIFY(raisedCode([&] { list.Row(-1); }) != 0);
    QVERIFY(raisedCode([&] { list.IsRead(2); }) != 0);
    QVERIFY(raisedCode([&] { list.BaseOid(5); }) != 0);
    KvSNMPVarList empty;
    QVERIFY(raisedCode([&] { empty.Row(0); }) != 0);
}

void TestVarList::appendRowAndInstance()
{
    // The reboot command: one integer row written with the value 3.
    KvSNMPVarList list;
    // AppendRow returns the new row's position, 0 for the first row.
    QCOMPARE(list.AppendRow("1.3.6.1.4.1.32473.12.1.2.3", "", KvSyntax::integer, 6), 0);
    list.Row(0).value = "3";
    QCOMPARE(list.RequestOid(0), std::string("1.3.6.1.4.1.32473.12.1.2.3.0"));
    // An integer-syntax row with value "3" encodes as Integer(3), and the new list's kind adds .0
    // to its OID.
    QCOMPARE(EncodeValue(list.Row(0)), KvSNMPValue::Integer(3));

    // A kind-1 list addressing a selected row's instance.
    KvSNMPVarList detail(kScalars, MVT_SV, 0);
    // AppendInstance extends the rows' OIDs: row 1 and the request for row 0 both end in .12.3,
    // with no .0 added.
    detail.AppendInstance("12.3");
    QCOMPARE(detail.Row(1).oid, std::string("1.3.6.1.2.1.1.6.12.3"));
    QCOMPARE(detail.RequestOid(0), std::string("1.3.6.1.2.1.1.5.12.3"));
}

void TestVarList::notificationFilterIndexes()
{
    KvSNMPVarList list(notificationFilterTable(), MVT_UMV, 2);
    QCOMPARE(list.Count(), 6);
    // Both index rows are typed in for a new row but never fetched.
    QVERIFY(!list.IsRead(0) && list.IsEditable(0) && list.IsShownColumn(0));
    QVERIFY(!list.IsRead(1) && list.IsEditable(1) && list.IsImplied(1));
    QVERIFY(list.IsRead(2) && list.IsEditable(2));

    // An instance of profile "abc", subtree 1.3.6.1: the name carries its
    // length, the implied subtree takes what remains.
    QCOMPARE(DecodeIndex(list, 0, "3.97.98.99.1.3.6.1"), std::string("1.3.6.1"));
    QCOMPARE(list.Row(0).value, std::string("abc"));
    QCOMPARE(DecodeIndex(list, 1, "1.3.6.1"), std::string());
    QCOMPARE(list.Row(1).value, std::string("1.3.6.1"));
    // EncodeIndex reverses this, with a length prefix for the name and none for the implied
    // subtree, so joining both rebuilds the original instance.
    QCOMPARE(EncodeIndex(list, 0) + "." + EncodeIndex(list, 1), std::string("3.97.98.99.1.3.6.1"));
    QCOMPARE(list.WriteOid(3, EncodeIndex(list, 0) + "." + EncodeIndex(list, 1)),
             std::string("1.3.6.1.6.3.13.1.3.1.3.3.97.98.99.1.3.6.1"));

    // The enumerated column shows its label and sends its number.
    RenderValue(list.Row(3), KvSNMPValue::Integer(2));
    QCOMPARE(list.Row(3).value, std::string("excluded"));
    QCOMPARE(EncodeValue(list.Row(3)), KvSNMPValue::Integer(2));
}

void TestVarList::nameLists()
{
    // These name lists map decimal value strings to labels in both directions, and labels are
    // compared exactly as the lists hold them. KvKindNames must return the same object on each
    // call.
    QCOMPARE(KvSyntaxNames().ValueToLabel("72"), std::string("double"));
    QCOMPARE(KvSyntaxNames().ValueToLabel("66"), std::string("guage"));
    QCOMPARE(KvSyntaxNames().LabelToValue("uint16"), std::string("198"));
    QCOMPARE(KvSyntaxNames().count(), 28);
    QCOMPARE(KvAccessNames().ValueToLabel("6"), std::string("readwrite"));
    QCOMPARE(KvAccessNames().ValueToLabel("64"), std::string("implied"));
    QCOMPARE(KvKindNames().ValueToLabel("3"), std::string("MVT_UMV"));
    QCOMPARE(&KvKindNames(), &KvKindNames());
}

QTEST_GUILESS_MAIN(TestVarList)
#include "tst_varlist.moc"
