/*
 * Read-only view of the switch's own LLDP system data. Each read ends in ShowValues, which copies
 * the name and description into their fields and turns both capability octets into name lists. The
 * binding places the chassis subtype and ID itself, and the subtype goes through its option list.
 * Shown reads back whatever a row displays.
 */
#include "dialogs/lldp/TLLDPLocSysDataForm.h"

#include "dialogs/lldp/KvLldpNameLists.h"
#include "dialogs/lldp/KvLldpOptions.h"

#include <QLabel>
#include <QLineEdit>

namespace {

using namespace KvSyntax;
using enum KvScalarAction;
constexpr uint32_t ro = KvAccess::readonly;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.0.8802.1.1.2.1.3.1", "Local Chassis ID Subtype", integer, ro, &KvLldpOptions::ChassisIdSubtype),
    KvRow("1.0.8802.1.1.2.1.3.2", "Local Chassis ID", octetstr, ro),
    KvRow("1.0.8802.1.1.2.1.3.3", "Local System Name", displaystr, ro),
    KvRow("1.0.8802.1.1.2.1.3.4", "Local System Description", displaystr, ro),
    KvRow("1.0.8802.1.1.2.1.3.5", "Local System Capabilities Supported", octetstr, ro),
    KvRow("1.0.8802.1.1.2.1.3.6", "Local System Capabilities Enabled", octetstr, ro),
    KvEndRows(),
};

using Row = TLLDPLocSysDataForm::Row;

// The chassis ID and its subtype show as the binding puts them; the rest
// as ShowValues writes them.
constexpr KvScalarField fields[] = {
    {.row = Row::ChassisIdSubtype, .control = "lblChassisIdSubtype", .look = KvFieldLook::StaticText},
    {.row = Row::ChassisId, .control = "lblChassisId", .look = KvFieldLook::StaticText},
    {.row = Row::SystemName, .control = "edtSystemName", .look = KvFieldLook::Shown},
    {.row = Row::SystemDescription, .control = "edtSystemDescription", .look = KvFieldLook::Shown},
    {.row = Row::CapabilitiesSupported, .control = "edtCapabilitiesSupported", .look = KvFieldLook::Shown},
    {.row = Row::CapabilitiesEnabled, .control = "edtCapabilitiesEnabled", .look = KvFieldLook::Shown},
};

constexpr KvScalarButton buttons[] = {
    {"Refresh", "btnRefresh", Refresh},
    {"Close", "btnClose", Close},
};

constexpr KvScalarLayout kLayout{
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .size = {620, 240},
};

} // namespace

TLLDPLocSysDataForm::TLLDPLocSysDataForm(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    // Set before the first Refresh so that the initial read also fills the fields.
    Binding().OnReadDone = [this] { ShowValues(); };
    Refresh();
}

QString TLLDPLocSysDataForm::Shown(int row) const
{
    if (const QLineEdit *edit = Edit(row))
        return edit->text();
    return StaticText(row)->text();
}

void TLLDPLocSysDataForm::ShowValues()
{
    const KvSNMPVarList &list = Binding().request.variables;
    auto show = [this](int row, const std::string &text) { Edit(row)->setText(QString::fromStdString(text)); };
    // The name and description are copied exactly as received.
    show(SystemName, list.Row(SystemName).value);
    show(SystemDescription, list.Row(SystemDescription).value);
    // For example, a supported value of "28" lists as " bridge,router".
    show(CapabilitiesSupported, KvLldpNameList(list.Row(CapabilitiesSupported).value, KvLldpNames::Capabilities));
    show(CapabilitiesEnabled, KvLldpNameList(list.Row(CapabilitiesEnabled).value, KvLldpNames::Capabilities));
}
