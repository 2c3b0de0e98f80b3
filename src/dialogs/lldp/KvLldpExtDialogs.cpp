#include "dialogs/lldp/KvLldpExtDialogs.h"

#include "dialogs/vlan/KvVlanDialogs.h"
#include "snmp/KvRequestSteps.h"
#include "snmp/KvSNMPConvert.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <cctype>
#include <cstdio>

namespace {

// The columns of the IEEE 802.1 transmit tables.
enum ConfigColumn { PortNumber, SecondIndex, Transmit };

} // namespace

std::string KvLldpNamesOf(unsigned bits, std::span<const KvLldpBitName> names)
{
    std::string text = " ";
    for (const KvLldpBitName &name : names) {
        if ((bits & name.mask) == 0)
            continue;
        if (text.size() > 1)
            text += ',';
        text += name.name;
    }
    return text;
}

std::string KvLldpNameList(const std::string &hex, std::span<const KvLldpBitName> names)
{
    if (hex == KvNullText || hex == KvNotDoneText)
        return hex;
    unsigned bits = 0;
    for (size_t k = 0; k < hex.size() && k < 2 && std::isxdigit(static_cast<unsigned char>(hex[k])); ++k)
        bits = bits * 16 + static_cast<unsigned>(std::stoi(hex.substr(k, 1), nullptr, 16));
    return KvLldpNamesOf(bits, names);
}

std::string KvLldpNameListValue(const std::string &text, std::span<const KvLldpBitName> names)
{
    unsigned bits = 0;
    for (const KvLldpBitName &name : names)
        if (text.find(name.name) != std::string::npos)
            bits |= name.mask;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%X", bits);
    return digits;
}

KvLldpNameListBinding::KvLldpNameListBinding(QWidget *form, int column, std::span<const KvLldpBitName> names)
    : KvSNMPRequest2Edits(form)
    , m_column(column)
    , m_names(names)
{
}

void KvLldpNameListBinding::RowArrived()
{
    if (ListModel() && m_column < request.variables.Count()) {
        std::string &value = request.variables.Row(m_column).value;
        value = KvLldpNameList(value, m_names);
    }
    KvSNMPRequest2Edits::RowArrived();
}

KvLldpExtConfigDialog::KvLldpExtConfigDialog(QWidget *owner, const KvTableLayout &layout, const char *indexCaption)
    : KvTableDialog(owner, layout)
{
    QGridLayout *grid = FieldGrid();
    m_port = KvAddStaticText(grid, Content(), "Port Number", "ST_PortNumber", 1);
    m_index = KvAddStaticText(grid, Content(), indexCaption, "ST_Index", 1);
    m_transmit = new QComboBox(Content());
    m_transmit->setObjectName(QStringLiteral("cbxTransmit"));
    auto *label = new QLabel(QStringLiteral("VLAN Name TX"), Content());
    label->setBuddy(m_transmit);
    const int line = grid->rowCount();
    grid->addWidget(label, line, 1);
    grid->addWidget(m_transmit, line, 2);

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
