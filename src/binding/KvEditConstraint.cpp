#include "binding/KvEditConstraint.h"

#include "platform/KvPlatform.h"
#include "platform/gui/KvQtPlatform.h"
#include "snmp/KvSNMPCatalogue.h"

#include <QLineEdit>
#include <QValidator>
#include <QWidget>

#include <algorithm>

struct KvEditConstraint::Item
{
    QPointer<QLineEdit> control;
    const QObject *identity = nullptr;  // the control's address, compared while it is being destroyed
    KvConstraintItem rule;
    CheckFunction check;
    QString lastAccepted;
    KvEditHandler savedChange;
    KvEditHandler savedExit;
    bool inChange = false;     // a change pass is running for this control
    bool changeAgain = false;  // the text changed again during that pass
};

namespace {

// The maximum length of an edit as the user sees it: typing and pasting may
// not make the text longer than the limit, while a text set by the program
// (a value from the device, "(NOTDONE)", "(NULL)") is shown whole and may be
// shortened by the user. QLineEdit::setMaxLength would cut such texts.
class KvLengthLimit : public QValidator
{
public:
    KvLengthLimit(QLineEdit *edit, int limit)
        : QValidator(edit)
        , m_edit(edit)
        , m_limit(limit)
        , m_length(static_cast<int>(edit->text().size()))
    {
        // While a change is validated the edit already holds the new text, so
        // the length before it is kept here. Read from the edit, not from the
        // signal: a correction made during the signal has changed it since.
        QObject::connect(edit, &QLineEdit::textChanged, this,
                         [this] { m_length = static_cast<int>(m_edit->text().size()); });
    }

    void setLimit(int limit) { m_limit = limit; }

    State validate(QString &input, int &) const override
    {
        if (m_limit <= 0 || input.size() <= m_limit || input.size() <= m_length)
            return Acceptable;
        return Invalid;
    }

private:
    QLineEdit *m_edit;
    int m_limit;
    int m_length;
};

void SetLengthLimit(QLineEdit *edit, int limit)
{
    if (auto *current = dynamic_cast<KvLengthLimit *>(const_cast<QValidator *>(edit->validator()))) {
        current->setLimit(limit);
        return;
    }
    edit->setValidator(new KvLengthLimit(edit, limit));
}

// Sets a corrected text and leaves the cursor where the character was removed.
void SetCorrectedText(QLineEdit *edit, const std::string &text, size_t removedAt)
{
    edit->setText(QString::fromStdString(text));
    const int cursor = static_cast<int>(QString::fromStdString(text.substr(0, removedAt)).size());
    edit->setCursorPosition(cursor);
}

} // namespace

KvEditConstraint::KvEditConstraint(QWidget *owner, bool remember)
    : m_owner(owner)
    , m_remember(remember)
{
}

// The edits keep this object's handlers; they do nothing once it is gone.
KvEditConstraint::~KvEditConstraint() = default;

void KvEditConstraint::Attach(const std::string &constraint, QLineEdit *edit)
{
    AttachParsed(KvConstraintItem::Parse(constraint), edit, nullptr);
}

void KvEditConstraint::AttachWithCheck(const std::string &constraint, QLineEdit *edit, CheckFunction check)
{
    AttachParsed(KvConstraintItem::Parse(constraint), edit, std::move(check));
}

void KvEditConstraint::AttachList(const std::string &composite, const std::vector<QLineEdit *> &edits)
{
    AttachListWithCheck(composite, edits, nullptr);
}

void KvEditConstraint::AttachListWithCheck(const std::string &composite,
                                           const std::vector<QLineEdit *> &edits, CheckFunction check)
{
    std::vector<KvConstraintItem> rules;
    for (const std::string &piece : KvConstraintItem::SplitComposite(composite))
        rules.push_back(KvConstraintItem::Parse(piece));
    if (rules.size() > edits.size())
        RaiseKvError(KvErr::NotEnoughControls);
    for (size_t k = 0; k < rules.size(); ++k)
        AttachParsed(rules[k], edits[k], check);
}

void KvEditConstraint::AttachParsed(const KvConstraintItem &rule, QLineEdit *edit, CheckFunction check)
{
    if (!edit)
        return;
    Item *item = Find(edit);
    if (!item) {
        auto created = std::make_unique<Item>();
        created->control = edit;
        created->identity = edit;
        created->savedChange = KvChangeHandler(edit);
        created->savedExit = KvExitHandler(edit);
        item = created.get();
        m_items.push_back(std::move(created));
        // A widget announces its destruction before its QPointers are cleared.
        connect(edit, &QObject::destroyed, this, [this](QObject *gone) {
            m_items.erase(std::remove_if(m_items.begin(), m_items.end(),
                                         [gone](const std::unique_ptr<Item> &i) {
                                             return i->control.isNull() || i->identity == gone;
                                         }),
                          m_items.end());
        });
    }
    item->rule = rule;
    item->check = std::move(check);

    if (rule.width > 0)
        edit->setFixedWidth(rule.width);
    if (rule.type != 'n')
        SetLengthLimit(edit, rule.length);

    QPointer<KvEditConstraint> self(this);
    SetKvChangeHandler(edit, [self](QLineEdit *sender) {
        if (self)
            self->EditChange(sender);
    });
    SetKvExitHandler(edit, [self](QLineEdit *sender) {
        if (self)
            self->EditExit(sender);
    });
}

void KvEditConstraint::Detach(QLineEdit *edit)
{
    const auto found = std::find_if(m_items.begin(), m_items.end(),
                                    [edit](const std::unique_ptr<Item> &i) { return i->control == edit; });
    if (found == m_items.end() || !edit)
        return;
    SetKvChangeHandler(edit, (*found)->savedChange);
    SetKvExitHandler(edit, (*found)->savedExit);
    m_items.erase(found);
}

void KvEditConstraint::AcceptText(QLineEdit *edit)
{
    if (Item *item = Find(edit))
        item->lastAccepted = edit->text();
}

void KvEditConstraint::SetOwnerWindow(QWidget *owner)
{
    m_owner = owner;
}

QWidget *KvEditConstraint::OwnerWindow() const
{
    return m_owner.data();
}

const KvConstraintItem *KvEditConstraint::Rule(const QLineEdit *edit) const
{
    const Item *item = Find(edit);
    return item ? &item->rule : nullptr;
}

KvEditConstraint::CheckFunction KvEditConstraint::Check(const QLineEdit *edit) const
{
    const Item *item = Find(edit);
    return item ? item->check : CheckFunction();
}

QString KvEditConstraint::LastAcceptedText(const QLineEdit *edit) const
{
    const Item *item = Find(edit);
    return item ? item->lastAccepted : QString();
}

KvEditConstraint::Item *KvEditConstraint::Find(const QLineEdit *edit) const
{
    if (!edit)
        return nullptr;
    for (const auto &item : m_items) {
        if (item->control == edit)
            return item.get();
    }
    return nullptr;
}

QWidget *KvEditConstraint::FocusWindow(QLineEdit *edit) const
{
    return m_owner ? m_owner.data() : edit->window();
}

// Each pass removes at most one offending character; the corrected text is a
// change of its own, handled by the next pass of this loop rather than by a
// nested call, so a long pasted text cannot exhaust the stack.
void KvEditConstraint::EditChange(QLineEdit *sender)
{
    Item *item = Find(sender);
    if (!item)
        return;
    if (item->inChange) {
        item->changeAgain = true;
        return;
    }
    QPointer<KvEditConstraint> self(this);
    QPointer<QLineEdit> edit(sender);
    item->inChange = true;
    for (;;) {
        item->changeAgain = false;
        RunChange(sender, *item);
        if (!self || !edit)
            return;
        item = Find(edit);
        if (!item)
            return;
        if (!item->changeAgain)
            break;
    }
    item->inChange = false;
}

void KvEditConstraint::RunChange(QLineEdit *edit, Item &item)
{
    const KvChangeOutcome outcome = item.rule.FilterChange(edit->text().toStdString());
    switch (outcome.action) {
    case KvChangeOutcome::Ignore:
        return;
    case KvChangeOutcome::ExitCharacter:
        SetCorrectedText(edit, outcome.text, outcome.position);
        KvPostNextControl(FocusWindow(edit));
        return;
    case KvChangeOutcome::Rejected:
        SetCorrectedText(edit, outcome.text, outcome.position);
        KvBeep();
        return;
    case KvChangeOutcome::Accepted:
        break;
    }
    const KvEditHandler saved = item.savedChange;
    if (saved) {
        QPointer<KvEditConstraint> self(this);
        QPointer<QLineEdit> guard(edit);
        saved(edit);
        if (!self || !guard || KvTag(edit) == -1)
            return;
    }
    if (outcome.full)
        KvPostNextControl(FocusWindow(edit));
}

void KvEditConstraint::EditExit(QLineEdit *sender)
{
    Item *item = Find(sender);
    if (!item)
        return;
    QPointer<KvEditConstraint> self(this);
    QPointer<QLineEdit> edit(sender);

    const KvValidationOutcome outcome = item->rule.Validate(sender->text().toStdString(),
                                                            static_cast<bool>(item->check));
    switch (outcome.status) {
    case KvValidationOutcome::Ignore:
        return;
    case KvValidationOutcome::Failed:
        Fail(sender, outcome.message, true);
        return;
    case KvValidationOutcome::CustomCheck: {
        const CheckFunction check = item->check;
        const bool accepted = check(sender);
        if (!self || !edit)
            return;
        if (!accepted) {
            Fail(sender, std::string(), false);
            return;
        }
        break;
    }
    case KvValidationOutcome::Passed:
        break;
    }

    item = Find(edit);
    if (!item)
        return;
    const KvEditHandler saved = item->savedExit;
    if (saved) {
        saved(sender);
        if (!self || !edit)
            return;
        item = Find(edit);
        if (!item)
            return;
        if (KvTag(sender) == -1) {
            sender->setText(item->lastAccepted);
            return;
        }
    }
    if (m_remember)
        item->lastAccepted = sender->text();
}

void KvEditConstraint::Fail(QLineEdit *sender, const std::string &message, bool showMessage)
{
    QPointer<KvEditConstraint> self(this);
    QPointer<QLineEdit> edit(sender);
    if (showMessage)
        KvMessageBox(message, FocusWindow(sender));
    // A real message box runs its own event loop: anything may be gone now.
    if (!self || !edit)
        return;
    const Item *item = Find(edit);
    if (!item)
        return;
    sender->setText(item->lastAccepted);
    if (!self || !edit)
        return;
    // The control the focus was moving to is not left by the user: no exit check for it.
    KvExitHandlerBlocker blocker;
    // After a modal box the field's window may not have the activation back yet.
    if (!sender->isActiveWindow())
        sender->activateWindow();
    sender->setFocus(Qt::OtherFocusReason);
}
