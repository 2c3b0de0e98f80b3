#pragma once

#include "dialogs/kit/KvTableDialog.h"

class TSSHUserCtrlEdit;

// The SSH users: how each authenticates (host-based, password or public
// key) and, host-based, from which host. Users are changed in the edit
// dialog this list owns, whose fields are bound to the same binding.
class TSSHUserCtrlList : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { UserName, AuthMode, HostName, HostIp };
    static constexpr const char *HostBased = "hostbased";

    explicit TSSHUserCtrlList(QWidget *owner);

    TSSHUserCtrlEdit *Editor() const { return m_editor; }

    void Add() override {}
    void Delete() override {}
    void EditRow() override;
    // The editor's Set: host name and address only for a host-based user.
    void SetUser();

protected:
    void EditorStateChanged() override;

private:
    TSSHUserCtrlEdit *m_editor = nullptr;
};
