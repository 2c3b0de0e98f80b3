/*
 * Read-only view of the link aggregation state that neighbours announce, indexed by time mark,
 * local port and remote index; NewRequest2Edits2 turns the status column into
 * aggCapable/aggEnabled names as rows arrive.
 */
#include "dialogs/lldp/TLLDPDot3RemoteLinkAggForm.h"

namespace {

// The three index columns come first, so Status is column 3 here, not column 1 as in the local
// table.
enum Column { TimeMark, LocalPort, RemoteIndex, Status, PortId };

constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("Remote Time Mark", KvSyntax::timeticks),
    KvIndexRow("Remote Local Port Number", KvSyntax::integer),
    KvIndexRow("Remote Index", KvSyntax::integer),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.3.1.1", "Status", KvSyntax::octetstr, KvAccess::readonly),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.3.1.2", "Port ID", KvSyntax::integer, KvAccess::readonly),
    KvEndRows(),
};

constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 3,
    .buttons = KvStatisticsDialog::Buttons,
    .counter = {.name = "ST_Count"},
    .makeBinding = [](QWidget *form) -> std::unique_ptr<KvSNMPRequest2Edits> {
        // Installed through the layout's factory so the base dialog uses the converting binding.
        return std::make_unique<NewRequest2Edits2>(form);
    },
};

} // namespace

NewRequest2Edits2::NewRequest2Edits2(QWidget *form)
    : KvLldpNameListBinding(form, {Status}, KvLldpLinkAggNames)
{
}

TLLDPDot3RemoteLinkAggForm::TLLDPDot3RemoteLinkAggForm(QWidget *owner)
    : KvStatisticsDialog(owner, kLayout, 860, 420)
{
}
