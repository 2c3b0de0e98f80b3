#pragma once

#include "dialogs/acl/KvAclProfileDialog.h"

// Ethernet profiles: which MAC addresses, VLAN, 802.1p and Ethernet type the
// rules of a profile compare. The CPU-interface variant derives from it.
class TEthernetMaskInformationForm : public KvAclProfileDialog
{
    Q_OBJECT

public:
    explicit TEthernetMaskInformationForm(QWidget *owner);

protected:
    // For the variant over another table of the same columns; vlanMaskColumn
    // -1: the table has no VLAN mask; rowStatusDefault: the list position
    // the Row Status list opens on.
    TEthernetMaskInformationForm(QWidget *owner, const KvTableLayout &layout, int vlanMaskColumn,
                                 int rowStatusDefault);

    void SetDefaults() override;
    bool ChecksAfterRowStatus() override;
    bool SelectColumns(KvColumnExclusion &exclusion) override;

private:
    int m_vlanMaskColumn;
    int m_rowStatusDefault;
};
