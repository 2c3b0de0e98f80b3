#pragma once

#include "dialogs/kit/KvTableDialog.h"

#include <string>

// The ports' VLAN settings (PVID, acceptable frame types, ingress filtering,
// GVRP): Set writes the selected port's row and selects that port again once
// the table has been read anew.
class TVLanPortInfomationForm : public KvTableDialog
{
    Q_OBJECT

public:
    explicit TVLanPortInfomationForm(QWidget *owner);

    void Add() override {}
    void Delete() override {}
    void EditRow() override;

protected:
    // The PVID emptied, no value chosen in the lists.
    void ClearEditor() override;

private:
    void SelectRemembered();

    std::string m_reselect;   // the port to select after the re-read
};
