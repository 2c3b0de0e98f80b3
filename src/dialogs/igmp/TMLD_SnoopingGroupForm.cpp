/*
 * Shows the MLD groups the switch has learned. Each row is indexed by VLAN, IPv6 group and source,
 * with its include and exclude port maps on two pages. The three index values appear in edits,
 * three to a line. Only Refresh, Stop and Close are offered, and the port boxes are disabled so
 * that they only show the maps.
 */
#include "dialogs/igmp/TMLD_SnoopingGroupForm.h"

#include "dialogs/igmp/KvSnoopingTexts.h"

namespace {

using namespace KvSyntax;
using Column = TMLD_SnoopingGroupForm::Column;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.34.3.5.1.1", "VLAN ID", integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.34.3.5.1.2", "Group Address", ipv6address, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.34.3.5.1.3", "Source Address", ipv6address, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.34.3.5.1.4", "Include Port Map", bitstr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.34.3.5.1.5", "Exclude Port Map", bitstr, KvAccess::readonly),
    KvEndRows(),
};

// Fields for the three index columns; the port maps are shown only on the pages.
constexpr KvTableField fields[] = {
    {.column = Column::Vlan, .control = "VIDEdit", .constraint = "%i", .caption = "VID"},
    {.column = Column::Group, .control = "GroupAddressEdit", .constraint = "%s{l32}"},
    {.column = Column::Source, .control = "SourceAddressEdit", .constraint = "%s"},
};

constexpr KvTablePortPage pages[] = {
    {Column::Include, "Include Port"},
    {Column::Exclude, "Exclude Port"},
};

constexpr KvTableLayout kLayout{
    .title = "MLD Snooping Group Information",
    .rows = rows,
    .indexCount = 3,
    .fields = fields,
    .buttons = KvSnoopingTexts::ListButtons,
    .ports = {.pages = pages},
    .counter = {.name = "lblCount", .caption = "Samples"},
    .fieldColumns = 3,
};

// Only the first read blocks a Refresh, with "Get data not complete!"; Stop makes the dialog ready
// at once.
constexpr KvSnoopingBehaviour behaviour{.refreshRefusal = KvSnoopingTexts::GroupListNotReady,
                                        .notReady = KvSnoopingTexts::GroupListNotReady,
                                        .stopMarksReady = true,
                                        .readyOnceReadStarts = true};

} // namespace

TMLD_SnoopingGroupForm::TMLD_SnoopingGroupForm(QWidget *owner)
    : KvSnoopingDialog(owner, kLayout, behaviour)
{
    resize(860, 600);
    OpenAndRead();
    // The ports only show what the switch has learned.
    for (TPortUitForm *ports : PortViews())
        SetBoxesEnabled(ports, false);
}
