#pragma once

#include <QStatusBar>
#include <QString>
#include <QWidget>

#include <string>

// What the view panels ask of their controls alike.

// A control's own visible flag, whatever its parents are.
inline bool KvShownFlag(const QWidget *w)
{
    return w && !w->isHidden();
}

// A control's own enabled flag, whatever its parents are.
inline bool KvEnabledFlag(const QWidget *w)
{
    return w && !w->testAttribute(Qt::WA_Disabled);
}

// Shows text in a panel's status line, if it has one.
inline void KvShowStatusText(QStatusBar *bar, const std::string &text)
{
    if (bar)
        bar->showMessage(QString::fromStdString(text));
}
