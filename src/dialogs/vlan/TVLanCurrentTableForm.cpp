/*
 * Presents the VLANs currently in force, read only. Each row has a two-part index (time mark and
 * VLAN index), and its egress and untagged bit strings are shown on two port pages with their
 * boxes disabled. A second binding over scalarRows shows the VLAN delete count. That binding is
 * read before the table is opened and again before every table refresh, and refreshing is refused
 * while the table binding is busy.
 */
#include "dialogs/vlan/TVLanCurrentTableForm.h"

#include "dialogs/kit/KvDialogHelpers.h"
#include "panel/PortUnitFormUnit.h"
#include "support/KvOptionList.h"

#include <QLabel>

namespace {

using namespace KvSyntax;
// Short access names keep the row table readable.
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t na = KvAccess::notaccess;

// The order matches the rows array. TimeMark and Index are the two index parts that indexCount 2
// counts.
enum Column { TimeMark, Index, FdbId, Egress, Untagged, Status, CreationTime };

const KvOptionRow statusRows[] = {{1, "other"}, {2, "permanent"}, {3, "dynamicGvrp"}, {0, nullptr}};
const KvOptionList status(statusRows);
const KvOptionRow constraintTypeRows[] = {{1, "independent"}, {2, "shared"}, {0, nullptr}};
const KvOptionList constraintType(constraintTypeRows);

const KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.2.1.17.7.1.4.2.1.1", "Time Mark", timeticks, na),
    KvRow("1.3.6.1.2.1.17.7.1.4.2.1.2", "Index", guage, na),
    KvRow("1.3.6.1.2.1.17.7.1.4.2.1.3", "FDB ID", guage, ro),
    KvRow("1.3.6.1.2.1.17.7.1.4.2.1.4", "Current Egress Ports", bitstr, ro),
    KvRow("1.3.6.1.2.1.17.7.1.4.2.1.5", "Current Untagged Ports", bitstr, ro),
    KvRow("1.3.6.1.2.1.17.7.1.4.2.1.6", "Status", integer, ro, &status),
    KvRow("1.3.6.1.2.1.17.7.1.4.2.1.7", "Creation Time", timeticks, ro),
    KvEndRows(),
};

// Only the first is shown.
const KvSNMPVarDesc scalarRows[] = {
    KvRow("1.3.6.1.2.1.17.7.1.4.1", "VLAN Number Deletes", counter, ro),
    KvRow("1.3.6.1.2.1.17.7.1.4.4", "Next Free Local VLAN Index", integer, ro),
    KvRow("1.3.6.1.2.1.17.7.1.4.9", "Constraint Set Default", integer, ro),
    KvRow("1.3.6.1.2.1.17.7.1.4.10", "Constraint Type Default", integer, ro, &constraintType),
    KvEndRows(),
};

// Each page shows one bit-string column in its own port view: egress on the first page, untagged
// on the second.
constexpr KvTablePortPage pages[] = {
    {Egress, "Egress Port"},
    {Untagged, "Untagged Port"},
};

const KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 2,
    .buttons = {.refresh = "Button_Refresh"},
    .ports = {.pages = pages},
    .counter = {.name = "ST_Count", .caption = "Samples"},
};

} // namespace

TVLanCurrentTableForm::TVLanCurrentTableForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
    , m_scalars(AddBinding(scalarRows, SVT_SV, 0))
{
    // Asynchronous reading is turned off for the scalar binding before its first read below.
    m_scalars.asynchronous = 0;
    m_index = KvAddStaticText(FieldGrid(), Content(), "VLAN Index", "StaticText1");
    Binding().BindPart(Index, 0, guage, nullptr, m_index);
    QLabel *deletes = KvAddStaticText(FieldGrid(), Content(), "VLAN Delete Numbers", "VlanNumDeletes");
    // Entry 0 of scalarRows, the deletion counter, is the only scalar bound to a control.
    m_scalars.BindPart(0, 0, counter, nullptr, deletes);
    // Nothing here is written: the port boxes only show.
    for (TPortUitForm *ports : PortViews())
        ports->setEnabled(false);
    resize(760, 600);
    // The scalars are read before the table dialog is opened.
    ReadUnlessBusy(m_scalars);
    Open();
}

void TVLanCurrentTableForm::Refresh()
{
    // While the dialog is not ready or the table binding is busy, the refresh is refused with the
    // layout's not-complete text.
    if (!Ready() || Binding().busy)
        return void(Refuse(Layout().notComplete));
    // The scalars are read first, then the table, so both show the same refresh.
    ReadUnlessBusy(m_scalars);
    KvTableDialog::Refresh();
}

void TVLanCurrentTableForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    KvClearPortViews(*this);
    // The check is needed because m_index stays null until the constructor has created it, so a
    // clear before that must skip it.
    if (m_index)
        m_index->clear();
}
