#pragma once

#include "snmp/KvListColumns.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTimer>

#include <string>
#include <vector>

class QTreeView;

// The rows of a table read into a list: one row per table row, one column
// per variable of the list's column layout (KvListColumns), each cell the
// text KvCellText gave when the row arrived.
//
// Rows are taken at once but shown in batches: AddRow keeps the row pending
// and the rows pending are inserted together at most every BatchIntervalMs
// (less often once a batch costs the view more than a few milliseconds), so
// a view relayouts once per batch instead of once per row. Flush shows them
// at once (the end of a walk).
//
// AttachTo shows the model in a QTreeView (whose look KvStyleAsReport sets).
// The view sorts through a proxy, so a view row maps back to the model row it
// shows (SourceRow) and the model's rows keep their order and identity; the
// view is also the one whose columns the batches size.
class KvSNMPListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // Batches come at most every BatchIntervalMs, and further apart as the
    // list grows and each insertion costs the view more.
    static constexpr int BatchIntervalMs = 40;
    static constexpr int MaxBatchIntervalMs = 1000;

    explicit KvSNMPListModel(QObject *parent = nullptr);

    // Replaces the column layout (captions are the variables' labels) and
    // removes every row.
    void SetColumns(const KvSNMPVarList &list, std::vector<KvListColumn> columns);
    const std::vector<KvListColumn> &Columns() const { return m_columns; }
    // Takes the list's current values as a new last row, shown with the
    // next batch.
    void AddRow(const KvSNMPVarList &list);
    // Inserts the pending rows now.
    void Flush();
    // Removes every row, pending ones too.
    void Clear();

    // Rows whose cells the caller makes (the table viewer: rates beside the
    // values). Columns with variable -1 take their captions from here.
    void SetCaptions(const QStringList &captions);
    // A ready row of Columns().size() cells, shown with the next batch.
    void AddCells(std::vector<std::string> cells);
    // Replaces a shown row's cells; the view repaints only what changed.
    void SetRowCells(int row, std::vector<std::string> cells);
    // The proxy the view sorts and filters through (null before AttachTo).
    QSortFilterProxyModel *Proxy() const { return m_proxy; }
    int PendingRows() const;
    const std::string &Cell(int row, int column) const;
    // Copies a row's cells back into the value texts of their variables.
    void LoadRow(int row, KvSNMPVarList &list) const;

    // Shows the rows in the view through a sorting proxy; hidden columns
    // take no room there.
    void AttachTo(QTreeView *view);
    QTreeView *View() const;
    // The model row a view index shows; -1 for none.
    int SourceRow(const QModelIndex &viewIndex) const;
    // The model row selected in the view; -1 for none.
    int SelectedRow() const;
    // Sizes the view's shown columns to their header and the cells of the
    // rows in sight (a bounded number, never the whole list); the last
    // column takes the rest of the width.
    void SizeColumns();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // A batch was inserted; first: the first rows since the list was emptied.
    void RowsFlushed(bool first);

private:
    std::vector<KvListColumn> m_columns;
    QStringList m_captions;
    std::vector<std::string> m_cells;     // shown rows, row after row
    std::vector<std::string> m_pending;   // rows not inserted yet, the same way
    int m_rows = 0;
    QTimer m_batchTimer;
    QPointer<QTreeView> m_view;
    QPointer<QSortFilterProxyModel> m_proxy;
};

// Sorts cell texts with their numbers compared by value ("9" before "10",
// "10.0.0.9" before "10.0.0.10").
class KvListSortModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;
};
