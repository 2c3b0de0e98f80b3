#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QLineEdit;

// Clears dynamic IP multicast entries of the switch: all of them, those of
// a VLAN or those of a group, as "Multicast Action" says.
class TIGMPSnoopingClearDnyIpMultForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    enum Row { Vlan, Address, Action };

    explicit TIGMPSnoopingClearDnyIpMultForm(QWidget *owner);

    KvSNMPRequest2Edits &Binding() const { return m_binding; }

    // The checks, then the three values in one write.
    void Apply();

private:
    KvSNMPRequest2Edits &m_binding;
    QLineEdit *m_vlan = nullptr;
    QLineEdit *m_address = nullptr;
    QComboBox *m_action = nullptr;
};
