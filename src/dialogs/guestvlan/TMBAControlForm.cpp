/*
 * Guest VLAN dialog for MAC-based access. Besides the base class's bindings, it has a synchronous
 * settings binding for state, method, password and clear-all action, shown in four rows inserted
 * above the VLAN name. Set calls WriteSettings first, which refuses an empty password and writes
 * the settings. keepsStoredName is true, so a stored name can only be deleted, not renamed.
 */
#include "dialogs/guestvlan/TMBAControlForm.h"

#include "dialogs/guestvlan/KvGuestVlanOptions.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>

namespace {

constexpr KvSNMPVarDesc settingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.35.1.1", "State", KvSyntax::integer, KvAccess::readwrite, &KvGuestVlanOptions::MbaState),
    KvRow("1.3.6.1.4.1.32473.12.35.1.2", "Method", KvSyntax::integer, KvAccess::readwrite, &KvGuestVlanOptions::MbaMethod),
    KvRow("1.3.6.1.4.1.32473.12.35.1.3", "PassWord", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.35.1.8", "Clear All Action", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::G),
    KvEndRows(),
};
constexpr KvSNMPVarDesc guestRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.35.1.4", "VLAN Name", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.35.1.5", "Member Ports", KvSyntax::bitstr, KvAccess::readwrite),
    KvEndRows(),
};
// This is the same object as the first row of guestRows, read into the hidden stored-name edit.
constexpr KvSNMPVarDesc currentRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.35.1.4", "VLAN Name", KvSyntax::displaystr, KvAccess::readwrite),
    KvEndRows(),
};
constexpr KvSNMPVarDesc triggerRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.35.1.7", "VLAN Name Delete State", KvSyntax::integer, KvAccess::readwrite,
          &KvGuestVlanOptions::DeleteState),
    KvEndRows(),
};

constexpr KvGuestVlanObjects objects{guestRows, currentRows, triggerRows, "Guest VLAN", "Guest VLAN Member Ports", true};

} // namespace

TMBAControlForm::TMBAControlForm(QWidget *owner)
    : KvGuestVlanDialog(owner, objects)
    , m_settings(AddBinding(settingsRows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("MBA Port Global Settings"));
    m_settings.asynchronous = 0;
    // The base's guest timeout is copied, so all four bindings wait 300 hundredths for an answer.
    m_settings.request.timeout = m_guest.request.timeout;

    auto *state = new QComboBox(Content());
    state->setObjectName(QStringLiteral("Cbox_State"));
    auto *method = new QComboBox(Content());
    method->setObjectName(QStringLiteral("Cbox_Method"));
    m_password = new QLineEdit(Content());
    m_password->setObjectName(QStringLiteral("edtPassWord"));
    m_password->setEchoMode(QLineEdit::Password);
    auto *clearAll = new QComboBox(Content());
    clearAll->setObjectName(QStringLiteral("Cbox_ClearAllAction"));
    // Rows 0 to 3 are inserted ahead of the VLAN name row that the base class added, so the
    // settings appear above it.
    SettingsLayout()->insertRow(0, QStringLiteral("State"), state);
    SettingsLayout()->insertRow(1, QStringLiteral("Method"), method);
    SettingsLayout()->insertRow(2, QStringLiteral("Password"), m_password);
    SettingsLayout()->insertRow(3, QStringLiteral("Clear All Action"), clearAll);
    m_settings.BindDropDownList(0, state);
    m_settings.BindDropDownList(1, method);
    m_settings.BindEdits(2, "%s{l16}", {m_password});
    m_settings.BindDropDownList(3, clearAll);

    resize(720, 440);
    // When the dialog opens, the stored name is read first, then the settings, the guest VLAN and
    // the trigger.
    Read(m_current);
    Read(m_settings);
    Read(m_guest);
    Read(m_trigger);
}

void TMBAControlForm::Refresh()
{
    // The loop stops at the first busy binding, and the bindings after it in the order guest,
    // trigger, stored name, settings are not read.
    for (KvSNMPRequest2Edits *binding : {&m_guest, &m_trigger, &m_current, &m_settings})
        if (!Read(*binding))
            return;
}

bool TMBAControlForm::WriteSettings()
{
    if (m_settings.busy)
        return false;
    // An empty password is refused before anything is sent, and the settings write below is
    // skipped.
    if (m_password->text().isEmpty())
        return Refuse(NoPasswordText, m_password);
    // The result of the settings Write is not checked, so Set goes on to the guest VLAN whether
    // this write succeeds or not.
    Write(m_settings);
    return true;
}
