// The live front panel in the main window against the simulated switch: the
// LED status object is set with snmpset, the window is rendered offscreen and
// the LED colours and link pictures are read from the image; then the
// simulator stops and the panel shows the loss of the device. A panel made
// while the switch is away follows it once it is back (also over SNMPv3 with
// a new engine ID), and polling an unreachable switch never blocks the window.
#include "common/KvLaunchFixture.h"
#include "common/KvSilentPort.h"
#include "common/QsxSim.h"
#include "panel/PanelQSX6120FormUnit.h"
#include "platform/KvPlatform.h"
#include "shell/MainUnit.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "binding/KvSNMPRequest2Leds.h"
#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPCatalogue.h"
#include "snmp/KvSNMPSession.h"

#include <QApplication>
#include <QFrame>
#include <QTimer>
#include <QImage>
#include <QLabel>
#include <QtTest>

#include <memory>

namespace {

const QString LedStatus = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.1.1.5.0");

// Octets of the LED object: power, console, then (link, colour) per port.
QByteArray LedOctets(const QMap<int, QByteArray> &ports, const QByteArray &system)
{
    QByteArray octets = system;
    for (int port = 1; port <= 28; ++port)
        octets += ports.value(port, QByteArray::fromHex("0101"));
    return octets;
}

// The colour of a panel's rendering at a point of one of its widgets.
QColor PanelPixel(TPanelQSX6120Form &panel, QWidget *widget)
{
    return panel.grab().toImage().pixelColor(widget->mapTo(&panel, QPoint(2, 2)));
}

// A panel built against other connection settings; CurrentDevice is put back.
std::unique_ptr<TPanelQSX6120Form> PanelFor(const KvConnectionSettings &settings, QLabel *status)
{
    const KvConnectionSettings saved = CurrentDevice;
    CurrentDevice = settings;
    auto panel = std::make_unique<TPanelQSX6120Form>(status);
    CurrentDevice = saved;
    return panel;
}

// The port the simulator took, free again once it has stopped.
quint16 FreedPort()
{
    QsxSim sim;
    if (!sim.start())
        return 0;
    const quint16 port = sim.port();
    sim.stop();
    return port;
}

} // namespace

class TestFrontPanel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void colourMapsAndPictures();
    void pictureRule_data();
    void pictureRule();
    void deviceGone();
    void recoversWhenSwitchReturns();
    void v3RecoversFromNewEngineId();
    void pollingUnreachableSwitchKeepsWindowResponsive();

private:
    bool setLeds(const QByteArray &octets);
    QColor pixel(QWidget *widget, const QPoint &offset = QPoint(2, 2)) const;

    QsxSim m_sim;
    std::unique_ptr<KvLaunchFixture> m_fixture;
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
    std::unique_ptr<TMainForm> m_form;
};

void TestFrontPanel::initTestCase()
{
    m_fixture = std::make_unique<KvLaunchFixture>();
    QVERIFY(m_fixture->isValid());
    QVERIFY2(m_sim.start({QStringLiteral("--data"), m_fixture->writableLedData()}), qPrintable(m_sim.lastError()));
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());

    // Port 1 "0101": no picture, black LED. Port 2 "0201": orange, amber.
    // Port 3 "0202": green. Port 5 "8202": green picture, green blinking LED.
    // Port 6 "0205": no picture change, red LED. Combo 25 "0101", combo 26
    // "8203": green fibre picture. Power 02 green, console 04 blue.
    QMap<int, QByteArray> ports;
    ports[2] = QByteArray::fromHex("0201");
    ports[3] = QByteArray::fromHex("0202");
    ports[5] = QByteArray::fromHex("8202");
    ports[6] = QByteArray::fromHex("0205");
    ports[26] = QByteArray::fromHex("8203");
    QVERIFY(setLeds(LedOctets(ports, QByteArray::fromHex("0204"))));

    m_form = std::make_unique<TMainForm>(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    m_form->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_form.get()));
    QTRY_VERIFY_WITH_TIMEOUT(m_form->CurrentPanel() != nullptr, 10000);
}

void TestFrontPanel::cleanupTestCase()
{
    m_form.reset();
    m_sim.stop();
    m_boxScope.reset();
    m_fixture.reset();
}

bool TestFrontPanel::setLeds(const QByteArray &octets)
{
    const QsxSim::ToolResult r = m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(QStringLiteral("kelvoss")),
                                           {LedStatus, QStringLiteral("x"), QString::fromLatin1(octets.toHex())});
    if (r.exitCode != 0)
        qWarning() << r.errorOutput;
    return r.exitCode == 0;
}

// The colour of the rendered main window at a point of a widget.
QColor TestFrontPanel::pixel(QWidget *widget, const QPoint &offset) const
{
    const QImage image = m_form->grab().toImage();
    return image.pixelColor(widget->mapTo(m_form.get(), offset));
}

void TestFrontPanel::colourMapsAndPictures()
{
    TPanelQSX6120Form *panel = m_form->CurrentPanel();
    QCOMPARE(panel->size(), QSize(800, 108));
    QCOMPARE(panel->PowerLedPanel->geometry(), QRect(44, 63, 5, 5));
    QCOMPARE(panel->LedPanel(5)->geometry(), QRect(100, 37, 5, 5));
    QCOMPARE(panel->GreenPicture(5)->geometry(), QRect(336, 40, 26, 12));
    QCOMPARE(panel->OrangePicture(5)->geometry(), QRect(336, 39, 26, 12));
    QCOMPARE(panel->GreenPicture(4)->width(), 29);
    QCOMPARE(panel->GreenPicture(26)->objectName(), QStringLiteral("CPortgreen26"));
    QCOMPARE(panel->GreenPicture(26)->width(), 33);

    // The LED group's first read arrives asynchronously; blinking LEDs
    // settle in their colour after the blink ticks.
    const QColor green(0, 255, 0);
    const QColor amber(255, 191, 0);
    QTRY_COMPARE_WITH_TIMEOUT(pixel(panel->LedPanel(5)), green, 5000);
    QCOMPARE(pixel(panel->PowerLedPanel), green);
    QCOMPARE(pixel(panel->ConsoleLedPanel), QColor(0, 0, 255));
    QCOMPARE(pixel(panel->LedPanel(1)), QColor(Qt::black));
    QCOMPARE(pixel(panel->LedPanel(2)), amber);
    QCOMPARE(pixel(panel->LedPanel(3)), green);
    QCOMPARE(pixel(panel->LedPanel(6)), QColor(255, 0, 0));
    QVERIFY(m_form->StatusPanel()->text().startsWith(QStringLiteral("Get: Ok! Request: Led Status. Receive at ")));

    // Link pictures, from the status text read at creation.
    struct Expect
    {
        int port;
        bool green;
        bool orange;
    };
    for (const Expect &e : {Expect{1, false, false}, Expect{2, false, true}, Expect{3, true, false},
                            Expect{5, true, false}, Expect{6, false, false}, Expect{25, false, false},
                            Expect{26, true, false}}) {
        QCOMPARE(panel->GreenPicture(e.port)->isVisible(), e.green);
        QCOMPARE(panel->OrangePicture(e.port)->isVisible(), e.orange);
    }
    // The shown picture is on screen: its green where port 5's socket is.
    const QColor linkGreen = pixel(panel->GreenPicture(5), QPoint(13, 6));
    QVERIFY2(linkGreen.green() > 150 && linkGreen.red() < 80, qPrintable(linkGreen.name()));
}

// Timer ticks apply the rule to new values, including the combo LED panels.
void TestFrontPanel::pictureRule_data()
{
    QTest::addColumn<int>("port");
    QTest::addColumn<QByteArray>("code");
    QTest::addColumn<bool>("green");
    QTest::addColumn<bool>("orange");
    QTest::addColumn<int>("ledVisible");   // -1: not a combo position
    QTest::newRow("port 7 8201") << 7 << QByteArray("8201") << false << true << -1;
    QTest::newRow("port 7 0202") << 7 << QByteArray("0202") << true << false << -1;
    QTest::newRow("port 7 8203 unchanged") << 7 << QByteArray("8203") << true << false << -1;
    QTest::newRow("port 7 0101") << 7 << QByteArray("0101") << false << false << -1;
    QTest::newRow("combo 26 0101") << 26 << QByteArray("0101") << false << false << 0;
    QTest::newRow("combo 26 8203") << 26 << QByteArray("8203") << true << false << 1;
    QTest::newRow("combo 26 0202") << 26 << QByteArray("0202") << false << true << 1;
    QTest::newRow("combo 26 8201") << 26 << QByteArray("8201") << false << false << 0;
    QTest::newRow("combo 26 0201 unchanged") << 26 << QByteArray("0201") << false << false << 0;
}

void TestFrontPanel::pictureRule()
{
    QFETCH(int, port);
    QFETCH(QByteArray, code);
    QFETCH(bool, green);
    QFETCH(bool, orange);
    QFETCH(int, ledVisible);
    QMap<int, QByteArray> ports;
    ports[port] = QByteArray::fromHex(code);
    QVERIFY(setLeds(LedOctets(ports, QByteArray::fromHex("0200"))));
    TPanelQSX6120Form *panel = m_form->CurrentPanel();
    QTRY_VERIFY(!panel->StatusRequest()->busy);
    panel->Timer1Timer();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->StatusRequest()->busy, 5000);
    QCOMPARE(panel->GreenPicture(port)->isVisible(), green);
    QCOMPARE(panel->OrangePicture(port)->isVisible(), orange);
    if (ledVisible >= 0)
        QCOMPARE(panel->LedPanel(port)->isVisible(), ledVisible == 1);
}

// A short status text changes nothing beyond its end.
void TestFrontPanel::deviceGone()
{
    TPanelQSX6120Form *panel = m_form->CurrentPanel();
    QMap<int, QByteArray> ports;
    ports[1] = QByteArray::fromHex("0202");
    ports[27] = QByteArray::fromHex("0203");
    QVERIFY(setLeds(LedOctets(ports, QByteArray::fromHex("0200"))));
    QTRY_VERIFY(!panel->StatusRequest()->busy);
    panel->Timer1Timer();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->StatusRequest()->busy, 5000);
    panel->ApplyPictureRule(QStringLiteral("020001"), true);
    QVERIFY(panel->GreenPicture(1)->isVisible());
    QVERIFY(panel->GreenPicture(27)->isVisible());

    QCOMPARE(m_sim.stop(), 0);
    // Only the picture read reports until the LED group runs again below.
    panel->LedRequest()->RefreshTimer()->stop();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->StatusRequest()->busy && !panel->LedRequest()->busy, 5000);
    panel->Timer1Timer();
    QTRY_VERIFY_WITH_TIMEOUT(!panel->StatusRequest()->busy, 5000);
    QCOMPARE(m_form->StatusPanel()->text(), QString::fromStdString(ErrorText(KvErr::Timeout)));
    for (int port = 1; port <= 28; ++port) {
        QVERIFY(!panel->GreenPicture(port)->isVisible());
        QVERIFY(!panel->OrangePicture(port)->isVisible());
    }
    panel->LedRequest()->RefreshTimer()->start();
    // The LED group's next read (every 5 s) fails too: every LED goes dark.
    QTRY_COMPARE_WITH_TIMEOUT(pixel(panel->PowerLedPanel), QColor(Qt::black), 12000);
    QTRY_VERIFY_WITH_TIMEOUT(m_form->StatusPanel()->text().startsWith(QStringLiteral("Get: ")), 5000);
    QVERIFY(m_form->StatusPanel()->text().contains(QString::fromStdString(ErrorText(KvErr::Timeout))));
}

// Made while the switch is away (its first read fails), the panel keeps
// polling and shows the switch within a period of its return.
void TestFrontPanel::recoversWhenSwitchReturns()
{
    const quint16 port = FreedPort();
    QVERIFY(port != 0);
    KvConnectionSettings settings = CurrentDevice;
    settings.device.port = port;
    QLabel status;
    auto panel = PanelFor(settings, &status);
    QVERIFY2(status.text().startsWith(QStringLiteral("Get: ") + QString::fromStdString(ErrorText(KvErr::Timeout))
                                      + QStringLiteral(" Request: Led Status. Receive at ")),
             qPrintable(status.text()));
    QVERIFY(panel->GreenPicture(1)->isHidden());
    panel->SetPollInterval(500);

    // The seeded panel: power green, port 1 up at 1G.
    QsxSim sim;
    QVERIFY2(sim.start({QStringLiteral("--port"), QString::number(port)}), qPrintable(sim.lastError()));
    QTRY_VERIFY_WITH_TIMEOUT(!panel->GreenPicture(1)->isHidden(), 6000);
    QTRY_COMPARE_WITH_TIMEOUT(PanelPixel(*panel, panel->PowerLedPanel), QColor(0, 255, 0), 6000);
    panel.reset();
    sim.stop();
}

// Over SNMPv3 the switch comes back with another engine ID: the panel learns
// it again and recovers by itself.
void TestFrontPanel::v3RecoversFromNewEngineId()
{
    QsxSim sim;
    QVERIFY2(sim.start({QStringLiteral("--engine-id"), QStringLiteral("80007e5903a1a2a3a4a5")}),
             qPrintable(sim.lastError()));
    const quint16 port = sim.port();
    KvConnectionSettings settings = CurrentDevice;
    settings.device.port = port;
    settings.security.version = KvSNMPVersion::V3;
    settings.security.securityModel = 3;
    settings.security.securityLevel = KvSecurityLevel::AuthNoPriv;
    settings.security.securityName = "simauth";
    settings.security.authProtocol = KvAuthProtocol::HmacSHA;
    settings.security.authPassword = "qsxsim-auth";
    QLabel status;
    auto panel = PanelFor(settings, &status);
    QVERIFY2(!panel->GreenPicture(1)->isHidden(), qPrintable(status.text()));
    panel->SetPollInterval(500);

    QCOMPARE(sim.stop(), 0);
    QTRY_VERIFY_WITH_TIMEOUT(panel->GreenPicture(1)->isHidden(), 8000);
    QVERIFY2(sim.start({QStringLiteral("--port"), QString::number(port), QStringLiteral("--engine-id"),
                        QStringLiteral("80007e5903b1b2b3b4b5")}),
             qPrintable(sim.lastError()));
    QTRY_VERIFY2_WITH_TIMEOUT(!panel->GreenPicture(1)->isHidden(), qPrintable(status.text()), 10000);
    QTRY_VERIFY2_WITH_TIMEOUT(status.text().startsWith(QStringLiteral("Get: Ok!")), qPrintable(status.text()), 10000);
    panel.reset();
    sim.stop();
}

// The periodic reads of a panel whose switch never answers leave the event
// loop running: a 10 ms timer keeps ticking while a read waits for its
// time-out, and the read then fails with the time-out text.
void TestFrontPanel::pollingUnreachableSwitchKeepsWindowResponsive()
{
    KvSilentPort silent;
    KvConnectionSettings settings = CurrentDevice;
    settings.device.port = silent.port();
    QLabel status;
    auto panel = PanelFor(settings, &status);
    panel->SetPollInterval(300);
    status.clear();   // what the first, synchronous reads showed

    int ticksWhileReading = 0;
    QTimer tick;
    tick.setInterval(10);
    connect(&tick, &QTimer::timeout, &tick, [&] {
        if (KvNetSnmp::OutstandingCount() > 0)
            ++ticksWhileReading;
    });
    tick.start();
    const QString timeout = QString::fromStdString(ErrorText(KvErr::Timeout));
    QTRY_VERIFY2_WITH_TIMEOUT(status.text().contains(timeout), qPrintable(status.text()), 30000);
    tick.stop();
    QVERIFY(ticksWhileReading > 0);
    panel.reset();
}

QTEST_MAIN(TestFrontPanel)
#include "tst_frontpanel.moc"
