#pragma once

#include <QDialog>

class QProgressBar;
class QTimer;

// "Please Wait...": a small timed window that gives the device a pause after
// a write. It waits for nothing but the time.
class TGUIWaitingForm : public QDialog
{
    Q_OBJECT

public:
    explicit TGUIWaitingForm(QWidget *owner);

    // One timer step: counts the remaining time down by the interval and
    // closes the form at 0; otherwise moves the bar on.
    void Tick();

    int waitTime = 3000;        // milliseconds
    int Remaining() const { return m_remaining; }
    int Ticks() const { return m_ticks; }
    QTimer *Timer() const { return m_timer; }
    QProgressBar *ProgressBar() const { return m_progressBar; }

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void done(int result) override;

private:
    QProgressBar *m_progressBar;
    QTimer *m_timer;
    int m_remaining = 0;
    bool m_counting = false;
    int m_ticks = 0;
};
