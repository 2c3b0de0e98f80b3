#include "dialogs/secure/TRampartCtrlForm.h"

#include "dialogs/kit/KvCheckedFields.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const KvOptionRow modeRows[] = {{1, "strict"}, {2, "fuzzy"}, {0, nullptr}};
const KvOptionRow statusRows[] = {{1, "normal"}, {2, "exhausted"}, {0, nullptr}};
const KvOptionList mode(modeRows);
const KvOptionList currentStatus(statusRows);

using Row = TRampartCtrlForm::Row;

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

constexpr KvCheckedField fields[] = {
    {Row::Rising, "Rising Threshold", "edtRising", ThresholdConstraint, true},
    {Row::Falling, "Falling Threshold", "edtFalling", ThresholdConstraint, true},
    {Row::Mode, "Mode", "cbxMode", nullptr, true},
    {Row::AlarmState, "Alarm State", "cbxAlarmState", nullptr, true},
    {Row::CurrentStatus, "Current State", "cbxCurrentStatus", nullptr, false},
};
constexpr long long LowestThreshold = 20;
constexpr long long HighestThreshold = 100;

} // namespace

TRampartCtrlForm::TRampartCtrlForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("Rampart Control"));
    m_binding.asynchronous = 0;

    auto *outer = new QHBoxLayout(Content());
    auto *grid = new QGridLayout;
    outer->addLayout(grid, 1);
    const KvCheckedFieldGrid built = KvBuildCheckedFields(*this, m_binding, grid, fields);
    m_controls = built.controls;
    m_controls.resize(Row::Interval + 1, nullptr);
    for (QCheckBox *box : built.boxes) {
        if (!box)
            continue;
        m_includes.push_back(box);
        connect(box, &QCheckBox::toggled, this, [this] { IncludeChanged(); });
    }
    m_controls[Row::CurrentStatus]->setEnabled(false);
    m_fallingRead = new QLabel(Content());
    m_fallingRead->setObjectName(QStringLiteral("lblFalling"));
    m_fallingRead->hide();

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    m_set = AddButton(buttons, QStringLiteral("Set Chekced"), QStringLiteral("btnSet"), [this] { SetChecked(); });
    AddButton(buttons, QStringLiteral("Check All"), QStringLiteral("btnCheckAll"), [this] { SetIncludeBoxes(true); });
    AddButton(buttons, QStringLiteral("Clear Checks"), QStringLiteral("btnClearChecks"),
              [this] { SetIncludeBoxes(false); });
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    buttons->addStretch(1);
    m_set->setEnabled(false);
    resize(460, 220);
    Refresh();
}

QLineEdit *TRampartCtrlForm::Edit(int row) const
{
    return qobject_cast<QLineEdit *>(m_controls.at(row));
}

QComboBox *TRampartCtrlForm::List(int row) const
{
    return qobject_cast<QComboBox *>(m_controls.at(row));
}

QCheckBox *TRampartCtrlForm::IncludeBox(int row) const
{
    return m_includes.at(row);
}

void TRampartCtrlForm::IncludeChanged()
{
    m_set->setEnabled(std::any_of(m_includes.begin(), m_includes.end(), [](QCheckBox *box) { return box->isChecked(); }));
}

void TRampartCtrlForm::Refresh()
{
    if (m_binding.busy)
        return;
    if (ReadBinding(m_binding))
        m_fallingRead->setText(Edit(Row::Falling)->text());
}

void TRampartCtrlForm::SetChecked()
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
            return void(Refuse(t.message, Edit(t.row)));
    if (m_binding.busy)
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
            KvColumnExclusion alone(m_binding.request.variables);
            alone.ExcludeUnless([row](int other) { return other == row; });
            m_binding.Set(false, true);
        }
        return true;
    });
    // A write that could not be sent keeps the fields as typed.
    if (sent)
        Refresh();
}
