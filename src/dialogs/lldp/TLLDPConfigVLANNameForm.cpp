/*
 * Configures the VLAN Name transmit table through the shared IEEE 802.1 editor, supplying only the
 * column layout and "VLAN ID" as the caption of the second index.
 */
#include "dialogs/lldp/TLLDPConfigVLANNameForm.h"

#include "views/catalogue/KvViewOptionSets.h"

namespace {

// Two index rows (port, VLAN) come before the writable transmit column, matching the editor's
// columns 0, 1 and 2.
const KvSNMPVarDesc rows[] = {
    KvIndexRow("Port Number", KvSyntax::integer),
    KvIndexRow("VLAN ID", KvSyntax::integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.1.2.1.1", "VLAN Name TX", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::B),
    KvEndRows(),
};

const KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 2,
    .buttons = KvLldpExtConfigDialog::Buttons,
    .counter = {.name = "ST_Count"},
    .fieldColumns = 1,
    .notComplete = KvLldpExtConfigDialog::RefreshRefusedText,
};

} // namespace

TLLDPConfigVLANNameForm::TLLDPConfigVLANNameForm(QWidget *owner)
    : KvLldpExtConfigDialog(owner, kLayout, "VLAN ID")
{
}
