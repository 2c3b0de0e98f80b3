/*
 * Keeps one change handler and one exit handler per line edit in a hidden child object, made on
 * first set and found again by name as a direct child. The child forwards textChanged to the
 * change handler and, through an event filter, a focus loss to the exit handler, skipping window
 * deactivation, popups and any time a KvExitHandlerBlocker exists. Getters return an empty handler
 * when none was set.
 */
#include "binding/KvControlEvents.h"

#include <QEvent>
#include <QFocusEvent>
#include <QLineEdit>
#include <QObject>
#include <QVariant>

namespace {

const char *const kTagProperty = "Tag";
const char *const kEventsName = "KvEditEvents";

// A count rather than a flag, so with nested blockers exit handlers stay off until every one is
// destroyed.
int g_exitBlockers = 0;

// Hidden child of an edit that holds its handlers and calls them.
class KvEditEvents : public QObject
{
    Q_OBJECT

public:
    explicit KvEditEvents(QLineEdit *edit)
        : QObject(edit)
        , m_edit(edit)
    {
        setObjectName(kEventsName);
        QObject::connect(edit, &QLineEdit::textChanged, this, [this] {
            // A copy: the handler may replace itself (for example by detaching).
            const KvEditHandler handler = change;
            if (handler && Alive())
                handler(m_edit);
        });
        edit->installEventFilter(this);
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_edit && event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
                && !KvExitHandlerBlocker::active() && Alive()) {
                // Copied for the same reason as the change handler.
                const KvEditHandler handler = exit;
                if (handler)
                    handler(m_edit);
            }
        }
        // Returning false lets the edit still handle its own focus-out.
        return false;
    }

    KvEditHandler change;
    KvEditHandler exit;

private:
    // False once the edit's own destructor has run: a widget that loses the
    // focus while it is being destroyed is no longer a line edit.
    bool Alive() const { return qobject_cast<const QLineEdit *>(parent()) == m_edit; }

    QLineEdit *m_edit;
};

KvEditEvents *FindEvents(QLineEdit *edit)
{
    return edit ? edit->findChild<KvEditEvents *>(kEventsName, Qt::FindDirectChildrenOnly) : nullptr;
}

KvEditEvents *EventsOf(QLineEdit *edit)
{
    KvEditEvents *events = FindEvents(edit);
    // Later calls find the existing child, so each edit gets at most one; parented to the edit, it
    // is deleted with it.
    return events ? events : new KvEditEvents(edit);
}

} // namespace

KvEditHandler KvChangeHandler(QLineEdit *edit)
{
    KvEditEvents *events = FindEvents(edit);
    return events ? events->change : KvEditHandler();
}

void SetKvChangeHandler(QLineEdit *edit, KvEditHandler handler)
{
    if (edit)
        EventsOf(edit)->change = std::move(handler);
}

KvEditHandler KvExitHandler(QLineEdit *edit)
{
    KvEditEvents *events = FindEvents(edit);
    return events ? events->exit : KvEditHandler();
}

void SetKvExitHandler(QLineEdit *edit, KvEditHandler handler)
{
    if (edit)
        EventsOf(edit)->exit = std::move(handler);
}

KvExitHandlerBlocker::KvExitHandlerBlocker()
{
    ++g_exitBlockers;
}

KvExitHandlerBlocker::~KvExitHandlerBlocker()
{
    --g_exitBlockers;
}

bool KvExitHandlerBlocker::active()
{
    return g_exitBlockers > 0;
}

int KvTag(const QObject *control)
{
    // An unset property gives an invalid QVariant, whose toInt() is 0.
    return control ? control->property(kTagProperty).toInt() : 0;
}

void SetKvTag(QObject *control, int tag)
{
    if (control)
        control->setProperty(kTagProperty, tag);
}

#include "KvControlEvents.moc"
