#include "dialogs/pvlan/Tdot1vProtocolPortForm.h"

#include "dialogs/pvlan/Tdot1vProtocolPortEdit.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"
#include "views/catalogue/KvViewRules.h"

#include <QLineEdit>
#include <QTreeView>

namespace {

using Column = Tdot1vProtocolPortForm::Column;

// Each column's instance is the base port and the group ID.
constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("Base Port", KvSyntax::integer),
    KvRow("1.3.6.1.2.1.17.7.1.5.2.1.1", "Group ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.2.1.17.7.1.5.2.1.2", "Group VID", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.16.1.2.1.1", "Group Priority", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::GroupPriority),
    KvRow("1.3.6.1.2.1.17.7.1.5.2.1.3", "Row Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::E),
    KvEndRows(),
};

// The entry the writes address: the one the editor handed back, or the
// selected one.
constexpr KvTableField fields[] = {
    {.column = Column::BasePort, .control = "BasePortValue", .constraint = "%s", .hidden = true},
    {.column = Column::GroupId, .control = "GroupIdValue", .constraint = "%s", .hidden = true},
    {.column = Column::GroupVid, .control = "GroupVidValue", .constraint = "%s", .hidden = true},
    {.column = Column::GroupPriority, .control = "GroupPriorityValue", .hidden = true},
    {.column = Column::RowStatus, .control = "cbxRowStatus", .hidden = true},
};

static_assert(int(Tdot1vProtocolPortEdit::BasePort) == Column::BasePort
              && int(Tdot1vProtocolPortEdit::GroupId) == Column::GroupId
              && int(Tdot1vProtocolPortEdit::GroupVid) == Column::GroupVid
              && int(Tdot1vProtocolPortEdit::GroupPriority) == Column::GroupPriority);

constexpr KvTableLayout kLayout{
    .title = "Protocol VLAN Port Table",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .edit = "btnEdit", .del = "btnDelete"},
    .rowStatusColumn = Column::RowStatus,
    .counter = {.name = "lblSamples", .caption = "Samples"},
};

} // namespace

Tdot1vProtocolPortForm::Tdot1vProtocolPortForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
    , m_editor(new Tdot1vProtocolPortEdit(this))
{
    m_editor->SetApply([this](const KvEditorValues &values) { return SetEntry(values); });
    resize(600, 360);
    connect(ListView(), &QTreeView::doubleClicked, this, [this] { EditRow(); });
    Open();
    KvCopyChoices(*this, *m_editor, {Column::GroupPriority});
}

void Tdot1vProtocolPortForm::Add()
{
    m_editor->PrepareAdd();
    m_mode = Mode::Add;
    m_editor->exec();
}

void Tdot1vProtocolPortForm::EditRow()
{
    // The selected row, not what an Add left in the fields.
    if (!TargetSelectedRow(true))
        return;
    m_editor->PrepareEdit(
        KvFieldValues(*this, {Column::BasePort, Column::GroupId, Column::GroupVid, Column::GroupPriority}));
    m_mode = Mode::Edit;
    m_editor->exec();
}

void Tdot1vProtocolPortForm::Delete()
{
    if (!TargetSelectedRow())
        return;
    SetRowStatus(KvViewOptionSets::Destroy);
    WriteRow([this](KvColumnExclusion &exclusion) {
        KeepIndexesAndRowStatus(exclusion);
        return true;
    });
}

bool Tdot1vProtocolPortForm::ValuesChecked(const KvEditorValues &values)
{
    // An empty port or group would address another entry, an empty VID
    // cannot be sent; the ranges are the fields' own constraints, checked
    // when a field is left.
    std::vector<KvEditorValue> checked;
    for (int column = Column::BasePort; column <= Column::GroupVid; ++column)
        checked.push_back({column, values.at(column).toStdString(), false, {}});
    const KvEditorCheck check = KvCheckEditorValues(checked);
    if (check.status == KvEditorCheck::Ok)
        return true;
    QLineEdit *focus = m_editor->Edit(check.row);
    for (int column = Column::BasePort; !focus && column <= Column::GroupVid; ++column)
        if (values.at(column).isEmpty())
            focus = m_editor->Edit(column);
    return Refuse(check.message, focus);
}

bool Tdot1vProtocolPortForm::SetEntry(const KvEditorValues &values)
{
    if (!ValuesChecked(values))
        return false;
    KvTakeValues(*this, values);
    if (m_mode == Mode::Add)
        SetRowStatus(KvViewOptionSets::CreateAndGo);
    // A new entry is created with its priority first; its VID follows once
    // the device has answered. A failed creation writes nothing more: the
    // second write would change an entry that was there before.
    const bool created = m_mode == Mode::Edit || WriteOnly([](KvColumnExclusion &exclusion) {
        exclusion.Exclude(Column::GroupVid);
        return true;
    });
    if (!created) {
        ResetEditor();
        return true;
    }
    WriteRow([](KvColumnExclusion &exclusion) {
        exclusion.Exclude(Column::RowStatus);
        return true;
    });
    return true;
}
