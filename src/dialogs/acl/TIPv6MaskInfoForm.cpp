/*
 * Builds the IPv6 profile dialog over a one-index table and adds a name, a destination mask, a
 * rule-entry count and an owner list that are shown but never bound to a row. ApplyEnabling runs
 * whenever the protocol, TCP option, UDP option or address state changes, and also from
 * EditorStateChanged. It enables each option list and port mask only where the current choices use
 * it. SelectColumns applies the same rules to the write, and also leaves out empty edits and
 * unselected lists. ClearEditor and SetDefaults use the same list positions as these two methods.
 */
#include "dialogs/acl/TIPv6MaskInfoForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

using KvViewOptionSets::D;
using KvViewOptionSets::L;

// Each enumerator is the position of its row in rows. For example, RowStatus is 5 while its
// identifier ends in .7.
enum Column { Id, Class, FlowLabel, State, SourceMask, RowStatus, Protocol, TcpOption, UdpOption, SourcePort, DestinationPort };

// List positions of the protocol type and the port options.
enum ProtocolPosition { None = 0, Tcp = 1, Udp = 2 };
// ApplyEnabling and SelectColumns both compare the TCP and UDP option positions against these
// numbers, so they must follow the order of the port option list.
enum OptionPosition { Other = 0, DstAddr = 1, SrcAddr = 2, DstSrcAddr = 3 };
// The Row Status list position that ClearEditor and SetDefaults both select.
constexpr int CreateAndGoPosition = 3;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.2", "Class", KvSyntax::integer, KvAccess::readwrite, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.3", "Flow label", KvSyntax::integer, KvAccess::readwrite, &L),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.4", "IP Address Mask State", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::Ipv6MaskState),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.5", "Source IPv6 Mask", KvSyntax::ipv6address, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.7", "Row Status", KvSyntax::integer, KvAccess::readwrite, &D),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.11", "Use Proto Type", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::Ipv6Protocol),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.12", "TCP Option", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::PortOption),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.13", "UDP Option", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::PortOption),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.14", "TCP or UDP Source Port Mask", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.2.4.1.15", "TCP or UDP Destination Port Mask", KvSyntax::octetstr, KvAccess::readwrite),
    KvEndRows(),
};

// No entry names an include box. Entries without a constraint are lists, which SelectColumns tests
// by position instead of by text.
constexpr KvTableField fields[] = {
    {Id, "edtMaskID", "%i{n1x512l3}"},
    {Class, "cbxMaskClass"},
    {FlowLabel, "cbxMaskFlowlabel"},
    {State, "cbxMaskState"},
    {SourceMask, "edtSrcMask", "%h{l32}"},
    {RowStatus, "cbxStatus"},
    {Protocol, "ProtoTypeCombo"},
    {TcpOption, "TCPOptionCombo"},
    {UdpOption, "UDPOptionCombo"},
    {SourcePort, "SourcePortEdit", "%s{l4f}"},
    {DestinationPort, "DstPortEdit", "%s{l4f}"},
};

// indexCount 1 makes Profile ID, the single notaccess row, the whole index. No port panel is
// configured.
constexpr KvTableLayout kLayout{
    .title = "IPv6 Mask Information",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .del = "DeleteButton", .close = "CloseButton"},
    .rowStatusColumn = RowStatus,
    .counter = {.name = "Static"},
};

// Only the duplicate-ID text is given here. The missing-ID message is refused directly in
// ChecksBeforeDuplicate.
constexpr KvAclProfileTexts kTexts{
    .duplicate = "There is already a record with the same IPv6 Mask ID. Please modify it.",
};

// Enabled fields take the window colour, disabled ones the button face.
void setFieldEnabled(QWidget *field, bool enabled)
{
    // A null control is ignored, so the caller need not check the result of Control().
    if (!field)
        return;
    field->setEnabled(enabled);
    QPalette palette = field->palette();
    // The colour comes from the application palette rather than the field's own, so the disabled
    // look matches the button face everywhere.
    palette.setColor(QPalette::Base, QApplication::palette().color(enabled ? QPalette::Base : QPalette::Button));
    field->setPalette(palette);
}

} // namespace

TIPv6MaskInfoForm::TIPv6MaskInfoForm(QWidget *owner)
    : KvAclProfileDialog(owner, kLayout, kTexts)
{
    // The flag is set before Open.
    m_rereadAfterFailedDelete = true;
    // The unbound controls must exist before Open, because ClearEditor, SetDefaults and
    // EditorStateChanged dereference m_name and m_owner without null checks.
    AddUnboundControls();
    for (int column : {Protocol, TcpOption, UdpOption, State})
        connect(List(column), &QComboBox::currentIndexChanged, this, [this] { ApplyEnabling(); });
    resize(760, 560);
    Open();
}

// Each control goes below the last grid row, two per line. Slot `at` lands on line `line + at /
// 2`, with its label in grid column 1 or 4 and its control in column 2 or 5. For example, slot 3
// (Owner) takes line+1, columns 4 and 5.
void TIPv6MaskInfoForm::AddUnboundControls()
{
    // Shown beside the bound fields; they carry nothing to the device.
    QGridLayout *grid = FieldGrid();
    // Reading the row count first appends these controls after the bound fields.
    const int line = grid->rowCount();
    auto place = [&](int at, const char *caption, QWidget *control) {
        auto *label = new QLabel(QString::fromUtf8(caption), Content());
        label->setBuddy(control);
        grid->addWidget(label, line + at / 2, (at % 2) * 3 + 1);
        grid->addWidget(control, line + at / 2, (at % 2) * 3 + 2);
    };
    m_name = new QLineEdit(Content());
    m_name->setObjectName(QStringLiteral("NameEdit"));
    place(0, "IPv6 Mask Name", m_name);
    m_destinationMask = new QLineEdit(Content());
    m_destinationMask->setObjectName(QStringLiteral("edtDstMask"));
    place(1, "Destination Mask", m_destinationMask);
    // The entries field is disabled and not stored in a member, so nothing in this class writes to
    // it.
    auto *entries = new QLineEdit(Content());
    entries->setObjectName(QStringLiteral("EntiesEdit"));
    entries->setEnabled(false);
    place(2, "Unused Rule Entries", entries);
    m_owner = new QComboBox(Content());
    m_owner->setObjectName(QStringLiteral("cbxOwner"));
    // The two items make SetDefaults' index 1 select "ACL".
    m_owner->addItems({QStringLiteral("None"), QStringLiteral("ACL")});
    m_owner->setEnabled(false);
    place(3, "Owner", m_owner);
}

void TIPv6MaskInfoForm::ClearEditor()
{
    // The base clears first, so the positions set here are the ones that remain.
    KvAclProfileDialog::ClearEditor();
    m_name->clear();
    m_destinationMask->clear();
    // Position -1 leaves these lists unselected, which makes SelectColumns leave them out of the
    // write.
    for (int column : {Class, FlowLabel, Protocol, TcpOption, UdpOption, State})
        SetPosition(column, -1);
    SetPosition(RowStatus, CreateAndGoPosition);
}

void TIPv6MaskInfoForm::SetDefaults()
{
    const std::pair<int, int> defaults[] = {
        {Class, 1}, {FlowLabel, 1}, {State, 0}, {RowStatus, CreateAndGoPosition}, {Protocol, None},
        {TcpOption, Other}, {UdpOption, Other},
    };
    for (const auto &[column, position] : defaults)
        SetPosition(column, position);
    // The owner list is unbound, so its default is set here rather than through SetPosition.
    m_owner->setCurrentIndex(1);
}

void TIPv6MaskInfoForm::EditorStateChanged()
{
    // While a row is selected, the name and Row Status cannot be edited.
    m_name->setEnabled(!RowSelected());
    Control(RowStatus)->setEnabled(!RowSelected());
    ApplyEnabling();
}

void TIPv6MaskInfoForm::ApplyEnabling()
{
    // SetPosition on an option list emits currentIndexChanged, which is connected back to this
    // method. The flag stops that re-entry, so the body runs once per change.
    if (m_applying)
        return;
    m_applying = true;
    const int protocol = Position(Protocol);
    setFieldEnabled(Control(TcpOption), protocol == Tcp);
    setFieldEnabled(Control(UdpOption), protocol == Udp);
    // Only the option list of the chosen protocol keeps its value; the other is reset to Other.
    // With protocol None neither list is reset, though both are disabled.
    if (protocol == Tcp)
        SetPosition(UdpOption, Other);
    else if (protocol == Udp)
        SetPosition(TcpOption, Other);
    // For example, with Udp and UDP option DstAddr, the option is 1: Destination Port is enabled
    // and Source Port disabled. With None the option is -1, and both port masks are disabled.
    const int option = protocol == Tcp ? Position(TcpOption) : protocol == Udp ? Position(UdpOption) : -1;
    setFieldEnabled(Control(DestinationPort), option == DstAddr || option == DstSrcAddr);
    setFieldEnabled(Control(SourcePort), option == SrcAddr || option == DstSrcAddr);
    // The source mask accepts input only at address state position 1.
    setFieldEnabled(Control(SourceMask), Position(State) == 1);
    m_applying = false;
}

bool TIPv6MaskInfoForm::ChecksBeforeDuplicate()
{
    // An empty ID stops the add here, and the result of Refuse becomes the return value.
    return !Text(Id).empty() || Refuse("IPv6 Mask ID must be set.", Control(Id));
}

bool TIPv6MaskInfoForm::SelectColumns(KvColumnExclusion &exclusion)
{
    // A list without a selection and an empty mask have no value to send
    // (an empty mask would go out as a null the device refuses); no address
    // state counts as other, no protocol type as none.
    for (const KvTableField &field : Layout().fields)
        if (field.column != RowStatus && (field.constraint ? Text(field.column).empty() : Position(field.column) < 0))
            exclusion.Exclude(field.column);
    // An address state of other or none sends neither the state nor the source mask.
    if (Position(State) <= 0) {
        exclusion.Exclude(State);
        exclusion.Exclude(SourceMask);
    }
    const int protocol = Position(Protocol);
    // With no protocol type, the whole protocol block goes, including the protocol itself.
    if (protocol <= None) {
        for (int column : {Protocol, TcpOption, UdpOption, SourcePort, DestinationPort})
            exclusion.Exclude(column);
    } else {
        // Only the chosen protocol's option is written, matching the list that ApplyEnabling keeps
        // enabled.
        exclusion.Exclude(protocol == Tcp ? UdpOption : TcpOption);
        // For example, with Tcp and TCP option SrcAddr, UdpOption and Destination Port are left
        // out. With Other or an unselected option, both port masks go.
        switch (Position(protocol == Tcp ? TcpOption : UdpOption)) {
        case DstAddr:
            exclusion.Exclude(SourcePort);
            break;
        case SrcAddr:
            exclusion.Exclude(DestinationPort);
            break;
        case DstSrcAddr:
            break;
        default:
            exclusion.Exclude(SourcePort);
            exclusion.Exclude(DestinationPort);
        }
    }
    // Row Status is written with read-write access whatever the steps above left out.
    exclusion.Force(RowStatus, KvAccess::readwrite);
    // Always true, so this dialog never cancels a write at this step.
    return true;
}
