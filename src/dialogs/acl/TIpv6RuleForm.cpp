/*
 * Builds the IPv6 rule dialog over a two-index table. It adds six controls that are placed in the
 * same grid but bound to no row: a destination address, RX rate, a TOS state and value, an owner
 * list and a VLAN-based VID. The Enable Priority and Protocol lists enable or disable their
 * dependent fields through PriorityChosen and ProtocolChosen. ValueChecks refuses some
 * combinations of bound and unbound include boxes. SelectColumns drops the priority values when
 * Enable Priority is not part of the write or reads "disabled". The table is read asynchronously,
 * with a stop button, and Close also calls Stop().
 */
#include "dialogs/acl/TIpv6RuleForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "panel/PortUnitFormUnit.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using KvViewOptionSets::A;
using KvViewOptionSets::D;

// Each enumerator is the position of its row in rows. For example, RowStatus is 10 while its
// identifier ends in .12, so both lists must change together.
enum Column {
    RuleId, AccessId, Class, FlowLabel, SourceIpv6, EnablePriority, Priority, ReplacePriority, Permit, Port,
    RowStatus, EnableReplaceDscp, ReplaceDscp, Protocol, SourcePort, DestinationPort, MaskSourceIpv6,
    MaskSourcePort, MaskDestinationPort,
};

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.2", "Access ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.3", "Class", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.4", "Flow label", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.5", "Source IPv6 Address", KvSyntax::ipv6address, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.7", "Enable Priority", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.8", "Priority", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.9", "Replace Priority", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.10", "Permit", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::Permit),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.11", "Port", KvSyntax::bitstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.12", "Row Status", KvSyntax::integer, KvAccess::readwrite, &D),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.15", "Enable Replace DSCP", KvSyntax::integer, KvAccess::readwrite, &A),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.16", "Replace DSCP", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.20", "Protocol", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::Ipv6Protocol),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.21", "Source Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.22", "Destination Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.23", "Mask Sourec IPv6 Address", KvSyntax::ipv6address, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.25", "Mask Source Port", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.3.4.1.26", "Mask Destination Port", KvSyntax::octetstr, KvAccess::readwrite),
    KvEndRows(),
};

// Entries with a nullptr constraint are lists. Port has no entry because the layout's port panel
// carries it.
constexpr KvTableField fields[] = {
    {RuleId, "edtRuleID", "%i{n1x512l3}"},
    {AccessId, "edtRuleAccessID", "%i{n1x65535l5}"},
    {Class, "edtRuleClass", "%i{n0x255l3}", "cbxRuleClass"},
    {FlowLabel, "edtRuleFlowlabel", "%s", "cbxRuleFlowlabel"},
    {SourceIpv6, "edtRuleSrcIpv6addr", "%s{l32}", "cbxRuleSrcIpv6addr"},
    {EnablePriority, "PriorityComboBox", nullptr, "cbxEnablePriority"},
    {Priority, "PriorityEdit", "%i{n0x7l1}", "cbxPriority"},
    {ReplacePriority, "ReplaceComboBox", nullptr, "cbxReplacePriority"},
    {Permit, "PermitComboBox", nullptr, "cbxPermit"},
    {RowStatus, "RowComboBox", nullptr, "cbxRow"},
    {EnableReplaceDscp, "EnableReplaceDSCPComboBox", nullptr, "cbxEnableReplaceDSCP"},
    {ReplaceDscp, "DSCPEdit", "%i{n0x63l2}", "cbxEnableDSCPValue"},
    {Protocol, "RuleProtoCombox", nullptr, "RuleProtoChx"},
    {SourcePort, "SrcPortEdit", "%i{n0x65535l5}", "SrcPortChx"},
    {DestinationPort, "DesPortEdit", "%i{n0x65535l5}", "DesPortChx"},
    {MaskSourceIpv6, "edt_MaskSrcIp", "%s{l32f}", "chk_MaskSrcIp"},
    {MaskSourcePort, "edt_MaskSrcPort", "%s{l4f}", "chk_MaskSrcPort"},
    {MaskDestinationPort, "edt_MaskDstPort", "%s{l4f}", "chk_MaskDstPort"},
};

// Shared by kLayout and AddUnboundFields, so the unbound controls continue the same slot
// arithmetic as the bound ones.
constexpr int FieldColumns = 3;

// asynchronous true pairs with the stop button and the notComplete text for a read that does not
// finish.
constexpr KvTableLayout kLayout{
    .title = "IPv6 Rule",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .del = "DeleteButton", .checkAll = "AddCheckButton",
                .clearChecks = "btnClearChecks", .stop = "StopButton", .close = "btnClose"},
    .rowStatusColumn = RowStatus,
    .ports = {.column = Port},
    .counter = {.name = "RuleCounter"},
    .fieldColumns = FieldColumns,
    .asynchronous = true,
    .notComplete = "Get data not complete!",
};

// permitRequired is set here and not in the IPv4 rule texts.
constexpr KvAclRuleTexts kTexts{
    .profileMissing = "Rule ID must be set.",
    .accessMissing = "Rule Access ID must be set.",
    .checkedEmpty = "Some checked field is empty",
    .duplicate = "Has already a record with the same IPv6 Rule ID and Access ID. Please change eithor of them.",
    .permitColumn = Permit,
    .permitRequired = true,
};

// Used both as the TOS list items and in the comparisons with the Enable Priority text, so the two
// cannot drift apart.
constexpr const char *Enabled = "enabled";
constexpr const char *Disabled = "disabled";

} // namespace

TIpv6RuleForm::TIpv6RuleForm(QWidget *owner)
    : KvAclRuleDialog(owner, kLayout, kTexts)
{
    resize(1000, 690);
    // The unbound controls are created before Open, since ClearEditor dereferences them without
    // null checks.
    AddUnboundFields();
    connect(List(EnablePriority), &QComboBox::currentIndexChanged, this, [this] { PriorityChosen(); });
    connect(List(Protocol), &QComboBox::currentIndexChanged, this, [this] { ProtocolChosen(); });
    // Close stops a write that is waited for first.
    connect(Button(kLayout.buttons.close), &QPushButton::clicked, this, [this] { Stop(); });
    Open();
}

void TIpv6RuleForm::AddUnboundFields()
{
    QGridLayout *grid = FieldGrid();
    int at = int(std::size(fields));
    auto place = [&](QCheckBox *box, const QString &caption, QWidget *control) {
        const int line = at / FieldColumns;
        const int column = (at % FieldColumns) * 3;
        ++at;
        // Owner passes no box, so its box column stays empty.
        if (box)
            grid->addWidget(box, line, column);
        auto *label = new QLabel(caption, Content());
        label->setBuddy(control);
        grid->addWidget(label, line, column + 1);
        grid->addWidget(control, line, column + 2);
    };
    // All three helpers parent the new control to Content() and give it the object name passed in.
    auto box = [this](const char *name) {
        auto *created = new QCheckBox(Content());
        created->setObjectName(QString::fromUtf8(name));
        return created;
    };
    auto edit = [this](const char *name) {
        auto *created = new QLineEdit(Content());
        created->setObjectName(QString::fromUtf8(name));
        return created;
    };
    auto list = [this](const char *name) {
        auto *created = new QComboBox(Content());
        created->setObjectName(QString::fromUtf8(name));
        return created;
    };

    m_destinationBox = box("cbxRuleDstIpv6addr");
    m_destination = edit("edtRuleDstIpv6addr");
    // The limit allows 32 characters, the same length constraint as the source address field.
    m_destination->setMaxLength(32);
    place(m_destinationBox, QStringLiteral("Destination IPv6 Address"), m_destination);
    m_rxRateBox = box("cbxRxRate");
    m_rxRate = edit("RxRateEdit");
    place(m_rxRateBox, QStringLiteral("RX Rate"), m_rxRate);
    m_tosStateBox = box("cbxEnableReplaceTos");
    m_tosState = list("EnableReplaceTosComboBox");
    m_tosState->addItems({QString::fromUtf8(Enabled), QString::fromUtf8(Disabled)});
    place(m_tosStateBox, QStringLiteral("Enable Replace TOS"), m_tosState);
    m_tosValueBox = box("cbxReplaceTos");
    m_tosValue = edit("TosEdit");
    place(m_tosValueBox, QStringLiteral("Replace TOS"), m_tosValue);
    m_owner = list("OwnerComboBox");
    // The owner list gets no items and stays disabled.
    m_owner->setEnabled(false);
    place(nullptr, QStringLiteral("Owner"), m_owner);
    m_vlanBased = box("chkVlanBasedVid");
    m_vid = edit("VidEdit");
    // The VID edit stays disabled until the VLAN-based box is checked.
    m_vid->setEnabled(false);
    place(m_vlanBased, QStringLiteral("VLAN Based VID"), m_vid);
    connect(m_vlanBased, &QCheckBox::toggled, this, [this](bool checked) { VlanBasedVidToggled(checked); });
}

void TIpv6RuleForm::ClearEditor()
{
    // The base clears first, then the unbound controls are reset, because the base knows nothing
    // of them.
    KvAclRuleDialog::ClearEditor();
    for (QCheckBox *box : {m_destinationBox, m_rxRateBox, m_tosStateBox, m_tosValueBox, m_vlanBased})
        box->setChecked(false);
    for (QLineEdit *edit : {m_destination, m_rxRate, m_tosValue, m_vid})
        edit->clear();
    m_tosState->setCurrentIndex(-1);
    // If one of these positions changes, the connected PriorityChosen or ProtocolChosen runs and
    // adjusts the dependent fields.
    SetPosition(EnableReplaceDscp, 1);
    SetPosition(EnablePriority, 1);
    SetPosition(ReplacePriority, 1);
    SetPosition(Permit, 1);
    SetPosition(Protocol, 1);
    SetPosition(RowStatus, 3);
}

void TIpv6RuleForm::PriorityChosen()
{
    const std::string text = Text(EnablePriority);
    // Any other text, such as the empty text of an unselected list, leaves the fields as they are.
    if (text != Enabled && text != Disabled)
        return;
    const bool enabled = text == Enabled;
    for (int column : {Priority, ReplacePriority}) {
        // The include boxes are unchecked on every choice, including "enabled", so the priority
        // values have to be ticked again.
        Include(column)->setChecked(false);
        Include(column)->setEnabled(enabled);
        Control(column)->setEnabled(enabled);
    }
}

void TIpv6RuleForm::ProtocolChosen()
{
    // An unselected protocol list changes nothing.
    if (Position(Protocol) < 0)
        return;
    const bool ports = Text(Protocol) != "none";
    for (int column : {SourcePort, DestinationPort}) {
        // With "none", the port values are unchecked and cleared as well as disabled. Choosing
        // another protocol enables them but leaves them unchecked.
        if (!ports) {
            Include(column)->setChecked(false);
            Edit(column)->clear();
        }
        Include(column)->setEnabled(ports);
        Control(column)->setEnabled(ports);
    }
}

void TIpv6RuleForm::VlanBasedVidToggled(bool checked)
{
    // The VID is cleared on every toggle, in both directions.
    m_vid->clear();
    m_vid->setEnabled(checked);
    if (checked) {
        // Checking the box ticks every port and then locks the panel; unchecking clears every port
        // and unlocks it.
        for (QCheckBox *port : Ports()->CheckBoxList())
            port->setChecked(true);
    } else {
        Ports()->ClearAll();
    }
    Ports()->setEnabled(!checked);
}

bool TIpv6RuleForm::ValueChecks()
{
    // The flow label is checked as hex with 8 as the length argument, and the source address with
    // 32. A failure returns false before the combination rules run.
    if (!CheckedHex(FlowLabel, 8, "Invalid data!") || !CheckedHex(SourceIpv6, 32, "Invalid Ipv6 Address value"))
        return false;
    // The source address include box and the unbound destination box cannot both be checked.
    if (Included(SourceIpv6) && m_destinationBox->isChecked())
        return Refuse("Can not support Source IP and Destination IP both", m_destinationBox);
    // Any ticked DSCP box together with any ticked TOS box is refused. For example, Replace DSCP
    // ticked with the TOS value box checked gives the message, with focus on the TOS state box.
    const bool dscp = Included(EnableReplaceDscp) || Included(ReplaceDscp);
    const bool tos = m_tosStateBox->isChecked() || m_tosValueBox->isChecked();
    if (dscp && tos)
        return Refuse("Only Can Set Replace DSCP or Replace Tos Each Time!", m_tosStateBox);
    return true;
}

void TIpv6RuleForm::SelectColumns(KvColumnExclusion &exclusion)
{
    // The priority values are left out when Enable Priority is unticked or reads "disabled". Any
    // other text keeps them.
    if (!Included(EnablePriority) || Text(EnablePriority) == Disabled) {
        exclusion.Exclude(Priority);
        exclusion.Exclude(ReplacePriority);
    }
}
