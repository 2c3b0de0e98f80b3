#pragma once

#include <functional>

class QLineEdit;
class QObject;

// The one change handler and one exit handler an edit control has, as a form
// sets them; a constraint attached later saves them and chains to them.
// The change handler runs on every change of the text (typed or set by
// program), the exit handler when the edit loses the focus to another control
// (not when its window is deactivated).
using KvEditHandler = std::function<void(QLineEdit *sender)>;

KvEditHandler KvChangeHandler(QLineEdit *edit);
void SetKvChangeHandler(QLineEdit *edit, KvEditHandler handler);
KvEditHandler KvExitHandler(QLineEdit *edit);
void SetKvExitHandler(QLineEdit *edit, KvEditHandler handler);

// While one exists, exit handlers do not run: used when a failed exit check
// takes the focus back, so that the control the focus was going to is not
// checked as if it had been left.
class KvExitHandlerBlocker
{
public:
    KvExitHandlerBlocker();
    ~KvExitHandlerBlocker();
    KvExitHandlerBlocker(const KvExitHandlerBlocker &) = delete;
    KvExitHandlerBlocker &operator=(const KvExitHandlerBlocker &) = delete;

    static bool active();
};

// A control's Tag: an int kept as the dynamic property "Tag" (0 when unset).
int KvTag(const QObject *control);
void SetKvTag(QObject *control, int tag);
