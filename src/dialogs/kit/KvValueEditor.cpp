#include "dialogs/kit/KvValueEditor.h"

#include "binding/KvEditConstraint.h"
#include "dialogs/kit/KvTableDialog.h"

#include <QComboBox>
#include <QLineEdit>

KvValueEditor::KvValueEditor(QWidget *parent)
    : QDialog(parent)
    , m_constraints(std::make_unique<KvEditConstraint>(this, true))
{
    setModal(true);
}

KvValueEditor::~KvValueEditor() = default;

QLineEdit *KvValueEditor::AddEdit(int column, const char *name, const char *constraint)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QString::fromUtf8(name));
    if (constraint)
        m_constraints->Attach(constraint, edit);
    m_fields[column] = edit;
    return edit;
}

QComboBox *KvValueEditor::AddList(int column, const char *name)
{
    auto *list = new QComboBox(this);
    list->setObjectName(QString::fromUtf8(name));
    m_fields[column] = list;
    return list;
}

QWidget *KvValueEditor::Field(int column) const
{
    const auto it = m_fields.find(column);
    return it == m_fields.end() ? nullptr : it->second;
}

void KvValueEditor::SetChoices(int column, const QStringList &items)
{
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
    if (m_apply && m_apply(Values()))
        accept();
}

KvEditorValues KvFieldValues(const KvTableDialog &list, std::initializer_list<int> columns)
{
    KvEditorValues values;
    for (int column : columns)
        values[column] = QString::fromStdString(list.Text(column));
    return values;
}

void KvTakeValues(KvTableDialog &list, const KvEditorValues &values)
{
    for (const auto &[column, text] : values) {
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
        if (!combo)
            continue;
        QStringList items;
        for (int k = 0; k < combo->count(); ++k)
            items << combo->itemText(k);
        editor.SetChoices(column, items);
    }
}
