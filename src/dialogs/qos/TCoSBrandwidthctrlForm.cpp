/*
 * Shows the maximum rate of each class on each port and edits the selected row's rate in fields
 * under the list. The selected row's port, class and read rate are bound to labels.
 * EditorStateChanged moves the read rate into the edit, or ticks No Limit. EditRow checks the
 * typed rate, puts it in the hidden rate label and writes the row.
 */
#include "dialogs/qos/TCoSBrandwidthctrlForm.h"

#include "snmp/KvRequestSteps.h"
#include "support/KvFieldRules.h"
#include "support/KvOptionList.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// A rate of 0 reads "No Limit" in the list (and is written back as 0).
const KvOptionRow rateRows[] = {{0, TCoSBrandwidthctrlForm::NoLimitText}, {0, nullptr}};
// Maps 0 to the No Limit text. The bound rate label therefore holds that text for an unlimited
// class, and EditorStateChanged tests for exactly that text.
const KvOptionList rateNames(rateRows);

// Positions in rows below; the first two are the table's two indexes.
enum Column { Port, ClassId, MaximumRate };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.61.3.9.1.1", "CoS Bandwidth Port", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.61.3.9.1.2", "CoS Bandwidth CoS ID", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.61.3.9.1.4", "CoS Bandwidth Maximum Rate", KvSyntax::integer, KvAccess::readwrite,
          &rateNames),
    KvEndRows(),
};

constexpr KvTableLayout kLayout{
    .title = "CoS Bandwidth Control Table",
    .rows = rows,
    .indexCount = 2,
    .fields = {},
    .buttons = {.refresh = "btnRefresh", .edit = "btnSet", .stop = "btnStop", .close = "btnClose",
                .editCaption = "Set"},
    .ports = {},
    .counter = {.name = "ST_Count"},
    .asynchronous = true,
    .growsOffStandardDpi = true,
};

// Inclusive bounds of a typed rate in Kbit/s. The refusal text in EditRow repeats them, so both
// must change together.
constexpr long long LowestRate = 64;
constexpr long long HighestRate = 1024000;

QLabel *sunken(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QString::fromUtf8(name));
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return label;
}

} // namespace

TCoSBrandwidthctrlForm::TCoSBrandwidthctrlForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
{
    m_port = sunken(Content(), "ST_Port");
    m_class = sunken(Content(), "ST_Class");
    m_rateValue = new QLabel(Content());
    m_rateValue->setObjectName(QStringLiteral("ST_Rate"));
    // The hidden label is the rate column's bound widget. EditRow fills it just before WriteRow,
    // so the edit itself is never bound.
    m_rateValue->hide();
    m_rate = new QLineEdit(Content());
    m_rate->setObjectName(QStringLiteral("edtRate"));
    m_noLimit = new QCheckBox(QString::fromUtf8(NoLimitText), Content());
    m_noLimit->setObjectName(QStringLiteral("cbxNoLimit"));
    FieldGrid()->addWidget(new QLabel(QStringLiteral("Port Number"), Content()), 0, 1);
    FieldGrid()->addWidget(m_port, 0, 2);
    FieldGrid()->addWidget(new QLabel(QStringLiteral("Class ID"), Content()), 0, 4);
    FieldGrid()->addWidget(m_class, 0, 5);
    FieldGrid()->addWidget(new QLabel(QStringLiteral("Maximum Rate"), Content()), 1, 1);
    FieldGrid()->addWidget(m_rate, 1, 2);
    FieldGrid()->addWidget(new QLabel(QStringLiteral("Kbit/sec"), Content()), 1, 3);
    FieldGrid()->addWidget(m_noLimit, 1, 5);
    Binding().BindPart(Port, 0, KvSyntax::integer, nullptr, m_port);
    Binding().BindPart(ClassId, 0, KvSyntax::integer, nullptr, m_class);
    Binding().BindPart(MaximumRate, 0, KvSyntax::integer, nullptr, m_rateValue);
    connect(m_noLimit, &QCheckBox::toggled, this, [this] { NoLimitChanged(); });
    resize(680, 460);
    Open();
}

void TCoSBrandwidthctrlForm::NoLimitChanged()
{
    // Ticking puts 0 in the disabled edit, so EditRow's empty-rate check passes. Unticking clears
    // the edit for a new number.
    const bool noLimit = m_noLimit->isChecked();
    m_rate->setEnabled(!noLimit);
    m_rate->setText(noLimit ? QStringLiteral("0") : QString());
}

void TCoSBrandwidthctrlForm::EditorStateChanged()
{
    if (!RowSelected())
        return;
    // For a rate of 0 the label holds the option name, not the number. Any other text is the
    // number itself.
    const bool noLimit = m_rateValue->text() == QLatin1String(NoLimitText);
    m_noLimit->setChecked(noLimit);
    // Runs before the copy below, because unticking clears the edit.
    NoLimitChanged();
    if (!noLimit)
        m_rate->setText(m_rateValue->text());
}

void TCoSBrandwidthctrlForm::Refresh()
{
    if (!Ready() || Binding().busy)
        return void(Refuse("Get data not complete!"));
    KvTableDialog::Refresh();
}

void TCoSBrandwidthctrlForm::EditRow()
{
    if (!RowSelected())
        return;
    if (!Ready() || Binding().busy)
        return void(Refuse(Layout().notComplete));
    const std::string rate = m_rate->text().toStdString();
    if (rate.empty())
        return void(Refuse("Please input a rate number!", m_rate));
    // With No Limit ticked the edit holds 0, which lies outside 64..1024000, so the range check is
    // skipped. Without it, 500 passes and 63 is refused.
    if (!m_noLimit->isChecked() && !KvIsWholeNumberIn(rate, LowestRate, HighestRate))
        return void(Refuse("Please input a number between 64 and 1024000!", m_rate));
    // The bound label is what the row write sends: the typed number, or 0 for No Limit.
    m_rateValue->setText(m_noLimit->isChecked() ? QStringLiteral("0") : QString::fromStdString(rate));
    WriteRow([](KvColumnExclusion &) { return true; });
}
