#pragma once

#include "dialogs/kit/KvValueEditor.h"

class QComboBox;
class QLineEdit;

// The edit dialog of the protocol VLAN port list: base port, group ID,
// group VID and priority of one entry. It shows the values it is given and
// hands what was typed to the list dialog, which writes it.
class Tdot1vProtocolPortEdit : public KvValueEditor
{
    Q_OBJECT

public:
    // The columns of the port table the editor shows.
    enum Column { BasePort, GroupId, GroupVid, GroupPriority };
    static constexpr const char *AddCaption = "Protocol VLAN Port Add Table";
    static constexpr const char *EditCaption = "Protocol VLAN Port Edit Table";

    explicit Tdot1vProtocolPortEdit(QWidget *parent);

    // The edit of base port, group ID or group VID (null for other columns).
    QLineEdit *Edit(int column) const;
    QComboBox *PriorityList() const { return m_priority; }

    // Empties the edits, "-" as priority, the edits enabled.
    void PrepareAdd();
    // The entry's values shown, the index fields and the VID locked.
    void PrepareEdit(const KvEditorValues &values);

private:
    QLineEdit *m_edits[3] = {};
    QComboBox *m_priority = nullptr;
};
