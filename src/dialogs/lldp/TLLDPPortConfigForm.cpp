/*
 * Edits the per-port LLDP configuration table: admin status, notification enable and the TLVs each
 * port transmits. The table dialog builds its list and editor from the row and field tables and
 * gets its binding from makeBinding, a NewRequest2Edits, which the constructor then hands the
 * admin, notification and TLV controls. A click in the TLV field opens a
 * TLLDPPortConfigurationForm that fills the field with a name list. On a write, CollectValues
 * reads the controls and turns that list back into its octet before the row is sent. Add and
 * Delete do nothing.
 */
#include "dialogs/lldp/TLLDPPortConfigForm.h"

#include "dialogs/kit/KvDialogHelpers.h"
#include "dialogs/lldp/KvLldpNameLists.h"
#include "dialogs/lldp/KvLldpOptions.h"
#include "dialogs/lldp/TLLDPPortConfigurationForm.h"
#include "snmp/KvRequestSteps.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using namespace KvSyntax;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;
using Column = TLLDPPortConfigForm::Column;

// Row order follows the Column enum, because the fields, BindPart and CollectValues all use those
// enum values as positions in this table.
constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.0.8802.1.1.2.1.1.6.1.1", "Port Number", integer, na),
    KvRow("1.0.8802.1.1.2.1.1.6.1.2", "Administration Status", integer, rw, &KvLldpOptions::AdminStatus),
    KvRow("1.0.8802.1.1.2.1.1.6.1.3", "Notification Enable", integer, rw, &KvViewOptionSets::B),
    KvRow("1.0.8802.1.1.2.1.1.6.1.4", "TLVs TX Enable", octetstr, rw),
    KvEndRows(),
};

constexpr KvTableField fields[] = {
    {.column = Column::AdminStatus, .control = "cbxAdminState", .caption = "Admin State"},
    {.column = Column::NotificationEnable, .control = "cbxNotificationEnable"},
    {.column = Column::TlvsTxEnable, .control = "edtTLVsTxEnable", .constraint = "%s{l256}"},
};

// The constructor's static_cast of Binding() to NewRequest2Edits holds only because this factory
// makes that type.
std::unique_ptr<KvSNMPRequest2Edits> makeBinding(QWidget *owner)
{
    return std::make_unique<NewRequest2Edits>(owner);
}

constexpr KvTableLayout kLayout{
    .rows = rows,
    .fields = fields,
    .buttons = {.refresh = "btnRefresh", .edit = "btnEdit", .close = "btnClose"},
    .counter = {.name = "lblCount"},
    .makeBinding = makeBinding,
};

} // namespace

void NewRequest2Edits::SetControls(QComboBox *adminState, QComboBox *notification, QLineEdit *tlvs)
{
    m_adminState = adminState;
    m_notification = notification;
    m_tlvs = tlvs;
}

NewRequest2Edits::NewRequest2Edits(QWidget *form)
    : KvLldpNameListBinding(form, {TLLDPPortConfigForm::TlvsTxEnable}, KvLldpNames::BasicTlvs)
{
}

void NewRequest2Edits::CollectValues()
{
    // In the list view, the selected row is loaded into the request first, so that row's other
    // columns are in place before the three edited ones are overwritten from the controls.
    if (ListView())
        LoadSelectedRow();
    KvSNMPVarList &list = request.variables;
    list.Row(Column::AdminStatus).value = m_adminState->currentText().toStdString();
    list.Row(Column::NotificationEnable).value = m_notification->currentText().toStdString();
    // The field holds TLV names, and KvLldpNameListValue maps them back to the octet that the
    // octet-string column carries.
    list.Row(Column::TlvsTxEnable).value = KvLldpNameListValue(m_tlvs->text().toStdString(), KvLldpNames::BasicTlvs);
}

TLLDPPortConfigForm::TLLDPPortConfigForm(QWidget *owner, const QString &address)
    : KvTableDialog(owner, kLayout)
{
    // The port number is shown in a sunken, disabled label rather than an edit. It identifies the
    // row and is bound through BindPart as part 0 of the index column.
    m_portNumber = new QLabel(Content());
    m_portNumber->setObjectName(QStringLiteral("lblPortNumber"));
    m_portNumber->setMinimumWidth(60);
    m_portNumber->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    KvAddCaptioned(FieldGrid(), Content(), "Port Number", m_portNumber, 1);
    Binding().BindPart(Column::PortNumber, 0, integer, nullptr, m_portNumber);
    m_portNumber->setEnabled(false);

    QLineEdit *tlvs = Edit(Column::TlvsTxEnable);
    static_cast<NewRequest2Edits &>(Binding()).SetControls(List(Column::AdminStatus),
                                                           List(Column::NotificationEnable), tlvs);
    // The dialog watches the TLV field's events so that a mouse press on it opens the chooser.
    tlvs->installEventFilter(this);
    m_chooser = new TLLDPPortConfigurationForm(this, tlvs, KvLldpNames::BasicTlvs,
                                               QStringLiteral("Port Configuration Table Setting: ") + address);
    resize(860, 480);
    Open();
}

void TLLDPPortConfigForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    ClearListsAndPorts();
    m_portNumber->clear();
}

void TLLDPPortConfigForm::EditRow()
{
    // Without a selected row there is no port to write to.
    if (!RowSelected())
        return;
    // The lambda excludes no column, so the selected port's row is written with every column the
    // request holds.
    WriteRow([](KvColumnExclusion &) { return true; });
}

bool TLLDPPortConfigForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit(Column::TlvsTxEnable) && event->type() == QEvent::MouseButtonPress)
        QTimer::singleShot(0, this, [this] { ChooseTlvs(); });
    return KvTableDialog::eventFilter(watched, event);
}

void TLLDPPortConfigForm::ChooseTlvs()
{
    // Edit is enabled here so that whatever the chooser puts into the field can then be written.
    if (QPushButton *edit = Button(Layout().buttons.edit); !edit->isEnabled())
        edit->setEnabled(true);
    m_chooser->exec();
}
