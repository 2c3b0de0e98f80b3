#pragma once

#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/kit/KvValueEditor.h"

class TARPAddEdit;

// The switch's IP-to-MAC address translation table: the list, and static
// entries added and changed in the editor this dialog owns, which takes the
// entry's values and hands the values typed back to the list's write; a
// deletion addresses the selected entry.
class TARPConfigForm : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { InterfaceIndex, IpType, Ip, Mac, Type, State, RowStatus };

    // address: the device's address, which the editor's caption shows.
    TARPConfigForm(QWidget *owner, const QString &address);

    TARPAddEdit *Editor() const { return m_editor; }

    void Add() override;
    void EditRow() override;
    void Delete() override;
    // The editor's Add/Set: a new entry (createAndGo) or the shown entry's
    // MAC and type. False when refused before anything was sent.
    bool WriteEntry(const KvEditorValues &values);

protected:
    void EditorStateChanged() override;
    // Every time the list becomes the active window again, "Edit" waits
    // for a new row click.
    void changeEvent(QEvent *event) override;

private:
    // A write while the table is still being read stops the read and sends
    // nothing.
    bool ReadStopped();

    TARPAddEdit *m_editor = nullptr;
    QString m_address;
};
