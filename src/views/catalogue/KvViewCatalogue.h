#pragma once

#include "snmp/KvSNMPVarDesc.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The generic views as data: for every menu entry that opens a generic view,
// its title, the form it builds (an editor, a list or pages of them), the
// descriptor table of each view, and the adjustments made after building, in
// the order they are made. The view engine (the configuration form, the
// command line's view commands) turns an entry into a running view.
//
// Entries, pages and steps are constexpr data built with the helpers below;
// a data file per top-level menu (KvViews<Menu>.cpp) holds that menu's
// entries. Nothing here runs code at start-up.

// Adjustments of one view, applied in the order of its list.
enum class KvViewStep : uint8_t {
    Constraint,           // row, text: constraint string of the row's edit
    ConstraintWithCheck,  // row, text, check: the same with a named check function
    ValueWidth,           // value: width of every value control
    BitEditor,            // row, value (columns), value2 (bit count): bit editor on the row's edit
    Timeout,              // value: request timeout in hundredths of a second
    NoEditButton,         // lists: no edit button and no double-click editing
    EditButtonHidden,     // lists: edit button hidden, double-click still edits
    SynchronousReads,     // the view's request reads synchronously (before the view is built)
    RowAccess,            // row, value: access code of the row (before the view is built)
    HideRow,              // row: hidden from the form
    MayStayEmpty,         // row: its value control never counts as empty
    ColumnsFromRows,      // lists: columns rebuilt from the rows, the last two with width 0
    AddDialogRows,        // lists: row..value unchecked and every value cleared before the
                          // add dialog, the rows of the mask value2 hidden while it is open
};

// True for the steps that change the request before its view is built.
bool KvIsRequestStep(KvViewStep step);

struct KvViewAdjustment
{
    KvViewStep step;
    int row = -1;
    int value = 0;
    int value2 = 0;
    const char *text = nullptr;    // constraint string
    const char *check = nullptr;   // name of the check function (ConstraintWithCheck)
};

// The adjustments, one helper each.
constexpr KvViewAdjustment KvConstraintStep(int row, const char *constraint)
{
    return {.step = KvViewStep::Constraint, .row = row, .text = constraint};
}
constexpr KvViewAdjustment KvCheckStep(int row, const char *constraint, const char *check)
{
    return {.step = KvViewStep::ConstraintWithCheck, .row = row, .text = constraint, .check = check};
}
constexpr KvViewAdjustment KvValueWidthStep(int width)
{
    return {.step = KvViewStep::ValueWidth, .value = width};
}
constexpr KvViewAdjustment KvBitsStep(int row, int columns, int bits)
{
    return {.step = KvViewStep::BitEditor, .row = row, .value = columns, .value2 = bits};
}
constexpr KvViewAdjustment KvTimeoutStep(int hundredths)
{
    return {.step = KvViewStep::Timeout, .value = hundredths};
}
constexpr KvViewAdjustment KvNoEditStep()
{
    return {.step = KvViewStep::NoEditButton};
}
constexpr KvViewAdjustment KvEditHiddenStep()
{
    return {.step = KvViewStep::EditButtonHidden};
}
constexpr KvViewAdjustment KvSyncStep()
{
    return {.step = KvViewStep::SynchronousReads};
}
constexpr KvViewAdjustment KvRowAccessStep(int row, uint32_t access)
{
    return {.step = KvViewStep::RowAccess, .row = row, .value = int(access)};
}
constexpr KvViewAdjustment KvHideRowStep(int row)
{
    return {.step = KvViewStep::HideRow, .row = row};
}
constexpr KvViewAdjustment KvMayStayEmptyStep(int row)
{
    return {.step = KvViewStep::MayStayEmpty, .row = row};
}
constexpr KvViewAdjustment KvColumnsFromRowsStep()
{
    return {.step = KvViewStep::ColumnsFromRows};
}
// Before the add dialog: rows firstRow to lastRow unchecked, every value
// cleared and the hidden rows hidden; after it the hidden rows shown again.
// The edit dialog shows every row.
template <typename... Rows>
constexpr KvViewAdjustment KvAddDialogStep(int firstRow, int lastRow, Rows... hiddenRows)
{
    return {.step = KvViewStep::AddDialogRows, .row = firstRow, .value = lastRow,
            .value2 = int((0u | ... | (1u << hiddenRows)))};
}

enum class KvViewForm : uint8_t {
    Editor = 1,   // one record: rows of check box, label and value
    List = 2,     // one table in a list view
};

// One view: the whole form, or one page of a paged form.
struct KvViewPage
{
    const char *caption = nullptr;        // page caption; null outside paged forms
    KvViewForm form = KvViewForm::Editor;
    uint8_t kind = SVT_SV;                // KvListKind of the variable list
    int32_t indexCount = 0;               // leading index rows of a table
    const KvSNMPVarDesc *rows = nullptr;  // descriptor table ended by KvEndRows()
    int statusRow = -1;                   // row-status row that adds ("createAndGo") and
                                          // deletes ("destroy") rows; -1: none
    std::span<const KvViewAdjustment> adjustments = {};   // in the order applied
};

// An editor of a scalar group (kind 0), alone or as a captioned page.
constexpr KvViewPage KvEditorPage(const KvSNMPVarDesc *rows, std::span<const KvViewAdjustment> steps = {})
{
    return {.form = KvViewForm::Editor, .rows = rows, .adjustments = steps};
}
constexpr KvViewPage KvEditorPage(const char *caption, const KvSNMPVarDesc *rows,
                                  std::span<const KvViewAdjustment> steps = {})
{
    return {.caption = caption, .form = KvViewForm::Editor, .rows = rows, .adjustments = steps};
}
// A list of a table of the given kind and index count; statusRow adds and
// deletes rows (-1: neither), alone or as a captioned page.
constexpr KvViewPage KvListPage(const KvSNMPVarDesc *rows, KvListKind kind, int32_t indexCount,
                                int statusRow = -1, std::span<const KvViewAdjustment> steps = {})
{
    return {.form = KvViewForm::List, .kind = kind, .indexCount = indexCount, .rows = rows,
            .statusRow = statusRow, .adjustments = steps};
}
constexpr KvViewPage KvListPage(const char *caption, const KvSNMPVarDesc *rows, KvListKind kind,
                                int32_t indexCount, int statusRow = -1,
                                std::span<const KvViewAdjustment> steps = {})
{
    return {.caption = caption, .form = KvViewForm::List, .kind = kind, .indexCount = indexCount,
            .rows = rows, .statusRow = statusRow, .adjustments = steps};
}

struct KvViewEntry
{
    const char *path;         // menu captions joined with " > "
    const char *title;        // window title; the caption adds ": " and the address
    bool paged = false;       // a page control with one captioned page per view
    std::span<const KvViewPage> pages;
    bool snmpV2c = false;     // reads 64-bit counters: SNMPv1 is raised to SNMPv2c while open
    int height = 0;           // fixed form height in pixels; 0: sized to the content
};

// Separator of the captions in a menu path.
inline constexpr std::string_view KvMenuPathSeparator = " > ";

// Every catalogue entry, in menu order of the data files.
const std::vector<const KvViewEntry *> &KvViewCatalogue();
// The entry of a menu path (captions joined with " > "), or null.
const KvViewEntry *KvFindView(std::string_view path);
// Window caption: the title, ": " unless the title ends in ": ", and the address.
std::string KvViewCaption(const KvViewEntry &entry, const std::string &address);
// The rows an add-dialog step hides, in order; none for any other step.
std::vector<int> KvHiddenAddRows(const KvViewAdjustment &step);
// Number of descriptor rows of a page.
int KvPageRowCount(const KvViewPage &page);

// Everything an entry holds, one fact per line, fields separated by tabs:
//   title TITLE / form editor|list|pages, then per page:
//   page editor|list CAPTION (empty outside paged forms),
//   one adjust line per adjustment in the order applied (v2c with the first
//   page, addrow ROW for the status row, the page's steps: constraint ROW
//   STRING, check ROW STRING CHECK, width W, bits ROW COLUMNS BITS, timeout T,
//   noedit, edithidden, sync, rowaccess ROW ACCESS, hiderow ROW,
//   maystayempty ROW, columnsfromrows, adddialog FIRST LAST and one field
//   per hidden row; height H with the last page),
//   table KIND INDEXES ROWS, and per descriptor row
//   row N OID LABEL SYNTAX ACCESS and one VALUE=LABEL per option (OID empty
//   for an index row without an OID of its own).
std::string KvDescribeView(const KvViewEntry &entry);

// The entries of each top-level menu, one data file each, in menu order.
std::span<const KvViewEntry> KvBasicConfigurationViews();
std::span<const KvViewEntry> KvRmonViews();
std::span<const KvViewEntry> KvBridgeViews();
std::span<const KvViewEntry> KvVlanViews();
std::span<const KvViewEntry> KvSnmpV3Views();
std::span<const KvViewEntry> KvSecurityViews();
std::span<const KvViewEntry> KvLayer2Views();
std::span<const KvViewEntry> KvLayer2LldpViews();   // "Layer 2" from "LLDP" on
std::span<const KvViewEntry> KvLayer3Views();
std::span<const KvViewEntry> KvUnisiteViews();
