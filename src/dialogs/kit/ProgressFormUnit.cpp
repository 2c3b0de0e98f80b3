/*
 * Shows a fixed-size modal progress window whose bar advances one step per second on a timer
 * started in the constructor, wrapping to its minimum at the maximum. Once the bar reaches
 * StepLimit, the timer handler sets m_closing, stops the timer and accepts the dialog; until then
 * reject and closeEvent refuse to close, so Escape and the window's close do nothing.
 */
#include "dialogs/kit/ProgressFormUnit.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

TProgressForm::TProgressForm(QWidget *parentWindow)
    : QDialog(parentWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("ProgressForm"));
    setWindowTitle(QStringLiteral("Progress"));
    setModal(true);
    setFixedSize(358, 66);

    LB_Prompt = new QLabel(this);
    LB_Prompt->setObjectName(QStringLiteral("LB_Prompt"));
    QFont bold = LB_Prompt->font();
    bold.setBold(true);
    LB_Prompt->setFont(bold);
    LB_Prompt->setTextFormat(Qt::PlainText);
    LB_Prompt->move(16, 7);
    LB_Prompt->resize(329, 20);

    ProgressBar = new QProgressBar(this);
    ProgressBar->setObjectName(QStringLiteral("ProgressBar"));
    ProgressBar->setGeometry(16, 32, 329, 16);
    ProgressBar->setRange(0, 76);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);

    ProgressTimer = new QTimer(this);
    ProgressTimer->setObjectName(QStringLiteral("ProgressTimer"));
    ProgressTimer->setInterval(1000);
    connect(ProgressTimer, &QTimer::timeout, this, &TProgressForm::ProgressTimerTimer);
    ProgressTimer->start();
}

void TProgressForm::SetPrompt(const QString &text)
{
    LB_Prompt->setText(text);
}

void TProgressForm::ProgressTimerTimer()
{
    // The limit is checked before the step, so the tick that accepts the dialog does not advance
    // the bar.
    if (ProgressBar->value() >= StepLimit()) {
        m_closing = true;
        FormClose();
        done(QDialog::Accepted);
        return;
    }
    ProgressBar->setValue(ProgressBar->value() + 1);
    // With the range 0 to 76, a bar at 75 steps to 76 and is reset to 0 here, so it shows values 0
    // to 75 in a cycle.
    if (ProgressBar->value() >= ProgressBar->maximum())
        ProgressBar->setValue(ProgressBar->minimum());
}

void TProgressForm::reject()
{
    if (m_closing)
        QDialog::reject();
}

void TProgressForm::closeEvent(QCloseEvent *event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    FormClose();
    QDialog::closeEvent(event);
}

void TProgressForm::FormClose()
{
    ProgressTimer->stop();
}

TProgressForm2::TProgressForm2(QWidget *parentWindow)
    : TProgressForm(parentWindow)
{
    setObjectName(QStringLiteral("ProgressForm2"));
}
