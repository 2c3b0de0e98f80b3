// The rules that the view windows and qsxctl share: what an editor write
// refuses before sending, and the version raise of 64-bit counter views.

#include "snmp/KvSNMPSession.h"
#include "views/catalogue/KvViewRules.h"

#include <QtTest>

// Tests KvCheckEditorValues through a data-driven table and KvViewVersionSwitch through the global
// CurrentDevice, with no agent or network involved.
class TestViewRules : public QObject
{
    Q_OBJECT

private slots:
    void editorValues_data();
    void editorValues();
    void versionSwitch();
};

void TestViewRules::editorValues_data()
{
    QTest::addColumn<QStringList>("texts");        // one per checked row; "*" ends a row tagged 99
    QTest::addColumn<QString>("constraint");       // of every row
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("message");

    // The same constraint text is given to every row. The rows show that 1 and 65535 pass and 0 is
    // refused, so the reported row index tells which value failed.
    const QString range = QStringLiteral("%i{n1x65535l5}");
    QTest::newRow("all given and valid") << QStringList{"1", "65535"} << range << int(KvEditorCheck::Ok) << -1 << "";
    QTest::newRow("an empty value") << QStringList{"5", ""} << range << int(KvEditorCheck::Empty) << 1
                                    << "Some items are empty.";
    // With an empty constraint no validator is attached, so only the tagged-empty rule decides:
    // the "*" row has empty text yet passes, with row -1.
    QTest::newRow("empty but tagged 99") << QStringList{"5", "*"} << QString() << int(KvEditorCheck::Ok) << -1 << "";
    QTest::newRow("refused by its constraint") << QStringList{"7", "0"} << range << int(KvEditorCheck::Refused) << 1
                                               << "";
    // An empty row wins over a refused one that comes first.
    QTest::newRow("empty wins over refused") << QStringList{"65536", ""} << range << int(KvEditorCheck::Empty) << 1
                                             << "Some items are empty.";
}

// Builds one KvEditorValue per text, numbering rows from 0, and runs the check once over all of
// them. It then compares the status and the first offending row, where -1 means no row.
void TestViewRules::editorValues()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, constraint);
    QFETCH(int, status);
    QFETCH(int, row);
    QFETCH(QString, message);

    std::vector<KvEditorValue> values;
    for (int i = 0; i < texts.size(); ++i) {
        KvEditorValue value;
        value.row = i;
        // A "*" marks the row as allowed to stay empty and clears its text, so the check sees an
        // empty value that it must not report.
        value.mayStayEmpty = texts[i] == QLatin1String("*");
        value.text = value.mayStayEmpty ? std::string() : texts[i].toStdString();
        // When the constraint column is empty, validate is left unset, which tests rows that have
        // no constraint at all.
        if (!constraint.isEmpty())
            value.validate = KvConstraintValidator(constraint.toStdString());
        values.push_back(value);
    }
    const KvEditorCheck check = KvCheckEditorValues(values);
    QCOMPARE(int(check.status), status);
    QCOMPARE(check.row, row);
    if (status == KvEditorCheck::Refused)
        QVERIFY(!check.message.empty());   // the constraint's own text
    else
        QCOMPARE(QString::fromStdString(check.message), message);
}

// Repeats for each of the three versions. A view with snmpV2c set raises V1 to V2c for as long as
// its switch lives, and leaves V2c and V3 alone.
void TestViewRules::versionSwitch()
{
    const KvViewEntry counters{.path = "X > Y", .title = "Y", .paged = false, .pages = {}, .snmpV2c = true};
    const KvViewEntry plain{.path = "X > Z", .title = "Z", .paged = false, .pages = {}};
    for (uint8_t version : {KvSNMPVersion::V1, KvSNMPVersion::V2c, KvSNMPVersion::V3}) {
        // CurrentDevice is process-wide state, so each iteration sets the version before
        // constructing any switch.
        CurrentDevice.security.version = version;
        {
            KvViewVersionSwitch raised(counters);
            QCOMPARE(CurrentDevice.security.version,
                     version == KvSNMPVersion::V1 ? uint8_t(KvSNMPVersion::V2c) : version);
            // Constructed while raised is still alive, so it sees the already raised version; for
            // a view without snmpV2c it must leave that value as it is rather than lower it back.
            KvViewVersionSwitch kept(plain);
            QCOMPARE(CurrentDevice.security.version,
                     version == KvSNMPVersion::V1 ? uint8_t(KvSNMPVersion::V2c) : version);
        }
        // Both destructors have run in reverse order at the closing brace, so the version must be
        // the one set before them, e.g. V1 goes to V2c and back to V1.
        QCOMPARE(CurrentDevice.security.version, version);
    }
}

QTEST_GUILESS_MAIN(TestViewRules)
#include "tst_viewrules.moc"
