#pragma once

#include "dialogs/guestvlan/KvGuestVlanDialog.h"

class QComboBox;
class QLineEdit;

// The guest VLAN of MAC-based access, with the global MBA settings
// (state, method, local password, clear-all action) written before it.
class TMBAControlForm : public KvGuestVlanDialog
{
    Q_OBJECT

public:
    static constexpr const char *NoPasswordText = "The Pssword can't be NULL!";

    explicit TMBAControlForm(QWidget *owner);

    void Refresh() override;
    QLineEdit *PasswordEdit() const { return m_password; }

protected:
    bool WriteSettings() override;

private:
    KvSNMPRequest2Edits &m_settings;
    QLineEdit *m_password = nullptr;
};
