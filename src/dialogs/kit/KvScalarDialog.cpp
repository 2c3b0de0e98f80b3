/*
 * Builds a scalar dialog from a KvScalarLayout: the constructor creates the one binding,
 * BuildFields turns each field into a grid line (include box, caption, control) and binds the
 * control according to its look, and BuildButtons fills the button column, mapping each action to
 * a member. Controls and include boxes are kept in maps keyed by descriptor row, and buttons by
 * object name; the lookup accessors search these maps and return null on a miss. Refresh and Set
 * first require the binding to be idle, and all three steps go through the base dialog's
 * ReadBinding, WriteBinding or RunStep, so their failures reach the status panel the same way.
 */
#include "dialogs/kit/KvScalarDialog.h"

#include "snmp/KvRequestSteps.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Grid columns of a field's line.
constexpr int BoxColumn = 0;
constexpr int CaptionColumn = 1;
constexpr int ControlColumn = 2;

constexpr int StaticTextMinWidth = 100;

// Picks the widget from the look and the constraint. StaticText gives a sunken, selectable label.
// A field without a constraint gets a drop-down list unless it is Shown, so Own and Hidden fields
// without one also get a list. Every other field gets a line edit, which is read-only for ReadOnly
// and Shown.
QWidget *NewControl(const KvScalarField &field, QWidget *parent)
{
    if (field.look == KvFieldLook::StaticText) {
        auto *text = new QLabel(parent);
        text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        text->setMinimumWidth(StaticTextMinWidth);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse);
        return text;
    }
    // Shown always becomes an edit, even without a constraint, because the dialog writes its text
    // itself.
    if (!field.constraint && field.look != KvFieldLook::Shown)
        return new QComboBox(parent);
    auto *edit = new QLineEdit(parent);
    edit->setReadOnly(field.look == KvFieldLook::ReadOnly || field.look == KvFieldLook::Shown);
    return edit;
}

} // namespace

// m_binding refers to the binding the base dialog owns; it is set in the initializer list so that
// it is usable before BuildFields binds the controls to it.
KvScalarDialog::KvScalarDialog(QWidget *owner, const KvScalarLayout &layout)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(layout.rows, layout.kind, layout.indexCount))
{
    if (layout.title)
        setWindowTitle(QString::fromUtf8(layout.title));
    m_binding.asynchronous = layout.asynchronous ? 1 : 0;
    auto *outer = new QHBoxLayout(Content());
    m_grid = new QGridLayout;
    // Stretch 1 gives the grid all spare width, so the button column keeps its natural width.
    outer->addLayout(m_grid, 1);
    BuildFields(layout.rows, layout.fields, layout.notes);
    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    BuildButtons(buttons, layout.buttons);
    // The stretch below the buttons keeps them packed at the top of their column.
    buttons->addStretch(1);
    // A default-constructed QSize is invalid, so a layout without a size keeps the size the
    // layouts ask for.
    if (layout.size.isValid())
        resize(layout.size);
}

// line counts grid lines, and only fields that are shown take one. Hidden fields leave it
// unchanged, so the notes and the final row stretch follow the last shown field.
void KvScalarDialog::BuildFields(const KvSNMPVarDesc *rows, std::span<const KvScalarField> fields,
                                 std::span<const char *const> notes)
{
    QWidget *parent = Content();
    int line = 0;
    for (const KvScalarField &field : fields) {
        // Created in the order of the fields, each control before its box:
        // that is the tab order.
        QWidget *control = NewControl(field, parent);
        control->setObjectName(QString::fromUtf8(field.control));
        // Every control is recorded, including Hidden and Own ones, so Control(row) and its typed
        // variants find them too.
        m_controls[field.row] = control;
        if (field.look == KvFieldLook::StaticText) {
            const KvSNMPVarDesc &row = rows[field.row];
            // A static text binds part 0 of the row, using the syntax and options of its
            // descriptor row.
            m_binding.BindPart(field.row, 0, row.syntax, row.options, static_cast<QLabel *>(control));
        } else if (field.look == KvFieldLook::Shown || field.look == KvFieldLook::Own) {
            // The dialog fills it.
        } else if (field.constraint) {
            m_binding.BindEdits(field.row, field.constraint, {static_cast<QLineEdit *>(control)});
        } else {
            m_binding.BindDropDownList(field.row, static_cast<QComboBox *>(control));
        }
        // A Hidden control stays bound but gets no grid line, no include box and no caption;
        // continue skips the ++line.
        if (field.look == KvFieldLook::Hidden) {
            control->hide();
            continue;
        }
        control->setEnabled(field.look != KvFieldLook::Disabled);
        if (field.include) {
            auto *box = new QCheckBox(parent);
            box->setObjectName(QString::fromUtf8(field.include));
            m_grid->addWidget(box, line, BoxColumn);
            m_includes[field.row] = box;
            // Registering the box with the base lets ExcludeUnchecked and SetIncludeBoxes reach it
            // as well.
            SetIncludeBox(m_binding, field.row, box);
        }
        // || binds tighter than ?:, so the test is (caption || Own). An explicit caption wins; an
        // Own field uses its caption even when there is none, because its row is the dialog's own
        // key and must not index the descriptor rows. Every other field falls back to the row's
        // label.
        const char *caption = field.caption || field.look == KvFieldLook::Own ? field.caption : rows[field.row].label;
        auto *label = new QLabel(QString::fromUtf8(caption), parent);
        label->setBuddy(control);
        m_grid->addWidget(label, line, CaptionColumn);
        m_grid->addWidget(control, line, ControlColumn);
        ++line;
    }
    // Each note takes a line of its own, spanning the caption and control columns.
    for (const char *note : notes)
        m_grid->addWidget(new QLabel(QString::fromUtf8(note), parent), line++, CaptionColumn, 1, 2);
    m_grid->setColumnStretch(ControlColumn, 1);
    // The empty stretching row below the last line pushes all lines to the top.
    m_grid->setRowStretch(line, 1);
}

// An Own button gets an empty action; the dialog finds it with Button(name) and connects it
// itself.
void KvScalarDialog::BuildButtons(QVBoxLayout *column, std::span<const KvScalarButton> buttons)
{
    for (const KvScalarButton &button : buttons) {
        std::function<void()> action;
        switch (button.action) {
        case KvScalarAction::Refresh: action = [this] { Refresh(); }; break;
        case KvScalarAction::Set: action = [this] { Set(); }; break;
        case KvScalarAction::SetChecked: action = [this] { SetChecked(); }; break;
        case KvScalarAction::CheckAll: action = [this] { SetIncludeBoxes(true); }; break;
        case KvScalarAction::ClearChecks: action = [this] { SetIncludeBoxes(false); }; break;
        case KvScalarAction::Close: action = [this] { close(); }; break;
        case KvScalarAction::Own: break;
        }
        // Keyed by object name; a second button with the same name replaces the first in the map,
        // although both are created.
        m_buttons[button.name] = AddButton(column, QString::fromUtf8(button.caption), QString::fromUtf8(button.name),
                                           std::move(action));
    }
}

QWidget *KvScalarDialog::Control(int row) const
{
    const auto found = m_controls.find(row);
    return found == m_controls.end() ? nullptr : found->second;
}

// qobject_cast yields null when the row's control is of another type, e.g. Edit on a row shown as
// a drop-down list.
QLineEdit *KvScalarDialog::Edit(int row) const
{
    return qobject_cast<QLineEdit *>(Control(row));
}

QComboBox *KvScalarDialog::List(int row) const
{
    return qobject_cast<QComboBox *>(Control(row));
}

QLabel *KvScalarDialog::StaticText(int row) const
{
    return qobject_cast<QLabel *>(Control(row));
}

QCheckBox *KvScalarDialog::IncludeBox(int row) const
{
    const auto found = m_includes.find(row);
    return found == m_includes.end() ? nullptr : found->second;
}

QPushButton *KvScalarDialog::Button(const char *name) const
{
    const auto found = m_buttons.find(name);
    return found == m_buttons.end() ? nullptr : found->second;
}

bool KvScalarDialog::AnyIncluded() const
{
    // False when the dialog has no include boxes at all.
    return std::any_of(m_includes.begin(), m_includes.end(),
                       [](const auto &entry) { return entry.second->isChecked(); });
}

void KvScalarDialog::Refresh()
{
    // Refused with a message while a read or write of the binding runs.
    if (!RequireIdle(m_binding))
        return;
    ReadBinding(m_binding);
    // The boxes are cleared whether or not the read succeeded, and with an asynchronous binding
    // the read may still be under way.
    SetIncludeBoxes(false);
}

void KvScalarDialog::Set()
{
    // Idleness is checked before CheckValues, so no value check is shown while the binding is
    // busy.
    if (!RequireIdle(m_binding) || !CheckValues())
        return;
    WriteBinding(m_binding);
}

void KvScalarDialog::SetChecked()
{
    // With no box checked nothing is sent and no message is shown; CheckValues still runs first.
    if (!CheckValues() || !AnyIncluded())
        return;
    const bool sent = RunStep([this] {
        // The exclusion covers the request's variables and exists only for this write.
        KvColumnExclusion unchecked(m_binding.request.variables);
        ExcludeUnchecked(m_binding, unchecked);
        return m_binding.Set(false, true);
    });
    // When the step failed or raised, there is no re-read, so the fields keep what was typed.
    if (sent)
        Refresh();
}
