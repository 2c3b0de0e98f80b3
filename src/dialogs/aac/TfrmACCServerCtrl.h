#pragma once

#include "dialogs/kit/KvScalarDialog.h"

// Puts a server into a server group or takes it out: the group name, the
// server's address and protocol, and the state "add" or "delete", written
// as one membership row. The dialog starts blank.
class TfrmACCServerCtrl : public KvScalarDialog
{
    Q_OBJECT

public:
    enum Column { GroupName, Address, Protocol, RowState };
    static constexpr const char *EmptyText = "Don't Leave Empty Fileds !";
    static constexpr const char *FailedText = "Set entry failed!";

    explicit TfrmACCServerCtrl(QWidget *owner);

    void Set() override;

private:
    void ClearFields();
    bool AnyFieldEmpty() const;
};
