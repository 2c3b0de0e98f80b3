// What the main window offers beyond the menu, against the simulated switch:
// the port tooltip with the switch's description, double-click and the
// right-click menu opening a port's views positioned on its row, the device
// line across an outage of the switch, Help in our own window when the
// desktop has no viewer, and a viewer that cannot be started in a box.
#include "binding/KvSNMPListModel.h"
#include "common/KvLaunchFixture.h"
#include "common/QsxSim.h"
#include "panel/PanelQSX6120FormUnit.h"
#include "platform/KvPlatform.h"
#include "platform/KvProgramLauncher.h"
#include "shell/MainUnit.h"
#include "views/GUIConfigForm.h"
#include "views/GUIGenerator.h"
#include "shell/MenuSearchField.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>
#include <QScreen>
#include <QTextBrowser>
#include <QToolTip>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Runs check on the next modal window until it holds (or 20 s pass), then
// closes the window; the result says whether it held.
void WhenModal(std::function<bool(QWidget *)> check, bool &held)
{
    held = false;
    QTimer::singleShot(0, [check, &held] {
        QWidget *modal = nullptr;
        if (QTest::qWaitFor([&modal] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 20000)) {
            QPointer<QWidget> guard(modal);
            held = QTest::qWaitFor([&] { return guard && check(guard); }, 20000);
            if (guard)
                guard->close();
        }
    });
}

// The port number in the first index column of the list's selected row.
QString SelectedPort(QWidget *form)
{
    auto *panel = form->findChild<TSNMPListViewPanel *>();
    KvSNMPListModel *model = panel ? panel->ListPanel()->ListModel() : nullptr;
    if (!model || model->SelectedRow() < 0)
        return {};
    for (size_t c = 0; c < model->Columns().size(); ++c)
        if (model->Columns()[c].variable == 0)
            return QString::fromStdString(model->Cell(model->SelectedRow(), int(c)));
    return {};
}

} // namespace

class TestMainWin : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void portToolTipWithDescription();
    void doubleClickOpensPortSettings();
    void portMenuFollowsTheMenu();
    void deviceLineAcrossOutage();
    void helpInOwnWindowWithoutLauncher();
    void viewerFailureInABox();
    void searchFieldAtMenuBarEnd();
    void docPictures();

private:
    std::unique_ptr<TMainForm> startForm(quint16 port);

    QsxSim m_sim;
    std::unique_ptr<KvLaunchFixture> m_fixture;
    KvRecordingMessageBox m_boxes;
    KvRecordingLauncher m_launcher;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
    std::unique_ptr<KvScopedProgramLauncher> m_launcherScope;
};

void TestMainWin::initTestCase()
{
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
}

void TestMainWin::init()
{
    m_fixture = std::make_unique<KvLaunchFixture>();
    QVERIFY(m_fixture->isValid());
    m_boxes.Clear();
    m_launcher.Clear();
    m_launcher.result = true;
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
    m_launcherScope = std::make_unique<KvScopedProgramLauncher>(&m_launcher);
}

void TestMainWin::cleanup()
{
    m_launcherScope.reset();
    m_boxScope.reset();
    m_fixture.reset();
}

void TestMainWin::cleanupTestCase()
{
    m_sim.stop();
}

std::unique_ptr<TMainForm> TestMainWin::startForm(quint16 port)
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), port);
    auto form = std::make_unique<TMainForm>(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    form->show();
    if (!QTest::qWaitFor([&] { return form->CurrentPanel() != nullptr; }, 20000))
        return nullptr;
    return form;
}

void TestMainWin::portToolTipWithDescription()
{
    auto form = startForm(m_sim.port());
    QVERIFY(form);
    TPanelQSX6120Form *panel = form->CurrentPanel();
    const QPoint port1 = panel->GreenPicture(1)->geometry().center();
    QCOMPARE(panel->PortAt(port1), 1);
    QCOMPARE(panel->PortAt(panel->LedPanel(7)->geometry().center()), 7);
    QCOMPARE(panel->PortAt(QPoint(5, 5)), 0);

    QHelpEvent help(QEvent::ToolTip, port1, panel->mapToGlobal(port1));
    QApplication::sendEvent(panel, &help);
    // The LED state at once, the switch's description once it has answered.
    QTRY_COMPARE(panel->PortDescription(1), QStringLiteral("uplink to core"));
    QCOMPARE(panel->PortToolTip(1).section(QLatin1Char('\n'), 0, 0), QStringLiteral("Port 1"));
    QVERIFY(panel->PortToolTip(1).endsWith(QStringLiteral("\nDescription: uplink to core")));
    QTRY_COMPARE(QToolTip::text(), panel->PortToolTip(1));
    // The fibre position of port 25 reads its own description.
    panel->ReadPortDescription(26);
    QTRY_COMPARE(panel->PortDescription(26), QStringLiteral("uplink to core (fibre)"));
    // The poll's status line is left alone.
    QVERIFY(!form->StatusPanel()->text().contains(QStringLiteral("Description")));
}

void TestMainWin::doubleClickOpensPortSettings()
{
    auto form = startForm(m_sim.port());
    QVERIFY(form);
    TPanelQSX6120Form *panel = form->CurrentPanel();
    QString title;
    bool held = false;
    WhenModal([&title](QWidget *modal) {
        title = modal->windowTitle();
        return SelectedPort(modal) == QStringLiteral("9");
    }, held);
    QTest::mouseDClick(panel, Qt::LeftButton, {}, panel->GreenPicture(9)->geometry().center());
    QVERIFY(held);
    QCOMPARE(title, QStringLiteral("Port Control Table: 127.0.0.1"));
}

void TestMainWin::portMenuFollowsTheMenu()
{
    auto form = startForm(m_sim.port());
    QVERIFY(form);
    std::unique_ptr<QMenu> menu(form->MakePortMenu(25));
    QStringList captions;
    for (QAction *action : menu->actions())
        if (!action->isSeparator())
            captions << action->text();
    QCOMPARE(captions, (QStringList{"Port 25", "Port Settings", "Port Information", "Port Utilization",
                                    "Interface Counters"}));
    // "Interface Counters" starts the table viewer as its menu entry does.
    menu->actions().last()->trigger();
    QCOMPARE(m_launcher.started().size(), size_t(1));
    QCOMPARE(m_launcher.started()[0].program, std::string("MIB"));

    // Positioned on the port in the list it opens.
    bool held = false;
    WhenModal([](QWidget *modal) { return SelectedPort(modal) == QStringLiteral("25"); }, held);
    menu->actions().at(3)->trigger();   // Port Information
    QVERIFY(held);

    // An entry the menu disables is disabled here too, and opens nothing.
    form->MenuAction(QStringLiteral("IFCounters1"))->setEnabled(false);
    std::unique_ptr<QMenu> again(form->MakePortMenu(3));
    QVERIFY(!again->actions().last()->isEnabled());
    QVERIFY(!form->OpenPortEntry(QStringLiteral("Basic Configuration > MIB II > IF Counters"), 3));
    QCOMPARE(m_launcher.started().size(), size_t(1));
}

// The device line follows the panel's poll; when the switch stops answering
// it says since when, and it comes back with the switch.
void TestMainWin::deviceLineAcrossOutage()
{
    QsxSim sim;
    QVERIFY2(sim.start(), qPrintable(sim.lastError()));
    const quint16 port = sim.port();
    auto form = startForm(port);
    QVERIFY(form);
    QLabel *line = form->DeviceLine();
    QTRY_VERIFY_WITH_TIMEOUT(line->text().contains(QStringLiteral("firmware Build 2.60.B014")), 10000);
    QVERIFY2(line->text().startsWith(QStringLiteral("QSX-5100-XT  |  up 0:00:")), qPrintable(line->text()));
    form->CurrentPanel()->SetPollInterval(200);

    const QTime stopped = QTime::currentTime();
    QCOMPARE(sim.stop(), 0);
    const QRegularExpression down(QStringLiteral("^QSX-5100-XT: not answering since (\\d\\d:\\d\\d:\\d\\d)$"));
    QTRY_VERIFY_WITH_TIMEOUT(down.match(line->text()).hasMatch(), 15000);
    const QTime since = QTime::fromString(down.match(line->text()).captured(1), QStringLiteral("HH:mm:ss"));
    QVERIFY(since.isValid());
    QVERIFY2(since.secsTo(stopped) <= 1 && stopped.secsTo(since) <= 6, qPrintable(line->text()));
    // Further unanswered polls keep the time of the first.
    const QString first = line->text();
    QTest::qWait(3000);
    QCOMPARE(line->text(), first);
    // The status line still shows the panel's own reads.
    QVERIFY(!form->StatusPanel()->text().contains(QStringLiteral("Device")));

    QVERIFY2(sim.start({QStringLiteral("--port"), QString::number(port)}), qPrintable(sim.lastError()));
    QTRY_VERIFY_WITH_TIMEOUT(line->text().startsWith(QStringLiteral("QSX-5100-XT  |  up 0:00:0")), 15000);
    QVERIFY(line->text().contains(QStringLiteral("firmware Build 2.60.B014")));
    form.reset();
    sim.stop();
}

void TestMainWin::helpInOwnWindowWithoutLauncher()
{
    const QString dir = m_fixture->path() + QStringLiteral("/prog");
    QDir().mkpath(dir);
    QVERIFY(QFile::copy(QStringLiteral(KV_BINARY_DIR "/qsx-module-help.html"), dir + "/" + TMainForm::HtmlHelpFileName));
    QFile(dir + "/" + TMainForm::HelpFileName).open(QIODevice::WriteOnly);
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    TMainForm form(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    form.SetProgramDirectory(dir);
    m_boxes.Clear();
    m_launcher.result = false;   // no launcher on this desktop
    form.MenuAction(QStringLiteral("Help2"))->trigger();
    // The desktop was asked first, for the help file.
    QCOMPARE(m_launcher.opened().size(), size_t(1));
    QVERIFY(m_boxes.calls().empty());
    QTextBrowser *browser = form.HelpBrowser();
    QVERIFY(browser);
    QVERIFY(browser->isVisible());
    QCOMPARE(browser->source(), QUrl::fromLocalFile(dir + "/" + TMainForm::HtmlHelpFileName));
    QCOMPARE(browser->windowTitle(), QStringLiteral("QSX-5100-XT Module Help"));
    QVERIFY(browser->toPlainText().contains(QStringLiteral("Front panel")));

    // Again: the same window, not a second one.
    form.MenuAction(QStringLiteral("Help2"))->trigger();
    QCOMPARE(form.findChildren<QTextBrowser *>().size(), 1);

    // Without our page either, the failure is said.
    QFile::remove(dir + "/" + TMainForm::HtmlHelpFileName);
    browser->close();
    form.MenuAction(QStringLiteral("Help2"))->trigger();
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QVERIFY(m_boxes.calls()[0].text.find("could not be opened") != std::string::npos);
}

// The status text would be overwritten by the next poll: a box says it too.
void TestMainWin::viewerFailureInABox()
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    TMainForm form(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    m_boxes.Clear();
    m_launcher.result = false;
    form.MenuAction(QStringLiteral("SystemInformation1"))->trigger();
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QCOMPARE(m_boxes.calls()[0].text, std::string("MIB could not be started: not found"));
    QCOMPARE(m_boxes.calls()[0].parent, static_cast<QObject *>(&form));
    QCOMPARE(form.StatusPanel()->text(), QStringLiteral("MIB could not be started: not found"));
}

void TestMainWin::searchFieldAtMenuBarEnd()
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    TMainForm form(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    QCOMPARE(form.menuBar()->cornerWidget(Qt::TopRightCorner), form.MenuSearch());
    // Every menu stays on the bar beside the field (none in the overflow).
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (QAction *top : form.menuBar()->actions())
        QVERIFY2(form.menuBar()->actionGeometry(top).right() < form.MenuSearch()->geometry().left(),
                 qPrintable(top->text()));
    auto *shortcut = form.findChild<QShortcut *>(QStringLiteral("MenuSearchShortcut"));
    QVERIFY(shortcut);
    QCOMPARE(shortcut->key(), QKeySequence(QStringLiteral("Ctrl+K")));
    // Menu entries carry their full path.
    QCOMPARE(form.MenuAction(QStringLiteral("IFCounters1"))->toolTip(),
             QStringLiteral("Basic Configuration > MIB II > IF Counters"));
    // The search opens what the menu would: SNMP V3 is off under SNMPv2c.
    QTest::keyClicks(form.MenuSearch(), QStringLiteral("snmp engine"));
    QVERIFY(!form.MenuSearch()->ResultPaths().isEmpty());
    QCOMPARE(form.MenuSearch()->ResultPaths().value(0), QStringLiteral("SNMP V3 > SNMP Engine"));
    QVERIFY(!form.MenuSearch()->ResultEnabled(0));
}

// The pictures of docs/shell.md, taken on a real X display by
// scripts/doc-pictures.sh (KV_DOC_PICTURES names the directory).
void TestMainWin::docPictures()
{
    const QString directory = qEnvironmentVariable("KV_DOC_PICTURES");
    if (directory.isEmpty())
        QSKIP("KV_DOC_PICTURES is not set");
    auto form = startForm(m_sim.port());
    QVERIFY(form);
    QTest::qWait(6000);   // a few polls: links, LEDs, the device line
    const auto shoot = [&form](const QString &file, int below) {
        QScreen *screen = form->screen();
        const QRect frame = form->frameGeometry().adjusted(0, 0, 0, below);
        QVERIFY(screen->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height()).save(file, "PNG"));
    };

    TPanelQSX6120Form *panel = form->CurrentPanel();
    const QPoint port = panel->GreenPicture(2)->geometry().center();
    QHelpEvent help(QEvent::ToolTip, port, panel->mapToGlobal(port));
    QApplication::sendEvent(panel, &help);
    QTRY_VERIFY(QToolTip::text().contains(QStringLiteral("Description")));
    QTest::qWait(300);
    shoot(directory + QStringLiteral("/panel-tooltip.png"), 8);
    QToolTip::hideText();

    form->MenuSearch()->setFocus();
    QTest::keyClicks(form->MenuSearch(), QStringLiteral("port table"));
    QTest::qWait(300);
    shoot(directory + QStringLiteral("/menu-search.png"), 30);
}

QTEST_MAIN(TestMainWin)
#include "tst_mainwin.moc"
