// The front panel's port tooltip: the port's number, its link state and
// speed read from the LED status text exactly as the LED group reads it
// (link octet 01: no link whatever the colour octet; bit 80: traffic; the
// colour octet through the copper or combo map), and the description.
#include "panel/PanelQSX6120FormUnit.h"

#include <QtTest>

namespace {

// A LED status text: power and console lit, every position "0101" (no
// link) except the codes given.
QString Status(const QMap<int, QString> &codes)
{
    QString text = QStringLiteral("0202");
    for (int position = 1; position <= 28; ++position)
        text += codes.value(position, QStringLiteral("0101"));
    return text;
}

} // namespace

class TestPortToolTip : public QObject
{
    Q_OBJECT

private slots:
    void toolTip_data();
    void toolTip();
    void positionsAndPorts();
};

void TestPortToolTip::toolTip_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");
    QTest::newRow("1 Gbit/s") << 1 << "0202" << "" << "Port 1\nLink up, 1000 Mbit/s";
    QTest::newRow("green with traffic") << 5 << "8202" << "" << "Port 5\nLink up, 1000 Mbit/s, traffic";
    QTest::newRow("green 4") << 6 << "0204" << "" << "Port 6\nLink up, 1000 Mbit/s";
    QTest::newRow("amber") << 7 << "0201" << "" << "Port 7\nLink up, 10/100 Mbit/s";
    QTest::newRow("red") << 12 << "8205" << "" << "Port 12\nPort fault, traffic";
    QTest::newRow("link octet 01") << 9 << "0105" << "" << "Port 9\nNo link";
    QTest::newRow("only 01 marks no link") << 10 << "8101" << "" << "Port 10\nLink up, 10/100 Mbit/s, traffic";
    QTest::newRow("colour 0") << 3 << "0200" << "" << "Port 3\nNo link";
    QTest::newRow("colour in the low bits") << 4 << "02FA" << "" << "Port 4\nLink up, 1000 Mbit/s";
    QTest::newRow("combo copper amber 2") << 25 << "0202" << "" << "Port 25 (copper)\nLink up, 10/100 Mbit/s";
    QTest::newRow("combo fibre green") << 26 << "8203" << "" << "Port 25 (fibre)\nLink up, 1000 Mbit/s, traffic";
    QTest::newRow("port 26 fibre") << 28 << "0204" << "" << "Port 26 (fibre)\nLink up, 1000 Mbit/s";
    QTest::newRow("description") << 1 << "0202" << "uplink to core"
                                 << "Port 1\nLink up, 1000 Mbit/s\nDescription: uplink to core";
}

void TestPortToolTip::toolTip()
{
    QFETCH(int, position);
    QFETCH(QString, code);
    QFETCH(QString, description);
    QFETCH(QString, expected);
    QCOMPARE(KvPortToolTip(position, Status({{position, code}}), description), expected);
}

// No status text (the switch never answered, or a short answer) says so.
void TestPortToolTip::positionsAndPorts()
{
    const QString unknown = QStringLiteral("Link state unknown (no LED status from the switch)");
    QCOMPARE(KvPortToolTip(4, QString(), QString()), QStringLiteral("Port 4\n") + unknown);
    QCOMPARE(KvPortToolTip(24, Status({}).left(90), QString()), QStringLiteral("Port 24\n") + unknown);
    QCOMPARE(KvPortToolTip(2, Status({{2, QStringLiteral("02G2")}}), QString()), QStringLiteral("Port 2\n") + unknown);
    QCOMPARE(KvPanelPortNumber(24), 24);
    QCOMPARE(KvPanelPortNumber(26), 25);
    QCOMPARE(KvPanelPortNumber(27), 26);
}

QTEST_MAIN(TestPortToolTip)
#include "tst_porttooltip.moc"
