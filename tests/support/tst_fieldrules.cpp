// The value rules dialogs check before a write.
#include "support/KvFieldRules.h"

#include <QtTest>

// Lets QTest hold KvAddressType in a data column and read it back with QFETCH.
Q_DECLARE_METATYPE(KvAddressType)

class TestFieldRules : public QObject
{
    Q_OBJECT

private slots:
    void dottedQuad_data();
    void dottedQuad();
    void addressText_data();
    void addressText();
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
    // Each group is one to three digits with a value of at most 255, so "256" and the four-digit
    // "0255" both fail.
    QTest::newRow("group above 255") << "256.0.0.0" << false;
    QTest::newRow("four digits") << "1.0255.0.0" << false;
    // A group written "00" is rejected while "01" is accepted, so the rule looks at the written
    // digits and not only at the value.
    QTest::newRow("zero written 00") << "0.00.0.0" << false;
    QTest::newRow("leading zero of a value") << "10.01.0.0" << true;
    QTest::newRow("letter") << "1.2.3.a" << false;
    QTest::newRow("blank") << "1.2.3. 4" << false;
    // The whole text counts, not its first 15 characters.
    QTest::newRow("sixteen characters") << "192.168.100.1001" << false;
    QTest::newRow("tail beyond 15") << "192.168.100.200xyz" << false;
    // Blanks are not trimmed, so a trailing blank makes the text invalid.
    QTest::newRow("trailing blank") << "10.1.1.1 " << false;
}

void TestFieldRules::dottedQuad()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(KvIsDottedQuad(text.toStdString()), valid);
}

void TestFieldRules::addressText_data()
{
    QTest::addColumn<KvAddressType>("type");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    // 32 hex digits, the 16 octets of an IPv6 address written without separators.
    const QString v6 = QStringLiteral("FE800000000000000000000000000001");
    QTest::newRow("ipv4") << KvAddressType::IPv4 << "10.90.90.1" << true;
    QTest::newRow("ipv4 sixteen characters") << KvAddressType::IPv4 << "192.168.100.1001" << false;
    QTest::newRow("ipv6") << KvAddressType::IPv6 << v6 << true;
    // Hex digits are accepted in either case.
    QTest::newRow("ipv6 lower case") << KvAddressType::IPv6 << v6.toLower() << true;
    QTest::newRow("ipv6 two octets") << KvAddressType::IPv6 << "0011" << false;
    QTest::newRow("ipv6 seventeen octets") << KvAddressType::IPv6 << v6 + "00" << false;
    // Only plain hex digits count: colon, dash and blank separators all fail, for IPv6 and MAC
    // alike.
    QTest::newRow("ipv6 colons") << KvAddressType::IPv6 << "fe80::1" << false;
    // A MAC address is exactly 12 hex digits; 10 or 14 digits fail.
    QTest::newRow("mac") << KvAddressType::Mac << "00112233AAbb" << true;
    QTest::newRow("mac five octets") << KvAddressType::Mac << "0011223344" << false;
    QTest::newRow("mac seven octets") << KvAddressType::Mac << "00112233445566" << false;
    QTest::newRow("mac dashes") << KvAddressType::Mac << "00-11-22-33-44-55" << false;
    QTest::newRow("mac blank") << KvAddressType::Mac << " " << false;
}

void TestFieldRules::addressText()
{
    QFETCH(KvAddressType, type);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(KvIsAddressText(type, text.toStdString()), valid);
}

QTEST_GUILESS_MAIN(TestFieldRules)
#include "tst_fieldrules.moc"
