/*
 * Edits the network time settings: the state, two server addresses and the poll interval, with a
 * read-only time source. Each writable field is paired with an include checkbox named in its field
 * entry, and the buttons act on those checks. CheckValues tests only the server addresses whose
 * boxes are checked.
 */
#include "dialogs/time/TfrmNetwroktime.h"

#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// Values the read-only time source can show; the list ends with a null-text row.
const KvOptionRow sourceRows[] = {{0, "system"}, {1, "server1"}, {2, "server2"}, {0, nullptr}};
const KvOptionList timeSource(sourceRows);

using Row = TfrmNetwroktime::Row;
using enum KvScalarAction;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.10.11.1", "Network Time State", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::C),
    KvRow("1.3.6.1.4.1.32473.12.10.11.2", "Time Source", KvSyntax::integer, KvAccess::readonly, &timeSource),
    KvRow("1.3.6.1.4.1.32473.12.10.11.3", "Server1 IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.10.11.4", "Server2 IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.10.11.5", "Poll Interval (30-99999 sec)", KvSyntax::integer, KvAccess::readwrite),
    KvEndRows(),
};

// The time source has no include box and is disabled because its row is read-only. The poll
// interval's caption states the range its constraint is meant to hold.
constexpr KvScalarField fields[] = {
    {.row = Row::State, .control = "CBox_TimeSate", .include = "CheckBox_TimeState"},
    {.row = Row::Source, .control = "ED_TimeSource", .constraint = "%s", .look = KvFieldLook::Disabled},
    {.row = Row::Server1, .control = "ED_Server1IPAddress", .constraint = "%s{l16}", .include = "CheckBox_Server1IP"},
    {.row = Row::Server2, .control = "ED_ServerIPAddress2", .constraint = "%s{l16}", .include = "CheckBox_Server2IP"},
    {.row = Row::PollInterval, .control = "ED_PollInterval", .constraint = "%i{n30x99999l5}",
     .include = "CheckBox_PollInterval"},
};

constexpr KvScalarButton buttons[] = {
    {"Refresh", "btnRefresh", Refresh},        {"Set Checked ", "btnSetChecked", SetChecked},
    {"Check All", "btnCheckAll", CheckAll},    {"Clear All", "btnClearAll", ClearChecks},
    {"Close", "btnClose", Close},
};

constexpr KvScalarLayout kLayout{
    .title = "Network Time",
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .asynchronous = false,
    .size = {520, 230},
};

} // namespace

TfrmNetwroktime::TfrmNetwroktime(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    // Reads every value at opening.
    Refresh();
}

bool TfrmNetwroktime::CheckValues()
{
    // An unchecked server address is not tested, so an empty or stale one there passes. A checked
    // one that KvIsDottedQuad rejects is refused and focused.
    for (int row : {Row::Server1, Row::Server2})
        if (IncludeBox(row)->isChecked() && !KvIsDottedQuad(Edit(row)->text().toStdString()))
            return Refuse("Please input a valid ip", Edit(row));
    return true;
}
