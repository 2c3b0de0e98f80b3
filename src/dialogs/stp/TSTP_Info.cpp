#include "dialogs/stp/TSTP_Info.h"

#include "dialogs/kit/KvDialogHost.h"
#include "dialogs/stp/KvStpObjects.h"
#include "dialogs/kit/ProgressFormUnit.h"
#include "snmp/KvRequestSteps.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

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

struct EditField
{
    int column;
    const char *name;
    const char *caption;
    const char *constraint;
};

constexpr EditField editFields[] = {
    {MaxAge, "edtMaxAge", "Max Age (600-4000ms)", "%i{n600x4000l4a}"},
    {HelloTime, "edtHelloTime", "Hello Time (100-200ms)", "%i{n100x200l3a}"},
    {ForwardDelay, "edtForwardDelay", "Forward Delay (400-3000ms)", "%i{n400x3000l4a}"},
    {MaxHops, "edtMaxHops", "Max Hops (6-40)", "%i{n6x40l2a}"},
    {TxHoldCount, "edtTxHoldCount", "TX Hold Count (1-10)", "%i{n1x10l2a}"},
};

constexpr uint32_t RequestTimeout = 300;
constexpr const char *DefaultHelloTime = "200";
constexpr int ProgressSteps = 30;

} // namespace

TSTP_Info::TSTP_Info(QWidget *owner, KvDialogHost &host)
    : KvFeatureDialog(owner)
    , m_host(host)
    , m_main(AddBinding(mainRows, SVT_SV, 0))
    , m_state(AddBinding(stateRows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("STP Control"));
    m_main.asynchronous = 0;
    m_main.request.timeout = RequestTimeout;
    m_state.asynchronous = 0;

    auto *outer = new QHBoxLayout(Content());
    auto *left = new QVBoxLayout;
    outer->addLayout(left, 1);
    auto *form = new QFormLayout;
    left->addLayout(form);
    m_version = new QComboBox(Content());
    m_version->setObjectName(QStringLiteral("cbxVersion"));
    form->addRow(QStringLiteral("STP Version"), m_version);
    m_edits.assign(ForwardBpdu + 1, nullptr);
    for (const EditField &field : editFields) {
        auto *edit = new QLineEdit(Content());
        edit->setObjectName(QString::fromUtf8(field.name));
        form->addRow(QString::fromUtf8(field.caption), edit);
        m_edits[field.column] = edit;
    }
    auto *bpdu = new QComboBox(Content());
    bpdu->setObjectName(QStringLiteral("cbxForwardBPDU"));
    form->addRow(QStringLiteral("Forwarding BPDU"), bpdu);
    left->addWidget(new QLabel(QStringLiteral("Max Age>= 2*(Hello Time + 100)"), Content()));
    left->addWidget(new QLabel(QStringLiteral("Notes : 2*(Forward Delay - 100) >= Max Age"), Content()));
    left->addStretch(1);
    m_stateLabel = new QLabel(Content());
    m_stateLabel->setObjectName(QStringLiteral("lblState"));
    m_stateLabel->hide();

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    AddButton(buttons, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Set(); });
    buttons->addStretch(1);

    m_main.BindDropDownList(Version, m_version);
    for (const EditField &field : editFields)
        m_main.BindEdits(field.column, field.constraint, {m_edits[field.column]});
    m_main.BindDropDownList(ForwardBpdu, bpdu);
    m_state.BindPart(0, 0, KvSyntax::integer, nullptr, m_stateLabel);
    connect(m_version, &QComboBox::activated, this, [this] { VersionChanged(); });

    resize(460, 330);
    ReadBinding(m_state);
    ReadBinding(m_main);
    if (m_host.StpVersionText() == QLatin1String(KvStpObjects::Mstp))
        ShowHelloTime(false, QString());
}

QLineEdit *TSTP_Info::Field(int column) const
{
    return column >= 0 && column < int(m_edits.size()) ? m_edits[column] : nullptr;
}

void TSTP_Info::ShowHelloTime(bool shown, const QString &text)
{
    QLineEdit *hello = m_edits[HelloTime];
    hello->setEnabled(shown);
    hello->setText(text);
}

void TSTP_Info::VersionChanged()
{
    if (m_version->currentText() == QLatin1String(KvStpObjects::Mstp))
        ShowHelloTime(false, QString());
    else
        ShowHelloTime(true, QString::fromUtf8(DefaultHelloTime));
}

void TSTP_Info::Refresh()
{
    ReadBinding(m_main);
    const bool mstp = m_host.StpVersionText() == QLatin1String(KvStpObjects::Mstp);
    ReadBinding(m_state);
    if (mstp)
        ShowHelloTime(false, QString());
    else
        m_edits[HelloTime]->setEnabled(true);
}

void TSTP_Info::Set()
{
    auto empty = [this](int column) { return m_edits[column]->text().isEmpty(); };
    auto number = [this](int column) { return m_edits[column]->text().toInt(); };
    if (empty(MaxHops) || empty(MaxAge) || empty(ForwardDelay))
        return StatusPanel()->setText(QString::fromUtf8(EmptyText));
    if (2 * number(ForwardDelay) - 200 < number(MaxAge))
        return StatusPanel()->setText(QString::fromUtf8(DataErrorText));
    const QString chosen = m_version->currentText();
    const bool mstp = chosen == QLatin1String(KvStpObjects::Mstp);
    if (!mstp) {
        if (empty(HelloTime))
            return StatusPanel()->setText(QString::fromUtf8(EmptyText));
        if (number(MaxAge) < 2 * number(HelloTime) + 200)
            return StatusPanel()->setText(QString::fromUtf8(DataErrorText));
    }
    const bool written = RunStep([this, mstp] {
        KvColumnExclusion noHelloTime(m_main.request.variables);
        if (mstp)
            noHelloTime.Exclude(HelloTime);   // MSTP has no hello time
        return m_main.Set(false, true);
    });
    // The main window shows the version only once the switch has it.
    if (written) {
        if (chosen != m_host.StpVersionText() && m_stateLabel->text() == QLatin1String(KvStpObjects::Enabled)) {
            TProgressForm2 progress(this);
            progress.limit = ProgressSteps;
            progress.setWindowTitle(QStringLiteral("Set STP Progress"));
            progress.SetPrompt(QStringLiteral("Change STP Version is doing..."));
            progress.exec();
        }
        m_host.SetStpVersionText(chosen);
    }
    ReadBinding(m_main);
    if (mstp)
        ShowHelloTime(false, QString());
}
