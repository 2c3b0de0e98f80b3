/*
 * Maintains the switch's table of named time ranges through KvTableDialog. The name is the index;
 * the days, start time and end time are writable text columns, and a row status column creates and
 * destroys rows. The days column lives in a hidden edit that seven checkboxes mirror. Selecting a
 * row fills the boxes from that text. RangeValid composes the text back from the boxes before Add
 * or EditRow writes. Delete sends the row status alone.
 */
#include "dialogs/time/TTimeRangeForm.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvTimeRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace {

using Column = TTimeRangeForm::Column;

// The name is not-accessible because it is the table's index (indexCount 1); it reaches the switch
// only as part of each row's OID.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.50.3.1.1.1", "Range Name", KvSyntax::displaystr, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.50.3.1.1.2", "Select Days", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.50.3.1.1.3", "Start Time", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.50.3.1.1.4", "End Time", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.50.3.1.1.5", "Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::E),
    KvEndRows(),
};

// The days field has no caption; its edit holds the text that RangeValid writes from the
// checkboxes.
constexpr KvTableField fields[] = {
    {Column::Name, "edtName", "%s", nullptr, "Range Name"},
    {Column::Status, "cbxStatus", nullptr, nullptr, "Status"},
    {Column::StartTime, "edtStart", "%s", nullptr, "Start Time (Time hh:mm:ss )"},
    {Column::EndTime, "edtEnd", "%s", nullptr, "End Time (Time hh:mm:ss )"},
    {Column::Days, "tempText", "%s", nullptr, nullptr, true},
};

// Status is the row status column. Add sets it to CreateAndGo and EditRow leaves it out.
constexpr KvTableLayout kLayout{
    .title = "Time Range",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .edit = "btnEdit", .del = "btnDelete",
                .close = "btnClose"},
    .rowStatusColumn = Column::Status,
    .asynchronous = true,
};

// Same order as the checkboxes and KvWeekdays, Monday first, and seven entries to match m_days.
constexpr const char *dayCaptions[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"};

} // namespace

TTimeRangeForm::TTimeRangeForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
{
    auto *days = new QWidget(Content());
    auto *line = new QHBoxLayout(days);
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new QLabel(QStringLiteral("Select Days"), days));
    // Boxes are named CheckBox1 to CheckBox7 and start disabled until the first read has finished.
    for (int day = 0; day < int(m_days.size()); ++day) {
        m_days[day] = new QCheckBox(QString::fromUtf8(dayCaptions[day]), days);
        m_days[day]->setObjectName(QStringLiteral("CheckBox%1").arg(day + 1));
        m_days[day]->setEnabled(false);
        line->addWidget(m_days[day]);
    }
    line->addStretch(1);
    // Placed on a new grid row below the existing fields, spanning every column.
    FieldGrid()->addWidget(days, FieldGrid()->rowCount(), 0, 1, FieldGrid()->columnCount());
    // The days can be chosen once the list has been read.
    Binding().OnReadDone = [this] {
        for (QCheckBox *box : m_days)
            box->setEnabled(true);
    };
    resize(700, 440);
    // Open comes last, after OnReadDone is set, so the first read enables the boxes.
    Open();
}

void TTimeRangeForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    // Leaves the status list with no choice and clears every day box for a new entry.
    SetPosition(Column::Status, -1);
    for (QCheckBox *box : m_days)
        box->setChecked(false);
}

void TTimeRangeForm::EditorStateChanged()
{
    // The status list is usable only when no row is selected, that is while adding; an edit never
    // sends it.
    if (QWidget *status = Control(Column::Status))
        status->setEnabled(!RowSelected());
    if (!RowSelected())
        return;
    // The selected row's days text is parsed into seven flags that set the boxes, Monday first.
    const KvWeekdays days = KvReadWeekdays(Text(Column::Days));
    for (size_t day = 0; day < days.size(); ++day)
        m_days[day]->setChecked(days[day]);
}

bool TTimeRangeForm::RangeValid()
{
    // The boxes are checked first, then start and end time. Times are only checked for emptiness
    // here; with no box ticked, the Monday box gets the focus.
    KvWeekdays days{};
    for (size_t day = 0; day < days.size(); ++day)
        days[day] = m_days[day]->isChecked();
    if (std::none_of(days.begin(), days.end(), [](bool on) { return on; }))
        return Refuse("Please select the weekdays", m_days.front());
    if (Text(Column::StartTime).empty())
        return Refuse("Please select the daily start time", Control(Column::StartTime));
    if (Text(Column::EndTime).empty())
        return Refuse("Please select the daily end time", Control(Column::EndTime));
    // Writing the composed text into the hidden edit makes the following write carry the boxes'
    // state.
    Edit(Column::Days)->setText(QString::fromStdString(KvWeekdaysText(days)));
    return true;
}

void TTimeRangeForm::Add()
{
    // An empty name would leave the index out and address another row.
    if (!IndexFieldsFilled("Please input the range name") || !RangeValid())
        return;
    // CreateAndGo asks the switch to create and activate the row with this single write; nothing
    // is excluded.
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    WriteRow([](KvColumnExclusion &) { return true; });
}

void TTimeRangeForm::EditRow()
{
    // Needs a selected row; otherwise nothing is sent.
    if (!RowSelected() || !RangeValid())
        return;
    // The row status stays as it is.
    WriteRow([](KvColumnExclusion &exclusion) {
        exclusion.Exclude(Column::Status);
        return true;
    });
}

void TTimeRangeForm::Delete()
{
    // The row status alone: the switch refuses a destroy that carries other
    // columns (inconsistentValue), and a field changed since could not make
    // the delete fail.
    WriteDestroy();
}
