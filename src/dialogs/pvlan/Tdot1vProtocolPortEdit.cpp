#include "dialogs/pvlan/Tdot1vProtocolPortEdit.h"

#include "dialogs/kit/KvFeatureDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The edits in column order: object name, caption, input constraint.
struct EditField
{
    const char *name;
    const char *caption;
    const char *constraint;
};

constexpr EditField editFields[] = {
    {"edtBasePort", "Base Port", "%i"},
    {"edtGroupID", "Group ID", "%i{n1x2147483647}"},
    {"edtGroupVID", "Group VID", "%i{n1x4094}"},
};

// "-": no priority.
constexpr int NoPriorityPosition = 0;

} // namespace

Tdot1vProtocolPortEdit::Tdot1vProtocolPortEdit(QWidget *parent)
    : KvValueEditor(parent)
{
    setObjectName(QStringLiteral("Tdot1vProtocolPortEdit"));
    setWindowTitle(QString::fromUtf8(AddCaption));

    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    outer->addLayout(form);
    for (int column = Column::BasePort; column <= Column::GroupVid; ++column) {
        QLineEdit *edit = AddEdit(column, editFields[column].name, editFields[column].constraint);
        edit->setMinimumWidth(140);
        form->addRow(QString::fromUtf8(editFields[column].caption), edit);
        m_edits[column] = edit;
    }
    m_priority = AddList(Column::GroupPriority, "cbxGroupPriority");
    form->addRow(QStringLiteral("Group Priority"), m_priority);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Submit(); });
    outer->addLayout(buttons);
    setFixedSize(sizeHint());
}

QLineEdit *Tdot1vProtocolPortEdit::Edit(int column) const
{
    return column >= Column::BasePort && column <= Column::GroupVid ? m_edits[column] : nullptr;
}

void Tdot1vProtocolPortEdit::PrepareAdd()
{
    for (QLineEdit *edit : m_edits) {
        edit->clear();
        edit->setEnabled(true);
    }
    m_priority->setCurrentIndex(NoPriorityPosition);
    setWindowTitle(QString::fromUtf8(AddCaption));
}

void Tdot1vProtocolPortEdit::PrepareEdit(const KvEditorValues &values)
{
    SetValues(values);
    for (QLineEdit *edit : m_edits)
        edit->setEnabled(false);
    setWindowTitle(QString::fromUtf8(EditCaption));
}
