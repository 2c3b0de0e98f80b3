#include "dialogs/arp/TARPAddEdit.h"

#include "dialogs/kit/KvFeatureDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A field: column, object name, caption, the constraint of an edit (none: a
// drop-down list).
struct EditorControl
{
    int column;
    const char *name;
    const char *caption;
    const char *constraint;
};

constexpr EditorControl controls[] = {
    {TARPAddEdit::InterfaceIndex, "IndexEdit", "Index", "%i{n1x65535}"},
    {TARPAddEdit::Ip, "IPEdit", "IP Address", "%s"},
    {TARPAddEdit::Mac, "MACEdit", "MAC", "%s{M}"},
    {TARPAddEdit::Type, "TypeComb", "Type", nullptr},
};

} // namespace

TARPAddEdit::TARPAddEdit(QWidget *parent)
    : KvValueEditor(parent)
{
    setObjectName(QStringLiteral("TARPAddEdit"));

    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    outer->addLayout(form);
    for (const EditorControl &control : controls) {
        QWidget *widget = nullptr;
        if (control.constraint) {
            QLineEdit *edit = AddEdit(control.column, control.name, control.constraint);
            edit->setMinimumWidth(200);
            widget = edit;
        } else {
            widget = AddList(control.column, control.name);
        }
        form->addRow(QString::fromUtf8(control.caption), widget);
    }

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    m_set = KvAddButton(buttons, this, QStringLiteral("Add"), QStringLiteral("btnSet"), [this] { Submit(); });
    KvAddButton(buttons, this, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { reject(); });
    outer->addLayout(buttons);
    setFixedSize(sizeHint());
}

QLineEdit *TARPAddEdit::Edit(int column) const
{
    return qobject_cast<QLineEdit *>(Field(column));
}

QComboBox *TARPAddEdit::List(int column) const
{
    return qobject_cast<QComboBox *>(Field(column));
}

void TARPAddEdit::Prepare(bool adding, const QString &caption)
{
    m_adding = adding;
    setWindowTitle(caption);
    m_set->setText(adding ? QStringLiteral("Add") : QStringLiteral("Set"));
    Edit(Column::InterfaceIndex)->setEnabled(adding);
    Edit(Column::Ip)->setEnabled(adding);
}
