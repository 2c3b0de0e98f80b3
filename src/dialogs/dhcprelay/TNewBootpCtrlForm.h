#pragma once

#include <QDialog>

class QLineEdit;
class TBOOTCtrlTableForm;

// The editor of a new DHCP relay entry: the interface (always "System") and
// the server address, bound to the relay list's binding.
class TNewBootpCtrlForm : public QDialog
{
    Q_OBJECT

public:
    static constexpr const char *InterfaceName = "System";

    explicit TNewBootpCtrlForm(TBOOTCtrlTableForm &list);

    QLineEdit *NameEdit() const { return m_name; }
    QLineEdit *ServerEdit() const { return m_server; }

    // The name "System", the server field empty and enabled.
    void Prepare();

private:
    TBOOTCtrlTableForm &m_list;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_server = nullptr;
};
