#pragma once

#include <QString>

#include <memory>

class QDialog;
class QWidget;

// What a dedicated dialog may ask of the window that opens it (the main
// window in the module, a small stand-in in tests).
class KvDialogHost
{
public:
    virtual ~KvDialogHost() = default;

    // Parent of the dialogs.
    virtual QWidget *DialogOwner() = 0;
    // A dialog's caption: the title, ": " and the address text.
    virtual QString DialogCaption(const QString &title) const = 0;
    // The device's address as given at launch (for a dialog that captions
    // itself).
    virtual QString AddressText() const = 0;
    // Shows the dialog modally with the caption of the title (an empty title
    // leaves the dialog's own caption), frees it when it closes and returns
    // its result.
    virtual int OpenDialog(std::unique_ptr<QDialog> dialog, const QString &title) = 0;

    // The cached device state the main window shows (its status texts).
    virtual QString RmonStateText() const = 0;
    virtual QString StpVersionText() const = 0;
    // Reads the spanning tree version again; errors go to the host's status line.
    virtual void RefreshStpVersion() = 0;
    // The version a dialog has just written, shown until the next read.
    virtual void SetStpVersionText(const QString &text) = 0;
};
