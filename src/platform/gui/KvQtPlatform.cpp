#include "platform/gui/KvQtPlatform.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QWidget>

namespace {

QMessageBox::StandardButtons ToQtButtons(KvMsgButtons buttons)
{
    switch (buttons) {
    case KvMsgButtons::Ok:
        return QMessageBox::Ok;
    case KvMsgButtons::OkCancel:
        return QMessageBox::Ok | QMessageBox::Cancel;
    case KvMsgButtons::YesNo:
        return QMessageBox::Yes | QMessageBox::No;
    case KvMsgButtons::YesNoCancel:
        return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case KvMsgButtons::RetryCancel:
        return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

QMessageBox::Icon ToQtIcon(KvMsgIcon icon)
{
    switch (icon) {
    case KvMsgIcon::None:
        return QMessageBox::NoIcon;
    case KvMsgIcon::Information:
        return QMessageBox::Information;
    case KvMsgIcon::Warning:
        return QMessageBox::Warning;
    case KvMsgIcon::Critical:
        return QMessageBox::Critical;
    case KvMsgIcon::Question:
        return QMessageBox::Question;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ToQtButton(KvMsgResult button)
{
    switch (button) {
    case KvMsgResult::Ok:
        return QMessageBox::Ok;
    case KvMsgResult::Cancel:
        return QMessageBox::Cancel;
    case KvMsgResult::Yes:
        return QMessageBox::Yes;
    case KvMsgResult::No:
        return QMessageBox::No;
    case KvMsgResult::Retry:
        return QMessageBox::Retry;
    }
    return QMessageBox::NoButton;
}

bool IsTabStop(QWidget *candidate, QWidget *window)
{
    return candidate != window && candidate->window() == window
        && (candidate->focusPolicy() & Qt::TabFocus) == Qt::TabFocus
        && !candidate->focusProxy() && candidate->isEnabled()
        && candidate->isVisibleTo(window);
}

} // namespace

KvMsgResult KvQtMessageBox::Show(const std::string &text, const std::string &caption,
                                 KvMsgButtons buttons, KvMsgIcon icon, QObject *parent,
                                 std::optional<KvMsgResult> defaultButton)
{
    QWidget *parentWidget = parent && parent->isWidgetType() ? static_cast<QWidget *>(parent) : nullptr;
    // Over a window that is not on screen yet the box would be placed by the
    // window's unset geometry (the screen's top edge): centre it instead.
    if (parentWidget && !parentWidget->window()->isVisible())
        parentWidget = nullptr;
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    ToQtButtons(buttons), parentWidget);
    // Texts may quote what the device or the user wrote: never render them as markup.
    box.setTextFormat(Qt::PlainText);
    if (defaultButton)
        box.setDefaultButton(ToQtButton(*defaultButton));
    switch (box.exec()) {
    case QMessageBox::Ok:
        return KvMsgResult::Ok;
    case QMessageBox::Cancel:
        return KvMsgResult::Cancel;
    case QMessageBox::Yes:
        return KvMsgResult::Yes;
    case QMessageBox::No:
        return KvMsgResult::No;
    case QMessageBox::Retry:
        return KvMsgResult::Retry;
    default:
        return KvSafeAnswer(buttons);
    }
}

void KvQtBeep::Beep()
{
    QApplication::beep();
}

void KvInstallQtPlatformServices()
{
    static KvQtMessageBox messageBox;
    static KvQtBeep beep;
    SetMessageBoxService(&messageBox);
    SetBeepService(&beep);
}

void KvUsePlainWindowTitles()
{
    // An empty display name is a suffix of every title, so none is added.
    QGuiApplication::setApplicationDisplayName(QString());
}

void KvMoveFocusToNextControl(QWidget *owner)
{
    if (!owner)
        return;
    QWidget *window = owner->window();
    QWidget *current = QApplication::focusWidget();
    if (!current || current->window() != window)
        current = window->focusWidget();
    QWidget *start = current ? current : window;
    // The focus chain is a ring through every widget of the window; the guard
    // only protects against a chain broken by a widget being reparented.
    int guard = 100000;
    for (QWidget *candidate = start->nextInFocusChain(); candidate && candidate != start && guard > 0;
         candidate = candidate->nextInFocusChain(), --guard) {
        if (IsTabStop(candidate, window)) {
            candidate->setFocus(Qt::TabFocusReason);
            return;
        }
    }
}

void KvPostNextControl(QWidget *owner)
{
    if (!owner)
        return;
    // The owner is the context object: the call is dropped if it is destroyed first.
    QMetaObject::invokeMethod(owner, [owner] { KvMoveFocusToNextControl(owner); }, Qt::QueuedConnection);
}
