/*
 * Lists the address ranges of the IGMP multicast VLANs and adds or deletes them. Add stops a
 * running read and opens the owned editor modally. The editor's Add calls AddGroup, which checks
 * the values, copies them into the hidden fields, sets createAndGo and writes the row. Delete
 * stops the read and waits for it to end. It then takes the selected row as the target and sends
 * destroy with only the index columns and the row status.
 */
#include "dialogs/igmp/TIGMPMulticastVlanForm.h"

#include "dialogs/igmp/KvSnoopingTexts.h"
#include "dialogs/igmp/TIGMPMulticastVLANGroupAddForm.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using Column = TIGMPMulticastVlanForm::Column;
using namespace KvSyntax;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.1", "VLAN ID", integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.2", "From IP", ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.3", "To IP", ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.4", "Status", integer, KvAccess::readwrite, &KvViewOptionSets::D),
    KvEndRows(),
};

// The group the writes address: the one the editor handed back, or the
// selected one.
constexpr KvTableField fields[] = {
    {.column = Column::Vlan, .control = "VlanValue", .constraint = "%s", .hidden = true},
    {.column = Column::FromIp, .control = "FromIpValue", .constraint = "%s", .hidden = true},
    {.column = Column::ToIp, .control = "ToIpValue", .constraint = "%s", .hidden = true},
    {.column = Column::Status, .control = "StatusValue", .hidden = true},
};

// AddGroup and KvTakeValues use the editor's column numbers as this list's columns, so the two
// enums must agree.
static_assert(int(TIGMPMulticastVLANGroupAddForm::Vlan) == Column::Vlan
              && int(TIGMPMulticastVLANGroupAddForm::FromIp) == Column::FromIp
              && int(TIGMPMulticastVLANGroupAddForm::ToIp) == Column::ToIp
              && int(TIGMPMulticastVLANGroupAddForm::Status) == Column::Status);

constexpr KvTableLayout kLayout{
    .title = "IGMP Multicast VLAN Group",
    .rows = rows,
    .indexCount = 3,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .del = "btnDelete", .close = "btnClose"},
    .rowStatusColumn = Column::Status,
    .counter = {.name = "lblCount", .caption = "Samples"},
};

// How long Delete waits for a stopped walk to end.
constexpr int StopWaitMs = 10000;

} // namespace

TIGMPMulticastVlanForm::TIGMPMulticastVlanForm(QWidget *owner, const QString &address)
    : KvTableDialog(owner, kLayout)
    , m_editor(new TIGMPMulticastVLANGroupAddForm(this))
    , m_address(address)
{
    m_editor->SetApply([this](const KvEditorValues &values) { return AddGroup(values); });
    resize(520, 420);
    Open();
    // Gives the editor's Status list this dialog's Status choices, which Prepare later selects
    // createAndGo from.
    KvCopyChoices(*this, *m_editor, {Column::Status});
}

void TIGMPMulticastVlanForm::Refresh()
{
    // Set before the busy check: if a read is running, it is wanted again (undoing the stop from
    // Add or Delete), and no second read is started.
    Binding().request.alive = true;
    if (Binding().busy)
        return;
    Read();
    ResetEditor();
}

void TIGMPMulticastVlanForm::Add()
{
    // Clearing alive stops a running read; AddGroup refuses to write until that read's answer has
    // come.
    Binding().request.alive = false;
    m_editor->setWindowTitle(QStringLiteral("IGMP Multicast VLAN Group (Add): ") + m_address);
    m_editor->Prepare();
    // The dialog is modal: AddGroup runs from inside exec whenever the editor's Add is pressed.
    m_editor->exec();
}

bool TIGMPMulticastVlanForm::AddressValid(const QString &text, QLineEdit *edit, const char *emptyMessage)
{
    const std::string address = text.toStdString();
    // An empty text gets the caller's message; any other text gets the wording
    // KvMulticastIpRefusal chooses.
    const char *refusal = address.empty() ? emptyMessage : KvMulticastIpRefusal(address);
    if (!refusal)
        return true;
    // Shown over the editor, which stays open for the correction.
    KvMessageBox(refusal, m_editor);
    edit->setFocus();
    return false;
}

bool TIGMPMulticastVlanForm::AddGroup(const KvEditorValues &values)
{
    if (values.at(Column::Vlan).isEmpty()) {
        KvMessageBox("VLAN ID can't be empty.", m_editor);
        m_editor->VlanEdit()->setFocus();
        return false;
    }
    if (!AddressValid(values.at(Column::FromIp), m_editor->FromEdit(), "Form IP can't be empty.")
        || !AddressValid(values.at(Column::ToIp), m_editor->ToEdit(), "To IP can't be empty."))
        return false;
    // Nothing is sent while a read runs (Add stops it, its answer is still
    // due): refused, and the editor stays open with the fields as typed.
    if (!Ready() || Binding().busy)
        return Refuse(Layout().notComplete);
    // The typed group goes into the hidden fields, so the write addresses it rather than the
    // selected row.
    KvTakeValues(*this, values);
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    // No column is left out of the write.
    WriteRow([](KvColumnExclusion &) { return true; });
    return true;
}

void TIGMPMulticastVlanForm::Delete()
{
    if (!RowSelected())
        return;
    Binding().request.alive = false;
    // Waits at most StopWaitMs for the stopped walk to end before the selection is read.
    Binding().WaitUntilIdle(StopWaitMs);
    // When no row can be targeted, nothing is sent.
    if (!TargetSelectedRow())
        return;
    SetRowStatus(KvViewOptionSets::Destroy);
    WriteRow([this](KvColumnExclusion &exclusion) {
        // Only the index columns and the row status go out with destroy.
        KeepIndexesAndRowStatus(exclusion);
        return true;
    });
}
