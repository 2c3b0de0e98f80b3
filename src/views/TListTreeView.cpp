/*
 * Keeps, for each column, the widest cell text in pixels seen since the model was set, reset or
 * emptied, and uses it with the caption as a floor on that column's width. setModel swaps its
 * signal connections to the new model and measures the rows already there; rows inserted later are
 * measured as they arrive. sizeHintForColumn and FillLastColumn both use MinimumColumnWidth as
 * their lower bound. FillLastColumn runs on every resize and gives the rightmost shown column
 * whatever room the others leave.
 */
#include "views/TListTreeView.h"

#include <QHeaderView>
#include <QStyle>
#include <QTreeView>

#include <algorithm>
void TListTreeView::setModel(QAbstractItemModel *newModel)
{
    // The previous model's connections go first, so its rows can no longer be measured into
    // m_widest.
    for (const QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    QTreeView::setModel(newModel);
    // Widths measured for the previous model mean nothing for the new one.
    m_widest.clear();
    if (!newModel)
        return;
    m_modelConnections = {
        connect(newModel, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { MeasureRows(first, last); }),
        connect(newModel, &QAbstractItemModel::modelReset, this, [this] { m_widest.clear(); }),
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, [this] {
            // Removing some rows keeps the widths, so columns do not shrink while rows remain;
            // only an emptied list starts over.
            if (model() && model()->rowCount() == 0)
                m_widest.clear();
        }),
    };
    // On an empty model last is -1, so MeasureRows does nothing.
    MeasureRows(0, newModel->rowCount() - 1);
}

void TListTreeView::MeasureRows(int first, int last)
{
    const QAbstractItemModel *source = model();
    if (!source)
        return;
    const int columns = source->columnCount();
    // m_widest only grows, and new entries start at 0, which MinimumColumnWidth reads as "nothing
    // measured".
    if (int(m_widest.size()) < columns)
        m_widest.resize(size_t(columns), 0);
    const QFontMetrics metrics(font());
    // The rowCount bound stops a range that goes past the model's end.
    for (int row = first; row <= last && row < source->rowCount(); ++row)
        for (int c = 0; c < columns; ++c)
            m_widest[size_t(c)] = std::max(m_widest[size_t(c)],
                                           metrics.horizontalAdvance(source->index(row, c).data().toString()));
}

int TListTreeView::MinimumColumnWidth(int column) const
{
    const QAbstractItemModel *source = model();
    if (!source)
        return 0;
    const QString caption = source->headerData(column, Qt::Horizontal).toString();
    // A caption counts 8 pixels per character: "Name" gives 32, unless the header's own hint is
    // larger.
    int width = std::max(8 * int(caption.size()), header()->sectionSizeHint(column));
    if (column < int(m_widest.size()) && m_widest[size_t(column)] > 0) {
        // The delegate's margins around the text, and the grid line.
        const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
        width = std::max(width, m_widest[size_t(column)] + margin);
    }
    return width;
}

int TListTreeView::sizeHintForColumn(int column) const
{
    return std::max(QTreeView::sizeHintForColumn(column), MinimumColumnWidth(column));
}

void TListTreeView::FillLastColumn()
{
    // m_filling stops re-entry: resizeSection emits sectionResized, which TListViewPanel connects
    // back to this method.
    if (m_filling || !model())
        return;
    QHeaderView *head = header();
    int last = -1;
    int used = 0;
    // The walk goes in visual order, so last ends as the rightmost shown section and used sums
    // only the shown sections before it.
    for (int visual = 0; visual < head->count(); ++visual) {
        const int logical = head->logicalIndex(visual);
        if (head->isSectionHidden(logical) || head->sectionSize(logical) == 0)
            continue;
        if (last >= 0)
            used += head->sectionSize(last);
        last = logical;
    }
    if (last < 0)
        return;
    // With a 600-pixel viewport and 450 used, the last column gets 150, or its minimum if that is
    // larger, and then the view scrolls sideways.
    const int wanted = std::max(MinimumColumnWidth(last), viewport()->width() - used);
    // Skipping an unchanged size avoids a needless sectionResized.
    if (head->sectionSize(last) == wanted)
        return;
    m_filling = true;
    head->resizeSection(last, wanted);
    m_filling = false;
}

void TListTreeView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    // The base call comes first, so viewport()->width() is already the new width.
    FillLastColumn();
}
