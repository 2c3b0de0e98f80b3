// The main window against the simulated switch: construction from the
// launch arguments, the SNMP V3 and RMON menus, the table viewer's command,
// Reboot and Refresh with their confirmations, Help, the dialog caption, and
// start-up when the device does not answer or a launch value is bad; a
// viewer that is not installed, and captions without the platform's suffix.
#include "common/KvLaunchFixture.h"
#include "common/KvSilentPort.h"
#include "common/QsxSim.h"
#include "panel/PanelQSX6120FormUnit.h"
#include "platform/KvPlatform.h"
#include "platform/KvProgramLauncher.h"
#include "shell/MainUnit.h"
#include "snmp/KvSNMPCatalogue.h"
#include "support/KvException.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QtTest>


#include <memory>

namespace {

const QString SysUpTime = QStringLiteral("1.3.6.1.2.1.1.3.0");
const QString RmonState = QStringLiteral("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.16.0");

// The sysUpTime ticks the simulator reports, or -1.
qint64 UpTime(const QsxSim &sim)
{
    // With "-Ot" the ticks are printed as a plain number, which is the last blank-separated word
    // of the output.
    const QsxSim::ToolResult r = sim.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Ot"), {SysUpTime});
    // A failed tool run yields -1, which no positive threshold accepts.
    if (r.exitCode != 0)
        return -1;
    const QString text = r.output.trimmed();
    return text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1).toLongLong();
}


} // namespace

// The caption the platform makes of a window title (Qt's platform window
// API; it appends the application display name when one is set).
class QPlatformWindow
{
public:
    static QString formatWindowTitle(const QString &title, const QString &separator);
};

class TestMainForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();
    void v2cStartUp();
    void v3StartUpAndViewer();
    void viewerWithMetacharacters();
    void rmonMenuFollowsState();
    void refreshCancelKeepsPanel();
    void rebootNoSendsNothing();
    void help_data();
    void help();
    void dialogCaption();
    void noArguments();
    void badLaunchValueEndsStartUp();
    void unreachableDeviceOpensWithinTimeouts();
    void viewerNotFound();
    void captionsWithoutSuffix();

private:
    std::unique_ptr<TMainForm> startForm(const QStringList &arguments);

    // One simulator serves the whole test case; it is started in initTestCase and stopped in
    // cleanupTestCase.
    QsxSim m_sim;
    std::unique_ptr<KvLaunchFixture> m_fixture;
    KvRecordingMessageBox m_boxes;
    KvRecordingLauncher m_launcher;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
    std::unique_ptr<KvScopedProgramLauncher> m_launcherScope;
};

void TestMainForm::initTestCase()
{
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
}

void TestMainForm::init()
{
    // Each test gets a fresh fixture directory for device files and emptied recorders. The tests
    // read message boxes and program starts back from these recorders while the scope objects
    // live.
    m_fixture = std::make_unique<KvLaunchFixture>();
    QVERIFY(m_fixture->isValid());
    m_boxes.Clear();
    m_launcher.Clear();
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
    m_launcherScope = std::make_unique<KvScopedProgramLauncher>(&m_launcher);
}

void TestMainForm::cleanup()
{
    // The scopes are reset in reverse order of creation, before the fixture.
    m_launcherScope.reset();
    m_boxScope.reset();
    m_fixture.reset();
}

void TestMainForm::cleanupTestCase()
{
    m_sim.stop();
}

std::unique_ptr<TMainForm> TestMainForm::startForm(const QStringList &arguments)
{
    // The panel appears some time after construction, so the form is polled for up to 20 s. A
    // time-out returns nullptr, which the caller's QVERIFY reports.
    auto form = std::make_unique<TMainForm>(arguments);
    form->show();
    if (!QTest::qWaitFor([&] { return form->CurrentPanel() != nullptr; }, 20000))
        return nullptr;
    return form;
}

void TestMainForm::v2cStartUp()
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    auto form = startForm(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    QVERIFY(form);
    // The caption is the address alone.
    QCOMPARE(form->windowTitle(), QStringLiteral("127.0.0.1"));
    QCOMPARE(CurrentDevice.device.port, m_sim.port());
    QCOMPARE(int(CurrentDevice.security.version), 1);
    QVERIFY(!form->Menu(QStringLiteral("VACM1"))->menuAction()->isEnabled());
    // The status labels are filled from the device even though they stay hidden.
    QCOMPARE(form->ST_RmonState->text(), QStringLiteral("enabled"));
    QCOMPARE(form->ST_Version->text(), QStringLiteral("rstp"));
    QVERIFY(form->ST_RmonState->isHidden());
    QVERIFY(form->ST_Version->isHidden());
    QCOMPARE(form->ChildForms().size(), size_t(1));
    QCOMPARE(form->CurrentPanel()->geometry(), QRect(0, 0, 800, 108));
    // A successful start shows no message box.
    QVERIFY(m_boxes.calls().empty());

    // Non-v3 viewer: communities, no SNMPv3 switches.
    form->MenuAction(QStringLiteral("History1"))->trigger();
    QCOMPARE(m_launcher.started().size(), size_t(1));
    const KvRecordingLauncher::Call &call = m_launcher.started().front();
    QCOMPARE(call.program, std::string("Rmon"));
    // The agent's port goes along for SNMPv1 too.
    const std::vector<std::string> expected = {"/I127.0.0.1", "/Rtarnup", "/Wkelvoss",
                                               "/t" + std::to_string(m_sim.port()), "/TRmon_History"};
    QVERIFY(call.arguments == expected);
}

void TestMainForm::v3StartUpAndViewer()
{
    m_fixture->writeV3Device(QStringLiteral("127.0.0.1"), m_sim.port());
    // "/c" with an empty value: the agent's default context, text unchanged.
    auto form = startForm({QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rtarnup"), QStringLiteral("/c"),
                           QStringLiteral("/Wkelvoss")});
    QVERIFY(form);
    // The v3 settings in the file enable the VACM menu, which the v2c start leaves disabled.
    QVERIFY(form->Menu(QStringLiteral("VACM1"))->menuAction()->isEnabled());
    QCOMPARE(CurrentDevice.security.securityLevel, 3);
    // The status texts were read over SNMPv3 with the file's user.
    QCOMPARE(form->ST_RmonState->text(), QStringLiteral("enabled"));
    // The status line is set by a later read, so it is polled.
    QTRY_VERIFY(form->StatusPanel()->text().startsWith(QStringLiteral("Get: Ok!")));

    form->MenuAction(QStringLiteral("IFTable1"))->trigger();
    QCOMPARE(m_launcher.started().size(), size_t(1));
    const KvRecordingLauncher::Call &call = m_launcher.started().front();
    QCOMPARE(call.program, std::string("MIB"));
    const std::string port = std::to_string(m_sim.port());
    const std::vector<std::string> expected = {"/I127.0.0.1", "/t" + port, "/v3", "/d", "/m3", "/nsimpriv", "/l3",
                                               "/a3", "/p4", "/Aqsxsim-auth", "/Pqsxsim-priv", "/c",
                                               "/TMIB_IFTable"};
    // On a mismatch, the failure message shows argument 6, the level switch.
    QVERIFY2(call.arguments == expected, call.arguments.size() > 6 ? call.arguments[6].c_str() : "short");
}

// Launch texts full of shell syntax reach the viewer as single arguments;
// starting a real program with them runs nothing else.
void TestMainForm::viewerWithMetacharacters()
{
    // The marker file can appear only if a shell runs one of the touch commands embedded in the
    // write community.
    const QString marker = m_fixture->path() + QStringLiteral("/pwned");
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    const QString write = QStringLiteral("x;touch ") + marker + QStringLiteral(" #$(touch ") + marker
        + QStringLiteral(")");
    // RunViewer is called on a form that was never shown and without waiting for a panel.
    TMainForm form({QStringLiteral("/I127.0.0.1"), QStringLiteral("/Rtarnup"), QStringLiteral("/W") + write});
    form.RunViewer("/TMIB_Info");
    QCOMPARE(m_launcher.started().size(), size_t(1));
    std::vector<std::string> arguments = m_launcher.started()[0].arguments;
    // The write community, with its ";", "#" and "$(...)", is still a single argument.
    QCOMPARE(arguments.size(), size_t(5));
    QCOMPARE(QString::fromStdString(arguments[2]), QStringLiteral("/W") + write);
    // The address text of the example, as the viewer would get it.
    arguments[0] = "/I1.2.3.4;rm -rf x";

    // The real launcher with a program that writes its arguments, one a line.
    const QString script = m_fixture->path() + QStringLiteral("/MIB");
    const QString out = m_fixture->path() + QStringLiteral("/args.txt");
    QFile file(script);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The script writes to a .tmp file and then renames it, so the polled file appears only once
    // it is complete.
    file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out.toUtf8() + ".tmp'\n"
               "mv '" + out.toUtf8() + ".tmp' '" + out.toUtf8() + "'\n");
    file.close();
    // Owner execute permission lets the launcher start the script directly.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    KvProcessLauncher real;
    QVERIFY(real.StartDetached(script.toStdString(), arguments));
    // The program is started detached, so its output is polled for up to 5 s.
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(out), 5000);
    QFile written(out);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = written.readAll().split('\n');
    QCOMPARE(lines.value(0), QByteArray("/I1.2.3.4;rm -rf x"));
    QCOMPARE(lines.value(1), QByteArray("/Rtarnup"));
    QCOMPARE(lines.value(2), QByteArray("/W") + write.toUtf8());
    QCOMPARE(lines.value(3), QByteArray("/t") + QByteArray::number(m_sim.port()));
    QCOMPARE(lines.value(4), QByteArray("/TMIB_Info"));
    // The script received every argument intact, and the marker does not exist, so no argument was
    // run as a command.
    QVERIFY(!QFile::exists(marker));
}

void TestMainForm::rmonMenuFollowsState()
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    auto form = startForm(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    QVERIFY(form);
    QAction *statistics = form->MenuAction(QStringLiteral("Statistics1"));
    QVERIFY(statistics->isEnabled());

    // Setting the RMON state to 2 with the write community makes RefreshRmonState show "disabled"
    // and disable all three RMON items.
    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(QStringLiteral("kelvoss")),
                       {RmonState, QStringLiteral("i"), QStringLiteral("2")}).exitCode, 0);
    form->RefreshRmonState();
    QCOMPARE(form->ST_RmonState->text(), QStringLiteral("disabled"));
    for (const char *name : {"Statistics1", "History1", "AlarmEvent1"})
        QVERIFY(!form->MenuAction(QString::fromLatin1(name))->isEnabled());

    QCOMPARE(m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(QStringLiteral("kelvoss")),
                       {RmonState, QStringLiteral("i"), QStringLiteral("3")}).exitCode, 0);
    // Refresh1Click asks for confirmation first. The scripted Ok lets it go on and re-read the
    // state, which is now 3.
    m_boxes.Script({KvMsgResult::Ok});
    form->Refresh1Click();
    QVERIFY(statistics->isEnabled());

    // No answer: the menu keeps its state and panel 0 shows the error.
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), KvSilentPort().port());
    auto silent = std::make_unique<TMainForm>(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    QVERIFY(silent->StatusPanel()->text().contains(QStringLiteral("timed out")));
    // The item is disabled by hand to show that a failed read changes neither it nor Statistics1.
    silent->MenuAction(QStringLiteral("History1"))->setEnabled(false);
    silent->RefreshRmonState();
    QVERIFY(!silent->MenuAction(QStringLiteral("History1"))->isEnabled());
    QVERIFY(silent->MenuAction(QStringLiteral("Statistics1"))->isEnabled());
}

void TestMainForm::refreshCancelKeepsPanel()
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    auto form = startForm(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    QVERIFY(form);
    TPanelQSX6120Form *first = form->CurrentPanel();

    // Cancel on the confirmation keeps the same panel object and the same number of child forms.
    m_boxes.Script({KvMsgResult::Cancel});
    form->MenuAction(QStringLiteral("Refresh1"))->trigger();
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QCOMPARE(m_boxes.calls()[0].text, std::string("Refresh panel may take a long time. Are you sure?"));
    QCOMPARE(m_boxes.calls()[0].buttons, KvMsgButtons::OkCancel);
    QCOMPARE(form->CurrentPanel(), first);
    QCOMPARE(form->ChildForms().size(), size_t(1));

    m_boxes.Script({KvMsgResult::Ok});
    // The QPointer turns null when the panel is deleted, which proves that Ok replaced the panel
    // rather than reusing it.
    QPointer<TPanelQSX6120Form> old = first;
    form->MenuAction(QStringLiteral("Refresh1"))->trigger();
    QVERIFY(old.isNull());
    QVERIFY(form->CurrentPanel());
    QCOMPARE(form->ChildForms().size(), size_t(1));
    QCOMPARE(form->CurrentPanel()->pos(), QPoint(0, 0));
}

void TestMainForm::rebootNoSendsNothing()
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    auto form = std::make_unique<TMainForm>(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    // The clock has run a second at least, so that its restart shows.
    qint64 before = -1;
    // Ticks are hundredths of a second, so 100 ticks is one second. The assignment keeps the last
    // reading in before.
    QTRY_VERIFY_WITH_TIMEOUT((before = UpTime(m_sim)) >= 100, 30000);

    m_boxes.Script({KvMsgResult::No});
    form->MenuAction(QStringLiteral("Reboot1"))->trigger();
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QCOMPARE(m_boxes.calls()[0].text, std::string("Are you sure to reboot the device?"));
    QCOMPARE(m_boxes.calls()[0].caption, std::string("Reboot"));
    QCOMPARE(m_boxes.calls()[0].buttons, KvMsgButtons::YesNo);
    QCOMPARE(m_boxes.calls()[0].defaultButton, std::optional<KvMsgResult>(KvMsgResult::No));
    // After No, the clock has not restarted.
    QVERIFY(UpTime(m_sim) >= before);

    // Yes sends the warm start: the simulator's clock starts again.
    m_boxes.Script({KvMsgResult::Yes});
    form->Reboot1Click();
    const qint64 after = UpTime(m_sim);
    // A reading below the earlier one shows that the warm start restarted the clock.
    QVERIFY2(after >= 0 && after < before, qPrintable(QStringLiteral("%1 %2").arg(before).arg(after)));
}

void TestMainForm::help_data()
{
    QTest::addColumn<bool>("hlp");
    QTest::addColumn<bool>("html");
    QTest::addColumn<bool>("installed");   // our page in the installed data directory
    QTest::addColumn<QString>("opened");   // relative to the program's directory
    // The rows follow the search order: the help file, then the HTML page beside the program, then
    // the page in the installed data directory. When none exists, a message box says so.
    const QString page = QString::fromLatin1(TMainForm::HtmlHelpFileName);
    QTest::newRow("help file") << true << true << true << QString::fromLatin1(TMainForm::HelpFileName);
    QTest::newRow("our page") << false << true << true << page;
    QTest::newRow("our installed page") << false << false << true << "../share/qsx5100xt/" + page;
    QTest::newRow("none") << false << false << false << QString();
}

void TestMainForm::help()
{
    QFETCH(bool, hlp);
    QFETCH(bool, html);
    QFETCH(bool, installed);
    QFETCH(QString, opened);
    const QString dir = m_fixture->path() + QStringLiteral("/bin");
    const QString data = m_fixture->path() + QStringLiteral("/share/qsx5100xt");
    QDir().mkpath(dir);
    QDir().mkpath(data);
    // Empty files are enough; only their existence matters.
    if (hlp)
        QFile(dir + "/" + TMainForm::HelpFileName).open(QIODevice::WriteOnly);
    if (html)
        QFile(dir + "/" + TMainForm::HtmlHelpFileName).open(QIODevice::WriteOnly);
    if (installed)
        QFile(data + "/" + TMainForm::HtmlHelpFileName).open(QIODevice::WriteOnly);
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    TMainForm form(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    // The program directory is set after construction; help is looked up when the item is
    // triggered.
    form.SetProgramDirectory(dir);
    // Boxes from start-up are cleared so that only the help message is counted.
    m_boxes.Clear();
    form.MenuAction(QStringLiteral("Help2"))->trigger();
    if (opened.isEmpty()) {
        QVERIFY(m_launcher.opened().empty());
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QVERIFY(m_boxes.calls()[0].text.find("was not found") != std::string::npos);
    } else {
        QCOMPARE(m_launcher.opened().size(), size_t(1));
        // cleanPath resolves the "..", so the installed page compares as a path under the
        // fixture's share directory.
        QCOMPARE(QString::fromStdString(m_launcher.opened()[0]), QDir::cleanPath(dir + "/" + opened));
        QVERIFY(m_boxes.calls().empty());
    }
}

void TestMainForm::dialogCaption()
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    TMainForm form(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    QString seen;
    auto dialog = std::make_unique<QDialog>(&form);
    QDialog *shown = dialog.get();
    // The zero-delay timer fires once the dialog's event loop is running. It records the caption
    // the dialog was given and accepts it, which lets OpenDialog return.
    QTimer::singleShot(0, shown, [&seen, shown] {
        seen = shown->windowTitle();
        shown->accept();
    });
    QCOMPARE(form.OpenDialog(std::move(dialog), QStringLiteral("Port Trunk")), int(QDialog::Accepted));
    // The caption is the title, then ": ", then the address.
    QCOMPARE(seen, QStringLiteral("Port Trunk: 127.0.0.1"));
}

void TestMainForm::noArguments()
{
    TMainForm form({});
    // Without arguments, construction asks for termination and explains why in a message box.
    QVERIFY(form.TerminationRequested());
    QVERIFY(!m_boxes.calls().empty());
    // The reason first, then how to start the module (it may come from the desktop's menu).
    const std::string text = m_boxes.calls()[0].text;
    QCOMPARE(text.substr(0, text.find('\n')), std::string("No parameter input"));
    QVERIFY2(text.find("qsx-module /I") != std::string::npos, text.c_str());
    QCOMPARE(m_boxes.calls()[0].buttons, KvMsgButtons::Ok);
    QCOMPARE(CurrentDevice.device.address, std::string("127.0.0.1"));
}

void TestMainForm::badLaunchValueEndsStartUp()
{
    // The device file gets only a Version line, so its missing AgentPort is reported as ''.
    m_fixture->writeDeviceFile(QStringLiteral("127.0.0.1"), "Version=3\r\n");
    try {
        TMainForm form(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
        QFAIL("the window was constructed");
    } catch (const KvException &e) {
        QCOMPARE(QString::fromStdString(e.what()),
                 "'' is not a valid integer value (AgentPort in " + m_fixture->configDirectory()
                     + "127.0.0.1.cfg)");
    }
    // A bad switch value ends construction the same way without any file.
    QVERIFY_THROWS_EXCEPTION(KvException, TMainForm({QStringLiteral("/vx")}));
}

// Every read at start-up waits for its time-outs (1 s, one retry); the window
// opens after them (the start returns) with the time-out text in panel 0 and
// no link picture.
void TestMainForm::unreachableDeviceOpensWithinTimeouts()
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), KvSilentPort().port());
    auto form = startForm(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    QVERIFY(form);
    // The failed read as a status line, like the periodic ones.
    const QString line = form->StatusPanel()->text();
    // The line has the form of the periodic status lines: "Get: ", the time-out text, then "
    // Request: ".
    QVERIFY2(line.startsWith(QStringLiteral("Get: ") + QString::fromStdString(ErrorText(KvErr::Timeout))
                             + QStringLiteral(" Request: ")),
             qPrintable(line));
    // No link picture is shown for any of ports 1 to 28.
    for (int port = 1; port <= 28; ++port) {
        QVERIFY(form->CurrentPanel()->GreenPicture(port)->isHidden());
        QVERIFY(form->CurrentPanel()->OrangePicture(port)->isHidden());
    }
}

// A viewer program that cannot be started is named in panel 0.
void TestMainForm::viewerNotFound()
{
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    TMainForm form(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    // The recorder reports failure for this one start and is set back to success so that later
    // starts succeed.
    m_launcher.result = false;
    form.RunViewer("/TMIB_Info");
    m_launcher.result = true;
    QCOMPARE(m_launcher.started().size(), size_t(1));
    QCOMPARE(form.StatusPanel()->text(), QStringLiteral("MIB could not be started: not found"));
}

// The platform's caption of the main window and of a dialog is the title
// alone, even when an application display name had been set.
void TestMainForm::captionsWithoutSuffix()
{
    // The display name set here is the one the platform would otherwise append to captions.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("QSX-5100-XTModule"));
    m_fixture->writeV2cDevice(QStringLiteral("127.0.0.1"), m_sim.port());
    TMainForm form(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    const QString separator = QString::fromUtf8(" \u2014 ");
    QCOMPARE(form.windowTitle(), QStringLiteral("127.0.0.1"));
    // formatWindowTitle returns the title unchanged, with no name appended.
    QCOMPARE(QPlatformWindow::formatWindowTitle(form.windowTitle(), separator), QStringLiteral("127.0.0.1"));
    const QString caption = form.DialogCaption(QStringLiteral("Port Trunk"));
    QCOMPARE(caption, QStringLiteral("Port Trunk: 127.0.0.1"));
    QCOMPARE(QPlatformWindow::formatWindowTitle(caption, separator), caption);
}

QTEST_MAIN(TestMainForm)
#include "tst_mainform.moc"
