#include "dialogs/ipv6route/TIpv6StaticRouteEditForm.h"

#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/kit/TBasicFormUnit.h"
#include "dialogs/ipv6route/TIpv6StaticRouteForm.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

using Column = TIpv6StaticRouteForm::Column;

// The edits in column order: object name, caption, input constraint.
struct EditField
{
    const char *name;
    const char *caption;   // none: bound but never shown
    const char *constraint;
};

constexpr EditField editFields[] = {
    {"edtDestination", "Destination", "%s{l32}"},
    {"edtPrefixLength", "Prefix Length", "%i{n0x128l3}"},
    {"edtInterfaceName", "Interface Name", "%s{l12}"},
    {"edtNextHop", "Next Hop", "%s{l32}"},
    {"edtMetric", "Metric", "%i{n1x65535l5}"},
    {"edtProtocol", nullptr, "%s"},
};

const QString DefaultDestination = QString(32, QLatin1Char('0'));

} // namespace

TIpv6StaticRouteEditForm::TIpv6StaticRouteEditForm(TIpv6StaticRouteForm &list)
    : QDialog(&list)
    , m_list(list)
{
    setObjectName(QStringLiteral("TIpv6StaticRouteEditForm"));
    setModal(true);

    auto *outer = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    outer->addLayout(form);
    KvSNMPRequest2Edits &binding = list.Binding();
    for (int column = Column::Destination; column <= Column::Protocol; ++column) {
        const EditField &field = editFields[column];
        auto *edit = new QLineEdit(this);
        edit->setObjectName(QString::fromUtf8(field.name));
        edit->setMinimumWidth(260);
        if (field.caption)
            form->addRow(QString::fromUtf8(field.caption), edit);
        else
            edit->hide();
        binding.BindEdits(column, field.constraint, {edit});
        m_edits[column] = edit;
    }
    m_status = new QComboBox(this);
    m_status->setObjectName(QStringLiteral("cbxStatus"));
    m_status->setEnabled(false);
    form->addRow(QStringLiteral("Status"), m_status);
    binding.BindDropDownList(Column::Status, m_status);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    KvAddButton(buttons, this, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] {
        if (m_list.SetRoute())
            accept();
    });
    outer->addLayout(buttons);
    const int dotsPerInch = screen() ? qRound(screen()->logicalDotsPerInch()) : 96;
    setFixedSize(TBasicForm::ScaledSize(sizeHint(), dotsPerInch));
}

QLineEdit *TIpv6StaticRouteEditForm::Edit(int column) const
{
    return column >= Column::Destination && column <= Column::Protocol ? m_edits[column] : nullptr;
}

void TIpv6StaticRouteEditForm::Prepare(int mode)
{
    m_mode = mode;
    SetStatus(KvViewOptionSets::CreateAndGo);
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

void TIpv6StaticRouteEditForm::SetStatus(const char *text)
{
    m_status->setCurrentIndex(m_status->findText(QString::fromUtf8(text)));
}
