#pragma once

#include "dialogs/kit/KvTableDialog.h"

// The files the agent transfers (firmware, configuration, log): which file,
// on which server, in which direction. "Set" writes the fields whose include
// box is checked into the selected row; writing "start" into File Control
// starts the transfer on the device.
class TfrmAgentSupportedUpdateFiles : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column {
        Index, Description, Address, TransferType, Name, LocateId, LoadType, FileControl, Increment, ImageControlId,
        Ipv6Address
    };

    explicit TfrmAgentSupportedUpdateFiles(QWidget *owner);

    void Add() override {}
    void Delete() override {}
    void EditRow() override;

protected:
    void ClearEditor() override;

private:
    bool CheckedFieldsValid();
    void UncheckAll();
};
