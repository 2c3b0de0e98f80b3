/*
 * Shows the switch clock's capacity, its current time and the reset-on-reboot setting, and writes
 * the current time. The capacity arrives as a bit string in a hidden label. After every read,
 * ShowCapacity decodes it into a display edit. Set checks the clock text as a date and time,
 * writes the binding, waits for the answer and reads all values again.
 */
#include "dialogs/time/TCurrentTimeForm.h"

#include "snmp/KvSNMPConvert.h"
#include "support/KvTimeRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Indexes into rows; CapacityShown below sits one past the last of them.
enum Row { Capacity, Clock, ResetOnReboot };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.10.1", "Time Capacity", KvSyntax::bitstr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", KvSyntax::datetime,
          KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.10.3", "Clock Reset On Reboot", KvSyntax::integer, KvAccess::readonly,
          &KvViewOptionSets::B),
    KvEndRows(),
};

// The capacity shows decoded, in an edit of the dialog's own.
constexpr int CapacityShown = ResetOnReboot + 1;

using enum KvScalarAction;

// The capacity edit is placed under CapacityShown but captioned with the Capacity row's label. The
// reset list is disabled because its row is read-only.
constexpr KvScalarField fields[] = {
    {.row = CapacityShown, .control = "timecapacityEdit", .caption = rows[Capacity].label, .look = KvFieldLook::Shown},
    {.row = Clock, .control = "currentclockEdit", .constraint = "%s{l22}"},
    {.row = ResetOnReboot, .control = "cbxReset", .look = KvFieldLook::Disabled},
};

constexpr KvScalarButton buttons[] = {
    {"Refresh", "btnRefresh", Refresh},
    {"Set", "btnSet", Set},
    {"Close", "btnClose", Close},
};

constexpr KvScalarLayout kLayout{
    .title = "Current Time",
    .rows = rows,
    .fields = fields,
    .buttons = buttons,
    .size = {700, 170},
};

// How long Set waits for the write's answer before reading again.
constexpr int AnswerWaitMs = 30000;

} // namespace

TCurrentTimeForm::TCurrentTimeForm(QWidget *owner)
    : KvScalarDialog(owner, kLayout)
{
    m_capacityText = new QLabel(Content());
    m_capacityText->setObjectName(QStringLiteral("tempText"));
    m_capacityText->hide();
    // The raw capacity bits land in the hidden label, not in the edit the user sees.
    Binding().BindPart(Capacity, 0, KvSyntax::bitstr, nullptr, m_capacityText);
    CapacityEdit()->setReadOnly(false);
    CapacityEdit()->setEnabled(false);
    // Set before the first Refresh, so the opening read is decoded too.
    Binding().OnReadDone = [this] { ShowCapacity(); };
    Refresh();
}

QLineEdit *TCurrentTimeForm::CapacityEdit() const
{
    return Edit(CapacityShown);
}

QLineEdit *TCurrentTimeForm::ClockEdit() const
{
    return Edit(Clock);
}

QComboBox *TCurrentTimeForm::ResetList() const
{
    return List(ResetOnReboot);
}

void TCurrentTimeForm::ShowCapacity()
{
    // When decoding gives nothing, the edit keeps its previous text. The cursor moves to 0 so a
    // long text shows from its start.
    if (const auto text = KvClockCapacityText(m_capacityText->text().toStdString())) {
        CapacityEdit()->setText(QString::fromStdString(*text));
        CapacityEdit()->setCursorPosition(0);
    }
}

bool TCurrentTimeForm::CheckValues()
{
    // An empty clock gets its own message before the date and time check runs.
    if (ClockEdit()->text().isEmpty())
        return Refuse("The Current Edit should not be empty!", ClockEdit());
    // A text that is no date and time would go out as a zeroed clock.
    std::string why;
    if (!KvCheckValueText(ClockEdit()->text().toStdString(), KvSyntax::datetime, why))
        return Refuse(InvalidClockText, ClockEdit());
    return true;
}

void TCurrentTimeForm::Set()
{
    // Nothing is written unless the values pass and the binding is idle.
    if (!CheckValues() || !RequireIdle(Binding()))
        return;
    // A write that could not be sent keeps the fields as typed.
    if (!WriteBinding(Binding()))
        return;
    // Waits up to AnswerWaitMs for the write's answer, then reads again so the fields show what
    // the switch holds.
    Binding().WaitUntilIdle(AnswerWaitMs);
    Refresh();
}
