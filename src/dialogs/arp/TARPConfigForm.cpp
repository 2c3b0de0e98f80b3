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

constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 3,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .edit = "btnEdit", .del = "btnDelete", .close = "btnClose"},
    .rowStatusColumn = Column::RowStatus,
    .counter = "lblCount",
};

constexpr int StaticPosition = 3;
constexpr int Ipv4Position = 1;
constexpr int CreateAndGoPosition = 1;
constexpr int ActivePosition = 0;
constexpr int DestroyPosition = 2;
constexpr int RememberedLists[] = {Column::Type, Column::State, Column::RowStatus};

} // namespace

TARPConfigForm::TARPConfigForm(QWidget *owner, const QString &address)
    : KvTableDialog(owner, kLayout)
    , m_address(address)
{
    m_editor = new TARPAddEdit(*this);
    resize(720, 400);
    connect(ListView(), &QTreeView::doubleClicked, this, [this] { EditRow(); });
    // A click on the row already selected enables "Edit" again too.
    connect(ListView(), &QTreeView::clicked, this, [this] {
        if (!RowSelected())
            return;
        EditorStateChanged();
        Button(kLayout.buttons.edit)->setEnabled(true);
    });
    Open();
    ListView()->setObjectName(QStringLiteral("ListView1"));
}

void TARPConfigForm::EditorStateChanged()
{
    // Adding does not depend on the selection; a row click forgets what an
    // "Add" remembered.
    if (QPushButton *add = Button(kLayout.buttons.add))
        add->setEnabled(true);
    m_remembered.valid = false;
}

void TARPConfigForm::changeEvent(QEvent *event)
{
    KvTableDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        if (QPushButton *edit = Button(kLayout.buttons.edit))
            edit->setEnabled(false);
}

void TARPConfigForm::Add()
{
    m_editor->Prepare(true, QStringLiteral("ARP Add:") + m_address);
    m_remembered.index = m_editor->Edit(Column::InterfaceIndex)->text();
    m_remembered.ip = m_editor->Edit(Column::Ip)->text();
    m_remembered.mac = m_editor->Edit(Column::Mac)->text();
    for (int k = 0; k < 3; ++k)
        m_remembered.positions[k] = m_editor->List(RememberedLists[k])->currentIndex();
    m_remembered.valid = true;
    for (int column : {Column::InterfaceIndex, Column::Ip, Column::Mac})
        m_editor->Edit(column)->clear();
    m_editor->List(Column::Type)->setCurrentIndex(StaticPosition);
    m_editor->List(Column::IpType)->setCurrentIndex(Ipv4Position);
    m_editor->exec();
}

void TARPConfigForm::EditRow()
{
    if (!RowSelected())
        return;
    m_editor->Prepare(false, QStringLiteral("ARP Edit:") + m_address);
    if (m_remembered.valid) {
        m_editor->Edit(Column::InterfaceIndex)->setText(m_remembered.index);
        m_editor->Edit(Column::Ip)->setText(m_remembered.ip);
        m_editor->Edit(Column::Mac)->setText(m_remembered.mac);
        for (int k = 0; k < 3; ++k)
            m_editor->List(RememberedLists[k])->setCurrentIndex(m_remembered.positions[k]);
        m_editor->List(Column::Type)->setEnabled(true);
    }
    m_editor->exec();
}

bool TARPConfigForm::ReadStopped()
{
    if (!Binding().busy)
        return false;
    Stop();
    return true;
}

bool TARPConfigForm::WriteEntry()
{
    if (ReadStopped())
        return Refuse(Layout().notComplete);
    const bool adding = m_editor->Adding();
    m_editor->List(Column::RowStatus)->setCurrentIndex(adding ? CreateAndGoPosition : ActivePosition);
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
    if (!RowSelected())
        return;
    if (ReadStopped())
        return void(Refuse(Layout().notComplete));
    // The selected row, not what an Add left in the editor's fields.
    TargetSelectedRow();
    m_editor->List(Column::RowStatus)->setCurrentIndex(DestroyPosition);
    WriteRow([this](KvColumnExclusion &exclusion) {
        KeepIndexesAndRowStatus(exclusion);
        return true;
    });
}
