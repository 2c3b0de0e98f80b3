#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QCheckBox;
class QLineEdit;
class TPortUitForm;

// Port mirroring: the ports whose received and sent traffic is copied, the
// target port that receives the copy, and whether mirroring is on.
class TPortMirrorForm : public KvFeatureDialog
{
    Q_OBJECT

public:
    explicit TPortMirrorForm(QWidget *owner);

    void Refresh();
    // Writes the whole group, then the received and the sent port lists
    // each alone, then reads the group again.
    void SetMember();

    TPortUitForm *IngressPorts() const { return m_ingress; }
    TPortUitForm *EgressPorts() const { return m_egress; }
    QLineEdit *PortEdit() const { return m_port; }
    QCheckBox *StatusBox() const { return m_status; }

private:
    KvSNMPRequest2Edits &m_binding;
    TPortUitForm *m_ingress = nullptr;
    TPortUitForm *m_egress = nullptr;
    QLineEdit *m_port = nullptr;
    QCheckBox *m_status = nullptr;
};
