#include "dialogs/arp/TARPAddEdit.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/arp/TARPConfigForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using Column = TARPConfigForm::Column;

// A bound control: column, object name, caption (none: hidden), the
// constraint of an edit (none: a drop-down list).
struct EditorControl
{
    int column;
    const char *name;
    const char *caption;
    const char *constraint;
};

constexpr EditorControl controls[] = {
    {Column::InterfaceIndex, "IndexEdit", "Index", "%i{n1x65535}"},
    {Column::IpType, "IpTypeComb", nullptr, nullptr},
    {Column::Ip, "IPEdit", "IP Address", "%s"},
    {Column::Mac, "MACEdit", "MAC", "%s{M}"},
    {Column::Type, "TypeComb", "Type", nullptr},
    {Column::State, "StateComb", nullptr, nullptr},
    {Column::RowStatus, "RowStatus", nullptr, nullptr},
};

int EditSlot(int column)
{
    return column == Column::InterfaceIndex ? 0 : column == Column::Ip ? 1 : column == Column::Mac ? 2 : -1;
}

int ListSlot(int column)
{
    switch (column) {
    case Column::IpType: return 0;
    case Column::Type: return 1;
    case Column::State: return 2;
    case Column::RowStatus: return 3;
    default: return -1;
    }
}

} // namespace

TARPAddEdit::TARPAddEdit(TARPConfigForm &list)
    : QDialog(&list)
    , m_list(list)
{
    setObjectName(QStringLiteral("TARPAddEdit"));
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    outer->addLayout(form);
    KvSNMPRequest2Edits &binding = list.Binding();
    for (const EditorControl &control : controls) {
        QWidget *widget = nullptr;
        if (control.constraint) {
            auto *edit = new QLineEdit(this);
            edit->setMinimumWidth(200);
            binding.BindEdits(control.column, control.constraint, {edit});
            m_edits[EditSlot(control.column)] = edit;
            widget = edit;
        } else {
            auto *combo = new QComboBox(this);
            binding.BindDropDownList(control.column, combo);
            m_lists[ListSlot(control.column)] = combo;
            widget = combo;
        }
        widget->setObjectName(QString::fromUtf8(control.name));
        if (control.caption)
            form->addRow(QString::fromUtf8(control.caption), widget);
        else
            widget->hide();
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_set = KvAddButton(buttons, this, QStringLiteral("Add"), QStringLiteral("btnSet"), [this] {
        if (m_list.WriteEntry())
            accept();
    });
    KvAddButton(buttons, this, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { reject(); });
    outer->addLayout(buttons);
    setFixedSize(sizeHint());
}

QLineEdit *TARPAddEdit::Edit(int column) const
{
    const int slot = EditSlot(column);
    return slot < 0 ? nullptr : m_edits[slot];
}

QComboBox *TARPAddEdit::List(int column) const
{
    const int slot = ListSlot(column);
    return slot < 0 ? nullptr : m_lists[slot];
}

void TARPAddEdit::Prepare(bool adding, const QString &caption)
{
    m_adding = adding;
    setWindowTitle(caption);
    m_set->setText(adding ? QStringLiteral("Add") : QStringLiteral("Set"));
    Edit(Column::InterfaceIndex)->setEnabled(adding);
    Edit(Column::Ip)->setEnabled(adding);
}
