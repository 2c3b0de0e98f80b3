// The table viewer's window against the simulated switch and net-snmp's
// snmpd: every entry opens with its caption and fills; rates, the plot,
// filter and CSV export; an agent that stops answering; and the program
// itself started the way the module starts it, passwords off its line.

#include "binding/KvSNMPListModel.h"
#include "platform/KvPlatform.h"
#include "platform/KvProgramLauncher.h"
#include "shell/MainUnit.h"
#include "shell/KvLaunchParameters.h"
#include "snmp/KvSNMPSession.h"
#include "viewer/KvViewerCommandLine.h"
#include "viewer/KvViewerTables.h"
#include "viewer/TViewerForm.h"

#include "common/KvLaunchFixture.h"
#include "common/KvSilentPort.h"
#include "common/QsxSim.h"
#include "common/SnmpdAgent.h"

#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <map>
#include <memory>

class TestViewerWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void everyEntryOpensAndFills_data();
    void everyEntryOpensAndFills();
    void everyEntryFillsFromSnmpd_data();
    void everyEntryFillsFromSnmpd();
    void ratesAndPlot();
    void filterCopyAndExport();
    void timeOutIsShownAndTheWindowGoesOn();
    void programStartedAsTheModuleDoes();

private:
    // Opens the viewer of an entry as the module's line would, with the
    // settings that line gives; the first read of its first page done.
    std::unique_ptr<TViewerForm> open(const KvViewerTable &table, quint16 port, const std::string &community);
    bool waitForRead(TViewerForm &form, int page, int reads, int timeoutMs = 20000);

    QTemporaryDir m_dir;
    QsxSim m_sim;
    // The module, launched for SNMPv3 against the simulator, whose viewer
    // commands are recorded instead of started.
    std::unique_ptr<KvLaunchFixture> m_fixture;
    KvRecordingMessageBox m_boxes;
    KvRecordingLauncher m_launcher;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
    std::unique_ptr<KvScopedProgramLauncher> m_launcherScope;
    std::unique_ptr<TMainForm> m_module;
};

void TestViewerWindow::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CreateGlobalSession(m_dir.path().toStdString());
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
    m_fixture = std::make_unique<KvLaunchFixture>();
    QVERIFY(m_fixture->isValid());
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
    m_launcherScope = std::make_unique<KvScopedProgramLauncher>(&m_launcher);
    m_fixture->writeV3Device(QStringLiteral("127.0.0.1"), m_sim.port());
    m_module = std::make_unique<TMainForm>(KvLaunchFixture::arguments(QStringLiteral("127.0.0.1")));
    // qsx-viewer is built beside qsx-module.
    m_module->SetProgramDirectory(QStringLiteral(KV_BINARY_DIR));
}

void TestViewerWindow::cleanupTestCase()
{
    m_module.reset();
    m_launcherScope.reset();
    m_boxScope.reset();
    m_fixture.reset();
}

void TestViewerWindow::init()
{
    CurrentDevice.reset();
}

std::unique_ptr<TViewerForm> TestViewerWindow::open(const KvViewerTable &table, quint16 port,
                                                    const std::string &community)
{
    KvLaunchTexts texts;
    texts.address = "127.0.0.1";
    texts.readCommunity = community;
    texts.writeCommunity = community;
    texts.port = std::to_string(port);
    const KvOwnViewer own{"qsx-viewer", KvSNMPVersion::V2c};
    const KvViewerCommand command = BuildViewerCommand(std::string("/T") + table.name, "", texts, &own);
    std::string error;
    const std::optional<KvViewerLaunch> launch = KvParseViewerArguments(command.arguments, error);
    if (!launch)
        return nullptr;
    CurrentDevice = launch->settings;
    CurrentDevice.timeout = 50;
    auto form = std::make_unique<TViewerForm>(*KvFindViewerTable(launch->table),
                                              QString::fromStdString(launch->address));
    form->show();
    return form;
}

bool TestViewerWindow::waitForRead(TViewerForm &form, int page, int reads, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (form.ReadsFinished(page) < reads && !deadline.hasExpired())
        QTest::qWait(20);
    return form.ReadsFinished(page) >= reads;
}

void TestViewerWindow::everyEntryOpensAndFills_data()
{
    QTest::addColumn<QString>("name");
    for (const KvViewerTable *table : KvViewerTables())
        QTest::newRow(table->name) << QString::fromLatin1(table->name);
}

// Each T entry of the module (SNMPv3 with the simulator's authPriv user)
// starts our viewer beside it with the passwords in the environment only;
// the viewer made from that command line carries "TITLE: ADDRESS" and every
// page of it reads rows from the simulated switch without an error.
void TestViewerWindow::everyEntryOpensAndFills()
{
    QFETCH(QString, name);
    const KvViewerTable &table = *KvFindViewerTable(name.toStdString());
    m_launcher.Clear();
    m_module->RunViewer(std::string("/T") + table.name);
    QCOMPARE(m_launcher.started().size(), size_t(1));
    const KvRecordingLauncher::Call call = m_launcher.started().front();
    QCOMPARE(QString::fromStdString(call.program), QStringLiteral(KV_BINARY_DIR "/qsx-viewer"));
    for (const std::string &argument : call.arguments)
        QVERIFY2(argument.find("qsxsim-") == std::string::npos, argument.c_str());
    const std::map<std::string, std::string> environment(call.environment.begin(), call.environment.end());
    QCOMPARE(environment.size(), size_t(2));
    std::string error;
    const std::optional<KvViewerLaunch> launch =
        KvParseViewerArguments(call.arguments, error, [&](const char *variable) -> std::optional<std::string> {
            const auto found = environment.find(variable);
            return found == environment.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    QVERIFY2(launch, error.c_str());
    QCOMPARE(int(launch->settings.security.version), 3);
    QCOMPARE(launch->settings.security.privPassword, std::string("qsxsim-priv"));
    CurrentDevice = launch->settings;
    auto form = std::make_unique<TViewerForm>(table, QString::fromStdString(launch->address));
    form->show();

    QVERIFY(form);
    QCOMPARE(form->windowTitle(), QString::fromLatin1(table.title) + QStringLiteral(": 127.0.0.1"));
    QCOMPARE(form->PageCount(), int(table.parts.size()));
    for (int page = 0; page < form->PageCount(); ++page) {
        if (page > 0) {
            auto *tabs = form->findChild<QTabWidget *>(QStringLiteral("PageControl"));
            QVERIFY(tabs);
            tabs->setCurrentIndex(page);
        }
        QVERIFY2(waitForRead(*form, page, 1), qPrintable(name));
        // RMON history buckets come every 5 s after the simulator's start.
        QDeadlineTimer patience(15000);
        for (int reads = 1; form->Model(page)->rowCount() == 0 && !patience.hasExpired(); ++reads) {
            QTest::qWait(500);
            QVERIFY(form->Refresh());
            QVERIFY(waitForRead(*form, page, reads + 1));
        }
        QVERIFY2(form->LastError(page).isEmpty(), qPrintable(form->LastError(page)));
        QVERIFY2(form->Model(page)->rowCount() > 0, qPrintable(QStringLiteral("page %1").arg(page)));
        // No cell of a read column stands for a missing object.
        for (int r = 0; r < form->Model(page)->rowCount(); ++r)
            for (int c = 0; c < form->Model(page)->columnCount(); ++c) {
                const std::string &cell = form->Model(page)->Cell(r, c);
                QVERIFY2(cell.find("noSuch") == std::string::npos && cell != "(NOTDONE)",
                         qPrintable(QStringLiteral("%1 row %2 column %3: %4").arg(name).arg(r).arg(c)
                                        .arg(QString::fromStdString(cell))));
            }
    }
}

void TestViewerWindow::everyEntryFillsFromSnmpd_data()
{
    QTest::addColumn<QString>("name");
    // What this machine's snmpd serves of the 17 (no RMON, EtherLike or bridge agent).
    for (const char *name : {"MIB_Info", "MIB_IFTable", "MIB_IFCounters", "MIB_IPTable", "MIB_IPCounters",
                             "MIB_IPRouting", "MIB_IPAddress", "MIB_ICMPCounters", "MIB_UDPCounters",
                             "MIB_SNMPCounters", "IFMib_LastChangeTable"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestViewerWindow::everyEntryFillsFromSnmpd()
{
    QFETCH(QString, name);
    static SnmpdAgent *agent = nullptr;
    if (!agent) {
        agent = new SnmpdAgent;
        if (!agent->start())
            QSKIP(qPrintable(agent->errorText()));
    }
    const KvViewerTable &table = *KvFindViewerTable(name.toStdString());
    auto form = open(table, agent->port(), "public");
    QVERIFY(form);
    QVERIFY(waitForRead(*form, 0, 1));
    QVERIFY2(form->LastError(0).isEmpty(), qPrintable(form->LastError(0)));
    QVERIFY(form->Model(0)->rowCount() > 0);
}

// IF Counters polled every second: rates appear from the second read on,
// follow the simulator's traffic (port 2 runs at about 2 MB/s and crosses its
// 32-bit wrap meanwhile: the 64-bit counter keeps the rate steady), and the
// selected rows are plotted.
void TestViewerWindow::ratesAndPlot()
{
    auto form = open(*KvFindViewerTable("MIB_IFCounters"), m_sim.port(), "tarnup");
    QVERIFY(form);
    form->SetInterval(1);
    QVERIFY(waitForRead(*form, 0, 1));
    form->SelectKeys({"1", "2"});
    QVERIFY(waitForRead(*form, 0, 5));
    KvSNMPListModel &model = *form->Model(0);
    int rateColumn = -1;
    for (int c = 0; c < model.columnCount(); ++c)
        if (model.headerData(c, Qt::Horizontal).toString() == QStringLiteral("ifInOctets/s"))
            rateColumn = c;
    QVERIFY(rateColumn > 0);
    int port2 = -1;
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.Cell(r, 0) == "2")
            port2 = r;
    QVERIFY(port2 >= 0);
    const double rate = QString::fromStdString(model.Cell(port2, rateColumn)).toDouble();
    QVERIFY2(rate > 1.0e6 && rate < 4.0e6, model.Cell(port2, rateColumn).c_str());
    // Past the wrap of its Counter32 the shown value is the 64-bit one.
    QVERIFY(QString::fromStdString(model.Cell(port2, rateColumn - 1)).toULongLong() > 4284967296ull);
    QCOMPARE(form->PlotSeries(), 2);
    QVERIFY(form->PlotPoints() >= 4);
    // Down ports have a rate of 0 and no spike.
    for (int r = 0; r < model.rowCount(); ++r)
        if (model.Cell(r, 0) == "4")
            QCOMPARE(model.Cell(r, rateColumn), std::string("0"));
}

// The filter keeps the rows holding the text; copy and CSV export give what
// the list shows, header first.
void TestViewerWindow::filterCopyAndExport()
{
    auto form = open(*KvFindViewerTable("Bridge_Forwarding"), m_sim.port(), "tarnup");
    QVERIFY(form);
    QVERIFY(waitForRead(*form, 0, 1));
    const int all = form->Model(0)->rowCount();
    QCOMPARE(all, 321);   // 320 learned stations and the bridge's own address
    auto *filter = form->findChild<QLineEdit *>(QStringLiteral("Edit_Filter"));
    QVERIFY(filter);
    filter->setText(QStringLiteral("self"));
    QCOMPARE(form->List(0)->model()->rowCount(), 1);
    QCOMPARE(form->CopyText(), QStringLiteral("dot1dTpFdbAddress\tdot1dTpFdbPort\tdot1dTpFdbStatus\n"
                                              "001A2B3C4D5E\t0\tself\n"));
    filter->clear();
    const QString path = m_dir.filePath(QStringLiteral("fdb.csv"));
    QString error;
    QVERIFY2(form->ExportCsv(path, &error), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.first(), QByteArray("dot1dTpFdbAddress,dot1dTpFdbPort,dot1dTpFdbStatus\r"));
    QCOMPARE(lines.size(), all + 2);   // header, rows, and the empty text after the last CRLF
}

// An agent that does not answer: the time-out shows in the status line, the
// window stays and reads again with the next poll.
void TestViewerWindow::timeOutIsShownAndTheWindowGoesOn()
{
    KvSilentPort silent;
    auto form = open(*KvFindViewerTable("MIB_IFTable"), silent.port(), "tarnup");
    QVERIFY(form);
    CurrentDevice.timeout = 20;
    QVERIFY(waitForRead(*form, 0, 1));
    QVERIFY(!form->LastError(0).isEmpty());
    QVERIFY2(form->StatusText().startsWith(QStringLiteral("Read failed at ")), qPrintable(form->StatusText()));
    QVERIFY(form->Refresh());
    QVERIFY(waitForRead(*form, 0, 2));
    QVERIFY(form->isVisible());
}

// qsx-viewer itself, started with the SNMPv3 line the module builds for its
// own viewer: the passwords travel in the environment (none on the line) and
// the window reads over SNMPv3 (it exits 0 once its picture is saved after
// four reads).
void TestViewerWindow::programStartedAsTheModuleDoes()
{
    const QString program = QStringLiteral(KV_BINARY_DIR "/qsx-viewer");
    if (!QFileInfo::exists(program))
        QSKIP("qsx-viewer is not built");
    KvLaunchTexts texts;
    texts.address = "127.0.0.1";
    texts.version = "3";
    texts.port = std::to_string(m_sim.port());
    texts.securityModel = "3";
    texts.securityName = "simpriv";
    texts.securityLevel = "3";
    texts.authProtocol = "3";
    texts.privProtocol = "4";
    texts.authPassword = "qsxsim-auth";
    texts.privPassword = "qsxsim-priv";
    const KvOwnViewer own{program.toStdString(), KvSNMPVersion::V3};
    const KvViewerCommand command = BuildViewerCommand("/TMIB_Info", "", texts, &own);
    QStringList arguments;
    for (const std::string &a : command.arguments) {
        QVERIFY2(a.find("qsxsim-") == std::string::npos, a.c_str());
        arguments << QString::fromStdString(a);
    }
    const QString picture = m_dir.filePath(QStringLiteral("info.png"));
    arguments << QStringLiteral("--interval") << QStringLiteral("1") << QStringLiteral("--screenshot") << picture;
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const auto &[name, value] : command.environment)
        environment.insert(QString::fromStdString(name), QString::fromStdString(value));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());
    // The process list shows no password.
    QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(process.processId()));
    if (cmdline.open(QIODevice::ReadOnly))
        QVERIFY(!cmdline.readAll().contains("qsxsim-"));
    QVERIFY(process.waitForFinished(30000));
    QVERIFY2(process.exitCode() == 0, process.readAllStandardError().constData());
    QVERIFY(QFileInfo(picture).size() > 0);
}

QTEST_MAIN(TestViewerWindow)
#include "tst_viewerwindow.moc"
