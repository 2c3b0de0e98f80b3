/*
 * Shows the IGMP groups the switch has learned. Each row is indexed by VID, source and group. The
 * six plain values appear as static texts, and the include, exclude and router port maps appear on
 * stacked pages. There are only Refresh, Stop and Close buttons. The GroupList behaviour refuses
 * Refresh while a read runs, and Stop makes the list ready at once.
 */
#include "dialogs/igmp/TIGMP_SnoopingGroupTableForm.h"

#include "dialogs/igmp/KvSnoopingTexts.h"

namespace {

using namespace KvSyntax;
using Column = TIGMP_SnoopingGroupTableForm::Column;
constexpr uint32_t ro = KvAccess::readonly;

constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("VID", integer),
    KvRow("1.3.6.1.4.1.32473.12.73.2.1.2.1.1", "SrcAddr", ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.73.2.1.2.1.2", "GrpAddr", ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.73.2.1.2.1.3", "Include Member Ports", bitstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.2.1.2.1.4", "Exclude Member Ports", bitstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.2.1.2.1.5", "Router Ports", bitstr, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.2.1.2.1.6", "Up Time", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.2.1.2.1.7", "Expiry Time", integer, ro),
    KvRow("1.3.6.1.4.1.32473.12.73.2.1.2.1.8", "Report Count", integer, ro),
    KvEndRows(),
};

// Every value that is not a port map gets a static text, laid out two per line below the fields.
constexpr KvSnoopingText texts[] = {
    {Column::Vlan, "VID", "VIDText"},
    {Column::Group, "Group Address", "GroupAddressText"},
    {Column::Source, "Source Address", "SourceAddressText"},
    {Column::UpTime, "Up Time", "UpTimeText"},
    {Column::Expiry, "Expiry Time", "ExpiryTimeText"},
    {Column::Reports, "Report Count", "ReportCountText"},
};

// The pages point at the three port-map columns, in the order of the rows above.
constexpr KvTablePortPage pages[] = {
    {Column::Include, "Include Ports"},
    {Column::Exclude, "Exclude Ports"},
    {Column::Router, "Router Ports"},
};

constexpr KvTableLayout kLayout{
    .title = "IGMP Snooping Group Table",
    .rows = rows,
    .indexCount = 3,
    .buttons = KvSnoopingTexts::ListButtons,
    .ports = {.pages = pages, .stacking = true},
    .counter = {.name = "lblCount", .caption = "Samples"},
};

} // namespace

TIGMP_SnoopingGroupTableForm::TIGMP_SnoopingGroupTableForm(QWidget *owner)
    : KvSnoopingDialog(owner, kLayout, KvSnoopingTexts::GroupList)
{
    AddStaticTexts(texts);
    resize(800, 640);
    // The first read starts after the static texts exist.
    OpenAndRead();
}
