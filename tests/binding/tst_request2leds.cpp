// KvSNMPRequest2Leds: LED colours painted for the octets of the front-panel
// LED object of the simulated switch (checked on the rendered shapes),
// blinking then steady, black for missing octets and after a read error.
#include "binding/KvLedShape.h"
#include "binding/KvSNMPRequest2Leds.h"
#include "common/KvSilentPort.h"
#include "common/QsxSim.h"
#include "platform/KvPlatform.h"
#include "snmp/KvSNMPSession.h"
#include "support/KvException.h"

#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>


#include <memory>

namespace {

// Colours pack red in the low byte, green in the middle byte and blue in the high byte, the same
// order painted() builds. So Red is 0x0000FF, and Amber is full red with 0xBF green.
const std::string LedStatus = "1.3.6.1.4.1.32473.11.113.1.5.2.1.1.5";
constexpr uint32_t Black = 0x000000;
constexpr uint32_t Green = 0x00FF00;
constexpr uint32_t Amber = 0x00BFFF;
constexpr uint32_t Red = 0x0000FF;
constexpr uint32_t Blue = 0xFF0000;

// Resets the list to one scalar row for the LED-status object with instance "0", so every test
// reads a single octet-string value through row 0.
void fillLed(KvSNMPVarList &list)
{
    list.Clear();
    list.kind = MVT_SV;
    list.title = " Led Status";
    list.instance.clear();
    list.AppendRow(LedStatus, "swL2DevInfoFrontPanelLedStatus", 4, KvAccess::readonly);
    list.AppendInstance("0");
}

// The colour the shape shows on screen, read from its rendered pixels.
uint32_t painted(KvLedShape *shape)
{
    // grab() renders the widget off screen, so the colour can be checked while the form is hidden.
    // Only the centre pixel is sampled, so an outline at the edges cannot change the result.
    const QImage image = shape->grab().toImage();
    const QColor c = image.pixelColor(image.width() / 2, image.height() / 2);
    return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

// Lets a test hand the group a value as if it had been read.
class LedGroup : public KvSNMPRequest2Leds
{
public:
    using KvSNMPRequest2Leds::KvSNMPRequest2Leds;
    // Hands whatever was put into request.variables straight to the protected RowArrived handler,
    // so colours are decoded without a network round trip.
    void Arrive() { RowArrived(); }
};

} // namespace

// Each test builds its own LedGroup on a fresh form; the simulator and the global session are
// shared and started once in initTestCase.
class TestRequest2Leds : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void colourOfOctets_data();
    void colourOfOctets();
    void missingOctetWithoutMissingColourRaises();
    void frontPanelFromTheSwitch();
    void readErrorTurnsLedsBlack();

private:
    QTemporaryDir m_dir;
    QsxSim m_sim;
    std::unique_ptr<QWidget> m_form;
    QLabel *m_panel = nullptr;
    // Records message boxes instead of showing them; m_boxScope installs it for each test so a
    // test can assert that nothing was shown.
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};

void TestRequest2Leds::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The global session must exist before any request is made; it keeps its files in the
    // temporary directory, which lives as long as the test object.
    CreateGlobalSession(m_dir.path().toStdString());
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
}

void TestRequest2Leds::init()
{
    // Every test starts from a default device aimed at the simulator over SNMP v2c, so settings
    // changed by one test do not carry into the next.
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
    m_form = std::make_unique<QWidget>();
    m_form->resize(400, 100);
    // Child of m_form, so it is freed when cleanup resets the form; the raw pointer is not used
    // after that.
    m_panel = new QLabel(m_form.get());
    m_boxes.Clear();
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
}

void TestRequest2Leds::cleanup()
{
    m_boxScope.reset();
    m_form.reset();
}

void TestRequest2Leds::colourOfOctets_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("map");   // 0 power, 1 ports, 2 combo ports
    QTest::addColumn<uint>("colour");
    QTest::addColumn<bool>("blinking");

    // The value column is hex, two digits per octet, and offset picks the octet the LED starts at.
    // The short answer, cut-off and (NULL) rows show that an LED without its octets gets Black and
    // no blinking rather than an error.
    QTest::newRow("power 0x82 blinks green") << 1 << "82" << 0 << 0 << uint(Green) << true;
    QTest::newRow("power 4 blue") << 1 << "04" << 0 << 0 << uint(Blue) << false;
    QTest::newRow("power 1 black") << 1 << "01" << 0 << 0 << uint(Black) << false;
    QTest::newRow("port absent") << 2 << "0000" "0105" << 2 << 1 << uint(Black) << false;
    QTest::newRow("port blinking red") << 2 << "0000" "8005" << 2 << 1 << uint(Red) << true;
    QTest::newRow("port 100M amber") << 2 << "0000" "0201" << 2 << 1 << uint(Amber) << false;
    QTest::newRow("combo 100M amber") << 2 << "0000" "0202" << 2 << 2 << uint(Amber) << false;
    QTest::newRow("combo 1G green") << 2 << "0000" "0203" << 2 << 2 << uint(Green) << false;
    QTest::newRow("below pair start") << 2 << "0582" << 1 << 0 << uint(Green) << true;
    QTest::newRow("short answer") << 1 << "02" << 5 << 0 << uint(Black) << false;
    QTest::newRow("state octet cut off") << 2 << "0000" "82" << 2 << 1 << uint(Black) << false;
    QTest::newRow("no value") << 1 << "(NULL)" << 0 << 0 << uint(Black) << false;
}

void TestRequest2Leds::colourOfOctets()
{
    QFETCH(int, mode);
    QFETCH(QString, value);
    QFETCH(int, offset);
    QFETCH(int, map);
    QFETCH(uint, colour);
    QFETCH(bool, blinking);

    const KvSNMPLedColorMapList *maps[] = {&KvPowerLedColorMap(), &KvPortLedColorMap(), &KvComboLedColorMap()};
    LedGroup leds(m_form.get());
    fillLed(leds.request.variables);
    leds.SetMode(mode, 2);
    auto *shape = new KvLedShape(m_form.get());
    shape->resize(12, 8);
    leds.AddLed(0, offset, maps[map], shape);
    // Stopped before the value arrives, so no blink tick can darken a blinking LED before
    // painted() samples it.
    leds.BlinkTimer()->stop();

    leds.request.variables.Row(0).value = value.toStdString();
    leds.Arrive();
    // front() is the only LED added above.
    const KvLedRecord &led = *leds.Leds().front();
    QCOMPARE(led.colour, uint32_t(colour));
    QCOMPARE(led.blinking, blinking);
    // Lit after the refresh; a blinking one goes dark on the next blink tick.
    QCOMPARE(painted(shape), uint32_t(colour));
}

void TestRequest2Leds::missingOctetWithoutMissingColourRaises()
{
    static const KvLedColorRow rows[] = {{2, int32_t(Green)}, {0, -1}};
    // Lookup still turns an unknown octet value such as 3 into Black. Only an octet missing from
    // the answer raises, because NoColor is given as the colour for a missing octet.
    const KvSNMPLedColorMapList strict(rows, 7, 0x80, Black, KvSNMPLedColorMapList::NoColor);
    QCOMPARE(strict.Lookup(2), Green);
    QCOMPARE(strict.Lookup(3), Black);
    LedGroup leds(m_form.get());
    fillLed(leds.request.variables);
    leds.AddLed(0, 3, &strict, new KvLedShape(m_form.get()));
    // Two octets, 0 and 1, so offset 3 lies past the end of the answer.
    leds.request.variables.Row(0).value = "0202";
    try {
        leds.Arrive();
        QFAIL("no exception");
    } catch (const KvException &e) {
        QCOMPARE(e.helpContext(), KvErr::PartialIndexOutOfRange);
    }
}

void TestRequest2Leds::frontPanelFromTheSwitch()
{
    // Power, console and ports 1 to 5 as the front panel lays them out.
    auto *panel = new QFrame(m_form.get());
    // Starts boxed; adding the LED rows must turn the frame off, as checked below.
    panel->setFrameShape(QFrame::Box);
    panel->setGeometry(0, 0, 300, 20);
    LedGroup leds(m_form.get());
    fillLed(leds.request.variables);
    leds.SetStatusPanel(m_panel);
    // The offsets list the first octet of each LED, laid out left to right inside panel; the two
    // power LEDs come first in Leds().
    leds.AddLedRow(0, "0,1", &KvPowerLedColorMap(), panel, 0, 4, 0, 10, 8);
    leds.AddLedRow(0, "2,4,6,8,10", &KvPortLedColorMap(), panel, 40, 4, 0, 10, 8);
    leds.SetMode(2, 2);
    QCOMPARE(int(leds.Leds().size()), 7);
    QCOMPARE(panel->frameShape(), QFrame::NoFrame);
    KvLedShape *port5 = leds.Leds()[6]->shape;
    // Port 5 is the fifth LED of its row: x = 40 + 4 × 14, each LED advancing by its width 10 plus
    // 4.
    QCOMPARE(port5->geometry(), QRect(40 + 4 * 14, 0, 10, 8));
    m_form->show();

    // Port 1 blinks (0x82 0x02): record what it shows on every blink tick.
    QList<uint32_t> port1;
    // Samples the shape's own colour on every blink tick, both before and after blinking stops;
    // port 1 is index 2 because the two power LEDs precede it.
    connect(leds.BlinkTimer(), &QTimer::timeout, [&] { port1 << leds.Leds()[2]->shape->Color(); });
    leds.Start(500);
    QCOMPARE(leds.RefreshTimer()->interval(), 5000);
    QVERIFY(leds.RefreshTimer()->isActive());
    // Start reads at once; busy drops once the answer has been applied, and the status panel then
    // reports the request.
    QTRY_VERIFY(!leds.busy);
    QVERIFY2(m_panel->text().startsWith("Get: Ok! Request: Led Status. Receive at"), qPrintable(m_panel->text()));

    const uint32_t expected[] = {Green, Black, Green, Green, Amber, Black, Green};
    for (int k = 0; k < 7; ++k) {
        if (k == 2 || k == 6)
            continue;   // blinking ports
        QCOMPARE(painted(leds.Leds()[size_t(k)]->shape), expected[k]);
    }
    // Waits for enough ticks to pass blinkLimit, leaving at least two steady samples after the
    // first blinkLimit + 2.
    QTRY_VERIFY(port1.size() >= leds.blinkLimit + 4);
    // Flashing first, then steady in its colour until the next refresh.
    QVERIFY(port1.mid(0, 4).contains(Black));
    QVERIFY(port1.mid(0, 4).contains(Green));
    for (uint32_t c : port1.mid(leds.blinkLimit + 2))
        QCOMPARE(c, Green);
    QCOMPARE(painted(leds.Leds()[2]->shape), Green);
    QCOMPARE(painted(leds.Leds()[6]->shape), Green);

    // Stop halts both timers and blanks every LED.
    leds.Stop();
    QVERIFY(!leds.RefreshTimer()->isActive());
    QVERIFY(!leds.BlinkTimer()->isActive());
    for (const auto &led : leds.Leds())
        QCOMPARE(painted(led->shape), Black);
}

void TestRequest2Leds::readErrorTurnsLedsBlack()
{
    LedGroup leds(m_form.get());
    fillLed(leds.request.variables);
    leds.SetMode(2, 2);
    leds.SetStatusPanel(m_panel);
    leds.AddLedRow(0, "0,4", &KvPowerLedColorMap(), m_form.get(), 0, 4, 0, 10, 8);
    // With 0, Get finishes the read before returning, so colours can be checked at once; the 1
    // below lets the timeout be awaited with QTRY.
    leds.asynchronous = 0;
    QVERIFY(leds.Get());
    QCOMPARE(painted(leds.Leds()[0]->shape), Green);
    // The second LED is checked on its record, not on its pixels.
    QCOMPARE(leds.Leds()[1]->colour, Green);

    KvSilentPort silent;
    leds.request.device.port = silent.port();
    // With a 30 timeout and no retries, the silent port fails the read well within the 5000 ms
    // wait.
    leds.request.timeout = 30;
    leds.request.retries = 0;
    leds.asynchronous = 1;
    QVERIFY(leds.Get());
    QTRY_VERIFY_WITH_TIMEOUT(!leds.busy, 5000);
    // A failed read clears every LED, including any that were blinking.
    for (const auto &led : leds.Leds()) {
        QCOMPARE(painted(led->shape), Black);
        QVERIFY(!led->blinking);
    }
    const QString timeout = QString::fromStdString(ErrorText(KvErr::Timeout));
    QVERIFY2(m_panel->text().startsWith("Get: " + timeout + " Request: Led Status."), qPrintable(m_panel->text()));
    // The error goes only to the status panel; no message box is raised.
    QVERIFY(m_boxes.calls().empty());
}

QTEST_MAIN(TestRequest2Leds)
#include "tst_request2leds.moc"
