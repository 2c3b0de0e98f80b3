/*
 * Builds a panel holding one TListTreeView, attaches it to the request's list model, and starts it
 * at a width guessed from the column captions. After each batch of rows the model flushes, every
 * shown column is raised to its minimum width and the last column refills the rest. After the
 * first batch, WidenToColumns may widen the top-level window until all columns fit. ArrangeCtrlBtn
 * chooses which of the shared buttons a list shows.
 */
#include "views/TListViewPanel.h"

#include "binding/KvSNMPListModel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "views/TCtrlBtnPanel.h"
#include "views/TListTreeView.h"

#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QStyle>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
TListViewPanel::TListViewPanel(QWidget *parent, KvSNMPRequest2Edits *request)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *listView = new TListTreeView(this);
    // The typed listView is kept for the lambdas, which need MinimumColumnWidth; m_listView holds
    // it as a plain QTreeView.
    m_listView = listView;
    m_listView->setObjectName(QStringLiteral("ListView"));
    layout->addWidget(m_listView);
    if (request) {
        // The model is only known once the view is attached; without a request there is no model
        // and no batch handling.
        request->AttachListView(m_listView, false);
        m_listModel = request->ListModel();
    }
    // Columns fit their widest cell: the last one too (it fills the rest).
    m_listView->header()->setStretchLastSection(false);
    if (m_listModel) {
        // After the model's own sizing of a batch: no column below its minimum.
        connect(m_listModel, &KvSNMPListModel::RowsFlushed, this, [this, listView](bool first) {
            QHeaderView *header = listView->header();
            // Hidden and zero-width sections are skipped, so they stay hidden.
            for (int c = 0; c < header->count(); ++c)
                if (!header->isSectionHidden(c) && header->sectionSize(c) > 0)
                    header->resizeSection(c, std::max(header->sectionSize(c), listView->MinimumColumnWidth(c)));
            listView->FillLastColumn();
            if (first)
                WidenToColumns();
        });
    }
    // Any section resize, whether dragged by hand or done by the loop above, refills the last
    // column; FillLastColumn's own guard stops the recursion.
    connect(m_listView->header(), &QHeaderView::sectionResized, listView, [listView] { listView->FillLastColumn(); });
    int width = 2 * m_listView->frameWidth();
    for (int c = 0; m_listModel && c < m_listModel->columnCount(); ++c)
        width += 8 * int(m_listModel->headerData(c, Qt::Horizontal).toString().size());
    // Three 10-character captions with a 1-pixel frame give 2 + 240 = 242 pixels wide; the width
    // is capped at 450 and the height is set to 350.
    resize(std::min(width, 450), 350);
}

// After the first rows: the window grows (up to the width a view form may
// have) until every column is in sight, never narrower than it opened.
void TListViewPanel::WidenToColumns()
{
    // The constructor creates m_listView as a TListTreeView, so the cast holds.
    auto *view = static_cast<TListTreeView *>(m_listView);
    QHeaderView *header = view->header();
    int needed = 0;
    int last = -1;
    // This is the same visual-order walk as FillLastColumn: needed sums the shown sections before
    // the rightmost one.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical) || header->sectionSize(logical) == 0)
            continue;
        if (last >= 0)
            needed += header->sectionSize(last);
        last = logical;
    }
    if (last < 0)
        return;
    // The last column counts at its minimum, because FillLastColumn stretches it to any room there
    // is.
    needed += view->MinimumColumnWidth(last);
    // After the first batch the scroll bar may not be shown yet, so its need is estimated from the
    // row count times the first row's height.
    if (view->verticalScrollBar()->isVisible() || view->model()->rowCount() * view->sizeHintForRow(0)
                                                     > view->viewport()->height())
        needed += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const int missing = needed - view->viewport()->width();
    QWidget *top = window();
    // Nothing grows when the columns already fit or when the panel is its own window.
    if (missing <= 0 || !top || top == this)
        return;
    // A 500-pixel window that is 400 short grows to min(900, 800) = 800; a window already wider
    // than MaxWindowWidth stays as it is.
    const int width = std::min(top->width() + missing, std::max(top->width(), MaxWindowWidth));
    if (width > top->width())
        top->resize(width, top->height());
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel *buttons)
{
    buttons->countBox->show();
    buttons->samplesLabel->show();
    buttons->refreshButton->show();
    buttons->editButton->show();
    // Edit and delete start disabled and are enabled by a row selection elsewhere.
    buttons->editButton->setEnabled(false);
    buttons->deleteButton->setEnabled(false);
    buttons->setButton->hide();
    // Add and delete show only once a status text has been set for them.
    buttons->addButton->setVisible(!addStatusText.empty());
    buttons->deleteButton->setVisible(!deleteStatusText.empty());
    buttons->checkAllButton->hide();
    buttons->clearChecksButton->hide();
    buttons->stopButton->hide();
    buttons->closeButton->show();
    // Layout comes after all visibility changes, so it places only the shown buttons.
    buttons->Layout();
}
