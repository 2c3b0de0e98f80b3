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
    // An address is at most 15 characters: a longer text that passes on its
    // first 15 would be sent whole and address another row.
    const std::string ip = Text(Ip);
    if (ip.size() > 15 || !KvIsDottedQuad(ip))
        return Refuse(IpRefusal(ip), Control(Ip));
    return MacFieldValid(Mac, InvalidMac);
}

bool KvIpMacDialog::AnyPortChecked(int boxes) const
{
    const QList<QCheckBox *> &list = Ports()->CheckBoxList();
    const auto end = list.begin() + std::min<qsizetype>(boxes, list.size());
    return std::any_of(list.begin(), end, [](const QCheckBox *box) { return box->isChecked(); });
}
