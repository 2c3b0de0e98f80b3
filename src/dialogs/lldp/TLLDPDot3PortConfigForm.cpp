/*
 * Edits the IEEE 802.3 TLVs each port sends. The list shows the TLV column as names through
 * LLDPDot3PortConfigNewRequest2Edits. A click on the TLVs edit opens the chooser, which fills the
 * edit with names. When a row is written, CollectValues turns that text back into its hex octet,
 * so the binding must receive the edit through SetTlvEdit beforehand.
 */
#include "dialogs/lldp/TLLDPDot3PortConfigForm.h"

#include "dialogs/lldp/TLLDPDot3PortConfigurationForm.h"
#include "dialogs/kit/KvDialogHelpers.h"
#include "snmp/KvRequestSteps.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

enum Column { PortNumber, Tlvs };

constexpr KvSNMPVarDesc rows[] = {
    KvIndexRow("Port Number", KvSyntax::integer),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.1.1.1.1", "TLVs TX Enable", KvSyntax::octetstr, KvAccess::readwrite),
    KvEndRows(),
};

constexpr KvTableLayout kLayout{
    .rows = rows,
    .indexCount = 1,
    .buttons = {.refresh = "btnRefresh", .edit = "btnEdit", .close = "btnClose"},
    .counter = {.name = "ST_Count"},
    .fieldColumns = 1,
    .makeBinding = [](QWidget *form) -> std::unique_ptr<KvSNMPRequest2Edits> {
        return std::make_unique<LLDPDot3PortConfigNewRequest2Edits>(form);
    },
};

} // namespace

LLDPDot3PortConfigNewRequest2Edits::LLDPDot3PortConfigNewRequest2Edits(QWidget *form)
    : KvLldpNameListBinding(form, {Tlvs}, KvLldpDot3TlvNames)
{
}

void LLDPDot3PortConfigNewRequest2Edits::SetTlvEdit(QLineEdit *edit)
{
    m_tlvs = edit;
}

void LLDPDot3PortConfigNewRequest2Edits::CollectValues()
{
    // The selected row's values are loaded first; after that, only the TLVs column is replaced.
    if (ListModel())
        LoadSelectedRow();
    if (m_tlvs)
        request.variables.Row(Column()).value = KvLldpNameListValue(m_tlvs->text().toStdString(), Names());
}

TLLDPDot3PortConfigForm::TLLDPDot3PortConfigForm(QWidget *owner, const QString &address)
    : KvTableDialog(owner, kLayout)
{
    QGridLayout *grid = FieldGrid();
    m_port = KvAddStaticText(grid, Content(), "Port Number", "ST_PortNumber", 1);
    m_tlvs = new QLineEdit(Content());
    m_tlvs->setObjectName(QStringLiteral("edtTLVsTxEnable"));
    // The filter routes mouse presses on the edit to ChooseTlvs.
    m_tlvs->installEventFilter(this);
    KvAddCaptioned(grid, Content(), "TLVs TX Enable", m_tlvs, 1);

    m_chooser = new TLLDPDot3PortConfigurationForm(this, m_tlvs, address);
    Binding().BindPart(PortNumber, 0, KvSyntax::integer, nullptr, m_port);
    Binding().BindEdits(Tlvs, "%s{l256}", {m_tlvs});
    // The cast holds because the factory in kLayout always creates this binding type.
    static_cast<LLDPDot3PortConfigNewRequest2Edits &>(Binding()).SetTlvEdit(m_tlvs);
    resize(560, 520);
    Open();
}

void TLLDPDot3PortConfigForm::EditRow()
{
    // With no port selected there is nothing to write (the chooser enables
    // "Edit" without one); a running request still refuses.
    if (RowSelected() || !Ready() || Binding().busy)
        WriteRow([](KvColumnExclusion &) { return true; });
}

void TLLDPDot3PortConfigForm::ChooseTlvs()
{
    // Button may find nothing, hence the check; "Edit" is enabled even when no row is selected.
    if (QPushButton *edit = Button(Layout().buttons.edit))
        edit->setEnabled(true);
    m_chooser->exec();
}

bool TLLDPDot3PortConfigForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_tlvs && event->type() == QEvent::MouseButtonPress) {
        ChooseTlvs();
        // Returning true swallows the press, so the click never reaches the edit itself.
        return true;
    }
    return KvTableDialog::eventFilter(watched, event);
}

void TLLDPDot3PortConfigForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    m_port->clear();
    m_tlvs->clear();
}

void TLLDPDot3PortConfigForm::EditorStateChanged()
{
    // Only the port text follows the selection; the TLVs edit stays enabled.
    m_port->setEnabled(RowSelected());
}
