#pragma once

#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/kit/KvValueEditor.h"

class Tdot1vProtocolPortEdit;

// The 802.1v protocol VLAN port table: which protocol group goes to which
// VLAN (with which priority) on each port. The list is here; entries are
// added and changed in the edit dialog it owns, which takes the entry's
// values and hands the values typed back to the list's writes.
class Tdot1vProtocolPortForm : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { BasePort, GroupId, GroupVid, GroupPriority, RowStatus };
    enum class Mode { Add, Edit };

    explicit Tdot1vProtocolPortForm(QWidget *owner);

    Tdot1vProtocolPortEdit *Editor() const { return m_editor; }
    Mode EditMode() const { return m_mode; }

    void Add() override;
    void EditRow() override;
    void Delete() override;

    // The edit dialog's Set: in add mode the entry is created first (row
    // status and priority), then its VID and priority are written and the
    // table read again. False when refused before anything was sent (the
    // edit dialog then stays open).
    bool SetEntry(const KvEditorValues &values);

private:
    // Every index and the VID filled and within their ranges.
    bool ValuesChecked(const KvEditorValues &values);

    Tdot1vProtocolPortEdit *m_editor = nullptr;
    Mode m_mode = Mode::Add;
};
