/*
 * Small layout helpers for dialogs. One appends a caption and control pair as a new grid line, one
 * builds a sunken static text on top of it, and one unchecks every port view of a table dialog.
 */
#include "dialogs/kit/KvDialogHelpers.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "dialogs/kit/KvTableDialog.h"
#include "panel/PortUnitFormUnit.h"

#include <QGridLayout>
#include <QLabel>

QWidget *KvAddCaptioned(QGridLayout *grid, QWidget *parent, const char *caption, QWidget *control, int column)
{
    // Each call uses rowCount as its line, so successive calls stack one below another.
    const int line = grid->rowCount();
    auto *label = new QLabel(QString::fromUtf8(caption), parent);
    label->setBuddy(control);
    grid->addWidget(label, line, column);
    grid->addWidget(control, line, column + 1);
    return control;
}

QLabel *KvAddStaticText(QGridLayout *grid, QWidget *parent, const char *caption, const char *objectName,
                        int column)
{
    auto *text = new QLabel(parent);
    text->setObjectName(QString::fromUtf8(objectName));
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setMinimumWidth(100);
    KvAddCaptioned(grid, parent, caption, text, column);
    return text;
}

void KvClearPortViews(const KvTableDialog &dialog)
{
    for (TPortUitForm *ports : dialog.PortViews())
        ports->ClearAll();
}
