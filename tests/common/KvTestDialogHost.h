#pragma once

#include "dialogs/kit/KvDialogHost.h"

#include <QDialog>
#include <QWidget>

#include <functional>
#include <memory>

// A stand-in for the main window as the host of dialogs: its own owner
// window, the address text and status texts a test sets, and a hook that
// runs once a dialog is shown (to press its buttons or close it).
class KvTestDialogHost : public KvDialogHost
{
public:
    QWidget *DialogOwner() override { return &owner; }
    QString DialogCaption(const QString &title) const override { return title + QStringLiteral(": ") + address; }
    QString AddressText() const override { return address; }
    int OpenDialog(std::unique_ptr<QDialog> dialog, const QString &title) override
    {
        if (!title.isEmpty())
            dialog->setWindowTitle(DialogCaption(title));
        lastCaption = dialog->windowTitle();
        ++opened;
        if (onShown) {
            QDialog *shown = dialog.get();
            QMetaObject::invokeMethod(shown, [this, shown] { onShown(*shown); }, Qt::QueuedConnection);
            return dialog->exec();
        }
        return QDialog::Rejected;   // not shown
    }
    QString RmonStateText() const override { return rmonState; }
    QString StpVersionText() const override { return stpVersion; }
    void RefreshStpVersion() override { ++stpRefreshes; }
    void SetStpVersionText(const QString &text) override { stpVersion = text; }

    QWidget owner;
    QString address = QStringLiteral("127.0.0.1");
    QString rmonState = QStringLiteral("enabled");
    QString stpVersion = QStringLiteral("rstp");
    // Runs from the dialog's event loop; it must close the dialog.
    std::function<void(QDialog &dialog)> onShown;
    QString lastCaption;
    int opened = 0;
    int stpRefreshes = 0;
};
