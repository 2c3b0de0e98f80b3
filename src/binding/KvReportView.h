#pragma once

#include <QStyledItemDelegate>

class QTreeView;

// The look of a list read from the device, set on the view that shows it
// (the model only holds the rows): no root decoration, whole-row single
// selection that stays readable without the focus, grid lines, uniform row
// heights, no editing in place, the last column taking the rest of the
// width, column sizing that looks at a bounded number of rows, and sorting
// by a header click (unsorted until then: the rows in the device's order).
void KvStyleAsReport(QTreeView *view);

// Draws each cell's right and bottom edge, the grid of a report list, over
// the style's own cell (whose selection colours stay as they are).
class KvGridLineDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
};
