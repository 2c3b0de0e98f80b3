/*
 * Router ports dialog shared by IGMP and MLD. It adds a read-only VID text under the fields, opens
 * and reads the table, and writes the whole selected row on "Set". After each finished read and
 * each editor change, the boxes for learned ports are disabled, while the static and forbidden
 * port boxes are enabled after a read.
 */
#include "dialogs/igmp/KvRouterPortsDialog.h"

#include "snmp/KvRequestSteps.h"

namespace {

constexpr KvSnoopingText texts[] = {
    {KvRouterPortsDialog::Vlan, "VID", "VIDText"},
};

} // namespace

KvRouterPortsDialog::KvRouterPortsDialog(QWidget *owner, const KvTableLayout &layout,
                                         const KvSnoopingBehaviour &behaviour, bool checkReady)
    : KvSnoopingDialog(owner, layout, behaviour)
    , m_checkReady(checkReady)
{
    AddStaticTexts(texts);
    resize(760, 600);
    OpenAndRead();
}

void KvRouterPortsDialog::EditRow()
{
    // With checkReady, RequireLoaded also refuses while a read has not finished; in both cases a
    // row must be selected.
    if (!RowSelected() || (m_checkReady && !RequireLoaded()))
        return;
    // Nothing is excluded, so the write sends the selected row as the editor holds it.
    WriteRow([](KvColumnExclusion &) { return true; });
}

void KvRouterPortsDialog::ReadDone()
{
    SetBoxesEnabled(PortsOf(Static), true);
    SetBoxesEnabled(PortsOf(Forbidden), true);
    SetBoxesEnabled(PortsOf(Dynamic), false);
}

void KvRouterPortsDialog::EditorStateChanged()
{
    // Learned ports are the switch's to change.
    SetBoxesEnabled(PortsOf(Dynamic), false);
}
