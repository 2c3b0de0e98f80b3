#include "dialogs/dhcprelay/TNewBootpCtrlForm.h"

#include "dialogs/kit/KvFeatureDialog.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TNewBootpCtrlForm::TNewBootpCtrlForm(QWidget *parent)
    : KvValueEditor(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_name = AddEdit(Column::Interface, "Edit1");
    m_server = AddEdit(Column::Server, "Edit2");
    form->addRow(QStringLiteral("Interface Name"), m_name);
    form->addRow(QStringLiteral("DHCP Server IP"), m_server);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Submit(); });
    KvAddButton(buttons, this, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { reject(); });
    resize(340, 120);
}

void TNewBootpCtrlForm::Prepare()
{
    m_name->setText(QString::fromUtf8(InterfaceName));
    m_name->setEnabled(false);
    m_server->setEnabled(true);
    m_server->clear();
}
