#pragma once

#include "dialogs/kit/KvTableDialog.h"

class QLabel;

// Port trunks (link aggregation groups): an index, a master port, two to
// eight member ports and the trunk type; the switch reports the active
// ports and the flooding port.
class TPortTrunkForm : public KvTableDialog
{
    Q_OBJECT

public:
    static constexpr const char *BadMasterText = "set valid master port";

    explicit TPortTrunkForm(QWidget *owner);

    void Add() override;
    void EditRow() override;
    void Delete() override;

    QLineEdit *PortEdit() const { return m_port; }

protected:
    void ClearEditor() override;
    void SetDefaults() override;
    void EditorStateChanged() override;

private:
    // The master port in the unit entry and the port edit; false (refused)
    // when it is no port of the unit.
    bool MasterPortValid();
    // Two to eight member ports; the ninth checked box is unchecked.
    bool MembersValid();
    // The global number of the master port.
    int MasterPort() const;
    bool MasterIsMember();

    QLineEdit *m_master = nullptr;   // the master port as the device numbers it (hidden)
    QLineEdit *m_unit = nullptr;     // hidden, "1" when used
    QLineEdit *m_port = nullptr;     // the master port within its unit
    QLabel *m_flooding = nullptr;
};
