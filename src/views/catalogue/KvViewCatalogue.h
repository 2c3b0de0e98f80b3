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

// Adjustments of one view, applied in the order of its list.
enum class KvViewStep : uint8_t {
    End = 0,              // ends an adjustment list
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
};

// True for the steps that change the request before its view is built.
bool KvIsRequestStep(KvViewStep step);

struct KvViewAdjustment
{
    KvViewStep step = KvViewStep::End;
    int row = -1;
    int value = 0;
    int value2 = 0;
    const char *text = nullptr;    // constraint string
    const char *check = nullptr;   // name of the check function (ConstraintWithCheck)
};

enum class KvViewForm : uint8_t {
    Editor = 1,   // one record: rows of check box, label and value
    List = 2,     // one table in a list view
};

// One view: the whole form, or one page of a paged form.
struct KvViewPage
{
    const char *caption;                  // page caption; null outside paged forms
    KvViewForm form;
    uint8_t kind;                         // KvListKind of the variable list
    int32_t indexCount;                   // leading index rows of a table
    const KvSNMPVarDesc *rows;            // descriptor table ended by a null oid
    int statusRow;                        // row-status row that adds ("createAndGo") and
                                          // deletes ("destroy") rows; -1: none
    const KvViewAdjustment *adjustments;  // ended by KvViewStep::End; null: none
};

struct KvViewEntry
{
    const char *path;         // menu captions joined with " > "
    const char *title;        // window title; the caption adds ": " and the address
    bool paged;               // a page control with one page per view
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
// Number of descriptor rows of a page.
int KvPageRowCount(const KvViewPage &page);

// The data files' entries.
std::span<const KvViewEntry> KvManagementViews();   // Basic Configuration ... Security
std::span<const KvViewEntry> KvSwitchingViews();    // Layer 2, Layer 3, Unisite
