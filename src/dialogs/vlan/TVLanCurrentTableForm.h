#pragma once

#include "dialogs/kit/KvTableDialog.h"

class QLabel;

// The VLANs in force, read only: the list, the selected VLAN's egress and
// untagged ports on two pages, and the number of VLAN deletions.
class TVLanCurrentTableForm : public KvTableDialog
{
    Q_OBJECT

public:
    explicit TVLanCurrentTableForm(QWidget *owner);

    void Refresh() override;
    void Add() override {}
    void Delete() override {}

protected:
    void ClearEditor() override;

private:
    KvSNMPRequest2Edits &m_scalars;
    QLabel *m_index = nullptr;
};
