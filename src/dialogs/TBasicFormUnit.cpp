/*
 * Base dialog that refuses a write when no port box is checked and, on its first show, enlarges
 * itself by a quarter unless the screen runs at 96 dots per inch.
 */
#include "dialogs/TBasicFormUnit.h"

#include <QCheckBox>
#include <QShowEvent>

#include <algorithm>

TBasicForm::TBasicForm(QWidget *owner)
    : KvFeatureDialog(owner)
{
}

bool TBasicForm::PortChosen(const QList<QCheckBox *> &boxes, QWidget *focus)
{
    const bool any = std::any_of(boxes.begin(), boxes.end(), [](const QCheckBox *box) { return box && box->isChecked(); });
    return any ? true : Refuse(NoPortText, focus);
}

QSize TBasicForm::ScaledSize(const QSize &size, int dotsPerInch)
{
    // Example: 400×300 at 120 dpi becomes 500×375, and so does it at 72 dpi.
    return dotsPerInch == 96 ? size : QSize(size.width() * 5 / 4, size.height() * 5 / 4);
}

void TBasicForm::showEvent(QShowEvent *event)
{
    if (!m_scaled) {
        // Set before the resize, so later shows keep the size.
        m_scaled = true;
        resize(ScaledSize(size(), logicalDpiX()));
    }
    KvFeatureDialog::showEvent(event);
}
