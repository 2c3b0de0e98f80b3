#include "dialogs/lldp/TFormLLDPConfig.h"

#include "platform/KvPlatform.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using namespace KvSyntax;
constexpr uint32_t rw = KvAccess::readwrite;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.0.8802.1.1.2.1.1.1", "Message TX Interval", integer, rw),
    KvRow("1.0.8802.1.1.2.1.1.2", "Message TX Hold Multiplier", integer, rw),
    KvRow("1.0.8802.1.1.2.1.1.3", "Re-Initialization Delay", integer, rw),
    KvRow("1.0.8802.1.1.2.1.1.4", "TX Delay", integer, rw),
    KvRow("1.0.8802.1.1.2.1.1.5", "Notification Interval", integer, rw),
    KvEndRows(),
};

struct EditDesc
{
    const char *name;
    const char *caption;
    const char *constraint;
};

// By row.
constexpr EditDesc fields[] = {
    {"edtTxInterval", "Message TX Interval", "%i{n5x32768l5}"},
    {"edtTxHoldMultiplier", "Message TX Hold Multiplier", "%i{n2x10l2}"},
    {"edtReinitDelay", "Reinit Delay", "%i{n1x10l2}"},
    {"edtTxDelay", "TX Delay", "%i{n1x8192l4}"},
    {"edtNotificationInterval", "Notification Interval", "%i{n5x3600l4}"},
};

} // namespace

TFormLLDPConfig::TFormLLDPConfig(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    auto *outer = new QHBoxLayout(Content());
    auto *form = new QFormLayout;
    outer->addLayout(form, 1);
    for (int row = 0; row < RowCount; ++row) {
        const EditDesc &field = fields[row];
        auto *edit = new QLineEdit(Content());
        edit->setObjectName(QString::fromUtf8(field.name));
        form->addRow(QString::fromUtf8(field.caption), edit);
        m_binding.BindEdits(row, field.constraint, {edit});
        m_edits.push_back(edit);
    }
    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    AddButton(buttons, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Set(); });
    AddButton(buttons, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { close(); });
    buttons->addStretch(1);

    // The values are read again once a write has been answered, whatever
    // its outcome, so that the fields show what the switch holds.
    m_binding.onSetDone = [this](KvSNMPRequest2Controls &sender, const KvSNMPError &result) {
        if (result.code != 0) {
            KvMessageBox(result.text, this);
            ReportFailure(QString::fromStdString(result.text));
        } else {
            sender.ShowStatus(result.text);
        }
        Refresh();
    };
    resize(440, 230);
    Refresh();
}

void TFormLLDPConfig::Refresh()
{
    RefreshBinding(m_binding);
}

void TFormLLDPConfig::Set()
{
    if (!RequireIdle(m_binding))
        return;
    if (Field(TxInterval)->text().toLongLong() < 4 * Field(TxDelay)->text().toLongLong())
        return void(Refuse(IntervalTooSmallText, Field(TxInterval)));
    WriteBinding(m_binding);
}
