#pragma once

#include "snmp/KvSNMPVarList.h"

#include <string>
#include <vector>

// The columns of a list of table rows and the texts of its cells, the same
// for every runner that shows a table (the list view, the command line).

// One column of a list: the variable it shows; hidden columns take no room
// (the list view gives them width 0) but keep their cells.
struct KvListColumn
{
    int variable = 0;
    bool hidden = false;
};

// The usual order: every hidden column, then every shown column, each in
// variable-list order.
std::vector<KvListColumn> KvListColumns(const KvSNMPVarList &list);
// One column per variable in row order; the last zeroWidthTail are hidden.
std::vector<KvListColumn> KvRowOrderColumns(const KvSNMPVarList &list, int zeroWidthTail);

// The text a list cell shows for the row's value (port lists with the
// hexadecimal form in brackets), and the text an edit shows (without it).
std::string KvCellText(const KvSNMPVarRow &row);
std::string KvEditText(const KvSNMPVarRow &row);
// The value text a cell stands for: a port-list cell gives back the
// hexadecimal text between its brackets, every other cell its text.
std::string KvCellValue(const KvSNMPVarRow &row, const std::string &cell);
