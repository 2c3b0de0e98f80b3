#pragma once

#include "dialogs/kit/KvFeatureDialog.h"

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class TPortUitForm;

// The objects of a guest VLAN: its name and member ports, the same name
// read again as the name stored on the device, and the delete trigger.
struct KvGuestVlanObjects
{
    const KvSNMPVarDesc *guest;     // 0 name, 1 member ports
    const KvSNMPVarDesc *current;   // 0 name
    const KvSNMPVarDesc *trigger;   // 0 delete state (none, start)
    const char *nameCaption;
    const char *portsCaption;       // the port view's group box
    // A stored name cannot be changed (only deleted), and nothing is named
    // when both names are empty; otherwise name and ports are always written.
    bool keepsStoredName;
};

// The guest VLAN dialogs: the VLAN into which unauthenticated ports go, by
// name, with its member ports, deleted through a trigger object rather
// than by an empty name. Every binding is synchronous.
class KvGuestVlanDialog : public KvFeatureDialog
{
    Q_OBJECT

public:
    static constexpr const char *RenameText = "Can't change the VLAN name,delete previous name first!";

    KvGuestVlanDialog(QWidget *owner, const KvGuestVlanObjects &objects);

    QLineEdit *NameEdit() const { return m_name; }
    QLineEdit *StoredNameEdit() const { return m_stored; }
    TPortUitForm *Ports() const { return m_ports; }

    virtual void Refresh() = 0;
    void Set();
    void Delete();

protected:
    // The form of the fields (the guest VLAN's name is its last row; the
    // settings of a dialog go above it), and the settings' write before the
    // guest VLAN's: false ends the Set.
    QFormLayout *SettingsLayout() const { return m_settings; }
    virtual bool WriteSettings() { return true; }
    // Reads one binding; false when it is busy (nothing read).
    bool Read(KvSNMPRequest2Edits &binding);
    // Writes one binding; a failure's text goes to the status panel.
    bool Write(KvSNMPRequest2Edits &binding);

    KvSNMPRequest2Edits &m_guest;
    KvSNMPRequest2Edits &m_current;
    KvSNMPRequest2Edits &m_trigger;

private:
    KvSNMPRequest2Edits &AddScalars(const KvSNMPVarDesc *rows);

    KvGuestVlanObjects m_objects;
    QFormLayout *m_settings = nullptr;
    QLineEdit *m_name = nullptr;
    QLineEdit *m_stored = nullptr;
    QComboBox *m_deleteState = nullptr;
    TPortUitForm *m_ports = nullptr;
};
