/*
 * Shared base of the NLB unicast and multicast forwarding dialogs, which differ only in their
 * layout and in the refusal shown for empty index fields. Add checks the index fields and the MAC,
 * requires that no request is running, and writes createAndGo. Set rewrites the selected row.
 * Delete sets destroy and keeps only the indexes and the row status in the write.
 */
#include "dialogs/nlb/KvNlbFdbDialog.h"

#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

KvNlbFdbDialog::KvNlbFdbDialog(QWidget *owner, const KvTableLayout &layout, const char *fillMessage)
    : KvTableDialog(owner, layout)
    , m_fillMessage(fillMessage)
{
    resize(760, 600);
    Open();
}

void KvNlbFdbDialog::ClearEditor()
{
    KvTableDialog::ClearEditor();
    ClearListsAndPorts();
}

void KvNlbFdbDialog::Add()
{
    // The MAC is the last index column: position 0 in the unicast table (indexCount 1) and
    // position 1 in the multicast table (indexCount 2).
    const int mac = Layout().indexCount - 1;
    if (!IndexFieldsFilled(m_fillMessage) || !MacFieldValid(mac, InvalidMac))
        return;
    if (!RequireIdle(Binding(), Layout().notComplete))
        return;
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    WriteRow([](KvColumnExclusion &) { return true; });
}

void KvNlbFdbDialog::EditRow()
{
    if (!RowSelected())
        return;
    WriteRow([](KvColumnExclusion &) { return true; });
}

void KvNlbFdbDialog::Delete()
{
    if (!TargetSelectedRow())
        return;
    SetRowStatus(KvViewOptionSets::Destroy);
    WriteRow([this](KvColumnExclusion &exclusion) {
        KeepIndexesAndRowStatus(exclusion);
        return true;
    });
}
