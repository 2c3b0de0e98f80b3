/*
 * Builds a modal editor window from a KvEditorLayout table and keeps its controls in maps, by the
 * list's column and by button name, so callers reach them through Field, Edit, List and Button.
 * SetValues fills the fields, Values reads them back (a drop-down with nothing selected as empty
 * text), and Submit passes that map to the apply callback, accepting the dialog only when the
 * callback returns true. The free functions move the same column-to-text map between a
 * KvTableDialog's own fields and an editor, and copy the table dialog's drop-down items into the
 * editor's lists of the same columns.
 */
#include "dialogs/kit/KvValueEditor.h"

#include "binding/KvEditConstraint.h"
#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/kit/TBasicFormUnit.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

KvValueEditor::KvValueEditor(QWidget *parent, const KvEditorLayout &layout)
    : QDialog(parent)
    , m_constraints(std::make_unique<KvEditConstraint>(this, true))
{
    setModal(true);
    if (layout.objectName)
        setObjectName(QString::fromUtf8(layout.objectName));
    if (layout.title)
        setWindowTitle(QString::fromUtf8(layout.title));

    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    outer->addLayout(form);
    // Fields are created and added in the layout's order, so the form's rows and the tab order
    // follow the fields array.
    for (const KvEditorField &field : layout.fields)
        form->addRow(QString::fromUtf8(field.caption), AddField(field, layout.editWidth));

    auto *buttons = new QHBoxLayout;
    outer->addLayout(buttons);
    // The stretch before the buttons pushes them to the right edge.
    buttons->addStretch(1);
    for (const KvEditorButton &button : layout.buttons)
        AddButton(buttons, button);

    // An explicit size wins and leaves the window resizable; otherwise the size is fixed at the
    // size hint, scaled for the screen's logical dpi when the layout asks (96 is used when the
    // window has no screen yet).
    if (layout.size.isValid()) {
        resize(layout.size);
    } else if (layout.growsOffStandardDpi) {
        const int dotsPerInch = screen() ? qRound(screen()->logicalDotsPerInch()) : 96;
        setFixedSize(TBasicForm::ScaledSize(sizeHint(), dotsPerInch));
    } else {
        setFixedSize(sizeHint());
    }
}

KvValueEditor::~KvValueEditor() = default;

QWidget *KvValueEditor::AddField(const KvEditorField &field, int editWidth)
{
    QWidget *control = nullptr;
    if (field.list) {
        auto *list = new QComboBox(this);
        for (const char *item : field.items)
            list->addItem(QString::fromUtf8(item));
        control = list;
    } else {
        auto *edit = new QLineEdit(this);
        if (field.constraint)
            m_constraints->Attach(field.constraint, edit);
        if (editWidth > 0)
            edit->setMinimumWidth(editWidth);
        // Password and Disabled edits stay writable here; Disabled only greys the control below,
        // for drop-down lists and edits alike.
        edit->setReadOnly(field.look == KvEditorLook::ReadOnly);
        if (field.look == KvEditorLook::Password)
            edit->setEchoMode(QLineEdit::Password);
        control = edit;
    }
    control->setObjectName(QString::fromUtf8(field.name));
    control->setEnabled(field.look != KvEditorLook::Disabled);
    // A second field with the same column replaces the first in the map, so Field returns only the
    // last one.
    m_fields[field.column] = control;
    return control;
}

void KvValueEditor::AddButton(QBoxLayout *row, const KvEditorButton &button)
{
    std::function<void()> action;
    // An Own button gets an empty action here, and the caller connects it through Button(name).
    if (button.action == KvEditorAction::Submit)
        action = [this] { Submit(); };
    else if (button.action == KvEditorAction::Close)
        action = [this] { reject(); };
    m_buttons[button.name] = KvAddButton(row, this, QString::fromUtf8(button.caption),
                                         QString::fromUtf8(button.name), std::move(action));
}

QLineEdit *KvValueEditor::Edit(int column) const
{
    return qobject_cast<QLineEdit *>(Field(column));
}

QComboBox *KvValueEditor::List(int column) const
{
    return qobject_cast<QComboBox *>(Field(column));
}

QPushButton *KvValueEditor::Button(const char *name) const
{
    const auto it = m_buttons.find(name);
    return it == m_buttons.end() ? nullptr : it->second;
}

QWidget *KvValueEditor::Field(int column) const
{
    const auto it = m_fields.find(column);
    return it == m_fields.end() ? nullptr : it->second;
}

void KvValueEditor::SetChoices(int column, const QStringList &items)
{
    // Columns whose field is not a drop-down list are left untouched; for a list, the items are
    // replaced and the selection cleared.
    if (auto *list = qobject_cast<QComboBox *>(Field(column))) {
        list->clear();
        list->addItems(items);
        list->setCurrentIndex(-1);
    }
}

void KvValueEditor::SetValues(const KvEditorValues &values)
{
    for (const auto &[column, text] : values) {
        QWidget *field = Field(column);
        if (auto *edit = qobject_cast<QLineEdit *>(field)) {
            edit->setText(text);
            m_constraints->AcceptText(edit);
        } else if (auto *list = qobject_cast<QComboBox *>(field)) {
            // Empty text clears the selection; text that is not among the items also gives -1 from
            // findText, so nothing is selected.
            list->setCurrentIndex(text.isEmpty() ? -1 : list->findText(text));
        }
    }
}

KvEditorValues KvValueEditor::Values() const
{
    KvEditorValues values;
    for (const auto &[column, field] : m_fields) {
        if (const auto *edit = qobject_cast<const QLineEdit *>(field))
            values[column] = edit->text();
        else if (const auto *list = qobject_cast<const QComboBox *>(field))
            values[column] = list->currentIndex() < 0 ? QString() : list->currentText();
    }
    return values;
}

void KvValueEditor::Submit()
{
    // With no apply callback, or when it returns false, the editor stays open with the fields as
    // typed.
    if (m_apply && m_apply(Values()))
        accept();
}

KvEditorValues KvFieldValues(const KvTableDialog &list, std::initializer_list<int> columns)
{
    KvEditorValues values;
    // The texts come from the table dialog's own field controls for the given columns, not from
    // its list view.
    for (int column : columns)
        values[column] = QString::fromStdString(list.Text(column));
    return values;
}

void KvTakeValues(KvTableDialog &list, const KvEditorValues &values)
{
    for (const auto &[column, text] : values) {
        // The edit is tried first; a column with neither an edit nor a drop-down list in the table
        // dialog is skipped.
        if (QLineEdit *edit = list.Edit(column))
            edit->setText(text);
        else if (QComboBox *combo = list.List(column))
            combo->setCurrentIndex(text.isEmpty() ? -1 : combo->findText(text));
    }
}

void KvCopyChoices(const KvTableDialog &list, KvValueEditor &editor, std::initializer_list<int> columns)
{
    for (int column : columns) {
        const QComboBox *combo = list.List(column);
        // Columns that the table dialog shows as edits, or not at all, are skipped.
        if (!combo)
            continue;
        QStringList items;
        for (int k = 0; k < combo->count(); ++k)
            items << combo->itemText(k);
        editor.SetChoices(column, items);
    }
}
