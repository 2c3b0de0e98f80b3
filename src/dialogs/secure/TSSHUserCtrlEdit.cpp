#include "dialogs/secure/TSSHUserCtrlEdit.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/secure/TSSHUserCtrlList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSSHUserCtrlEdit::TSSHUserCtrlEdit(TSSHUserCtrlList &list)
    : QDialog(&list)
{
    setWindowTitle(QStringLiteral("SSH User Control"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_user = new QLineEdit(this);
    m_user->setObjectName(QStringLiteral("edtUserName"));
    m_user->setReadOnly(true);
    m_mode = new QComboBox(this);
    m_mode->setObjectName(QStringLiteral("cbxAuthMode"));
    m_hostName = new QLineEdit(this);
    m_hostName->setObjectName(QStringLiteral("edtHostName"));
    m_hostIp = new QLineEdit(this);
    m_hostIp->setObjectName(QStringLiteral("edtHostIP"));
    form->addRow(QStringLiteral("User Name"), m_user);
    form->addRow(QStringLiteral("Auth Mode"), m_mode);
    form->addRow(QStringLiteral("Host Name"), m_hostName);
    form->addRow(QStringLiteral("Host IP Address"), m_hostIp);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Set"), QStringLiteral("btnSet"), [&list] { list.SetUser(); });
    connect(m_mode, &QComboBox::activated, this, [this] { ApplyAuthMode(); });
    resize(360, 160);
}

void TSSHUserCtrlEdit::ApplyAuthMode()
{
    const bool hostBased = m_mode->currentText() == QLatin1String(TSSHUserCtrlList::HostBased);
    m_hostName->setEnabled(hostBased);
    m_hostIp->setEnabled(hostBased);
}
