/*
 * Binds the variables of the request's list to widgets and, optionally, to a tree view that lists
 * a table's rows. Each binding ties one variable, or a byte slice of it with its own syntax, to
 * line edits, a combo box, a pair of controls or a set of checkable buttons. The base class's
 * hooks drive the flow: BeforeGet prepares the list or locks input, RowArrived adds a list row or
 * shows values in the controls, and GetDone flushes and sizes the list. For a write, CollectValues
 * empties the values and TakeFromControls packs each binding's octets back into its variable's
 * text. While an asynchronous read is outstanding, an input lock swallows user input to the bound
 * controls.
 */
#include "binding/KvSNMPRequest2Edits.h"

#include "binding/KvReportView.h"
#include "binding/KvSNMPListModel.h"
#include "snmp/KvSNMPConvert.h"
#include "support/KvException.h"
#include "support/KvNumList.h"
#include "support/KvOptionList.h"
#include "support/KvPortList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTreeView>

#include <algorithm>

namespace {

QString toQ(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string fromQ(const QString &text)
{
    return text.toStdString();
}

// Checkable controls of bit bindings; a QCheckBox is the usual one.
bool checkable(QWidget *control)
{
    // qobject_cast yields null for a widget that is not a button, so only checkable buttons pass.
    auto *button = qobject_cast<QAbstractButton *>(control);
    return button && button->isCheckable();
}

// Swallows what the user does to the controls it watches while `locked`
// says so: typing, clicks, the wheel, pasting through a context menu, drops.
class KvInputLock : public QObject
{
public:
    explicit KvInputLock(std::function<bool()> locked) : m_locked(std::move(locked)) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::InputMethod:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
        case QEvent::DragEnter:
        case QEvent::DragMove:
        case QEvent::Drop:
            // Returning true swallows the event; false lets it reach the control as usual.
            return m_locked();
        default:
            return QObject::eventFilter(watched, event);
        }
    }

private:
    std::function<bool()> m_locked;
};

} // namespace

// The constraint object is owned here and takes the form as its owner window until
// SetConstraintOwner replaces it.
KvSNMPRequest2Edits::KvSNMPRequest2Edits(QWidget *form)
    : KvSNMPRequest2Controls(form)
    , m_constraints(std::make_unique<KvEditConstraint>(form, true))
{
}

KvSNMPRequest2Edits::~KvSNMPRequest2Edits()
{
    // The two connected lambdas capture this; disconnecting them keeps signals from the list
    // model, which the list view owns, from reaching a destroyed binding.
    DetachListView();
}

// ---- Binding -------------------------------------------------------------------

KvEditBinding &KvSNMPRequest2Edits::AddBinding(int variable, int byteOffset, uint32_t syntax,
                                               const KvOptionList *options)
{
    // Called first so that a bad variable raises before anything is stored, leaving m_bindings
    // unchanged.
    request.variables.Row(variable);   // raises for a row that does not exist
    auto binding = std::make_unique<KvEditBinding>();
    binding->variable = variable;
    binding->byteOffset = byteOffset;
    binding->syntax = syntax;
    binding->options = options;
    // Bindings are held by unique_ptr, so the reference returned stays valid when the vector
    // grows.
    m_bindings.push_back(std::move(binding));
    return *m_bindings.back();
}

// Explicit options win; the row's options apply only when the binding covers the whole value
// (offset 0 and the row's syntax), so a slice without options of its own gets none.
const KvOptionList *KvSNMPRequest2Edits::OptionsOf(const KvEditBinding &binding) const
{
    if (binding.options)
        return binding.options;
    const KvSNMPVarRow &row = request.variables.Row(binding.variable);
    if (binding.byteOffset == 0 && binding.syntax == row.syntax)
        return row.options;
    return nullptr;
}

QTreeView *KvSNMPRequest2Edits::ListView() const
{
    return m_listView;
}

KvSNMPListModel *KvSNMPRequest2Edits::ListModel() const
{
    return m_listModel;
}

void KvSNMPRequest2Edits::DetachListView()
{
    QObject::disconnect(m_selectionConnection);
    QObject::disconnect(m_batchConnection);
    m_listView = nullptr;
    m_listModel = nullptr;
}

void KvSNMPRequest2Edits::AttachListView(QTreeView *listView, bool lock)
{
    DetachListView();
    m_lock = lock;
    if (!listView)
        return;
    m_listView = listView;
    // The model is parented to the list view, which deletes it; this object keeps only raw
    // pointers, cleared by DetachListView.
    auto *model = new KvSNMPListModel(listView);
    model->AttachTo(listView);
    KvStyleAsReport(listView);
    m_listModel = model;
    // The model is the context object, so deleting it also ends the connection; with no model the
    // row passed is -1, which ListViewSelectionChanged ignores.
    m_selectionConnection = QObject::connect(listView->selectionModel(), &QItemSelectionModel::selectionChanged,
                                             model, [this] {
                                                 const int row = m_listModel ? m_listModel->SelectedRow() : -1;
                                                 ListViewSelectionChanged(row, row >= 0);
                                             });
    // The first rows of a walk give the columns their widths.
    m_batchConnection = QObject::connect(model, &KvSNMPListModel::RowsFlushed, model, [this](bool first) {
        if (first && m_listModel)
            m_listModel->SizeColumns();
    });
    BuildColumns();
}

void KvSNMPRequest2Edits::BindComboBox(int variable, QComboBox *combo)
{
    BindPart(variable, 0, request.variables.Row(variable).syntax, nullptr, combo);
}

void KvSNMPRequest2Edits::BindDropDownList(int variable, QComboBox *combo)
{
    // A drop-down list is a combo box the user cannot type into; it is bound like any other combo
    // box.
    combo->setEditable(false);
    BindComboBox(variable, combo);
}

void KvSNMPRequest2Edits::BindEdits(int variable, const std::string &constraint,
                                    const std::vector<QLineEdit *> &edits)
{
    const uint32_t syntax = request.variables.Row(variable).syntax;
    std::size_t needed = 0;
    // Counts the conversions: each '%' followed by one of s, h, i, u, f or n. For "%i.%i.%i.%i"
    // needed is 4, so at least four edits must be passed.
    for (std::size_t i = 0; i + 1 < constraint.size(); ++i) {
        if (constraint[i] == '%' && std::string("shiufn").find(constraint[i + 1]) != std::string::npos)
            ++needed;
    }
    // A null anywhere in edits raises, even past the number needed.
    if (needed > edits.size() || std::count(edits.begin(), edits.end(), nullptr) > 0)
        RaiseKvError(KvErr::NotEnoughControls);
    // Only the first needed edits are attached and bound; any extra ones are ignored.
    const std::vector<QLineEdit *> used(edits.begin(), edits.begin() + static_cast<long>(needed));
    m_constraints->AttachList(constraint, used);
    KvEditBinding &binding = AddBinding(variable, 0, syntax, nullptr);
    for (QLineEdit *edit : used)
        binding.controls.emplace_back(edit);
    binding.controlCount = static_cast<int>(used.size());
}

void KvSNMPRequest2Edits::BindEditWithCheck(int variable, const std::string &constraint,
                                            QLineEdit *edit, KvEditConstraint::CheckFunction check)
{
    const uint32_t syntax = request.variables.Row(variable).syntax;
    if (!edit)
        RaiseKvError(KvErr::NotEnoughControls);
    m_constraints->AttachWithCheck(constraint, edit, std::move(check));
    KvEditBinding &binding = AddBinding(variable, 0, syntax, nullptr);
    binding.controls.emplace_back(edit);
    binding.controlCount = 1;
}

void KvSNMPRequest2Edits::BindCheckBoxes(int variable, const std::string &positions,
                                         const std::vector<QCheckBox *> &boxes)
{
    BindBitControls(variable, positions, std::vector<QWidget *>(boxes.begin(), boxes.end()));
}

void KvSNMPRequest2Edits::BindBitControls(int variable, const std::string &positions,
                                          const std::vector<QWidget *> &controls)
{
    const uint32_t syntax = request.variables.Row(variable).syntax;
    // Positions are separated by commas: "0,3,7" gives three bit positions, taken by the first
    // three controls, each of which must be checkable; both checks run before AddBinding, so a
    // failure binds nothing.
    KvNumList<int> list(',');
    list.Parse(positions);
    if (list.count() > controls.size())
        RaiseKvError(KvErr::NotEnoughControls);
    for (unsigned k = 0; k < list.count(); ++k) {
        if (!checkable(controls[k]))
            RaiseKvError(KvErr::BadControlType);
    }
    KvEditBinding &binding = AddBinding(variable, 0, syntax, nullptr);
    for (unsigned k = 0; k < list.count(); ++k) {
        binding.bitPositions.push_back(list.at(k));
        binding.controls.emplace_back(controls[k]);
    }
    binding.controlCount = static_cast<int>(list.count());
}

void KvSNMPRequest2Edits::BindPart(int variable, int byteOffset, uint32_t syntax,
                                   const KvOptionList *options, QWidget *control, QWidget *second)
{
    const KvSNMPVarRow &row = request.variables.Row(variable);
    if (!control)
        RaiseKvError(KvErr::NotEnoughControls);
    // The second control is only checked here; the first control's adapter attaches both.
    const KvControlAdapter &adapter = KvControlAdapters::Require(control, false);
    if (second)
        KvControlAdapters::Require(second, false);
    // The adapter gets the row's options for a whole-value binding, while the binding stores only
    // the options passed; OptionsOf derives the same options again when showing and reading.
    const KvOptionList *effective = options;
    if (!effective && byteOffset == 0 && syntax == row.syntax)
        effective = row.options;
    adapter.Attach(control, effective, second);

    KvEditBinding &binding = AddBinding(variable, byteOffset, syntax, options);
    binding.controls.emplace_back(control);
    if (second)
        binding.controls.emplace_back(second);
    binding.controlCount = static_cast<int>(binding.controls.size());
}

void KvSNMPRequest2Edits::Unbind(int variable)
{
    // Removes every binding of the variable; erase returns the next iterator, so the loop neither
    // skips nor revisits one.
    for (auto it = m_bindings.begin(); it != m_bindings.end();) {
        if ((*it)->variable != variable) {
            ++it;
            continue;
        }
        // Only line edits are detached from the constraints; other controls are left as they are.
        for (const QPointer<QWidget> &control : (*it)->controls) {
            if (auto *edit = qobject_cast<QLineEdit *>(control.data()))
                m_constraints->Detach(edit);
        }
        it = m_bindings.erase(it);
    }
}

void KvSNMPRequest2Edits::SetConstraintOwner(QWidget *window)
{
    m_constraints->SetOwnerWindow(window);
}

// ---- List view -------------------------------------------------------------------

void KvSNMPRequest2Edits::BuildColumns()
{
    if (!m_listModel)
        return;
    const KvSNMPVarList &list = request.variables;
    // Columns are kept when the model already has at least hidden plus shown; with 2 hidden and 3
    // shown, a model of 5 or more columns stays. A list wanting 0 always rebuilds.
    const int wanted = list.HiddenCount() + list.ShownCount();
    if (m_listModel->columnCount() >= wanted && wanted > 0)
        return;
    SetListColumns(KvListColumns(list));
}

void KvSNMPRequest2Edits::SetListColumns(std::vector<KvListColumn> columns)
{
    if (m_listModel)
        m_listModel->SetColumns(request.variables, std::move(columns));
}

// Rows reach the view in batches (KvSNMPListModel): an asynchronous walk
// returns to the event loop after every row, and relaying the list out each
// time would cost far more than reading the row.
void KvSNMPRequest2Edits::AddRowItem()
{
    if (m_listModel)
        m_listModel->AddRow(request.variables);
}

void KvSNMPRequest2Edits::LoadSelectedRow()
{
    if (m_listModel)
        m_listModel->LoadRow(m_listModel->SelectedRow(), request.variables);
}

void KvSNMPRequest2Edits::ListViewSelectionChanged(int row, bool selected)
{
    // A deselection or the -1 of a missing model loads nothing.
    if (row < 0 || !selected)
        return;
    try {
        // With the lock, GetDone disables the controls after a walk, and choosing a row enables
        // them again.
        if (m_lock)
            SetControlsEnabled(true);
        LoadSelectedRow();
        ShowValues();
    } catch (const std::exception &e) {
        // The error goes into a message box, so no exception leaves the selection signal's
        // handler.
        ShowMessage(e.what());
    }
}

void KvSNMPRequest2Edits::SetControlsEnabled(bool enabled)
{
    for (const auto &binding : m_bindings) {
        for (const QPointer<QWidget> &control : binding->controls) {
            if (control)
                control->setEnabled(enabled);
        }
    }
}

// ---- Hooks -----------------------------------------------------------------------

void KvSNMPRequest2Edits::LockInputWhileReading()
{
    // The answer of a read overwrites the bound controls: what the user typed
    // before it lands would be lost, or written and then shown as the old
    // value. A list's walk fills the list, not the controls.
    if (!m_inputLock)
        m_inputLock = std::make_unique<KvInputLock>([this] { return ReadOutstanding() && !m_listModel; });
    // The same lock object serves all controls; it blocks only while a read is outstanding and no
    // list model is attached.
    for (const auto &binding : m_bindings) {
        for (const QPointer<QWidget> &control : binding->controls) {
            if (!control)
                continue;
            control->installEventFilter(m_inputLock.get());
            // Children get the filter too, so input that goes to a control's inner widgets is
            // swallowed as well.
            for (QWidget *child : control->findChildren<QWidget *>())
                child->installEventFilter(m_inputLock.get());
        }
    }
}

void KvSNMPRequest2Edits::BeforeGet()
{
    // A walk into the list starts from an empty list with its columns checked; without a list,
    // only asynchronous reads lock input.
    if (m_listModel) {
        BuildColumns();
        m_listModel->Clear();
    } else if (asynchronous == 1) {
        LockInputWhileReading();
    }
    if (OnBeforeRead)
        OnBeforeRead();
}

void KvSNMPRequest2Edits::BeforeSet()
{
    if (OnBeforeWrite)
        OnBeforeWrite();
}

void KvSNMPRequest2Edits::RowArrived()
{
    // For a table bound only to controls, each accepted row overwrites the shown values, so the
    // last accepted row stays visible.
    if (m_listModel) {
        AddRowItem();
        // An asynchronous walk returns to the event loop between rows by
        // itself; a synchronous one lets the form repaint here.
        if (asynchronous == 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    } else {
        ShowValues();
    }
}

void KvSNMPRequest2Edits::CollectValues()
{
    KvSNMPVarList &list = request.variables;
    // Each value is saved and then emptied; TakeVariable uses the saved text as the reference for
    // port lists. A variable that is not editable or has no binding keeps the empty text unless
    // the selected list row refills it.
    m_previousValues.assign(static_cast<size_t>(list.Count()), std::string());
    for (int i = 0; i < list.Count(); ++i) {
        m_previousValues[static_cast<size_t>(i)] = list.Row(i).value;
        list.Row(i).value.clear();
    }
    // The selected row's values are loaded from the list first; the controls then override the
    // variables they are bound to.
    if (m_listModel)
        LoadSelectedRow();
    TakeFromControls();
}

void KvSNMPRequest2Edits::GetDone()
{
    if (m_listModel) {
        m_listModel->Flush();
        m_listModel->SizeColumns();
    }
    // Only lists of kind MVT_FMV get their controls disabled after a walk, and only with the lock
    // set.
    if (m_listModel && m_lock && request.variables.kind == MVT_FMV)
        SetControlsEnabled(false);
    if (OnReadDone)
        OnReadDone();
}

void KvSNMPRequest2Edits::SetDone()
{
    if (OnWriteDone)
        OnWriteDone();
}

// ---- Showing values ------------------------------------------------------------

void KvSNMPRequest2Edits::ShowValues(int variable)
{
    for (const auto &binding : m_bindings) {
        // A negative variable shows every binding; rows whose access has the invalid bit are
        // skipped.
        if (variable >= 0 && binding->variable != variable)
            continue;
        if (request.variables.Row(binding->variable).access & KvAccess::invalid)
            continue;
        ShowBinding(*binding);
    }
}

void KvSNMPRequest2Edits::ShowBinding(const KvEditBinding &binding)
{
    const KvSNMPVarRow &row = request.variables.Row(binding.variable);
    const KvOptionList *options = OptionsOf(binding);
    const bool whole = binding.byteOffset == 0 && binding.syntax == row.syntax;

    // Octets of the bound part, packed on first use.
    bool packed = false;
    std::vector<uint8_t> part;
    // The value is packed, and sliced for a part binding, only if the text branch or the adapter
    // asks for the octets.
    auto octets = [&]() -> const std::vector<uint8_t> & {
        if (!packed) {
            part = PackValue(row.value, row.syntax, row.options);
            if (!whole)
                part = SliceValue(part, binding.byteOffset, binding.syntax);
            packed = true;
        }
        return part;
    };

    std::string text = row.value;
    if (!whole) {
        // A slice is unpacked with the binding's own syntax and then turned into a label by the
        // options that apply to it.
        text = UnpackValue(octets(), binding.syntax);
        if (options)
            text = options->ValueToLabel(text);
    } else if (binding.options && binding.options != row.options) {
        // A whole value shown with other options: the row's label becomes the raw value through
        // the row's options, then the binding's label.
        text = binding.options->ValueToLabel(row.options ? row.options->LabelToValue(text) : text);
    }

    const bool bits = !binding.bitPositions.empty();
    // Bit bindings use the bit adapter with no control; other bindings are skipped when their
    // first control is gone.
    if (!bits && (binding.controls.empty() || !binding.controls.front()))
        return;
    KvControlAdapters::Require(bits ? nullptr : binding.controls.front().data(), bits)
        .Show(binding, KvShowContext{text, options, octets});
}

// ---- Taking values from the controls ------------------------------------------

void KvSNMPRequest2Edits::TakeFromControls(int variable)
{
    KvSNMPVarList &list = request.variables;
    for (int i = 0; i < list.Count(); ++i) {
        if (variable >= 0 && i != variable)
            continue;
        // Variables that are not editable keep their value.
        if (!list.IsEditable(i))
            continue;
        TakeVariable(i);
    }
}

void KvSNMPRequest2Edits::TakeVariable(int variable)
{
    KvSNMPVarRow &row = request.variables.Row(variable);
    std::vector<const KvEditBinding *> bindings;
    for (const auto &binding : m_bindings) {
        if (binding->variable == variable)
            bindings.push_back(binding.get());
    }
    if (bindings.empty())
        return;

    // The value a port list is measured against: the current text, or the
    // one a preceding CollectValues emptied.
    std::string reference = row.value;
    if (reference.empty() && static_cast<std::size_t>(variable) < m_previousValues.size())
        reference = m_previousValues[static_cast<size_t>(variable)];

    std::vector<uint8_t> octets;
    // Display strings start from empty octets; other syntaxes start from the packed current value,
    // so bytes no binding covers are kept.
    if (row.syntax != KvSyntax::displaystr) {
        try {
            octets = PackValue(row.value, row.syntax, row.options);
        } catch (const KvException &) {
            octets.clear();   // an empty or unreadable current value: start from nothing
        }
    }
    for (const KvEditBinding *binding : bindings) {
        const std::vector<uint8_t> part = ReadBinding(*binding, reference);
        // A negative offset counts as 0. For 4 octets and a 4-byte part at offset 2, the octets
        // grow to 6 and bytes 2 to 5 are overwritten.
        const std::size_t offset = static_cast<std::size_t>(std::max(0, binding->byteOffset));
        if (octets.size() < offset + part.size())
            octets.resize(offset + part.size(), 0);
        std::copy(part.begin(), part.end(), octets.begin() + static_cast<long>(offset));
    }
    std::string text = UnpackValue(octets, row.syntax);
    // The packed result goes back to text and, where the row has options, to its label.
    if (row.options)
        text = row.options->ValueToLabel(text);
    row.value = text;
}

std::vector<uint8_t> KvSNMPRequest2Edits::ReadBinding(const KvEditBinding &binding,
                                                      const std::string &reference)
{
    const bool bits = !binding.bitPositions.empty();
    // Unlike ShowBinding, a missing control raises here, so a write never goes out with a part
    // left unread.
    if (!bits && (binding.controls.empty() || !binding.controls.front()))
        RaiseKvError(KvErr::NotEnoughControls);
    return KvControlAdapters::Require(bits ? nullptr : binding.controls.front().data(), bits)
        .Read(binding, KvReadContext{OptionsOf(binding), reference});
}

// ---- Port lists ------------------------------------------------------------------

std::string KvSNMPRequest2Edits::PortListToText(const std::string &hex, bool withBrackets)
{
    // Forwards to the free function of the same name; the scope operator keeps the call from
    // resolving to this member.
    return ::PortListToText(hex, withBrackets);
}

bool KvSNMPRequest2Edits::TextToPortList(const std::string &text, const std::string &current,
                                         std::string &result)
{
    return ::TextToPortList(text, current, result);
}
