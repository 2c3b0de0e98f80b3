#pragma once

#include "platform/KvPlatform.h"

class QWidget;

// Qt implementations of the platform services: QMessageBox, QApplication::beep
// and the queued "move the focus to the next control" of a window.

class KvQtMessageBox : public KvMessageBoxService
{
public:
    // A box whose parent window is not shown yet is centred on the screen.
    KvMsgResult Show(const std::string &text, const std::string &caption,
                     KvMsgButtons buttons, KvMsgIcon icon, QObject *parent,
                     std::optional<KvMsgResult> defaultButton = std::nullopt) override;
};

class KvQtBeep : public KvBeepService
{
public:
    void Beep() override;
};

// Makes the Qt services current; the program calls it once at start-up.
void KvInstallQtPlatformServices();

// Window captions become exactly the titles the windows set: the platform
// appends no application name (" — name") to them.
void KvUsePlainWindowTitles();

// Moves the focus of the window that holds owner to the next control in its
// tab order (enabled, visible, accepting tab focus), wrapping at the end.
void KvMoveFocusToNextControl(QWidget *owner);

// Queues KvMoveFocusToNextControl(owner) so that it runs after the current
// event has been handled; nothing happens if owner is gone by then.
void KvPostNextControl(QWidget *owner);
