#pragma once

#include "dialogs/kit/KvTableDialog.h"

class KvOptionList;

// The 802.1Q static filtering dialogs: entries addressed by VLAN, MAC
// address and receive port, with a port list and an entry status
// ("permanent" writes an entry, "invalid" removes it). Both tables have the
// same five columns in this order; the receive port is a hidden field that
// holds 0 for a new entry and the selected entry's port otherwise, and the
// list shows it as a column of width 0.
class KvStaticFilterDialog : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { Vlan, Mac, ReceivePort, PortList, Status };

    // 2 "invalid", 3 "permanent".
    static const KvOptionList StatusOptions;
    static constexpr const char *InvalidMac = "Invalid MAC Address";
    static constexpr const char *FillVlanAndMac = "Please input VID and MAC Address!";

protected:
    KvStaticFilterDialog(QWidget *owner, const KvTableLayout &layout);

    void ClearEditor() override;
    // The VLAN and a whole MAC address are there (refused otherwise): an
    // empty or short index part would address another entry.
    bool EntryAddressed();
    // Writes the entry from the fields with the status "permanent".
    void WritePermanent();
    // Writes the status "invalid" alone to the selected entry.
    void WriteInvalid();
};
