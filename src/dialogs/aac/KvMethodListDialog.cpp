/*
 * Shared editor of login and enable method lists. Each kind's descriptor rows, fields and layout
 * are built once, on its first open, and the dialog keeps that layout for its life. Add and
 * EditRow check the name and row state, then ask through ConfirmMethods whether methods after the
 * first local or none go out. They write through WriteRow, where SelectMethods leaves out unset
 * methods and unused group columns. Changing a type list re-runs TypeChanged, which enables the
 * group edit only for server-group.
 */
#include "dialogs/aac/KvMethodListDialog.h"

#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Column = KvMethodListDialog::Column;

constexpr const char *NameConstraint = "%s{l15}";
constexpr const char *labels[] = {"Method List Name",     "Method1 Type", "Method1 Server Group",
                                  "Method2 Type",         "Method2 Server Group", "Method3 Type",
                                  "Method3 Server Group", "Method4 Type", "Method4 Server Group"};

// The descriptor rows, fields and layout of one kind of method list, built
// once from its entry OID and kept for the program's life.
struct MethodListTables
{
    explicit MethodListTables(const KvMethodListKind &kind)
    {
        // Columns 0 to 9 map to entry.1 to entry.10; for example, Group2 (column 4) becomes entry
        // + ".5".
        for (int column = Column::Name; column <= Column::RowStatus; ++column)
            oids.push_back(std::string(kind.entry) + "." + std::to_string(column + 1));
        // Rows keep c_str pointers into oids, which is complete before this point and never grows
        // again. The name is the row's index, so it is not accessible.
        rows.push_back(KvRow(oids[Column::Name].c_str(), labels[Column::Name], KvSyntax::displaystr,
                             KvAccess::notaccess));
        // Method m uses type column 2m-1 and group column 2m; for method 3, that is columns 5 and
        // 6.
        for (int method = 1; method <= KvMethodListDialog::Methods; ++method) {
            const int type = KvMethodListDialog::TypeColumn(method);
            const int group = KvMethodListDialog::GroupColumn(method);
            rows.push_back(KvRow(oids[type].c_str(), labels[type], KvSyntax::integer, KvAccess::readwrite,
                                 kind.methods));
            rows.push_back(KvRow(oids[group].c_str(), labels[group], KvSyntax::displaystr, KvAccess::readwrite));
        }
        // The row-status row takes the shared row-status option list and the kind's own label.
        rows.push_back(KvRow(oids[Column::RowStatus].c_str(), kind.rowStatusLabel, KvSyntax::integer,
                             KvAccess::readwrite, &KvViewOptionSets::E));
        // Closes the descriptor rows, which the layout takes as a bare pointer.
        rows.push_back(KvEndRows());

        // A type list before its group edit: showing a row sets the type
        // first, whose handler would empty a group shown before it.
        fields.push_back({.column = Column::Name, .control = kind.nameEdit, .constraint = NameConstraint});
        // Row status has no constraint: its values come from the option list.
        fields.push_back({.column = Column::RowStatus, .control = "RowComboBox"});
        for (int method = 1; method <= KvMethodListDialog::Methods; ++method) {
            fields.push_back({.column = KvMethodListDialog::TypeColumn(method), .control = kind.typeLists[method - 1]});
            fields.push_back({.column = KvMethodListDialog::GroupColumn(method),
                              .control = kind.groupEdits[method - 1],
                              .constraint = NameConstraint});
        }

        // The layout points into this object's own vectors. This works because the object is never
        // moved or changed after construction.
        layout.title = kind.title;
        layout.rows = rows.data();
        // The list name alone indexes a row.
        layout.indexCount = 1;
        layout.fields = fields;
        layout.buttons = {.refresh = "RefreshButton", .add = "AddButton", .edit = "EditButton", .del = "DeleteButton"};
        layout.rowStatusColumn = Column::RowStatus;
        layout.counter.name = "StaticText1";
        layout.asynchronous = false;
    }

    std::vector<std::string> oids;
    std::vector<KvSNMPVarDesc> rows;
    std::vector<KvTableField> fields;
    KvTableLayout layout;
};

const KvTableLayout &layoutOf(const KvMethodListKind &kind)
{
    // Keyed by the kind's address, so each kind constant is built at most once. unique_ptr keeps
    // the tables at a fixed address that returned layouts can point to.
    static std::map<const KvMethodListKind *, std::unique_ptr<MethodListTables>> built;
    std::unique_ptr<MethodListTables> &tables = built[&kind];
    if (!tables)
        tables = std::make_unique<MethodListTables>(kind);
    return tables->layout;
}

} // namespace

// Open runs last, once the type lists are connected.
KvMethodListDialog::KvMethodListDialog(QWidget *owner, const KvMethodListKind &kind)
    : KvTableDialog(owner, layoutOf(kind))
    , m_kind(kind)
{
    // Changing a type by hand always empties the method's group edit, since keepGroup is false.
    for (int method = 1; method <= Methods; ++method)
        connect(List(TypeColumn(method)), &QComboBox::currentIndexChanged, this,
                [this, method] { TypeChanged(method, false); });
    resize(620, 460);
    Open();
}

// An empty type text and "other" both count as unset, so they neither end the list nor get
// written.
int KvMethodListDialog::MethodPosition(int method) const
{
    const std::string type = Text(TypeColumn(method));
    if (type.empty() || type == "other")
        return -1;
    return Position(TypeColumn(method));
}

// Unset methods are skipped. For example, local followed by two unset methods gives false, but
// server-group, local, RADIUS gives true, because RADIUS comes after local.
bool KvMethodListDialog::HasIneffectiveMethods() const
{
    bool ended = false;
    for (int method = 1; method <= Methods; ++method) {
        const int position = MethodPosition(method);
        if (position < 0)
            continue;
        if (ended)
            return true;
        ended = position == LocalPosition || position == NonePosition;
    }
    return false;
}

// Returns false when there is nothing to drop, nullopt when the user answers Yes to changing the
// configuration, and true when they answer No, so the later methods are dropped.
std::optional<bool> KvMethodListDialog::ConfirmMethods()
{
    if (!HasIneffectiveMethods())
        return false;
    if (KvMessageBox(IneffectiveText, this, KvMsgButtons::YesNo, KvMsgIcon::Question) == KvMsgResult::Yes)
        return std::nullopt;
    return true;
}

// Example with local, RADIUS, unset, unset and dropIneffective: method 1 keeps only its type, and
// methods 2 to 4 lose both columns. Without dropping, RADIUS's type is still written.
void KvMethodListDialog::SelectMethods(KvColumnExclusion &exclusion, bool dropIneffective) const
{
    bool ended = false;
    for (int method = 1; method <= Methods; ++method) {
        const int position = MethodPosition(method);
        // An unset method is never written. With dropping, neither is any method after the list
        // has ended.
        if (position < 0 || (dropIneffective && ended)) {
            exclusion.Exclude(TypeColumn(method));
            exclusion.Exclude(GroupColumn(method));
            continue;
        }
        if (position != ServerGroupPosition)
            exclusion.Exclude(GroupColumn(method));
        // The method that ends the list is itself still written.
        ended = ended || position == LocalPosition || position == NonePosition;
    }
}

// Group names survive only for a shown row whose type is server-group. Otherwise the edit empties,
// and it is disabled for any other type.
void KvMethodListDialog::TypeChanged(int method, bool keepGroup)
{
    QLineEdit *group = Edit(GroupColumn(method));
    const bool serverGroup = Position(TypeColumn(method)) == ServerGroupPosition;
    if (!keepGroup || !serverGroup)
        group->clear();
    group->setEnabled(serverGroup);
}

void KvMethodListDialog::SetDefaults()
{
    for (int method = 1; method <= Methods; ++method)
        SetPosition(TypeColumn(method), -1);
    SetRowStatus(KvViewOptionSets::CreateAndGo);
}

void KvMethodListDialog::EditorStateChanged()
{
    // A shown row keeps the group names of its server-group methods, so
    // that an edit of its other methods does not empty them.
    for (int method = 1; method <= Methods; ++method)
        TypeChanged(method, RowSelected());
    // The delete button stays disabled for the default list; Delete checks the same thing again.
    if (RowSelected() && Text(Column::Name) == DefaultList)
        Button(Layout().buttons.del)->setEnabled(false);
}

// Checks run in order, and the first failure refuses with focus on its control. The order is: name
// set, name not yet listed, row state createAndGo, then the ineffective-method question.
void KvMethodListDialog::Add()
{
    const std::string name = Text(Column::Name);
    if (name.empty())
        return void(Refuse(m_kind.nameMissing, Control(Column::Name)));
    if (IsListed(Binding(), Column::Name, name))
        return void(Refuse(m_kind.nameListed, Control(Column::Name)));
    if (!RowStatusOn(KvViewOptionSets::CreateAndGo))
        return void(Refuse(NotCreateText, Control(Column::RowStatus)));
    const std::optional<bool> dropIneffective = ConfirmMethods();
    // nullopt means the user chose to change the methods, so nothing is sent.
    if (!dropIneffective)
        return;
    // The answer is captured by value for the write's column selection.
    WriteRow([this, drop = *dropIneffective](KvColumnExclusion &exclusion) {
        SelectMethods(exclusion, drop);
        return true;
    });
}

// Does nothing unless a row is shown. A Destroy row state deletes the row instead of editing it.
void KvMethodListDialog::EditRow()
{
    if (!RowSelected())
        return;
    if (Text(Column::Name).empty())
        return void(Refuse(m_kind.nameMissing, Control(Column::Name)));
    if (RowStatusOn(KvViewOptionSets::Destroy))
        return void(WriteDestroy());
    const std::optional<bool> dropIneffective = ConfirmMethods();
    if (!dropIneffective)
        return;
    WriteRow([this, drop = *dropIneffective](KvColumnExclusion &exclusion) {
        SelectMethods(exclusion, drop);
        // An edit never rewrites the row status; only WriteDestroy changes it.
        exclusion.Exclude(Column::RowStatus);
        return true;
    });
}

// Returns silently for the default list, with no refusal text.
void KvMethodListDialog::Delete()
{
    // The list every line uses until told otherwise stays.
    if (Text(Column::Name) == DefaultList)
        return;
    WriteDestroy();
}
