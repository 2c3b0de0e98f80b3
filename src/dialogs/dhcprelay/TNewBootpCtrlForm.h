#pragma once

#include "dialogs/kit/KvValueEditor.h"

// The editor of a new DHCP relay entry: the interface (always "System") and
// the server address. It shows the entry it is given and hands what was
// typed to the relay list, which checks and writes it.
class TNewBootpCtrlForm : public KvValueEditor
{
    Q_OBJECT

public:
    // The columns of the relay table the editor shows.
    enum Column { Interface, Server };
    static constexpr const char *InterfaceName = "System";

    explicit TNewBootpCtrlForm(QWidget *parent);

    QLineEdit *NameEdit() const { return Edit(Column::Interface); }
    QLineEdit *ServerEdit() const { return Edit(Column::Server); }

    // The name "System", the server field empty and enabled.
    void Prepare();
};
