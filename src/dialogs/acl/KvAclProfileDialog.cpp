/*
 * Implements the profile dialog's Add and Delete on top of the table dialog, with the messages
 * taken from the texts given at construction.
 */
#include "dialogs/acl/KvAclProfileDialog.h"

#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

KvAclProfileDialog::KvAclProfileDialog(QWidget *owner, const KvTableLayout &layout, const KvAclProfileTexts &texts)
    : KvTableDialog(owner, layout)
    , m_texts(texts)
{
}

void KvAclProfileDialog::Add()
{
    if (!ChecksBeforeDuplicate())
        return;
    // Column 0 is the profile's only index, so finding its text already listed means the profile
    // exists.
    if (IsListed(Binding(), 0, Text(0)))
        return void(Refuse(m_texts.duplicate, Control(0)));
    if (!RowStatusOn(KvViewOptionSets::CreateAndGo))
        return void(Refuse(m_texts.rowStatus, Control(Layout().rowStatusColumn)));
    if (!ChecksAfterRowStatus())
        return;
    // A false return from SelectColumns stops the write. m_rereadAfterFailedAdd stays false unless
    // a subclass sets it, and it decides whether a failed write re-reads the table.
    WriteRow([this](KvColumnExclusion &exclusion) { return SelectColumns(exclusion); }, m_rereadAfterFailedAdd);
}

void KvAclProfileDialog::Delete()
{
    WriteDestroy(false, m_rereadAfterFailedDelete);
}
