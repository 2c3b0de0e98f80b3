#include "dialogs/vlan/TVLanGeneralInfoForm.h"

#include "dialogs/kit/KvDialogHelpers.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

using namespace KvSyntax;
constexpr uint32_t ro = KvAccess::readonly;

enum Row { Version, MaxVlanId, MaxSupported, NumVlans, Gvrp };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.2.1.17.7.1.1.1", "VLAN Version Number", integer, ro),
    KvRow("1.3.6.1.2.1.17.7.1.1.2", "Max VLAN ID", integer, ro),
    KvRow("1.3.6.1.2.1.17.7.1.1.3", "Max Supported VLANs", guage, ro),
    KvRow("1.3.6.1.2.1.17.7.1.1.4", "Num VLANs", guage, ro),
    KvRow("1.3.6.1.2.1.17.7.1.1.5", "GVRP Status", integer, KvAccess::readwrite, &KvViewOptionSets::A),
    KvEndRows(),
};

struct StaticText
{
    Row row;
    const char *caption;
    const char *name;
};

constexpr StaticText texts[] = {
    {Version, "VLAN Version Number", "VlanVersionNumber"},
    {MaxVlanId, "Max VLAN ID", "MaxVlanId"},
    {MaxSupported, "Max Supported VLANs", "MaxSupportedVlans"},
    {NumVlans, "Current Num Of VLANs", "CurrentNumOfVlans"},
};

} // namespace

TVLanGeneralInfoForm::TVLanGeneralInfoForm(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, SVT_SV, 0))
{
    auto *outer = new QHBoxLayout(Content());
    auto *grid = new QGridLayout;
    outer->addLayout(grid, 1);
    for (const StaticText &text : texts)
        m_binding.BindPart(text.row, 0, rows[text.row].syntax, nullptr,
                           KvAddStaticText(grid, Content(), text.caption, text.name));
    auto *gvrp = new QComboBox(Content());
    gvrp->setObjectName(QStringLiteral("GvrpStatus"));
    auto *gvrpLabel = new QLabel(QStringLiteral("GVRP Status"), Content());
    gvrpLabel->setBuddy(gvrp);
    const int line = grid->rowCount();
    grid->addWidget(gvrpLabel, line, 0);
    grid->addWidget(gvrp, line, 1);
    grid->setRowStretch(line + 1, 1);
    m_binding.BindDropDownList(Gvrp, gvrp);

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Refresh"), QStringLiteral("Button_Refresh"), [this] { Refresh(); });
    AddButton(buttons, QStringLiteral("Set"), QStringLiteral("Button_Set"), [this] { Set(); });
    buttons->addStretch(1);

    resize(420, 230);
    Refresh();
}

void TVLanGeneralInfoForm::Refresh()
{
    RefreshBinding(m_binding);
}

void TVLanGeneralInfoForm::Set()
{
    if (!RequireIdle(m_binding))
        return;
    WriteBinding(m_binding, true);
}
