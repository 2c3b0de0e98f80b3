#pragma once

#include "dialogs/kit/KvValueEditor.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// The editor of one address translation entry: interface index, IP address
// (hexadecimal octets), MAC and type. It shows the values it is given and
// "Add" or "Set" hands what was typed to the list, which writes it.
class TARPAddEdit : public KvValueEditor
{
    Q_OBJECT

public:
    // The columns of the translation table the editor shows.
    enum Column { InterfaceIndex = 0, Ip = 2, Mac = 3, Type = 4 };

    explicit TARPAddEdit(QWidget *parent);

    // The edit of the index, IP or MAC column (null for the others).
    QLineEdit *Edit(int column) const;
    // The drop-down list of the type column (null for the others).
    QComboBox *List(int column) const;
    QPushButton *SetButton() const { return m_set; }
    bool Adding() const { return m_adding; }

    // Caption, button caption, index fields enabled and the mode.
    void Prepare(bool adding, const QString &caption);

private:
    QPushButton *m_set = nullptr;
    bool m_adding = true;
};
