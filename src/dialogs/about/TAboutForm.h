#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The About box: heading, release line, the model picture and OK. A hidden
// key chord (Ctrl+Shift+F12) pressed while OK has the focus shows the full
// build line.
class TAboutForm : public QDialog
{
    Q_OBJECT

public:
    explicit TAboutForm(QWidget *parent = nullptr);

    QLabel *Heading = nullptr;
    QLabel *Version = nullptr;
    QLabel *ProgramIcon = nullptr;
    QPushButton *OKButton = nullptr;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
