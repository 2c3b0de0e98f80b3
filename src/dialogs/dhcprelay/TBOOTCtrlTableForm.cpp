/*
 * Lists the DHCP relay entries, addressed by interface name and server address, and adds new ones
 * through the owned TNewBootpCtrlForm, whose Set calls AddEntry. AddEntry checks the name, the
 * dotted-quad server and the number of servers the interface already has. Only then does it copy
 * the values into the hidden fields and write the row with createAndGo. Delete writes the destroy
 * status for the selected row.
 */
#include "dialogs/dhcprelay/TBOOTCtrlTableForm.h"

#include "binding/KvSNMPListModel.h"
#include "dialogs/dhcprelay/TNewBootpCtrlForm.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QLineEdit>

namespace {

using Column = TBOOTCtrlTableForm::Column;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.42.3.1.1.1", "Interface Name", KvSyntax::displaystr, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.42.3.1.1.2", "DHCP Server IP", KvSyntax::ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.42.3.1.1.3", "Row Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::D),
    KvEndRows(),
};

// The entry the writes address: the one the editor handed back, or the
// selected one.
constexpr KvTableField fields[] = {
    {.column = Column::InterfaceName, .control = "InterfaceNameValue", .constraint = "%s", .hidden = true},
    {.column = Column::ServerAddress, .control = "ServerAddressValue", .constraint = "%s", .hidden = true},
    {.column = Column::RowStatus, .control = "ComboBox1", .hidden = true},
};

// The editor's values are keyed by its own Column numbers and taken as this table's columns, so
// the numbers must match.
static_assert(int(TNewBootpCtrlForm::Interface) == Column::InterfaceName
              && int(TNewBootpCtrlForm::Server) == Column::ServerAddress);

constexpr KvTableLayout kLayout{
    .title = "DHCP Relay Control",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .del = "btnDelete", .close = "btnClose"},
    .rowStatusColumn = Column::RowStatus,
    .ports = {},
};

} // namespace

TBOOTCtrlTableForm::TBOOTCtrlTableForm(QWidget *owner, const QString &address)
    : KvTableDialog(owner, kLayout)
    , m_editor(new TNewBootpCtrlForm(this))
    , m_address(address)
{
    m_editor->SetApply([this](const KvEditorValues &values) { return AddEntry(values); });
    resize(480, 360);
    Open();
}

void TBOOTCtrlTableForm::EditorStateChanged()
{
    // The editor shows the selected entry.
    if (RowSelected())
        m_editor->SetValues(KvFieldValues(*this, {Column::InterfaceName, Column::ServerAddress}));
}

void TBOOTCtrlTableForm::Add()
{
    m_editor->setWindowTitle(QStringLiteral("New DHCP Control: ") + m_address);
    // Prepare puts back the fixed interface name and an empty server field for every add.
    m_editor->Prepare();
    m_editor->exec();
}

bool TBOOTCtrlTableForm::AddEntry(const KvEditorValues &values)
{
    const QString &name = values.at(Column::InterfaceName);
    const QString &server = values.at(Column::ServerAddress);
    // A failed check returns false, so the editor stays open, and the refusal points at the field
    // concerned.
    if (name.isEmpty())
        return Refuse("Interface Name is needed.", m_editor->NameEdit());
    // An invalid address shows a message box over the editor as well as the refusal.
    if (!KvIsDottedQuad(server.toStdString())) {
        KvMessageBox("Please input a valid ip", m_editor);
        return Refuse("Please input a valid IP address.", m_editor->ServerEdit());
    }
    // Counts only rows the list model holds now; with no model the count is 0. For example, four
    // "System" rows already listed refuse a fifth, while three let it through.
    int listed = 0;
    if (const KvSNMPListModel *model = Binding().ListModel())
        for (int row = 0; row < model->rowCount(); ++row)
            listed += model->Cell(row, Column::InterfaceName) == name.toStdString();
    if (listed >= MaxServers) {
        KvMessageBox("One interface can support four bootp servers at most.", m_editor, KvMsgButtons::Ok,
                     KvMsgIcon::Warning);
        return false;
    }
    KvTakeValues(*this, values);
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    // Nothing is excluded, so all three columns go out: both indexes and the createAndGo status.
    WriteRow([](KvColumnExclusion &) { return true; });
    // Both fields are cleared after the write, so the next Set needs a new server address.
    m_editor->NameEdit()->clear();
    m_editor->ServerEdit()->clear();
    return true;
}

void TBOOTCtrlTableForm::Delete()
{
    WriteDestroy();
}
