#pragma once

#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/kit/KvValueEditor.h"
#include "dialogs/secure/TSSHUserCtrlEdit.h"

// The SSH users: how each authenticates (host-based, password or public
// key) and, host-based, from which host. Users are changed in the edit
// dialog this list owns: it shows the selected user and hands the values
// typed back to the list's write.
class TSSHUserCtrlList : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { UserName, AuthMode, HostName, HostIp };
    static constexpr const char *HostBased = TSSHUserCtrlEdit::HostBased;

    explicit TSSHUserCtrlList(QWidget *owner);

    TSSHUserCtrlEdit *Editor() const { return m_editor; }

    void Add() override {}
    void Delete() override {}
    void EditRow() override;
    // The editor's Set: host name and address only for a host-based user.
    // False when refused (the editor stays open).
    bool SetUser(const KvEditorValues &values);

protected:
    void EditorStateChanged() override;

private:
    // The selected user in the editor, the auth-mode rule applied.
    void ShowSelectedUser();

    TSSHUserCtrlEdit *m_editor = nullptr;
};
