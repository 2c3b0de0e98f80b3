#pragma once

#include "dialogs/kit/KvTableDialog.h"

// The NLB forwarding-entry dialogs: entries keyed by a MAC address (and a
// VLAN in the multicast table) that the switch forwards to fixed egress
// ports. Add writes the index, the ports and createAndGo; Set writes the
// selected entry's ports (with its status as read); Delete writes destroy
// alone. The columns: the index fields, the MAC address last of them, then
// the egress ports and the row status.
class KvNlbFdbDialog : public KvTableDialog
{
    Q_OBJECT

public:
    // fillMessage: the refusal of an Add with an empty index field.
    KvNlbFdbDialog(QWidget *owner, const KvTableLayout &layout, const char *fillMessage);

    void Add() override;
    void EditRow() override;
    void Delete() override;

    // The texts and names the twins share.
    static constexpr const char *MacCaption = "MAC  Address";
    static constexpr const char *InvalidMac = "Invalid MAC Address";
    static constexpr KvTableButtons Buttons{.refresh = "BT_Refresh", .add = "AddBtn", .edit = "SetBtn",
                                            .del = "DeleteBtn", .close = "CloseBtn", .editCaption = "Set"};

protected:
    void ClearEditor() override;

private:
    const char *m_fillMessage;
};
