#pragma once

#include "dialogs/kit/KvValueEditor.h"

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

    QPushButton *SetButton() const { return Button("btnSet"); }
    bool Adding() const { return m_adding; }

    // Caption, button caption, index fields enabled and the mode.
    void Prepare(bool adding, const QString &caption);

private:
    bool m_adding = true;
};
