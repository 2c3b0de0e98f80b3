#include "QsxctlTables.h"

#include "QsxCtlOptions.h"

#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPRequest.h"
#include "viewer/KvViewerReader.h"
#include "viewer/KvViewerRecord.h"
#include "viewer/KvViewerTables.h"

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

void print(const std::vector<std::string> &fields, bool csv)
{
    std::fputs(KvRecordText(fields, csv).c_str(), stdout);
    std::fflush(stdout);
}

// Reads one part as the viewer does (the fallback table when the agent has
// none of its rows) and prints its header and lines, the lines as they arrive.
int printPart(const KvViewerPart &first, int32_t retries, bool csv)
{
    for (const KvViewerPart *part = &first; part; part = part->fallback) {
        KvSNMPRequest request;
        request.retries = retries;
        std::string failure;
        request.errorHook = [&failure](const KvSNMPError &error) {
            if (failure.empty())
                failure = error.text;
        };
        KvLoadViewerPart(request, *part);
        const KvSNMPVarList &list = request.variables;
        const std::vector<KvViewerColumn> columns = KvViewerColumns(*part, list, false);
        std::vector<std::string> header;
        for (const KvViewerColumn &column : columns)
            header.push_back(column.caption);
        int lines = 0;
        bool headerDone = false;
        auto printHeader = [&] {
            if (!headerDone)
                print(header, csv);
            headerDone = true;
        };
        // A table's header waits for its first row: a fallback may replace it.
        if (!list.IsTable() || !part->fallback)
            printHeader();
        const bool ok = request.ReadAll([&] {
            std::string key;
            if (list.IsTable())
                key = request.IndexSuffix();
            for (const KvViewerLine &line : KvViewerLines(*part, list, columns, key, nullptr)) {
                printHeader();
                print(line.cells, csv);
                ++lines;
            }
            return true;
        });
        // Without a failure record the walk met the SNMPv1 end of the table.
        if (!ok && !failure.empty())
            return fail(failure);
        if (lines > 0 || !part->fallback)
            return 0;
    }
    return 0;
}

int runTable(const KvViewerTable &table, int32_t retries, bool csv)
{
    for (const KvViewerPart &part : table.parts) {
        if (table.parts.size() > 1)
            print({std::string("[") + part.caption + "]"}, csv);
        if (const int result = printPart(part, retries, csv))
            return result;
    }
    return 0;
}

} // namespace

bool QsxCtlTableCommand(const std::vector<std::string> &args, int &exitCode)
{
    if (args.size() == 1 && args[0] == "tables") {
        for (const KvViewerTable *table : KvViewerTables())
            std::printf("%s\t%s\n", table->name, table->title);
        exitCode = 0;
        return true;
    }
    // The command word follows the options and AGENT; anything else is
    // another command's (and its errors are reported there).
    QsxCtlOptions options;
    std::size_t at = 0;
    std::string error;
    const bool readable = ParseQsxCtlConnection(args, options, at, error);
    if (options.help || at >= args.size() || args[at] != "table")
        return false;
    if (!readable) {
        exitCode = usage(error);
        return true;
    }
    bool csv = false;
    std::vector<std::string> operands;
    for (size_t k = at + 1; k < args.size(); ++k) {
        if (args[k] == "--csv")
            csv = true;
        else
            operands.push_back(args[k]);
    }
    if (operands.size() != 1) {
        exitCode = usage("table takes one table name (see 'qsxctl tables')");
        return true;
    }
    const KvViewerTable *table = KvFindViewerTable(operands[0]);
    if (!table) {
        exitCode = usage("no table \"" + operands[0].substr(0, 200) + "\" (see 'qsxctl tables')");
        return true;
    }
    if (!KvNetSnmp::InitLibrary(std::string())) {
        exitCode = fail("Cannot create the global KvSNMP++ session!");
        return true;
    }
    CurrentDevice = options.settings;
    // 64-bit counters read with SNMPv2c when SNMPv1 is chosen, as the viewer does.
    if (table->snmpV2c && CurrentDevice.security.version == KvSNMPVersion::V1)
        CurrentDevice.security.version = KvSNMPVersion::V2c;
    try {
        exitCode = runTable(*table, options.retries, csv);
    } catch (const std::exception &e) {
        exitCode = fail(e.what());
    }
    return true;
}
