#include "dialogs/ipv6route/TIpv6StaticRouteEditForm.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/kit/TBasicFormUnit.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// The edits in column order: object name, caption, input constraint.
struct EditField
{
    const char *name;
    const char *caption;
    const char *constraint;
};

constexpr EditField editFields[] = {
    {"edtDestination", "Destination", "%s{l32}"},
    {"edtPrefixLength", "Prefix Length", "%i{n0x128l3}"},
    {"edtInterfaceName", "Interface Name", "%s{l12}"},
    {"edtNextHop", "Next Hop", "%s{l32}"},
    {"edtMetric", "Metric", "%i{n1x65535l5}"},
};

const QString DefaultDestination = QString(32, QLatin1Char('0'));

} // namespace

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(QWidget *parent)
    : KvValueEditor(parent)
{
    setObjectName(QStringLiteral("TIpv6StaticRouteEditForm"));

    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    outer->addLayout(form);
    for (int column = Column::Destination; column <= Column::Metric; ++column) {
        const EditField &field = editFields[column];
        QLineEdit *edit = AddEdit(column, field.name, field.constraint);
        edit->setMinimumWidth(260);
        form->addRow(QString::fromUtf8(field.caption), edit);
        m_edits[column] = edit;
    }
    m_status = AddList(Column::Status, "cbxStatus");
    m_status->setEnabled(false);
    form->addRow(QStringLiteral("Status"), m_status);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Submit(); });
    outer->addLayout(buttons);
    const int dotsPerInch = screen() ? qRound(screen()->logicalDotsPerInch()) : 96;
    setFixedSize(TBasicForm::ScaledSize(sizeHint(), dotsPerInch));
}

QLineEdit *TIpv6StaticRouteEditForm::Edit(int column) const
{
    return column >= Column::Destination && column <= Column::Metric ? m_edits[column] : nullptr;
}

void TIpv6StaticRouteEditForm::Prepare(int mode)
{
    m_mode = mode;
    m_status->setCurrentIndex(m_status->findText(QString::fromUtf8(KvViewOptionSets::CreateAndGo)));
    for (QLineEdit *edit : m_edits)
        edit->clear();
    const bool route = mode == AddRoute;
    m_edits[Column::Destination]->setEnabled(route);
    m_edits[Column::PrefixLength]->setEnabled(route);
    if (!route) {
        m_edits[Column::Destination]->setText(DefaultDestination);
        m_edits[Column::PrefixLength]->setText(QStringLiteral("0"));
    }
}
