/*
 * Shared base of the static unicast and multicast filter dialogs. It opens the table, sets up the
 * list columns, and resets the hidden receive port to 0 whenever the editor is cleared. Entries
 * are written through the status column: "permanent" stores the whole row from the fields, and
 * "invalid" is sent with only the index and row status columns to remove the entry.
 */
#include "dialogs/filtering/KvStaticFilterDialog.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvOptionList.h"

#include <QLineEdit>

namespace {

// Combo box positions follow the order of these rows, so "invalid" (2) is position 0 and
// "permanent" (3) is position 1.
const KvOptionRow statusRows[] = {{2, "invalid"}, {3, "permanent"}, {0, nullptr}};
constexpr int InvalidPosition = 0;
constexpr int PermanentPosition = 1;

} // namespace

const KvOptionList KvStaticFilterDialog::StatusOptions(statusRows);

KvStaticFilterDialog::KvStaticFilterDialog(QWidget *owner, const KvTableLayout &layout)
    : KvTableDialog(owner, layout)
{
    resize(780, 620);
    Open();
    // One column per row, the receive port among them with width 0.
    Binding().SetListColumns({{Vlan, false}, {Mac, false}, {ReceivePort, true}, {PortList, false}, {Status, false}});
}

void KvStaticFilterDialog::ClearEditor()
{
    KvTableDialog::ClearEditor();
    ClearListsAndPorts();
    // An edit for the receive port holds 0 after a clear, which is the receive port of a new
    // entry.
    if (QLineEdit *receivePort = Edit(ReceivePort))
        receivePort->setText(QStringLiteral("0"));
}

bool KvStaticFilterDialog::EntryAddressed()
{
    // The MAC check runs only when the index fields are filled, so at most one refusal is shown.
    return IndexFieldsFilled(FillVlanAndMac) && MacFieldValid(Mac, InvalidMac);
}

void KvStaticFilterDialog::WritePermanent()
{
    // The status is set before the idle check, so a refused write still leaves "permanent"
    // selected in the status field.
    SetPosition(Status, PermanentPosition);
    if (!RequireIdle(Binding(), Layout().notComplete))
        return;
    WriteRow([](KvColumnExclusion &) { return true; });
}

void KvStaticFilterDialog::WriteInvalid()
{
    SetPosition(Status, InvalidPosition);
    if (!RequireIdle(Binding(), Layout().notComplete))
        return;
    // Only the indexes and the row status stay in the write, so the port list is not sent when an
    // entry is removed.
    WriteRow([this](KvColumnExclusion &exclusion) {
        KeepIndexesAndRowStatus(exclusion);
        return true;
    });
}
