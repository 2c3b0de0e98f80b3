#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;

// The bridge's 802.1Q settings: VLAN version, limits and count, read only,
// and the global GVRP status, which Set writes and reads back.
class TVLanGeneralInfoForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    explicit TVLanGeneralInfoForm(QWidget *owner);

    KvSNMPRequest2Edits &Binding() const { return m_binding; }
    void Refresh();
    void Set();

private:
    KvSNMPRequest2Edits &m_binding;
};
