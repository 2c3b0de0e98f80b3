// The value rules dialogs check before a write.
#include "support/KvFieldRules.h"

#include <QtTest>

class TestFieldRules : public QObject
{
    Q_OBJECT

private slots:
    void dottedQuad_data();
    void dottedQuad();
};

void TestFieldRules::dottedQuad_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("mask") << "255.255.255.0" << true;
    QTest::newRow("zeros") << "0.0.0.0" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("two dots") << "255.255.255" << false;
    QTest::newRow("four dots") << "1.2.3.4.5" << false;
    QTest::newRow("leading dot") << ".1.2.3" << false;
    QTest::newRow("trailing dot") << "1.2.3." << false;
    QTest::newRow("dot after dot") << "1..2.3" << false;
    QTest::newRow("group above 255") << "256.0.0.0" << false;
    QTest::newRow("four digits") << "1.0255.0.0" << false;
    QTest::newRow("zero written 00") << "0.00.0.0" << false;
    QTest::newRow("leading zero of a value") << "10.01.0.0" << true;
    QTest::newRow("letter") << "1.2.3.a" << false;
    QTest::newRow("blank") << "1.2.3. 4" << false;
    // Only the first 15 characters count.
    QTest::newRow("tail beyond 15 ignored") << "192.168.100.200xyz" << true;
}

void TestFieldRules::dottedQuad()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(KvIsDottedQuad(text.toStdString()), valid);
}

QTEST_GUILESS_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
