#pragma once

#include "binding/KvControlEvents.h"
#include "support/KvConstraintItem.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QLineEdit;
class QWidget;

// Guards the edit fields of one form with constraint strings such as
// "%i{n1x65535l5}": removes typed characters that cannot belong to the value
// (with a beep), validates the value when its field is left, and on failure
// shows the rule in a message box, puts the last accepted text back and
// returns the focus to the field. The handlers a form set on an edit before
// attaching keep running, after the constraint's own work.
class KvEditConstraint : public QObject
{
public:
    // Decides an option-Z field instead of the built-in checks; it shows its
    // own message and returns false to reject the value.
    using CheckFunction = std::function<bool(QLineEdit *edit)>;

    // owner: the form that parents the message boxes and whose focus moves on.
    // remember: every value that passes its exit check becomes the field's
    // last accepted text.
    KvEditConstraint(QWidget *owner, bool remember);
    ~KvEditConstraint() override;

    // A malformed constraint raises KvException (malformed-constraint entry)
    // and changes nothing.
    void Attach(const std::string &constraint, QLineEdit *edit);
    void AttachWithCheck(const std::string &constraint, QLineEdit *edit, CheckFunction check);
    // A composite constraint: its k-th piece goes to the k-th edit. Every piece
    // is read before any is attached; more pieces than edits raise the
    // not-enough-controls error.
    void AttachList(const std::string &composite, const std::vector<QLineEdit *> &edits);
    void AttachListWithCheck(const std::string &composite, const std::vector<QLineEdit *> &edits,
                             CheckFunction check);
    // Puts the edit's own handlers back and forgets it; unknown edits are ignored.
    void Detach(QLineEdit *edit);
    void AcceptText(QLineEdit *edit);
    void SetOwnerWindow(QWidget *owner);

    QWidget *OwnerWindow() const;
    bool Remember() const { return m_remember; }
    int Count() const { return static_cast<int>(m_items.size()); }
    // The rule attached to an edit, or null.
    const KvConstraintItem *Rule(const QLineEdit *edit) const;
    // The check function attached with an edit's rule, or an empty one.
    CheckFunction Check(const QLineEdit *edit) const;
    QString LastAcceptedText(const QLineEdit *edit) const;

    // The handlers attached to the edits' change and exit events.
    void EditChange(QLineEdit *sender);
    void EditExit(QLineEdit *sender);

private:
    struct Item;

    Item *Find(const QLineEdit *edit) const;
    void AttachParsed(const KvConstraintItem &rule, QLineEdit *edit, CheckFunction check);
    void RunChange(QLineEdit *edit, Item &item);
    void Fail(QLineEdit *edit, const std::string &message, bool showMessage);
    QWidget *FocusWindow(QLineEdit *edit) const;

    QPointer<QWidget> m_owner;
    bool m_remember;
    std::vector<std::unique_ptr<Item>> m_items;
};
