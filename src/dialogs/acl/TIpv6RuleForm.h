#pragma once

#include "dialogs/acl/KvAclRuleDialog.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

// IPv6 rules: class, flow label, source address, TCP or UDP ports with
// their masks, the ports and the action (deny, permit or mirror, a new
// priority or DSCP). Reads and writes keep the window live; Stop ends a
// write that is waited for. A few fields are shown that carry nothing to the
// device: destination address, RX rate, replace TOS, owner and the VLAN
// based VID, which stands for every port.
class TIpv6RuleForm : public KvAclRuleDialog
{
    Q_OBJECT

public:
    explicit TIpv6RuleForm(QWidget *owner);

protected:
    // Clears the editor and puts the defaults back, every time.
    void ClearEditor() override;
    bool ValueChecks() override;
    void SelectColumns(KvColumnExclusion &exclusion) override;

private:
    void AddUnboundFields();
    void PriorityChosen();
    void ProtocolChosen();
    void VlanBasedVidToggled(bool checked);

    QCheckBox *m_destinationBox = nullptr;
    QLineEdit *m_destination = nullptr;
    QCheckBox *m_rxRateBox = nullptr;
    QLineEdit *m_rxRate = nullptr;
    QCheckBox *m_tosStateBox = nullptr;
    QComboBox *m_tosState = nullptr;
    QCheckBox *m_tosValueBox = nullptr;
    QLineEdit *m_tosValue = nullptr;
    QComboBox *m_owner = nullptr;
    QCheckBox *m_vlanBased = nullptr;
    QLineEdit *m_vid = nullptr;
};
