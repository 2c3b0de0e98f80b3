/*
 * Turns a catalogue entry into a configuration form and runs it. KvBuildView makes one request per
 * page and loads it from the page data. It hands that request to the form as a list or editor
 * panel: as pages of a paged form, or as its single panel. It then replays the page's adjustment
 * steps on that panel through applyPanelSteps. KvRunView holds a version switch over building and
 * the whole modal run, then deletes the form, and KvSelectListRowWhenRead hooks the list model's
 * flush signal so a row chosen by value is selected once data arrives.
 */
#include "views/KvViewRunner.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "platform/KvPlatform.h"
#include "support/KvException.h"
#include "views/GUIConfigForm.h"
#include "views/TEditsPanel.h"
#include "views/TListViewPanel.h"
#include "views/TSNMPListViewPanel.h"
#include "views/catalogue/KvViewOptionSets.h"
#include "views/catalogue/KvViewRequest.h"

#include "binding/KvSNMPListModel.h"

#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QTreeView>

#include <memory>
#include <vector>

namespace {

void hideRowsWhileAdding(const KvViewAdjustment &step, TSNMPListViewPanel *list)
{
    const std::vector<int> hidden = KvHiddenAddRows(step);
    TEditsPanel *edits = list->EditsPanel();
    list->beforeAdd = [edits, step, hidden](QPushButton *) {
        for (int row = step.row; row <= step.value; ++row)
            edits->UncheckItem(row);
        edits->ClearValues();
        for (int row : hidden)
            edits->HideItem(row);
        edits->LayoutRows();
    };
    // Only the hidden rows are restored; the unchecked boxes and cleared values stay as they are.
    list->afterAdd = [edits, hidden](QPushButton *) {
        for (int row : hidden)
            edits->ShowItem(row);
        edits->LayoutRows();
    };
}

// Replays a page's adjustments in their listed order. List-only steps are skipped when list is
// null, as on editor pages, while row steps go to the editor's edits panel for both kinds of page.
void applyPanelSteps(const KvViewPage &page, TSNMPEditorPanel *editor, TSNMPListViewPanel *list)
{
    TEditsPanel *edits = editor->EditsPanel();
    for (const KvViewAdjustment &step : page.adjustments) {
        switch (step.step) {
        case KvViewStep::Constraint:
            editor->SetItemConstraint(step.row, step.text);
            break;
        case KvViewStep::ConstraintWithCheck: {
            // A null check name is looked up as an empty name. An unknown name throws, and the
            // unique_ptr in KvBuildView frees the partly built form as the exception passes.
            const KvViewCheck check = KvFindViewCheck(step.check ? step.check : "");
            if (!check)   // refuse rather than drop the check
                throw KvException(std::string("Unknown check function: ") + (step.check ? step.check : ""));
            // The validator shows the check's refusal text in a message box over the edit's
            // window; an empty refusal means the text is accepted.
            editor->SetItemConstraintWithCheck(step.row, step.text, [check](QLineEdit *edit) {
                const std::string refused = check(edit->text().toStdString());
                if (!refused.empty())
                    KvMessageBox(refused, edit->window());
                return refused.empty();
            });
            break;
        }
        case KvViewStep::ValueWidth:
            editor->SetValueWidth(step.value);
            break;
        case KvViewStep::BitEditor:
            edits->AssignOctetItem(step.row, step.value, step.value2);
            break;
        // NoEditButton and EditButtonHidden both call HideEditButton and differ only in the flag
        // passed.
        case KvViewStep::NoEditButton:
            if (list)
                list->HideEditButton(false);
            break;
        case KvViewStep::EditButtonHidden:
            if (list)
                list->HideEditButton(true);
            break;
        // Hiding marks the row's variable hidden, and LayoutRows then closes the gap it leaves.
        case KvViewStep::HideRow:
            edits->HideItem(step.row);
            edits->LayoutRows();
            break;
        case KvViewStep::MayStayEmpty:
            // at() throws std::out_of_range for a row beyond the panel's items.
            edits->items.at(size_t(step.row)).valueControl->setProperty("Tag", 99);
            break;
        case KvViewStep::ColumnsFromRows:
            if (list)
                list->ColumnsFromRows();
            break;
        case KvViewStep::AddDialogRows:
            if (list)
                hideRowsWhileAdding(step, list);
            break;
        default:
            break;   // request steps were applied before the view was built
        }
    }
}

} // namespace

// The form stays in a unique_ptr until the end, so an exception from any page frees it together
// with the panels and requests already handed to it.
TConfigForm *KvBuildView(const KvViewEntry &entry, const std::string &address, QWidget *owner)
{
    auto form = std::make_unique<TConfigForm>(owner);
    form->setWindowTitle(QString::fromStdString(KvViewCaption(entry, address)));
    form->addressText = address;
    if (entry.paged)
        form->MakePages();
    for (const KvViewPage &page : entry.pages) {
        // Each page gets its own request parented to the form; when KvLoadViewPage returns true,
        // the request's asynchronous flag is cleared.
        auto request = std::make_unique<KvSNMPRequest2Edits>(form.get());
        if (KvLoadViewPage(request->request, page))
            request->asynchronous = 0;
        // The variable list's title is emptied after loading, whatever the page supplied.
        request->request.variables.title.clear();
        KvSNMPRequest2Edits *owned = request.release();   // the form owns it from here
        // Add and delete texts exist only for pages with a status row. statusRow is passed as both
        // the add and the delete row, and a negative statusRow leaves both texts null.
        const char *addText = page.statusRow >= 0 ? KvViewOptionSets::CreateAndGo : nullptr;
        const char *deleteText = page.statusRow >= 0 ? KvViewOptionSets::Destroy : nullptr;
        TSNMPEditorPanel *editor = nullptr;
        TSNMPListViewPanel *list = nullptr;
        if (page.form == KvViewForm::List) {
            list = entry.paged ? form->AddListViewPage(page.caption, owned, page.statusRow, addText,
                                                       page.statusRow, deleteText)
                               : form->MakeListView(owned, page.statusRow, addText, page.statusRow, deleteText);
            // A list panel is also an editor panel, so both pointers name it and applyPanelSteps
            // can run editor steps on it.
            editor = list;
        } else {
            editor = entry.paged ? form->AddEditorPage(page.caption, owned) : form->MakeEditor(owned);
        }
        applyPanelSteps(page, editor, list);
    }
    // A positive height replaces the form's height and keeps its width; zero or negative keeps the
    // size the panels gave.
    if (entry.height > 0)
        form->resize(form->width(), entry.height);
    return form.release();
}

void KvRunView(const KvViewEntry &entry, const std::string &address, QWidget *owner,
               const std::function<void(TConfigForm &)> &prepare)
{
    // version lives until this function returns, so the entry's version stays in force while the
    // form is built and throughout the modal exec.
    KvViewVersionSwitch version(entry);
    std::unique_ptr<TConfigForm> form(KvBuildView(entry, address, owner));
    if (prepare)
        prepare(*form);
    form->exec();
}

void KvSelectListRowWhenRead(TConfigForm &form, const std::string &value)
{
    // Without a list panel and model nothing is hooked. The connection handle is shared with the
    // lambda so the lambda can disconnect itself, either on a match or at once when no column has
    // variable 0. Until then it runs on every flush.
    auto *panel = form.findChild<TSNMPListViewPanel *>();
    KvSNMPListModel *model = panel ? panel->ListPanel()->ListModel() : nullptr;
    if (!model)
        return;
    QTreeView *view = panel->ListPanel()->ListView();
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = QObject::connect(model, &KvSNMPListModel::RowsFlushed, view, [model, view, value, connection] {
        int column = -1;
        // The last column whose variable is 0 wins, because the loop keeps overwriting column.
        for (size_t c = 0; c < model->Columns().size(); ++c)
            if (model->Columns()[c].variable == 0)
                column = int(c);
        if (column < 0) {
            QObject::disconnect(*connection);
            return;
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            // Cells are compared as exact strings, so value must match the model's cell text
            // character for character.
            if (model->Cell(row, column) != value)
                continue;
            QObject::disconnect(*connection);
            auto *proxy = qobject_cast<QSortFilterProxyModel *>(view->model());
            // When a sort/filter proxy sits on the view, the source index is mapped through it so
            // the selected row is the one on screen.
            const QModelIndex at = proxy ? proxy->mapFromSource(model->index(row, 0)) : model->index(row, 0);
            view->selectionModel()->setCurrentIndex(at, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            view->scrollTo(at, QAbstractItemView::PositionAtCenter);
            // As a click on the row: Edit and Delete act on it.
            emit view->clicked(at);
            return;
        }
    });
}
