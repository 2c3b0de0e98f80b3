/*
 * Guest VLAN dialog for 802.1X. It binds the name and ports object, reads the same name object
 * again as the stored name, and adds a delete trigger. Because keepsStoredName is false, Set
 * always writes both the name and the ports and then calls Refresh.
 */
#include "dialogs/guestvlan/TGuestVlanForm.h"

#include "dialogs/guestvlan/KvGuestVlanOptions.h"

namespace {

constexpr KvSNMPVarDesc guestRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.30.1.1", "VLAN Name", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.30.1.2", "Port", KvSyntax::bitstr, KvAccess::readwrite),
    KvEndRows(),
};
// This is the same object as the first guest row, read into the hidden stored-name edit.
constexpr KvSNMPVarDesc currentRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.30.1.1", "Guest VLAN Name", KvSyntax::displaystr, KvAccess::readwrite),
    KvEndRows(),
};
constexpr KvSNMPVarDesc triggerRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.30.1.3", "Guest VLAN Delete State", KvSyntax::integer, KvAccess::readwrite,
          &KvGuestVlanOptions::DeleteState),
    KvEndRows(),
};

constexpr KvGuestVlanObjects objects{guestRows, currentRows, triggerRows, "Guest VLAN Name", "Guest VLAN Ports", false};

} // namespace

TGuestVlanForm::TGuestVlanForm(QWidget *owner)
    : KvGuestVlanDialog(owner, objects)
{
    setWindowTitle(QStringLiteral("Guest VLAN"));
    resize(720, 330);
    // The trigger is not read when the dialog opens; only Refresh reads it.
    Read(m_guest);
    Read(m_current);
}

void TGuestVlanForm::Refresh()
{
    // If the guest binding is busy, neither the stored name nor the trigger is read.
    if (!Read(m_guest))
        return;
    Read(m_current);
    Read(m_trigger);
}
