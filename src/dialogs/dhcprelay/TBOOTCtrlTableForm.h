#pragma once

#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/kit/KvValueEditor.h"

class TNewBootpCtrlForm;

// The DHCP (BOOTP) relay entries: to which servers the switch relays the
// DHCP requests of its IP interface (at most four per interface). Entries
// are added in the editor this dialog owns, which hands the entry typed back
// to the list's write; a deletion addresses the selected entry.
class TBOOTCtrlTableForm : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { InterfaceName, ServerAddress, RowStatus };
    static constexpr int MaxServers = 4;

    // address: the device's address, which the editor's caption shows.
    TBOOTCtrlTableForm(QWidget *owner, const QString &address);

    TNewBootpCtrlForm *Editor() const { return m_editor; }

    void Add() override;
    void Delete() override;
    // The editor's Set: the checks, then the new entry (createAndGo). False
    // when refused (the editor stays open).
    bool AddEntry(const KvEditorValues &values);

protected:
    void EditorStateChanged() override;

private:
    TNewBootpCtrlForm *m_editor = nullptr;
    QString m_address;
};
