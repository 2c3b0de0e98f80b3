#pragma once

#include "platform/KvPlatform.h"

class QWidget;

// Qt implementations of the platform services: QMessageBox, QApplication::beep
// and the queued "move the focus to the next control" of a window.

class KvQtMessageBox : public KvMessageBoxService
{
public:
    KvMsgResult Show(const std::string &text, const std::string &caption,
                     KvMsgButtons buttons, KvMsgIcon icon, QObject *parent) override;
};

class KvQtBeep : public KvBeepService
{
public:
    void Beep() override;
};

// Makes the Qt services current; the program calls it once at start-up.
void KvInstallQtPlatformServices();

// Moves the focus of the window that holds owner to the next control in its
// tab order (enabled, visible, accepting tab focus), wrapping at the end.
void KvMoveFocusToNextControl(QWidget *owner);

// Queues KvMoveFocusToNextControl(owner) so that it runs after the current
// event has been handled; nothing happens if owner is gone by then.
void KvPostNextControl(QWidget *owner);
