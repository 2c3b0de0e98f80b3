/*
 * Wraps a QStatusBar without a size grip in a panel fixed at 20 pixels high, with the bar held to
 * the bottom.
 */
#include "views/TMsgPanel.h"

#include <QStatusBar>
#include <QVBoxLayout>
TMsgPanel::TMsgPanel(QWidget *owner)
    : QWidget(owner)
{
    setFixedHeight(20);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    statusBar = new QStatusBar(this);
    statusBar->setFixedHeight(20);
    statusBar->setSizeGripEnabled(false);
    layout->addWidget(statusBar, 0, Qt::AlignBottom);
}
