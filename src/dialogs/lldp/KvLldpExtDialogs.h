#pragma once

#include "binding/KvSNMPRequest2Edits.h"
#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/lldp/KvLldpNameLists.h"

#include <span>
#include <string>

class QLabel;

// The IEEE 802.3 TLVs a port sends (bit 40, powerViaMDI, is neither shown
// nor written).
inline constexpr KvLldpBitName KvLldpDot3TlvNames[] = {
    {0x80, "macPhyConfigStatus"}, {0x20, "linkAggregation"}, {0x10, "maxFrameSize"}};
// The link aggregation status of a local port or a neighbour.
inline constexpr KvLldpBitName KvLldpLinkAggNames[] = {{0x80, "aggCapable"}, {0x40, "aggEnabled"}};

// The IEEE 802.1 transmit settings: a table of ports and VLANs (or
// protocols) with one true/false column. Its list, "Port Number" and the
// second index as static texts, the transmit list, and "Refresh", "Set",
// "Stop", "Close". "Set" writes the selected row once no read runs and
// reads the table again when the write is answered.
class KvLldpExtConfigDialog : public KvTableDialog
{
    Q_OBJECT

public:
    static constexpr const char *WriteRefusedText = "Get data not complete";
    // The buttons and texts the three dialogs share.
    static constexpr KvTableButtons Buttons{.refresh = "btnRefresh", .edit = "btnSet", .stop = "btnStop",
                                            .close = "btnClose", .editCaption = "Set"};
    static constexpr const char *RefreshRefusedText = "Get data not complete!";

    // indexCaption: the second index's static text ("VLAN ID", "Index").
    KvLldpExtConfigDialog(QWidget *owner, const KvTableLayout &layout, const char *indexCaption);

    QLabel *PortText() const { return m_port; }
    QLabel *IndexText() const { return m_index; }
    QComboBox *TransmitList() const { return m_transmit; }

    void Add() override {}
    void Delete() override {}
    void EditRow() override;

protected:
    void ClearEditor() override;
    void EditorStateChanged() override;

private:
    QLabel *m_port = nullptr;
    QLabel *m_index = nullptr;
    QComboBox *m_transmit = nullptr;
};
