/*
 * Edits the table of syslog hosts: index, IP address, facility, severity, UDP port, state and row
 * status. The table dialog builds the list and editor from the row and field tables and runs its
 * requests asynchronously. Add checks the index, address and port, marks the row createAndGo and
 * writes only the optional columns that were filled. Set rewrites the selected row after the same
 * address and port checks, and Delete goes through WriteDestroy. Clearing the editor also leaves
 * the four lists with no entry chosen.
 */
#include "dialogs/logging/TSystemLogServerForm.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>

namespace {

// Values 0 to 7 stand for local0 to local7, and each list ends with a row that has no name.
const KvOptionRow facilityRows[] = {{0, "local0"}, {1, "local1"}, {2, "local2"}, {3, "local3"}, {4, "local4"},
                                    {5, "local5"}, {6, "local6"}, {7, "local7"}, {0, nullptr}};
const KvOptionRow severityRows[] = {{1, "all"}, {2, "warning"}, {3, "informational"}, {0, nullptr}};
const KvOptionList facility(facilityRows);
const KvOptionList severity(severityRows);

// These are positions in the rows table, and the fields and the loops in Add and ClearEditor name
// columns by them.
enum Column { Index, Address, Facility, Severity, UdpPort, State, RowStatus };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.12.2.1.1", "Server Index", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.12.2.1.2", "IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.12.2.1.3", "Facility", KvSyntax::integer, KvAccess::readwrite, &facility),
    KvRow("1.3.6.1.4.1.32473.12.12.2.1.4", "Severity", KvSyntax::integer, KvAccess::readwrite, &severity),
    KvRow("1.3.6.1.4.1.32473.12.12.2.1.5", "UDP Port", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.12.2.1.6", "State", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::C),
    KvRow("1.3.6.1.4.1.32473.12.12.2.1.7", "Row Status", KvSyntax::integer, KvAccess::readwrite, &KvViewOptionSets::E),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {Index, "ServerIndexEdit", "%i{n1x4}", nullptr, "Server Index"},
    {Address, "ServerIPEdit", "%s", nullptr, "Server IP Address"},
    {Facility, "FacilityComboBox", nullptr, nullptr, "Server Facility"},
    {Severity, "SeverityComboBox", nullptr, nullptr, "Server Severity"},
    {UdpPort, "UDPPortEdit", "%i", nullptr, "Server UDP Port"},
    {State, "StateComboBox", nullptr, nullptr, "Server State"},
    {RowStatus, "RowStatusComboBox", nullptr, nullptr, "Row Status"},
};

constexpr KvTableLayout kLayout{
    .title = "System Log Host Table",
    .rows = rows,
    .indexCount = 1,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .add = "btnAdd", .edit = "btnSet", .del = "btnDelete", .close = "btnClose",
                .editCaption = "Set"},
    .rowStatusColumn = RowStatus,
    .ports = {},
    .counter = {.name = "ST_Count"},
    .asynchronous = true,
};

// The one port allowed outside the range from LowestPort to HighestPort.
constexpr int DefaultPort = 514;
constexpr int LowestPort = 6000;
constexpr int HighestPort = 65535;

} // namespace

TSystemLogServerForm::TSystemLogServerForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
{
    resize(640, 460);
    Open();
}

bool TSystemLogServerForm::ValidPort(const std::string &text)
{
    // There are two range checks: 514 alone, or 6000 to 65535. So 514 and 6000 pass, while 515 and
    // 5999 fail.
    return KvIsWholeNumberIn(text, DefaultPort, DefaultPort) || KvIsWholeNumberIn(text, LowestPort, HighestPort);
}

void TSystemLogServerForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    // Position -1 leaves each list with no entry chosen, instead of keeping the previous row's
    // choice.
    for (int column : {Facility, Severity, State, RowStatus})
        SetPosition(column, -1);
}

bool TSystemLogServerForm::AddressAndPortValid()
{
    if (!KvIsDottedQuad(Text(Address)))
        return Refuse("Please input a valid ip", Control(Address));
    const std::string port = Text(UdpPort);
    // An empty port passes, which lets Add leave that column out of the write. Otherwise ValidPort
    // decides, and a failure is refused against the port field.
    return port.empty() || ValidPort(port) || Refuse(BadPortText, Control(UdpPort));
}

void TSystemLogServerForm::Add()
{
    // The checks run in this order, and the first one that fails is refused against its own field.
    if (Text(Index).empty())
        return void(Refuse("Server Index must be set", Control(Index)));
    // IsListed looks for the index among the rows the binding holds, so a duplicate index is
    // refused before any write.
    if (IsListed(Binding(), Index, Text(Index)))
        return void(Refuse("This Index has already existed. Please Change Server Index.", Control(Index)));
    if (Text(Address).empty())
        return void(Refuse("Server IP Address must be set", Control(Address)));
    if (!AddressAndPortValid())
        return;
    SetRowStatus(KvViewOptionSets::CreateAndGo);
    WriteRow([this](KvColumnExclusion &exclusion) {
        // Empty optional columns are dropped from the write, while the index, address and row
        // status stay in.
        for (int column : {Facility, Severity, UdpPort, State})
            if (Text(column).empty())
                exclusion.Exclude(column);
        return true;
    });
}

void TSystemLogServerForm::EditRow()
{
    // Set needs a selected row and must pass the same address and port checks as Add. After that,
    // no column is excluded.
    if (RowSelected() && AddressAndPortValid())
        WriteRow([](KvColumnExclusion &) { return true; });
}

void TSystemLogServerForm::Delete()
{
    WriteDestroy();
}
