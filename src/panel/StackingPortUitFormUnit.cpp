/*
 * Switches every check box of the inherited grid on or off at once by walking the box list that
 * TPortUitForm fills.
 */
#include "panel/StackingPortUitFormUnit.h"

#include <QCheckBox>

TStackingPortUitForm::TStackingPortUitForm(QWidget *parent)
    : TPortUitForm(parent)
{
    setObjectName(QStringLiteral("StackingPortUitForm"));
}

void TStackingPortUitForm::DisableAll()
{
    for (QCheckBox *box : std::as_const(m_checkBoxes))
        box->setEnabled(false);
}

void TStackingPortUitForm::EnableAll()
{
    for (QCheckBox *box : std::as_const(m_checkBoxes))
        box->setEnabled(true);
}
