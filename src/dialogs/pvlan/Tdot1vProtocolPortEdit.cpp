#include "dialogs/pvlan/Tdot1vProtocolPortEdit.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/pvlan/Tdot1vProtocolPortForm.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Column = Tdot1vProtocolPortForm::Column;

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

const char *Tdot1vProtocolPortEdit::Constraint(int column)
{
    return column >= Column::BasePort && column <= Column::GroupVid ? editFields[column].constraint : nullptr;
}

Tdot1vProtocolPortEdit::Tdot1vProtocolPortEdit(Tdot1vProtocolPortForm &list)
    : QDialog(&list)
    , m_list(list)
{
    setObjectName(QStringLiteral("Tdot1vProtocolPortEdit"));
    setModal(true);
    setWindowTitle(QString::fromUtf8(AddCaption));

    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    outer->addLayout(form);
    KvSNMPRequest2Edits &binding = list.Binding();
    for (int column = Column::BasePort; column <= Column::GroupVid; ++column) {
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(editFields[column].name));
        edit->setMinimumWidth(140);
        form->addRow(QString::fromUtf8(editFields[column].caption), edit);
        binding.BindEdits(column, editFields[column].constraint, {edit});
        m_edits[column] = edit;
    }
    m_priority = new QComboBox(this);
    m_priority->setObjectName(QStringLiteral("cbxGroupPriority"));
    form->addRow(QStringLiteral("Group Priority"), m_priority);
    binding.BindDropDownList(Column::GroupPriority, m_priority);

    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("cbxRowStatus"));
    m_status->hide();
    binding.BindDropDownList(Column::RowStatus, m_status);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Set(); });
    outer->addLayout(buttons);
    setFixedSize(sizeHint());
}

QLineEdit *Tdot1vProtocolPortEdit::Edit(int column) const
{
    return column >= Column::BasePort && column <= Column::GroupVid ? m_edits[column] : nullptr;
}

void Tdot1vProtocolPortEdit::PrepareAdd()
{
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    for (QLineEdit *edit : m_edits) {
        edit->clear();
        edit->setEnabled(true);
    }
    m_priority->setCurrentIndex(NoPriorityPosition);
    setWindowTitle(QString::fromUtf8(AddCaption));
}

void Tdot1vProtocolPortEdit::PrepareEdit()
{
    for (QLineEdit *edit : m_edits)
        edit->setEnabled(false);
    setWindowTitle(QString::fromUtf8(EditCaption));
}

void Tdot1vProtocolPortEdit::SetRowStatus(const char *text)
{
    m_status->setCurrentIndex(m_status->findText(QString::fromUtf8(text)));
}

void Tdot1vProtocolPortEdit::Set()
{
    if (m_list.SetEntry())
        accept();
}
