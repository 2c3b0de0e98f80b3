#pragma once

#include "dialogs/kit/KvValueEditor.h"

class QLineEdit;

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

    QLineEdit *NameEdit() const { return m_name; }
    QLineEdit *ServerEdit() const { return m_server; }

    // The name "System", the server field empty and enabled.
    void Prepare();

private:
    QLineEdit *m_name = nullptr;
    QLineEdit *m_server = nullptr;
};
