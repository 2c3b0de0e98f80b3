#pragma once

#include "dialogs/kit/KvTableDialog.h"

class QLabel;

// Static VLANs: create a VLAN with its name, egress and untagged ports,
// change a VLAN column by column, delete it. Reads and writes keep the
// window live; while one runs, Add, Set, Delete and closing the window are
// refused.
class TVlanStaticForm : public KvTableDialog
{
    Q_OBJECT

public:
    explicit TVlanStaticForm(QWidget *owner);

    void Refresh() override;
    void Add() override;
    void EditRow() override;
    void Delete() override;

protected:
    void ClearEditor() override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // False (refused) while a request of the table runs.
    bool RequireReady();

    KvSNMPRequest2Edits &m_nextFree;   // "Next Free Local VLAN Index", read synchronously
    QLabel *m_nextFreeText = nullptr;
};
