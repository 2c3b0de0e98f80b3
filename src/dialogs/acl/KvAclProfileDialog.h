#pragma once

#include "dialogs/kit/KvTableDialog.h"

// The messages of a profile dialog's Add.
struct KvAclProfileTexts
{
    const char *duplicate;                                   // the index is listed already
    const char *rowStatus = "Row Status must be createAndGo.";
};

// A profile ("mask") dialog: one index column; a profile is added or
// deleted, never changed. Add runs, in this order: the dialog's early
// checks, the duplicate check of the index, the row status check (the list
// on createAndGo), the dialog's late checks, then one write of the row in
// which the dialog's column selection leaves out what does not apply.
// Delete writes only the row status destroy of the selected profile.
class KvAclProfileDialog : public KvTableDialog
{
    Q_OBJECT

public:
    KvAclProfileDialog(QWidget *owner, const KvTableLayout &layout, const KvAclProfileTexts &texts);

    void Add() override;
    void Delete() override;

protected:
    virtual bool ChecksBeforeDuplicate() { return true; }
    virtual bool ChecksAfterRowStatus() { return true; }
    // Leaves out the columns that do not apply to the profile being added;
    // false: refused (the message is shown), nothing is sent.
    virtual bool SelectColumns(KvColumnExclusion &) { return true; }

    // Whether a failed write still reads the table again.
    bool m_rereadAfterFailedAdd = false;
    bool m_rereadAfterFailedDelete = false;

private:
    KvAclProfileTexts m_texts;
};
