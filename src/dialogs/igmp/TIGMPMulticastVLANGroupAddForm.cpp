#include "dialogs/igmp/TIGMPMulticastVLANGroupAddForm.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TIGMPMulticastVLANGroupAddForm::TIGMPMulticastVLANGroupAddForm(QWidget *parent)
    : KvValueEditor(parent)
{
    setObjectName(QStringLiteral("TIGMPMulticastVLANGroupAddForm"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_vlan = AddEdit(Column::Vlan, "VLANIDEdit", "%i{n2x4094l4}");
    m_from = AddEdit(Column::FromIp, "FromIPEdit", "%s");
    m_to = AddEdit(Column::ToIp, "ToIPEdit", "%s");
    m_status = AddList(Column::Status, "StatusList");
    form->addRow(QStringLiteral("VLAN ID"), m_vlan);
    form->addRow(QStringLiteral("From IP"), m_from);
    form->addRow(QStringLiteral("To IP"), m_to);
    form->addRow(QStringLiteral("Status"), m_status);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Add"), QStringLiteral("btnAdd"), [this] { Submit(); });
    KvAddButton(buttons, this, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { reject(); });
    resize(340, 170);
}

void TIGMPMulticastVLANGroupAddForm::Prepare()
{
    for (QLineEdit *edit : {m_vlan, m_from, m_to}) {
        edit->clear();
        edit->setEnabled(true);
    }
    m_status->setCurrentIndex(m_status->findText(QString::fromUtf8(KvViewOptionSets::CreateAndGo)));
    m_status->setEnabled(false);
}
