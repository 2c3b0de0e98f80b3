#pragma once

#include <QDialog>

#include <cstdint>

class QLabel;
class QProgressBar;
class QTimer;

// Timed modal progress window that gives the switch time after a write: the
// bar advances once a second and the window closes itself after its step
// limit; the user cannot close it.
class TProgressForm : public QDialog
{
    Q_OBJECT

public:
    // parentWindow is the calling dialog (may be null). The timer starts here.
    explicit TProgressForm(QWidget *parentWindow = nullptr);

    // The prompt above the bar (LB_Prompt).
    void SetPrompt(const QString &text);

    // One tick of ProgressTimer: closes the window once the bar has reached
    // the limit, else advances the bar (back to 0 when it hits its maximum).
    void ProgressTimerTimer();

    // Steps after which the window closes.
    virtual int32_t StepLimit() const { return 30; }

    QLabel *LB_Prompt = nullptr;
    QProgressBar *ProgressBar = nullptr;
    QTimer *ProgressTimer = nullptr;

public slots:
    // Only the timer may close the window: Escape and other rejections are ignored.
    void reject() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void FormClose();

    bool m_closing = false;
};

// The same window with a step limit set by its creator (30 at construction).
class TProgressForm2 : public TProgressForm
{
    Q_OBJECT

public:
    explicit TProgressForm2(QWidget *parentWindow = nullptr);

    int32_t StepLimit() const override { return limit; }

    int32_t limit = 30;
};
