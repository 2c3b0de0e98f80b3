#pragma once

#include "dialogs/kit/KvTableDialog.h"

// The authentication servers, by address and protocol: port, key, timeout
// and retry count. TACACS and XTACACS servers take no key, TACACS+ servers
// no retry count. The key is a secret: masked in its edit, asterisks in the list.
class TServerInformationForm : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { Address, Protocol, Port, Key, Timeout, Retry, RowStatus };
    // Positions in the protocol list.
    enum ProtocolPosition { Tacacs, Xtacacs, TacacsPlus, Radius };

    explicit TServerInformationForm(QWidget *owner);

    void Add() override;
    void EditRow() override;
    void Delete() override;

protected:
    void ClearEditor() override;
    void SetDefaults() override;
    void EditorStateChanged() override;

private:
    // Enables the key and retry edits the protocol shown uses.
    void ProtocolChanged();
    // Leaves out the port, key, timeout and retry columns whose edit is empty.
    void ExcludeEmptySettings(KvColumnExclusion &exclusion) const;
};
