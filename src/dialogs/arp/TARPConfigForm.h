#pragma once

#include "dialogs/kit/KvTableDialog.h"

#include <array>

class TARPAddEdit;

// The switch's IP-to-MAC address translation table: the list, and static
// entries added, changed and deleted through the editor this dialog owns,
// whose controls are bound to the same binding and so address every write.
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
    bool WriteEntry();

protected:
    void EditorStateChanged() override;
    // Every time the list becomes the active window again, "Edit" waits
    // for a new row click.
    void changeEvent(QEvent *event) override;

private:
    // The editor's values before an "Add" emptied them: index, IP, MAC and
    // the positions of type, state and row status.
    struct Remembered
    {
        QString index, ip, mac;
        std::array<int, 3> positions = {};
        bool valid = false;
    };

    void OpenEditor(bool adding);
    // A write while the table is still being read stops the read and sends
    // nothing.
    bool ReadStopped();

    TARPAddEdit *m_editor = nullptr;
    QString m_address;
    Remembered m_remembered;
};
