/*
 * Builds the CPU interface IPv6 rule dialog directly on the rule dialog: nine columns indexed by
 * profile and access ID, and a stacking port view on the last column. Its texts require the Permit
 * include box on Add and at least one port. After opening, the constructor adds a disabled Owner
 * list below the fields, fixed on ACL. SetDefaults puts Permit at position 1 and Row Status at
 * position 3 of their lists.
 */
#include "dialogs/acl/TCPUFilterIPV6RuleForm.h"

#include "dialogs/acl/KvAclOptions.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

namespace {

using KvViewOptionSets::D;

// The order matches rows. RowStatus is 7 and Port is 8, the last row, which has no field and
// belongs to the port view.
enum Column { ProfileId, AccessId, Class, FlowLabel, SourceIpv6, DestinationIpv6, Permit, RowStatus, Port };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.9.5.4.1.1", "Profile ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.5.4.1.2", "Access ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.9.5.4.1.3", "Class", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.4.1.4", "Flowlabel", KvSyntax::octetstr, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.4.1.5", "Source IPv6 Address", KvSyntax::ipv6address, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.4.1.6", "Destination IPv6 Address", KvSyntax::ipv6address, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.9.5.4.1.7", "Permit", KvSyntax::integer, KvAccess::readwrite, &KvAclOptions::CpuPermit),
    KvRow("1.3.6.1.4.1.32473.12.9.5.4.1.8", "Row Status", KvSyntax::integer, KvAccess::readwrite, &D),
    KvRow("1.3.6.1.4.1.32473.12.9.5.4.1.9", "Port", KvSyntax::bitstr, KvAccess::readwrite),
    KvEndRows(),
};

// Flow label and both addresses use %h constraints, while Class uses an %i one. Every field after
// the two indexes has an include box, named in its fourth entry.
constexpr KvTableField fields[] = {
    {ProfileId, "ProfileIDEdit", "%i{n1x200}"},
    {AccessId, "AccessEdit", "%i{n1x5}"},
    {Class, "ClassEdit", "%i{n0x255}", "cbxClass"},
    {FlowLabel, "FlowLabelEdit", "%h{l8f}", "cbxFlowLabel"},
    {SourceIpv6, "SourceIPV6Edit", "%h{l32f}", "cbxSource"},
    {DestinationIpv6, "DestIPV6Edit", "%h{l32f}", "cbxDestination"},
    {Permit, "PermitComboBox", nullptr, "cbxPermit"},
    {RowStatus, "RowComboBox", nullptr, "cbxRow"},
};

constexpr KvTableLayout kLayout{
    .title = "IPv6 Rule (CPU Interface Filtering)",
    .rows = rows,
    .indexCount = 2,
    .fields = fields,
    .buttons = {.refresh = "GetButton", .add = "AddButton", .edit = "EditButton", .del = "DeleteButton",
                .checkAll = "CheckButton", .clearChecks = "CleanCheButton", .close = "btn_Close"},
    .rowStatusColumn = RowStatus,
    .ports = {.column = Port, .stacking = true},
    .counter = {.name = "RuleCounter"},
    .fieldColumns = 2,
    .asynchronous = false,
    .growsOffStandardDpi = true,
};

// Required makes FieldChecks depend on PortChosen over the port boxes. permitRequired makes Add
// refuse unless Permit's include box is checked. editDestroyDeletes keeps its false default, so an
// Edit with destroy is written as an ordinary edit.
constexpr KvAclRuleTexts kTexts{
    .profileMissing = "Profile ID must be set.",
    .accessMissing = "Access ID must be set.",
    .checkedEmpty = "Some check field is empty",
    .duplicate = "Has already a record with the same Profile ID and Access ID. Please change eithor of them.",
    .permitColumn = Permit,
    .permitRequired = true,
    .ports = KvRulePorts::Required,
};

} // namespace

TCPUFilterIPV6RuleForm::TCPUFilterIPV6RuleForm(QWidget *owner)
    : KvAclRuleDialog(owner, kLayout, kTexts)
{
    resize(900, 680);
    Open();
    // "Owner" carries no data: shown disabled on its second item.
    auto *ownerList = new QComboBox(Content());
    ownerList->setObjectName(QStringLiteral("cbxOwner"));
    ownerList->addItems({QStringLiteral("None"), QStringLiteral("ACL")});
    ownerList->setCurrentIndex(1);
    ownerList->setEnabled(false);
    // rowCount is read after Open, so the Owner line is placed below the rows the base has already
    // filled; its label and list take grid columns 1 and 2.
    const int line = FieldGrid()->rowCount();
    FieldGrid()->addWidget(new QLabel(QStringLiteral("Owner"), Content()), line, 1);
    FieldGrid()->addWidget(ownerList, line, 2);
}

void TCPUFilterIPV6RuleForm::SetDefaults()
{
    SetPosition(Permit, 1);
    // The positions refer to the CpuPermit list for Permit and to the D list for Row Status.
    SetPosition(RowStatus, 3);
}
