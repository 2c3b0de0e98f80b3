/*
 * Lists the switch's IPv6 static routes, indexed by destination, prefix length, interface name and
 * next hop, and owns the edit dialog that adds routes. Hidden fields hold the route a write
 * addresses. SetRoute runs as the editor's apply function: it checks the typed values, copies them
 * into those fields, marks the row createAndGo and writes it. Delete targets the selected row
 * instead and writes destroy with only the indexes and row status. The Add button opens the editor
 * in default-route mode and stays enabled whatever the list shows.
 */
#include "dialogs/ipv6route/TIpv6StaticRouteForm.h"

#include "dialogs/ipv6route/TIpv6StaticRouteEditForm.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

using Column = TIpv6StaticRouteForm::Column;

// A route is addressed by its destination, prefix length, interface name
// (counted) and next hop.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.26.3.1.1.1", "Destination", KvSyntax::ipv6address, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.26.3.1.1.2", "Prefix Length", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.26.3.1.1.3", "Interface Name", KvSyntax::displaystr, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.26.3.1.1.4", "Next Hop", KvSyntax::ipv6address, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.26.3.1.1.5", "Metric", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.26.3.1.1.7", "Protocol", KvSyntax::displaystr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.26.3.1.1.8", "Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::D),
    KvEndRows(),
};

// The route the writes address: the one the edit dialog handed back, or the
// selected one.
constexpr KvTableField fields[] = {
    {.column = Column::Destination, .control = "DestinationValue", .constraint = "%s", .hidden = true},
    {.column = Column::PrefixLength, .control = "PrefixLengthValue", .constraint = "%s", .hidden = true},
    {.column = Column::InterfaceName, .control = "InterfaceNameValue", .constraint = "%s", .hidden = true},
    {.column = Column::NextHop, .control = "NextHopValue", .constraint = "%s", .hidden = true},
    {.column = Column::Metric, .control = "MetricValue", .constraint = "%s", .hidden = true},
    {.column = Column::Protocol, .control = "edtProtocol", .constraint = "%s", .hidden = true},
    {.column = Column::Status, .control = "StatusValue", .hidden = true},
};

// Editor values are read and copied by these column numbers (values.at, KvTakeValues), so both
// enums must give each column the same number. Status is 6 in both because the editor skips
// Protocol.
static_assert(int(TIpv6StaticRouteEditForm::Destination) == Column::Destination
              && int(TIpv6StaticRouteEditForm::PrefixLength) == Column::PrefixLength
              && int(TIpv6StaticRouteEditForm::InterfaceName) == Column::InterfaceName
              && int(TIpv6StaticRouteEditForm::NextHop) == Column::NextHop
              && int(TIpv6StaticRouteEditForm::Metric) == Column::Metric
              && int(TIpv6StaticRouteEditForm::Status) == Column::Status);

constexpr KvTableLayout kLayout{
    .title = "IPV6 Static Route Table",
    .rows = rows,
    .indexCount = 4,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAddDefault", .del = "btnDelete"},
    .rowStatusColumn = Column::Status,
    .counter = {.name = "lblCount"},
    .asynchronous = false,
    .notComplete = "Get data not complete",
};

constexpr const char *InvalidAddress = "Please input a valid IPv6 address";

// An integer within [low, high], nothing else.
bool InRange(const QString &text, int low, int high)
{
    // Example for 0 to 128: "128" passes and "129" fails; "12a" and "" fail because ok stays
    // false.
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok && value >= low && value <= high;
}

} // namespace

TIpv6StaticRouteForm::TIpv6StaticRouteForm(QWidget *owner, const QString &address)
    : KvTableDialog(owner, kLayout)
    , m_address(address)
{
    m_editor = new TIpv6StaticRouteEditForm(this);
    m_editor->SetApply([this](const KvEditorValues &values) { return SetRoute(values); });
    resize(960, 360);
    Open();
    // The editor's status list gets this table's Status choices, and Prepare later looks up
    // createAndGo among them.
    KvCopyChoices(*this, *m_editor, {Column::Status});
    if (QPushButton *add = Button(kLayout.buttons.add))
        add->setText(QStringLiteral("Add Default"));
}

void TIpv6StaticRouteForm::EditorStateChanged()
{
    // The default route can be added whatever the list shows.
    if (QPushButton *add = Button(kLayout.buttons.add))
        add->setEnabled(true);
}

void TIpv6StaticRouteForm::OpenEditor(int mode, const char *caption)
{
    // Example caption: "IPv6 Static Route(Add): " followed by the address given to the
    // constructor.
    m_editor->setWindowTitle(QString::fromUtf8(caption) + m_address);
    m_editor->Prepare(mode);
    // exec shows the editor modally and returns when it closes. This method writes nothing itself;
    // writes go through the apply function set in the constructor.
    m_editor->exec();
}

void TIpv6StaticRouteForm::Add()
{
    OpenEditor(TIpv6StaticRouteEditForm::AddDefault, "IPV6 Static Route(Add default): ");
}

void TIpv6StaticRouteForm::AddRoute()
{
    OpenEditor(TIpv6StaticRouteEditForm::AddRoute, "IPv6 Static Route(Add): ");
}

void TIpv6StaticRouteForm::Delete()
{
    if (!RowSelected())
        return void(Refuse("Choose the item first."));
    // The selected route, not what the edit dialog's fields were left with.
    TargetSelectedRow();
    SetRowStatus(KvViewOptionSets::Destroy);
    WriteRow([this](KvColumnExclusion &exclusion) {
        // Only the index columns and row status are sent, so destroy does not carry the other
        // writable values the hidden fields hold.
        KeepIndexesAndRowStatus(exclusion);
        return true;
    });
}

bool TIpv6StaticRouteForm::SetRoute(const KvEditorValues &values)
{
    const QString &destination = values.at(Column::Destination);
    const QString &prefix = values.at(Column::PrefixLength);
    const QString &nextHop = values.at(Column::NextHop);
    const QString &metric = values.at(Column::Metric);
    // Destination and prefix are checked only in AddRoute mode; in default-route mode Prepare has
    // locked them at 32 zeros and 0.
    if (m_editor->EditMode() == TIpv6StaticRouteEditForm::AddRoute) {
        if (destination.isEmpty())
            return Refuse("Please Set Destination Address");
        if (!KvIsAddressText(KvAddressType::IPv6, destination.toStdString()))
            return Refuse(InvalidAddress, m_editor->Edit(Column::Destination));
        if (prefix.isEmpty())
            return Refuse("Please Set Prefix length");
        if (!InRange(prefix, 0, 128))
            return Refuse("Prefix should between 0-128", m_editor->Edit(Column::PrefixLength));
    }
    QLineEdit *nextHopEdit = m_editor->Edit(Column::NextHop);
    if (nextHop.isEmpty())
        return Refuse("Please Set Next Hop Address");
    if (!KvIsAddressText(KvAddressType::IPv6, nextHop.toStdString()))
        return Refuse(InvalidAddress, nextHopEdit);
    // Example: destination and next hop both typed as "fe80::1" are refused here.
    if (nextHop == destination)
        return Refuse("Duplicate IP address, Please input a valid Next Hop", nextHopEdit);
    // An empty metric is allowed, and the Metric column is then left out of the write.
    const bool metricGiven = !metric.isEmpty();
    if (metricGiven && !InRange(metric, 1, 65535))
        return Refuse("Metric should between 1-65535", m_editor->Edit(Column::Metric));
    // Copies the checked values into the hidden fields, which the write reads the route from.
    KvTakeValues(*this, values);
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    WriteRow([metricGiven](KvColumnExclusion &exclusion) {
        if (!metricGiven)
            exclusion.Exclude(Column::Metric);
        return true;
    });
    return true;
}
