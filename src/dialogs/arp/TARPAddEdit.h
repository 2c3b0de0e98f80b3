#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class TARPConfigForm;

// The editor of one address translation entry: interface index, IP address
// (hexadecimal octets), MAC and type, with the address type, state and row
// status bound but hidden; "Add" or "Set" hands the write to the list.
class TARPAddEdit : public QDialog
{
    Q_OBJECT

public:
    explicit TARPAddEdit(TARPConfigForm &list);

    // The edit of the index, IP or MAC column (null for the others).
    QLineEdit *Edit(int column) const;
    // The drop-down list of the IP type, type, state or row status column.
    QComboBox *List(int column) const;
    QPushButton *SetButton() const { return m_set; }
    bool Adding() const { return m_adding; }

    // Caption, button caption, index fields enabled and the mode.
    void Prepare(bool adding, const QString &caption);

private:
    TARPConfigForm &m_list;
    QLineEdit *m_edits[3] = {};
    QComboBox *m_lists[4] = {};   // IP type, type, state, row status
    QPushButton *m_set = nullptr;
    bool m_adding = true;
};
