#include "dialogs/kit/KvDialogHelpers.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "dialogs/kit/KvTableDialog.h"
#include "panel/PortUnitFormUnit.h"

#include <QGridLayout>
#include <QLabel>

QLabel *KvAddStaticText(QGridLayout *grid, QWidget *parent, const char *caption, const char *objectName,
                        int column)
{
    const int line = grid->rowCount();
    auto *text = new QLabel(parent);
    text->setObjectName(QString::fromUtf8(objectName));
    text->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    text->setMinimumWidth(100);
    auto *label = new QLabel(QString::fromUtf8(caption), parent);
    label->setBuddy(text);
    grid->addWidget(label, line, column);
    grid->addWidget(text, line, column + 1);
    return text;
}

void KvClearPortViews(const KvTableDialog &dialog)
{
    for (TPortUitForm *ports : dialog.PortViews())
        ports->ClearAll();
}
