/*
 * Static multicast filter dialog. The VLAN, group MAC address and receive port form a three-part
 * index, the egress ports have their own port page, and Status is the row status column. Add
 * writes a new "permanent" entry once the VLAN and MAC are filled in. EditRow rewrites the
 * selected entry without touching its status, and Delete writes "invalid" to the selected entry.
 */
#include "dialogs/filtering/TMulticastFilterInformationForm.h"

#include "snmp/KvRequestSteps.h"

#include <QTabWidget>

namespace {

// The VLAN is an index-only row. Together with the address and the receive port it makes up the
// three index parts counted by indexCount.
constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("VLAN Index", KvSyntax::guage),
    KvRow("1.3.6.1.2.1.17.7.1.3.2.1.1", "Address", KvSyntax::macaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.2.1.17.7.1.3.2.1.2", "Receive Port", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.2.1.17.7.1.3.2.1.3", "Static Egress Ports", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.2.1.17.7.1.3.2.1.5", "Status", KvSyntax::integer, KvAccess::readwrite,
          &KvStaticFilterDialog::StatusOptions),
    KvEndRows(),
};

using Column = KvStaticFilterDialog::Column;

constexpr KvTableField fields[] = {
    {Column::Vlan, "ED_MulticastVID", "%i{n1x4094}", nullptr, "VID"},
    {Column::Mac, "ED_MACAddress", "%h", nullptr, "MAC Address"},
    {Column::ReceivePort, "ReceiveEdit", "%i", nullptr, nullptr, true},
    {Column::Status, "Status", nullptr, nullptr, nullptr, true},
};

constexpr KvTablePortPage portPages[] = {{Column::PortList, "Egress Ports"}};

constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 3,
    .fields = fields,
    .buttons = {.refresh = "RefreshBtn", .add = "AddBtn", .edit = "SetBtn", .del = "btnDelete", .close = "CloseBtn"},
    .rowStatusColumn = Column::Status,
    .ports = {.pages = portPages},
    .counter = {.name = "ST_Count", .caption = "Samples"},
};

} // namespace

TMulticastFilterInformationForm::TMulticastFilterInformationForm(QWidget *owner)
    : KvStaticFilterDialog(owner, kLayout)
{
    // The forbidden ports keep their page, hidden and empty.
    if (auto *pages = findChild<QTabWidget *>(QStringLiteral("PortPageControl")))
        pages->setTabVisible(pages->addTab(new QWidget(pages), QStringLiteral("Forbidden Ports")), false);
}

void TMulticastFilterInformationForm::Add()
{
    if (EntryAddressed())
        WritePermanent();
}

void TMulticastFilterInformationForm::EditRow()
{
    // A row must be selected before the idle check runs, so with no selection nothing is refused
    // or written.
    if (!RowSelected() || !RequireIdle(Binding(), Layout().notComplete))
        return;
    WriteRow([](KvColumnExclusion &exclusion) {
        // Only the status is left out, so a Set changes the egress ports and leaves the entry's
        // stored status as it is.
        exclusion.Exclude(Column::Status);
        return true;
    });
}

void TMulticastFilterInformationForm::Delete()
{
    if (RowSelected())
        WriteInvalid();
}
