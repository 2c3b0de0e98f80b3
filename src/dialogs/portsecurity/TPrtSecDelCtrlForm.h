#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// Removes one address that port security locked: the VLAN by its name, the
// port (unit and port within it; the device counts 64 ports per unit) and
// the MAC address, written together with the "start" trigger.
class TPrtSecDelCtrlForm : public KvScalarDialog
{
    Q_OBJECT

public:
    static constexpr const char *NoVlanText = "You should input VLAN name.";
    static constexpr const char *BadPortText = "You should input valid port.";
    static constexpr const char *BadMacText = "You should input valid MAC address.";

    explicit TPrtSecDelCtrlForm(QWidget *owner);

    // Reads the values and shows the port within its unit.
    void Refresh() override;
    void Set() override;

    // Unit and port of a global port number (0: both 0).
    static std::pair<int, int> SplitPort(int global);

private:
    void ShowPort();
    // The ports of a unit as the dialog knows them (50 for one it does not).
    int UnitPortCount(int unit) const;

    QLineEdit *m_unit = nullptr;   // hidden
};
