#pragma once

#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/kit/KvValueEditor.h"

class TIGMPMulticastVLANGroupAddForm;

// The address ranges of the IGMP multicast VLANs. Ranges are added in the
// editor this dialog owns, which hands the range typed back to the list's
// write; a deletion addresses the selected range.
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
    // The editor's Add: the checks, then the new range (createAndGo). False
    // when refused before anything was sent (the editor stays open).
    bool AddGroup(const KvEditorValues &values);

private:
    // False (refused in the editor, the focus on the edit) unless the text
    // is a dotted quad.
    bool AddressValid(const QString &text, QLineEdit *edit, const char *emptyMessage);

    TIGMPMulticastVLANGroupAddForm *m_editor = nullptr;
    QString m_address;
};
