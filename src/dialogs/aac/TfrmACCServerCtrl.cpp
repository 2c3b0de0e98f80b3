#include "dialogs/aac/TfrmACCServerCtrl.h"

#include "dialogs/aac/KvAacOptions.h"
#include "platform/KvPlatform.h"
#include "support/KvFieldRules.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTime>
#include <QVBoxLayout>

namespace {

using Column = TfrmACCServerCtrl::Column;

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.12.5.12.1.1", "Group Name", KvSyntax::displaystr, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.5.12.1.2", "IP Address", KvSyntax::ipaddress, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.5.12.1.3", "Auth Protocol", KvSyntax::integer, KvAccess::notaccess,
          &KvAacOptions::Protocol),
    KvRow("1.3.6.1.4.1.32473.12.5.12.1.4", "Row State", KvSyntax::integer, KvAccess::readwrite,
          &KvAacOptions::MemberState),
    KvEndRows(),
};

constexpr const char *IndexConstraint = "%s{l16}";

} // namespace

TfrmACCServerCtrl::TfrmACCServerCtrl(QWidget *owner)
    : KvFeatureDialog(owner)
    , m_binding(AddBinding(rows, MVT_UMV, 3))
{
    setWindowTitle(QStringLiteral("AAC Server Control Table"));
    m_binding.asynchronous = 0;

    auto *outer = new QHBoxLayout(Content());
    auto *form = new QFormLayout;
    outer->addLayout(form, 1);
    auto edit = [this, form](const char *name, const char *caption) {
        auto *field = new QLineEdit(Content());
        field->setObjectName(QString::fromUtf8(name));
        form->addRow(QString::fromUtf8(caption), field);
        return field;
    };
    auto list = [this, form](const char *name, const char *caption) {
        auto *field = new QComboBox(Content());
        field->setObjectName(QString::fromUtf8(name));
        form->addRow(QString::fromUtf8(caption), field);
        return field;
    };
    m_group = edit("edtGroupName", "Group Name");
    m_address = edit("edtIPAddr", "IP Address");
    m_protocol = list("cbAuthProtocol", "Auth Protocol");
    m_state = list("cbRowState", "Row State");

    auto *buttons = new QVBoxLayout;
    outer->addLayout(buttons);
    AddButton(buttons, QStringLiteral("Set"), QStringLiteral("btnSet"), [this] { Set(); });
    AddButton(buttons, QStringLiteral("Close"), QStringLiteral("btnClose"), [this] { close(); });
    buttons->addStretch(1);

    m_binding.BindEdits(Column::GroupName, IndexConstraint, {m_group});
    m_binding.BindEdits(Column::Address, IndexConstraint, {m_address});
    m_binding.BindDropDownList(Column::Protocol, m_protocol);
    m_binding.BindDropDownList(Column::RowState, m_state);

    resize(380, 200);
    ReadBinding(m_binding);
    ClearFields();
}

void TfrmACCServerCtrl::ClearFields()
{
    m_group->clear();
    m_address->clear();
    m_protocol->setCurrentIndex(-1);
    m_state->setCurrentIndex(-1);
}

bool TfrmACCServerCtrl::AnyFieldEmpty() const
{
    return m_group->text().isEmpty() || m_address->text().isEmpty() || m_protocol->currentIndex() < 0
        || m_state->currentIndex() < 0;
}

void TfrmACCServerCtrl::Set()
{
    if (AnyFieldEmpty())
        return StatusPanel()->setText(QString::fromUtf8(EmptyText));
    // The address is part of the row's instance: a text that is no address
    // would write another server's row or none.
    if (!KvIsDottedQuad(m_address->text().toStdString()))
        return void(Refuse("Please input a valid ip", m_address));
    // The re-read after the write shows the table's last row in the fields;
    // the entry just written is put back, so the form never shows another
    // server next to the write's result.
    const QString group = m_group->text();
    const QString address = m_address->text();
    const int protocol = m_protocol->currentIndex();
    const int state = m_state->currentIndex();
    bool written = false;
    try {
        written = m_binding.Set(true, true);
    } catch (const std::exception &) {
        KvMessageBox(FailedText, this);
        return;
    }
    m_group->setText(group);
    m_address->setText(address);
    m_protocol->setCurrentIndex(protocol);
    m_state->setCurrentIndex(state);
    if (written)
        StatusPanel()->setText(QStringLiteral("Set: Ok!. Receive at ")
                               + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QLatin1Char('.'));
}
