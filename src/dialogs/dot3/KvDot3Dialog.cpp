/*
 * Adds a per-port counter panel to a KvTableDialog. A second binding reads the counter rows for
 * one port, and a tree lists one caption per counter beside its value. Selecting a row takes its
 * first column as the port and reads the counters at once. The interval box drives a timer whose
 * ticks read them again. Clearing the editor stops the timer, resets the interval and blanks the
 * values, and closing the dialog stops the timer too.
 */
#include "dialogs/dot3/KvDot3Dialog.h"

#include "binding/KvSNMPListModel.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>
#include <QTreeWidget>

#include <array>

namespace {

struct Interval
{
    const char *text;
    int milliseconds;   // 0: the timer stands still
};

// The combo box items are added in this order, so a box position is an index here, and position 0
// is "none".
constexpr std::array intervals{Interval{"none", 0}, Interval{"2s", 2000}, Interval{"5s", 5000},
                               Interval{"10s", 10000}, Interval{"30s", 30000}, Interval{"1m", 60000}};

// A value the agent did not give.
bool missing(const std::string &value)
{
    return value.empty() || value == "(NULL)" || value == "(NOTDONE)";
}

} // namespace

KvDot3Dialog::KvDot3Dialog(QWidget *owner, const KvTableLayout &layout, const KvSNMPVarDesc *counterRows,
                           std::span<const char *const> captions)
    : KvTableDialog(owner, layout)
    , m_counters(AddBinding(counterRows, MVT_SV, 0))
    , m_counterRows(counterRows)
{
    // The counters are read with ReadNow inside RunStep, not in the background.
    m_counters.asynchronous = 0;
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] { Tick(); });

    m_interval = new QComboBox(Content());
    m_interval->setObjectName(QStringLiteral("cbxInterval"));
    for (const Interval &interval : intervals)
        m_interval->addItem(QString::fromUtf8(interval.text));
    connect(m_interval, &QComboBox::currentIndexChanged, this, [this](int position) { IntervalChanged(position); });

    m_counterView = new QTreeWidget(Content());
    m_counterView->setObjectName(QStringLiteral("lvCounters"));
    m_counterView->setHeaderLabels({QStringLiteral("Name"), QStringLiteral("Value")});
    m_counterView->setRootIsDecorated(false);
    m_counterView->setSelectionMode(QAbstractItemView::NoSelection);
    for (const char *caption : captions)
        m_counterView->addTopLevelItem(new QTreeWidgetItem({QString::fromUtf8(caption), QString()}));
    m_counterView->header()->resizeSection(0, 200);
    // The height leaves one row per caption plus one for the header. For example, 5 captions with
    // a row hint of 20 give 20 × 6 + 12 = 132.
    m_counterView->setFixedHeight(m_counterView->sizeHintForRow(0) * (static_cast<int>(captions.size()) + 1) + 12);

    QGridLayout *grid = FieldGrid();
    const int row = grid->rowCount();
    grid->addWidget(new QLabel(QStringLiteral("Interval Time"), Content()), row, 0);
    grid->addWidget(m_interval, row, 1);
    // The counter tree spans every existing grid column, and at least two.
    grid->addWidget(m_counterView, row + 1, 0, 1, std::max(grid->columnCount(), 2));
}

QString KvDot3Dialog::CounterText(int k) const
{
    QTreeWidgetItem *item = m_counterView->topLevelItem(k);
    return item ? item->text(1) : QString();
}

void KvDot3Dialog::Refresh()
{
    // A refresh is ignored until the dialog is ready, and while a list read is still running.
    if (!Ready() || Binding().busy)
        return;
    ResetEditor();
    if (RearmsOnRefresh())
        Binding().request.alive = true;
    Read();
}

void KvDot3Dialog::Tick()
{
    // A tick that comes while the previous counter read is busy is skipped, not queued.
    if (m_counters.busy)
        return;
    ReadCounters();
}

void KvDot3Dialog::ClearEditor()
{
    KvTableDialog::ClearEditor();
    m_timer->stop();
    {
        // The blocker keeps the reset to "none" from calling IntervalChanged; the timer is already
        // stopped.
        const QSignalBlocker blocker(m_interval);
        m_interval->setCurrentIndex(0);
    }
    ShowCounters(false);
}

void KvDot3Dialog::EditorStateChanged()
{
    if (!RowSelected())
        return;
    const KvSNMPListModel *model = Binding().ListModel();
    const int row = model ? model->SelectedRow() : -1;
    // The port is the text of the selected row's first column. With no model or no selected row it
    // is empty, which ReadCounters treats as no port.
    m_port = row >= 0 ? model->index(row, 0).data().toString().toStdString() : std::string();
    ReadCounters();
}

void KvDot3Dialog::done(int result)
{
    m_timer->stop();
    KvTableDialog::done(result);
}

void KvDot3Dialog::IntervalChanged(int position)
{
    // A position of -1 (an emptied box) or 0 gives 0 and stops the timer. Position 2, for example,
    // restarts it every 5000 ms.
    const int milliseconds = position > 0 ? intervals.at(static_cast<size_t>(position)).milliseconds : 0;
    if (milliseconds == 0)
        m_timer->stop();
    else
        m_timer->start(milliseconds);
}

void KvDot3Dialog::ReadCounters()
{
    bool read = false;
    // Only a port number addresses one port's counters.
    const bool port = !m_port.empty() && m_port.find_first_not_of("0123456789") == std::string::npos;
    if (port) {
        const bool ran = RunStep([this, &read] {
            m_counters.request.variables = KvSNMPVarList(m_counterRows, MVT_SV, 0);
            m_counters.request.variables.instance = m_port;
            // read stays true only when the request succeeded and every counter has a value.
            read = m_counters.ReadNow().code == 0;
            for (int k = 0; read && k < m_counters.request.variables.Count(); ++k)
                read = !missing(m_counters.request.variables.Row(k).value);
            return true;
        });
        // When RunStep declines to run, nothing is shown or refused.
        if (!ran)
            return;
    }
    if (!read) {
        ResetEditor();
        Refuse(CountersMissingText);
        return;
    }
    // Values are filled only after a complete read; any failure clears them and refuses with
    // CountersMissingText.
    ShowCounters(true);
}

void KvDot3Dialog::ShowCounters(bool shown)
{
    for (int k = 0; k < m_counterView->topLevelItemCount(); ++k) {
        // A caption with no matching variable, or any caption when hidden, gets an empty value.
        const bool known = shown && k < m_counters.request.variables.Count();
        m_counterView->topLevelItem(k)->setText(
            1, known ? QString::fromStdString(m_counters.request.variables.Row(k).value) : QString());
    }
}
