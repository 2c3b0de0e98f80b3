/*
 * Base for dialogs that bind SNMP requests to controls. It owns the bindings, a one-panel status
 * bar under the content widget, and the include boxes that decide which columns a write sends.
 * Reads and writes go through RunStep, which turns a thrown exception into a failure shown in the
 * status bar. Before the dialog closes, whether by done, a close event or destruction, every
 * binding's request is marked dead, and closing waits until none is busy or pending. done and the
 * close event retry every 20 ms from the event loop; the destructor waits through KvWaitUntil with
 * a limit.
 */
#include "dialogs/kit/KvFeatureDialog.h"

#include "binding/KvSNMPListModel.h"
#include "binding/KvStatusPanels.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// How long a close waits between looks at bindings that are still busy.
constexpr int CloseRetryMs = 20;

// The text a bound control holds: an edit's text, a drop-down list's
// selection; other controls always count as filled.
bool controlFilled(const QWidget *control)
{
    if (const auto *edit = qobject_cast<const QLineEdit *>(control))
        return !edit->text().isEmpty();
    if (const auto *combo = qobject_cast<const QComboBox *>(control))
        return combo->currentIndex() >= 0 && !combo->currentText().isEmpty();
    return true;
}

} // namespace

KvFeatureDialog::KvFeatureDialog(QWidget *owner)
    : QDialog(owner)
    , m_content(new QWidget(this))
    , m_statusBar(new KvStatusPanels({0}, this))
{
    m_statusBar->setObjectName(QStringLiteral("StatusBar"));
    m_statusBar->setSizeGripEnabled(false);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_content, 1);
    layout->addWidget(m_statusBar);
}

KvFeatureDialog::~KvFeatureDialog()
{
    // A dialog freed without being closed still lets its requests end first.
    KvWaitUntil([this] { return StopBindings(); }, 6000);
}

QLabel *KvFeatureDialog::StatusPanel() const
{
    return m_statusBar->Panel(0);
}

KvSNMPRequest2Edits &KvFeatureDialog::AddBinding(const KvSNMPVarDesc *rows, uint8_t kind, int32_t indexCount)
{
    return AddBinding(std::make_unique<KvSNMPRequest2Edits>(this), rows, kind, indexCount);
}

KvSNMPRequest2Edits &KvFeatureDialog::AddBinding(std::unique_ptr<KvSNMPRequest2Edits> binding,
                                                 const KvSNMPVarDesc *rows, uint8_t kind, int32_t indexCount)
{
    // All bindings report into the same single status panel.
    binding->request.variables = KvSNMPVarList(rows, kind, indexCount);
    binding->SetStatusPanel(StatusPanel());
    binding->announceReads = true;
    // The returned reference points at the owned object rather than at the vector slot, so it
    // stays valid as more bindings are added.
    m_bindings.push_back(std::move(binding));
    return *m_bindings.back();
}

bool KvFeatureDialog::Refuse(const std::string &message, QWidget *focus)
{
    KvMessageBox(message, this);
    // Focus moves only to a control that can take it. Returning false lets callers write "return
    // Refuse(...)".
    if (focus && focus->isEnabled() && focus->focusPolicy() != Qt::NoFocus)
        focus->setFocus();
    return false;
}

bool KvFeatureDialog::RequireIdle(const KvSNMPRequest2Edits &binding, const std::string &message)
{
    return binding.busy ? Refuse(message) : true;
}

void KvFeatureDialog::SetIncludeBox(KvSNMPRequest2Edits &binding, int column, QCheckBox *box)
{
    binding.request.variables.Row(column);   // raises for a column that does not exist
    m_includeBoxes.push_back({&binding, column, box});
}

void KvFeatureDialog::ExcludeUnchecked(const KvSNMPRequest2Edits &binding, KvColumnExclusion &exclusion) const
{
    // A column is left out only for this binding and only when its box exists and is unchecked.
    for (const IncludeBox &include : m_includeBoxes)
        if (include.binding == &binding && include.box && !include.box->isChecked())
            exclusion.Exclude(include.column);
}

void KvFeatureDialog::SetIncludeBoxes(bool checked)
{
    for (const IncludeBox &include : m_includeBoxes)
        if (include.box)
            include.box->setChecked(checked);
}

bool KvFeatureDialog::CheckedFieldsFilled(const KvSNMPRequest2Edits &binding) const
{
    for (const IncludeBox &include : m_includeBoxes) {
        // Only this binding's checked boxes count, and every control bound to that box's column
        // must be filled.
        if (include.binding != &binding || !include.box || !include.box->isChecked())
            continue;
        for (const auto &bound : binding.Bindings()) {
            if (bound->variable != include.column)
                continue;
            for (const QPointer<QWidget> &control : bound->controls)
                if (control && !controlFilled(control))
                    return false;
        }
    }
    return true;
}

void KvFeatureDialog::ShowRowCount(QLabel *counter, KvSNMPRequest2Edits &binding)
{
    KvSNMPListModel *model = binding.ListModel();
    if (!counter || !model)
        return;
    // QPointer makes the update skip a counter that is already deleted, and using counter as the
    // connection context ends the connections along with it.
    auto update = [counter = QPointer<QLabel>(counter), model] {
        if (counter)
            counter->setText(QString::number(model->rowCount()));
    };
    connect(model, &QAbstractItemModel::rowsInserted, counter, update);
    connect(model, &QAbstractItemModel::rowsRemoved, counter, update);
    connect(model, &QAbstractItemModel::modelReset, counter, update);
    // Shows the current count at once, before any model signal arrives.
    update();
}

bool KvFeatureDialog::IsListed(const KvSNMPRequest2Edits &binding, int column, const std::string &text)
{
    return IsListed(binding, {{column, text}});
}

bool KvFeatureDialog::IsListed(const KvSNMPRequest2Edits &binding,
                               const std::vector<std::pair<int, std::string>> &cells)
{
    const KvSNMPListModel *model = binding.ListModel();
    if (!model)
        return false;
    // Any column outside the model means no match, and this is checked before any row is scanned.
    for (const auto &[column, text] : cells)
        if (column < 0 || column >= model->columnCount())
            return false;
    for (int row = 0; row < model->rowCount(); ++row) {
        // A row matches only when every given cell's text is equal. An empty cell list therefore
        // matches the first row of any non-empty model.
        const bool all = std::all_of(cells.begin(), cells.end(), [&](const auto &cell) {
            return model->Cell(row, cell.first) == cell.second;
        });
        if (all)
            return true;
    }
    return false;
}

QPushButton *KvAddButton(QBoxLayout *layout, QWidget *parent, const QString &caption, const QString &objectName,
                         std::function<void()> action)
{
    auto *button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    // Not auto-default, so pressing Enter in an edit does not press this button.
    button->setAutoDefault(false);
    if (action)
        QObject::connect(button, &QPushButton::clicked, parent, std::move(action));
    layout->addWidget(button);
    return button;
}

QPushButton *KvFeatureDialog::AddButton(QBoxLayout *layout, const QString &caption, const QString &objectName,
                                        std::function<void()> action)
{
    return KvAddButton(layout, m_content, caption, objectName, std::move(action));
}

bool KvFeatureDialog::StopBindings()
{
    bool idle = true;
    for (const auto &binding : m_bindings) {
        binding->request.alive = false;
        // alive is cleared on every binding even after a busy one is found. idle holds only if all
        // are neither busy nor have pending answers.
        idle = idle && !binding->busy && binding->request.pending <= 0;
    }
    return idle;
}

bool KvFeatureDialog::RunStep(const std::function<bool()> &step)
{
    try {
        // Any std::exception becomes status text and false, so callers handle one failure path.
        return step();
    } catch (const std::exception &e) {
        ReportFailure(QString::fromUtf8(e.what()));
        return false;
    }
}

bool KvFeatureDialog::ReadBinding(KvSNMPRequest2Edits &binding)
{
    return RunStep([&binding] { return binding.Get(); });
}

bool KvFeatureDialog::ReadUnlessBusy(KvSNMPRequest2Edits &binding)
{
    // A busy binding is skipped silently, whereas RefreshBinding goes through RequireIdle's
    // refusal message.
    return !binding.busy && ReadBinding(binding);
}

bool KvFeatureDialog::RefreshBinding(KvSNMPRequest2Edits &binding)
{
    return RequireIdle(binding) && ReadBinding(binding);
}

bool KvFeatureDialog::WriteBinding(KvSNMPRequest2Edits &binding, bool refreshAfter)
{
    return RunStep([&binding, refreshAfter] { return binding.Set(refreshAfter, true); });
}

void KvFeatureDialog::ReportFailure(const QString &text)
{
    StatusPanel()->setText(text);
    for (const auto &binding : m_bindings)
        binding->KeepFailureShown();
}

void KvFeatureDialog::done(int result)
{
    // A read still running ends at its next answer; the dialog closes once
    // it has, retried from the event loop rather than waiting inside it.
    if (!StopBindings()) {
        // The retry passes the same result, so the dialog's outcome is kept once the reads have
        // ended.
        QTimer::singleShot(CloseRetryMs, this, [this, result] { done(result); });
        return;
    }
    QDialog::done(result);
}

void KvFeatureDialog::closeEvent(QCloseEvent *event)
{
    if (!StopBindings()) {
        // The close is ignored for now and replayed as done(Rejected), which itself retries until
        // the bindings are idle.
        event->ignore();
        QTimer::singleShot(CloseRetryMs, this, [this] { done(QDialog::Rejected); });
        return;
    }
    QDialog::closeEvent(event);
}
