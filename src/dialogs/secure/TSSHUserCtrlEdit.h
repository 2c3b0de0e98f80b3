#pragma once

#include "dialogs/kit/KvValueEditor.h"

// The edit dialog of an SSH user: it shows the user's values it is given
// and hands what was typed to the user list, which writes it.
class TSSHUserCtrlEdit : public KvValueEditor
{
    Q_OBJECT

public:
    // The columns of the user table the editor shows.
    enum Column { UserName, AuthMode, HostName, HostIp };
    static constexpr const char *HostBased = "hostbased";

    explicit TSSHUserCtrlEdit(QWidget *parent);

    QLineEdit *UserEdit() const { return Edit(Column::UserName); }
    QComboBox *ModeList() const { return List(Column::AuthMode); }
    QLineEdit *HostNameEdit() const { return Edit(Column::HostName); }
    QLineEdit *HostIpEdit() const { return Edit(Column::HostIp); }

    // Host name and address only for a host-based user.
    void ApplyAuthMode();
};
