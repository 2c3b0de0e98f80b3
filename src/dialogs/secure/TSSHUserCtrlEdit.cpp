#include "dialogs/secure/TSSHUserCtrlEdit.h"

#include "dialogs/kit/KvFeatureDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TSSHUserCtrlEdit::TSSHUserCtrlEdit(QWidget *parent)
    : KvValueEditor(parent)
{
    setWindowTitle(QStringLiteral("SSH User Control"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_user = AddEdit(Column::UserName, "edtUserName", "%s");
    m_user->setReadOnly(true);
    m_mode = AddList(Column::AuthMode, "cbxAuthMode");
    m_hostName = AddEdit(Column::HostName, "edtHostName", "%s{l32}");
    m_hostIp = AddEdit(Column::HostIp, "edtHostIP", "%s{I}");
    form->addRow(QStringLiteral("User Name"), m_user);
    form->addRow(QStringLiteral("Auth Mode"), m_mode);
    form->addRow(QStringLiteral("Host Name"), m_hostName);
    form->addRow(QStringLiteral("Host IP Address"), m_hostIp);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Submit(); });
    connect(m_mode, &QComboBox::activated, this, [this] { ApplyAuthMode(); });
    resize(360, 160);
}

void TSSHUserCtrlEdit::ApplyAuthMode()
{
    const bool hostBased = m_mode->currentText() == QLatin1String(HostBased);
    m_hostName->setEnabled(hostBased);
    m_hostIp->setEnabled(hostBased);
}
