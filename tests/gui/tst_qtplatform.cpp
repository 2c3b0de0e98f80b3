// The Qt platform services: the real message box (answered by a timer, so
// nothing blocks), the focus move to the next control, the headless default.
#include "platform/KvPlatform.h"
#include "platform/gui/KvQtPlatform.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QtTest>

// Registering the two enums lets the QTest data columns and QFETCH carry them.
Q_DECLARE_METATYPE(KvMsgButtons)
Q_DECLARE_METATYPE(KvMsgResult)

class TestQtPlatform : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void messageBox_data();
    void messageBox();
    void focusMovesToNextControl();
    void headlessDefaultCommitsToNothing();
};

void TestQtPlatform::init()
{
    KvInstallQtPlatformServices();
}

// Clears the message box and beep services after each test, so the next test starts only from what
// init installs.
void TestQtPlatform::cleanup()
{
    SetMessageBoxService(nullptr);
    SetBeepService(nullptr);
}

void TestQtPlatform::messageBox_data()
{
    QTest::addColumn<KvMsgButtons>("buttons");
    QTest::addColumn<int>("click");  // QMessageBox::StandardButton, 0 = press Escape
    QTest::addColumn<KvMsgResult>("result");

    QTest::newRow("ok") << KvMsgButtons::Ok << int(QMessageBox::Ok) << KvMsgResult::Ok;
    QTest::newRow("ok cancel") << KvMsgButtons::OkCancel << int(QMessageBox::Cancel) << KvMsgResult::Cancel;
    QTest::newRow("yes no") << KvMsgButtons::YesNo << int(QMessageBox::Yes) << KvMsgResult::Yes;
    QTest::newRow("yes no cancel, no") << KvMsgButtons::YesNoCancel << int(QMessageBox::No) << KvMsgResult::No;
    // Pressing Escape on a Yes/No/Cancel box must come back as Cancel.
    QTest::newRow("yes no cancel, escape") << KvMsgButtons::YesNoCancel << 0 << KvMsgResult::Cancel;
    QTest::newRow("retry") << KvMsgButtons::RetryCancel << int(QMessageBox::Retry) << KvMsgResult::Retry;
}

void TestQtPlatform::messageBox()
{
    QFETCH(KvMsgButtons, buttons);
    QFETCH(int, click);
    QFETCH(KvMsgResult, result);

    // The box must be parented to this shown owner; seenParent is compared against it below.
    QWidget owner;
    owner.show();
    QString seenTitle;
    QString seenText;
    Qt::TextFormat seenFormat = Qt::AutoText;
    QWidget *seenParent = nullptr;
    int polls = 0;
    // KvMessageBox blocks in its own modal loop, so this 10 ms timer, running inside that loop,
    // keeps polling until the box is the active modal widget and then answers it.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box) {
            // Never wait forever: after five seconds something is wrong.
            if (++polls > 500) {
                // Rejecting any top-level QMessageBox lets a box that never became the active
                // modal widget return, so the test fails on its comparisons instead of hanging.
                for (QWidget *w : QApplication::topLevelWidgets()) {
                    if (auto *stray = qobject_cast<QMessageBox *>(w))
                        stray->reject();
                }
            }
            return;
        }
        // Stopped before the click so the timer does not fire again while the box closes; the
        // box's title, text, format and parent are read while it still exists.
        answer.stop();
        seenTitle = box->windowTitle();
        seenText = box->text();
        seenFormat = box->textFormat();
        seenParent = box->parentWidget();
        if (click)
            box->button(QMessageBox::StandardButton(click))->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    answer.start();

    // The leading space, the tags and the newline must come through unchanged and the box must use
    // plain text, as the comparisons below require.
    const KvMsgResult got = KvMessageBox(" <b>Device</b> says\nhello", &owner, buttons, KvMsgIcon::Warning);
    QCOMPARE(got, result);
    QCOMPARE(seenTitle, QString("QSX-5100-XTModule"));
    QCOMPARE(seenText, QString(" <b>Device</b> says\nhello"));
    QCOMPARE(seenFormat, Qt::PlainText);
    QCOMPARE(seenParent, &owner);
}

void TestQtPlatform::focusMovesToNextControl()
{
    QWidget form;
    auto *layout = new QVBoxLayout(&form);
    auto *first = new QLineEdit(&form);
    auto *disabled = new QLineEdit(&form);
    auto *hidden = new QLineEdit(&form);
    auto *label = new QLabel("label", &form);
    auto *last = new QLineEdit(&form);
    auto *clickOnly = new QPushButton("click", &form);
    for (QWidget *w : std::initializer_list<QWidget *>{first, disabled, hidden, label, last, clickOnly})
        layout->addWidget(w);
    disabled->setEnabled(false);
    hidden->hide();
    clickOnly->setFocusPolicy(Qt::ClickFocus);
    form.show();
    // Focus changes only take effect in the active window, so the test waits until the form is
    // active before setting focus.
    QApplication::setActiveWindow(&form);
    QVERIFY(QTest::qWaitForWindowActive(&form));
    first->setFocus();
    QTRY_VERIFY(first->hasFocus());

    KvPostNextControl(&form);
    QVERIFY(first->hasFocus());  // queued
    // QTRY_VERIFY processes events until the posted move runs; the disabled and hidden edits and
    // the label are passed over, so focus lands on last.
    QTRY_VERIFY(last->hasFocus());

    KvMoveFocusToNextControl(label);  // any widget of the window stands for it
    QVERIFY(first->hasFocus());       // wrapped round, the click-only button skipped

    // An owner destroyed before the queued move runs: nothing happens.
    auto *other = new QWidget;
    KvPostNextControl(other);
    delete other;
    // Runs the pending posted events, so the check below sees the result of the move queued for
    // the deleted owner.
    QCoreApplication::processEvents();
    QVERIFY(first->hasFocus());
}

void TestQtPlatform::headlessDefaultCommitsToNothing()
{
    SetMessageBoxService(nullptr);
    // With no message box service, a Yes/No question answers No and Ok/Cancel answers Cancel, so
    // nothing is confirmed; a box with only Ok gives Ok.
    QCOMPARE(KvMessageBox("Reboot?", nullptr, KvMsgButtons::YesNo), KvMsgResult::No);
    QCOMPARE(KvMessageBox("Save?", nullptr, KvMsgButtons::OkCancel), KvMsgResult::Cancel);
    QCOMPARE(KvMessageBox("Done", nullptr), KvMsgResult::Ok);
}

QTEST_MAIN(TestQtPlatform)
#include "tst_qtplatform.moc"
