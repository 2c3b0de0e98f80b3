/*
 * Implements the catalogue commands: listing view paths, describing a view from the catalogue
 * alone, reading a view from an agent and writing an editor view's rows. QsxCtlViewCommand
 * recognises its command words, reads options and AGENT through ParseQsxCtlConnection, copies the
 * settings into CurrentDevice and hands off to runView or runSetView. runView goes through the
 * entry's pages with printPage, which builds a PageRequest, reads it and prints either label/value
 * records or a header and rows. runSetView checks every Label=value against the view's rules and
 * the row's syntax before writing only the named rows. Failures end with status 1 through
 * QsxCtlFail and usage errors with status 2 through QsxCtlUsageError.
 */
#include "QsxctlViews.h"

#include "QsxCtlOptions.h"

#include "snmp/KvListColumns.h"
#include "snmp/KvNetSnmp.h"
#include "snmp/KvRequestSteps.h"
#include "snmp/KvSNMPConvert.h"
#include "snmp/KvSNMPRequest.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"
#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewRequest.h"
#include "views/catalogue/KvViewRules.h"
#include "viewer/KvViewerRecord.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

int fail(const std::string &text, int code = 1)
{
    return QsxCtlFail(text, code);
}

int usage(const std::string &text)
{
    return QsxCtlUsageError(text);
}

int unknownView(const std::string &path)
{
    // The path is cut to its first 200 characters in the message, as are other echoed arguments
    // below.
    return usage("no view \"" + path.substr(0, 200) + "\" (see 'qsxctl views')");
}

// One output record: tab-separated text or an RFC 4180 CSV record.
void printRecord(const std::vector<std::string> &fields, bool csv)
{
    // Nothing is flushed here; printPage flushes after each table row, and QsxCtlFail flushes
    // before an error is written.
    std::fputs(KvRecordText(fields, csv).c_str(), stdout);
}

// A request for one page with the entry's connection settings.
struct PageRequest
{
    KvSNMPRequest request;
    // Keeps only the first error text the request reports; later errors never overwrite it.
    std::string failure;

    PageRequest(const KvViewPage &page, int32_t retries)
    {
        request.retries = retries;
        // The hook captures this, so a copy or move of a PageRequest would go on writing into the
        // original's failure; each one is only used where it was built.
        request.errorHook = [this](const KvSNMPError &error) {
            if (failure.empty())
                failure = error.text;
        };
        // Retries and the hook are set before the page is loaded into the request.
        KvLoadViewPage(request, page);
    }
};

// Reads one page and prints it as the view shows it; a table's rows are
// printed as they arrive.
int printPage(const KvViewPage &page, int32_t retries, bool csv)
{
    PageRequest run(page, retries);
    KvSNMPRequest &request = run.request;
    KvSNMPVarList &list = request.variables;
    // An editor page is read in one go and then printed as label and edit text, skipping rows
    // flagged hidden or invalid.
    if (page.form == KvViewForm::Editor) {
        if (!request.ReadAll(nullptr))
            return fail(run.failure.empty() ? "Unknown error code!" : run.failure);
        for (int i = 0; i < list.Count(); ++i)
            if (!(list.Row(i).access & (KvAccess::hidden | KvAccess::invalid)))
                printRecord({list.Row(i).label, KvEditText(list.Row(i))}, csv);
        return 0;
    }
    // The list view's columns; hidden ones take no room there and are left out.
    std::vector<int> shown;
    std::vector<std::string> header;
    // Which column list is used depends only on whether the page has the ColumnsFromRows step.
    const std::vector<KvListColumn> columns = KvPageHasStep(page, KvViewStep::ColumnsFromRows)
        ? KvRowOrderColumns(list, 2) : KvListColumns(list);
    for (const KvListColumn &column : columns) {
        if (!column.hidden) {
            // shown keeps variable indices, so the header and every row are built from the same
            // rows in the same order.
            shown.push_back(column.variable);
            header.push_back(list.Row(column.variable).label);
        }
    }
    // The header is printed before the read starts, so an empty table still prints its header.
    printRecord(header, csv);
    // Each callback prints the current values of the shown columns and flushes, so rows appear
    // while the walk is still running.
    const bool ok = request.ReadAll([&] {
        std::vector<std::string> cells;
        for (int i : shown)
            cells.push_back(KvCellText(list.Row(i)));
        printRecord(cells, csv);
        std::fflush(stdout);
        return true;
    });
    // Without a failure record the walk met the SNMPv1 end of the table.
    if (!ok && !run.failure.empty())
        return fail(run.failure);
    return 0;
}

int runView(const KvViewEntry &entry, int32_t retries, bool csv)
{
    for (const KvViewPage &page : entry.pages) {
        // Paged entries print a one-field [caption] record before each page.
        if (entry.paged)
            printRecord({std::string("[") + page.caption + "]"}, csv);
        const int result = printPage(page, retries, csv);
        // The first page that fails stops the run; later pages are not read.
        if (result != 0)
            return result;
    }
    return 0;
}

// Writes the named rows of an editor view: the rows given are the checked
// ones, every other row is left out of the request.
int runSetView(const KvViewEntry &entry, const std::vector<std::string> &assignments, int32_t retries)
{
    // Only an unpaged entry whose first page is an editor can be written.
    if (entry.paged || entry.pages.front().form != KvViewForm::Editor)
        return usage(std::string("set-view writes editor views only; \"") + entry.path + "\" is not one");
    const KvViewPage &page = entry.pages.front();
    PageRequest run(page, retries);
    KvSNMPVarList &list = run.request.variables;
    std::vector<KvEditorValue> values;
    for (const std::string &assignment : assignments) {
        // The text is split at the first '=', so "Mode=a=b" gives label "Mode" and value "a=b"; an
        // empty value is allowed.
        const size_t equals = assignment.find('=');
        if (equals == std::string::npos)
            return usage("\"" + assignment.substr(0, 200) + "\" is not Label=value");
        const std::string label = assignment.substr(0, equals);
        const std::string value = assignment.substr(equals + 1);
        int row = -1;
        // If several visible rows share the label, the last one is taken.
        for (int i = 0; i < list.Count(); ++i)
            if (list.Row(i).label == label && !(list.Row(i).access & KvAccess::hidden))
                row = i;
        if (row < 0)
            return usage("the view has no row \"" + label.substr(0, 200) + "\"");
        KvSNMPVarRow &variable = list.Row(row);
        // Index rows are refused even when they are editable.
        if (!list.IsEditable(row) || list.IsIndexRow(row))
            return usage("the row \"" + label + "\" is read-only");
        // An empty value skips the option check; otherwise it must match one of the option labels,
        // all of which are listed in the error.
        if (variable.options && !value.empty() && variable.options->IndexOfLabel(value) < 0) {
            std::string labels;
            for (int k = 0; k < variable.options->count(); ++k)
                labels += (k ? ", " : "") + variable.options->label(k);
            return usage("\"" + value.substr(0, 200) + "\" is not one of " + labels + " (row \"" + label + "\")");
        }
        KvEditorValue checked;
        checked.row = row;
        checked.text = value;
        // The same check as the row's edit when it is left.
        if (!variable.options)
            checked.validate = KvConstraintValidator(KvRowConstraint(page, row, variable.syntax));
        if (const KvViewCheck named = KvFindViewCheck(KvRowConstraintCheck(page, row))) {
            checked.validate = [named](const std::string &text) {
                // An empty text always passes a named check.
                const std::string refused = text.empty() ? std::string() : named(text);
                return refused.empty() ? KvValidationOutcome{KvValidationOutcome::Passed, 0, {}}
                                       : KvValidationOutcome{KvValidationOutcome::Failed, 0, refused};
            };
        }
        values.push_back(std::move(checked));
        // The row's value is set as each assignment passes; any later usage error returns before
        // anything is written.
        variable.value = value;
    }
    const KvEditorCheck check = KvCheckEditorValues(values);
    // Both outcomes of the combined check are failures with status 1, not usage errors.
    if (check.status == KvEditorCheck::Empty)
        return fail(check.message);
    if (check.status == KvEditorCheck::Refused)
        return fail(check.message + " (row \"" + list.Row(check.row).label + "\")");
    // What passes the view's checks must still go out exactly as typed.
    for (const KvEditorValue &value : values) {
        const KvSNMPVarRow &variable = list.Row(value.row);
        std::string why;
        // The text is also checked against the row's syntax and options; a mismatch is a usage
        // error naming the row.
        if (!KvCheckValueText(value.text, variable.syntax, why, variable.options))
            return usage(why + " (row \"" + variable.label + "\")");
    }
    KvColumnExclusion unchecked(list);
    // Every row not named in an assignment is excluded from the write; "Name=a Name=b" writes only
    // "b", the last value set.
    unchecked.ExcludeUnless([&](int i) {
        return std::any_of(values.begin(), values.end(), [i](const KvEditorValue &v) { return v.row == i; });
    });
    bool more = false;
    KvSNMPError error;
    // more is not looked at; on failure only the error's text is reported.
    if (!run.request.Write(false, std::string(), nullptr, more, error))
        return fail(error.text);
    return 0;
}

} // namespace

bool QsxCtlViewCommand(const std::vector<std::string> &args, int &exitCode)
{
    if (args.size() == 1 && args[0] == "views") {
        for (const KvViewEntry *entry : KvViewCatalogue())
            std::printf("%s\n", entry->path);
        exitCode = 0;
        return true;
    }
    // What a view is made of, from the catalogue alone: no agent is contacted.
    if (!args.empty() && args[0] == "describe") {
        // describe must be followed by exactly one path.
        if (args.size() != 2) {
            exitCode = usage("describe takes one view path (see 'qsxctl views')");
        } else if (const KvViewEntry *entry = KvFindView(args[1])) {
            std::fputs(KvDescribeView(*entry).c_str(), stdout);
            exitCode = 0;
        } else {
            exitCode = unknownView(args[1]);
        }
        return true;
    }
    // The command word follows the options and AGENT; anything else is
    // another command's (and its errors are reported there).
    QsxCtlOptions options;
    std::size_t at = 0;
    std::string error;
    // The parse runs before the command word is known, so its error is only reported once the word
    // is view or set-view; with --help the caller prints the help.
    const bool readable = ParseQsxCtlConnection(args, options, at, error);
    if (options.help || at >= args.size() || (args[at] != "view" && args[at] != "set-view"))
        return false;
    if (!readable) {
        exitCode = usage(error);
        return true;
    }
    const std::string &word = args[at];
    // rest holds everything after the command word.
    std::vector<std::string> rest(args.begin() + long(at) + 1, args.end());
    bool csv = false;
    std::vector<std::string> operands;
    for (const std::string &arg : rest) {
        // --csv is a flag only for view; after set-view it is an operand, so "set-view --csv PATH
        // A=1" looks up a view named --csv.
        if (arg == "--csv" && word == "view")
            csv = true;
        else
            operands.push_back(arg);
    }
    if (operands.empty()) {
        exitCode = usage(word + " needs a view path (see 'qsxctl views')");
        return true;
    }
    // view takes exactly one path; set-view needs the path and at least one Label=value.
    if ((word == "view" && operands.size() != 1) || (word == "set-view" && operands.size() < 2)) {
        exitCode = usage(word == "view" ? "view takes one view path"
                                        : "set-view needs a view path and Label=value arguments");
        return true;
    }
    const KvViewEntry *entry = KvFindView(operands[0]);
    if (!entry) {
        exitCode = unknownView(operands[0]);
        return true;
    }
    // The library is initialised only once every usage check has passed.
    if (!KvNetSnmp::InitLibrary(std::string())) {
        exitCode = fail("Cannot create the global KvSNMP++ session!");
        return true;
    }
    CurrentDevice = options.settings;
    // Views of 64-bit counters read with SNMPv2c when SNMPv1 is chosen.
    KvViewVersionSwitch version(*entry);
    // Any std::exception from reading or writing ends with status 1 and its text.
    try {
        if (word == "view")
            exitCode = runView(*entry, options.retries, csv);
        else
            exitCode = runSetView(*entry, std::vector<std::string>(operands.begin() + 1, operands.end()),
                                  options.retries);
    } catch (const std::exception &e) {
        exitCode = fail(e.what());
    }
    return true;
}
