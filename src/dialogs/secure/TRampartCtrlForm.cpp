/*
 * Edits the Rampart thresholds, mode and alarm state through the scalar dialog kit. Refresh reads
 * every value and keeps a hidden copy of the falling threshold read. SetChecked checks both
 * thresholds, then writes each checked field in a request of its own. Comparing the typed falling
 * threshold with that copy sets the order. Once the writes were sent, it reads everything again.
 */
#include "dialogs/secure/TRampartCtrlForm.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const KvOptionRow modeRows[] = {{1, "strict"}, {2, "fuzzy"}, {0, nullptr}};
const KvOptionRow statusRows[] = {{1, "normal"}, {2, "exhausted"}, {0, nullptr}};
const KvOptionList mode(modeRows);
const KvOptionList currentStatus(statusRows);

using Row = TRampartCtrlForm::Row;
using enum KvScalarAction;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.19.2.1", "Rising Threshold", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.19.2.2", "Falling Threshold", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.19.2.3", "Mode", KvSyntax::integer, KvAccess::readwrite, &mode),
    KvRow("1.3.6.1.4.1.32473.12.19.2.4", "Alarm Admin State", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::C),
    KvRow("1.3.6.1.4.1.32473.12.19.2.5", "Current Status", KvSyntax::integer, KvAccess::readonly, &currentStatus),
    KvRow("1.3.6.1.4.1.32473.12.19.2.6", "Interval", KvSyntax::integer, KvAccess::readonly),
    KvEndRows(),
};

constexpr const char *ThresholdConstraint = "%i{n20x100l3}";

// Current State has no include box and is disabled, and Interval has no field, so neither can be
// written.
constexpr KvScalarField fields[] = {
    {Row::Rising, "edtRising", ThresholdConstraint, "chkRising", "Rising Threshold"},
    {Row::Falling, "edtFalling", ThresholdConstraint, "chkFalling", "Falling Threshold"},
    {Row::Mode, "cbxMode", nullptr, "chkMode", "Mode"},
    {Row::AlarmState, "cbxAlarmState", nullptr, "chkAlarmState", "Alarm State"},
    {Row::CurrentStatus, "cbxCurrentStatus", nullptr, nullptr, "Current State", KvFieldLook::Disabled},
};

constexpr KvScalarButton buttons[] = {
    {"Set Chekced", "btnSet", SetChecked},
    {"Check All", "btnCheckAll", CheckAll},
    {"Clear Checks", "btnClearChecks", ClearChecks},
    {"Refresh", "btnRefresh", Refresh},
};

constexpr KvScalarLayout kLayout{
    .title = "Rampart Control",
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .asynchronous = false,
    .size = {460, 220},
};

// Inclusive range of either threshold. The refusal texts in CheckValues repeat it.
constexpr long long LowestThreshold = 20;
constexpr long long HighestThreshold = 100;

} // namespace

TRampartCtrlForm::TRampartCtrlForm(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    // Set is enabled while a box is checked.
    for (int row : {Row::Rising, Row::Falling, Row::Mode, Row::AlarmState})
        connect(IncludeBox(row), &QCheckBox::toggled, this, [this] { SetButton()->setEnabled(AnyIncluded()); });
    // Hidden label that holds the falling threshold as last read. SetChecked compares the typed
    // value with it.
    m_fallingRead = new QLabel(Content());
    m_fallingRead->setObjectName(QStringLiteral("lblFalling"));
    m_fallingRead->hide();
    // Starts disabled; the toggled connections above enable it once a box is ticked.
    SetButton()->setEnabled(false);
    Refresh();
}

void TRampartCtrlForm::Refresh()
{
    // A read asked for while a request runs is skipped, and the copy keeps its old value.
    if (Binding().busy)
        return;
    // The copy is taken only after a successful read, so it follows the device rather than typed
    // text.
    if (ReadBinding(Binding()))
        m_fallingRead->setText(Edit(Row::Falling)->text());
}

bool TRampartCtrlForm::CheckValues()
{
    const struct
    {
        int row;
        const char *message;
    } thresholds[] = {{Row::Rising, "Rising Threshold should between 20-100"},
                      {Row::Falling, "Falling Threshold should between 20-100"}};
    for (const auto &t : thresholds)
        if (IncludeBox(t.row)->isChecked()
            && !KvIsWholeNumberIn(Edit(t.row)->text().toStdString(), LowestThreshold, HighestThreshold))
            return Refuse(t.message, Edit(t.row));
    return true;
}

void TRampartCtrlForm::SetChecked()
{
    if (!CheckValues() || Binding().busy)
        return;
    // A lowered falling threshold goes first.
    const bool fallingFirst = IncludeBox(Row::Rising)->isChecked() && IncludeBox(Row::Falling)->isChecked()
        && Edit(Row::Falling)->text().toInt() < m_fallingRead->text().toInt();
    const std::vector<int> order = fallingFirst
        ? std::vector<int>{Row::Falling, Row::Rising, Row::Mode, Row::AlarmState}
        : std::vector<int>{Row::Rising, Row::Falling, Row::Mode, Row::AlarmState};
    const bool sent = RunStep([this, &order] {
        for (int row : order) {
            if (!IncludeBox(row)->isChecked())
                continue;
            // Leaves only this row's variable in the request, so each Set carries one field. The
            // exclusion lives only for this turn of the loop.
            KvColumnExclusion alone(Binding().request.variables);
            alone.ExcludeUnless([row](int other) { return other == row; });
            Binding().Set(false, true);
        }
        return true;
    });
    // A write that could not be sent keeps the fields as typed.
    if (sent)
        Refresh();
}
