/*
 * Lists the neighbours the switch has learnt over LLDP as a statistics table. The first three
 * columns (time mark, local port and remote index) form each row's index. The binding,
 * NewRequest2Edits3, turns the two capability octets of each arrived row into name lists from the
 * capabilities set. The two subtype columns are shown through the option lists attached to their
 * rows.
 */
#include "dialogs/lldp/TLLDPRemoteForm.h"

#include "dialogs/lldp/KvLldpNameLists.h"
#include "dialogs/lldp/KvLldpOptions.h"

namespace {

using namespace KvSyntax;
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t na = KvAccess::notaccess;
using Column = TLLDPRemoteForm::Column;

// Row order must follow TLLDPRemoteForm::Column, because the binding names the capability columns
// by those enum values.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.0.8802.1.1.2.1.4.1.1.1", "Remote Time Mark", timeticks, na),
    KvRow("1.0.8802.1.1.2.1.4.1.1.2", "Remote Local Port Number", integer, na),
    KvRow("1.0.8802.1.1.2.1.4.1.1.3", "Remote Index", integer, na),
    KvRow("1.0.8802.1.1.2.1.4.1.1.4", "Remote Chassis ID Subtype", integer, ro, &KvLldpOptions::ChassisIdSubtype),
    KvRow("1.0.8802.1.1.2.1.4.1.1.5", "Remote Chassis ID", octetstr, ro),
    KvRow("1.0.8802.1.1.2.1.4.1.1.6", "Remote Port ID Subtype", integer, ro, &KvLldpOptions::PortIdSubtype),
    KvRow("1.0.8802.1.1.2.1.4.1.1.7", "Remote Port ID", displaystr, ro),
    KvRow("1.0.8802.1.1.2.1.4.1.1.8", "Remote Port Description", displaystr, ro),
    KvRow("1.0.8802.1.1.2.1.4.1.1.9", "Remote System Name", displaystr, ro),
    KvRow("1.0.8802.1.1.2.1.4.1.1.10", "Remote System Description", displaystr, ro),
    KvRow("1.0.8802.1.1.2.1.4.1.1.11", "Remote System Capabilities Supported", octetstr, ro),
    KvRow("1.0.8802.1.1.2.1.4.1.1.12", "Remote System Capabilities Enabled", octetstr, ro),
    KvEndRows(),
};

// The statistics dialog takes its binding from this factory, which is how the capability columns
// arrive as name lists.
std::unique_ptr<KvSNMPRequest2Edits> makeBinding(QWidget *owner)
{
    return std::make_unique<NewRequest2Edits3>(owner);
}

// indexCount 3 makes the first three rows, all not-accessible, the table's index.
constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 3,
    .buttons = KvStatisticsDialog::Buttons,
    .counter = {.name = "lblCount"},
    .makeBinding = makeBinding,
};

} // namespace

NewRequest2Edits3::NewRequest2Edits3(QWidget *form)
    : KvLldpNameListBinding(form, {Column::CapabilitiesSupported, Column::CapabilitiesEnabled},
                            KvLldpNames::Capabilities)
{
}

TLLDPRemoteForm::TLLDPRemoteForm(QWidget *owner)
    : KvStatisticsDialog(owner, kLayout, 1000, 420)
{
}
