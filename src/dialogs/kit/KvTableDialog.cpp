/*
 * Builds and runs a table dialog from a KvTableLayout. The constructor creates the binding (the
 * layout's own class or the default one) and wraps its error hook, and BuildLayout creates the
 * list, field grid, port views, buttons and counter. Open, which a derived dialog calls after
 * construction, binds all of these and starts the first read. m_ready, m_stopped, the binding's
 * busy flag and request.alive together decide when Refresh, Stop and writes may run. Every write
 * goes through Write and SendWrite, and WriteRowInSteps decides from the outcome whether to read
 * again or to clear the editor.
 */
#include "dialogs/kit/KvTableDialog.h"

#include "binding/KvReportView.h"
#include "binding/KvSNMPListModel.h"
#include "panel/StackingPortUitFormUnit.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"
#include "support/KvFieldRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How long a write of the asynchronous dialogs may take before the dialog
// stops waiting for it (the request's own timeouts end it well before).
constexpr int WriteWaitMs = 120000;
// How long Refresh, after a Stop, waits for the stopped walk's last answer before reading again.
constexpr int StoppedAnswerWaitMs = 10000;

// A null label gives an empty string; the trimming lets MaskListColumn match padded labels against
// the list headers.
QString trimmedLabel(const char *label)
{
    return QString::fromUtf8(label ? label : "").trimmed();
}

// Shows a secret's cell as a mask of fixed width, so that not even its
// length shows; an empty cell stays empty.
class KvMaskedCellDelegate : public KvGridLineDelegate
{
public:
    using KvGridLineDelegate::KvGridLineDelegate;
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        // Every non-empty value shows the same eight asterisks, e.g. both "ab" and a 20-character
        // secret.
        return value.toString().isEmpty() ? QString() : QStringLiteral("********");
    }
};

} // namespace

// The binding's kind is always MVT_UMV; layout.makeBinding only chooses its class.
KvTableDialog::KvTableDialog(QWidget *owner, const KvTableLayout &layout)
    : TBasicForm(owner)
    , m_layout(layout)
    , m_binding(AddBinding(layout.makeBinding ? layout.makeBinding(this) : std::make_unique<KvSNMPRequest2Edits>(this),
                           layout.rows, MVT_UMV, layout.indexCount))
{
    SetGrowsOffStandardDpi(layout.growsOffStandardDpi);
    if (layout.title)
        setWindowTitle(QString::fromUtf8(layout.title));
    m_binding.asynchronous = layout.asynchronous ? 1 : 0;
    // Keeps the text of a failed write for the status panel; the hook the
    // request had still runs.
    m_binding.request.errorHook = [this, own = m_binding.request.errorHook](const KvSNMPError &error) {
        m_lastError = error.text;
        if (own)
            own(error);
    };
    // Only widgets are created here; binding them waits for Open.
    BuildLayout();
}

void KvTableDialog::BuildLayout()
{
    auto *outer = new QHBoxLayout(Content());
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);

    m_list = new QTreeView(Content());
    m_list->setObjectName(QStringLiteral("ListView"));
    m_list->setMinimumHeight(150);
    left->addWidget(m_list, 1);

    m_fieldGrid = new QGridLayout;
    m_fieldGrid->setHorizontalSpacing(6);
    m_fieldGrid->setVerticalSpacing(4);
    left->addLayout(m_fieldGrid);
    // The clamp keeps a fieldColumns of zero or less at one field per line and avoids the modulo
    // by zero below.
    const int perLine = std::max(1, m_layout.fieldColumns);
    int at = 0;
    for (const KvTableField &field : m_layout.fields) {
        // A hidden field's control is created and recorded so that Open can bind it, but it takes
        // no grid slot, so at does not advance.
        if (field.hidden) {
            QWidget *control = field.constraint ? static_cast<QWidget *>(new QLineEdit(Content()))
                                                 : static_cast<QWidget *>(new QComboBox(Content()));
            control->setObjectName(QString::fromUtf8(field.control));
            control->hide();
            m_controls[field.column] = control;
            continue;
        }
        const int line = at / perLine;
        const int column = (at % perLine) * 3;
        ++at;
        if (field.include) {
            auto *box = new QCheckBox(Content());
            box->setObjectName(QString::fromUtf8(field.include));
            m_fieldGrid->addWidget(box, line, column);
            m_includes[field.column] = box;
        }
        const char *caption = field.caption ? field.caption : m_layout.rows[field.column].label;
        auto *label = new QLabel(trimmedLabel(caption), Content());
        m_fieldGrid->addWidget(label, line, column + 1);
        QWidget *control = nullptr;
        if (field.constraint) {
            auto *edit = new QLineEdit(Content());
            control = edit;
        } else {
            control = new QComboBox(Content());
        }
        control->setObjectName(QString::fromUtf8(field.control));
        control->setMinimumWidth(100);
        label->setBuddy(control);
        m_fieldGrid->addWidget(control, line, column + 2);
        m_controls[field.column] = control;
    }
    // Only the control columns (2, 5, ...) stretch.
    for (int k = 0; k < perLine; ++k)
        m_fieldGrid->setColumnStretch(k * 3 + 2, 1);

    // Port pages take precedence: when pages are given, ports.column is ignored. m_portViews and
    // m_portColumns stay parallel, one entry per view.
    if (!m_layout.ports.pages.empty()) {
        auto *pages = new QTabWidget(Content());
        pages->setObjectName(QStringLiteral("PortPageControl"));
        left->addWidget(pages);
        for (const KvTablePortPage &page : m_layout.ports.pages) {
            auto *panel = new QWidget(pages);
            pages->addTab(panel, QString::fromUtf8(page.caption));
            m_portViews.push_back(KvAddPortView(panel, m_layout.ports.stacking));
            m_portColumns.push_back(page.column);
        }
    } else if (m_layout.ports.column >= 0) {
        auto *panel = new QWidget(Content());
        panel->setObjectName(QStringLiteral("StackingPortPanel"));
        if (m_layout.ports.group) {
            auto *group = new QGroupBox(QString::fromUtf8(m_layout.ports.group), Content());
            group->setObjectName(QStringLiteral("PortGroupBox"));
            (new QVBoxLayout(group))->addWidget(panel);
            left->addWidget(group);
        } else {
            left->addWidget(panel);
        }
        m_portViews.push_back(KvAddPortView(panel, m_layout.ports.stacking));
        m_portColumns.push_back(m_layout.ports.column);
    }

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    // The order of this array is the top-to-bottom order of the buttons; an entry whose name is
    // null is left out.
    const std::pair<const char *, const char *> captions[] = {
        {m_layout.buttons.refresh, "Refresh"},   {m_layout.buttons.add, "Add"},
        {m_layout.buttons.edit, m_layout.buttons.editCaption},         {m_layout.buttons.del, "Delete"},
        {m_layout.buttons.checkAll, "Check All"}, {m_layout.buttons.clearChecks, "Clear Checks"},
        {m_layout.buttons.stop, "Stop"},         {m_layout.buttons.close, "Close"},
    };
    for (const auto &[name, caption] : captions) {
        if (!name)
            continue;
        // Created without an action; the clicks are connected below through connectButton.
        m_buttons[name] = AddButton(buttons, QString::fromUtf8(caption), QString::fromUtf8(name));
    }
    if (m_layout.counter.name) {
        m_counter = new QLabel(Content());
        m_counter->setObjectName(QString::fromUtf8(m_layout.counter.name));
        m_counter->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        m_counter->setAlignment(Qt::AlignCenter);
        buttons->addSpacing(8);
        if (m_layout.counter.caption)
            buttons->addWidget(new QLabel(QString::fromUtf8(m_layout.counter.caption), Content()));
        buttons->addWidget(m_counter);
    }
    buttons->addStretch(1);

    // Button returns null for a null or absent name, so buttons the layout leaves out are skipped.
    auto connectButton = [this](const char *name, auto action) {
        if (QPushButton *button = Button(name))
            connect(button, &QPushButton::clicked, this, action);
    };
    // After a Stop, busy can stay set while alive is false. The handler waits up to 10 s for that
    // answer, then, once idle, Rearm sets alive again so the read is not stopped at once. Refresh
    // still refuses if the binding is busy after the wait.
    connectButton(m_layout.buttons.refresh, [this] {
        // After a Stop the stopped walk's last answer may still be out:
        // Refresh waits for it and reads afresh instead of refusing.
        if (m_ready && m_binding.busy && !m_binding.request.alive)
            m_binding.WaitUntilIdle(StoppedAnswerWaitMs);
        if (m_ready && !m_binding.busy)
            Rearm();
        Refresh();
    });
    connectButton(m_layout.buttons.add, [this] { Add(); });
    connectButton(m_layout.buttons.edit, [this] { EditRow(); });
    connectButton(m_layout.buttons.del, [this] { Delete(); });
    connectButton(m_layout.buttons.checkAll, [this] { SetIncludeBoxes(true); });
    connectButton(m_layout.buttons.clearChecks, [this] { SetIncludeBoxes(false); });
    connectButton(m_layout.buttons.stop, [this] { Stop(); });
    connectButton(m_layout.buttons.close, [this] { close(); });
}

TPortUitForm *KvTableDialog::PortsOf(int column) const
{
    // Linear search over the parallel vectors; null when no port view shows the column.
    for (size_t k = 0; k < m_portColumns.size(); ++k)
        if (m_portColumns[k] == column)
            return m_portViews[k];
    return nullptr;
}

void KvTableDialog::Open()
{
    m_binding.AttachListView(m_list, false);
    for (const KvTableField &field : m_layout.fields) {
        // at() cannot miss here, because BuildLayout recorded a control for every field, hidden
        // ones included.
        QWidget *control = m_controls.at(field.column);
        if (field.constraint)
            m_binding.BindEdits(field.column, field.constraint, {static_cast<QLineEdit *>(control)});
        else
            m_binding.BindDropDownList(field.column, static_cast<QComboBox *>(control));
        if (field.include)
            SetIncludeBox(m_binding, field.column, m_includes.at(field.column));
    }
    for (size_t k = 0; k < m_portViews.size(); ++k)
        BindPortGrid(m_binding, m_portColumns[k], m_portViews[k]);
    if (m_counter)
        ShowRowCount(m_counter, m_binding);
    // SelectionChanged reads the binding's list model, so it is connected only after
    // AttachListView.
    connect(m_list->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] { SelectionChanged(); });
    // The editor starts empty, then gets the defaults and the unselected state before the first
    // read.
    ClearEditor();
    SetDefaults();
    SetRowSelected(false);
    Read();
}

QWidget *KvTableDialog::Control(int column) const
{
    const auto it = m_controls.find(column);
    return it == m_controls.end() ? nullptr : it->second;
}

QLineEdit *KvTableDialog::Edit(int column) const
{
    return qobject_cast<QLineEdit *>(Control(column));
}

QComboBox *KvTableDialog::List(int column) const
{
    return qobject_cast<QComboBox *>(Control(column));
}

QCheckBox *KvTableDialog::Include(int column) const
{
    const auto it = m_includes.find(column);
    return it == m_includes.end() ? nullptr : it->second;
}

QPushButton *KvTableDialog::Button(const char *name) const
{
    if (!name)
        return nullptr;
    const auto it = m_buttons.find(name);
    return it == m_buttons.end() ? nullptr : it->second;
}

std::string KvTableDialog::Text(int column) const
{
    if (const QLineEdit *edit = Edit(column))
        return edit->text().toStdString();
    if (const QComboBox *list = List(column))
        return list->currentIndex() < 0 ? std::string() : list->currentText().toStdString();
    return {};
}

int KvTableDialog::Position(int column) const
{
    const QComboBox *list = List(column);
    // -1 means both "no list in this column" and "nothing selected".
    return list ? list->currentIndex() : -1;
}

void KvTableDialog::SetPosition(int column, int position)
{
    if (QComboBox *list = List(column))
        list->setCurrentIndex(position < list->count() ? position : -1);
}

bool KvTableDialog::Included(int column) const
{
    const QCheckBox *box = Include(column);
    return box && box->isChecked();
}

void KvTableDialog::MaskListColumn(int column)
{
    QAbstractItemModel *model = m_list->model();
    const QString label = trimmedLabel(m_layout.rows[column].label);
    // Every list column whose trimmed header equals the row's trimmed label is masked. Without a
    // model nothing is masked, so this has effect only once Open has attached the list.
    for (int shown = 0; model && shown < model->columnCount(); ++shown)
        if (model->headerData(shown, Qt::Horizontal).toString().trimmed() == label)
            m_list->setItemDelegateForColumn(shown, new KvMaskedCellDelegate(m_list));
}

bool KvTableDialog::RowStatusOn(const char *text) const
{
    // Compares the text shown in the row status column with text.
    return Text(m_layout.rowStatusColumn) == text;
}

void KvTableDialog::SetRowStatus(const char *text)
{
    if (QComboBox *list = List(m_layout.rowStatusColumn))
        list->setCurrentIndex(list->findText(QString::fromUtf8(text)));
}

void KvTableDialog::Refresh()
{
    // Refused while a write waits for its answer (m_ready false) or the binding is busy; void()
    // discards Refuse's false.
    if (!m_ready || m_binding.busy)
        return void(Refuse(m_layout.notComplete));
    Read();
    ResetEditor();
}

void KvTableDialog::Read()
{
    ReadBinding(m_binding);
}

void KvTableDialog::Stop()
{
    // alive false asks the running request to end. m_stopped ends SendWrite's wait and keeps
    // WriteRowInSteps from reading again. m_ready true stops readiness from refusing later steps,
    // although busy may still be set.
    m_binding.request.alive = false;
    m_stopped = true;
    m_ready = true;
}

void KvTableDialog::Rearm()
{
    m_binding.request.alive = true;
}

void KvTableDialog::ResetEditor()
{
    ClearEditor();
    SetRowSelected(false);
}

void KvTableDialog::ClearEditor()
{
    // Only edits are cleared; drop-down lists keep their selection (see ClearListsAndPorts).
    for (const auto &[column, control] : m_controls)
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            edit->clear();
}

void KvTableDialog::ClearListsAndPorts()
{
    for (const auto &[column, control] : m_controls)
        if (auto *list = qobject_cast<QComboBox *>(control))
            list->setCurrentIndex(-1);
    for (TPortUitForm *ports : m_portViews)
        ports->ClearAll();
}

void KvTableDialog::SelectionChanged()
{
    const KvSNMPListModel *model = m_binding.ListModel();
    const bool selected = model && model->SelectedRow() >= 0;
    // When the selection goes away, keepFieldsOnDeselect keeps the values in the fields but
    // unlocks the index fields and Add again; otherwise the editor is cleared as well.
    if (selected)
        SetRowSelected(true);
    else if (m_rowSelected && m_layout.keepFieldsOnDeselect)
        SetRowSelected(false);
    else if (m_rowSelected)
        ResetEditor();
}

void KvTableDialog::SetRowSelected(bool selected)
{
    // m_rowSelected is set first, so the selectionChanged raised by clearSelection below finds
    // neither a selection nor a selected row and does nothing.
    m_rowSelected = selected;
    if (QPushButton *add = Button(m_layout.buttons.add))
        add->setEnabled(!selected);
    for (const char *name : {m_layout.buttons.edit, m_layout.buttons.del})
        if (QPushButton *button = Button(name))
            button->setEnabled(selected);
    // While a row is selected, the index fields (columns 0 to indexCount-1) are disabled, so the
    // key of the row being edited cannot change.
    for (int column = 0; column < m_layout.indexCount; ++column)
        if (QWidget *control = Control(column))
            control->setEnabled(!selected);
    if (!selected && m_list->selectionModel())
        m_list->selectionModel()->clearSelection();
    EditorStateChanged();
}

bool KvTableDialog::WriteRow(const std::function<bool(KvColumnExclusion &)> &select, bool rereadAfterFailure)
{
    // A single step, viewed as a one-element span.
    return WriteRowInSteps(std::span(&select, 1), rereadAfterFailure);
}

bool KvTableDialog::WriteRowInSteps(std::span<const KvColumnSelect> steps, bool rereadAfterFailure)
{
    // ok ends as the outcome of the last step that ran. A failure at any step stops the rest; e.g.
    // with three steps, a Failed second step leaves ok false and the third is never sent.
    bool ok = false;
    for (size_t step = 0; step < steps.size(); ++step) {
        const WriteOutcome outcome = Write(steps[step]);
        // Nothing has reached the agent: the fields stay as typed, the
        // failure stays shown, nothing is read.
        if ((outcome == WriteOutcome::Refused || outcome == WriteOutcome::NotSent) && step == 0)
            return false;
        ok = outcome == WriteOutcome::Written;
        if (!ok)
            break;
    }
    // m_stopped is cleared when each asynchronous send starts and set by Stop during the wait.
    if (m_stopped) {
        // Stopped: the answer may still come; nothing more is started.
        ResetEditor();
    } else if (ok || rereadAfterFailure) {
        // A failure reported by Write stays shown through this read.
        Refresh();
    } else {
        ResetEditor();
    }
    return ok;
}

bool KvTableDialog::WriteOnly(const std::function<bool(KvColumnExclusion &)> &select)
{
    return Write(select) == WriteOutcome::Written;
}

KvTableDialog::WriteOutcome KvTableDialog::Write(const std::function<bool(KvColumnExclusion &)> &select)
{
    // Refused while an earlier write still waits or the binding is busy.
    if (!m_ready || m_binding.busy) {
        Refuse(m_layout.notComplete);
        return WriteOutcome::Refused;
    }
    // A Stop before this write must not end it as soon as it starts.
    Rearm();
    bool ok = false;
    {
        KvColumnExclusion exclusion(m_binding.request.variables);
        // A selector returning false refuses on its own (e.g. through Refuse); nothing is shown
        // from here.
        if (!select(exclusion))
            return WriteOutcome::Refused;
        // Cleared so that only an error hooked during this write is reported.
        m_lastError.clear();
        try {
            ok = SendWrite();
        } catch (const std::exception &e) {
            // Raised before anything was sent (a value that does not convert).
            ReportFailure(QString::fromUtf8(e.what()));
            return WriteOutcome::NotSent;
        }
    }
    // A failure with no hooked text (e.g. a timeout or Stop without an answer) reports nothing
    // from here.
    if (!ok && !m_lastError.empty())
        ReportFailure(QString::fromStdString(m_lastError));
    return ok ? WriteOutcome::Written : WriteOutcome::Failed;
}

bool KvTableDialog::SendWrite()
{
    // A synchronous binding returns its outcome from Set directly.
    if (m_binding.asynchronous == 0)
        return m_binding.Set(false, true);
    // The write goes out and the dialog waits, live, for its answer (or a
    // Stop), so that the list is read again only once the row is written.
    bool answered = false;
    KvSNMPError result;
    // The callback captures the locals by reference, so it is reset to null on every way out, the
    // exception path included, before they go out of scope.
    m_binding.onSetDone = [&](KvSNMPRequest2Controls &sender, const KvSNMPError &error) {
        answered = true;
        result = error;
        if (error.code != 0)
            KvMessageBox(error.text, this);
        else
            sender.ShowStatus(error.text);
    };
    // While m_ready is false, Refresh and further writes are refused.
    m_ready = false;
    m_stopped = false;
    bool sent = false;
    try {
        sent = m_binding.Set(false, true);
        if (sent)
            KvWaitUntil([&] { return answered || m_stopped; }, WriteWaitMs);
    } catch (...) {
        m_binding.onSetDone = nullptr;
        m_ready = true;
        throw;
    }
    m_binding.onSetDone = nullptr;
    m_ready = true;
    if (answered && result.code != 0)
        m_lastError = result.text;
    // True only for a sent write answered with code 0; a Stop or a timeout gives false.
    return sent && answered && result.code == 0;
}

void KvTableDialog::KeepIndexesAndRowStatus(KvColumnExclusion &exclusion) const
{
    // Writes only the index columns and the row status; with indexCount 2 and row status column 5,
    // columns 0, 1 and 5 remain.
    exclusion.ExcludeUnless([this](int row) { return row < m_layout.indexCount || row == m_layout.rowStatusColumn; });
}

bool KvTableDialog::TargetSelectedRow(bool wholeRow)
{
    const KvSNMPListModel *model = m_binding.ListModel();
    if (!m_rowSelected || !model || model->SelectedRow() < 0)
        return false;
    // The selected row is loaded into the binding; wholeRow shows every column in the controls,
    // otherwise only the index columns are refreshed.
    m_binding.LoadSelectedRow();
    if (wholeRow)
        m_binding.ShowValues();
    else
        for (int column = 0; column < m_layout.indexCount; ++column)
            m_binding.ShowValues(column);
    return true;
}

bool KvTableDialog::WriteDestroy(bool indexesAsValues, bool rereadAfterFailure)
{
    if (!TargetSelectedRow())
        return false;
    // The row status is set after the target row is loaded, so the loaded values do not overwrite
    // it.
    SetRowStatus(KvViewOptionSets::Destroy);
    return WriteRow([this, indexesAsValues](KvColumnExclusion &exclusion) {
        KeepIndexesAndRowStatus(exclusion);
        // indexesAsValues forces the index columns to read-write so that they are sent as values
        // too.
        if (indexesAsValues)
            for (int column = 0; column < m_layout.indexCount; ++column)
                exclusion.Force(column, KvAccess::readwrite);
        return true;
    }, rereadAfterFailure);
}

bool KvTableDialog::IndexFieldsFilled(const char *message)
{
    for (int column = 0; column < m_layout.indexCount; ++column)
        if (QLineEdit *edit = Edit(column); edit && edit->text().trimmed().isEmpty())
            return Refuse(message, edit);
    return true;
}

bool KvTableDialog::MacFieldValid(int column, const char *message)
{
    // Refuses with focus on the column's control unless its text is a MAC address.
    return KvIsAddressText(KvAddressType::Mac, Text(column)) ? true : Refuse(message, Control(column));
}
