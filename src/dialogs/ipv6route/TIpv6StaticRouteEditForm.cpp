/*
 * Builds the IPv6 static route edit dialog from a field table (five edits and a disabled status
 * list) and one Set button that submits. Prepare resets the dialog for a mode before each showing.
 * It puts the status on createAndGo and clears the edits; in default-route mode it also locks
 * destination and prefix length at 32 zeros and 0.
 */
#include "dialogs/ipv6route/TIpv6StaticRouteEditForm.h"

#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QLineEdit>

namespace {

using Column = TIpv6StaticRouteEditForm::Column;

constexpr KvEditorField fields[] = {
    {Column::Destination, "edtDestination", "Destination", "%s{l32}"},
    {Column::PrefixLength, "edtPrefixLength", "Prefix Length", "%i{n0x128l3}"},
    {Column::InterfaceName, "edtInterfaceName", "Interface Name", "%s{l12}"},
    {Column::NextHop, "edtNextHop", "Next Hop", "%s{l32}"},
    {Column::Metric, "edtMetric", "Metric", "%i{n1x65535l5}"},
    {.column = Column::Status, .name = "cbxStatus", .caption = "Status", .list = true,
     .look = KvEditorLook::Disabled},
};
constexpr KvEditorButton buttons[] = {
    {"Set", "btnSet", KvEditorAction::Submit},
};
constexpr KvEditorLayout kLayout{.objectName = "TIpv6StaticRouteEditForm",
                                 .fields = fields,
                                 .buttons = buttons,
                                 .editWidth = 260,
                                 .growsOffStandardDpi = true};

// Status is left out, so Prepare sets it by its text instead of clearing it.
constexpr int EditColumns[] = {Column::Destination, Column::PrefixLength, Column::InterfaceName,
                               Column::NextHop, Column::Metric};

const QString DefaultDestination = QString(32, QLatin1Char('0'));

} // namespace

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(QWidget *parent)
    : KvValueEditor(parent, kLayout)
{
}

void TIpv6StaticRouteEditForm::Prepare(int mode)
{
    m_mode = mode;
    // findText gives -1 when createAndGo is not among the choices, which leaves the list with no
    // selection.
    StatusList()->setCurrentIndex(StatusList()->findText(QString::fromUtf8(KvViewOptionSets::CreateAndGo)));
    for (int column : EditColumns)
        Edit(column)->clear();
    const bool route = mode == AddRoute;
    Edit(Column::Destination)->setEnabled(route);
    Edit(Column::PrefixLength)->setEnabled(route);
    if (!route) {
        Edit(Column::Destination)->setText(DefaultDestination);
        Edit(Column::PrefixLength)->setText(QStringLiteral("0"));
    }
}
