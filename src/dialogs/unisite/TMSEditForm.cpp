#include "dialogs/unisite/TMSEditForm.h"

#include "dialogs/kit/KvFeatureDialog.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A member switch ID and a candidate ID: 1 to 32, the focus moving on when full.
constexpr const char *IdConstraint = "%i{n1x32l2a}";

} // namespace

TMSEditForm::TMSEditForm(QWidget *parent)
    : KvValueEditor(parent)
{
    setWindowTitle(QStringLiteral("MS Add"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    layout->addLayout(form);
    m_id = AddEdit(Column::Id, "MSIDEdit", IdConstraint);
    m_candidate = AddEdit(Column::CandidateId, "KeyIDEdit", IdConstraint);
    m_password = AddEdit(Column::Password, "MS_Password", "%s");
    m_password->setEchoMode(QLineEdit::Password);
    m_rowStatus = AddList(Column::RowStatus, "Row_Status");
    m_rowStatus->addItems({QStringLiteral("active"), QStringLiteral("createAndGo"), QStringLiteral("destroy")});
    form->addRow(QStringLiteral("Member Switch ID"), m_id);
    form->addRow(QStringLiteral("Member Candidate ID"), m_candidate);
    form->addRow(QStringLiteral("Member Password"), m_password);
    form->addRow(QStringLiteral("Member Row Status"), m_rowStatus);
    auto *buttons = new QHBoxLayout;
    layout->addLayout(buttons);
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Submit(); });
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
