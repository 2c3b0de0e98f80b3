#include "dialogs/time/TfrmNetwroktime.h"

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
#include <QVBoxLayout>

#include <algorithm>

namespace {

const KvOptionRow sourceRows[] = {{0, "system"}, {1, "server1"}, {2, "server2"}, {0, nullptr}};
const KvOptionList timeSource(sourceRows);

using Row = TfrmNetwroktime::Row;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.10.11.1", "Network Time State", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::C),
    KvRow("1.3.6.1.4.1.32473.12.10.11.2", "Time Source", KvSyntax::integer, KvAccess::readonly, &timeSource),
    KvRow("1.3.6.1.4.1.32473.12.10.11.3", "Server1 IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.10.11.4", "Server2 IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.10.11.5", "Poll Interval (30-99999 sec)", KvSyntax::integer, KvAccess::readwrite),
    KvEndRows(),
};

constexpr KvCheckedField fields[] = {
    {Row::State, rows[Row::State].label, "CBox_TimeSate", nullptr, true},
    {Row::Source, rows[Row::Source].label, "ED_TimeSource", "%s", false},
    {Row::Server1, rows[Row::Server1].label, "ED_Server1IPAddress", "%s{l16}", true},
    {Row::Server2, rows[Row::Server2].label, "ED_ServerIPAddress2", "%s{l16}", true},
    {Row::PollInterval, rows[Row::PollInterval].label, "ED_PollInterval", "%i{n30x99999l5}", true},
};

const std::pair<Row, const char *> boxNames[] = {{Row::State, "CheckBox_TimeState"},
                                                 {Row::Server1, "CheckBox_Server1IP"},
                                                 {Row::Server2, "CheckBox_Server2IP"},
                                                 {Row::PollInterval, "CheckBox_PollInterval"}};

} // namespace

TfrmNetwroktime::TfrmNetwroktime(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    setWindowTitle(QStringLiteral("Network Time"));
    m_binding.asynchronous = 0;
    auto *outer = new QHBoxLayout(Content());
    auto *grid = new QGridLayout;
    outer->addLayout(grid, 1);
    const KvCheckedFieldGrid built = KvBuildCheckedFields(*this, m_binding, grid, fields);
    m_controls = built.controls;
    m_boxes = built.boxes;
    for (const auto &[row, name] : boxNames)
        m_boxes[row]->setObjectName(QString::fromUtf8(name));
    m_controls[Row::Source]->setEnabled(false);
    grid->setColumnStretch(2, 1);
    grid->setRowStretch(Row::PollInterval + 1, 1);

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("btnRefresh"), [this] { Refresh(); });
    AddButton(buttons, QStringLiteral("Set Checked "), QStringLiteral("btnSetChecked"), [this] { SetChecked(); });
    AddButton(buttons, QStringLiteral("Check All"), QStringLiteral("btnCheckAll"), [this] { SetIncludeBoxes(true); });
    AddButton(buttons, QStringLiteral("Clear All"), QStringLiteral("btnClearAll"), [this] { SetIncludeBoxes(false); });
    AddButton(buttons, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { close(); });
    buttons->addStretch(1);
    resize(520, 230);
    Refresh();
}

QLineEdit *TfrmNetwroktime::Edit(int row) const
{
    return qobject_cast<QLineEdit *>(m_controls.at(row));
}

QComboBox *TfrmNetwroktime::StateList() const
{
    return qobject_cast<QComboBox *>(m_controls.at(Row::State));
}

void TfrmNetwroktime::Refresh()
{
    ReadBinding(m_binding);
    SetIncludeBoxes(false);
}

void TfrmNetwroktime::SetChecked()
{
    for (int row : {Row::Server1, Row::Server2})
        if (IncludeBox(row)->isChecked() && !KvIsDottedQuad(Edit(row)->text().toStdString()))
            return void(Refuse("Please input a valid ip", Edit(row)));
    // Nothing checked: nothing to write.
    if (std::none_of(m_boxes.begin(), m_boxes.end(), [](QCheckBox *box) { return box && box->isChecked(); }))
        return;
    const bool sent = RunStep([this] {
        KvColumnExclusion unchecked(m_binding.request.variables);
        ExcludeUnchecked(m_binding, unchecked);
        return m_binding.Set(true, true);
    });
    // A write that could not be sent keeps the fields as typed.
    if (sent)
        Refresh();
}
