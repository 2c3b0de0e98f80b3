/*
 * Implements the fixed-size wait dialog. Showing it derives the bar range and timer interval from
 * waitTime and starts the timer. Each tick subtracts the interval from the remaining time and
 * moves the bar, and the form closes itself once the time is used up. Both closing and done stop
 * the timer.
 */
#include "views/GUIWaitingFormUnit.h"

#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>

TGUIWaitingForm::TGUIWaitingForm(QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setWindowTitle(QStringLiteral("Please Wait..."));
    setFixedSize(396, 24);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_progressBar = new QProgressBar(this);
    // These range and interval values are replaced when the form is shown.
    m_progressBar->setRange(0, 600);
    m_progressBar->setValue(0);
    m_progressBar->setTextVisible(false);
    layout->addWidget(m_progressBar);
    m_timer = new QTimer(this);
    m_timer->setInterval(500);
    m_timer->stop();
    connect(m_timer, &QTimer::timeout, this, &TGUIWaitingForm::Tick);
}

void TGUIWaitingForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // waitTime must be set before the form is shown; 3000 gives a bar maximum of 300.
    const int maximum = waitTime / 10;
    m_progressBar->setMaximum(maximum);
    // (maximum div 40) * 10 ms: 70 ms for 3000 ms; never 0.
    m_timer->setInterval(qMax(10, (maximum / 40) * 10));
    m_timer->start();
}

void TGUIWaitingForm::Tick()
{
    ++m_ticks;
    // The remaining time is taken from waitTime at the first tick, not at construction.
    if (!m_counting) {
        m_remaining = waitTime;
        m_counting = true;
    }
    m_remaining -= m_timer->interval();
    // With 3000 ms and 70 ms ticks, the remaining time reaches -10 at tick 43, which closes the
    // form.
    if (m_remaining <= 0) {
        close();
        return;
    }
    // The bar gains 20 per tick and wraps to its minimum once full: with a maximum of 300 it is
    // full at tick 15 and restarts at tick 16.
    if (m_progressBar->value() < m_progressBar->maximum())
        m_progressBar->setValue(qMin(m_progressBar->maximum(), m_progressBar->value() + 20));
    else
        m_progressBar->setValue(m_progressBar->minimum());
}

void TGUIWaitingForm::closeEvent(QCloseEvent *event)
{
    m_timer->stop();
    QDialog::closeEvent(event);
}

void TGUIWaitingForm::done(int result)
{
    m_timer->stop();
    QDialog::done(result);
}
