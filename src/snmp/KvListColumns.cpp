/*
 * Builds the column lists and cell texts that the table runners share. Columns come either
 * hidden-first or in plain variable order. Port-list values get their text from PortListToText:
 * the flag is true for a list cell and false for an edit. KvCellValue takes the bracketed part
 * back out.
 */
#include "snmp/KvListColumns.h"

#include "snmp/KvSNMPConvert.h"
#include "support/KvPortList.h"

std::vector<KvListColumn> KvListColumns(const KvSNMPVarList &list)
{
    std::vector<KvListColumn> columns;
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsHiddenColumn(i))
            columns.push_back({i, true});
    for (int i = 0; i < list.Count(); ++i)
        if (list.IsShownColumn(i))
            columns.push_back({i, false});
    return columns;
}

std::vector<KvListColumn> KvRowOrderColumns(const KvSNMPVarList &list, int zeroWidthTail)
{
    std::vector<KvListColumn> columns;
    for (int i = 0; i < list.Count(); ++i)
        columns.push_back({i, i >= list.Count() - zeroWidthTail});
    return columns;
}

namespace {

bool isPortList(const KvSNMPVarRow &row)
{
    // Bitlist rows that hold the KvNullText or KvNotDoneText marker are shown as they are, not
    // formatted.
    return row.syntax == KvSyntax::bitlist && row.value != KvNullText && row.value != KvNotDoneText;
}

} // namespace

std::string KvCellText(const KvSNMPVarRow &row)
{
    return isPortList(row) ? PortListToText(row.value, true) : row.value;
}

std::string KvEditText(const KvSNMPVarRow &row)
{
    return isPortList(row) ? PortListToText(row.value, false) : row.value;
}

std::string KvCellValue(const KvSNMPVarRow &row, const std::string &cell)
{
    if (row.syntax != KvSyntax::bitlist)
        return cell;
    // The first '[' and the last ']' are used: "x [0f00]" gives "0f00". Without both, or with ']'
    // before '[', the cell comes back whole.
    const std::size_t open = cell.find('[');
    const std::size_t close = cell.rfind(']');
    if (open != std::string::npos && close != std::string::npos && close > open)
        return cell.substr(open + 1, close - open - 1);
    return cell;
}
