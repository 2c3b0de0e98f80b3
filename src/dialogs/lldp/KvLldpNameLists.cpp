/*
 * Converts between the one-octet BITS values LLDP reports as hexadecimal text and comma-separated
 * name lists, and supplies a table binding that rewrites chosen columns into those lists as rows
 * arrive. The exported spans view the static tables without copying them.
 */
#include "dialogs/lldp/KvLldpNameLists.h"

#include "snmp/KvSNMPConvert.h"
#include "support/KvHex.h"

#include <cstdio>

namespace {

constexpr KvLldpBitName basicTlvs[] = {
    {0x80, "Port Description"},
    {0x40, "System Name"},
    {0x20, "System Description"},
    {0x10, "System Capabilities"},
};

constexpr KvLldpBitName capabilities[] = {
    {0x80, "other"},    {0x40, "repeater"},  {0x20, "bridge"},            {0x10, "wlanAccessPoint"},
    {0x08, "router"},   {0x04, "telephone"}, {0x02, "docsisCableDevice"}, {0x01, "stationOnly"},
};

// The octet of the leading hexadecimal digits (the first two of a longer value).
unsigned octetOf(const std::string &hex)
{
    unsigned value = 0;
    // Reading stops after two digits or at the first non-hex character: "A8" gives 168, "1F00"
    // gives 31, "3" gives 3.
    for (size_t k = 0; k < hex.size() && k < 2 && IsHexDigit(hex[k]); ++k)
        value = value * 16 + static_cast<unsigned>(HexDigitValue(hex[k]));
    return value;
}

} // namespace

namespace KvLldpNames {

const std::span<const KvLldpBitName> BasicTlvs(basicTlvs);
const std::span<const KvLldpBitName> Capabilities(capabilities);

} // namespace KvLldpNames

std::string KvLldpNameList(const std::string &hex, std::span<const KvLldpBitName> set)
{
    // A value the agent did not give is shown as such, not as "nothing set".
    if (hex == KvNullText || hex == KvNotDoneText)
        return hex;
    return KvLldpNameList(octetOf(hex), set);
}

std::string KvLldpNameList(unsigned octet, std::span<const KvLldpBitName> set)
{
    // With BasicTlvs, octet 0xC0 yields " Port Description,System Name"; bits that have no entry
    // in the set are ignored.
    std::string text = " ";
    bool first = true;
    for (const KvLldpBitName &bit : set) {
        if ((octet & bit.mask) == 0)
            continue;
        if (!first)
            text += ',';
        text += bit.name;
        first = false;
    }
    return text;
}

std::string KvLldpNameListValue(const std::string &text, std::span<const KvLldpBitName> set)
{
    unsigned octet = 0;
    // Matching is by substring anywhere in the text, so the order of names and the separators do
    // not matter.
    for (const KvLldpBitName &bit : set)
        if (text.find(bit.name) != std::string::npos)
            octet |= bit.mask;
    // Masks are one octet, so at most two digits plus the terminator fit: 0xC0 gives "C0", 0x08
    // gives "8".
    char digits[4];
    std::snprintf(digits, sizeof digits, "%X", octet);
    return digits;
}

KvLldpNameListBinding::KvLldpNameListBinding(QWidget *form, std::initializer_list<int> columns,
                                             std::span<const KvLldpBitName> names)
    : KvSNMPRequest2Edits(form)
    , m_columns(columns)
    , m_names(names)
{
}

void KvLldpNameListBinding::RowArrived()
{
    // Values are rewritten in place before the base class handles the row, so it receives names
    // instead of hex; column numbers past the row's variable count are skipped.
    if (ListModel()) {
        for (int column : m_columns)
            if (column < request.variables.Count()) {
                std::string &value = request.variables.Row(column).value;
                value = KvLldpNameList(value, m_names);
            }
    }
    KvSNMPRequest2Edits::RowArrived();
}
