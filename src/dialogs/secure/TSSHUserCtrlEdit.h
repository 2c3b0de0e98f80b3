#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class TSSHUserCtrlList;

// The edit dialog of an SSH user, its fields bound to the user list's binding.
class TSSHUserCtrlEdit : public QDialog
{
    Q_OBJECT

public:
    explicit TSSHUserCtrlEdit(TSSHUserCtrlList &list);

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
