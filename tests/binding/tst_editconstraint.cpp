// KvEditConstraint on a small form of three edits: typed keys and focus
// changes, with the message boxes and beeps recorded instead of shown.
#include "binding/KvControlEvents.h"
#include "binding/KvEditConstraint.h"
#include "platform/KvPlatform.h"
#include "platform/gui/KvQtPlatform.h"
#include "support/KvException.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QtTest>

#include <memory>

// Each slot runs against a fresh form of three edits built by init(), while message boxes and
// beeps go to recorders so the tests can count them and read their text, caption and parent.
class TestEditConstraint : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function, including each row of a data-driven one, so
    // no test sees another's attachments, handlers or recorded calls.
    void init();
    // Qt Test calls this after every test function, even when a check has failed and returned
    // early.
    void cleanup();

    void malformedConstraintChangesNothing();
    void typingRemovesOffenders_data();
    void typingRemovesOffenders();
    void programmaticTextFilteredOnePerPass();
    void exitValidation_data();
    void exitValidation();
    void failureDoesNotCheckTheNextField();
    void failureWithRealMessageBox();
    void rememberFlag();
    void advanceWhenFull();
    void exitCharacter();
    void chainedChangeHandler();
    void chainedExitHandler();
    void placeholderSkipsEverything();
    void reattachKeepsSavedHandlerAndText();
    void detachRestoresHandlers();
    void attachList();
    void customCheck();
    void widthAndMaxLength();
    void destroyedConstraintLeavesEditsWorking();
    void ownerWindowParentsTheBox();

private:
    // Moves the focus from one edit to another and lets the focus-out run, so a test can trigger
    // the exit check the way a user does.
    void leave(QLineEdit *from, QLineEdit *to);

    // Owns the form; the three edits are children of it and are deleted with it.
    std::unique_ptr<QWidget> m_form;
    // Non-owning pointers into m_form, valid only between init() and cleanup().
    QLineEdit *m_e1 = nullptr;
    QLineEdit *m_e2 = nullptr;
    QLineEdit *m_e3 = nullptr;
    // Created in init() with the remember flag set, so a passing value becomes the edit's last
    // accepted text.
    std::unique_ptr<KvEditConstraint> m_constraint;
    // Record the boxes and beeps; the guards below make these recorders the active services for as
    // long as the guards live.
    KvRecordingMessageBox m_boxes;
    KvRecordingBeep m_beeps;
    std::unique_ptr<KvScopedMessageBoxService> m_boxGuard;
    std::unique_ptr<KvScopedBeepService> m_beepGuard;
};

void TestEditConstraint::init()
{
    // Cleared before each test so counts such as m_beeps.count() start at zero.
    m_boxes.Clear();
    m_beeps.Clear();
    // Installed before any widget exists, so nothing a test triggers can reach a real box or a
    // real beep.
    m_boxGuard = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
    m_beepGuard = std::make_unique<KvScopedBeepService>(&m_beeps);

    m_form = std::make_unique<QWidget>();
    auto *layout = new QVBoxLayout(m_form.get());
    m_e1 = new QLineEdit(m_form.get());
    m_e2 = new QLineEdit(m_form.get());
    m_e3 = new QLineEdit(m_form.get());
    layout->addWidget(m_e1);
    layout->addWidget(m_e2);
    layout->addWidget(m_e3);
    // Focus changes, and with them the exit checks, are delivered only to an active window, so the
    // form is shown, activated and waited for before e1 takes the focus.
    m_form->show();
    QApplication::setActiveWindow(m_form.get());
    QVERIFY(QTest::qWaitForWindowActive(m_form.get()));
    m_e1->setFocus();
    QTRY_VERIFY(m_e1->hasFocus());
    // Built last, once the edits exist; it takes the form as its parent window for the boxes it
    // raises, as ownerWindowParentsTheBox shows by overriding it.
    m_constraint = std::make_unique<KvEditConstraint>(m_form.get(), true);
}

void TestEditConstraint::cleanup()
{
    // The constraint goes first, while its edits still exist; the guards go last, so the recorders
    // stay installed until all widgets are gone.
    m_constraint.reset();
    m_form.reset();
    m_beepGuard.reset();
    m_boxGuard.reset();
}

// The user leaves one field for another: the exit check runs on the focus change.
void TestEditConstraint::leave(QLineEdit *from, QLineEdit *to)
{
    // A failing QVERIFY here returns only from this helper; the test records the failure and goes
    // on with its next line.
    QVERIFY(from->hasFocus());
    to->setFocus();
    // setFocus() only queues the focus events; processing them here makes the exit check finish
    // before the caller looks at the result.
    QCoreApplication::processEvents();
}

void TestEditConstraint::malformedConstraintChangesNothing()
{
    // Counts calls to the form's own change handler, which must keep working when no constraint
    // could be attached.
    int dialogChanges = 0;
    SetKvChangeHandler(m_e1, [&](QLineEdit *) { ++dialogChanges; });

    // Every string here is malformed, so Attach must throw for each one; QFAIL is reached only if
    // one is accepted.
    for (const char *bad : {"%", "i{l5}", "%q", "%i{n1x5", "%i{k}", "%n", "%s{Il5}"}) {
        try {
            m_constraint->Attach(bad, m_e1);
            QFAIL(bad);
        } catch (const KvException &e) {
            // Each failure carries the same help context and message, whatever part of the
            // specifier is wrong.
            QCOMPARE(e.helpContext(), -2);
            QCOMPARE(QString::fromStdString(e.what()), QString(" Bad format specifier of edit's constraint!"));
        }
    }
    // No attempt left a rule behind, so typing "a" below is neither filtered nor beeped, and the
    // form's handler runs once.
    QCOMPARE(m_constraint->Count(), 0);
    QTest::keyClicks(m_e1, "a");
    QCOMPARE(m_e1->text(), QString("a"));
    QCOMPARE(dialogChanges, 1);

    // A control that has a constraint keeps it.
    m_constraint->Attach("%i{n1x5}", m_e1);
    // A malformed re-attach throws and leaves the earlier integer rule and the count as they were.
    QVERIFY_THROWS_EXCEPTION(KvException, m_constraint->Attach("%s{l4", m_e1));
    QCOMPARE(m_constraint->Rule(m_e1)->type, 'i');
    QCOMPARE(m_constraint->Count(), 1);
}

// Each row gives a constraint, the keys typed one by one, the text that must remain and the number
// of beeps for rejected keys.
void TestEditConstraint::typingRemovesOffenders_data()
{
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("left");
    QTest::addColumn<int>("beeps");

    // The 'a' is rejected with one beep; "12" stays.
    QTest::newRow("letter in integer") << "%i{n1x65535l5}" << "12a" << "12" << 1;
    // A minus sign is accepted only as the first character: "-5-" keeps "-5" and beeps once.
    QTest::newRow("minus first only") << "%i{n-1x255l3}" << "-5-" << "-5" << 1;
    QTest::newRow("unsigned") << "%u" << "1-2" << "12" << 1;
    QTest::newRow("decimal") << "%f" << "-1.2.3" << "-1.23" << 1;
    QTest::newRow("hex") << "%h{l32f}" << "0xFF" << "0FF" << 1;
    // A list of numbers separated by ',': the leading comma and the second of the two adjacent
    // commas are refused, giving "1,2" and two beeps.
    QTest::newRow("list") << "%n,{n1x9}" << ",1,,2" << "1,2" << 2;
    // Characters past the length are dropped without a beep, unlike the characters refused by the
    // type.
    QTest::newRow("text up to its length") << "%s{l4}" << "ab-?ef" << "ab-?" << 0;
    QTest::newRow("integer up to its length") << "%i{n1x65535l5}" << "1234567" << "12345" << 0;
}

void TestEditConstraint::typingRemovesOffenders()
{
    QFETCH(QString, constraint);
    QFETCH(QString, keys);
    QFETCH(QString, left);
    QFETCH(int, beeps);

    m_constraint->Attach(constraint.toStdString(), m_e1);
    QTest::keyClicks(m_e1, keys);
    QCOMPARE(m_e1->text(), left);
    QCOMPARE(m_beeps.count(), beeps);
    QVERIFY(m_boxes.calls().empty());
    // A refused key never moves the focus off the edit.
    QVERIFY(m_e1->hasFocus());
}

void TestEditConstraint::programmaticTextFilteredOnePerPass()
{
    QStringList seen;
    // Records the text each time the form's handler runs, to show which intermediate texts reach
    // it.
    SetKvChangeHandler(m_e1, [&](QLineEdit *sender) { seen << sender->text(); });
    m_constraint->Attach("%i", m_e1);

    // Text set by the program is filtered as well: each of "a", "b" and "c" is removed with one
    // beep, giving "123" and three beeps.
    m_e1->setText("1a2b3c");
    QCOMPARE(m_e1->text(), QString("123"));
    QCOMPARE(m_beeps.count(), 3);
    // The form's own handler sees only the clean text.
    QCOMPARE(seen, QStringList{"123"});

    // A long pasted text is cleaned pass by pass without deep recursion.
    m_beeps.Clear();
    // 3000 refused characters cost one beep each, and only the trailing "7" survives.
    m_e1->setText(QString(3000, 'x') + "7");
    QCOMPARE(m_e1->text(), QString("7"));
    QCOMPARE(m_beeps.count(), 3000);
}

// The accepted column is stored through AcceptText, the edit is cleared, the keys are typed and
// the field is left; a failure restores the accepted text.
void TestEditConstraint::exitValidation_data()
{
    QTest::addColumn<QString>("constraint");
    QTest::addColumn<QString>("accepted");  // last accepted text before the edit
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("message");   // empty: passes
    QTest::addColumn<QString>("left");

    // "0" is below the minimum of 1, so a box appears and the field goes back to "80".
    QTest::newRow("below range") << "%i{n1x65535l5}" << "80" << "0"
                                 << " Please enter a number between 1 and 65535!" << "80";
    QTest::newRow("negative bound") << "%i{n-1x255l3}" << "7" << "-5"
                                    << " Please enter a number between -1 and 255!" << "7";
    QTest::newRow("in range") << "%i{n1x65535l5}" << "80" << "443" << "" << "443";
    QTest::newRow("exact length") << "%s{l4f}" << "abcd" << "abc"
                                  << " Please enter a string whose length is 4!" << "abcd";
    // With f but without n the empty field passes, so "" is kept.
    QTest::newRow("exact length empty") << "%s{l4f}" << "abcd" << "" << "" << "";
    QTest::newRow("empty not allowed") << "%s{l4fn}" << "abcd" << ""
                                       << " Empty value is not allowed!" << "abcd";
    // Nothing was ever accepted here, so the failing address is replaced by the empty text.
    QTest::newRow("never accepted is emptied") << "%s{I}" << "" << "192.168.0"
                                               << " Please enter a valid IP address!" << "";
    QTest::newRow("ip") << "%s{I}" << "" << "192.168.0.1" << "" << "192.168.0.1";
    QTest::newRow("multicast ip") << "%s{Im}" << "239.1.1.1" << "192.168.0.1"
                                  << " Please enter a valid multicast IP address!" << "239.1.1.1";
    QTest::newRow("mac") << "%s{M}" << "" << "00.11.22.33.44.55" << "" << "00.11.22.33.44.55";
    QTest::newRow("unicast mac") << "%s{Mu}" << "" << "01-00-5E-00-00-01"
                                 << " Please enter a valid unicast MAC address!" << "";
    // Three numbers against l2 fail, and "1,2" is restored.
    QTest::newRow("list count") << "%n,{n1x9l2}" << "1,2" << "1,2,3"
                                << " Please enter a delimited number string with delimiter ','.\n"
                                   "Here,the count of the number is less than 2!" << "1,2";
}

void TestEditConstraint::exitValidation()
{
    QFETCH(QString, constraint);
    QFETCH(QString, accepted);
    QFETCH(QString, keys);
    QFETCH(QString, message);
    QFETCH(QString, left);

    m_constraint->Attach(constraint.toStdString(), m_e1);
    // Store the accepted text, then clear the edit so the typed keys make the whole new value.
    m_e1->setText(accepted);
    m_constraint->AcceptText(m_e1);
    m_e1->clear();
    QTest::keyClicks(m_e1, keys);
    leave(m_e1, m_e2);

    QCOMPARE(m_e1->text(), left);
    if (message.isEmpty()) {
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(m_e2->hasFocus());
    } else {
        // A failure shows exactly one Ok box, parented to the form and captioned with the
        // application title.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        const KvRecordingMessageBox::Call &call = m_boxes.calls().front();
        QCOMPARE(QString::fromStdString(call.text), message);
        QCOMPARE(call.caption, std::string("QSX-5100-XTModule"));
        QCOMPARE(call.buttons, KvMsgButtons::Ok);
        QCOMPARE(call.parent, m_form.get());
        // The failing field keeps the focus, so the user stays on it to correct the value.
        QVERIFY(m_e1->hasFocus());
    }
}

void TestEditConstraint::failureDoesNotCheckTheNextField()
{
    m_constraint->Attach("%i{n1x5}", m_e1);
    m_constraint->Attach("%s{l4fn}", m_e2);  // empty, and empty is not allowed
    // "9" is outside 1..5, and e2 is empty although its rule forbids that.
    QTest::keyClicks(m_e1, "9");
    leave(m_e1, m_e2);
    // Only e1's box appears: e2 briefly gets the focus but is not checked while e1 takes it back.
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QCOMPARE(m_boxes.calls().front().text, std::string(" Please enter a number between 1 and 5!"));
    QVERIFY(m_e1->hasFocus());
    // e1 had no accepted text, so its failing value is replaced by the empty text.
    QCOMPARE(m_e1->text(), QString());

    // Leaving the corrected field for real checks the next one as usual.
    QTest::keyClicks(m_e1, "3");
    leave(m_e1, m_e2);
    QVERIFY(m_e2->hasFocus());
    leave(m_e2, m_e3);
    QCOMPARE(m_boxes.calls().size(), size_t(2));
    QCOMPARE(m_boxes.calls().back().text, std::string(" Empty value is not allowed!"));
    QVERIFY(m_e2->hasFocus());
}

// A real modal box takes the activation from the form and gives it back: that
// must not count as leaving a field again.
void TestEditConstraint::failureWithRealMessageBox()
{
    // A real box, installed only for this test's scope, in place of the recorder that init()
    // installed.
    KvQtMessageBox qtBox;
    KvScopedMessageBoxService guard(&qtBox);
    QStringList shown;
    // Every 10 ms, if a modal message box is up, record its text and press its Ok button, which
    // ends the modal loop started by the failing exit check.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    answer.start();

    m_constraint->Attach("%i{n1x5}", m_e1);
    m_constraint->Attach("%s{l4fn}", m_e2);
    // "2" is the accepted text that the failed "9" has to fall back to.
    m_e1->setText("2");
    m_constraint->AcceptText(m_e1);
    m_e1->clear();
    QTest::keyClicks(m_e1, "9");
    leave(m_e1, m_e2);
    // The box came and went and the form has its activation and the field
    // its focus back: the moment a second check would start.
    QTRY_VERIFY(!shown.isEmpty() && !QApplication::activeModalWidget()
                && QApplication::activeWindow() == m_form.get() && m_e1->hasFocus());
    // One more pass of events lets a second, unwanted exit check run if the reactivation triggered
    // one; shown must still hold a single message.
    QCoreApplication::processEvents();
    QCOMPARE(shown, QStringList{" Please enter a number between 1 and 5!"});
    QCOMPARE(m_e1->text(), QString("2"));
    QVERIFY(m_e1->hasFocus());
}

void TestEditConstraint::rememberFlag()
{
    // The same sequence runs with and without remembering, each time with a constraint local to
    // the loop that replaces nothing in m_constraint.
    for (bool remember : {true, false}) {
        m_boxes.Clear();
        KvEditConstraint constraint(m_form.get(), remember);
        constraint.Attach("%i{n1x5}", m_e1);
        m_e1->setFocus();
        m_e1->clear();
        QTest::keyClicks(m_e1, "3");
        leave(m_e1, m_e2);
        // Only a constraint built with remember set stores the passing "3" as the last accepted
        // text.
        QCOMPARE(constraint.LastAcceptedText(m_e1), remember ? QString("3") : QString());
        m_e1->setFocus();
        m_e1->clear();
        QTest::keyClicks(m_e1, "8");
        leave(m_e1, m_e2);
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        // The failing "8" falls back to "3" when it was remembered, and to the empty text
        // otherwise.
        QCOMPARE(m_e1->text(), remember ? QString("3") : QString());
        // Detach before the next pass so the second constraint starts from the edit's original
        // handlers.
        constraint.Detach(m_e1);
    }
}

void TestEditConstraint::advanceWhenFull()
{
    m_constraint->Attach("%i{n0x65535l5a}", m_e1);
    m_e2->setEnabled(false);  // the next control in tab order that can take the focus is e3
    // Four digits do not fill length 5, so the focus stays.
    QTest::keyClicks(m_e1, "1234");
    QCoreApplication::processEvents();
    QVERIFY(m_e1->hasFocus());
    QTest::keyClicks(m_e1, "5");
    QVERIFY(m_e1->hasFocus());  // the move is queued: the change event finishes first
    // The fifth digit fills the length, and the focus skips the disabled e2 to reach e3.
    QTRY_VERIFY(m_e3->hasFocus());
    QCOMPARE(m_e1->text(), QString("12345"));
    QVERIFY(m_boxes.calls().empty());

    // The move wraps round to the first control.
    m_constraint->Attach("%s{l2a}", m_e3);
    QTest::keyClicks(m_e3, "ab");
    QTRY_VERIFY(m_e1->hasFocus());
}

void TestEditConstraint::exitCharacter()
{
    // The option e. makes '.' an exit key for this edit.
    m_constraint->Attach("%u{e.}", m_e1);
    // The '.' is not inserted and not beeped; it moves the focus to the next edit.
    QTest::keyClicks(m_e1, "12.");
    QCOMPARE(m_e1->text(), QString("12"));
    QCOMPARE(m_beeps.count(), 0);
    QTRY_VERIFY(m_e2->hasFocus());
}

void TestEditConstraint::chainedChangeHandler()
{
    QStringList seen;
    bool veto = false;
    SetKvChangeHandler(m_e1, [&](QLineEdit *sender) {
        QCOMPARE(sender, m_e1);
        seen << sender->text();
        // Setting the tag to -1 from the handler vetoes the automatic advance; 0 lets it go ahead.
        SetKvTag(sender, veto ? -1 : 0);
    });
    m_constraint->Attach("%i{n0x999l3a}", m_e1);

    // The rejected text never reaches the form's handler; the corrected one does.
    QTest::keyClicks(m_e1, "1x");
    // Trace: "1" reaches the handler as "1"; "x" makes "1x", which is filtered back to "1", and
    // only that corrected text is passed on, giving two "1"s.
    QCOMPARE(seen, (QStringList{"1", "1"}));

    veto = true;
    // "123" fills l3, but the handler sets the tag to -1, so the focus stays on e1.
    QTest::keyClicks(m_e1, "23");
    QCoreApplication::processEvents();
    QCOMPARE(m_e1->text(), QString("123"));
    QVERIFY(m_e1->hasFocus());  // the handler vetoed the advance

    veto = false;
    m_e1->clear();
    // Without the veto, filling "456" advances to e2.
    QTest::keyClicks(m_e1, "456");
    QTRY_VERIFY(m_e2->hasFocus());
}

void TestEditConstraint::chainedExitHandler()
{
    int exits = 0;
    bool veto = false;
    SetKvExitHandler(m_e1, [&](QLineEdit *sender) {
        ++exits;
        SetKvTag(sender, veto ? -1 : 0);
    });
    m_constraint->Attach("%s{l4fn}", m_e1);

    // A failing value does not reach the form's handler.
    QTest::keyClicks(m_e1, "abc");
    leave(m_e1, m_e2);
    QCOMPARE(exits, 0);
    QCOMPARE(m_boxes.calls().size(), size_t(1));

    // A passing value does, and is then remembered.
    QTest::keyClicks(m_e1, "abcd");
    leave(m_e1, m_e2);
    QCOMPARE(exits, 1);
    QCOMPARE(m_constraint->LastAcceptedText(m_e1), QString("abcd"));

    // Tag -1: the field shows its last accepted text again, no box, the focus moves on.
    veto = true;
    m_e1->setFocus();
    m_e1->clear();
    QTest::keyClicks(m_e1, "wxyz");
    leave(m_e1, m_e2);
    QCOMPARE(exits, 2);
    QCOMPARE(m_e1->text(), QString("abcd"));
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QVERIFY(m_e2->hasFocus());
    QCOMPARE(m_constraint->LastAcceptedText(m_e1), QString("abcd"));
}

void TestEditConstraint::placeholderSkipsEverything()
{
    int changes = 0;
    int exits = 0;
    SetKvChangeHandler(m_e1, [&](QLineEdit *) { ++changes; });
    SetKvExitHandler(m_e1, [&](QLineEdit *) { ++exits; });
    m_constraint->Attach("%i{n1x5l3n}", m_e1);

    // Both placeholder texts bypass filtering, beeps, both form handlers and the exit check, even
    // though the integer rule would refuse them.
    for (const char *placeholder : {"(NULL)", "(NOTDONE)"}) {
        m_e1->setFocus();
        m_e1->setText(placeholder);
        QCOMPARE(m_e1->text(), QString(placeholder));
        leave(m_e1, m_e2);
    }
    QVERIFY(m_boxes.calls().empty());
    QCOMPARE(m_beeps.count(), 0);
    QCOMPARE(changes, 0);
    QCOMPARE(exits, 0);
    QVERIFY(m_e2->hasFocus());
}

void TestEditConstraint::reattachKeepsSavedHandlerAndText()
{
    int changes = 0;
    SetKvChangeHandler(m_e1, [&](QLineEdit *) { ++changes; });
    m_constraint->Attach("%i{n1x5}", m_e1);
    m_e1->setText("4");
    // "4" becomes the last accepted text; the counter is reset so only the calls after
    // re-attaching are counted.
    m_constraint->AcceptText(m_e1);
    changes = 0;

    // A second Attach on the same edit replaces its rule but keeps the count at 1 and keeps the
    // last accepted text.
    m_constraint->Attach("%s{l2}", m_e1);
    QCOMPARE(m_constraint->Count(), 1);
    QCOMPARE(m_constraint->Rule(m_e1)->type, 's');
    QCOMPARE(m_constraint->LastAcceptedText(m_e1), QString("4"));
    // 'x' is allowed under the new string rule, so "4x" stays without a beep.
    QTest::keyClicks(m_e1, "x");
    QCOMPARE(m_e1->text(), QString("4x"));
    QCOMPARE(changes, 1);  // the form's handler, once: not our own handler chained to itself
    QCOMPARE(m_beeps.count(), 0);
}

void TestEditConstraint::detachRestoresHandlers()
{
    int changes = 0;
    int exits = 0;
    SetKvChangeHandler(m_e1, [&](QLineEdit *) { ++changes; });
    SetKvExitHandler(m_e1, [&](QLineEdit *) { ++exits; });
    m_constraint->Attach("%i{n1x5}", m_e1);
    // Detach puts the form's own handlers back, so the edit behaves as if never constrained.
    m_constraint->Detach(m_e1);
    m_constraint->Detach(m_e2);  // never attached: ignored
    QCOMPARE(m_constraint->Count(), 0);

    // Nothing is filtered: both keys stay, the change handler runs once per key, and leaving runs
    // the exit handler once with no box.
    QTest::keyClicks(m_e1, "a9");
    QCOMPARE(m_e1->text(), QString("a9"));
    QCOMPARE(changes, 2);
    leave(m_e1, m_e2);
    QCOMPARE(exits, 1);
    QVERIFY(m_boxes.calls().empty());
    QCOMPARE(m_beeps.count(), 0);
}

void TestEditConstraint::attachList()
{
    const std::vector<QLineEdit *> edits{m_e1, m_e2, m_e3};
    // The pieces are assigned to the edits in order: integer to e1, unsigned to e2, MAC string to
    // e3.
    m_constraint->AttachList("%i{n0x255l3}%u{l2}%s{M}", edits);
    QCOMPARE(m_constraint->Count(), 3);
    QCOMPARE(m_constraint->Rule(m_e1)->maximum, 255.0);
    QCOMPARE(m_constraint->Rule(m_e2)->type, 'u');
    QCOMPARE(int(m_constraint->Rule(m_e3)->address), int(KvAddressKind::Mac));

    // Every piece is read before any is attached.
    KvEditConstraint other(m_form.get(), true);
    // The second piece is malformed, so the call throws and attaches nothing, not even the valid
    // first piece.
    QVERIFY_THROWS_EXCEPTION(KvException, other.AttachList("%i%s{k}", edits));
    QCOMPARE(other.Count(), 0);
    try {
        // Two pieces for one edit: this throws with its own help context and attaches nothing.
        other.AttachList("%i%i", {m_e1});
        QFAIL("no exception");
    } catch (const KvException &e) {
        QCOMPARE(e.helpContext(), -522);
    }
    QCOMPARE(other.Count(), 0);

    // Fewer pieces than edits: the rest stay as they are.
    other.AttachListWithCheck("%i{Z}", edits, [](QLineEdit *) { return true; });
    QCOMPARE(other.Count(), 1);
}

void TestEditConstraint::customCheck()
{
    QList<QLineEdit *> checked;
    bool verdict = false;
    // The option Z makes the exit check call this function, whose result decides pass or fail.
    m_constraint->AttachWithCheck("%i{n1x5Z}", m_e1, [&](QLineEdit *edit) {
        checked << edit;
        return verdict;
    });
    // "3" lies inside 1..5, yet the check returns false, so the field fails: no recorded box,
    // emptied text, focus kept.
    QTest::keyClicks(m_e1, "3");
    leave(m_e1, m_e2);
    QCOMPARE(checked, QList<QLineEdit *>{m_e1});
    QVERIFY(m_boxes.calls().empty());  // the check shows its own message
    QCOMPARE(m_e1->text(), QString());
    QVERIFY(m_e1->hasFocus());

    // The check replaces the built-in range test.
    verdict = true;
    // "9" is outside 1..5, but the check says true and the field passes, so the check replaces the
    // range test and "9" is remembered.
    QTest::keyClicks(m_e1, "9");
    leave(m_e1, m_e2);
    QCOMPARE(checked.size(), 2);
    QVERIFY(m_e2->hasFocus());
    QCOMPARE(m_constraint->LastAcceptedText(m_e1), QString("9"));

    // Without option Z the check is not asked.
    m_constraint->AttachWithCheck("%i{n1x5}", m_e2, [&](QLineEdit *edit) {
        checked << edit;
        return true;
    });
    // Without Z, "9" fails the built-in range, the check is not called and a box appears.
    QTest::keyClicks(m_e2, "9");
    leave(m_e2, m_e3);
    QCOMPARE(checked.size(), 2);
    QCOMPARE(m_boxes.calls().size(), size_t(1));
}

void TestEditConstraint::widthAndMaxLength()
{
    // w120 sets the edit's width to 120, and l4 stops typing after four characters.
    m_constraint->Attach("%s{l4w120}", m_e1);
    QCOMPARE(m_e1->width(), 120);
    QTest::keyClicks(m_e1, "abcdef");
    QCOMPARE(m_e1->text(), QString("abcd"));

    // A longer text set by the program is shown whole and can be shortened.
    m_e1->setText("(NOTDONE)");
    QCOMPARE(m_e1->text(), QString("(NOTDONE)"));
    m_e1->setText("abcdefg");
    // With seven characters over a limit of four, a new key is refused, while Backspace still
    // shortens the text.
    QTest::keyClick(m_e1, 'h');
    QCOMPARE(m_e1->text(), QString("abcdefg"));
    QTest::keyClick(m_e1, Qt::Key_Backspace);
    QCOMPARE(m_e1->text(), QString("abcdef"));

    // Length 0 lifts the limit; a list's length counts numbers, not characters.
    m_constraint->Attach("%s", m_e1);
    QTest::keyClicks(m_e1, "ghij");
    QCOMPARE(m_e1->text(), QString("abcdefghij"));
    m_constraint->Attach("%n,{l2}", m_e2);
    // For a list, l2 counts numbers and is checked on exit, so typing three numbers is not cut
    // off.
    QTest::keyClicks(m_e2, "10,20,30");
    QCOMPARE(m_e2->text(), QString("10,20,30"));
}

void TestEditConstraint::destroyedConstraintLeavesEditsWorking()
{
    int changes = 0;
    SetKvChangeHandler(m_e1, [&](QLineEdit *) { ++changes; });
    m_constraint->Attach("%i{n1x5}", m_e1);
    // Destroying the constraint while it is attached leaves e1 unfiltered and unchecked: "a7"
    // stays, and leaving shows no box.
    m_constraint.reset();
    QTest::keyClicks(m_e1, "a7");
    QCOMPARE(m_e1->text(), QString("a7"));
    leave(m_e1, m_e2);
    QVERIFY(m_boxes.calls().empty());
    QCOMPARE(m_beeps.count(), 0);

    // And the other way round: an edit destroyed before the constraint, even
    // while it has the focus and a value that would fail.
    KvEditConstraint constraint(m_form.get(), true);
    // The constraint is local and this edit is new, so the deletion below happens while the
    // constraint is still alive.
    auto *edit = new QLineEdit(m_form.get());
    edit->show();
    constraint.Attach("%i{n1x5}", edit);
    edit->setFocus();
    QTRY_VERIFY(edit->hasFocus());
    QTest::keyClicks(edit, "9");
    // Deleting the focused edit that holds a failing value must not raise a box; its attachment is
    // removed, leaving the count at 0.
    delete edit;
    QCoreApplication::processEvents();
    QCOMPARE(constraint.Count(), 0);
    QVERIFY(m_boxes.calls().empty());
}

void TestEditConstraint::ownerWindowParentsTheBox()
{
    QWidget dialog;
    // The box's parent comes from the owner window once one is set, no longer from the form given
    // to the constructor.
    m_constraint->SetOwnerWindow(&dialog);
    QCOMPARE(m_constraint->OwnerWindow(), &dialog);
    m_constraint->Attach("%i{n1x5}", m_e1);
    QTest::keyClicks(m_e1, "7");
    leave(m_e1, m_e2);
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QCOMPARE(m_boxes.calls().front().parent, &dialog);

    SetApplicationTitle("Other title");
    // After the first failure e1 is empty and still focused, so "8" fails again; the caption is
    // read when the box is shown and follows the new title.
    QTest::keyClicks(m_e1, "8");
    leave(m_e1, m_e2);
    // Restore the title so later tests see the default caption again.
    SetApplicationTitle("QSX-5100-XTModule");
    QCOMPARE(m_boxes.calls().back().caption, std::string("Other title"));
}

// Creates the QApplication that widgets need and runs every private slot in order of declaration.
QTEST_MAIN(TestEditConstraint)
#include "tst_editconstraint.moc"
