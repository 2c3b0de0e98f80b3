#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class TIGMPMulticastVlanForm;

// The editor of a new multicast VLAN group: the VLAN and the first and last
// address of its range, bound to the group list's binding.
class TIGMPMulticastVLANGroupAddForm : public QDialog
{
    Q_OBJECT

public:
    explicit TIGMPMulticastVLANGroupAddForm(TIGMPMulticastVlanForm &list);

    QLineEdit *VlanEdit() const { return m_vlan; }
    QLineEdit *FromEdit() const { return m_from; }
    QLineEdit *ToEdit() const { return m_to; }
    QComboBox *StatusList() const { return m_status; }

    // The three fields empty and enabled, the status on "createAndGo".
    void Prepare();

private:
    TIGMPMulticastVlanForm &m_list;
    QLineEdit *m_vlan = nullptr;
    QLineEdit *m_from = nullptr;
    QLineEdit *m_to = nullptr;
    QComboBox *m_status = nullptr;
};
