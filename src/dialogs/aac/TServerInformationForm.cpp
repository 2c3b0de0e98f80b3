/*
 * Editor of authentication servers, keyed by address and protocol. The protocol list drives
 * ProtocolChanged, which disables and greys the key edit for TACACS and XTACACS and the retry edit
 * for TACACS+. Showing a row hides the stored key behind a placeholder and empties its edit. Add
 * and Edit then write through WriteRow with ExcludeEmptySettings, so any empty setting, a hidden
 * key included, stays as it is on the device.
 */
#include "dialogs/aac/TServerInformationForm.h"

#include "dialogs/aac/KvAacOptions.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {

using Column = TServerInformationForm::Column;

// Address and protocol are the two index columns (indexCount 2), so they cannot be written as
// values.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.5.10.1.1", "IP Address", KvSyntax::ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.5.10.1.2", "Authtication Protocol", KvSyntax::integer, KvAccess::notaccess,
          &KvAacOptions::Protocol),
    KvRow("1.3.6.1.4.1.32473.12.5.10.1.3", "Authtication Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.5.10.1.4", "Authtication Key", KvSyntax::displaystr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.5.10.1.5", "Timeout", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.5.10.1.6", "Retry Count", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.5.10.1.7", "Row Status", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::E),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {.column = Column::Address, .control = "IPEdit", .constraint = "%s{l16}", .caption = "Server IP"},
    {.column = Column::Protocol, .control = "ProtocolComboBox", .caption = "Server Auth Protocol"},
    {.column = Column::Port, .control = "PortEdit", .constraint = "%i{n1x65535l5}", .caption = "Server Auth Port"},
    {.column = Column::Key, .control = "KeyEdit", .constraint = "%s{l254}", .caption = "Server Auth Key"},
    {.column = Column::Timeout, .control = "TimeoutEdit", .constraint = "%i{n1x255}", .caption = "Server Timeout"},
    {.column = Column::Retry, .control = "RetryCEdit", .constraint = "%i{n1x255}", .caption = "Server Retry Count"},
    {.column = Column::RowStatus, .control = "RowComboBox", .caption = "Server Row Status"},
};

// The two index columns pair with the two non-accessible rows above; there are no ports.
constexpr KvTableLayout kLayout{
    .title = "Server Information",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "RefreshButton", .add = "AddButton", .edit = "EditButton", .del = "DeleteButton"},
    .rowStatusColumn = Column::RowStatus,
    .ports = {},
    .counter = {.name = "txtStatic1"},
    .asynchronous = false,
};

constexpr const char *NoProtocolText = "Protocol must be set.";

// Enables or disables an edit and gives it a background colour.
void setLook(QLineEdit *edit, bool enabled, const QColor &background)
{
    edit->setEnabled(enabled);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, background);
    edit->setPalette(palette);
}

// Disabled key and retry edits take the menu's window colour.
QColor menuColour()
{
    return QApplication::palette("QMenu").color(QPalette::Window);
}

QColor windowColour()
{
    return QApplication::palette().color(QPalette::Window);
}

} // namespace

TServerInformationForm::TServerInformationForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
{
    // The key is typed masked; the list hides it separately through MaskListColumn below.
    Edit(Column::Key)->setEchoMode(QLineEdit::Password);
    connect(List(Column::Protocol), &QComboBox::currentIndexChanged, this, [this] { ProtocolChanged(); });
    resize(640, 460);
    Open();
    // Runs after Open has bound and read the rows.
    MaskListColumn(Column::Key);
}

void TServerInformationForm::ProtocolChanged()
{
    // Position -1 (no protocol chosen) leaves both edits as they are.
    const int position = Position(Column::Protocol);
    QLineEdit *key = Edit(Column::Key);
    QLineEdit *retry = Edit(Column::Retry);
    // Example: TacacsPlus (2) keeps the key enabled on white, while retry is emptied and greyed.
    if (position == Tacacs || position == Xtacacs) {
        key->clear();
        setLook(key, false, menuColour());
    } else if (position >= 0) {
        setLook(key, true, Qt::white);
    }
    if (position == TacacsPlus) {
        retry->clear();
        setLook(retry, false, menuColour());
    } else if (position >= 0) {
        setLook(retry, true, Qt::white);
    }
}

// After the base clear, the placeholder and the protocol list are reset. Key and retry are
// re-enabled on the window colour, not the white a chosen protocol gives.
void TServerInformationForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    Edit(Column::Key)->setPlaceholderText(QString());
    ClearListsAndPorts();
    for (int column : {Column::Key, Column::Retry})
        setLook(Edit(column), true, windowColour());
}

void TServerInformationForm::SetDefaults()
{
    SetRowStatus(KvViewOptionSets::CreateAndGo);
}

void TServerInformationForm::EditorStateChanged()
{
    // With no row selected, the key edit keeps whatever was typed.
    if (!RowSelected())
        return;
    // A selected server's key is not shown, not even its length: the edit
    // stays empty with a mask of fixed width when there is a key, and Edit
    // leaves an empty key as it is on the device.
    QLineEdit *key = Edit(Column::Key);
    // The placeholder is chosen from the read key before the clear below erases it.
    key->setPlaceholderText(key->text().isEmpty() ? QString() : QStringLiteral("********"));
    key->clear();
    // Applies the shown row's protocol, which may grey out the cleared key or retry.
    ProtocolChanged();
}

// Example: port "49" with the key empty writes the port and leaves the stored key unchanged.
void TServerInformationForm::ExcludeEmptySettings(KvColumnExclusion &exclusion) const
{
    for (int column : {Column::Port, Column::Key, Column::Timeout, Column::Retry})
        if (Text(column).empty())
            exclusion.Exclude(column);
}

// Checks run in order: a dotted-quad address, a protocol, a new (address, protocol) pair, then row
// state createAndGo.
void TServerInformationForm::Add()
{
    const std::string address = Text(Column::Address);
    if (!KvIsDottedQuad(address))
        return void(Refuse("Please input a valid ip", Control(Column::Address)));
    if (Text(Column::Protocol).empty())
        return void(Refuse(NoProtocolText, Control(Column::Protocol)));
    // A duplicate is refused only when both address and protocol match a listed row.
    if (IsListed(Binding(), {{Column::Address, address}, {Column::Protocol, Text(Column::Protocol)}}))
        return void(Refuse("Has already a record with the same Server IP and Protocol. Please change Server IP or "
                           "Protocol.",
                           Control(Column::Address)));
    if (!RowStatusOn(KvViewOptionSets::CreateAndGo))
        return void(Refuse("Row State must be createAndGo.", Control(Column::RowStatus)));
    WriteRow([this](KvColumnExclusion &exclusion) {
        ExcludeEmptySettings(exclusion);
        return true;
    });
}

// Requires an address and protocol. A Destroy row state deletes the row, and an edit never
// rewrites the row status.
void TServerInformationForm::EditRow()
{
    if (Text(Column::Address).empty())
        return void(Refuse("Server IP must be set.", Control(Column::Address)));
    if (Text(Column::Protocol).empty())
        return void(Refuse(NoProtocolText, Control(Column::Protocol)));
    if (RowStatusOn(KvViewOptionSets::Destroy))
        return Delete();
    WriteRow([this](KvColumnExclusion &exclusion) {
        ExcludeEmptySettings(exclusion);
        exclusion.Exclude(Column::RowStatus);
        return true;
    });
}

void TServerInformationForm::Delete()
{
    WriteDestroy();
}
