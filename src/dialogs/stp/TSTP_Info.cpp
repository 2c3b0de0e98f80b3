/*
 * Edits the bridge-wide spanning tree parameters through two bindings. The main binding holds
 * seven read-write scalars. A second binding reads the spanning tree state into a hidden label.
 * The constructor, Refresh and Set read these bindings, and Set also writes the main one. Set
 * checks the timing rules first and leaves hello time out of the write under MSTP. When the
 * version changes while the state reads "enabled", Set shows a progress window and then records
 * the new version in the host. VersionChanged keeps the hello time edit in step with the version
 * the user picks.
 */
#include "dialogs/stp/TSTP_Info.h"

#include "dialogs/kit/KvDialogHost.h"
#include "dialogs/stp/KvStpObjects.h"
#include "dialogs/kit/ProgressFormUnit.h"
#include "snmp/KvRequestSteps.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Column values index mainRows, so their order must match the rows below; fields, Field() and
// List() rely on them.
enum Column { Version, MaxAge, HelloTime, ForwardDelay, MaxHops, TxHoldCount, ForwardBpdu };

constexpr KvSNMPVarDesc mainRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.15.1.2", "STP Version", KvSyntax::integer, KvAccess::readwrite, &KvStpObjects::Version),
    KvRow("1.3.6.1.4.1.32473.12.15.1.3", "Max Age", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.15.1.4", "Hello Time", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.15.1.5", "Forward Delay", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.15.1.6", "Max Hops", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.15.1.7", "TX Hold Count", KvSyntax::integer, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.15.1.8", "Forward BPDU", KvSyntax::integer, KvAccess::readwrite, &KvStpObjects::State),
    KvEndRows(),
};
constexpr KvSNMPVarDesc stateRows[] = {
    KvRow(KvStpObjects::StateOid, "STP State Control", KvSyntax::integer, KvAccess::readwrite, &KvStpObjects::State),
    KvEndRows(),
};

using enum KvScalarAction;

// Each edit's caption states the range its constraint string is meant to hold, for example 100-200
// for hello time.
constexpr KvScalarField fields[] = {
    {.row = Version, .control = "cbxVersion"},
    {.row = MaxAge, .control = "edtMaxAge", .constraint = "%i{n600x4000l4a}", .caption = "Max Age (600-4000ms)"},
    {.row = HelloTime, .control = "edtHelloTime", .constraint = "%i{n100x200l3a}", .caption = "Hello Time (100-200ms)"},
    {.row = ForwardDelay, .control = "edtForwardDelay", .constraint = "%i{n400x3000l4a}",
     .caption = "Forward Delay (400-3000ms)"},
    {.row = MaxHops, .control = "edtMaxHops", .constraint = "%i{n6x40l2a}", .caption = "Max Hops (6-40)"},
    {.row = TxHoldCount, .control = "edtTxHoldCount", .constraint = "%i{n1x10l2a}", .caption = "TX Hold Count (1-10)"},
    {.row = ForwardBpdu, .control = "cbxForwardBPDU", .caption = "Forwarding BPDU"},
};

constexpr KvScalarButton buttons[] = {
    {"Refresh", "btnRefresh", Refresh},
    {"Set", "btnSet", Set},
};

// The notes state the two rules Set enforces. For example, hello time 200 needs max age at least
// 600, and forward delay 400 allows max age at most 600.
constexpr const char *notes[] = {"Max Age>= 2*(Hello Time + 100)", "Notes : 2*(Forward Delay - 100) >= Max Age"};

constexpr KvScalarLayout kLayout{
    .title = "STP Control",
    .rows = mainRows,
    .fields = fields,
    .buttons = buttons,
    .notes = notes,
    .asynchronous = false,
    .size = {460, 330},
};

constexpr uint32_t RequestTimeout = 300;
// Put into the hello time edit when the user leaves MSTP, so the field is not left empty and Set's
// empty check passes.
constexpr const char *DefaultHelloTime = "200";
// Limit given to the progress window that Set shows while the switch takes a new version.
constexpr int ProgressSteps = 30;

} // namespace

TSTP_Info::TSTP_Info(QWidget *owner, KvDialogHost &host)
    : KvScalarDialog(owner, kLayout)
    , m_host(host)
    , m_state(AddBinding(stateRows, SVT_SV, 0))
{
    Binding().request.timeout = RequestTimeout;
    m_state.asynchronous = 0;
    m_stateLabel = new QLabel(Content());
    m_stateLabel->setObjectName(QStringLiteral("lblState"));
    m_stateLabel->hide();
    // Part 0 of the only state row fills the hidden label, so Set can compare the state as text
    // with "enabled".
    m_state.BindPart(0, 0, KvSyntax::integer, nullptr, m_stateLabel);
    // activated fires only on the user's choice, so reads that change the list do not reset the
    // hello time.
    connect(VersionList(), &QComboBox::activated, this, [this] { VersionChanged(); });

    // Under MSTP the hello time is blanked and disabled at opening. The check uses the host's
    // stored version text, not the list just read.
    ReadBinding(m_state);
    ReadBinding(Binding());
    if (m_host.StpVersionText() == QLatin1String(KvStpObjects::Mstp))
        ShowHelloTime(false, QString());
}

QComboBox *TSTP_Info::VersionList() const
{
    return List(Version);
}

// Overwrites the edit's text as well as its enabled state, so passing an empty text also clears
// any value just read.
void TSTP_Info::ShowHelloTime(bool shown, const QString &text)
{
    QLineEdit *hello = Field(HelloTime);
    hello->setEnabled(shown);
    hello->setText(text);
}

// Moving to mstp clears and disables hello time. Any other version re-enables it and replaces its
// text with 200.
void TSTP_Info::VersionChanged()
{
    if (VersionList()->currentText() == QLatin1String(KvStpObjects::Mstp))
        ShowHelloTime(false, QString());
    else
        ShowHelloTime(true, QString::fromUtf8(DefaultHelloTime));
}

// Reads both bindings again. The MSTP decision comes from the host's recorded version, not the
// list just read; outside MSTP the read hello time is kept and only re-enabled.
void TSTP_Info::Refresh()
{
    ReadBinding(Binding());
    const bool mstp = m_host.StpVersionText() == QLatin1String(KvStpObjects::Mstp);
    ReadBinding(m_state);
    if (mstp)
        ShowHelloTime(false, QString());
    else
        Field(HelloTime)->setEnabled(true);
}

void TSTP_Info::Set()
{
    // QString::toInt gives 0 for text that is not a number, so a non-numeric value fails the
    // comparisons below as 0.
    auto empty = [this](int column) { return Field(column)->text().isEmpty(); };
    auto number = [this](int column) { return Field(column)->text().toInt(); };
    // Max hops, max age and forward delay are always required; hello time only outside MSTP.
    if (empty(MaxHops) || empty(MaxAge) || empty(ForwardDelay))
        return StatusPanel()->setText(QString::fromUtf8(EmptyText));
    // Forward delay 400 gives 2*400-200 = 600, so max age 700 is refused and 600 passes.
    if (2 * number(ForwardDelay) - 200 < number(MaxAge))
        return StatusPanel()->setText(QString::fromUtf8(DataErrorText));
    const QString chosen = VersionList()->currentText();
    const bool mstp = chosen == QLatin1String(KvStpObjects::Mstp);
    if (!mstp) {
        if (empty(HelloTime))
            return StatusPanel()->setText(QString::fromUtf8(EmptyText));
        // Hello time 200 needs max age at least 2*200+200 = 600; 500 is refused.
        if (number(MaxAge) < 2 * number(HelloTime) + 200)
            return StatusPanel()->setText(QString::fromUtf8(DataErrorText));
    }
    const bool written = RunStep([this, mstp] {
        KvColumnExclusion noHelloTime(Binding().request.variables);
        if (mstp)
            noHelloTime.Exclude(HelloTime);   // MSTP has no hello time
        return Binding().Set(false, true);
    });
    // The main window shows the version only once the switch has it.
    if (written) {
        // The progress wait runs only when the chosen version differs from the host's recorded one
        // and the state label reads "enabled". The host then takes the chosen version whether or
        // not the wait ran.
        if (chosen != m_host.StpVersionText() && m_stateLabel->text() == QLatin1String(KvStpObjects::Enabled)) {
            TProgressForm2 progress(this);
            progress.limit = ProgressSteps;
            progress.setWindowTitle(QStringLiteral("Set STP Progress"));
            progress.SetPrompt(QStringLiteral("Change STP Version is doing..."));
            progress.exec();
        }
        m_host.SetStpVersionText(chosen);
    }
    // Reads again whether or not the write succeeded. Under MSTP the read fills hello time, so it
    // is blanked again.
    ReadBinding(Binding());
    if (mstp)
        ShowHelloTime(false, QString());
}
