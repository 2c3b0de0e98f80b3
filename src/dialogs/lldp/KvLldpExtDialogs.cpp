/*
 * Shared editor of the IEEE 802.1 transmit tables: the constructor adds the port and second-index
 * texts and a transmit list and binds them to columns 0 to 2, EditRow writes the selected row, and
 * the two overrides reset and enable those widgets.
 */
#include "dialogs/lldp/KvLldpExtDialogs.h"

#include "dialogs/kit/KvDialogHelpers.h"
#include "snmp/KvRequestSteps.h"
#include "snmp/KvSNMPConvert.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>


namespace {

// The columns of the IEEE 802.1 transmit tables.
enum ConfigColumn { PortNumber, SecondIndex, Transmit };

} // namespace

KvLldpExtConfigDialog::KvLldpExtConfigDialog(QWidget *owner, const KvTableLayout &layout, const char *indexCaption)
    : KvTableDialog(owner, layout)
{
    QGridLayout *grid = FieldGrid();
    m_port = KvAddStaticText(grid, Content(), "Port Number", "ST_PortNumber", 1);
    m_index = KvAddStaticText(grid, Content(), indexCaption, "ST_Index", 1);
    m_transmit = new QComboBox(Content());
    m_transmit->setObjectName(QStringLiteral("cbxTransmit"));
    KvAddCaptioned(grid, Content(), "VLAN Name TX", m_transmit, 1);

    // Columns 0 and 1 are the table's two index rows, shown read-only in the static texts.
    Binding().BindPart(PortNumber, 0, KvSyntax::integer, nullptr, m_port);
    Binding().BindPart(SecondIndex, 0, KvSyntax::integer, nullptr, m_index);
    Binding().BindDropDownList(Transmit, m_transmit);
    resize(520, 480);
    Open();
}

void KvLldpExtConfigDialog::EditRow()
{
    if (!Ready() || Binding().busy)
        return void(Refuse(WriteRefusedText));
    if (RowSelected())
        WriteRow([](KvColumnExclusion &) { return true; });
}

void KvLldpExtConfigDialog::ClearEditor()
{
    // The base part runs first, then this dialog's own widgets; index -1 leaves no transmit entry
    // chosen.
    KvTableDialog::ClearEditor();
    m_port->clear();
    m_index->clear();
    m_transmit->setCurrentIndex(-1);
}

void KvLldpExtConfigDialog::EditorStateChanged()
{
    // The index texts show a row only while one is selected.
    m_port->setEnabled(RowSelected());
    m_index->setEnabled(RowSelected());
}
