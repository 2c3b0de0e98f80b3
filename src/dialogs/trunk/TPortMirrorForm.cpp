/*
 * Reads and writes the device's port-mirroring group through one binding. The received and sent
 * port lists appear as two port grids, the target port as a typed number, and the state as a check
 * box. Refresh reads the whole group; SetMember writes it and then reads it back.
 */
#include "dialogs/trunk/TPortMirrorForm.h"

#include "dialogs/kit/TBasicFormUnit.h"
#include "panel/PortUnitFormUnit.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvOptionList.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// The State row uses 2 for disabled and 3 for enabled, not 0 and 1.
const KvOptionRow stateRows[] = {{2, "disabled"}, {3, "enabled"}, {0, nullptr}};
const KvOptionList mirrorState(stateRows);

enum Row { RxPorts, TxPorts, TargetPort, State, RowCount };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.6.2", "RX Port List", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.6.3", "TX Port List", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.6.4", "Target Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.6.5", "State", KvSyntax::integer, KvAccess::readwrite, &mirrorState),
    KvEndRows(),
};

// Each port view sits in a plain panel inside its own titled box, and that box is added to the
// caller's layout.
TPortUitForm *portGroup(QWidget *parent, QLayout *layout, const QString &title)
{
    auto *group = new QGroupBox(title, parent);
    auto *inside = new QVBoxLayout(group);
    auto *panel = new QWidget(group);
    inside->addWidget(panel);
    layout->addWidget(group);
    return KvAddPortView(panel);
}

} // namespace

TPortMirrorForm::TPortMirrorForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("Port Mirror"));
    m_binding.asynchronous = 0;

    auto *outer = new QHBoxLayout(Content());
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);
    auto *target = new QGroupBox(QStringLiteral("Target Port"), Content());
    auto *targetLine = new QHBoxLayout(target);
    // The unit is fixed at 1 and disabled. It is not bound, so only m_port reaches the Target Port
    // row.
    auto *unit = new QLineEdit(QStringLiteral("1"), target);
    unit->setObjectName(QStringLiteral("UnitEdit"));
    unit->setEnabled(false);
    m_port = new QLineEdit(target);
    m_port->setObjectName(QStringLiteral("PortEdit"));
    targetLine->addWidget(new QLabel(QStringLiteral("Unit"), target));
    targetLine->addWidget(unit);
    targetLine->addWidget(new QLabel(QStringLiteral("Port"), target));
    targetLine->addWidget(m_port);
    m_status = new QCheckBox(QStringLiteral("Mirroring Status"), Content());
    m_status->setObjectName(QStringLiteral("cbxStatus"));
    targetLine->addWidget(m_status);
    left->addWidget(target);
    auto *source = new QGroupBox(QStringLiteral("Source Port"), Content());
    auto *sourceLayout = new QVBoxLayout(source);
    m_ingress = portGroup(source, sourceLayout, QStringLiteral("Ingress Port"));
    m_egress = portGroup(source, sourceLayout, QStringLiteral("Egress Port"));
    left->addWidget(source, 1);

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    AddButton(buttons, QStringLiteral("Set Member"), QStringLiteral("btnSetMember"), [this] { SetMember(); });
    buttons->addStretch(1);

    // Each port-list row binds to its grid. TargetPort takes m_port as an integer, and State takes
    // the check box.
    BindPortGrid(m_binding, RxPorts, m_ingress);
    BindPortGrid(m_binding, TxPorts, m_egress);
    m_binding.BindEdits(TargetPort, "%i", {m_port});
    m_binding.BindPart(State, 0, KvSyntax::integer, nullptr, m_status);
    resize(720, 560);
    Refresh();
}

void TPortMirrorForm::Refresh()
{
    ReadBinding(m_binding);
}

void TPortMirrorForm::SetMember()
{
    // The whole group, then each port list alone; a failed write is shown
    // by the binding and the next one still goes out.
    const int alone[] = {-1, RxPorts, TxPorts};
    // The step returns true whatever each Set does, so sent is false only when RunStep itself
    // reports failure.
    const bool sent = RunStep([this, &alone] {
        for (int only : alone) {
            // Each pass gets a fresh exclusion. Pass -1 excludes nothing; the RxPorts and TxPorts
            // passes each leave out every row except that one.
            KvColumnExclusion exclusion(m_binding.request.variables);
            if (only >= 0)
                exclusion.ExcludeUnless([only](int row) { return row == only; });
            m_binding.Set(false, true);
        }
        return true;
    });
    // A write that could not be sent keeps the fields as typed.
    if (!sent)
        return;
    // The read-back shows what the device holds after the three writes.
    Refresh();
}
