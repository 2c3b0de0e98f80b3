/*
 * Shows the IP-to-MAC translation table through KvTableDialog, with hidden fields that hold the
 * entry a write addresses. Add and EditRow fill the owned TARPAddEdit and run it modally. Its
 * Add/Set calls WriteEntry, which copies the typed values into those fields, sets the address type
 * and row status, and writes the row. Delete targets the selected row and writes the destroy
 * status. A read still running when a write is asked for is stopped, and the write is refused.
 */
#include "dialogs/arp/TARPConfigForm.h"

#include "dialogs/arp/TARPAddEdit.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>

namespace {

using Column = TARPConfigForm::Column;

// Each option list maps the agent's integers to texts and ends with a row whose text is null.
const KvOptionRow ipTypeRows[] = {{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"},
                                  {4, "ipv6z"},   {16, "dns"}, {0, nullptr}};
const KvOptionList ipType(ipTypeRows);
const KvOptionRow typeRows[] = {{1, "other"}, {2, "invalid"}, {3, "dynamic"}, {4, "static"}, {5, "local"},
                                {0, nullptr}};
const KvOptionList type(typeRows);
const KvOptionRow stateRows[] = {{1, "reachable"}, {2, "stale"},   {3, "delay"},      {4, "probe"},
                                 {5, "invalid"},   {6, "unknown"}, {7, "incomplete"}, {0, nullptr}};
const KvOptionList state(stateRows);

// An entry is addressed by the interface index, the address type and the
// address (counted octets).
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.2.1.4.35.1.1", "Interface Index", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.2.1.4.35.1.2", "IP Type", KvSyntax::integer, KvAccess::notaccess, &ipType),
    KvRow("1.3.6.1.2.1.4.35.1.3", "IP", KvSyntax::octetstr, KvAccess::notaccess),
    KvRow("1.3.6.1.2.1.4.35.1.4", "MAC", KvSyntax::macaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.2.1.4.35.1.6", "Type", KvSyntax::integer, KvAccess::readwrite, &type),
    KvRow("1.3.6.1.2.1.4.35.1.7", "State", KvSyntax::integer, KvAccess::readonly, &state),
    KvRow("1.3.6.1.2.1.4.35.1.8", "Row Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::E),
    KvEndRows(),
};

// The entry the writes address: the one the editor handed back, or the
// selected one.
constexpr KvTableField fields[] = {
    {.column = Column::InterfaceIndex, .control = "IndexValue", .constraint = "%s", .hidden = true},
    {.column = Column::IpType, .control = "IpTypeComb", .hidden = true},
    {.column = Column::Ip, .control = "IPValue", .constraint = "%s", .hidden = true},
    {.column = Column::Mac, .control = "MACValue", .constraint = "%s", .hidden = true},
    {.column = Column::Type, .control = "TypeValue", .hidden = true},
    {.column = Column::State, .control = "StateComb", .hidden = true},
    {.column = Column::RowStatus, .control = "RowStatus", .hidden = true},
};

// Values the editor hands back are keyed by its own Column numbers and are taken as this table's
// columns. The build fails if the two ever disagree.
static_assert(int(TARPAddEdit::InterfaceIndex) == Column::InterfaceIndex && int(TARPAddEdit::Ip) == Column::Ip
              && int(TARPAddEdit::Mac) == Column::Mac && int(TARPAddEdit::Type) == Column::Type);

// Three index columns (interface index, IP type and IP) address an entry. None of them is
// writable, so they are sent only as the row's index.
constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 3,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .edit = "btnEdit", .del = "btnDelete", .close = "btnClose"},
    .rowStatusColumn = Column::RowStatus,
    .counter = {.name = "lblCount"},
};

// These are positions within option lists, used by SetPosition. ipv4 sits at 1 in ipType, and the
// other three are positions in the row-status list as named.
constexpr int Ipv4Position = 1;
constexpr int CreateAndGoPosition = 1;
constexpr int ActivePosition = 0;
constexpr int DestroyPosition = 2;

} // namespace

TARPConfigForm::TARPConfigForm(QWidget *owner, const QString &address)
    : KvTableDialog(owner, kLayout)
    , m_address(address)
{
    m_editor = new TARPAddEdit(this);
    m_editor->SetApply([this](const KvEditorValues &values) { return WriteEntry(values); });
    resize(720, 400);
    // A double-click edits the clicked row directly.
    connect(ListView(), &QTreeView::doubleClicked, this, [this] { EditRow(); });
    // A click on the row already selected enables "Edit" again too.
    connect(ListView(), &QTreeView::clicked, this, [this] {
        // A click that leaves no row selected changes nothing. Otherwise Add is re-enabled through
        // EditorStateChanged, and Edit is enabled too.
        if (!RowSelected())
            return;
        EditorStateChanged();
        Button(kLayout.buttons.edit)->setEnabled(true);
    });
    Open();
    // Gives the editor's Type list the same choices as this dialog's Type field.
    KvCopyChoices(*this, *m_editor, {Column::Type});
    ListView()->setObjectName(QStringLiteral("ListView1"));
}

void TARPConfigForm::EditorStateChanged()
{
    // Adding does not depend on the selection.
    if (QPushButton *add = Button(kLayout.buttons.add))
        add->setEnabled(true);
}

void TARPConfigForm::changeEvent(QEvent *event)
{
    // The base handles the event first. Reactivation, for example when the modal editor closes,
    // then disables Edit until the next row click.
    KvTableDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        if (QPushButton *edit = Button(kLayout.buttons.edit))
            edit->setEnabled(false);
}

void TARPConfigForm::Add()
{
    // The editor starts empty with the static type; the list's fields keep
    // the entry last shown, which an "Edit" after a closed "Add" shows.
    m_editor->Prepare(true, QStringLiteral("ARP Add:") + m_address);
    m_editor->SetValues({{Column::InterfaceIndex, QString()},
                         {Column::Ip, QString()},
                         {Column::Mac, QString()},
                         {Column::Type, QStringLiteral("static")}});
    m_editor->exec();
}

void TARPConfigForm::EditRow()
{
    // With no row to target, the editor is not opened.
    if (!TargetSelectedRow(true))
        return;
    m_editor->Prepare(false, QStringLiteral("ARP Edit:") + m_address);
    // The editor receives the selected entry's shown values, including the fixed index and IP.
    m_editor->SetValues(KvFieldValues(*this, {Column::InterfaceIndex, Column::Ip, Column::Mac, Column::Type}));
    m_editor->exec();
}

bool TARPConfigForm::ReadStopped()
{
    // Returns true only when a busy read had to be stopped; an idle table lets the write go on.
    if (!Binding().busy)
        return false;
    Stop();
    return true;
}

bool TARPConfigForm::WriteEntry(const KvEditorValues &values)
{
    if (ReadStopped())
        return Refuse(Layout().notComplete);
    const bool adding = m_editor->Adding();
    KvTakeValues(*this, values);
    // Only a new entry gets an address type (ipv4). An edit keeps the type already held in the
    // hidden field.
    if (adding)
        SetPosition(Column::IpType, Ipv4Position);
    SetPosition(Column::RowStatus, adding ? CreateAndGoPosition : ActivePosition);
    // State is read-only and is never sent. An edit also leaves out RowStatus, so the existing
    // entry is changed in place rather than created again.
    WriteRow([adding](KvColumnExclusion &exclusion) {
        exclusion.Exclude(Column::State);
        if (!adding)
            exclusion.Exclude(Column::RowStatus);
        return true;
    });
    return true;
}

void TARPConfigForm::Delete()
{
    // Without a selection the delete does nothing, without any message.
    if (!RowSelected())
        return;
    if (ReadStopped())
        return void(Refuse(Layout().notComplete));
    TargetSelectedRow();
    SetPosition(Column::RowStatus, DestroyPosition);
    // Only what KeepIndexesAndRowStatus leaves in the exclusion is sent with the destroy position.
    WriteRow([this](KvColumnExclusion &exclusion) {
        KeepIndexesAndRowStatus(exclusion);
        return true;
    });
}
