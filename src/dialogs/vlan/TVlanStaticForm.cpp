/*
 * Edits the static VLAN table. Each VLAN is a row indexed by its ID, with a name, three port bit
 * strings on three pages and a row status. Add creates a row with createAndGo, Set writes each
 * column in its own step, and Delete writes destroy. A second binding shows the next free local
 * VLAN index. Every action, and closing the dialog, is refused while the dialog is not ready or
 * its binding is busy.
 */
#include "dialogs/vlan/TVlanStaticForm.h"

#include "dialogs/kit/KvDialogHelpers.h"
#include "panel/PortUnitFormUnit.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

#include <vector>

namespace {

using namespace KvSyntax;
constexpr uint32_t rw = KvAccess::readwrite;

// The order matches the rows array. Id is the index column made by KvIndexRow.
enum Column { Id, Name, Egress, Forbidden, Untagged, RowStatus };

constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("VLAN Index", guage),
    KvRow("1.3.6.1.2.1.17.7.1.4.3.1.1", "Name", displaystr, rw),
    KvRow("1.3.6.1.2.1.17.7.1.4.3.1.2", "Egress Ports", bitstr, rw),
    KvRow("1.3.6.1.2.1.17.7.1.4.3.1.3", "Forbidden Egress Ports", bitstr, rw),
    KvRow("1.3.6.1.2.1.17.7.1.4.3.1.4", "Untagged Ports", bitstr, rw),
    KvRow("1.3.6.1.2.1.17.7.1.4.3.1.5", "Row Status", integer, rw, &KvViewOptionSets::D),
    KvEndRows(),
};

// This is a single scalar read into its own binding, separate from the table.
constexpr KvSNMPVarDesc nextFreeRows[] = {
    KvRow("1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", integer, KvAccess::readonly),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {Id, "ED_VLANID", "%s"},
    {Name, "ED_VLANName", "%s"},
    {RowStatus, "Status"},
};

constexpr KvTablePortPage pages[] = {
    {Egress, "Egress Ports"},
    {Forbidden, "Forbidden Egress Ports"},
    {Untagged, "Untagged Ports"},
};

// rowStatusColumn names the column the base dialog treats as the row status.
constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "Button_Refresh", .add = "Button_Add", .edit = "Button_Set", .del = "Button_Delete",
                .stop = "Button_Stop", .close = "Button_Close", .editCaption = "Set"},
    .rowStatusColumn = RowStatus,
    .ports = {.pages = pages},
    .counter = {.name = "ST_Count2", .caption = "Samples"},
};

// Positions in the Row Status list.
constexpr int CreateAndGo = 3;
constexpr int Destroy = 5;

} // namespace

TVlanStaticForm::TVlanStaticForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
    , m_nextFree(AddBinding(nextFreeRows, SVT_SV, 0))
{
    // Asynchronous reading is turned off for this binding before its first read below.
    m_nextFree.asynchronous = 0;
    m_nextFreeText = KvAddStaticText(FieldGrid(), Content(), "Next Free Local VLAN Index",
                                     "NextFreeLocalVlanIndex", 1);
    m_nextFree.BindPart(0, 0, integer, nullptr, m_nextFreeText);
    resize(780, 620);
    ReadUnlessBusy(m_nextFree);
    Open();
}

bool TVlanStaticForm::RequireReady()
{
    // Refuse's result becomes the return value, so callers simply return on false.
    if (!Ready() || Binding().busy)
        return Refuse(Layout().notComplete);
    return true;
}

void TVlanStaticForm::Refresh()
{
    if (!RequireReady())
        return;
    ReadUnlessBusy(m_nextFree);
    KvTableDialog::Refresh();
}

void TVlanStaticForm::Add()
{
    if (!RequireReady())
        return;
    // The ID becomes the row's instance: one whole number, whose range is
    // the device's to judge.
    if (!KvIsWholeNumberIn(Text(Id), 0, 4294967295LL))
        return void(Refuse("Invalid VLAN ID", Control(Id)));
    // CreateAndGo is a list position, so the Row Status list shows the status that is sent.
    SetPosition(RowStatus, CreateAndGo);
    // A missing name is derived from the ID: ID 12 gives "VLAN12".
    if (Text(Name).empty())
        Edit(Name)->setText(QStringLiteral("VLAN") + Edit(Id)->text());
    // Forbidden egress ports only ever go out with a Set.
    WriteRow([](KvColumnExclusion &exclusion) {
        // Every other column, including the egress and untagged bits, goes out with the new row.
        exclusion.Exclude(Forbidden);
        return true;
    });
}

void TVlanStaticForm::EditRow()
{
    if (!RowSelected() || !RequireReady())
        return;
    // One column a write, in this order, each once the one before is answered.
    std::vector<KvColumnSelect> steps;
    // Each step keeps Id so that the row's instance is known. For example, the third step sends
    // only Id and Forbidden.
    for (int column : {Name, Egress, Forbidden, Untagged, RowStatus})
        steps.emplace_back([column](KvColumnExclusion &exclusion) {
            exclusion.ExcludeUnless([column](int row) { return row == Id || row == column; });
            return true;
        });
    WriteRowInSteps(steps);
}

void TVlanStaticForm::Delete()
{
    if (!RowSelected() || !RequireReady() || !TargetSelectedRow())
        return;
    // Destroy is set in the list first. The write then keeps only the indexes and the row status,
    // so no other column is sent.
    SetPosition(RowStatus, Destroy);
    WriteRow([this](KvColumnExclusion &exclusion) {
        KeepIndexesAndRowStatus(exclusion);
        return true;
    });
}

void TVlanStaticForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    KvClearPortViews(*this);
    // Position -1 leaves the Row Status list with no choice.
    SetPosition(RowStatus, -1);
}

void TVlanStaticForm::done(int result)
{
    // Accept and reject both pass through done, so neither closes the dialog while a request is
    // running.
    if (!Ready() || Binding().busy)
        return void(Refuse(Layout().notComplete));
    KvTableDialog::done(result);
}

void TVlanStaticForm::closeEvent(QCloseEvent *event)
{
    if (!Ready() || Binding().busy) {
        // Ignoring the event keeps the window open when it is closed from the title bar, which
        // does not go through done.
        event->ignore();
        return void(Refuse(Layout().notComplete));
    }
    KvTableDialog::closeEvent(event);
}
