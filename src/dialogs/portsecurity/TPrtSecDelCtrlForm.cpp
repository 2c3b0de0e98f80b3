#include "dialogs/portsecurity/TPrtSecDelCtrlForm.h"

#include "panel/PortUnitFormUnit.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const KvOptionRow activityRows[] = {{1, "none"}, {2, "start"}, {0, nullptr}};
const KvOptionList activity(activityRows);

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.3.1", "VLAN Name", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.3.2", "Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.3.3", "MAC Address", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.15.3.4", "Activity", KvSyntax::integer, KvAccess::readwrite, &activity),
    KvEndRows(),
};

constexpr int PortsPerUnit = 64;
constexpr int UnitsBelow = 13;       // units 1 to 12
constexpr int UnknownUnitPorts = 50;
// The one unit the dialog knows: unit 1, the 26 ports of its model.
constexpr int KnownUnit = 1;
constexpr const char *KnownModel = "QSX-6120";
constexpr int StartPosition = 1;

QLineEdit *edit(QWidget *parent, const char *name)
{
    auto *line = new QLineEdit(parent);
    line->setObjectName(QString::fromUtf8(name));
    return line;
}

} // namespace

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("Port Security Delete"));
    m_binding.asynchronous = 0;

    auto *outer = new QHBoxLayout(Content());
    auto *form = new QFormLayout;
    outer->addLayout(form, 1);
    m_vlan = edit(Content(), "edtVlan");
    m_port = edit(Content(), "PortEdit");
    m_mac = edit(Content(), "edtMac");
    m_global = edit(Content(), "edtPort");
    m_unit = edit(Content(), "UnitEdit");
    m_global->hide();
    m_unit->hide();
    m_activity = new QComboBox(Content());
    m_activity->setObjectName(QStringLiteral("cbxOper"));
    m_activity->hide();
    form->addRow(QStringLiteral("VLAN"), m_vlan);
    form->addRow(QStringLiteral("Port"), m_port);
    form->addRow(QStringLiteral("MAC"), m_mac);

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    for (const auto &[caption, action] : {std::pair{"Refresh", &TPrtSecDelCtrlForm::Refresh},
                                          std::pair{"Set", &TPrtSecDelCtrlForm::Set}})
        AddButton(buttons, QString::fromUtf8(caption), QStringLiteral("btn") + QString::fromUtf8(caption),
                  [this, action = action] { (this->*action)(); });
    buttons->addStretch(1);

    m_binding.BindEdits(0, "%s{l32}", {m_vlan});
    m_binding.BindEdits(1, "%i{n0x768l3}", {m_global});
    m_binding.BindEdits(2, "%s{l12}", {m_mac});
    m_binding.BindDropDownList(3, m_activity);
    resize(420, 170);
    Refresh();
}

std::pair<int, int> TPrtSecDelCtrlForm::SplitPort(int global)
{
    if (global <= 0)
        return {0, 0};
    return {(global - 1) / PortsPerUnit + 1, (global - 1) % PortsPerUnit + 1};
}

int TPrtSecDelCtrlForm::UnitPortCount(int unit) const
{
    return unit == KnownUnit ? ModelPortCount(QString::fromUtf8(KnownModel)) : UnknownUnitPorts;
}

void TPrtSecDelCtrlForm::ShowPort()
{
    const auto [unit, port] = SplitPort(m_global->text().toInt());
    m_unit->setText(QString::number(unit));
    m_port->setText(QString::number(port));
}

void TPrtSecDelCtrlForm::Refresh()
{
    ReadBinding(m_binding);
    ShowPort();
}

void TPrtSecDelCtrlForm::Set()
{
    m_unit->setText(QStringLiteral("1"));
    if (m_vlan->text().isEmpty())
        return void(Refuse(NoVlanText, m_vlan));
    bool unitOk = false;
    bool portOk = false;
    const int unit = m_unit->text().toInt(&unitOk);
    const int port = m_port->text().toInt(&portOk);
    if (!unitOk || unit < 1)
        return void(Refuse(BadPortText, m_unit));
    if (!portOk || port < 1)
        return void(Refuse(BadPortText, m_port));
    if (unit >= UnitsBelow || port > UnitPortCount(unit)) {
        m_unit->setText(QStringLiteral("0"));
        m_port->setText(QStringLiteral("0"));
        return void(Refuse(BadPortText, unit >= UnitsBelow ? m_unit : m_port));
    }
    if (!KvIsAddressText(KvAddressType::Mac, m_mac->text().toStdString()))
        return void(Refuse(BadMacText, m_mac));
    m_global->setText(QString::number(port + unit * PortsPerUnit - PortsPerUnit));
    m_activity->setCurrentIndex(StartPosition);
    WriteBinding(m_binding);
}
