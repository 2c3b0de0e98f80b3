#pragma once

#include <QDialog>

class KvSNMPRequest2Edits;
class QComboBox;
class QLineEdit;
class Tdot1vProtocolPortForm;

// The edit dialog of the protocol VLAN port list: base port, group ID,
// group VID and priority of one entry, and the hidden row status, bound to
// the list dialog's binding. "Set" hands the write to the list dialog and
// closes.
class Tdot1vProtocolPortEdit : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *AddCaption = "Protocol VLAN Port Add Table";
    static constexpr const char *EditCaption = "Protocol VLAN Port Edit Table";
    // The input constraints of the edits, by column (none for the lists).
    static const char *Constraint(int column);

    explicit Tdot1vProtocolPortEdit(Tdot1vProtocolPortForm &list);

    // The edit of base port, group ID or group VID (null for other columns).
    QLineEdit *Edit(int column) const;
    QComboBox *PriorityList() const { return m_priority; }
    QComboBox *StatusList() const { return m_status; }

    // Empties the edits, "-" as priority, the row status on createAndGo,
    // the edits enabled.
    void PrepareAdd();
    // The index fields and the VID locked (the selected row shows in them).
    void PrepareEdit();
    // Selects the item of the text in the row status list.
    void SetRowStatus(const char *text);

private:
    void Set();

    Tdot1vProtocolPortForm &m_list;
    QLineEdit *m_edits[3] = {};
    QComboBox *m_priority = nullptr;
    QComboBox *m_status = nullptr;
};
