#include "binding/KvReportView.h"

#include <QHeaderView>
#include <QPainter>
#include <QTreeView>

namespace {

// Rows the column sizing looks at, those in sight first.
constexpr int kSizingRows = 200;

} // namespace

void KvStyleAsReport(QTreeView *view)
{
    view->setItemDelegate(new KvGridLineDelegate(view));
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setRootIsDecorated(false);
    view->setItemsExpandable(false);
    view->setUniformRowHeights(true);
    view->setAllColumnsShowFocus(true);
    // The selection keeps its colours when the list loses the focus.
    QPalette palette = view->palette();
    for (QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText})
        palette.setColor(QPalette::Inactive, role, palette.color(QPalette::Active, role));
    view->setPalette(palette);
    QHeaderView *header = view->header();
    header->setMinimumSectionSize(0);
    header->setStretchLastSection(true);
    header->setResizeContentsPrecision(kSizingRows);
    // Unsorted until a header is clicked: the rows in the device's order.
    header->setSortIndicator(-1, Qt::AscendingOrder);
    view->setSortingEnabled(true);
}

void KvGridLineDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    QStyledItemDelegate::paint(painter, option, index);
    painter->save();
    painter->setPen(option.palette.color(QPalette::Mid));
    const QRect r = option.rect;
    painter->drawLine(r.topRight(), r.bottomRight());
    painter->drawLine(r.bottomLeft(), r.bottomRight());
    painter->restore();
}
