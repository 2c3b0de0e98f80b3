/*
 * Holds a table's rows as one flat row-major vector of cell texts and shows them in a QTreeView
 * through a KvListSortModel proxy. AddRow and AddCells append whole rows to m_pending and start a
 * single-shot timer. Flush then inserts them into m_cells in one insertion and spaces the next
 * batch by ten times that batch's cost, clamped to 40–1000 ms. SetColumns fixes the row width and
 * must come before rows are added, because the column count is the stride for every cell index.
 * Clear resets the rows and the batch interval.
 */
#include "binding/KvSNMPListModel.h"

#include <QElapsedTimer>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>

#include <algorithm>

namespace {

// The wait for the next batch in multiples of the last batch's cost.
constexpr qint64 kBatchCostFactor = 10;

// Only '0'–'9' count, so every digit run compares as a plain ASCII digit string.
bool isAsciiDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Texts compared character by character, runs of digits by their value.
int naturalCompare(const QString &a, const QString &b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        if (isAsciiDigit(a[i]) && isAsciiDigit(b[j])) {
            // Leading zeros are skipped while keeping the last digit, so "007" and "7" both
            // compare as "7" and "000" compares as "0".
            while (i + 1 < a.size() && a[i] == QLatin1Char('0') && isAsciiDigit(a[i + 1]))
                ++i;
            while (j + 1 < b.size() && b[j] == QLatin1Char('0') && isAsciiDigit(b[j + 1]))
                ++j;
            qsizetype endA = i;
            qsizetype endB = j;
            while (endA < a.size() && isAsciiDigit(a[endA]))
                ++endA;
            while (endB < b.size() && isAsciiDigit(b[endB]))
                ++endB;
            // Once zeros are stripped, the longer run is the larger number: "10" (two digits)
            // sorts after "9" (one digit).
            if (endA - i != endB - j)
                return endA - i < endB - j ? -1 : 1;
            // Runs of equal length compare digit by digit, which matches their numeric order: "12"
            // sorts before "19".
            const int digits = QStringView(a).mid(i, endA - i).compare(QStringView(b).mid(j, endB - j));
            if (digits != 0)
                return digits;
            i = endA;
            j = endB;
            continue;
        }
        if (a[i] != b[j])
            return a[i] < b[j] ? -1 : 1;
        ++i;
        ++j;
    }
    return (a.size() - i) == (b.size() - j) ? 0 : (a.size() - i) < (b.size() - j) ? -1 : 1;
}

} // namespace

KvSNMPListModel::KvSNMPListModel(QObject *parent)
    : QAbstractTableModel(parent)
{
    // Single-shot: rows that arrive during the wait are gathered into one batch, and the next row
    // after a flush starts a new wait.
    m_batchTimer.setSingleShot(true);
    m_batchTimer.setInterval(BatchIntervalMs);
    connect(&m_batchTimer, &QTimer::timeout, this, &KvSNMPListModel::Flush);
}

void KvSNMPListModel::SetColumns(const KvSNMPVarList &list, std::vector<KvListColumn> columns)
{
    // The column count changes, so the model resets instead of signalling changes. Pending rows
    // are dropped because they were built with the old width.
    beginResetModel();
    m_batchTimer.stop();
    m_columns = std::move(columns);
    m_captions.clear();
    for (const KvListColumn &column : m_columns)
        m_captions << (column.variable >= 0 && column.variable < list.Count()
                           ? QString::fromStdString(list.Row(column.variable).label) : QString());
    m_cells.clear();
    m_pending.clear();
    m_rows = 0;
    endResetModel();
    if (!m_view)
        return;
    QHeaderView *header = m_view->header();
    for (int c = 0; c < int(m_columns.size()); ++c) {
        const bool hidden = m_columns[size_t(c)].hidden;
        // Hidden columns are fixed at width 0 so they cannot be dragged open. Shown columns stay
        // resizable and start at their content width.
        header->setSectionResizeMode(c, hidden ? QHeaderView::Fixed : QHeaderView::Interactive);
        header->setSectionHidden(c, hidden);
        if (hidden)
            header->resizeSection(c, 0);
        else
            m_view->resizeColumnToContents(c);
    }
}

void KvSNMPListModel::AddRow(const KvSNMPVarList &list)
{
    for (const KvListColumn &column : m_columns)
        m_pending.push_back(column.variable >= 0 && column.variable < list.Count()
                                ? KvCellText(list.Row(column.variable)) : std::string());
    if (m_columns.empty())
        return;
    // A running timer is left alone, so a steady stream of rows still flushes once per interval
    // instead of being postponed again and again.
    if (!m_batchTimer.isActive())
        m_batchTimer.start();
}

int KvSNMPListModel::PendingRows() const
{
    // For example, 12 pending cells with 3 columns make 4 rows.
    return m_columns.empty() ? 0 : int(m_pending.size() / m_columns.size());
}

void KvSNMPListModel::Flush()
{
    m_batchTimer.stop();
    const int count = PendingRows();
    if (count == 0)
        return;
    // Tells listeners whether this batch is the first since Clear or SetColumns emptied the list.
    const bool first = m_rows == 0;
    QElapsedTimer cost;
    cost.start();
    // The new rows go at the end. With 100 rows shown and 4 pending, they become rows 100 to 103.
    beginInsertRows(QModelIndex(), m_rows, m_rows + count - 1);
    // When nothing is shown yet, the pending cells are swapped in without copying.
    if (m_cells.empty())
        m_cells.swap(m_pending);
    else
        m_cells.insert(m_cells.end(), std::make_move_iterator(m_pending.begin()),
                       std::make_move_iterator(m_pending.end()));
    m_pending.clear();
    m_rows += count;
    endInsertRows();
    // The view lays out all its rows again for an insertion; done here, it is
    // part of the cost below instead of a later event.
    if (m_view)
        m_view->doItemsLayout();
    // That cost grows with the rows: the next batch waits so long that the
    // view takes about a tenth of the time the walk has.
    m_batchTimer.setInterval(int(std::clamp<qint64>(kBatchCostFactor * cost.elapsed(), BatchIntervalMs,
                                                    MaxBatchIntervalMs)));
    emit RowsFlushed(first);
}

void KvSNMPListModel::Clear()
{
    m_batchTimer.stop();
    // The interval returns to its base so that a new walk starts with quick batches.
    m_batchTimer.setInterval(BatchIntervalMs);
    m_pending.clear();
    // With no rows shown, only the pending rows are dropped and no remove signal is sent.
    if (m_rows == 0)
        return;
    beginRemoveRows(QModelIndex(), 0, m_rows - 1);
    m_cells.clear();
    // Releases the memory of a large list instead of keeping its capacity.
    m_cells.shrink_to_fit();
    m_rows = 0;
    endRemoveRows();
}

void KvSNMPListModel::SetCaptions(const QStringList &captions)
{
    // Captions beyond the column count are ignored, and missing ones leave the current captions as
    // they are.
    for (int c = 0; c < captions.size() && c < m_captions.size(); ++c)
        m_captions[c] = captions[c];
    if (!m_captions.isEmpty())
        emit headerDataChanged(Qt::Horizontal, 0, int(m_captions.size()) - 1);
}

void KvSNMPListModel::AddCells(std::vector<std::string> cells)
{
    if (m_columns.empty())
        return;
    // Pads with empty cells or truncates to the column count, so m_pending stays whole rows.
    cells.resize(m_columns.size());
    m_pending.insert(m_pending.end(), std::make_move_iterator(cells.begin()), std::make_move_iterator(cells.end()));
    if (!m_batchTimer.isActive())
        m_batchTimer.start();
}

void KvSNMPListModel::SetRowCells(int row, std::vector<std::string> cells)
{
    // Rows not yet inserted, or out of range, are ignored.
    if (row < 0 || row >= m_rows)
        return;
    cells.resize(m_columns.size());
    int first = -1;
    int last = -1;
    for (size_t c = 0; c < cells.size(); ++c) {
        std::string &cell = m_cells[size_t(row) * m_columns.size() + c];
        if (cell == cells[c])
            continue;
        cell = std::move(cells[c]);
        if (first < 0)
            first = int(c);
        last = int(c);
    }
    // The range runs from the first changed column to the last changed one. Changes in columns 1
    // and 4 report 1 to 4.
    if (first >= 0)
        emit dataChanged(index(row, first), index(row, last), {Qt::DisplayRole});
}

const std::string &KvSNMPListModel::Cell(int row, int column) const
{
    // With 3 columns, row 2 column 1 is element 7. There is no range check, so the caller must
    // stay within the shown rows and columns.
    return m_cells[size_t(row) * m_columns.size() + size_t(column)];
}

void KvSNMPListModel::LoadRow(int row, KvSNMPVarList &list) const
{
    if (row < 0 || row >= m_rows)
        return;
    for (int c = 0; c < int(m_columns.size()); ++c) {
        const int variable = m_columns[size_t(c)].variable;
        // Columns without a valid variable have nothing to write back.
        if (variable < 0 || variable >= list.Count())
            continue;
        KvSNMPVarRow &target = list.Row(variable);
        target.value = KvCellValue(target, Cell(row, c));
    }
}

int KvSNMPListModel::rowCount(const QModelIndex &parent) const
{
    // A flat table: no index has child rows.
    return parent.isValid() ? 0 : m_rows;
}

int KvSNMPListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant KvSNMPListModel::data(const QModelIndex &index, int role) const
{
    // Only the display role is served; any other role or an out-of-range index gives an empty
    // QVariant.
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= m_rows
        || index.column() >= int(m_columns.size()))
        return QVariant();
    return QString::fromStdString(Cell(index.row(), index.column()));
}

QVariant KvSNMPListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_captions.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_captions[section];
}

// ---- The view --------------------------------------------------------------------

void KvSNMPListModel::AttachTo(QTreeView *view)
{
    // The view is stored even when it is null, and SetColumns, Flush and SizeColumns use it only
    // when it is set.
    m_view = view;
    if (!view)
        return;
    QAbstractItemModel *previous = view->model();
    // Each call makes a new proxy, parented to the view so that it lives as long as the view.
    auto *proxy = new KvListSortModel(view);
    proxy->setSourceModel(this);
    m_proxy = proxy;
    view->setModel(proxy);
    // Only an earlier KvListSortModel that this view owns is deleted. deleteLater runs after
    // setModel, so the view no longer uses it. Other models are left to their owners.
    if (previous && previous->parent() == view && qobject_cast<KvListSortModel *>(previous))
        previous->deleteLater();
}

QTreeView *KvSNMPListModel::View() const
{
    return m_view;
}

int KvSNMPListModel::SourceRow(const QModelIndex &viewIndex) const
{
    if (!viewIndex.isValid())
        return -1;
    // Accepts both a proxy index and an index of this model directly. An index from any other
    // model gives -1.
    const QModelIndex source = m_proxy && viewIndex.model() == m_proxy ? m_proxy->mapToSource(viewIndex) : viewIndex;
    return source.isValid() && source.model() == this ? source.row() : -1;
}

int KvSNMPListModel::SelectedRow() const
{
    if (!m_view || !m_view->selectionModel())
        return -1;
    const QModelIndexList selected = m_view->selectionModel()->selectedIndexes();
    // Every selected index of one row maps to the same model row, so the first one is enough.
    return selected.isEmpty() ? -1 : SourceRow(selected.first());
}

void KvSNMPListModel::SizeColumns()
{
    if (!m_view)
        return;
    for (int c = 0; c < int(m_columns.size()); ++c)
        if (!m_columns[size_t(c)].hidden)
            m_view->resizeColumnToContents(c);
}

// ---- Sorting -------------------------------------------------------------

bool KvListSortModel::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // Compares the two cells' display texts, so a header click orders numbers inside the texts by
    // value.
    return naturalCompare(left.data().toString(), right.data().toString()) < 0;
}
