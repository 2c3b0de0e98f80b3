/*
 * Manages the IGMP multicast VLAN table. Add creates a VLAN from its ID, name and settings with
 * createAndGo, leaving its four port lists out. Set writes the selected row with its ports, and
 * Delete destroys it. Reads and writes need the dialog to be ready. closeNeedsReady also refuses
 * closing until the read has ended. Source IP and State are usable only with a row selected. Empty
 * optional values are left out of Add and Set.
 */
#include "dialogs/igmp/TISMVLANForm.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using namespace KvSyntax;
using Column = TISMVLANForm::Column;
constexpr uint32_t rw = KvAccess::readwrite;

// The order of the rows gives the Column numbers; Row Status is the eighth.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.1", "VLAN ID", integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.2", "VLAN Name", displaystr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.3", "Source Port", bitstr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.4", "Member Port", bitstr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.5", "Tag Member Port", bitstr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.6", "State", integer, rw, &KvViewOptionSets::A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.7", "Replace Source IP", ipaddress, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.8", "Row Status", integer, rw, &KvViewOptionSets::D),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.9", "Untag Source Port", bitstr, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.10", "Remap Priority", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.11", "Replace Priority", integer, rw, &KvViewOptionSets::A),
    KvEndRows(),
};

// The port lists are not fields; they are edited on the port pages below.
constexpr KvTableField fields[] = {
    {.column = Column::Vlan, .control = "VLANIDEdit", .constraint = "%s"},
    {.column = Column::Name, .control = "VLANNameEdit", .constraint = "%s"},
    {.column = Column::State, .control = "VLANStateList", .caption = "VLAN State"},
    {.column = Column::SourceIp, .control = "ReplaceSourceIPEdit", .constraint = "%s{l16}"},
    {.column = Column::RemapPriority, .control = "RemapPriorityEdit", .constraint = "%i{n-1x7l2}"},
    {.column = Column::ReplacePriority, .control = "ReplacePriorityList"},
    {.column = Column::RowStatus, .control = "RowStatusList", .hidden = true},
};

constexpr KvTablePortPage pages[] = {
    {Column::SourcePorts, "Source Ports"},
    {Column::MemberPorts, "Member Ports"},
    {Column::TagMemberPorts, "Tag Member Port"},
    {Column::UntagSourcePorts, "Untag Source Port"},
};

constexpr KvTableLayout kLayout{
    .title = "IGMP Multicast VLAN Table",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .edit = "btnSet", .del = "btnDelete", .stop = "btnStop",
                .close = "btnClose", .editCaption = "Set"},
    .rowStatusColumn = Column::RowStatus,
    .ports = {.pages = pages},
    .counter = {.name = "lblCount", .caption = "Samples"},
};

// No refresh refusal is set, so a Refresh while not ready does nothing; writes and closing are
// refused with the default running-read text.
constexpr KvSnoopingBehaviour behaviour{.closeNeedsReady = true};

// Position of "disabled" in an enabled/disabled list.
constexpr int Disabled = 1;

} // namespace

TISMVLANForm::TISMVLANForm(QWidget *owner)
    : KvSnoopingDialog(owner, kLayout, behaviour)
{
    resize(820, 660);
    OpenAndRead();
}

void TISMVLANForm::SetDefaults()
{
    // New rows start from createAndGo.
    SetRowStatus(KvViewOptionSets::CreateAndGo);
}

void TISMVLANForm::EditorStateChanged()
{
    const bool selected = RowSelected();
    // When no tab widget has this name, only the two controls below change.
    if (auto *pages = findChild<QTabWidget *>(QStringLiteral("PortPageControl")))
        // Last to first, so that the first page stays the current one.
        for (int page = pages->count() - 1; page >= 0; --page)
            pages->setTabEnabled(page, selected);
    // Without a selected row, Source IP and State cannot be edited.
    Control(Column::SourceIp)->setEnabled(selected);
    Control(Column::State)->setEnabled(selected);
}

bool TISMVLANForm::SelectOptional(KvColumnExclusion &exclusion)
{
    const std::string sourceIp = Text(Column::SourceIp);
    // For example, "10.0.0" is refused, while an empty Source IP passes and is left out.
    if (!sourceIp.empty() && !KvIsDottedQuad(sourceIp))
        return Refuse("Please input a valid ip", Control(Column::SourceIp));
    // Empty values are excluded, so the write leaves them as the switch has them.
    if (sourceIp.empty())
        exclusion.Exclude(Column::SourceIp);
    if (Text(Column::State).empty())
        exclusion.Exclude(Column::State);
    if (Text(Column::RemapPriority).empty())
        exclusion.Exclude(Column::RemapPriority);
    return true;
}

void TISMVLANForm::Add()
{
    if (!RequireLoaded())
        return;
    // With no entry chosen, "disabled" is selected so that Add always sends a Replace Priority.
    if (Position(Column::ReplacePriority) < 0)
        SetPosition(Column::ReplacePriority, Disabled);
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    // The checks run inside the write's column selection, after the row status is set.
    WriteRow([this](KvColumnExclusion &exclusion) {
        // The ID becomes the row's instance: one whole number, whose range
        // is the switch's to judge.
        if (!KvIsWholeNumberIn(Text(Column::Vlan), 0, 4294967295LL))
            return Refuse("Please specify VLAN ID", Control(Column::Vlan));
        if (Text(Column::Name).empty())
            return Refuse("Please specify VLAN Name", Control(Column::Name));
        // The port lists go out with a Set once the VLAN exists.
        for (int ports : {Column::SourcePorts, Column::MemberPorts, Column::TagMemberPorts, Column::UntagSourcePorts})
            exclusion.Exclude(ports);
        return SelectOptional(exclusion);
    });
}

void TISMVLANForm::EditRow()
{
    if (!RowSelected() || !RequireLoaded())
        return;
    // Unlike Add, the port lists go out; only empty optional values are excluded.
    WriteRow([this](KvColumnExclusion &exclusion) { return SelectOptional(exclusion); });
}

void TISMVLANForm::Delete()
{
    if (!RowSelected() || !RequireLoaded())
        return;
    // The selected VLAN is destroyed only when a row is selected and the dialog is ready.
    WriteDestroy();
}
