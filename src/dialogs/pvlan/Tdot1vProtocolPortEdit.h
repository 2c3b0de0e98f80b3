#pragma once

#include "dialogs/kit/KvValueEditor.h"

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

    QComboBox *PriorityList() const { return List(Column::GroupPriority); }

    // Empties the edits, "-" as priority, the edits enabled.
    void PrepareAdd();
    // The entry's values shown, the index fields and the VID locked.
    void PrepareEdit(const KvEditorValues &values);
};
