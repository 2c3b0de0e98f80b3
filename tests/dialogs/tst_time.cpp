// The time dialogs against the simulated switch, opened through the dialog
// table as the menu opens them: the clock shown and set (the agent refuses
// a day its month lacks), network time written for the checked fields
// only, the summer-time rules composed into their octets and refused before
// anything is sent, and time ranges added, changed and deleted with their
// weekdays.

#include "common/KvTableDialogFixture.h"
#include "dialogs/time/TCurrentTimeForm.h"
#include "dialogs/time/TTimeRangeForm.h"
#include "dialogs/time/TfrmNetwroktime.h"
#include "dialogs/time/TfrmSummerTime.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <vector>

namespace {

using Field = KvFieldValue;

// Clock is a complete object with its .0 instance. Sntp, Summer and Ranges are prefixes that the
// tests finish with a sub-identifier and an instance, as in Sntp + "1.0" or Ranges + "5." + lab.
const QString Clock = QStringLiteral("1.3.6.1.4.1.32473.12.10.2.0");
const QString Sntp = QStringLiteral("1.3.6.1.4.1.32473.12.10.11.");
const QString Summer = QStringLiteral("1.3.6.1.4.1.32473.12.10.12.");
const QString Ranges = QStringLiteral("1.3.6.1.4.1.32473.12.50.3.1.1.");
// The agent's refusal of a value, as the dialogs show it.
const QString WrongValue = QStringLiteral("(SNMP) Cannot create/set variable, Wrong Value!");

// A summer-time object (sub-identifier 1 to 6) on the agent.
struct AgentValue
{
    // summerTime appends subId and ".0" to Summer and compares the agent's text for that object
    // with value.
    int subId;
    const char *value;
};

// One row of the summerTime table. With message null, no box may appear and each expected object
// must hold its value. Otherwise exactly one box must show message, and all six summer-time
// objects must read as they did before the dialog opened.
struct SummerCase
{
    const char *name;
    const char *mode;             // chosen first (it clears the rule boxes)
    std::vector<Field> fields;
    // Numbered from 1: summerTime passes box - 1 to Box(), so 3 checks Box(2), CheckBox3.
    std::vector<int> boxes;       // CheckBox1 to CheckBox6, checked last
    const char *message;          // the refusal; null: written
    // Only the objects listed here are compared, so a written case says nothing about the other
    // sub-identifiers.
    std::vector<AgentValue> expected;   // written: what the agent holds then
};

// The function-local static is built once, on the first call, and returned by reference so the
// loop in summerTime reads it without a copy. repeatApril is read only while that static is being
// built.
const std::vector<SummerCase> &summerCases()
{
    // The start of the April rule, shared by the first case and "repeating hour 24". The two cases
    // then differ in their end fields, which is where the hour 24 is typed.
    const Field repeatApril[] = {{"cbxRepeatWeekS", "1st"}, {"cbxRepeatWeekdayS", "Sun"},
                                 {"cbxRepeatMonthS", "Apr"}, {"edtRepeatHS", "2"}, {"edtRepeatMS", "0"}};
    // The first four cases are written and their octets checked. Every later case carries a
    // message and expects the agent unchanged, including "repeat start alone", whose box 1 (the
    // mode) is checked next to a rule that fails.
    static const std::vector<SummerCase> cases = {
        {"first Sunday of April to last Sunday of October", "repeating",
         {repeatApril[0], repeatApril[1], repeatApril[2], repeatApril[3], repeatApril[4],
          {"cbxRepeatWeekE", "last"}, {"cbxRepeatWeekdayE", "Sun"}, {"cbxRepeatMonthE", "Oct"},
          {"edtRepeatHE", "3"}, {"edtRepeatME", "0"}},
         {3, 4}, nullptr,
         {{3, "01 00 01 04 02 00"}, {4, "00 00 01 0A 03 00"}, {1, "1"}, {2, "60"}}},
        // Southern summer: from October into the next year's March.
        {"repeating across the year end, all rule boxes", "repeating",
         {{"cbxRepeatWeekS", "1st"}, {"cbxRepeatWeekdayS", "Sat"}, {"cbxRepeatMonthS", "Oct"},
          {"edtRepeatHS", "23"}, {"edtRepeatMS", "59"}, {"cbxRepeatWeekE", "4th"}, {"cbxRepeatWeekdayE", "Mon"},
          {"cbxRepeatMonthE", "Mar"}, {"edtRepeatHE", "0"}, {"edtRepeatME", "0"},
          {"edtAnnualDayS", "30"}, {"cbxAnnualMonthS", "Feb"}},
         {3, 4, 5, 6}, nullptr,
         {{3, "01 00 07 0A 17 3B"}, {4, "04 00 02 03 00 00"}, {5, "1D 03 02 00"}, {6, "19 0A 03 00"}}},
        {"annual, mode and offset, 31 March to 31 December", "annual",
         {{"edtTimeOffset", "90"}, {"edtAnnualDayS", "31"}, {"cbxAnnualMonthS", "Mar"}, {"edtAnnualHS", "2"},
          {"edtAnnualMS", "30"}, {"edtAnnualDayE", "31"}, {"cbxAnnualMonthE", "Dec"}, {"edtAnnualHE", "23"},
          {"edtAnnualME", "59"}},
         {1, 2, 5, 6}, nullptr,
         {{1, "2"}, {2, "90"}, {5, "1F 03 02 1E"}, {6, "1F 0C 17 3B"}}},
        {"annual across the year end", "annual",
         {{"edtAnnualDayS", "1"}, {"cbxAnnualMonthS", "Nov"}, {"edtAnnualHS", "0"}, {"edtAnnualMS", "0"},
          {"edtAnnualDayE", "28"}, {"cbxAnnualMonthE", "Feb"}, {"edtAnnualHE", "0"}, {"edtAnnualME", "0"}},
         {5, 6}, nullptr,
         {{5, "01 0B 00 00"}, {6, "1C 02 00 00"}}},
        {"offset 45", "repeating", {{"edtTimeOffset", "45"}}, {2}, "Time Offset error!", {}},
        // The mode goes out only with rules that pass.
        {"repeat start alone", "disable", {}, {1, 3},
         "The Repeat Summer Time Start and Repeat Summer Time End should be set together!", {}},
        {"annual end alone", "annual", {}, {6},
         "The Annual Summer Time Start and Annual Summer Time End should be set together!", {}},
        {"annual 30 February", "annual",
         {{"edtAnnualDayS", "30"}, {"cbxAnnualMonthS", "Feb"}, {"edtAnnualHS", "2"}, {"edtAnnualMS", "0"},
          {"edtAnnualDayE", "1"}, {"cbxAnnualMonthE", "Oct"}, {"edtAnnualHE", "3"}, {"edtAnnualME", "0"}},
         {1, 5, 6}, "time error!!", {}},
        {"annual 29 February ends no summer most years", "annual",
         {{"edtAnnualDayS", "1"}, {"cbxAnnualMonthS", "Oct"}, {"edtAnnualHS", "2"}, {"edtAnnualMS", "0"},
          {"edtAnnualDayE", "29"}, {"cbxAnnualMonthE", "Feb"}, {"edtAnnualHE", "3"}, {"edtAnnualME", "0"}},
         {5, 6}, "time error!!", {}},
        {"repeating hour 24", "repeating",
         {repeatApril[0], repeatApril[1], repeatApril[2], repeatApril[3], repeatApril[4],
          {"edtRepeatHE", "24"}, {"edtRepeatME", "0"}},
         {3, 4}, "time error!!", {}},
        {"annual minute 60", "annual",
         {{"edtAnnualDayS", "1"}, {"cbxAnnualMonthS", "Apr"}, {"edtAnnualHS", "2"}, {"edtAnnualMS", "60"},
          {"edtAnnualDayE", "1"}, {"cbxAnnualMonthE", "Oct"}, {"edtAnnualHE", "3"}, {"edtAnnualME", "0"}},
         {5, 6}, "time error!!", {}},
    };
    return cases;
}

// fields go into an editor just reset. message must be the last box shown. focus is the objectName
// of the widget that must hold focus after the refusal.
struct RangeRefusal
{
    const char *name;
    std::vector<Field> fields;
    const char *message;
    const char *focus;
};

// Returns the latest box's text, or an empty QString when none was shown, so a missing refusal
// fails the comparison instead of reading past the end of calls().
QString lastMessage(const KvRecordingMessageBox &boxes)
{
    return boxes.calls().empty() ? QString() : QString::fromStdString(boxes.calls().back().text);
}

} // namespace

class TestTime : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void currentTime();
    void networkTime();
    void summerTimeShowsItsRule();
    void summerTime();
    void timeRanges();

private:
    // Reads sub-identifiers 1 to 6 in order. A refused case compares the whole list before and
    // after, which proves no object was written.
    QStringList summerOnAgent()
    {
        QStringList values;
        for (int subId = 1; subId <= 6; ++subId)
            values << agent(Summer + QString::number(subId) + QStringLiteral(".0"));
        return values;
    }
};

void TestTime::currentTime()
{
    withDialog<TCurrentTimeForm>("TCurrentTimeForm", QStringLiteral("Current Time"), [&](TCurrentTimeForm &dialog) {
        QCOMPARE(dialog.CapacityEdit()->text(), QStringLiteral(" systemTime,SNTP,SummerTime,realTimeClock"));
        QCOMPARE(dialog.ClockEdit()->text(), QStringLiteral("2026-12-14,0:38:12.0"));
        QCOMPARE(dialog.ResetList()->currentText(), QStringLiteral("false"));
        QVERIFY(!dialog.ResetList()->isEnabled());

        // An empty clock is refused by the dialog itself. The agent still holds the clock it
        // opened with, the same text shown as 2026-12-14,0:38:12.0.
        dialog.ClockEdit()->clear();
        dialog.Set();
        QCOMPARE(lastMessage(m_boxes), QStringLiteral("The Current Edit should not be empty!"));
        QCOMPARE(agent(Clock), QStringLiteral("07 EA 0C 0E 00 26 0C 00 2B 00 00"));

        // The last moments of a leap year's February and of a year are
        // taken; a day its month lacks is the agent's to refuse; a text that
        // is no date and time is refused before it could go out as a zeroed
        // clock.
        const QString notAClock = QString::fromUtf8(TCurrentTimeForm::InvalidClockText);
        // With onAgent set, no box may appear and the agent must then hold those octets. With it
        // null, the last box must be the row's refusal and the clock must be unchanged. The
        // WrongValue rows come from the agent; the notAClock rows come from the dialog.
        const struct
        {
            const char *text;
            const char *onAgent;   // null: refused, the clock as before
            QString refusal;
        } clocks[] = {
            {"2028-2-29,23:59:59.9", "07 EC 02 1D 17 3B 3B 09 2B 00 00", {}},
            {"2026-12-31,23:59:59.9", "07 EA 0C 1F 17 3B 3B 09 2B 00 00", {}},
            {"2027-2-29,12:00:00.0", nullptr, WrongValue},
            {"2026-4-31,12:00:00.0", nullptr, WrongValue},
            {"tomorrow noon", nullptr, notAClock},
            {"2026-12-31", nullptr, notAClock},
            {"2026-13-1,12:00:00.0", nullptr, notAClock},
        };
        for (const auto &clock : clocks) {
            m_boxes.Clear();
            // Taken per row, so the refused rows are compared with the clock the previous accepted
            // row wrote (the 2026-12-31 value), not the one the dialog opened with.
            const QString before = agent(Clock);
            dialog.ClockEdit()->setText(QString::fromUtf8(clock.text));
            dialog.Set();
            // idle must succeed before the agent is read, for accepted and refused rows alike, so
            // an answer still in flight cannot pass as unchanged.
            QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
            if (clock.onAgent) {
                QVERIFY2(m_boxes.calls().empty(), clock.text);
                QCOMPARE(agent(Clock), QString::fromUtf8(clock.onAgent));
            } else {
                QCOMPARE(lastMessage(m_boxes), clock.refusal);
                QCOMPARE(agent(Clock), before);
            }
        }
    });
}

void TestTime::networkTime()
{
    using Row = TfrmNetwroktime::Row;
    withDialog<TfrmNetwroktime>("TfrmNetwroktime", QStringLiteral("Network Time"), [&](TfrmNetwroktime &dialog) {
        QCOMPARE(dialog.StateList()->currentText(), QStringLiteral("disabled"));
        QCOMPARE(dialog.Edit(Row::Source)->text(), QStringLiteral("system"));
        QCOMPARE(dialog.Edit(Row::Server1)->text(), QStringLiteral("10.10.0.2"));
        // The Source row is shown from the agent but its control is disabled.
        QVERIFY(!dialog.Control(Row::Source)->isEnabled());

        // A short address with its box checked: refused, nothing sent; a
        // Refresh then shows every object as the agent holds it.
        fill(dialog, {{"CheckBox_Server1IP", "1"}, {"ED_Server1IPAddress", "10.1.1"}, {"CheckBox_TimeState", "1"},
                      {"CBox_TimeSate", "enabled"}, {"ED_PollInterval", "60"}});
        dialog.SetChecked();
        QCOMPARE(lastMessage(m_boxes), QStringLiteral("Please input a valid ip"));
        QCOMPARE(dialog.focusWidget(), dialog.Edit(Row::Server1));
        QCOMPARE(agent(Sntp + QStringLiteral("1.0")), QStringLiteral("2"));
        QCOMPARE(agent(Sntp + QStringLiteral("3.0")), QStringLiteral("10.10.0.2"));
        // Refresh replaces the typed 10.1.1, enabled and 60 with the agent's values and clears the
        // include box.
        dialog.Refresh();
        QCOMPARE(dialog.Edit(Row::Server1)->text(), QStringLiteral("10.10.0.2"));
        QCOMPARE(dialog.StateList()->currentText(), QStringLiteral("disabled"));
        QCOMPARE(dialog.Edit(Row::PollInterval)->text(), QStringLiteral("720"));
        QVERIFY(!dialog.IncludeBox(Row::Server1)->isChecked());

        // Checked fields only: the second server and the interval stay.
        m_boxes.Clear();
        fill(dialog, {{"CheckBox_Server1IP", "1"}, {"ED_Server1IPAddress", "10.10.0.7"}, {"CheckBox_TimeState", "1"},
                      {"CBox_TimeSate", "enabled"}, {"ED_ServerIPAddress2", "10.10.0.8"}, {"ED_PollInterval", "60"}});
        dialog.SetChecked();
        QVERIFY2(m_boxes.calls().empty(), qPrintable(lastMessage(m_boxes)));
        QCOMPARE(agent(Sntp + QStringLiteral("1.0")), QStringLiteral("3"));
        QCOMPARE(agent(Sntp + QStringLiteral("3.0")), QStringLiteral("10.10.0.7"));
        QCOMPARE(agent(Sntp + QStringLiteral("4.0")), QStringLiteral("0.0.0.0"));
        QCOMPARE(agent(Sntp + QStringLiteral("5.0")), QStringLiteral("720"));
        QCOMPARE(dialog.Edit(Row::Server2)->text(), QStringLiteral("0.0.0.0"));   // read again
        // Each include box used in the write, and the PollInterval one left unchecked, is clear
        // after a successful write.
        for (int row : {Row::State, Row::Server1, Row::Server2, Row::PollInterval})
            QVERIFY(!dialog.IncludeBox(row)->isChecked());

        // An interval the agent refuses: its error, nothing changed.
        fill(dialog, {{"CheckBox_PollInterval", "1"}, {"ED_PollInterval", "100000"}});
        dialog.SetChecked();
        // Expects exactly one box without a Clear. This relies on the write above having shown
        // none, which is checked just before.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(lastMessage(m_boxes), WrongValue);
        QCOMPARE(agent(Sntp + QStringLiteral("5.0")), QStringLiteral("720"));
    });
}

void TestTime::summerTimeShowsItsRule()
{
    withDialog<TfrmSummerTime>("TfrmSummerTime", QStringLiteral("Summer Time"), [&](TfrmSummerTime &dialog) {
        QCOMPARE(dialog.ModeList()->currentText(), QStringLiteral("repeating"));
        QCOMPARE(dialog.OffsetEdit()->text(), QStringLiteral("60"));
        QVERIFY(!dialog.RepeatGroup()->isHidden());
        QVERIFY(dialog.AnnualGroup()->isHidden());
        // Last Sunday of March 02:00 to last Sunday of October 03:00.
        const auto &start = dialog.Repeat(TfrmSummerTime::Start);
        const auto &end = dialog.Repeat(TfrmSummerTime::Finish);
        QCOMPARE(start.week->currentText(), QStringLiteral("last"));
        QCOMPARE(start.weekday->currentText(), QStringLiteral("Sun"));
        QCOMPARE(start.month->currentText(), QStringLiteral("Mar"));
        QCOMPARE(start.hour->text(), QStringLiteral("2"));
        QCOMPARE(end.month->currentText(), QStringLiteral("Oct"));
        QCOMPARE(end.hour->text(), QStringLiteral("3"));

        // Another mode shows its own controls and clears the rule boxes.
        dialog.SetIncludeBoxes(true);
        dialog.ModeList()->setCurrentIndex(dialog.ModeList()->findText(QStringLiteral("annual")));
        QVERIFY(dialog.RepeatGroup()->isHidden());
        QVERIFY(!dialog.AnnualGroup()->isHidden());
        QVERIFY(dialog.Box(TfrmSummerTime::ModeBox)->isChecked());
        for (int box : {TfrmSummerTime::RepeatStartBox, TfrmSummerTime::AnnualEndBox})
            QVERIFY(!dialog.Box(box)->isChecked());
        // "disable" hides both rule groups, and no mode change here shows a box.
        dialog.ModeList()->setCurrentIndex(dialog.ModeList()->findText(QStringLiteral("disable")));
        QVERIFY(dialog.RepeatGroup()->isHidden());
        QVERIFY(dialog.AnnualGroup()->isHidden());
        QVERIFY(m_boxes.calls().empty());
    });
}

void TestTime::summerTime()
{
    for (const SummerCase &test : summerCases()) {
        m_boxes.Clear();
        // Read before the dialog opens, so a refusal is compared with the state this case began
        // from, whatever earlier cases wrote.
        const QStringList before = summerOnAgent();
        withDialog<TfrmSummerTime>("TfrmSummerTime", QString(), [&](TfrmSummerTime &dialog) {
            // The mode gets its own fill so it is chosen before any rule field.
            // SetIncludeBoxes(false) then unchecks every box, leaving only the case's boxes
            // included when SetChecked runs.
            fill(dialog, {{"cbxTimeStatus", test.mode}});
            fill(dialog, test.fields);
            dialog.SetIncludeBoxes(false);
            for (int box : test.boxes)
                dialog.Box(box - 1)->setChecked(true);
            dialog.SetChecked();
        });
        // Checked after the dialog closes. Exactly one box, the case's message, and all six
        // objects as before.
        if (test.message) {
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QVERIFY2(lastMessage(m_boxes) == QString::fromUtf8(test.message), test.name);
            QVERIFY2(summerOnAgent() == before, test.name);
            continue;
        }
        QVERIFY2(m_boxes.calls().empty(), qPrintable(QString::fromUtf8(test.name) + ": " + lastMessage(m_boxes)));
        // The failure text names the case, the sub-identifier and the value the agent actually
        // holds, read a second time for the message.
        for (const AgentValue &value : test.expected)
            QVERIFY2(agent(Summer + QString::number(value.subId) + QStringLiteral(".0")) == value.value,
                     qPrintable(QStringLiteral("%1: object %2 is %3").arg(test.name).arg(value.subId)
                                    .arg(agent(Summer + QString::number(value.subId) + QStringLiteral(".0")))));
    }
}

void TestTime::timeRanges()
{
    // The row instance under which the range named lab is looked for in the Ranges table. It is
    // appended after the column number.
    const QString lab = QStringLiteral("3.108.97.98");
    withDialog("TTimeRangeForm", QStringLiteral("Time Range"), [&](KvTableDialog &table) {
        auto &dialog = static_cast<TTimeRangeForm &>(table);
        QCOMPARE(listed(dialog), 2);
        QVERIFY(dialog.DayBox(0)->isEnabled());

        // The agent's mixed-case days are recognised.
        QVERIFY(select(dialog, QStringLiteral("weekend")));
        QVERIFY(!dialog.Control(TTimeRangeForm::Status)->isEnabled());
        QVERIFY(!dialog.Button("btnAdd")->isEnabled());
        for (int day = 0; day < 7; ++day)
            QCOMPARE(dialog.DayBox(day)->isChecked(), day >= 5);
        dialog.ResetEditor();
        QVERIFY(!dialog.DayBox(5)->isChecked());

        // Each case leaves out one required item. "no day" expects focus on CheckBox1, the first
        // day box.
        const std::vector<RangeRefusal> refusals = {
            {"no name", {{"edtStart", "09:00:00"}, {"edtEnd", "17:00:00"}, {"CheckBox2", "1"}},
             "Please input the range name", "edtName"},
            {"no day", {{"edtName", "lab"}, {"edtStart", "09:00:00"}, {"edtEnd", "17:00:00"}},
             "Please select the weekdays", "CheckBox1"},
            {"no start", {{"edtName", "lab"}, {"edtEnd", "17:00:00"}, {"CheckBox2", "1"}},
             "Please select the daily start time", "edtStart"},
            {"no end", {{"edtName", "lab"}, {"edtStart", "09:00:00"}, {"CheckBox2", "1"}},
             "Please select the daily end time", "edtEnd"},
        };
        for (const RangeRefusal &refusal : refusals) {
            m_boxes.Clear();
            dialog.ResetEditor();
            fill(dialog, refusal.fields);
            dialog.Add();
            QVERIFY2(lastMessage(m_boxes) == QString::fromUtf8(refusal.message), refusal.name);
            QCOMPARE(dialog.focusWidget()->objectName(), QString::fromUtf8(refusal.focus));
        }
        QCOMPARE(listed(dialog), 2);

        // A start time the agent does not take: its error, no row.
        m_boxes.Clear();
        dialog.ResetEditor();
        // 25:00:00 passes the dialog's checks but the agent refuses it. One WrongValue box
        // appears, and column 5 at lab has no instance, so no row was created.
        fill(dialog, {{"edtName", "lab"}, {"edtStart", "25:00:00"}, {"edtEnd", "17:00:00"}, {"CheckBox2", "1"}});
        dialog.Add();
        QVERIFY(idle(dialog));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(lastMessage(m_boxes), WrongValue);
        QVERIFY(agent(Ranges + QStringLiteral("5.") + lab).startsWith(QStringLiteral("No Such")));

        // Tuesday and Friday.
        m_boxes.Clear();
        // CheckBox2 and CheckBox5 are Tuesday and Friday. Column 2 reads "TUE,FRI", column 3 the
        // start time, column 5 "1", and the list grows to three.
        fill(dialog, {{"edtName", "lab"}, {"edtStart", "09:00:00"}, {"edtEnd", "17:30:00"}, {"CheckBox2", "1"},
                      {"CheckBox5", "1"}});
        dialog.Add();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), qPrintable(lastMessage(m_boxes)));
        QCOMPARE(agentText(Ranges + QStringLiteral("2.") + lab), QStringLiteral("TUE,FRI"));
        QCOMPARE(agentText(Ranges + QStringLiteral("3.") + lab), QStringLiteral("09:00:00"));
        QCOMPARE(agent(Ranges + QStringLiteral("5.") + lab), QStringLiteral("1"));
        QCOMPARE(listed(dialog), 3);

        // Changed to Monday and Sunday, the days composed afresh.
        QVERIFY(select(dialog, QStringLiteral("lab")));
        // DayBox(1) and DayBox(4) are CheckBox2 and CheckBox5, the Tuesday and Friday just
        // written.
        QVERIFY(dialog.DayBox(1)->isChecked() && dialog.DayBox(4)->isChecked());
        fill(dialog, {{"CheckBox1", "1"}, {"CheckBox2", "0"}, {"CheckBox5", "0"}, {"CheckBox7", "1"},
                      {"edtEnd", "18:00:00"}});
        dialog.Button("btnEdit")->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), qPrintable(lastMessage(m_boxes)));
        QCOMPARE(agentText(Ranges + QStringLiteral("2.") + lab), QStringLiteral("MON,SUN"));
        QCOMPARE(agentText(Ranges + QStringLiteral("4.") + lab), QStringLiteral("18:00:00"));
        // After the change the selection is cleared and the day boxes are reset.
        QVERIFY(!dialog.RowSelected());
        QVERIFY(!dialog.DayBox(0)->isChecked());

        // A start time typed since, one the agent would refuse, does not
        // travel with the destroy.
        QVERIFY(select(dialog, QStringLiteral("lab")));
        // The typed 25:00:00 would be refused if sent. No box and the row gone show that the
        // delete sent the row status alone.
        fill(dialog, {{"edtStart", "25:00:00"}});
        dialog.Button("btnDelete")->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), qPrintable(lastMessage(m_boxes)));
        QCOMPARE(listed(dialog), 2);
        QVERIFY(agent(Ranges + QStringLiteral("5.") + lab).startsWith(QStringLiteral("No Such")));
    });
}

QTEST_MAIN(TestTime)
#include "tst_time.moc"
