// Option lists: value/label translation for the three kinds and both case modes.
#include "support/KvOptionList.h"

#include <QtTest>

namespace {
// Each row table ends with a row whose text pointers are null; kMore repeats value 2 so that
// duplicate lookup can be checked.
const KvOptionRow kEnable[] = {{1, "enabled"}, {2, "disabled"}, {0, nullptr}};
const KvOptionRow kMore[] = {{-3, "negative"}, {2, "second two"}, {0, nullptr}};
const KvOptionRow kEmpty[] = {{0, nullptr}};
const KvOptionTextRow kModes[] = {{"auto", "Auto"}, {"fixed", "Fixed"}, {nullptr, nullptr}};
const KvOptionTextRow kPrefixes[] = {{"1.3.6.1.2.1", "mib-2"}, {"1.3.6.1.4.1", "enterprises"},
                                     {nullptr, nullptr}};
} // namespace

class TestOptionList : public QObject
{
    Q_OBJECT

private slots:
    void numeric_data();
    void numeric();
    void addOptions();
    void textValues();
    void textPrefixes();
    void accessors();
};

void TestOptionList::numeric_data()
{
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<QString>("function");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");
    for (bool cs : {false, true}) {
        // Each row runs in both case modes, tagged "ci " and "cs ", because value lookup must not
        // depend on the mode.
        const QByteArray tag = cs ? "cs " : "ci ";
        QTest::newRow(tag + "value 2") << cs << "v2l" << "2" << "disabled";
        // Value text is read as a whole signed integer: "+1" matches 1, while trailing text, a
        // leading blank or an empty string leave the input unchanged.
        QTest::newRow(tag + "value +1") << cs << "v2l" << "+1" << "enabled";
        QTest::newRow(tag + "value (NULL)") << cs << "v2l" << "(NULL)" << "(NULL)";
        QTest::newRow(tag + "value x") << cs << "v2l" << "x" << "x";
        QTest::newRow(tag + "value 2x") << cs << "v2l" << "2x" << "2x";
        QTest::newRow(tag + "value blank 2") << cs << "v2l" << " 2" << " 2";
        QTest::newRow(tag + "value empty") << cs << "v2l" << "" << "";
        QTest::newRow(tag + "value 3 absent") << cs << "v2l" << "3" << "3";
        // 4294967297 is 2^32 + 1; the input comes back unchanged instead of wrapping to 1 and
        // mapping to "enabled".
        QTest::newRow(tag + "value beyond int") << cs << "v2l" << "4294967297" << "4294967297";
        QTest::newRow(tag + "label exact") << cs << "l2v" << "disabled" << "2";
        QTest::newRow(tag + "label absent") << cs << "l2v" << "off" << "off";
    }
    // Label lookup ignores ASCII case only in case-insensitive mode; in case-sensitive mode
    // "Enabled" is not found and comes back as it was given.
    QTest::newRow("ci label other case") << false << "l2v" << "Enabled" << "1";
    QTest::newRow("cs label other case") << true << "l2v" << "Enabled" << "Enabled";
}

void TestOptionList::numeric()
{
    QFETCH(bool, caseSensitive);
    QFETCH(QString, function);
    QFETCH(QString, input);
    QFETCH(QString, output);
    const KvOptionList list(kEnable, caseSensitive);
    QCOMPARE(list.kind(), int(KvOptionList::Numeric));
    const std::string in = input.toStdString();
    // Input that matches nothing comes back unchanged in both directions, which the "absent" rows
    // rely on.
    const std::string out = function == "v2l" ? list.ValueToLabel(in) : list.LabelToValue(in);
    QCOMPARE(QString::fromStdString(out), output);
}

void TestOptionList::addOptions()
{
    KvOptionList list(kEnable);
    // An empty table and a null pointer both add nothing, leaving the two kEnable rows.
    list.AddOptions(kEmpty);
    list.AddOptions(static_cast<const KvOptionRow *>(nullptr));
    QCOMPARE(list.count(), 2);
    list.AddOptions(kMore);
    QCOMPARE(list.count(), 4);
    // The first item with the value wins.
    QCOMPARE(list.IndexOfValue("2"), 1);
    QCOMPARE(list.IndexOfValue("-3"), 2);
    QCOMPARE(list.ValueToLabel("-3"), std::string("negative"));
    QCOMPARE(list.IndexOfLabel("SECOND TWO"), 3);
    QCOMPARE(list.LabelToValue("second two"), std::string("2"));
    // "(NULL)" is never matched as a value or as a label.
    QCOMPARE(list.IndexOfValue("(NULL)"), -1);
    QCOMPARE(list.IndexOfLabel("(NULL)"), -1);
}

void TestOptionList::textValues()
{
    const KvOptionList ci(kModes, KvOptionList::TextValue);
    QCOMPARE(ci.ValueToLabel("AUTO"), std::string("Auto"));
    QCOMPARE(ci.LabelToValue("fixed"), std::string("fixed"));
    // A value must match whole, so "autox" is not taken as "auto" with a tail.
    QCOMPARE(ci.ValueToLabel("autox"), std::string("autox"));
    QCOMPARE(ci.IndexOfValue(""), -1);

    const KvOptionList cs(kModes, KvOptionList::TextValue, true);
    QCOMPARE(cs.ValueToLabel("AUTO"), std::string("AUTO"));
    QCOMPARE(cs.ValueToLabel("auto"), std::string("Auto"));
    // In case-sensitive mode "fixed" is not a label, so it comes back unchanged and only looks
    // like a hit; "Fixed" is the real match.
    QCOMPARE(cs.LabelToValue("fixed"), std::string("fixed"));
    QCOMPARE(cs.LabelToValue("Fixed"), std::string("fixed"));
}

void TestOptionList::textPrefixes()
{
    const KvOptionList list(kPrefixes, KvOptionList::TextPrefix);
    QCOMPARE(list.ValueToLabel("1.3.6.1.2.1.1.5.0"), std::string("mib-2.1.5.0"));
    QCOMPARE(list.ValueToLabel("1.3.6.1.4.1.32473"), std::string("enterprises.32473"));
    // A value shorter than every prefix is returned as it is.
    QCOMPARE(list.ValueToLabel("1.3.6.1.2"), std::string("1.3.6.1.2")); // shorter than a prefix
    QCOMPARE(list.LabelToValue("MIB-2.2.2"), std::string("1.3.6.1.2.1.2.2"));
    QCOMPARE(list.LabelToValue("other"), std::string("other"));
    QCOMPARE(list.IndexOfLabel("enterprises"), 1);

    const KvOptionList cs(kPrefixes, KvOptionList::TextPrefix, true);
    // Here the label is matched case-sensitively, so "MIB-2" does not match "mib-2".
    QCOMPARE(cs.LabelToValue("MIB-2.2.2"), std::string("MIB-2.2.2"));
}

void TestOptionList::accessors()
{
    const KvOptionList list(kEnable);
    QCOMPARE(list.label(1), std::string("disabled"));
    QCOMPARE(list.value(0), std::string("1"));
    QCOMPARE(list.numericValue(1), 2);
    // An index out of range gives an empty text or 0 instead of failing.
    QCOMPARE(list.label(2), std::string());
    QCOMPARE(list.label(-1), std::string());
    QCOMPARE(list.value(9), std::string());
    QCOMPARE(list.numericValue(-5), 0);

    const KvOptionList empty(kEmpty);
    QCOMPARE(empty.count(), 0);
    QCOMPARE(empty.ValueToLabel("1"), std::string("1"));
    QCOMPARE(empty.LabelToValue("enabled"), std::string("enabled"));

    const KvOptionTextRow nullValue[] = {{nullptr, "none"}, {nullptr, nullptr}};
    const KvOptionList nulls(nullValue, KvOptionList::TextValue);
    // A null value pointer reads as an empty string.
    QCOMPARE(nulls.LabelToValue("none"), std::string());
}

QTEST_GUILESS_MAIN(TestOptionList)
#include "tst_optionlist.moc"
