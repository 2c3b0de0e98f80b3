/*
 * Read-only statistics view of local link aggregation; its layout installs NewRequest2Edits1 so
 * that the status column reaches the list as names.
 */
#include "dialogs/lldp/TLLDPDot3LinkAggForm.h"

namespace {

// Positions follow the rows table, so Status (1) is the column that gets converted.
enum Column { LocalPort, Status, PortId };

constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("Local Port Number", KvSyntax::integer),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.3.1.1", "Link Aggregation Status", KvSyntax::octetstr, KvAccess::readonly),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.3.1.2", "Link Aggregation Port ID", KvSyntax::integer, KvAccess::readonly),
    KvEndRows(),
};

constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 1,
    .buttons = KvStatisticsDialog::Buttons,
    .counter = {.name = "ST_Count"},
    .makeBinding = [](QWidget *form) -> std::unique_ptr<KvSNMPRequest2Edits> {
        // The factory is how the table dialog gets this binding instead of a plain one; for
        // example, a status of "C0" then lists as " aggCapable,aggEnabled".
        return std::make_unique<NewRequest2Edits1>(form);
    },
};

} // namespace

NewRequest2Edits1::NewRequest2Edits1(QWidget *form)
    : KvLldpNameListBinding(form, {Status}, KvLldpLinkAggNames)
{
}

TLLDPDot3LinkAggForm::TLLDPDot3LinkAggForm(QWidget *owner)
    : KvStatisticsDialog(owner, kLayout, 640, 560)
{
}
