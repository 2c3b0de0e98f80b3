#include "dialogs/igmp/TIGMPMulticastVLANGroupAddForm.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/igmp/TIGMPMulticastVlanForm.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QLineEdit *addEdit(QFormLayout *form, QWidget *parent, const char *caption, const char *name)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromUtf8(name));
    form->addRow(QString::fromUtf8(caption), edit);
    return edit;
}

} // namespace

TIGMPMulticastVLANGroupAddForm::TIGMPMulticastVLANGroupAddForm(TIGMPMulticastVlanForm &list)
    : QDialog(&list)
    , m_list(list)
{
    setObjectName(QStringLiteral("TIGMPMulticastVLANGroupAddForm"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_vlan = addEdit(form, this, "VLAN ID", "VLANIDEdit");
    m_from = addEdit(form, this, "From IP", "FromIPEdit");
    m_to = addEdit(form, this, "To IP", "ToIPEdit");
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("StatusList"));
    form->addRow(QStringLiteral("Status"), m_status);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Add"), QStringLiteral("btnAdd"), [this] { m_list.AddGroup(); });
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
