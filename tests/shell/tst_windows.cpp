// The progress windows and the About box.
#include "dialogs/about/TAboutForm.h"
#include "dialogs/kit/ProgressFormUnit.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

class TestWindows : public QObject
{
    Q_OBJECT

private slots:
    void progressLayout();
    void progressStepsAndCloses_data();
    void progressStepsAndCloses();
    void progressCannotBeClosedEarly();
    void progressWrapsAtMaximum();
    void aboutChord_data();
    void aboutChord();
};

// Pins the progress window as constructed: the timer already runs at 1000 ms before the form is
// shown, the bar spans 0 to 76, and there is no close button. TProgressForm2 starts with a limit
// of 30.
void TestWindows::progressLayout()
{
    TProgressForm form;
    QCOMPARE(form.windowTitle(), QStringLiteral("Progress"));
    QCOMPARE(form.size(), QSize(358, 66));
    QCOMPARE(form.ProgressBar->minimum(), 0);
    QCOMPARE(form.ProgressBar->maximum(), 76);
    QCOMPARE(form.ProgressBar->geometry(), QRect(16, 32, 329, 16));
    QCOMPARE(form.LB_Prompt->pos(), QPoint(16, 7));
    QVERIFY(form.LB_Prompt->font().bold());
    QVERIFY(form.ProgressTimer->isActive());
    QCOMPARE(form.ProgressTimer->interval(), 1000);
    QVERIFY(!(form.windowFlags() & Qt::WindowCloseButtonHint));
    QCOMPARE(TProgressForm2().limit, 30);
}

// The window closes at the tick after the limit-th step; it never wraps.
void TestWindows::progressStepsAndCloses_data()
{
    QTest::addColumn<int>("limit");
    QTest::newRow("30") << 30;
    QTest::newRow("3") << 3;
    QTest::newRow("0") << 0;
}

// Each call to ProgressTimerTimer stands for one timer tick, so the test need not wait 1000 ms per
// step. With limit 3, calls one to three set the bar to 1, 2 and 3 while the window stays visible.
// The fourth call hides the window, stops the timer and leaves the result Accepted. With limit 0,
// the first call already closes the window.
void TestWindows::progressStepsAndCloses()
{
    QFETCH(int, limit);
    TProgressForm2 form;
    form.limit = limit;
    form.show();
    // Without showing and exposing the form first, the isVisible checks after the last tick would
    // pass without any tick having closed it.
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    for (int step = 1; step <= limit; ++step) {
        form.ProgressTimerTimer();
        QCOMPARE(form.ProgressBar->value(), step);
        QVERIFY(form.isVisible());
    }
    form.ProgressTimerTimer();
    QVERIFY(!form.isVisible());
    QVERIFY(!form.ProgressTimer->isActive());
    QCOMPARE(form.result(), int(QDialog::Accepted));
}

// Tries close(), reject() and Escape in turn. None of them may hide the window or stop the timer,
// so the timer path is the only way out.
void TestWindows::progressCannotBeClosedEarly()
{
    TProgressForm form;
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // close() returns false when the close event is refused.
    QVERIFY(!form.close());
    form.reject();
    QTest::keyClick(&form, Qt::Key_Escape);
    QVERIFY(form.isVisible());
    QVERIFY(form.ProgressTimer->isActive());
}

// A limit beyond the maximum wraps the bar back to its minimum.
void TestWindows::progressWrapsAtMaximum()
{
    // After 75 steps the bar reads 75. The 76th step, which would reach the maximum of 76, sets
    // the bar back to 0 instead. The form is never shown, so only the bar's value is observed.
    TProgressForm2 form;
    form.limit = 100;
    for (int i = 0; i < 75; ++i)
        form.ProgressTimerTimer();
    QCOMPARE(form.ProgressBar->value(), 75);
    form.ProgressTimerTimer();
    QCOMPARE(form.ProgressBar->value(), 0);
}

void TestWindows::aboutChord_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("onOk");
    QTest::addColumn<QString>("version");
    const QString plain = QStringLiteral("Release Version 1.21");
    const QString build = QStringLiteral("Release Version 1.21R05(Build 2010/3/10)");
    QTest::newRow("chord on OK") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_F12) << true << build;
    QTest::newRow("one modifier") << int(Qt::ControlModifier) << int(Qt::Key_F12) << true << plain;
    QTest::newRow("other key") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_F11) << true << plain;
    QTest::newRow("focus elsewhere") << int(Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_F12) << false
                                     << plain;
}

// Only Ctrl+Shift+F12 sent to the OK button swaps in the build string. One modifier, another key,
// or the chord sent to the dialog itself leaves the plain version text.
void TestWindows::aboutChord()
{
    QFETCH(int, modifiers);
    QFETCH(int, key);
    QFETCH(bool, onOk);
    QFETCH(QString, version);
    TAboutForm about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About QSX-5100-XT Module"));
    QCOMPARE(about.Heading->text(), QStringLiteral("Korvane QSX-5100-XT Management Module"));
    QVERIFY(!about.ProgramIcon->pixmap().isNull());
    // Both branches are cast to QWidget* so that the conditional expression has a single type.
    QTest::keyClick(onOk ? static_cast<QWidget *>(about.OKButton) : static_cast<QWidget *>(&about), Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    QCOMPARE(about.Version->text(), version);
}

QTEST_MAIN(TestWindows)
#include "tst_windows.moc"
