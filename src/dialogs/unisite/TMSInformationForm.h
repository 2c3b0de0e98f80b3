#pragma once

#include "dialogs/kit/KvTableDialog.h"
#include "dialogs/kit/KvValueEditor.h"

class TMSEditForm;

// The member switches of the Unisite group this commander manages. Members
// are added in the editor this dialog owns ("MS Add"), which hands the
// member typed back to the list's write; a deletion writes the member's row
// status alone.
class TMSInformationForm : public KvTableDialog
{
    Q_OBJECT

public:
    enum Column { Id, DeviceName, Mac, Firmware, Capability, Platform, HoldTime, CandidateId, Password, RowStatus };

    explicit TMSInformationForm(QWidget *owner);

    TMSEditForm *Editor() const { return m_editor; }

    void Add() override;
    void Delete() override;
    // The editor's Set: the checks, then the new member (createAndGo), its
    // success told in a box. False when refused (the editor stays open).
    bool AddMember(const KvEditorValues &values);

private:
    TMSEditForm *m_editor = nullptr;
};
