// The 802.3 MAC control and pause dialogs and the read-only statistics
// dialogs against the simulated switch: the counters of the selected port on
// a click and at the chosen interval, the admin mode of one port written
// alone, the refusals, and each statistics table as listed (and empty on a
// switch without rows).

#include "common/KvTableDialogFixture.h"
#include "dialogs/dot3/Tdot3ControlForm.h"
#include "dialogs/dot3/Tdot3PauseForm.h"

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>

namespace {

// Prefix of the pause table's columns on the agent. The tests append a column number and the port,
// so after port 5 is written its admin mode is read back at Pause + "1.5".
const QString Pause = QStringLiteral("1.3.6.1.2.1.10.7.10.1.");

// Returns the text of one list cell by model row and column. A row or column outside the model
// gives an invalid index, whose data converts to an empty string.
QString cell(KvTableDialog &dialog, int row, int column)
{
    return dialog.ListView()->model()->index(row, column).data().toString();
}

// The column of the list whose header is the label.
int columnOf(KvTableDialog &dialog, const char *label)
{
    const QAbstractItemModel *model = dialog.ListView()->model();
    for (int column = 0; column < model->columnCount(); ++column)
        if (model->headerData(column, Qt::Horizontal).toString() == QString::fromUtf8(label))
            return column;
    // The match is against the header's display text, exactly. When no header matches the result
    // is -1, which the callers assert against.
    return -1;
}

// Returns the text of the most recent recorded message box, or an empty string when none was
// shown, so a comparison fails instead of reading an empty record.
QString lastBox(const KvRecordingMessageBox &boxes)
{
    return boxes.calls().empty() ? QString() : QString::fromStdString(boxes.calls().back().text);
}

} // namespace

// StartSim runs once for the whole case and ResetDevice runs before each test function.
// withDialog, listed, select, fill, idle, agent and the recorded boxes in m_boxes come from the
// fixture.
class TestDot3 : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void pauseCountersFollowTheInterval();
    void pauseSetWritesTheAdminModeAlone();
    void pauseRefusals();
    void controlShowsFunctionsAndOpcodes();
    void statisticsTables_data();
    void statisticsTables();
    void statisticsTablesEmpty();
};

void TestDot3::pauseCountersFollowTheInterval()
{
    using Dialog = Tdot3PauseForm;
    // The pause dialog is opened by class name and must carry this caption. The simulator lists 26
    // ports, and Set stays disabled until a row is chosen, with no interval running.
    withDialog<Dialog>("Tdot3PauseForm", QStringLiteral("Dot3 Pause Table"), [&](Dialog &dialog) {
        QCOMPARE(listed(dialog), 26);
        QVERIFY(!dialog.Button("btnSet")->isEnabled());
        QCOMPARE(dialog.IntervalList()->currentText(), QStringLiteral("none"));
        QCOMPARE(dialog.CounterView()->topLevelItem(0)->text(0), QStringLiteral("In Pause Frame"));
        QCOMPARE(dialog.CounterView()->topLevelItem(1)->text(0), QStringLiteral("Out Pause Frame"));

        // Selecting port 3 loads its admin mode into the second list and its two counters into the
        // counter view, and enables Set.
        QVERIFY(select(dialog, QStringLiteral("3")));
        QVERIFY(dialog.Button("btnSet")->isEnabled());
        QCOMPARE(dialog.List(1)->currentText(), QStringLiteral("enabledXmitAndRcv"));
        QCOMPARE(dialog.CounterText(0), QStringLiteral("1207"));
        QCOMPARE(dialog.CounterText(1), QStringLiteral("388"));

        // Choosing 5s starts the timer at 5000 ms. The In counter is blanked before a manual Tick,
        // so the 1207 that comes back shows the tick read the selected port's counters again,
        // without any message box.
        dialog.IntervalList()->setCurrentIndex(dialog.IntervalList()->findText(QStringLiteral("5s")));
        QVERIFY(dialog.IntervalTimer()->isActive());
        QCOMPARE(dialog.IntervalTimer()->interval(), 5000);
        dialog.CounterView()->topLevelItem(0)->setText(1, QString());
        dialog.Tick();
        QCOMPARE(dialog.CounterText(0), QStringLiteral("1207"));
        QVERIFY(m_boxes.calls().empty());

        // Index 0 is the "none" entry seen at the start, and choosing it stops the timer.
        dialog.IntervalList()->setCurrentIndex(0);
        QVERIFY(!dialog.IntervalTimer()->isActive());
    });
    // An interval before any row: the first tick finds no port.
    withDialog<Dialog>("Tdot3PauseForm", QString(), [&](Dialog &dialog) {
        // With no row selected, the tick shows the missing-counters text, puts the interval back
        // to none and stops the timer.
        dialog.IntervalList()->setCurrentIndex(dialog.IntervalList()->findText(QStringLiteral("2s")));
        QCOMPARE(dialog.IntervalTimer()->interval(), 2000);
        dialog.Tick();
        QCOMPARE(lastBox(m_boxes), QString::fromUtf8(Dialog::CountersMissingText));
        QCOMPARE(dialog.IntervalList()->currentText(), QStringLiteral("none"));
        QVERIFY(!dialog.IntervalTimer()->isActive());
    });
}

void TestDot3::pauseSetWritesTheAdminModeAlone()
{
    using Dialog = Tdot3PauseForm;
    // Port 5 starts with 1 in the admin mode column. After EditRow the agent holds 4 there while
    // port 4 keeps 1, so only the selected port's instance was written.
    withDialog<Dialog>("Tdot3PauseForm", QString(), [&](Dialog &dialog) {
        QVERIFY(select(dialog, QStringLiteral("5")));
        QCOMPARE(agent(Pause + QStringLiteral("1.5")), QStringLiteral("1"));
        fill(dialog, {{"cbxAdminMode", "enabledXmitAndRcv"}});
        dialog.EditRow();
        // idle is reached through the base class reference. An empty box list afterwards means the
        // write raised no message.
        QVERIFY(idle(static_cast<KvTableDialog &>(dialog)));
        QVERIFY2(m_boxes.calls().empty(), qPrintable(lastBox(m_boxes)));
        QCOMPARE(agent(Pause + QStringLiteral("1.5")), QStringLiteral("4"));
        QCOMPARE(agent(Pause + QStringLiteral("1.4")), QStringLiteral("1"));
        // Read again, the panel reset.
        QCOMPARE(listed(dialog), 26);
        QVERIFY(!dialog.RowSelected());
        QVERIFY(!dialog.Button("btnSet")->isEnabled());
        // With the selection cleared the counter text is empty, and list row index 4, which is
        // port 5, shows the mode just written.
        QCOMPARE(dialog.CounterText(0), QString());
        QCOMPARE(cell(dialog, 4, 1), QStringLiteral("enabledXmitAndRcv"));
    });
}

void TestDot3::pauseRefusals()
{
    using Dialog = Tdot3PauseForm;
    withDialog<Dialog>("Tdot3PauseForm", QString(), [&](Dialog &dialog) {
        // A new mode is filled in for port 6 and then a read is started by hand, so Binding().busy
        // is true when EditRow runs.
        QVERIFY(select(dialog, QStringLiteral("6")));
        fill(dialog, {{"cbxAdminMode", "enabledRcv"}});
        // A read under way: no write, and Refresh does nothing.
        dialog.Read();
        QVERIFY(dialog.Binding().busy);
        dialog.EditRow();
        QCOMPARE(lastBox(m_boxes), QStringLiteral("Get data not complete"));
        // The box count is taken before Refresh so the comparison after it proves Refresh added no
        // box during the read.
        const size_t boxes = m_boxes.calls().size();
        dialog.Refresh();
        QCOMPARE(m_boxes.calls().size(), boxes);
        // Once the read ends, port 6 still holds 1, so the refused EditRow sent nothing.
        QVERIFY(idle(static_cast<KvTableDialog &>(dialog)));
        QCOMPARE(agent(Pause + QStringLiteral("1.6")), QStringLiteral("1"));
    });
}

void TestDot3::controlShowsFunctionsAndOpcodes()
{
    using Dialog = Tdot3ControlForm;
    // The control dialog is read-only: it has Refresh but no Set. It lays out eight function
    // boxes, the first labelled pause and the second hidden.
    withDialog<Dialog>("Tdot3ControlForm", QStringLiteral("Dot3 Control Table"), [&](Dialog &dialog) {
        QCOMPARE(listed(dialog), 26);
        QVERIFY(dialog.Button("btnRefresh"));
        QVERIFY(!dialog.Button("btnSet"));
        QCOMPARE(dialog.FunctionBoxes().size(), size_t(8));
        QCOMPARE(dialog.FunctionBoxes().front()->text(), QStringLiteral("pause"));
        QVERIFY(dialog.FunctionBoxes()[1]->isHidden());
        QCOMPARE(dialog.CounterView()->topLevelItem(0)->text(0), QStringLiteral("Recived Unknown Opcodes"));
        // Port 1 shows pause checked and counter 6, while port 7 shows neither. Switching rows
        // replaces both values rather than keeping the previous port's.
        QVERIFY(select(dialog, QStringLiteral("1")));
        QVERIFY(dialog.FunctionBoxes().front()->isChecked());
        QCOMPARE(dialog.CounterText(0), QStringLiteral("6"));
        QVERIFY(select(dialog, QStringLiteral("7")));
        QVERIFY(!dialog.FunctionBoxes().front()->isChecked());
        QCOMPARE(dialog.CounterText(0), QStringLiteral("0"));
        // Refresh rereads the list and drops the selection. It leaves the boxes unchecked and the
        // counter empty, and raises no box.
        dialog.Refresh();
        QVERIFY(idle(static_cast<KvTableDialog &>(dialog)));
        QVERIFY(!dialog.FunctionBoxes().front()->isChecked());
        QCOMPARE(dialog.CounterText(0), QString());
        QVERIFY(m_boxes.calls().empty());
    });
}

void TestDot3::statisticsTables_data()
{
    // Each row gives a form class, its caption, the number of rows the simulator lists, a header
    // label and the text expected under that header in the first row.
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("label");   // a column to look at in the first row
    QTest::addColumn<QString>("value");
    QTest::newRow("eapol") << "TMacStatisticTableForm" << "MAC Statistic" << 2
                           << "Authtication Last EAPOL Frame Source" << "0004F2AB1960";
    QTest::newRow("diagnostics") << "TDiagnosticsInformationForm" << "Diagnostics Information" << 2
                                 << "Backend Authtication Fails" << "1";
    QTest::newRow("capabilities") << "TPortCapabilities8021dForm" << "Port Capability Form" << 26
                                  << "Port Capabilities" << "40";
}

void TestDot3::statisticsTables()
{
    QFETCH(QString, formClass);
    QFETCH(QString, title);
    QFETCH(int, rows);
    QFETCH(QString, label);
    QFETCH(QString, value);
    // The header label selects the column by name instead of by a fixed number, and the class name
    // is converted to the C string withDialog takes.
    withDialog(formClass.toUtf8().constData(), title, [&](KvTableDialog &dialog) {
        QCOMPARE(listed(dialog), rows);
        const int column = columnOf(dialog, label.toUtf8().constData());
        QVERIFY(column >= 0);
        QCOMPARE(cell(dialog, 0, column), value);
        // Only a dialog with a row counter takes this branch. Its counter shows the row count, and
        // the third row, index 2, holds C0 in the checked column.
        if (dialog.Counter()) {
            QCOMPARE(dialog.Counter()->text(), QString::number(rows));
            QVERIFY(select(dialog, QStringLiteral("3")));
            QCOMPARE(cell(dialog, 2, column), QStringLiteral("C0"));
        }
        // A Refresh must list the same number of rows again and show no box.
        dialog.Refresh();
        QVERIFY(idle(dialog));
        QCOMPARE(listed(dialog), rows);
        QVERIFY(m_boxes.calls().empty());
    });
}

void TestDot3::statisticsTablesEmpty()
{
    // A second simulator loaded with only the system data file has none of these tables. Pointing
    // CurrentDevice at its port makes each dialog read from it.
    QsxSim bare;
    QVERIFY2(bare.start({QStringLiteral("--data"), QStringLiteral(KV_SOURCE_DIR "/sim/data/10-system.sim")}),
             qPrintable(bare.lastError()));
    CurrentDevice.device.port = bare.port();
    // Each of the three statistics forms must list nothing and, where it shows a counter, show 0.
    for (const char *formClass : {"TMacStatisticTableForm", "TDiagnosticsInformationForm", "TPortCapabilities8021dForm"}) {
        withDialog(formClass, QString(), [&](KvTableDialog &dialog) {
            QCOMPARE(listed(dialog), 0);
            if (dialog.Counter())
                QCOMPARE(dialog.Counter()->text(), QStringLiteral("0"));
        });
    }
    // The bare simulator is stopped here before it goes out of scope.
    bare.stop();
}

QTEST_MAIN(TestDot3)
#include "tst_dot3.moc"
