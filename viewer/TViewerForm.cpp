/*
 * Polls an SNMP agent for one viewer entry and shows each of the entry's parts on its own tab, as
 * a filterable list above a chart of counter rates. Each page owns a KvViewerReader, a
 * KvSNMPListModel shown through a sort/filter proxy, and a per-row rate history. The timer, the
 * Refresh button and a switch to a not-yet-read tab all call Refresh, which starts only the
 * current page's reader. Its LinesRead batches reach TakeLines, which updates rows by key. Its
 * Finished signal reaches ReadEnded, which flushes the list, drops vanished rows and redraws the
 * plot. A page's rowOfKey and keyOfRow must stay mirror images of the model's source rows, because
 * the plot, copy and selection code all map between keys and source rows through them.
 */
#include "viewer/TViewerForm.h"

#include "binding/KvReportView.h"
#include "binding/KvSNMPListModel.h"
#include "viewer/KvViewerRecord.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTime>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <QtCharts/QLineSeries>
#include <QtCharts/QValueAxis>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace {

// Seconds between polls at start; the spin box is given the same value, so the two agree from the
// first poll.
constexpr int kDefaultIntervalSeconds = 5;
// Points a row's plot keeps: ten minutes at the default interval.
constexpr size_t kHistoryPoints = 120;
// Rows the plot shows at once (the first selected).
constexpr int kPlotRows = 8;

// QString::fromStdString reads the bytes as UTF-8.
QString fromText(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

// m_opened, in milliseconds since the epoch, is the zero point of every page's time axis.
TViewerForm::TViewerForm(const KvViewerTable &table, const QString &address, QWidget *parent)
    : QMainWindow(parent)
    , m_title(QString::fromLatin1(table.title))
    , m_address(address)
    , m_opened(QDateTime::currentMSecsSinceEpoch())
{
    setObjectName(QStringLiteral("TViewerForm"));
    setWindowTitle(m_title + QStringLiteral(": ") + m_address);
    BuildLayout(table);
    resize(1000, 700);
    // The timer must exist, and BuildLayout must have made the spin box and pause box, before
    // SetInterval reads them; with the pause box unchecked the timer starts here.
    m_timer = new QTimer(this);
    connect(m_timer, &QTimer::timeout, this, [this] { Refresh(); });
    SetInterval(kDefaultIntervalSeconds);
    // The first read as soon as the window is up.
    QTimer::singleShot(0, this, [this] { Refresh(); });
}

TViewerForm::~TViewerForm() = default;

void TViewerForm::BuildLayout(const KvViewerTable &table)
{
    auto *central = new QWidget(this);
    auto *layout = new QVBoxLayout(central);

    auto *bar = new QHBoxLayout;
    Button_Refresh = new QPushButton(QStringLiteral("Refresh"), central);
    Button_Refresh->setObjectName(QStringLiteral("Button_Refresh"));
    connect(Button_Refresh, &QPushButton::clicked, this, [this] { Refresh(); });
    bar->addWidget(Button_Refresh);
    auto *every = new QLabel(QStringLiteral("Every"), central);
    bar->addWidget(every);
    SpinBox_Interval = new QSpinBox(central);
    SpinBox_Interval->setObjectName(QStringLiteral("SpinBox_Interval"));
    SpinBox_Interval->setRange(1, 3600);
    SpinBox_Interval->setSuffix(QStringLiteral(" s"));
    // Set before the valueChanged connection below, so this first value does not call SetInterval
    // while m_timer does not exist yet.
    SpinBox_Interval->setValue(kDefaultIntervalSeconds);
    every->setBuddy(SpinBox_Interval);
    connect(SpinBox_Interval, &QSpinBox::valueChanged, this, [this](int seconds) { SetInterval(seconds); });
    bar->addWidget(SpinBox_Interval);
    CheckBox_Pause = new QCheckBox(QStringLiteral("Pause"), central);
    CheckBox_Pause->setObjectName(QStringLiteral("CheckBox_Pause"));
    connect(CheckBox_Pause, &QCheckBox::toggled, this, [this](bool paused) { SetPaused(paused); });
    bar->addWidget(CheckBox_Pause);
    bar->addSpacing(16);
    auto *filterLabel = new QLabel(QStringLiteral("Filter"), central);
    bar->addWidget(filterLabel);
    Edit_Filter = new QLineEdit(central);
    Edit_Filter->setObjectName(QStringLiteral("Edit_Filter"));
    Edit_Filter->setClearButtonEnabled(true);
    Edit_Filter->setPlaceholderText(QStringLiteral("text in any column"));
    filterLabel->setBuddy(Edit_Filter);
    connect(Edit_Filter, &QLineEdit::textChanged, this, [this](const QString &text) { ApplyFilter(text); });
    bar->addWidget(Edit_Filter, 1);
    Button_Copy = new QPushButton(QStringLiteral("Copy"), central);
    Button_Copy->setObjectName(QStringLiteral("Button_Copy"));
    connect(Button_Copy, &QPushButton::clicked, this, [this] { CopyRows(); });
    bar->addWidget(Button_Copy);
    Button_Export = new QPushButton(QStringLiteral("Export CSV..."), central);
    Button_Export->setObjectName(QStringLiteral("Button_Export"));
    connect(Button_Export, &QPushButton::clicked, this, [this] { ExportRows(); });
    bar->addWidget(Button_Export);
    layout->addLayout(bar);

    m_tabs = new QTabWidget(central);
    m_tabs->setObjectName(QStringLiteral("PageControl"));
    m_tabs->setDocumentMode(true);
    layout->addWidget(m_tabs, 1);
    setCentralWidget(central);

    StatusText_ = new QLabel(this);
    StatusText_->setObjectName(QStringLiteral("StatusText"));
    statusBar()->addWidget(StatusText_, 1);
    ProgressBar_Fill = new QProgressBar(this);
    ProgressBar_Fill->setObjectName(QStringLiteral("ProgressBar_Fill"));
    // A range of 0 to 0 makes QProgressBar show a busy indicator instead of a percentage; it is
    // shown only while the current page's reader is busy.
    ProgressBar_Fill->setRange(0, 0);
    ProgressBar_Fill->setMaximumWidth(160);
    ProgressBar_Fill->setTextVisible(false);
    ProgressBar_Fill->hide();
    statusBar()->addPermanentWidget(ProgressBar_Fill);

    // Sized before BuildPage runs, because BuildPage takes its page by index; the lambdas capture
    // the index, not the Page.
    m_pages.resize(table.parts.size());
    for (size_t i = 0; i < table.parts.size(); ++i)
        BuildPage(int(i), table.parts[i]);
    // An entry with one part shows no tab bar.
    m_tabs->tabBar()->setVisible(m_pages.size() > 1);
    // Connected only after every tab is added, so adding the tabs starts no read; the
    // constructor's single-shot makes the first one.
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // A page is read when it is first shown and with every poll while shown.
        if (index >= 0 && m_pages[size_t(index)].finished == 0)
            Refresh();
        ShowStatus();
    });
}

void TViewerForm::BuildPage(int index, const KvViewerPart &part)
{
    Page &page = m_pages[size_t(index)];
    auto *splitter = new QSplitter(Qt::Vertical, m_tabs);
    page.list = new QTreeView(splitter);
    page.list->setObjectName(QStringLiteral("ListView%1").arg(index + 1));
    // The model and reader are parented to the form, not to the page's widgets.
    page.model = new KvSNMPListModel(this);
    page.reader = new KvViewerReader(part, this);
    page.model->AttachTo(page.list);
    KvStyleAsReport(page.list);
    page.list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    if (QSortFilterProxyModel *proxy = page.model->Proxy()) {
        // Column -1 makes the proxy match the filter text against every column.
        proxy->setFilterKeyColumn(-1);
        proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    }
    // Needs the reader's columns, so it runs after the reader is created.
    SetUpColumns(page);
    // The count of rows read goes up with each batch the list shows.
    connect(page.model, &KvSNMPListModel::RowsFlushed, this, [this, index] {
        if (index == CurrentPage())
            ShowStatus();
    });

    // The plot sits below the list in the same splitter.
    page.plotPanel = new QWidget(splitter);
    auto *plotLayout = new QVBoxLayout(page.plotPanel);
    plotLayout->setContentsMargins(0, 0, 0, 0);
    auto *plotBar = new QHBoxLayout;
    auto *plotLabel = new QLabel(QStringLiteral("Plot of the selected rows:"), page.plotPanel);
    plotBar->addWidget(plotLabel);
    page.plotColumn = new QComboBox(page.plotPanel);
    page.plotColumn->setObjectName(QStringLiteral("ComboBox_PlotColumn"));
    page.plotColumn->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    plotLabel->setBuddy(page.plotColumn);
    plotBar->addWidget(page.plotColumn);
    plotBar->addStretch(1);
    plotLayout->addLayout(plotBar);
    page.chart = new QChart;
    page.chart->legend()->setAlignment(Qt::AlignRight);
    page.chart->setMargins(QMargins(4, 4, 4, 4));
    page.timeAxis = new QValueAxis;
    page.timeAxis->setLabelFormat(QStringLiteral("%d"));
    page.timeAxis->setTitleText(QStringLiteral("seconds since the window opened"));
    page.timeAxis->setTickCount(7);
    page.rateAxis = new QValueAxis;
    page.rateAxis->setLabelFormat(QStringLiteral("%.0f"));
    page.rateAxis->setTitleText(QStringLiteral("per second"));
    page.chart->addAxis(page.timeAxis, Qt::AlignBottom);
    page.chart->addAxis(page.rateAxis, Qt::AlignLeft);
    page.chartView = new QChartView(page.chart, page.plotPanel);
    page.chartView->setObjectName(QStringLiteral("Chart_Rates"));
    page.chartView->setRenderHint(QPainter::Antialiasing);
    page.chartView->setMinimumHeight(230);
    plotLayout->addWidget(page.chartView, 1);
    // The list gets three fifths of the splitter's spare height, the plot two fifths.
    splitter->setStretchFactor(0, 3);
    splitter->setStretchFactor(1, 2);
    // Hides the plot panel when the part has no rate columns.
    FillPlotColumns(page);

    connect(page.plotColumn, &QComboBox::currentIndexChanged, this, [this, index] { UpdatePlot(index); });
    connect(page.list->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, index] { UpdatePlot(index); });
    connect(page.reader, &KvViewerReader::LinesRead, this,
            [this, index](const std::vector<KvViewerLine> &lines) { TakeLines(index, lines); });
    connect(page.reader, &KvViewerReader::Finished, this,
            [this, index](const QString &error, int count) { ReadEnded(index, error, count); });
    // The reader can change its columns and its part after construction, so the columns, the plot
    // choices and all row state are rebuilt and the tab takes the part's caption.
    connect(page.reader, &KvViewerReader::ColumnsChanged, this, [this, index] {
        Page &p = m_pages[size_t(index)];
        SetUpColumns(p);
        FillPlotColumns(p);
        m_tabs->setTabText(index, QString::fromLatin1(p.reader->Part().caption));
    });
    m_tabs->addTab(splitter, QString::fromLatin1(part.caption));
}

// Every column is set up with KvListColumn{-1, false} and an empty variable list; the cells come
// from AddCells and SetRowCells in TakeLines. Clearing the key maps afterwards makes the next read
// append every row anew, and clearing the history means no plot mixes rates from the old columns.
void TViewerForm::SetUpColumns(Page &page)
{
    const std::vector<KvViewerColumn> &columns = page.reader->Columns();
    page.model->SetColumns(KvSNMPVarList(), std::vector<KvListColumn>(columns.size(), KvListColumn{-1, false}));
    QStringList captions;
    for (const KvViewerColumn &column : columns)
        captions << fromText(column.caption);
    page.model->SetCaptions(captions);
    page.rowOfKey.clear();
    page.keyOfRow.clear();
    page.lines.clear();
    page.history.clear();
}

// Only rate columns are offered, and each item's data is the column's index in the reader's
// columns. That index selects the entry in each line's rates. For example, columns [index, name,
// InOctets (rate)] give one item, "InOctets", with data 2, and UpdatePlot then reads rates[2].
void TViewerForm::FillPlotColumns(Page &page)
{
    page.plotColumn->clear();
    const std::vector<KvViewerColumn> &columns = page.reader->Columns();
    for (size_t c = 0; c < columns.size(); ++c)
        if (columns[c].rate)
            page.plotColumn->addItem(fromText(columns[c].caption), int(c));
    page.plotPanel->setVisible(page.plotColumn->count() > 0);
}

int TViewerForm::CurrentPage() const
{
    return m_tabs->currentIndex();
}

// Reads only the current page, and not while its reader is still busy; a skipped poll returns
// false. The lines are cleared so that ReadEnded compares only this read's lines with the rows
// shown.
bool TViewerForm::Refresh()
{
    const int index = CurrentPage();
    if (index < 0)
        return false;
    Page &page = m_pages[size_t(index)];
    if (page.reader->Busy())
        return false;
    page.lines.clear();
    const bool started = page.reader->Start();
    ShowStatus();
    return started;
}

// With a new value, setValue re-enters this method through valueChanged, and the inner call does
// the timer work as well. A value of zero or less only stops the timer and leaves the spin box as
// it is.
void TViewerForm::SetInterval(int seconds)
{
    if (SpinBox_Interval->value() != seconds && seconds > 0)
        SpinBox_Interval->setValue(seconds);
    if (seconds <= 0) {
        m_timer->stop();
        return;
    }
    m_timer->setInterval(seconds * 1000);
    // start() also restarts the countdown, so the next poll comes one full interval after a
    // change.
    if (!CheckBox_Pause->isChecked())
        m_timer->start();
    ShowStatus();
}

// Unpausing reads nothing at once; the next read comes one interval later.
void TViewerForm::SetPaused(bool paused)
{
    if (CheckBox_Pause->isChecked() != paused)
        CheckBox_Pause->setChecked(paused);
    if (paused)
        m_timer->stop();
    else
        m_timer->start();
    ShowStatus();
}

// Each line is kept in page.lines in arrival order, for ReadEnded. A known key updates its row in
// place. A new key is appended and mapped to the next source row. A key that is known but whose
// row the model does not count yet is left as it is.
void TViewerForm::TakeLines(int index, const std::vector<KvViewerLine> &lines)
{
    Page &page = m_pages[size_t(index)];
    // One timestamp serves every line of the batch.
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    for (const KvViewerLine &line : lines) {
        page.lines.emplace_back(line.key, line.cells);
        const auto found = page.rowOfKey.find(line.key);
        if (found != page.rowOfKey.end() && found->second < page.model->rowCount()) {
            page.model->SetRowCells(found->second, line.cells);
        } else if (found == page.rowOfKey.end()) {
            page.rowOfKey[line.key] = int(page.keyOfRow.size());
            page.keyOfRow.push_back(line.key);
            page.model->AddCells(line.cells);
        }
        // Only lines with at least one rate add a history point. A full history drops its oldest
        // point, so each key keeps at most kHistoryPoints points.
        if (std::any_of(line.rates.begin(), line.rates.end(), [](const auto &r) { return r.has_value(); })) {
            auto &points = page.history[line.key];
            points.emplace_back(now, line.rates);
            while (points.size() > kHistoryPoints)
                points.pop_front();
        }
    }
}

// finished counts every read that ends, failed ones included; the tab switch uses a count of 0 to
// mean never read.
void TViewerForm::ReadEnded(int index, const QString &error, int)
{
    Page &page = m_pages[size_t(index)];
    ++page.finished;
    page.lastError = error;
    page.model->Flush();
    // Rows the agent no longer has leave the list (only after a whole read).
    if (error.isEmpty() && int(page.lines.size()) < int(page.keyOfRow.size())) {
        std::set<std::string> seen;
        for (const auto &line : page.lines)
            seen.insert(line.first);
        page.model->Clear();
        page.rowOfKey.clear();
        page.keyOfRow.clear();
        for (const auto &[key, cells] : page.lines) {
            page.rowOfKey[key] = int(page.keyOfRow.size());
            page.keyOfRow.push_back(key);
            page.model->AddCells(cells);
        }
        page.model->Flush();
        for (auto it = page.history.begin(); it != page.history.end();)
            it = seen.count(it->first) ? std::next(it) : page.history.erase(it);
    }
    // Columns are sized to their contents only after the first read, so later reads keep widths
    // the user has set.
    if (page.finished == 1)
        page.model->SizeColumns();
    UpdatePlot(index);
    if (index == CurrentPage())
        ShowStatus();
    emit ReadFinished(index, error);
}

// Draws, for the chosen rate column, up to kPlotRows selected rows as one line series each, with x
// in seconds since the window opened.
void TViewerForm::UpdatePlot(int index)
{
    Page &page = m_pages[size_t(index)];
    // Nothing to draw on a page whose plot panel is hidden and has no rate columns.
    if (!page.plotPanel->isVisibleTo(this) && page.plotColumn->count() == 0)
        return;
    // -1 when the combo box is empty: the series are then named but get no points.
    const int column = page.plotColumn->currentData().isValid() ? page.plotColumn->currentData().toInt() : -1;
    // The selected rows, in the order shown.
    std::vector<int> rows;
    if (QItemSelectionModel *selection = page.list->selectionModel()) {
        QModelIndexList selected = selection->selectedRows();
        std::sort(selected.begin(), selected.end(),
                  [](const QModelIndex &a, const QModelIndex &b) { return a.row() < b.row(); });
        for (const QModelIndex &viewIndex : selected) {
            // Selection indexes are view indexes, so each is mapped to a source row before it is
            // used with keyOfRow.
            const int row = page.model->SourceRow(viewIndex);
            if (row >= 0 && row < int(page.keyOfRow.size()))
                rows.push_back(row);
            if (int(rows.size()) == kPlotRows)
                break;
        }
    }
    const QList<QAbstractSeries *> old = page.chart->series();
    // Reuse the series there are, one per plotted row.
    QList<QLineSeries *> series;
    for (QAbstractSeries *s : old)
        series << static_cast<QLineSeries *>(s);
    // Surplus series are removed and deleted; new ones are attached to the page's two axes.
    while (series.size() > qsizetype(rows.size())) {
        QLineSeries *last = series.takeLast();
        page.chart->removeSeries(last);
        delete last;
    }
    while (series.size() < qsizetype(rows.size())) {
        auto *s = new QLineSeries;
        page.chart->addSeries(s);
        s->attachAxis(page.timeAxis);
        s->attachAxis(page.rateAxis);
        series << s;
    }
    qint64 first = std::numeric_limits<qint64>::max();
    qint64 last = std::numeric_limits<qint64>::min();
    double top = 0;
    for (size_t k = 0; k < rows.size(); ++k) {
        const std::string &key = page.keyOfRow[size_t(rows[k])];
        QList<QPointF> points;
        if (column >= 0) {
            const auto found = page.history.find(key);
            if (found != page.history.end()) {
                for (const auto &[time, rates] : found->second) {
                    // A point whose rates are too short for the column, or whose rate for it is
                    // empty, is skipped.
                    if (size_t(column) >= rates.size() || !rates[size_t(column)])
                        continue;
                    const double value = *rates[size_t(column)];
                    points << QPointF(double(time - m_opened) / 1000.0, value);
                    first = std::min(first, time);
                    last = std::max(last, time);
                    top = std::max(top, value);
                }
            }
        }
        // The row's name: its first cells (index and, where there is one, the name).
        const int row = rows[k];
        QString name = fromText(page.model->Cell(row, 0));
        // The second cell is added to the name only when column 1 is not a rate and reads a
        // variable.
        if (page.model->columnCount() > 1 && !page.reader->Columns()[1].rate
            && page.reader->Columns()[1].variable >= 0)
            name += QStringLiteral(" ") + fromText(page.model->Cell(row, 1));
        series[qsizetype(k)]->setName(name);
        series[qsizetype(k)]->replace(points);
    }
    // The first minute from the opening on; later the points kept.
    if (first > last)
        last = QDateTime::currentMSecsSinceEpoch();
    // Example: with points from 30 s to 200 s after opening, the axis runs from 30 to 200. With
    // points only up to 40 s, or with none, it runs from 0 to at least 60.
    if (first > last || last - m_opened <= 60000) {
        first = m_opened;
        last = std::max(last, m_opened + 60000);
    }
    page.timeAxis->setRange(double(first - m_opened) / 1000.0, double(last - m_opened) / 1000.0);
    // The top is padded by a tenth, and applyNiceNumbers then rounds the range. With no positive
    // rate the axis runs from 0 to 1.
    page.rateAxis->setRange(0, top > 0 ? top * 1.1 : 1);
    page.rateAxis->applyNiceNumbers();
    page.chart->setTitle(rows.empty() ? QStringLiteral("Select rows to plot their rates") : QString());
}

// Writes the current page's state to the status bar: reading, failed, or rows and time, followed
// by the refresh setting when idle.
void TViewerForm::ShowStatus()
{
    const int index = CurrentPage();
    if (index < 0)
        return;
    const Page &page = m_pages[size_t(index)];
    // Pending rows are included, so the count grows during a read as batches arrive.
    const QString rows = QStringLiteral("%1 rows").arg(page.model->rowCount() + page.model->PendingRows());
    QString text;
    if (page.reader->Busy()) {
        text = page.finished == 0 ? QStringLiteral("Reading... %1").arg(rows) : QStringLiteral("Reading... ") + rows;
        ProgressBar_Fill->show();
    } else {
        ProgressBar_Fill->hide();
        if (!page.lastError.isEmpty())
            text = QStringLiteral("Read failed at %1: %2. The list shows the last values read.")
                       .arg(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")), page.lastError);
        else if (page.finished > 0)
            text = QStringLiteral("%1, read at %2").arg(rows, QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
    }
    if (!page.reader->Busy()) {
        if (CheckBox_Pause->isChecked())
            text += QStringLiteral(" - refresh paused");
        else
            text += QStringLiteral(" - refresh every %1 s").arg(SpinBox_Interval->value());
    }
    StatusText_->setText(text);
    // Red only for an error on an idle page. The style sheet is set only when it changes, not on
    // every call.
    const QString style = page.lastError.isEmpty() || page.reader->Busy() ? QString()
                                                                          : QStringLiteral("color: #b00000;");
    if (StatusText_->styleSheet() != style)
        StatusText_->setStyleSheet(style);
}

void TViewerForm::ApplyFilter(const QString &text)
{
    // Every page gets the same text, so a tab that is shown later is already filtered.
    for (Page &page : m_pages)
        if (QSortFilterProxyModel *proxy = page.model->Proxy())
            proxy->setFilterFixedString(text);
}

namespace {

// The shown rows of a list (through its proxy: filtered and sorted), only
// the selected ones when selectedOnly.
std::vector<std::vector<std::string>> shownRows(const KvSNMPListModel &model, const QTreeView &list,
                                                bool selectedOnly)
{
    // Rows come in the proxy's order, so they are filtered and sorted as on screen. The cells come
    // from the source model, by way of SourceRow, and a row that maps to no source row is skipped.
    std::vector<std::vector<std::string>> rows;
    const QAbstractItemModel *shown = list.model();
    const QItemSelectionModel *selection = list.selectionModel();
    for (int r = 0; r < shown->rowCount(); ++r) {
        const QModelIndex viewIndex = shown->index(r, 0);
        // isRowSelected is asked with the proxy's row number, because the selection model belongs
        // to the view.
        if (selectedOnly && !(selection && selection->isRowSelected(r, QModelIndex())))
            continue;
        const int row = model.SourceRow(viewIndex);
        if (row < 0)
            continue;
        std::vector<std::string> cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells.push_back(model.Cell(row, c));
        rows.push_back(std::move(cells));
    }
    return rows;
}

std::vector<std::string> headerOf(const KvSNMPListModel &model)
{
    std::vector<std::string> header;
    for (int c = 0; c < model.columnCount(); ++c)
        header.push_back(model.headerData(c, Qt::Horizontal).toString().toStdString());
    return header;
}

} // namespace

QString TViewerForm::CopyText() const
{
    const int index = CurrentPage();
    if (index < 0)
        return {};
    const Page &page = m_pages[size_t(index)];
    // With any selection only the selected shown rows are copied, otherwise all shown rows; a
    // header line comes first either way.
    const bool selected = page.list->selectionModel() && page.list->selectionModel()->hasSelection();
    // Uses KvRecordText with false, where the CSV export passes true.
    std::string text = KvRecordText(headerOf(*page.model), false);
    for (const std::vector<std::string> &row : shownRows(*page.model, *page.list, selected))
        text += KvRecordText(row, false);
    return fromText(text);
}

void TViewerForm::CopyRows()
{
    QApplication::clipboard()->setText(CopyText());
    statusBar()->showMessage(QStringLiteral("Copied to the clipboard."), 3000);
}

// Writes every shown row, ignoring the selection, under a header line. A failed open, a short
// write or a failed flush returns false, with the file's error text in *error when it is given.
// With no page there is no error text.
bool TViewerForm::ExportCsv(const QString &path, QString *error) const
{
    const int index = CurrentPage();
    if (index < 0)
        return false;
    const Page &page = m_pages[size_t(index)];
    std::string text = KvRecordText(headerOf(*page.model), true);
    for (const std::vector<std::string> &row : shownRows(*page.model, *page.list, false))
        text += KvRecordText(row, true);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(text.data(), qint64(text.size())) != qint64(text.size()) || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void TViewerForm::ExportRows()
{
    QString name = m_title;
    // A '/' in the title would make the suggested name a path, so it becomes '-'.
    name.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Export CSV"), name + QStringLiteral(".csv"),
                                                      QStringLiteral("CSV files (*.csv);;All files (*)"));
    // Cancelling the dialog gives an empty path, and nothing is written.
    if (path.isEmpty())
        return;
    QString error;
    if (ExportCsv(path, &error))
        statusBar()->showMessage(QStringLiteral("Exported to %1.").arg(path), 5000);
    else
        statusBar()->showMessage(QStringLiteral("Could not write %1: %2").arg(path, error), 10000);
}

// Adds the rows of the given keys to the current page's selection without clearing it. Unknown
// keys, and rows the filter hides, are skipped. Each key scans all shown rows to find its view
// row.
void TViewerForm::SelectKeys(const std::vector<std::string> &keys)
{
    const int index = CurrentPage();
    if (index < 0)
        return;
    Page &page = m_pages[size_t(index)];
    QItemSelectionModel *selection = page.list->selectionModel();
    QAbstractItemModel *shown = page.list->model();
    for (const std::string &key : keys) {
        const auto found = page.rowOfKey.find(key);
        if (found == page.rowOfKey.end())
            continue;
        for (int r = 0; r < shown->rowCount(); ++r)
            if (page.model->SourceRow(shown->index(r, 0)) == found->second)
                selection->select(shown->index(r, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
}

// Like the accessors below, it does not check the page index; it must be from 0 to one less than
// the number of parts.
KvSNMPListModel *TViewerForm::Model(int page) const
{
    return m_pages[size_t(page)].model;
}

QTreeView *TViewerForm::List(int page) const
{
    return m_pages[size_t(page)].list;
}

const KvViewerReader *TViewerForm::Reader(int page) const
{
    return m_pages[size_t(page)].reader;
}

int TViewerForm::ReadsFinished(int page) const
{
    return m_pages[size_t(page)].finished;
}

QString TViewerForm::LastError(int page) const
{
    return m_pages[size_t(page)].lastError;
}

QString TViewerForm::StatusText() const
{
    return StatusText_->text();
}

// Counts the current page's series, one per plotted row, or 0 when there is no page.
int TViewerForm::PlotSeries() const
{
    const int index = CurrentPage();
    return index < 0 ? 0 : int(m_pages[size_t(index)].chart->series().size());
}

// Sums the points of every series on the current page; the cast holds because only QLineSeries are
// added.
int TViewerForm::PlotPoints() const
{
    const int index = CurrentPage();
    int points = 0;
    if (index >= 0)
        for (QAbstractSeries *s : m_pages[size_t(index)].chart->series())
            points += int(static_cast<QLineSeries *>(s)->count());
    return points;
}
