/*
 * Base of the guest VLAN dialogs. It holds three synchronous scalar bindings: the guest VLAN name
 * and ports, the same name read again as the stored name, and the delete trigger. These fill a
 * name edit, a port view, a hidden stored-name edit and a hidden delete combo box. Set writes the
 * subclass's settings first and then the guest VLAN, with keepsStoredName deciding whether the
 * name goes along. Delete sets the trigger to "start", writes it, and calls the subclass's
 * Refresh.
 */
#include "dialogs/guestvlan/KvGuestVlanDialog.h"

#include "dialogs/kit/TBasicFormUnit.h"
#include "panel/PortUnitFormUnit.h"
#include "snmp/KvRequestSteps.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Hundredths of a second a request of these dialogs waits for its answer.
constexpr uint32_t RequestTimeout = 300;
// The delete trigger's "start".
constexpr int StartPosition = 1;

} // namespace

// The three bindings are created in the initializer list in their declaration order, and the
// objects struct is kept so Set can read keepsStoredName later.
KvGuestVlanDialog::KvGuestVlanDialog(QWidget *owner, const KvGuestVlanObjects &objects)
    : KvFeatureDialog(owner)
    , m_guest(AddScalars(objects.guest))
    , m_current(AddScalars(objects.current))
    , m_trigger(AddScalars(objects.trigger))
    , m_objects(objects)
{
    auto *outer = new QHBoxLayout(Content());
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);
    m_settings = new QFormLayout;
    left->addLayout(m_settings);

    m_name = new QLineEdit(Content());
    m_name->setObjectName(QStringLiteral("edtName"));
    m_settings->addRow(QString::fromUtf8(objects.nameCaption), m_name);

    // The port view is built inside a plain panel that the group box's layout holds, and the group
    // takes the remaining height on the left.
    auto *group = new QGroupBox(QString::fromUtf8(objects.portsCaption), Content());
    auto *panel = new QWidget(group);
    auto *groupLayout = new QVBoxLayout(group);
    groupLayout->addWidget(panel);
    m_ports = KvAddPortView(panel);
    left->addWidget(group, 1);

    // Hidden: the stored name and the delete trigger.
    m_stored = new QLineEdit(Content());
    // This hidden edit receives the name read through m_current, and Set compares it with the
    // typed name.
    m_stored->setObjectName(QStringLiteral("Edit1"));
    m_stored->hide();
    m_deleteState = new QComboBox(Content());
    m_deleteState->setObjectName(QStringLiteral("cbxDel"));
    m_deleteState->hide();

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    // Each button calls its member through a pointer, so "Refresh" runs the subclass's override of
    // the pure virtual Refresh.
    const std::pair<const char *, void (KvGuestVlanDialog::*)()> actions[] = {
        {"Refresh", &KvGuestVlanDialog::Refresh}, {"Set", &KvGuestVlanDialog::Set}, {"Delete", &KvGuestVlanDialog::Delete}};
    for (const auto &[caption, action] : actions)
        AddButton(buttons, QString::fromUtf8(caption), QStringLiteral("btn") + QString::fromUtf8(caption),
                  [this, action = action] { (this->*action)(); });
    buttons->addStretch(1);

    // Field 0 of each binding is the name, and field 1 of the guest binding is the port bit string
    // shown on the port view.
    m_guest.BindEdits(0, "%s", {m_name});
    BindPortGrid(m_guest, 1, m_ports);
    m_current.BindEdits(0, "%s", {m_stored});
    m_trigger.BindDropDownList(0, m_deleteState);
}

KvSNMPRequest2Edits &KvGuestVlanDialog::AddScalars(const KvSNMPVarDesc *rows)
{
    KvSNMPRequest2Edits &binding = AddBinding(rows, SVT_SV, 0);
    binding.asynchronous = 0;
    // Every binding made here is synchronous and waits 300 hundredths, which is 3 seconds, for an
    // answer.
    binding.request.timeout = RequestTimeout;
    return binding;
}

bool KvGuestVlanDialog::Read(KvSNMPRequest2Edits &binding)
{
    // A busy binding is not read again. The false result lets callers such as Refresh stop early.
    if (binding.busy)
        return false;
    ReadBinding(binding);
    return true;
}

bool KvGuestVlanDialog::Write(KvSNMPRequest2Edits &binding)
{
    return WriteBinding(binding);
}

// With keepsStoredName, the cases work out as follows. Stored "a" with typed "b" is refused.
// Stored "a" with typed "a" writes only the ports. Both names empty writes nothing. Stored empty
// with typed "a" writes the name and the ports. Without keepsStoredName, both are always written
// and Refresh follows.
void KvGuestVlanDialog::Set()
{
    if (!WriteSettings() || m_guest.busy)
        return;
    const QString stored = m_stored->text();
    const QString typed = m_name->text();
    // The exclusion acts on the guest binding's own variable list, and Restore after the write
    // brings the name back for later use.
    KvColumnExclusion exclusion(m_guest.request.variables);
    if (m_objects.keepsStoredName) {
        if (!stored.isEmpty() && stored != typed)
            return void(Refuse(RenameText, m_name));
        if (!stored.isEmpty()) {
            exclusion.Exclude(0);   // the name stays; the ports change
        } else if (typed.isEmpty()) {
            return;   // nothing to name: no write at all
        }
    }
    // This write is reached in every case that was not refused or left empty above.
    Write(m_guest);
    exclusion.Restore();
    // Only without keepsStoredName is the dialog read again after a Set.
    if (!m_objects.keepsStoredName)
        Refresh();
}

void KvGuestVlanDialog::Delete()
{
    if (m_trigger.busy)
        return;
    // Position 1 is "start" in the delete state list; position 0 is "none".
    m_deleteState->setCurrentIndex(StartPosition);
    Write(m_trigger);
    // Reading again after the trigger shows the state of the device after the delete.
    Refresh();
}
