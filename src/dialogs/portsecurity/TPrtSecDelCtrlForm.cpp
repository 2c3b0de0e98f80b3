/*
 * Requests the deletion of port-security entries by VLAN name, port and MAC address. The device
 * holds a global port number, which the dialog shows as a unit and a port within that unit. These
 * go in a hidden unit edit and the dialog's own port edit, filled by SplitPort after each Refresh.
 * Set validates the VLAN, unit, port and MAC, turns unit and port back into the global number,
 * selects start as the activity and writes the rows. The global port and activity fields stay
 * hidden.
 */
#include "dialogs/portsecurity/TPrtSecDelCtrlForm.h"

#include "panel/PortUnitFormUnit.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

// Each unit covers 64 global numbers: global = (unit - 1) * 64 + port.
constexpr int PortsPerUnit = 64;
// Set refuses any unit from UnitsBelow upward.
constexpr int UnitsBelow = 13;       // units 1 to 12
// The port count used for any unit other than KnownUnit.
constexpr int UnknownUnitPorts = 50;
// The one unit the dialog knows: unit 1, the 26 ports of its model.
constexpr int KnownUnit = 1;
constexpr const char *KnownModel = "QSX-6120";
// The position in the activity list that Set selects, which is start in the order of activityRows.
constexpr int StartPosition = 1;

enum Row { Vlan, GlobalPort, Mac, Activity };
// The port within its unit, an edit of the dialog's own.
constexpr int UnitPort = Activity + 1;

using enum KvScalarAction;

constexpr KvScalarField fields[] = {
    {.row = Vlan, .control = "edtVlan", .constraint = "%s{l32}", .caption = "VLAN"},
    {.row = UnitPort, .control = "PortEdit", .constraint = "%s", .caption = "Port", .look = KvFieldLook::Own},
    {.row = Mac, .control = "edtMac", .constraint = "%s{l12}", .caption = "MAC"},
    {.row = GlobalPort, .control = "edtPort", .constraint = "%i{n0x768l3}", .look = KvFieldLook::Hidden},
    {.row = Activity, .control = "cbxOper", .look = KvFieldLook::Hidden},
};

constexpr KvScalarButton buttons[] = {
    {"Refresh", "btnRefresh", Refresh},
    {"Set", "btnSet", Set},
};

constexpr KvScalarLayout kLayout{
    .title = "Port Security Delete",
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .asynchronous = false,
    .size = {420, 170},
};

} // namespace

TPrtSecDelCtrlForm::TPrtSecDelCtrlForm(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    m_unit = new QLineEdit(Content());
    m_unit->setObjectName(QStringLiteral("UnitEdit"));
    m_unit->hide();
    Refresh();
}

std::pair<int, int> TPrtSecDelCtrlForm::SplitPort(int global)
{
    if (global <= 0)
        return {0, 0};
    // For example, global 70 gives unit 69 / 64 + 1 = 2 and port 69 % 64 + 1 = 6. Zero or a
    // negative number gives unit 0, port 0.
    return {(global - 1) / PortsPerUnit + 1, (global - 1) % PortsPerUnit + 1};
}

int TPrtSecDelCtrlForm::UnitPortCount(int unit) const
{
    // Unit 1's count comes from the model's port table, and every other unit uses
    // UnknownUnitPorts.
    return unit == KnownUnit ? ModelPortCount(QString::fromUtf8(KnownModel)) : UnknownUnitPorts;
}

void TPrtSecDelCtrlForm::ShowPort()
{
    // An empty or non-numeric global port reads as 0, which then shows as unit 0, port 0.
    const auto [unit, port] = SplitPort(Edit(GlobalPort)->text().toInt());
    m_unit->setText(QString::number(unit));
    Edit(UnitPort)->setText(QString::number(port));
}

void TPrtSecDelCtrlForm::Refresh()
{
    KvScalarDialog::Refresh();
    ShowPort();
}

void TPrtSecDelCtrlForm::Set()
{
    // The hidden unit edit is set to 1 before it is read, so the checks below work with unit 1 and
    // its port count.
    m_unit->setText(QStringLiteral("1"));
    if (Edit(Vlan)->text().isEmpty())
        return void(Refuse(NoVlanText, Edit(Vlan)));
    bool unitOk = false;
    bool portOk = false;
    const int unit = m_unit->text().toInt(&unitOk);
    const int port = Edit(UnitPort)->text().toInt(&portOk);
    if (!unitOk || unit < 1)
        return void(Refuse(BadPortText, m_unit));
    if (!portOk || port < 1)
        return void(Refuse(BadPortText, Edit(UnitPort)));
    // An out-of-range unit or port zeroes both edits and is refused against the field that was
    // wrong, with the unit checked first.
    if (unit >= UnitsBelow || port > UnitPortCount(unit)) {
        m_unit->setText(QStringLiteral("0"));
        Edit(UnitPort)->setText(QStringLiteral("0"));
        return void(Refuse(BadPortText, unit >= UnitsBelow ? m_unit : Edit(UnitPort)));
    }
    if (!KvIsAddressText(KvAddressType::Mac, Edit(Mac)->text().toStdString()))
        return void(Refuse(BadMacText, Edit(Mac)));
    // This reverses SplitPort: unit 1, port 6 gives 6 + 64 - 64 = 6, and unit 2, port 6 would give
    // 70.
    Edit(GlobalPort)->setText(QString::number(port + unit * PortsPerUnit - PortsPerUnit));
    // Activity is set to start on every Set, so each write carries start in the activity row.
    List(Activity)->setCurrentIndex(StartPosition);
    WriteBinding(Binding());
}
