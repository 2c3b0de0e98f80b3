// KvSNMPRequest2Controls against the simulated switch: the hook order of
// reads and writes in both modes, status lines in the three kinds of status
// target, time-outs, failed writes, exceptions inside hooks and stopped walks.
#include "binding/KvSNMPRequest2Controls.h"
#include "binding/KvStatusPanels.h"
#include "common/KvLoopingAgent.h"
#include "common/KvSilentPort.h"
#include "common/QsxSim.h"
#include "platform/KvPlatform.h"
#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPSession.h"
#include "support/KvException.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>


#include <memory>

namespace {

// Column base of the simulator's bench table that fillBench appends column suffixes to.
const std::string Bench = "1.3.6.1.4.1.32473.99.1.1";
// Scalar that fillLed reads with instance "0".
const std::string LedStatus = "1.3.6.1.4.1.32473.11.113.1.5.2.1.1.5";

// Index, name and the read-write mode column of the simulator's bench table.
void fillBench(KvSNMPVarList &list, uint8_t kind, const std::string &title)
{
    list.Clear();
    list.kind = kind;
    list.indexCount = 1;
    list.title = title;
    // Row 0 is the index with no OID of its own and no access.
    list.AppendRow(" ", "Index", 2, KvAccess::notaccess);
    list.AppendRow(Bench + ".2", "Name", 76, KvAccess::readonly);
    list.AppendRow(Bench + ".5", "Mode", 2, KvAccess::readwrite);
}

void fillLed(KvSNMPVarList &list, const std::string &title)
{
    list.Clear();
    // A single-value list; instance is cleared before "0" is appended, so a reused list ends with
    // exactly one instance.
    list.kind = MVT_SV;
    list.title = title;
    list.instance.clear();
    list.AppendRow(LedStatus, "swL2DevInfoFrontPanelLedStatus", 4, KvAccess::readonly);
    list.AppendInstance("0");
}

// Counts the hooks and remembers the names of the rows that arrived.
class CountingBinding : public KvSNMPRequest2Controls
{
public:
    using KvSNMPRequest2Controls::KvSNMPRequest2Controls;

    int beforeGet = 0;
    int beforeSet = 0;
    int rows = 0;
    int getDone = 0;
    int setDone = 0;
    int reportedErrors = 0;
    QStringList names;
    // Runs after the row is counted, so a test can act on the Nth row, for example by throwing or
    // stopping the request.
    std::function<void()> onRow;

protected:
    void BeforeGet() override { ++beforeGet; }
    void BeforeSet() override { ++beforeSet; }
    void RowArrived() override
    {
        ++rows;
        // Only lists with a second row carry a name; for the one-row LED list, names stays empty.
        if (request.variables.Count() > 1)
            names << QString::fromStdString(request.variables.Row(1).value);
        if (onRow)
            onRow();
    }
    void ReportGetError(const KvSNMPError &error) override
    {
        ++reportedErrors;
        // Calls the base version, so the default reporting to the status target or a box still
        // happens after counting.
        KvSNMPRequest2Controls::ReportGetError(error);
    }
    void GetDone() override { ++getDone; }
    void SetDone() override { ++setDone; }
};

// The time of day that ends each status line after "Receive at".
const QString TimePattern = QStringLiteral("\\d\\d:\\d\\d:\\d\\d");

} // namespace

class TestRequest2Controls : public QObject
{
    Q_OBJECT

private slots:
    // Runs once for the whole class: the global session stores its state in the temporary
    // directory, and the simulator starts with three bench rows.
    void initTestCase();
    // Runs before each test: points the shared device settings back at the simulator with v2c,
    // since some tests move them to another port.
    void init();
    void cleanup();

    void asyncTableWalkRunsHooksInOrder();
    void syncTableWalkHasNoRowForTheEnd();
    void statusLineInEveryTarget_data();
    void statusLineInEveryTarget();
    void timeoutReportsWithoutGetDone_data();
    void timeoutReportsWithoutGetDone();
    void onGetDoneReplacesReporting();
    void conditionWithAssociatedReferences();
    void failedSyncSetShowsBoxAndRereads();
    void keptFailureEndsWithoutARead();
    void successfulSyncSetWithoutTargetReturnsAtOnce();
    void asyncSetReportsThroughStatusOrBox();
    void exceptionInHookEndsTheWalk();
    void stoppedWalkReportsStop();
    void destroyedDuringWalkReportsStop();
    void walkThatGoesBackShowsItsError();

private:
    // Reads a value through the simulator's command-line tool, independently of the binding, to
    // check what the agent really holds.
    QString snmpget(const QString &oid);

    QTemporaryDir m_dir;
    QsxSim m_sim;
    std::unique_ptr<QWidget> m_form;
    QLabel *m_panel = nullptr;
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};

void TestRequest2Controls::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CreateGlobalSession(m_dir.path().toStdString());
    QVERIFY2(m_sim.start({QStringLiteral("--bench-table"), QStringLiteral("3")}),
             qPrintable(m_sim.lastError()));
}

void TestRequest2Controls::init()
{
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
    m_form = std::make_unique<QWidget>();
    m_panel = new QLabel(m_form.get());
    m_boxes.Clear();
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
}

void TestRequest2Controls::cleanup()
{
    // The box scope ends before the form goes, mirroring the order of setup.
    m_boxScope.reset();
    m_form.reset();
}

QString TestRequest2Controls::snmpget(const QString &oid)
{
    return m_sim.run(QStringLiteral("snmpget"), QsxSim::v2c(), {oid}).output.trimmed();
}

void TestRequest2Controls::asyncTableWalkRunsHooksInOrder()
{
    CountingBinding binding(m_form.get());
    fillBench(binding.request.variables, MVT_UMV, " Bench");
    binding.SetStatusPanel(m_panel);
    int ticksDuringWalk = 0;
    QTimer ticker;
    // A zero-interval timer counts turns of the event loop; a count above zero shows the
    // asynchronous walk let the loop run.
    connect(&ticker, &QTimer::timeout, [&] { ++ticksDuringWalk; });
    ticker.start(0);

    QVERIFY(binding.Get());
    QVERIFY(binding.busy);
    // Get only starts the walk, so no row has arrived when it returns.
    QCOMPARE(binding.rows, 0);   // nothing arrives before the event loop runs
    QTRY_VERIFY(!binding.busy);

    QCOMPARE(binding.beforeGet, 1);
    QCOMPARE(binding.rows, 3);
    QCOMPARE(binding.getDone, 1);
    QCOMPARE(binding.rowCount, 3);
    QCOMPARE(binding.names, QStringList({"bench-row-1", "bench-row-2", "bench-row-3"}));
    QVERIFY(ticksDuringWalk > 0);
    // The title " Bench" appears in the status as "Request: Bench." and the line ends with the
    // time of receipt.
    QVERIFY2(QRegularExpression("^Get: Ok! Request: Bench\\. Receive at " + TimePattern + "\\.$")
                 .match(m_panel->text())
                 .hasMatch(),
             qPrintable(m_panel->text()));
    QVERIFY(m_boxes.calls().empty());
}

void TestRequest2Controls::syncTableWalkHasNoRowForTheEnd()
{
    CountingBinding binding(m_form.get());
    fillBench(binding.request.variables, MVT_FMV, "");
    // Synchronous mode: Get returns only after the walk, with busy already cleared.
    binding.asynchronous = 0;
    binding.SetStatusPanel(m_panel);

    QVERIFY(binding.Get());
    QVERIFY(!binding.busy);
    // Three rows and three hook calls, with no extra call for the end of the table.
    QCOMPARE(binding.rows, 3);
    QCOMPARE(binding.rowCount, 3);
    QCOMPARE(binding.getDone, 1);
    // An empty title leaves the "Request:" part out of the line.
    QVERIFY2(QRegularExpression("^Get: Ok! Receive at " + TimePattern + "\\.$").match(m_panel->text()).hasMatch(),
             qPrintable(m_panel->text()));
}

void TestRequest2Controls::statusLineInEveryTarget_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("pattern");
    const QString titled = "^Get: Ok! Request: Led Status\\. Receive at " + TimePattern + "\\.$";
    const QString untitled = "^Get: Ok! Receive at " + TimePattern + "\\.$";
    // Three kinds of target, each with and without a title, give six rows.
    for (const QString target : {"panel", "statusbar", "memo"}) {
        QTest::addRow("%s titled", qPrintable(target)) << target << " Led Status" << titled;
        QTest::addRow("%s untitled", qPrintable(target)) << target << "" << untitled;
    }
}

void TestRequest2Controls::statusLineInEveryTarget()
{
    QFETCH(QString, target);
    QFETCH(QString, title);
    QFETCH(QString, pattern);

    KvStatusPanels bar({120, 0}, m_form.get());
    auto *memo = new QPlainTextEdit(m_form.get());
    CountingBinding binding(m_form.get());
    fillLed(binding.request.variables, title.toStdString());
    if (target == "panel")
        binding.SetStatusPanel(bar.Panel(0));
    else if (target == "statusbar")
        binding.SetStatusTarget(static_cast<QStatusBar *>(&bar));
    else
        binding.SetStatusTarget(memo);

    // A line written before the Get shows that the memo gets the status as a new line instead of
    // losing its earlier text.
    memo->setPlainText("earlier line");
    QVERIFY(binding.Get());
    QTRY_VERIFY(!binding.busy);
    QCOMPARE(binding.rows, 1);

    QString shown;
    if (target == "panel")
        shown = bar.Panel(0)->text();
    else if (target == "statusbar")
        shown = bar.currentMessage();
    else
        shown = memo->toPlainText().section('\n', 1);
    QVERIFY2(QRegularExpression(pattern).match(shown).hasMatch(), qPrintable(shown));
    if (target == "memo")
        QCOMPARE(memo->toPlainText().section('\n', 0, 0), QString("earlier line"));
}

void TestRequest2Controls::timeoutReportsWithoutGetDone_data()
{
    QTest::addColumn<bool>("withTarget");
    QTest::newRow("status panel") << true;
    QTest::newRow("message box") << false;
}

void TestRequest2Controls::timeoutReportsWithoutGetDone()
{
    QFETCH(bool, withTarget);
    KvSilentPort silent;
    // The request is sent to a port where it can only time out.
    CurrentDevice.device.port = silent.port();
    CountingBinding binding(m_form.get());
    // A short timeout with no retries keeps the failing wait brief.
    binding.request.timeout = 30;
    binding.request.retries = 0;
    fillLed(binding.request.variables, "");
    if (withTarget)
        binding.SetStatusPanel(m_panel);

    QVERIFY(binding.Get());
    QTRY_VERIFY_WITH_TIMEOUT(!binding.busy, 5000);
    // A failed read skips GetDone and RowArrived and goes through ReportGetError once.
    QCOMPARE(binding.getDone, 0);
    QCOMPARE(binding.rows, 0);
    QCOMPARE(binding.reportedErrors, 1);
    const QString timeout = QString::fromStdString(ErrorText(KvErr::Timeout));
    // With a status target the timeout goes to the panel; without one it goes to a box with the
    // application title, parented to the form.
    if (withTarget) {
        QVERIFY2(QRegularExpression("^Get: " + QRegularExpression::escape(timeout) + " Receive at "
                                    + TimePattern + "\\.$")
                     .match(m_panel->text())
                     .hasMatch(),
                 qPrintable(m_panel->text()));
        QVERIFY(m_boxes.calls().empty());
    } else {
        QCOMPARE(int(m_boxes.calls().size()), 1);
        QCOMPARE(QString::fromStdString(m_boxes.calls()[0].text), timeout);
        QCOMPARE(m_boxes.calls()[0].caption, ApplicationTitle());
        QCOMPARE(m_boxes.calls()[0].parent, static_cast<QObject *>(m_form.get()));
    }
}

void TestRequest2Controls::onGetDoneReplacesReporting()
{
    CountingBinding binding(m_form.get());
    fillBench(binding.request.variables, MVT_FMV, "");
    binding.SetStatusPanel(m_panel);
    QList<int> codes;
    // Set, this completion receives the sender and the result code in place of the normal
    // reporting.
    binding.onGetDone = [&](KvSNMPRequest2Controls &sender, const KvSNMPError &result) {
        QCOMPARE(&sender, static_cast<KvSNMPRequest2Controls *>(&binding));
        codes << result.code;
    };
    QVERIFY(binding.Get());
    QTRY_VERIFY(!binding.busy);
    QCOMPARE(codes, QList<int>({0}));

    // A failed read goes to the completion only: no status line, no hook.
    KvSilentPort silent;
    // Only this binding's request is pointed at the silent port; the shared device settings are
    // left as they are.
    binding.request.device.port = silent.port();
    binding.request.timeout = 30;
    binding.request.retries = 0;
    m_panel->clear();
    QVERIFY(binding.Get());
    QTRY_VERIFY_WITH_TIMEOUT(!binding.busy, 5000);
    // The timeout reaches the completion as its error code, while ReportGetError is not called and
    // the panel stays empty.
    QCOMPARE(codes, QList<int>({0, KvErr::Timeout}));
    QCOMPARE(binding.reportedErrors, 0);
    QVERIFY(m_panel->text().isEmpty());
}

void TestRequest2Controls::conditionWithAssociatedReferences()
{
    KvSNMPRequest other;
    other.variables.AppendRow("1.3.6.1.2.1.1.5", "Name", 76, KvAccess::readonly);
    // Row 0 of the associated request holds "bench-row-2", which the condition compares each bench
    // row with.
    other.variables.Row(0).value = "bench-row-2";

    CountingBinding binding(m_form.get());
    fillBench(binding.request.variables, MVT_FMV, "");
    binding.associatedRequest = &other;
    binding.condition = "$1=#0";
    QVERIFY(binding.Get());
    QTRY_VERIFY(!binding.busy);
    // Only the row whose name matches arrives, and rowCount counts that row alone.
    QCOMPARE(binding.names, QStringList({"bench-row-2"}));
    QCOMPARE(binding.rowCount, 1);

    // The request's own row filter applies as well.
    binding.condition.clear();
    // With the condition cleared, the request's own filter drops bench-row-1, and the synchronous
    // walk delivers the other two.
    binding.request.rowFilter = "$1<>\"bench-row-1\"";
    binding.names.clear();
    binding.asynchronous = 0;
    QVERIFY(binding.Get());
    QCOMPARE(binding.names, QStringList({"bench-row-2", "bench-row-3"}));
}

void TestRequest2Controls::failedSyncSetShowsBoxAndRereads()
{
    CountingBinding binding(m_form.get());
    fillBench(binding.request.variables, MVT_UMV, "");
    binding.asynchronous = 0;
    binding.SetStatusPanel(m_panel);
    KvSNMPVarList &list = binding.request.variables;
    // Index 2 addresses the second bench row; the mode value written there is refused by the
    // agent.
    list.Row(0).value = "2";
    list.Row(2).value = "9";   // not one of the enumeration's values
    // The agent's value before the write, to show the failed write left it unchanged.
    const QString before = snmpget(QString::fromStdString(Bench) + ".5.2");

    // A synchronous Set returns false on failure; true as first argument asks for the table to be
    // read again afterwards.
    QVERIFY(!binding.Set(true, false));
    QCOMPARE(binding.setDone, 1);
    QCOMPARE(int(m_boxes.calls().size()), 1);
    QVERIFY(!m_boxes.calls()[0].text.empty());
    QVERIFY(m_boxes.calls()[0].text != ErrorText(KvErr::Ok));
    // The table was read again; the status still says the write failed
    // (the read that follows must not end on "Get: Ok!").
    QCOMPARE(binding.beforeGet, 1);
    QCOMPARE(binding.rows, 3);
    QVERIFY2(m_panel->text().startsWith(QStringLiteral("Set: ") + QString::fromStdString(m_boxes.calls()[0].text)),
             qPrintable(m_panel->text()));
    QVERIFY(!binding.busy);
    QVERIFY(before.contains("INTEGER"));
    QCOMPARE(snmpget(QString::fromStdString(Bench) + ".5.2"), before);
}

// A failed write that no read follows (a scalar group, a table written
// without its re-read) leaves its failure shown, but a read the user starts
// later ends on "Get: Ok!", in both modes.
void TestRequest2Controls::keptFailureEndsWithoutARead()
{
    // Mode 0 is synchronous, mode 1 asynchronous.
    for (const uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        CountingBinding binding(m_form.get());
        fillBench(binding.request.variables, MVT_UMV, "");
        binding.asynchronous = mode;
        binding.SetStatusPanel(m_panel);
        KvSNMPVarList &list = binding.request.variables;
        list.Row(0).value = "2";
        list.Row(2).value = "9";   // not one of the enumeration's values
        m_boxes.Clear();

        if (mode == 0) {
            QVERIFY(!binding.Set(false, false));
        } else {
            // Asynchronously, Set returns true once the write has started, and the failure arrives
            // later.
            QVERIFY(binding.Set(false, false));
            QTRY_VERIFY(!binding.busy);
        }
        QCOMPARE(int(m_boxes.calls().size()), 1);
        const QString failure = m_panel->text();
        QVERIFY2(failure.startsWith(QStringLiteral("Set: ") + QString::fromStdString(m_boxes.calls()[0].text)),
                 qPrintable(failure));
        QCOMPARE(binding.beforeGet, 0);
        // Once the binding stops keeping the failure, the panel text is still the failure line.
        QTRY_VERIFY(!binding.KeepingFailure());
        QCOMPARE(m_panel->text(), failure);

        // A read started later reports "Get: Ok!" and no longer the kept failure.
        QVERIFY(binding.Get());
        QTRY_VERIFY(!binding.busy);
        QVERIFY2(m_panel->text().startsWith(QStringLiteral("Get: Ok!")), qPrintable(m_panel->text()));
    }
}

void TestRequest2Controls::successfulSyncSetWithoutTargetReturnsAtOnce()
{
    CountingBinding binding(m_form.get());
    fillBench(binding.request.variables, MVT_UMV, "");
    binding.asynchronous = 0;
    KvSNMPVarList &list = binding.request.variables;
    list.Row(0).value = "3";
    list.Row(2).value = "2";

    // A successful synchronous write with no status target returns true at once, shows nothing and
    // does not read the table again.
    QVERIFY(binding.Set(true, false));
    QCOMPARE(binding.beforeSet, 1);
    QCOMPARE(binding.setDone, 1);
    QCOMPARE(binding.beforeGet, 0);
    QVERIFY(m_boxes.calls().empty());
    QVERIFY(m_panel->text().isEmpty());
    // The test expects message index 1 after this successful write.
    QCOMPARE(binding.MessageIndex(), 1);
    // Row 3's mode now holds the written value 2.
    QVERIFY(snmpget(QString::fromStdString(Bench) + ".5.3").endsWith("INTEGER: 2"));
}

void TestRequest2Controls::asyncSetReportsThroughStatusOrBox()
{
    CountingBinding binding(m_form.get());
    KvSNMPVarList &list = binding.request.variables;
    // A scalar group: written once and not read again afterwards.
    list.kind = SVT_SV;
    list.title = " Contact";
    list.AppendRow("1.3.6.1.2.1.1.4", "sysContact", 76, KvAccess::readwrite);
    list.Row(0).value = "noc@example.net";
    binding.SetStatusPanel(m_panel);

    QVERIFY(binding.Set(true, false));
    // The asynchronous Set has started but not finished when it returns.
    QVERIFY(binding.busy);
    QTRY_VERIFY(!binding.busy);
    QCOMPARE(binding.setDone, 1);
    QVERIFY2(QRegularExpression("^Set: Ok! Request: Contact\\. Receive at " + TimePattern + "\\.$")
                 .match(m_panel->text())
                 .hasMatch(),
             qPrintable(m_panel->text()));
    QVERIFY(snmpget("1.3.6.1.2.1.1.4.0").endsWith("STRING: \"noc@example.net\""));
    QCOMPARE(binding.beforeGet, 0);   // a scalar group is not read again

    // A write the agent refuses: a box although a status target is set,
    // and the refusal in the status too.
    list.Row(0).oid = "1.3.6.1.2.1.1.1";   // sysDescr is read-only
    m_panel->clear();
    QVERIFY(binding.Set(true, false));
    QTRY_VERIFY(!binding.busy);
    QCOMPARE(binding.setDone, 1);
    QCOMPARE(int(m_boxes.calls().size()), 1);
    QVERIFY2(m_panel->text().startsWith(QStringLiteral("Set: ") + QString::fromStdString(m_boxes.calls()[0].text)),
             qPrintable(m_panel->text()));
    // The refused write left the agent's read-only value unchanged.
    QVERIFY(snmpget("1.3.6.1.2.1.1.1.0").contains("QSX-5100-XT"));
}

void TestRequest2Controls::exceptionInHookEndsTheWalk()
{
    CountingBinding binding(m_form.get());
    fillBench(binding.request.variables, MVT_FMV, "");
    binding.SetStatusPanel(m_panel);
    // Throws while the second row is handled; the walk must end at that row.
    binding.onRow = [&] {
        if (binding.rows == 2)
            throw KvException("Row hook failed", -1);
    };
    QVERIFY(binding.Get());
    // Idle with no exchange in flight: a walk that went on would have sent
    // its next step.
    QVERIFY(binding.WaitUntilIdle(10000));
    QCOMPARE(binding.request.pending, 0);
    QCOMPARE(binding.rows, 2);
    QCOMPARE(binding.getDone, 0);
    // The exception's text becomes the error part of the status line, and GetDone is not called.
    QVERIFY2(m_panel->text().startsWith("Get: Row hook failed Receive at"), qPrintable(m_panel->text()));

    // Without a status target the text goes to a message box.
    binding.statusTarget = nullptr;
    // The counter is reset so the hook throws again on the second row of this new walk.
    binding.rows = 0;
    QVERIFY(binding.Get());
    QTRY_VERIFY(!binding.busy);
    QCOMPARE(int(m_boxes.calls().size()), 1);
    QCOMPARE(m_boxes.calls()[0].text, std::string("Row hook failed"));
}

void TestRequest2Controls::stoppedWalkReportsStop()
{
    CountingBinding binding(m_form.get());
    fillBench(binding.request.variables, MVT_FMV, "");
    binding.SetStatusPanel(m_panel);
    int completions = 0;
    binding.onGetDone = [&](KvSNMPRequest2Controls &, const KvSNMPError &) { ++completions; };
    // Clearing alive on the first row stops the walk after it.
    binding.onRow = [&] { binding.request.alive = false; };
    QVERIFY(binding.Get());
    QTRY_VERIFY(!binding.busy);
    QCOMPARE(binding.rows, 1);
    // A stopped walk still calls GetDone and the completion once, and the status says the request
    // is not active.
    QCOMPARE(binding.getDone, 1);
    QCOMPARE(completions, 1);
    QVERIFY2(m_panel->text().startsWith("Get: Stop, SNMP Request is not active."), qPrintable(m_panel->text()));

    // With an error hook the stop record goes there instead.
    binding.request.alive = true;
    std::vector<KvSNMPError> hooked;
    binding.request.errorHook = [&](const KvSNMPError &error) { hooked.push_back(error); };
    m_panel->clear();
    QVERIFY(binding.Get());
    QTRY_VERIFY(!binding.busy);
    QCOMPARE(int(hooked.size()), 1);
    QCOMPARE(hooked[0].code, 0);
    // The stop record has code 0 and an all-ones serial, and it goes to the error hook in place of
    // the panel.
    QCOMPARE(hooked[0].serial, ~uint64_t(0));
    QCOMPARE(hooked[0].text, std::string("Stop, SNMP Request is not active."));
    QVERIFY(m_panel->text().isEmpty());
}

void TestRequest2Controls::destroyedDuringWalkReportsStop()
{
    auto binding = std::make_unique<CountingBinding>(m_form.get());
    fillBench(binding->request.variables, MVT_FMV, "");
    binding->SetStatusPanel(m_panel);
    bool completed = false;
    binding->onGetDone = [&](KvSNMPRequest2Controls &, const KvSNMPError &) { completed = true; };
    QVERIFY(binding->Get());
    // Destroying the binding right after Get is expected to write the stop line into the panel and
    // skip the completion.
    binding.reset();   // the answer arrives while it is being destroyed
    QVERIFY2(m_panel->text().startsWith("Get: Stop, SNMP Request is not active."), qPrintable(m_panel->text()));
    QVERIFY(!completed);
    // Nothing is left that could answer the freed binding later.
    QCOMPARE(KvNetSnmp::OutstandingCount(), std::size_t(0));
}

// An agent that answers row 1 again after row 3: the rows read stay, and
// the status line says why the walk ended.
void TestRequest2Controls::walkThatGoesBackShowsItsError()
{
    KvLoopingAgent agent(QStringLiteral("loop"));
    QVERIFY2(agent.start(), qPrintable(agent.errorText()));
    CurrentDevice.device.port = agent.port();
    CurrentDevice.security.readCommunity = "public";
    CurrentDevice.timeout = 500;    // the script starts a process for every row
    CountingBinding binding(m_form.get());
    KvSNMPVarList &list = binding.request.variables;
    list.kind = MVT_FMV;
    list.title = " Loop";
    // One column of the looping agent; the agent returns an earlier row after the third.
    list.AppendRow(KvLoopingAgent::Column, "Value", 2, KvAccess::readonly);
    binding.SetStatusPanel(m_panel);

    QVERIFY(binding.Get());
    // Each row costs a process start, so the wait is generous.
    QTRY_VERIFY_WITH_TIMEOUT(!binding.busy, 30000);
    // The three rows read before the agent went back are kept, the error is reported once, GetDone
    // is not called and no box appears.
    QCOMPARE(binding.rows, 3);
    QCOMPARE(binding.reportedErrors, 1);
    QCOMPARE(binding.getDone, 0);
    const QString text = m_panel->text();
    QVERIFY2(text.startsWith(QStringLiteral("Get: (SNMPClass) Invalid Object Identifier! OID not increasing: "
                                            "1.3.6.1.4.1.32473.96.1.1.2.1 after 1.3.6.1.4.1.32473.96.1.1.2.3")),
             qPrintable(text));
    QVERIFY(m_boxes.calls().empty());
}

// Creates the QApplication that widgets need and runs every private slot in order of declaration.
QTEST_MAIN(TestRequest2Controls)
#include "tst_request2controls.moc"
