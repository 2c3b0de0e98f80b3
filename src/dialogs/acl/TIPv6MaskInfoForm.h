#pragma once

#include "dialogs/acl/KvAclProfileDialog.h"

class QComboBox;
class QLineEdit;

// IPv6 profiles: class, flow label, source address and the TCP/UDP port
// masks the rules of a profile compare. The port-mask fields and the
// source mask are enabled only where the chosen protocol and options use
// them.
class TIPv6MaskInfoForm : public KvAclProfileDialog
{
    Q_OBJECT

public:
    explicit TIPv6MaskInfoForm(QWidget *owner);

protected:
    void ClearEditor() override;
    void SetDefaults() override;
    void EditorStateChanged() override;
    bool ChecksBeforeDuplicate() override;
    bool SelectColumns(KvColumnExclusion &exclusion) override;

private:
    void AddUnboundControls();
    // The enabling of the option lists, the port masks and the source mask.
    void ApplyEnabling();

    QLineEdit *m_name = nullptr;
    QLineEdit *m_destinationMask = nullptr;
    QComboBox *m_owner = nullptr;
    bool m_applying = false;
};
