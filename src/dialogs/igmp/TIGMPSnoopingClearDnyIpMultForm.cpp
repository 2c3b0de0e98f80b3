#include "dialogs/igmp/TIGMPSnoopingClearDnyIpMultForm.h"

#include "dialogs/igmp/KvSnoopingTexts.h"
#include "support/KvOptionList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using namespace KvSyntax;
constexpr uint32_t rw = KvAccess::readwrite;

const KvOptionRow actionRows[] = {{1, "all"}, {2, "vlan"}, {3, "group"}, {4, "other"}, {0, nullptr}};
const KvOptionList actionOptions(actionRows);

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.12.2.1", "VLAN ID", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.12.2.2", "IP", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.12.2.3", "Action", integer, rw, &actionOptions),
    KvEndRows(),
};

} // namespace

TIGMPSnoopingClearDnyIpMultForm::TIGMPSnoopingClearDnyIpMultForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("IGMP Snooping Clear Dynamic IP Multicast"));
    m_binding.asynchronous = 0;

    auto *outer = new QHBoxLayout(Content());
    auto *form = new QFormLayout;
    outer->addLayout(form, 1);
    m_vlan = new QLineEdit(Content());
    m_vlan->setObjectName(QStringLiteral("VLANIDEdit"));
    m_address = new QLineEdit(Content());
    m_address->setObjectName(QStringLiteral("IPEdit"));
    m_action = new QComboBox(Content());
    m_action->setObjectName(QStringLiteral("MulticastActionList"));
    form->addRow(QStringLiteral("VLAN ID"), m_vlan);
    form->addRow(QStringLiteral("Multicast IP Address"), m_address);
    form->addRow(QStringLiteral("Multicast Action"), m_action);

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Apply(); });
    AddButton(buttons, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { close(); });
    buttons->addStretch(1);

    m_binding.BindEdits(Vlan, "%i{n0x4094l4}", {m_vlan});
    m_binding.BindEdits(Address, "%s{l16}", {m_address});
    m_binding.BindDropDownList(Action, m_action);
    resize(420, 160);
    ReadBinding(m_binding);
}

void TIGMPSnoopingClearDnyIpMultForm::Apply()
{
    if (m_vlan->text().isEmpty())
        return void(Refuse("VLAN ID can't be empty.", m_vlan));
    const std::string address = m_address->text().toStdString();
    if (address.empty())
        return void(Refuse("Multicast IP Address can't be empty.", m_address));
    if (const char *refusal = KvMulticastIpRefusal(address))
        return void(Refuse(refusal, m_address));
    WriteBinding(m_binding);
}
