/*
 * Shows each port's traffic segmentation as a row, one row per port, with its forward ports as a
 * bit string displayed in the layout's port boxes. Selecting a row fills the hidden port label
 * through the binding. EditorStateChanged then turns that number into the read-only port text. Set
 * writes the whole selected row back, and Add and Delete do nothing.
 */
#include "dialogs/trunk/TTrafficSegmentationForm.h"

#include "dialogs/trunk/KvPortNumbers.h"
#include "panel/PortUnitFormUnit.h"
#include "snmp/KvRequestSteps.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

namespace {

// The values follow the order of the rows array: Port is entry 0 and ForwardPorts is entry 1.
enum Column { Port, ForwardPorts };

constexpr KvSNMPVarDesc rows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.12.1.1.1", "Port", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.12.1.1.2", "Forward Ports", KvSyntax::bitstr, KvAccess::readwrite),
    KvEndRows(),
};

// Because .ports.column is ForwardPorts, the port boxes show and edit that column's bit string for
// the selected row.
constexpr KvTableLayout kLayout{
    .title = "Traffic Segmentation Table",
    .rows = rows,
    .indexCount = 1,
    .fields = {},
    .buttons = {.refresh = "btnRefresh", .edit = "btnSet", .stop = "btnStop", .editCaption = "Set"},
    .rowStatusColumn = -1,
    .ports = {.column = ForwardPorts, .pages = {}},
    .counter = {.name = "ST_Count"},
    .asynchronous = true,
    .notComplete = "Refresh not complete",
};

} // namespace

TTrafficSegmentationForm::TTrafficSegmentationForm(QWidget *owner)
    : KvTableDialog(owner, kLayout)
{
    // The hidden label receives the raw port number from the binding, and only its converted form
    // is shown.
    m_port = new QLabel(Content());
    m_port->setObjectName(QStringLiteral("ST_Port"));
    m_port->hide();
    m_portText = new QLineEdit(Content());
    m_portText->setObjectName(QStringLiteral("Combo_Port"));
    m_portText->setReadOnly(true);
    FieldGrid()->addWidget(new QLabel(QStringLiteral("Port : "), Content()), 0, 1);
    FieldGrid()->addWidget(m_portText, 0, 2);
    FieldGrid()->setColumnStretch(3, 1);
    Binding().BindPart(Port, 0, KvSyntax::integer, nullptr, m_port);
    resize(700, 560);
    Open();
}

void TTrafficSegmentationForm::ClearEditor()
{
    KvTableDialog::ClearEditor();
    m_port->clear();
    m_portText->clear();
    // The port boxes are cleared too, so the forward set of a previously selected port does not
    // stay on screen.
    Ports()->ClearAll();
}

void TTrafficSegmentationForm::EditorStateChanged()
{
    // With no row selected the text is left alone; an empty label would convert to 0.
    if (RowSelected())
        m_portText->setText(KvPortNumbers::PortText(m_port->text().toInt()));
}

void TTrafficSegmentationForm::EditRow()
{
    // The exclusion callback excludes nothing, so every writable column of the row is sent.
    if (RowSelected())
        WriteRow([](KvColumnExclusion &) { return true; });
}
