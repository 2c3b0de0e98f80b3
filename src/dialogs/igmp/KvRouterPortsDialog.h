#pragma once

#include "dialogs/igmp/KvSnoopingDialog.h"

// The router ports of each VLAN, for IGMP and for MLD: a VLAN's static,
// learned (read-only) and forbidden router ports, each on its own page;
// "Set" writes the static and forbidden ports of the selected VLAN.
// Rows: the VLAN index, then the three port lists in that order.
class KvRouterPortsDialog : public KvSnoopingDialog
{
    Q_OBJECT

public:
    enum Column { Vlan, Static, Dynamic, Forbidden };

    // checkReady: "Set" refused while a read runs (else only while a write does).
    KvRouterPortsDialog(QWidget *owner, const KvTableLayout &layout, const KvSnoopingBehaviour &behaviour,
                        bool checkReady);

    void EditRow() override;

protected:
    void ReadDone() override;
    void EditorStateChanged() override;

private:
    bool m_checkReady;
};
