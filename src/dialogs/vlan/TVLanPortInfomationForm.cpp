/*
 * Lists each port's VLAN settings: PVID, frame types, ingress filtering and GVRP, plus two
 * read-only GVRP counters. Set writes the selected port's whole row. Before writing, it remembers
 * the port's text. When the next read completes, OnReadDone calls SelectRemembered, which finds
 * that port again, reselects it and scrolls to it.
 */
#include "dialogs/vlan/TVLanPortInfomationForm.h"

#include "binding/KvSNMPListModel.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QTreeView>

namespace {

using namespace KvSyntax;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t ro = KvAccess::readonly;

// Port is the index column made by KvIndexRow, which has no OID of its own; the others follow the
// rows order.
enum Column { Port, Pvid, FrameTypes, IngressFiltering, Gvrp, GvrpFailures, GvrpLastOrigin };

const KvOptionRow frameTypeRows[] = {{1, "admitAll"}, {2, "admitOnlyVlanTagged"}, {0, nullptr}};
const KvOptionList frameTypes(frameTypeRows);

const KvSNMPVarDesc rows[] = {
    KvIndexRow("Port", integer),
    KvRow("1.3.6.1.2.1.17.7.1.4.5.1.1", "VLAN ID", guage, rw),
    KvRow("1.3.6.1.2.1.17.7.1.4.5.1.2", "Acceptable Frame Types", integer, rw, &frameTypes),
    KvRow("1.3.6.1.2.1.17.7.1.4.5.1.3", "Ingress Filtering", integer, rw, &KvViewOptionSets::B),
    KvRow("1.3.6.1.2.1.17.7.1.4.5.1.4", "GVRP Status", integer, rw, &KvViewOptionSets::A),
    KvRow("1.3.6.1.2.1.17.7.1.4.5.1.5", "GVRP Failed Registrations", counter, ro),
    KvRow("1.3.6.1.2.1.17.7.1.4.5.1.6", "GVRP Last PDU Origin", macaddress, ro),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {Pvid, "PortVLanID", "%i{}"},
    {FrameTypes, "AcceptableFrameTypes"},
    {IngressFiltering, "IngressFiltering"},
    {Gvrp, "GvrpStatus"},
};

const KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "Button_Refresh", .edit = "Button_Set", .editCaption = "Set"},
    .counter = {.name = "ST_Count", .caption = "Samples"},
    .notComplete = "Refresh Not Complete",
};

} // namespace

TVLanPortInfomationForm::TVLanPortInfomationForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
{
    // This runs after every read. With nothing remembered, SelectRemembered returns at once.
    Binding().OnReadDone = [this] { SelectRemembered(); };
    resize(760, 560);
    Open();
}

void TVLanPortInfomationForm::EditRow()
{
    const KvSNMPListModel *model = Binding().ListModel();
    // The negative-row check keeps Cell from being asked for row -1.
    if (!RowSelected() || !model || model->SelectedRow() < 0)
        return;
    // A write is refused while a read or write is still running.
    if (!Ready() || Binding().busy)
        return void(Refuse(Layout().notComplete));
    // The port is remembered before the write, because the re-read replaces the rows and the
    // current selection.
    m_reselect = model->Cell(model->SelectedRow(), Port);
    WriteRow([](KvColumnExclusion &) { return true; });
}

void TVLanPortInfomationForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    // Position -1 leaves each list with no choice shown.
    for (int column : {FrameTypes, IngressFiltering, Gvrp})
        SetPosition(column, -1);
}

void TVLanPortInfomationForm::SelectRemembered()
{
    // The value is taken out and cleared, so only the first read after a Set reselects; later
    // reads leave the selection alone.
    const std::string port = std::move(m_reselect);
    m_reselect.clear();
    const KvSNMPListModel *model = Binding().ListModel();
    if (port.empty() || !model)
        return;
    // The search compares the port text row by row and selects only the first match. If the port
    // is gone, the selection is left as the read set it.
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->Cell(row, Port) != port)
            continue;
        QTreeView *list = ListView();
        // ClearAndSelect with Rows replaces any old selection with the whole matching row.
        list->selectionModel()->select(list->model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        list->scrollTo(list->model()->index(row, 0));
        return;
    }
}
