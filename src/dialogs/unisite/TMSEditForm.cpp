#include "dialogs/unisite/TMSEditForm.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/unisite/TMSInformationForm.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TMSEditForm::TMSEditForm(TMSInformationForm &list)
    : QDialog(&list)
    , m_list(list)
{
    setWindowTitle(QStringLiteral("MS Add"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    auto edit = [this](const char *name) {
        auto *field = new QLineEdit(this);
        field->setObjectName(QString::fromUtf8(name));
        return field;
    };
    m_id = edit("MSIDEdit");
    m_candidate = edit("KeyIDEdit");
    m_password = edit("MS_Password");
    m_password->setEchoMode(QLineEdit::Password);
    m_rowStatus = new QComboBox(this);
    m_rowStatus->setObjectName(QStringLiteral("Row_Status"));
    m_rowStatus->addItems({QStringLiteral("active"), QStringLiteral("createAndGo"), QStringLiteral("destroy")});
    form->addRow(QStringLiteral("Member Switch ID"), m_id);
    form->addRow(QStringLiteral("Member Candidate ID"), m_candidate);
    form->addRow(QStringLiteral("Member Password"), m_password);
    form->addRow(QStringLiteral("Member Row Status"), m_rowStatus);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { m_list.AddMember(); });
    KvAddButton(buttons, this, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { reject(); });
    resize(340, 170);
}

void TMSEditForm::Prepare()
{
    m_id->clear();
    m_candidate->clear();
    m_candidate->setEnabled(true);
    m_password->clear();
    // The Row Status list starts empty: the user chooses createAndGo.
    m_rowStatus->setCurrentIndex(-1);
}
