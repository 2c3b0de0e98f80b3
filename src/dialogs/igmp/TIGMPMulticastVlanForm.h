#pragma once

#include "dialogs/kit/KvTableDialog.h"

class TIGMPMulticastVLANGroupAddForm;

// The address ranges of the IGMP multicast VLANs. Ranges are added in the
// editor this dialog owns, whose fields are bound to the same binding and
// so address every write, deletions included.
class TIGMPMulticastVlanForm : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { Vlan, FromIp, ToIp, Status };

    // address: the device's address, which the editor's caption shows.
    TIGMPMulticastVlanForm(QWidget *owner, const QString &address);

    TIGMPMulticastVLANGroupAddForm *Editor() const { return m_editor; }

    void Refresh() override;
    void Add() override;
    void Delete() override;
    // The editor's Add: the checks, then the new range (createAndGo).
    void AddGroup();

private:
    // False (refused in the editor, the focus on the field) unless the
    // field holds a dotted quad.
    bool AddressValid(QLineEdit *edit, const char *emptyMessage);

    TIGMPMulticastVLANGroupAddForm *m_editor = nullptr;
    QString m_address;
};
