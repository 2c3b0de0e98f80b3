#pragma once

#include <QTreeView>

#include <vector>

// The list view of a list panel: a column is never narrower than the wider
// of its caption (at least 8 pixels per character) and the widest cell it
// has held since the list was last emptied, whatever sizes it to contents;
// the last shown column takes the room left and never less than that.
class TListTreeView : public QTreeView
{
    Q_OBJECT

public:
    using QTreeView::QTreeView;
    void setModel(QAbstractItemModel *model) override;
    int sizeHintForColumn(int column) const override;
    // The narrowest width column may have: caption and widest cell.
    int MinimumColumnWidth(int column) const;
    void FillLastColumn();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void MeasureRows(int first, int last);

    std::vector<int> m_widest;   // widest cell text per column, in pixels
    std::vector<QMetaObject::Connection> m_modelConnections;
    bool m_filling = false;
};
