/*
 * Shared checks and editing for the IP and MAC table dialogs. Clearing the editor also empties the
 * lists and port boxes, Set writes the selected row once both addresses pass, and each subclass
 * supplies only its wording for a bad IP.
 */
#include "dialogs/ipmac/KvIpMacDialog.h"

#include "panel/PortUnitFormUnit.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"

#include <QCheckBox>

#include <algorithm>

KvIpMacDialog::KvIpMacDialog(QWidget *owner, const KvTableLayout &layout)
    : KvTableDialog(owner, layout)
{
}

void KvIpMacDialog::ClearEditor()
{
    KvTableDialog::ClearEditor();
    ClearListsAndPorts();
}

void KvIpMacDialog::EditRow()
{
    if (!RowSelected() || !AddressesValid())
        return;
    WriteRow([](KvColumnExclusion &) { return true; });
}

bool KvIpMacDialog::AddressesValid()
{
    const std::string ip = Text(Ip);
    if (!KvIsDottedQuad(ip))
        return Refuse(IpRefusal(ip), Control(Ip));
    // Reached only for a valid IP, so a bad IP is reported before a bad MAC.
    return MacFieldValid(Mac, InvalidMac);
}

bool KvIpMacDialog::AnyPortChecked(int boxes) const
{
    const QList<QCheckBox *> &list = Ports()->CheckBoxList();
    // Clamped to the list's size, so asking for more boxes than the view holds looks at the whole
    // list.
    const auto end = list.begin() + std::min<qsizetype>(boxes, list.size());
    return std::any_of(list.begin(), end, [](const QCheckBox *box) { return box->isChecked(); });
}
