/*
 * Builds port-picking views and the base dialog for them: KvAddPortView fills a panel with a
 * one-unit port view, and TBasicForm resizes itself once on its first show and refuses a pick with
 * no port checked.
 */
#include "dialogs/kit/TBasicFormUnit.h"

#include "panel/StackingPortUitFormUnit.h"

#include <QCheckBox>
#include <QShowEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// The model the port views show: one unit of 26 ports out of 64 bits.
constexpr const char *PortModel = "QSX-6120";
constexpr int PortBits = 64;
constexpr int PortsPerRow = 12;

} // namespace

TPortUitForm *KvAddPortView(QWidget *panel, bool stacking)
{
    // The stacking variant is chosen only here; both kinds get the same layout, unit and minimum
    // height below.
    TPortUitForm *ports = stacking ? new TStackingPortUitForm(panel) : new TPortUitForm(panel);
    auto *fill = new QVBoxLayout(panel);
    fill->setContentsMargins(0, 0, 0, 0);
    fill->addWidget(ports);
    ports->AddUnit(QStringLiteral("Unit1"), 1, PortBits, PortsPerRow);
    ports->ShowUnit(QStringLiteral("1"), QString::fromUtf8(PortModel), 1, ModelPortCount(QString::fromUtf8(PortModel)));
    panel->setMinimumHeight(120);
    return ports;
}

TBasicForm::TBasicForm(QWidget *owner)
    : KvFeatureDialog(owner)
{
}

bool TBasicForm::PortChosen(const QList<QCheckBox *> &boxes, QWidget *focus)
{
    // Null entries count as unchecked, so an empty list or a list of nulls gives false and the
    // call ends in Refuse.
    const bool any = std::any_of(boxes.begin(), boxes.end(), [](const QCheckBox *box) { return box && box->isChecked(); });
    return any ? true : Refuse(NoPortText, focus);
}

QSize TBasicForm::ScaledSize(const QSize &size, int dotsPerInch)
{
    // Integer arithmetic: a 400x300 dialog at 120 dpi becomes 500x375, and a width of 401 becomes
    // 501.
    return dotsPerInch == 96 ? size : QSize(size.width() * 5 / 4, size.height() * 5 / 4);
}

void TBasicForm::showEvent(QShowEvent *event)
{
    if (m_growPending) {
        // Cleared before the resize so that later shows keep whatever size the dialog has by then.
        m_growPending = false;
        resize(ScaledSize(size(), logicalDpiX()));
    }
    KvFeatureDialog::showEvent(event);
}
