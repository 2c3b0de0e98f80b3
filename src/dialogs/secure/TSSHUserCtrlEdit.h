#pragma once

#include "dialogs/kit/KvValueEditor.h"

class QComboBox;
class QLineEdit;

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

    QLineEdit *UserEdit() const { return m_user; }
    QComboBox *ModeList() const { return m_mode; }
    QLineEdit *HostNameEdit() const { return m_hostName; }
    QLineEdit *HostIpEdit() const { return m_hostIp; }

    // Host name and address only for a host-based user.
    void ApplyAuthMode();

private:
    QLineEdit *m_user = nullptr;
    QComboBox *m_mode = nullptr;
    QLineEdit *m_hostName = nullptr;
    QLineEdit *m_hostIp = nullptr;
};
