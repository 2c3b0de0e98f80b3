#pragma once

#include <QWidget>

class QStatusBar;

// The status line at the bottom of a view.
class TMsgPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TMsgPanel(QWidget *owner);
    QStatusBar *statusBar;
};
