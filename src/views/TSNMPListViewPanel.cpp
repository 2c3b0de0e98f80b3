/*
 * Shows a table's rows in a TListViewPanel and edits a single row in a modal dialog that borrows
 * the inherited edits panel. Clicking a row enables edit and delete, a double click can open the
 * edit dialog, and hovering shows every cell of the row as a tooltip. RunRowDialog moves
 * m_editsPanel into a temporary dialog, adjusts its rows for adding or editing, and afterwards
 * puts everything back and refreshes the list. SetAddStatus and SetDeleteStatus name a combo row
 * and the value that add and Delete write into it; Delete sends only the index rows and that
 * status.
 */
#include "views/TSNMPListViewPanel.h"

#include "binding/KvSNMPListModel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvException.h"
#include "views/KvAddressText.h"
#include "views/KvPanelControls.h"
#include "views/TCtrlBtnPanel.h"
#include "views/TEditsPanel.h"
#include "views/TListViewPanel.h"
#include "views/TSNMPEditorPanel.h"
#include "views/TSNMPPanel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStatusBar>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
TSNMPListViewPanel::TSNMPListViewPanel(QWidget *owner, KvSNMPRequest2Edits *request)
    : TSNMPEditorPanel(owner, request)
{
    // The default hook clears the edits, so the add dialog opens empty; a caller may replace it.
    beforeAdd = [this](QPushButton *) { m_editsPanel->ClearValues(); };
    m_listPanel = new TListViewPanel(m_clientPanel, request);
    QTreeView *view = m_listPanel->ListView();
    // With mouse tracking, MouseMove reaches the event filter without a pressed button, so the
    // tooltip follows the pointer.
    view->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
    connect(view, &QTreeView::clicked, this, [this](const QModelIndex &index) { ListClicked(index); });
    connect(view, &QTreeView::doubleClicked, this, [this, view](const QModelIndex &index) {
        // The double click edits only when the row is selected, double-click editing is on and the
        // edit button is enabled.
        if (index.isValid() && view->selectionModel()->isRowSelected(index.row(), index.parent())
            && m_doubleClickEdits && m_buttons->editButton->isEnabled())
            EditDialog();
    });
    if (KvSNMPListModel *model = m_listPanel->ListModel()) {
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { UpdateCount(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateCount(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { UpdateCount(); });
    }

    // The base panel's refresh connection is replaced, so a refresh also disables edit and delete
    // and updates the count.
    disconnect(m_refreshConnection);
    m_refreshConnection = connect(m_buttons->refreshButton, &QPushButton::clicked, this, [this] { ListRefresh(); });
    connect(m_buttons->editButton, &QPushButton::clicked, this, [this] { EditDialog(); });
    connect(m_buttons->addButton, &QPushButton::clicked, this, [this] { AddDialog(); });
    connect(m_buttons->deleteButton, &QPushButton::clicked, this, [this] { Delete(); });

    bool anyEditable = false;
    for (int i = 0; request && i < request->request.variables.Count(); ++i)
        anyEditable = anyEditable || request->request.variables.IsEditable(i);
    // With no editable variable, the edit button stays hidden through every ArrangeListButtons.
    m_editHidden = !anyEditable;
    ArrangeListButtons();
    // The edits panel is shown only inside a row dialog; the list is this panel's content.
    m_editsPanel->hide();
    SetContent(m_listPanel);
}

TSNMPListViewPanel::~TSNMPListViewPanel()
{
    // The list goes away with the children: no count or hint updates then.
    QTreeView *view = m_listPanel->ListView();
    if (KvSNMPListModel *model = m_listPanel->ListModel())
        model->disconnect(this);
    view->disconnect(this);
    // The filter is taken off the viewport, which outlives this destructor's body until the
    // children go.
    view->viewport()->removeEventFilter(this);
}

void TSNMPListViewPanel::SetAddStatus(int row, const std::string &text)
{
    auto *combo = row >= 0 && row < int(m_editsPanel->items.size())
        ? qobject_cast<QComboBox *>(m_editsPanel->items[size_t(row)].valueControl) : nullptr;
    // The text must be one of the combo's entries, or the row is not a combo at all; either case
    // throws.
    if (!combo || combo->findText(QString::fromStdString(text)) < 0)
        throw KvException("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" + text);
    m_listPanel->addStatusRow = row;
    m_listPanel->addStatusText = text;
    // ArrangeCtrlBtn shows the add button only while addStatusText is non-empty, which this call
    // has just made so.
    m_buttons->SetShown(m_buttons->addButton, true);
}

void TSNMPListViewPanel::SetDeleteStatus(int row, const std::string &text)
{
    auto *combo = row >= 0 && row < int(m_editsPanel->items.size())
        ? qobject_cast<QComboBox *>(m_editsPanel->items[size_t(row)].valueControl) : nullptr;
    if (!combo || combo->findText(QString::fromStdString(text)) < 0)
        throw KvException("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:" + text);
    m_listPanel->deleteStatusRow = row;
    m_listPanel->deleteStatusText = text;
    m_buttons->SetShown(m_buttons->deleteButton, true);
}

void TSNMPListViewPanel::HideEditButton(bool doubleClickEdits)
{
    // m_editHidden makes ArrangeListButtons hide the button again after every rearrangement.
    m_doubleClickEdits = doubleClickEdits;
    m_editHidden = true;
    m_buttons->SetShown(m_buttons->editButton, false);
}

void TSNMPListViewPanel::ArrangeListButtons()
{
    m_listPanel->ArrangeCtrlBtn(m_buttons);
    // TListViewPanel::ArrangeCtrlBtn shows the edit button, so it is hidden again here when
    // required.
    if (m_editHidden)
        m_buttons->SetShown(m_buttons->editButton, false);
}

void TSNMPListViewPanel::ColumnsFromRows()
{
    if (!m_request)
        return;
    m_request->SetListColumns(KvRowOrderColumns(m_request->request.variables, 2));
}

void TSNMPListViewPanel::ListRefresh()
{
    if (!m_request)
        return;
    // A click during a running asynchronous request is ignored.
    if (m_request->asynchronous && m_request->busy)
        return;
    // Edit and delete stay disabled until a row is clicked again.
    m_buttons->editButton->setEnabled(false);
    m_buttons->deleteButton->setEnabled(false);
    Refresh();
    UpdateCount();
}

void TSNMPListViewPanel::UpdateCount()
{
    KvSNMPListModel *model = m_listPanel->ListModel();
    m_buttons->countBox->setText(QString::number(model ? model->rowCount() : 0));
}

void TSNMPListViewPanel::ListClicked(const QModelIndex &index)
{
    QItemSelectionModel *selection = m_listPanel->ListView()->selectionModel();
    const bool selected = index.isValid() && selection && selection->isRowSelected(index.row(), index.parent());
    m_buttons->editButton->setEnabled(selected);
    m_buttons->deleteButton->setEnabled(selected);
    // A click that leaves no row selected clears the edits, so an add starts from an empty form.
    if (!selected)
        m_editsPanel->ClearValues();
}

bool TSNMPListViewPanel::eventFilter(QObject *watched, QEvent *event)
{
    QTreeView *view = m_listPanel->ListView();
    if (watched == view->viewport()) {
        if (event->type() == QEvent::MouseMove)
            SetHint(view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        else if (event->type() == QEvent::MouseButtonPress
                 && !view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isValid())
            QMetaObject::invokeMethod(this, [this] { ListClicked(QModelIndex()); }, Qt::QueuedConnection);
    }
    // The event is passed on, never consumed, so the view still gets every mouse event.
    return TSNMPEditorPanel::eventFilter(watched, event);
}

// "  (00:1A:2B:3C:4D:5E)" after a cell that holds an address in another form.
QString TSNMPListViewPanel::ReadableSuffix(int column, const QString &cell) const
{
    const KvSNMPListModel *model = m_listPanel->ListModel();
    // The model's column maps to a variable row of the request; an unknown column or row gives no
    // suffix.
    if (!model || !m_request || column < 0 || column >= int(model->Columns().size()))
        return {};
    const int variable = model->Columns()[size_t(column)].variable;
    const KvSNMPVarList &list = m_request->request.variables;
    if (variable < 0 || variable >= list.Count())
        return {};
    const std::string readable =
        KvReadableAddress(list.Row(variable).syntax, list.Row(variable).label, cell.toStdString());
    // An empty readable form adds nothing to the cell.
    return readable.empty() ? QString() : QStringLiteral("  (") + QString::fromStdString(readable) + QLatin1Char(')');
}

void TSNMPListViewPanel::SetHint(const QModelIndex &index)
{
    QTreeView *view = m_listPanel->ListView();
    const QAbstractItemModel *model = index.model();
    if (!index.isValid() || !model) {
        view->setToolTip(QString());
        return;
    }
    const int columns = model->columnCount(index.parent());
    auto caption = [model](int c) { return model->headerData(c, Qt::Horizontal).toString(); };
    int longest = 0;
    for (int c = 0; c < columns; ++c)
        longest = std::max(longest, int(caption(c).size()));
    QStringList lines;
    for (int c = 0; c < columns; ++c) {
        const QString cell = index.siblingAtColumn(c).data().toString();
        lines << caption(c) + QString(longest - int(caption(c).size()), QLatin1Char('\t')) + QStringLiteral("  ")
                + cell + ReadableSuffix(c, cell);
    }
    view->setToolTip(lines.join(QLatin1Char('\n')));
}

void TSNMPListViewPanel::AddDialog()
{
    // The hooks run around the dialog; without hooks only the dialog runs.
    if (beforeAdd)
        beforeAdd(m_buttons->addButton);
    RunRowDialog(true);
    if (afterAdd)
        afterAdd(m_buttons->addButton);
}

void TSNMPListViewPanel::EditDialog()
{
    if (beforeEdit)
        beforeEdit(m_buttons->editButton);
    RunRowDialog(false);
    if (afterEdit)
        afterEdit(m_buttons->editButton);
}

void TSNMPListViewPanel::RunRowDialog(bool adding)
{
    // m_rowDialog blocks a second dialog while one is open.
    if (!m_request || m_rowDialog)
        return;
    QWidget *host = m_hostForm ? m_hostForm.data() : window();
    QDialog dialog(host);
    // The rows move into the dialog: the same font keeps their label column
    // as wide as its longest text.
    dialog.setFont(host->font());
    m_rowDialog = &dialog;
    std::string caption = pageCaption.empty() ? host->windowTitle().toStdString() : pageCaption + addressText;
    dialog.setWindowTitle(QString::fromStdString(caption + (adding ? " (Add)" : " (Edit)")));
    // The request's constraint owner is the dialog for its lifetime and goes back to host
    // afterwards.
    m_request->SetConstraintOwner(&dialog);

    TSNMPPanel inner(&dialog, this, m_request);
    QPushButton *set = inner.Buttons()->setButton;
    // Tag 1 makes Apply close the dialog after a write that went through.
    SetKvTag(set, 1);
    // Apply runs on this panel, whose m_editsPanel rows are the ones now shown in the dialog.
    QObject::connect(set, &QPushButton::clicked, &dialog, [this, set] { Apply(set); });
    QObject::connect(inner.Buttons()->checkAllButton, &QPushButton::clicked, &dialog, [this] { CheckAll(); });
    QObject::connect(inner.Buttons()->clearChecksButton, &QPushButton::clicked, &dialog, [this] { ClearChecks(); });

    KvSNMPVarList &list = m_request->request.variables;
    std::vector<sSetComponentsProperties> &items = m_editsPanel->items;
    struct Removed
    {
        QComboBox *combo;
        int position;
        QString text;
        int row;
    };
    std::vector<Removed> removed;
    std::vector<int> hiddenRows;
    // When adding, the index rows become editable, with their check boxes disabled.
    if (adding) {
        for (int i = 0; i < int(items.size()); ++i) {
            if (!list.IsIndexRow(i))
                continue;
            m_editsPanel->SetEditableLook(i, true);
            items[size_t(i)].checkBox->setEnabled(false);
            items[size_t(i)].valueControl->setEnabled(true);
        }
        // Edits of rows with a bit editor become read-only while adding.
        for (sSetComponentsProperties &item : items)
            if (item.bitEditor)
                if (auto *edit = qobject_cast<QLineEdit *>(item.valueControl))
                    edit->setReadOnly(true);
        const int statusRow = m_listPanel->addStatusRow;
        // The add-status row is fixed: checked, disabled, and set to the add status value.
        if (statusRow >= 0 && statusRow < int(items.size())) {
            sSetComponentsProperties &item = items[size_t(statusRow)];
            item.valueControl->setEnabled(false);
            item.checkBox->setChecked(true);
            item.checkBox->setEnabled(false);
            if (auto *combo = qobject_cast<QComboBox *>(item.valueControl))
                combo->setCurrentIndex(combo->findText(QString::fromStdString(m_listPanel->addStatusText)));
        }
    } else {
        // When editing, non-editable rows and index rows get the read-only look.
        for (int i = 0; i < int(items.size()); ++i) {
            if (!list.IsEditable(i) || list.IsIndexRow(i))
                m_editsPanel->SetReadOnlyLook(i);
            else
                m_editsPanel->SetEditableLook(i, false);
        }
        // Both status values are taken out of their combos when editing, so neither can be chosen
        // by hand.
        const std::pair<int, std::string> statuses[] = {
            {m_listPanel->addStatusRow, m_listPanel->addStatusText},
            {m_listPanel->deleteStatusRow, m_listPanel->deleteStatusText},
        };
        for (const auto &[row, text] : statuses) {
            if (row < 0 || row >= int(items.size()) || text.empty())
                continue;
            auto *combo = qobject_cast<QComboBox *>(items[size_t(row)].valueControl);
            const int position = combo ? combo->findText(QString::fromStdString(text)) : -1;
            if (position < 0)
                continue;
            const QString current = combo->currentText();
            combo->removeItem(position);
            // The current choice is kept if it is still in the combo.
            if (combo->findText(current) >= 0)
                combo->setCurrentIndex(combo->findText(current));
            // The position is kept so the entry returns to the same place.
            removed.push_back({combo, position, QString::fromStdString(text), row});
        }
        for (const Removed &r : removed) {
            // A combo left with no entries hides its row, once per row.
            if (r.combo->count() == 0
                && std::find(hiddenRows.begin(), hiddenRows.end(), r.row) == hiddenRows.end()) {
                m_editsPanel->HideItem(r.row);
                hiddenRows.push_back(r.row);
            }
        }
    }

    // The edits panel's buttons go onto the dialog's bar, without refresh.
    m_editsPanel->ArrangeCtrlBtn(inner.Buttons());
    inner.Buttons()->SetShown(inner.Buttons()->refreshButton, false);
    m_editsPanel->LayoutRows();
    inner.SetContent(m_editsPanel);
    inner.FitForm(&dialog);
    if (adding) {
        // After adding, no row is selected, so edit and delete start disabled.
        m_listPanel->ListView()->clearSelection();
        m_buttons->editButton->setEnabled(false);
        m_buttons->deleteButton->setEnabled(false);
    }

    // The dialog is modal, so every restore below runs only after it closes.
    dialog.exec();

    m_editsPanel->hide();
    static_cast<QVBoxLayout *>(inner.ClientPanel()->layout())->removeWidget(m_editsPanel);
    // The panel goes back to this panel's client area, hidden and scrolled to the top.
    m_editsPanel->setParent(m_clientPanel);
    m_editsPanel->hide();
    m_editsPanel->ScrollToTop();
    for (int row : hiddenRows)
        m_editsPanel->ShowItem(row);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        it->combo->insertItem(it->position, it->text);
    m_editsPanel->ArrangeCtrlBtn(m_buttons);
    // The dialog's arrangement is replaced by the list's buttons.
    ArrangeListButtons();
    m_rowDialog = nullptr;
    if (m_request) {
        m_request->SetConstraintOwner(host);
        // The list is reread after every dialog, whether or not anything was written.
        ListRefresh();
    }
}

void TSNMPListViewPanel::Delete()
{
    // No delete is sent while the view's read is running.
    if (!m_request || m_request->RefuseWhileReading())
        return;
    // Cancel is the default: Enter alone must not delete a row of the switch.
    if (KvMessageBox("Are you sure to delete it?", window(), KvMsgButtons::OkCancel, KvMsgIcon::Question,
                     KvMsgResult::Cancel)
        != KvMsgResult::Ok)
        return;
    // The synchronous mode covers the Set below and the refresh.
    KvSynchronousMode synchronous(*m_request);
    KvSNMPVarList &list = m_request->request.variables;
    const int statusRow = m_listPanel->deleteStatusRow;
    {
        // Only the index and the row status go out.
        KvColumnExclusion others(list);
        // Every variable is excluded except the index rows and the delete-status row.
        others.ExcludeUnless([&](int i) { return list.IsIndexRow(i) || i == statusRow; });
        // The collected row with the delete-status value in the status column.
        struct StatusValue : KvValueProvider
        {
            std::string text;
            // The provider gives the delete status text for any row it is asked about.
            std::string value(int) const override { return text; }
        } provider;
        provider.text = m_listPanel->deleteStatusText;
        try {
            m_request->Set(false, true, std::to_string(statusRow), &provider);
        } catch (const std::exception &e) {
            // The failure goes to the status line, and the list is refreshed anyway.
            KvShowStatusText(m_statusBar, e.what());
        }
    }
    // The braces end the exclusion's lifetime before this refresh, so it does not outlive the
    // write.
    ListRefresh();
}
