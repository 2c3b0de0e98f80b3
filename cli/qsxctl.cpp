// qsxctl: command-line access to the request engine.

#include "QsxCtlOptions.h"
#include "QsxctlTables.h"
#include "QsxctlViews.h"
#include "platform/KvSecrets.h"

#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPRequest.h"
#include "support/KvException.h"
#include "support/KvProgramFiles.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

void printValue(const KvSNMPVarRow &row, const std::string &oid)
{
    // The printed OID is the one passed in; callers pass the row's instance, the OID as answered
    // rather than as requested.
    std::printf("%s = %s\n", oid.c_str(), row.value.c_str());
}

int fail(const std::string &text)
{
    return QsxCtlFail(text);
}

// Every item becomes one row of a single request: read-write rows for set, read-only rows
// otherwise, each carrying the item's value text.
int run(const QsxCtlOptions &options)
{
    CurrentDevice = options.settings;
    KvSNMPRequest request;
    request.retries = options.retries;
    std::string failure;
    request.errorHook = [&failure](const KvSNMPError &error) {
        if (failure.empty())
            failure = error.text;
    };
    KvSNMPVarList &list = request.variables;
    const bool walk = options.command == "walk";
    const bool set = options.command == "set";
    for (const QsxCtlItem &item : options.items) {
        const int row = list.AppendRow(item.oid, std::string(), item.syntax,
                                       set ? KvAccess::readwrite : KvAccess::readonly);
        list.Row(row).value = item.value;
    }
    list.kind = walk ? MVT_FMV : MVT_SV;
    list.indexCount = 0;
    // get and getnext differ only in this flag.
    request.useGetNext = options.command == "getnext";

    if (set) {
        bool more = false;
        KvSNMPError error;
        // After a successful set, each row is printed with the value it holds after the write.
        if (!request.Write(true, std::string(), nullptr, more, error))
            return fail(error.text);
        for (int i = 0; i < list.Count(); ++i)
            printValue(list.Row(i), list.Row(i).instance);
        return 0;
    }
    if (walk) {
        // The walk ends with the subtree, or where the agent's answers stop
        // going forward.
        const bool ok = request.ReadAll([&] {
            // Only the first row is printed on each step, so a walk follows the first OID given.
            printValue(list.Row(0), list.Row(0).instance);
            return true;
        });
        // A failed read that left no error record counts as a finished walk, status 0.
        return ok || failure.empty() ? 0 : fail(failure);   // SNMPv1 end of the view: done
    }
    if (!request.ReadAll(nullptr))
        return fail(failure.empty() ? std::string("Unknown error code!") : failure);
    for (int i = 0; i < list.Count(); ++i)
        printValue(list.Row(i), list.Row(i).instance);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    // Passwords and the keys made from them stay out of core dumps.
    KvKeepSecretsOutOfCoreDumps();
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 1 && args[0] == "--version") {
        std::printf("%s\n", KvVersionLine("qsxctl").c_str());
        return 0;
    }
    // View commands are tried first, then table commands, then the general parser; each returns
    // false when the arguments are not its own.
    if (int viewResult = 0; QsxCtlViewCommand(args, viewResult))
        return viewResult;
    if (int tableResult = 0; QsxCtlTableCommand(args, tableResult))
        return tableResult;
    QsxCtlOptions options;
    std::string error;
    if (!ParseQsxCtlArguments(args, options, error)) {
        // Same form and status as QsxCtlUsageError.
        std::fprintf(stderr, "qsxctl: %s\nTry 'qsxctl --help'.\n", error.c_str());
        return 2;
    }
    if (options.help) {
        // Help is printed without initialising the library.
        std::fputs(QsxCtlUsage().c_str(), stdout);
        return 0;
    }
    if (!KvNetSnmp::InitLibrary(std::string()))
        return fail("Cannot create the global KvSNMP++ session!");
    try {
        return run(options);
    } catch (const KvException &e) {
        return fail(e.what());
    } catch (const std::exception &e) {
        return fail(e.what());
    }
}
