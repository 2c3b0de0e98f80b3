#include "dialogs/time/TCurrentTimeForm.h"

#include "snmp/KvSNMPConvert.h"
#include "support/KvTimeRules.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

enum Row { Capacity, Clock, ResetOnReboot };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.10.1", "Time Capacity", KvSyntax::bitstr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.10.2", "Current Clock(Example 1992-5-26,13:30:15.0)", KvSyntax::datetime,
          KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.10.3", "Clock Reset On Reboot", KvSyntax::integer, KvAccess::readonly,
          &KvViewOptionSets::B),
    KvEndRows(),
};

// How long Set waits for the write's answer before reading again.
constexpr int AnswerWaitMs = 30000;

} // namespace

TCurrentTimeForm::TCurrentTimeForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("Current Time"));
    auto *outer = new QHBoxLayout(Content());
    auto *grid = new QGridLayout;
    outer->addLayout(grid, 1);
    m_capacityText = new QLabel(Content());
    m_capacityText->setObjectName(QStringLiteral("tempText"));
    m_capacityText->hide();
    m_capacity = new QLineEdit(Content());
    m_capacity->setObjectName(QStringLiteral("timecapacityEdit"));
    m_capacity->setEnabled(false);
    m_clock = new QLineEdit(Content());
    m_clock->setObjectName(QStringLiteral("currentclockEdit"));
    m_reset = new QComboBox(Content());
    m_reset->setObjectName(QStringLiteral("cbxReset"));
    m_reset->setEnabled(false);
    const std::pair<int, QWidget *> fields[] = {{Capacity, m_capacity}, {Clock, m_clock}, {ResetOnReboot, m_reset}};
    for (const auto &[row, control] : fields) {
        grid->addWidget(new QLabel(QString::fromUtf8(rows[row].label), Content()), row, 0);
        grid->addWidget(control, row, 1);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(3, 1);

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    AddButton(buttons, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Set(); });
    AddButton(buttons, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { close(); });
    buttons->addStretch(1);

    m_binding.BindPart(Capacity, 0, KvSyntax::bitstr, nullptr, m_capacityText);
    m_binding.BindEdits(Clock, "%s{l22}", {m_clock});
    m_binding.BindDropDownList(ResetOnReboot, m_reset);
    m_binding.OnReadDone = [this] { ShowCapacity(); };
    resize(700, 170);
    Refresh();
}

void TCurrentTimeForm::ShowCapacity()
{
    if (const auto text = KvClockCapacityText(m_capacityText->text().toStdString())) {
        m_capacity->setText(QString::fromStdString(*text));
        m_capacity->setCursorPosition(0);
    }
}

void TCurrentTimeForm::Refresh()
{
    RefreshBinding(m_binding);
}

void TCurrentTimeForm::Set()
{
    if (m_clock->text().isEmpty())
        return void(Refuse("The Current Edit should not be empty!", m_clock));
    // A text that is no date and time would go out as a zeroed clock.
    std::string why;
    if (!KvCheckValueText(m_clock->text().toStdString(), KvSyntax::datetime, why))
        return void(Refuse(InvalidClockText, m_clock));
    if (!RequireIdle(m_binding))
        return;
    // A write that could not be sent keeps the fields as typed.
    if (!WriteBinding(m_binding))
        return;
    m_binding.WaitUntilIdle(AnswerWaitMs);
    Refresh();
}
