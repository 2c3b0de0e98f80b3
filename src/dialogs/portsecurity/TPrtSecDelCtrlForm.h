#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QLineEdit;

// Removes one address that port security locked: the VLAN by its name, the
// port (unit and port within it; the device counts 64 ports per unit) and
// the MAC address, written together with the "start" trigger.
class TPrtSecDelCtrlForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    static constexpr const char *NoVlanText = "You should input VLAN name.";
    static constexpr const char *BadPortText = "You should input valid port.";
    static constexpr const char *BadMacText = "You should input valid MAC address.";

    explicit TPrtSecDelCtrlForm(QWidget *owner);

    void Refresh();
    void Set();

    // Unit and port of a global port number (0: both 0).
    static std::pair<int, int> SplitPort(int global);

private:
    void ShowPort();
    // The ports of a unit as the dialog knows them (50 for one it does not).
    int UnitPortCount(int unit) const;

    KvSNMPRequest2Edits &m_binding;
    QLineEdit *m_vlan = nullptr;
    QLineEdit *m_global = nullptr;   // the device's port number, hidden
    QLineEdit *m_unit = nullptr;     // hidden
    QLineEdit *m_port = nullptr;
    QLineEdit *m_mac = nullptr;
    QComboBox *m_activity = nullptr; // hidden
};
