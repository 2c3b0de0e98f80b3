#include "binding/KvSNMPRequest2Edits.h"

#include "binding/KvOptionListControls.h"
#include "binding/KvRadioGroup.h"
#include "binding/KvSNMPListModel.h"
#include "snmp/KvSNMPConvert.h"
#include "support/KvDateTime.h"
#include "support/KvException.h"
#include "support/KvNumList.h"
#include "support/KvOptionList.h"
#include "support/KvPortList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QTreeView>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::string trimmed(const std::string &text)
{
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
        --to;
    return text.substr(from, to - from);
}

// Leading decimal integer of an edit's text (after blanks, optional sign),
// 0 when there is none; saturates instead of overflowing.
int64_t leadingNumber(const QString &qtext)
{
    const std::string text = trimmed(qtext.toStdString());
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > INT32_MAX * int64_t(1000)) {
            value = INT32_MAX * int64_t(1000);
            break;
        }
    }
    return negative ? -value : value;
}

std::string hexPair(uint8_t octet)
{
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", octet);
    return buffer;
}

// Hexadecimal pair of an edit: "00" when empty, "0" and the character for one.
std::string editPair(const QLineEdit *edit)
{
    const std::string text = edit->text().toStdString();
    if (text.empty())
        return "00";
    if (text.size() == 1)
        return "0" + text;
    return text;
}

QLineEdit *editAt(const KvEditBinding &binding, std::size_t k)
{
    return k < binding.controls.size() ? qobject_cast<QLineEdit *>(binding.controls[k].data()) : nullptr;
}

// Number of edits a split syntax needs, for the first `octets` octets or
// sub-identifiers where that decides.
void requireEdits(std::size_t have, std::size_t need)
{
    if (have < need)
        RaiseKvError(KvErr::NotEnoughControls);
}

std::string fromQ(const QString &text)
{
    return text.toStdString();
}

QString toQ(const std::string &text)
{
    return QString::fromStdString(text);
}

int optionIndex(const KvOptionList &options, const std::string &text)
{
    const int index = options.IndexOfLabel(text);
    return index >= 0 ? index : options.IndexOfValue(text);
}

bool isBooleanSyntax(uint32_t syntax)
{
    return syntax == KvSyntax::boolean || syntax == KvSyntax::bool8 || syntax == KvSyntax::bool16;
}

// Checkable controls of bit bindings; a QCheckBox is the usual one.
QAbstractButton *checkable(QWidget *control)
{
    auto *button = qobject_cast<QAbstractButton *>(control);
    return button && button->isCheckable() ? button : nullptr;
}

void requireKnownControl(QWidget *control)
{
    if (!qobject_cast<QLabel *>(control) && !qobject_cast<QCheckBox *>(control)
        && !qobject_cast<QComboBox *>(control) && !qobject_cast<KvRadioGroup *>(control)
        && !qobject_cast<QLineEdit *>(control))
        RaiseKvError(KvErr::BadControlType);
}

} // namespace

KvSNMPRequest2Edits::KvSNMPRequest2Edits(QWidget *form)
    : KvSNMPRequest2Controls(form)
    , m_constraints(std::make_unique<KvEditConstraint>(form, true))
{
}

KvSNMPRequest2Edits::~KvSNMPRequest2Edits()
{
    DetachListView();
}

// ---- Binding -------------------------------------------------------------------

KvEditBinding &KvSNMPRequest2Edits::AddBinding(int variable, int byteOffset, uint32_t syntax,
                                               const KvOptionList *options)
{
    request.variables.Row(variable);   // raises for a row that does not exist
    auto binding = std::make_unique<KvEditBinding>();
    binding->variable = variable;
    binding->byteOffset = byteOffset;
    binding->syntax = syntax;
    binding->options = options;
    m_bindings.push_back(std::move(binding));
    return *m_bindings.back();
}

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
    auto *model = new KvSNMPListModel(listView);
    model->AttachTo(listView);
    m_listModel = model;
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
    combo->setEditable(false);
    BindComboBox(variable, combo);
}

void KvSNMPRequest2Edits::BindEdits(int variable, const std::string &constraint,
                                    const std::vector<QLineEdit *> &edits)
{
    const uint32_t syntax = request.variables.Row(variable).syntax;
    std::size_t needed = 0;
    for (std::size_t i = 0; i + 1 < constraint.size(); ++i) {
        if (constraint[i] == '%' && std::string("shiufn").find(constraint[i + 1]) != std::string::npos)
            ++needed;
    }
    if (needed > edits.size() || std::count(edits.begin(), edits.end(), nullptr) > 0)
        RaiseKvError(KvErr::NotEnoughControls);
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
    requireKnownControl(control);
    const KvOptionList *effective = options;
    if (!effective && byteOffset == 0 && syntax == row.syntax)
        effective = row.options;
    auto *combo = qobject_cast<QComboBox *>(control);
    auto *group = qobject_cast<KvRadioGroup *>(control);
    if ((combo || group) && !effective)
        RaiseKvError(KvErr::NoOptionList);
    if (combo && effective->kind() == KvOptionList::TextPrefix && !second)
        RaiseKvError(KvErr::NotEnoughControls);
    if (second)
        requireKnownControl(second);

    if (combo)
        FillComboBox(*effective, combo);
    if (group)
        FillRadioGroup(*effective, group);
    KvEditBinding &binding = AddBinding(variable, byteOffset, syntax, options);
    binding.controls.emplace_back(control);
    if (second)
        binding.controls.emplace_back(second);
    binding.controlCount = static_cast<int>(binding.controls.size());
}

void KvSNMPRequest2Edits::Unbind(int variable)
{
    for (auto it = m_bindings.begin(); it != m_bindings.end();) {
        if ((*it)->variable != variable) {
            ++it;
            continue;
        }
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
    if (row < 0 || !selected)
        return;
    try {
        if (m_lock)
            SetControlsEnabled(true);
        LoadSelectedRow();
        ShowValues();
    } catch (const std::exception &e) {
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

void KvSNMPRequest2Edits::BeforeGet()
{
    if (m_listModel) {
        BuildColumns();
        m_listModel->Clear();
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
    m_previousValues.assign(static_cast<size_t>(list.Count()), std::string());
    for (int i = 0; i < list.Count(); ++i) {
        m_previousValues[static_cast<size_t>(i)] = list.Row(i).value;
        list.Row(i).value.clear();
    }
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
        text = UnpackValue(octets(), binding.syntax);
        if (options)
            text = options->ValueToLabel(text);
    } else if (binding.options && binding.options != row.options) {
        text = binding.options->ValueToLabel(row.options ? row.options->LabelToValue(text) : text);
    }

    if (!binding.bitPositions.empty()) {
        const std::vector<uint8_t> &bits = octets();
        for (std::size_t k = 0; k < binding.bitPositions.size(); ++k) {
            const int p = binding.bitPositions[k];
            if (p < 0 || static_cast<std::size_t>(p / 8) >= bits.size())
                RaiseKvError(KvErr::PartialIndexOutOfRange);
            QAbstractButton *box = checkable(binding.controls[k]);
            if (box)
                box->setChecked(bits[static_cast<size_t>(p / 8)] & (0x80 >> (p % 8)));
        }
        return;
    }
    if (binding.controls.empty() || !binding.controls.front())
        return;
    QWidget *control = binding.controls.front();
    const QString qtext = toQ(text);

    if (auto *label = qobject_cast<QLabel *>(control)) {
        label->setText(qtext);
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        if (options)
            box->setChecked(optionIndex(*options, text) > 0);
        else if (isBooleanSyntax(binding.syntax))
            box->setChecked(text == "true");
        else
            RaiseKvError(KvErr::BadPartialSyntax);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        if (!options)
            RaiseKvError(KvErr::NoOptionList);
        SelectInComboBox(*options, combo, text);
        if (binding.controls.size() > 1 && binding.controls[1]) {
            std::size_t skip = static_cast<std::size_t>(combo->currentText().toStdString().size());
            if (binding.syntax == KvSyntax::objectid)
                ++skip;
            const QString rest = skip < text.size() ? toQ(text.substr(skip)) : QString();
            if (auto *edit = qobject_cast<QLineEdit *>(binding.controls[1].data()))
                edit->setText(rest);
            else if (auto *label2 = qobject_cast<QLabel *>(binding.controls[1].data()))
                label2->setText(rest);
        }
    } else if (auto *group = qobject_cast<KvRadioGroup *>(control)) {
        if (!options)
            RaiseKvError(KvErr::NoOptionList);
        SelectInRadioGroup(*options, group, text);
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        const std::size_t count = binding.controls.size();
        if (count == 1) {
            if (binding.syntax == KvSyntax::bitlist && text != KvNullText && text != KvNotDoneText)
                edit->setText(toQ(PortListToText(text, false)));
            else
                edit->setText(qtext);
            return;
        }
        const bool isNull = text == KvNullText;
        auto setEdit = [&](std::size_t k, const std::string &value) {
            if (QLineEdit *e = editAt(binding, k))
                e->setText(toQ(value));
        };
        switch (binding.syntax) {
        case KvSyntax::bitstr:
        case KvSyntax::octetstr:
        case KvSyntax::opaque: {
            const std::vector<uint8_t> &o = octets();
            requireEdits(count, o.size());
            for (std::size_t k = 0; k < count; ++k)
                setEdit(k, k < o.size() ? hexPair(o[k]) : std::string());
            break;
        }
        case KvSyntax::objectid: {
            const std::vector<uint32_t> ids = isNull ? std::vector<uint32_t>() : ReadOidText(text);
            requireEdits(count, ids.size());
            for (std::size_t k = 0; k < count; ++k)
                setEdit(k, k < ids.size() ? std::to_string(ids[k]) : std::string());
            break;
        }
        case KvSyntax::ipaddress:
        case KvSyntax::nsapaddr: {
            requireEdits(count, 4);
            if (isNull)
                break;
            const std::vector<uint8_t> &o = octets();
            for (std::size_t k = 0; k < 4; ++k)
                setEdit(k, k < o.size() ? std::to_string(o[k]) : std::string());
            break;
        }
        case KvSyntax::timeticks: {
            requireEdits(count, 5);
            if (isNull)
                break;
            const uint32_t ticks = ReadTimeTicksText(text);
            setEdit(0, std::to_string(ticks / 8640000));
            setEdit(1, std::to_string(ticks % 8640000 / 360000));
            setEdit(2, std::to_string(ticks % 360000 / 6000));
            setEdit(3, std::to_string(ticks % 6000 / 100));
            setEdit(4, std::to_string(ticks % 100));
            break;
        }
        case KvSyntax::macaddress:
        case KvSyntax::ipv6address: {
            const std::size_t need = binding.syntax == KvSyntax::macaddress ? 6 : 16;
            requireEdits(count, need);
            if (isNull)
                break;
            const std::vector<uint8_t> &o = octets();
            for (std::size_t k = 0; k < need; ++k)
                setEdit(k, k < o.size() ? hexPair(o[k]) : std::string());
            break;
        }
        case KvSyntax::datetime: {
            requireEdits(count, 10);
            if (isNull)
                break;
            KvDateTime dt;
            dt.Parse(text);
            const int fields[] = {dt.year, dt.month, dt.day, dt.hour, dt.minutes, dt.seconds, dt.deciSeconds};
            for (std::size_t k = 0; k < 7; ++k)
                setEdit(k, std::to_string(fields[k]));
            setEdit(7, std::string(1, dt.direction));
            setEdit(8, std::to_string(dt.utcHours));
            setEdit(9, std::to_string(dt.utcMinutes));
            break;
        }
        case KvSyntax::bcdatetime: {
            requireEdits(count, 7);
            if (isNull)
                break;
            double days = 0;
            if (!TextToDayCount(text, days))
                RaiseKvError(KvErr::BadPartialValue);
            const double whole_ = std::floor(days);
            const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole_));
            int64_t ms = std::llround((days - whole_) * 86400000.0);
            ms = std::clamp<int64_t>(ms, 0, 86399999);
            const int64_t fields[] = {date.year(), date.month(), date.day(), ms / 3600000,
                                      ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
            for (std::size_t k = 0; k < 7; ++k)
                setEdit(k, std::to_string(fields[k]));
            break;
        }
        case KvSyntax::inetaddress: {
            requireEdits(count, 4);
            if (isNull)
                break;
            const std::vector<uint8_t> &o = octets();
            if (count > 15) {
                for (std::size_t k = 0; k < 16; ++k)
                    setEdit(k, k < o.size() ? hexPair(o[k]) : std::string());
            } else {
                for (std::size_t k = 0; k < 4; ++k)
                    setEdit(k, k < o.size() ? std::to_string(o[k]) : std::string());
            }
            break;
        }
        default:
            setEdit(0, text);
            break;
        }
    } else {
        RaiseKvError(KvErr::BadControlType);
    }
}

// ---- Taking values from the controls ------------------------------------------

void KvSNMPRequest2Edits::TakeFromControls(int variable)
{
    KvSNMPVarList &list = request.variables;
    for (int i = 0; i < list.Count(); ++i) {
        if (variable >= 0 && i != variable)
            continue;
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
    if (row.syntax != KvSyntax::displaystr) {
        try {
            octets = PackValue(row.value, row.syntax, row.options);
        } catch (const KvException &) {
            octets.clear();   // an empty or unreadable current value: start from nothing
        }
    }
    for (const KvEditBinding *binding : bindings) {
        const std::vector<uint8_t> part = ReadBinding(*binding, reference);
        const std::size_t offset = static_cast<std::size_t>(std::max(0, binding->byteOffset));
        if (octets.size() < offset + part.size())
            octets.resize(offset + part.size(), 0);
        std::copy(part.begin(), part.end(), octets.begin() + static_cast<long>(offset));
    }
    std::string text = UnpackValue(octets, row.syntax);
    if (row.options)
        text = row.options->ValueToLabel(text);
    row.value = text;
}

std::vector<uint8_t> KvSNMPRequest2Edits::ReadBinding(const KvEditBinding &binding,
                                                      const std::string &reference)
{
    const KvOptionList *options = OptionsOf(binding);

    if (!binding.bitPositions.empty()) {
        std::vector<uint8_t> bits;
        for (std::size_t k = 0; k < binding.bitPositions.size(); ++k) {
            const int p = binding.bitPositions[k];
            if (p < 0)
                RaiseKvError(KvErr::PartialIndexOutOfRange);
            const std::size_t at = static_cast<std::size_t>(p / 8);
            if (bits.size() <= at)
                bits.resize(at + 1, 0);
            const uint8_t mask = static_cast<uint8_t>(0x80 >> (p % 8));
            QAbstractButton *box = checkable(binding.controls[k]);
            if (box && box->isChecked())
                bits[at] |= mask;
            else
                bits[at] &= static_cast<uint8_t>(~mask);
        }
        return bits;
    }
    if (binding.controls.empty() || !binding.controls.front())
        RaiseKvError(KvErr::NotEnoughControls);
    QWidget *control = binding.controls.front();
    std::string text;

    if (auto *label = qobject_cast<QLabel *>(control)) {
        text = fromQ(label->text());
    } else if (auto *box = qobject_cast<QCheckBox *>(control)) {
        if (options && options->count() >= 2)
            text = options->label(box->isChecked() ? 1 : 0);
        else if (options)
            RaiseKvError(KvErr::NoOptionList);
        else if (isBooleanSyntax(binding.syntax))
            text = box->isChecked() ? "true" : "false";
        else
            RaiseKvError(KvErr::BadPartialSyntax);
    } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
        text = fromQ(combo->currentText());
        if (binding.controls.size() > 1 && binding.controls[1]) {
            if (binding.syntax == KvSyntax::objectid)
                text += ".";
            QWidget *second = binding.controls[1];
            if (auto *edit = qobject_cast<QLineEdit *>(second))
                text += fromQ(edit->text());
            else if (auto *label2 = qobject_cast<QLabel *>(second))
                text += fromQ(label2->text());
        }
    } else if (auto *group = qobject_cast<KvRadioGroup *>(control)) {
        text = fromQ(group->SelectedText());
    } else if (auto *edit = qobject_cast<QLineEdit *>(control)) {
        const std::size_t count = binding.controls.size();
        if (count == 1) {
            text = fromQ(edit->text());
            if (binding.syntax == KvSyntax::bitlist) {
                std::string ports;
                // An invalid port list keeps the value it had.
                text = TextToPortList(text, reference, ports) ? ports : reference;
            }
        } else {
            auto number = [&](std::size_t k) -> int64_t {
                const QLineEdit *e = editAt(binding, k);
                return e ? leadingNumber(e->text()) : 0;
            };
            auto pair = [&](std::size_t k) -> std::string {
                const QLineEdit *e = editAt(binding, k);
                return e ? editPair(e) : std::string("00");
            };
            auto joinNumbers = [&](std::size_t n) {
                std::string out;
                for (std::size_t k = 0; k < n; ++k) {
                    if (k)
                        out += '.';
                    out += std::to_string(number(k));
                }
                return out;
            };
            auto joinPairs = [&](std::size_t n) {
                std::string out;
                for (std::size_t k = 0; k < n; ++k)
                    out += pair(k);
                return out;
            };
            switch (binding.syntax) {
            case KvSyntax::bitstr:
            case KvSyntax::octetstr:
            case KvSyntax::opaque:
                text = joinPairs(count);
                break;
            case KvSyntax::objectid:
                text = joinNumbers(count);
                break;
            case KvSyntax::ipaddress:
            case KvSyntax::nsapaddr:
                requireEdits(count, 4);
                text = joinNumbers(4);
                break;
            case KvSyntax::timeticks: {
                requireEdits(count, 5);
                // Computed wide and clamped: large day counts must not overflow.
                const long double ticks = static_cast<long double>(number(0)) * 8640000
                                          + static_cast<long double>(number(1)) * 360000
                                          + static_cast<long double>(number(2)) * 6000
                                          + static_cast<long double>(number(3)) * 100
                                          + static_cast<long double>(number(4));
                const uint32_t clamped =
                    ticks <= 0 ? 0u : ticks >= 4294967295.0L ? 4294967295u : static_cast<uint32_t>(ticks);
                text = TimeTicksText(clamped);
                break;
            }
            case KvSyntax::macaddress:
                requireEdits(count, 6);
                text = joinPairs(6);
                break;
            case KvSyntax::datetime: {
                requireEdits(count, 10);
                KvDateTime dt;
                auto octet = [&](std::size_t k) {
                    return static_cast<uint8_t>(std::clamp<int64_t>(number(k), 0, 255));
                };
                dt.year = static_cast<uint16_t>(std::clamp<int64_t>(number(0), 0, 65535));
                dt.month = octet(1);
                dt.day = octet(2);
                dt.hour = octet(3);
                dt.minutes = octet(4);
                dt.seconds = octet(5);
                dt.deciSeconds = octet(6);
                const QString direction = editAt(binding, 7) ? editAt(binding, 7)->text() : QString();
                dt.direction = direction.isEmpty() ? '+' : static_cast<char>(direction.at(0).toLatin1());
                dt.utcHours = octet(8);
                dt.utcMinutes = octet(9);
                text = dt.ToText();
                break;
            }
            case KvSyntax::bcdatetime: {
                requireEdits(count, 7);
                char buffer[64];
                std::snprintf(buffer, sizeof buffer, "%04lld/%02lld/%02lld %02lld:%02lld:%02lld",
                              static_cast<long long>(number(0)), static_cast<long long>(number(1)),
                              static_cast<long long>(number(2)), static_cast<long long>(number(3)),
                              static_cast<long long>(number(4)), static_cast<long long>(number(5)));
                text = buffer;
                break;
            }
            case KvSyntax::ipv6address:
                requireEdits(count, 16);
                text = joinPairs(16);
                break;
            case KvSyntax::inetaddress:
                requireEdits(count, 4);
                if (count > 16)
                    RaiseKvError(KvErr::NotEnoughControls);
                text = count > 15 ? joinPairs(16) : joinNumbers(4);
                break;
            default:
                text = fromQ(editAt(binding, 0) ? editAt(binding, 0)->text() : QString());
                break;
            }
        }
    } else {
        RaiseKvError(KvErr::BadControlType);
    }
    if (options)
        text = options->LabelToValue(text);
    return PackValue(text, binding.syntax);
}

// ---- Port lists ------------------------------------------------------------------

std::string KvSNMPRequest2Edits::PortListToText(const std::string &hex, bool withBrackets)
{
    return ::PortListToText(hex, withBrackets);
}

bool KvSNMPRequest2Edits::TextToPortList(const std::string &text, const std::string &current,
                                         std::string &result)
{
    return ::TextToPortList(text, current, result);
}
