// qsx-viewer: the table viewer that the module's MIB II, IF-MIB,
// EtherLike-MIB, RMON and Bridge entries start (see docs/shell.md).

#include "viewer/KvViewerCommandLine.h"
#include "viewer/KvViewerTables.h"
#include "viewer/TViewerForm.h"

#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPSession.h"
#include "snmp/SnmpEventProcessor.h"
#include "platform/KvSecrets.h"
#include "support/KvProgramFiles.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {

// Reads a password variable and removes it from the environment, so that
// nothing this process starts inherits it; its text is wiped first.
std::optional<std::string> takeSecret(const char *name)
{
    // Gets a pointer into the live environment block rather than a copy, so the memset below
    // blanks the text where it actually sits in this process.
    char *value = std::getenv(name);
    if (!value)
        return std::nullopt;
    std::string text(value);
    // Overwrites the value in place before unsetenv removes the entry, so the secret text is not
    // left behind in the environment's storage.
    std::memset(value, 0, std::strlen(value));
    unsetenv(name);
    return text;
}

// Reports a startup failure on stderr and returns exit code 2, which main passes back from the
// program.
int refuse(const std::string &text)
{
    std::fprintf(stderr, "qsx-viewer: %s\n", text.c_str());
    // The offscreen and minimal Qt platforms have no screen to show a dialog on, so only the
    // stderr line is written there.
    const QString platform = QGuiApplication::platformName();
    if (platform != QLatin1String("offscreen") && platform != QLatin1String("minimal"))
        QMessageBox::critical(nullptr, QStringLiteral("Table viewer"), QString::fromStdString(text));
    return 2;
}

} // namespace

const char *const kUsage =
    "Usage: qsx-viewer /IADDRESS /RREAD /WWRITE /TNAME [EXTRA] [OPTIONS]\n"
    "       qsx-viewer /IADDRESS /tPORT /v3 /dENGINE /mMODEL /nUSER /lLEVEL /aAUTH /pPRIV\n"
    "                  /cCONTEXT /TNAME [EXTRA] [OPTIONS]\n"
    "Shows one of the switch's standard tables (MIB II, IF-MIB, EtherLike-MIB,\n"
    "RMON, Bridge) live: values, rates of counters and a plot of selected rows.\n"
    "The module starts it for its table entries; `qsxctl tables` lists the names.\n"
    "\n"
    "SNMPv3 passwords come from the environment variables QSX_VIEWER_AUTH_PASSWORD\n"
    "and QSX_VIEWER_PRIV_PASSWORD (removed at start), or from /A and /P.\n"
    "\n"
    "Options:\n"
    "  --interval SECONDS  refresh every SECONDS (1 to 3600)\n"
    "  --select KEY[,KEY]  rows to plot once read\n"
    "  --screenshot FILE   save a picture after a few reads and end\n"
    "  --help              show this text and end\n"
    "  --version           show the version and end\n";

int main(int argc, char **argv)
{
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        if (std::strcmp(argv[1], "--help") == 0)
            std::fputs(kUsage, stdout);
        else
            std::printf("%s\n", KvVersionLine("qsx-viewer").c_str());
        return 0;
    }
    // It holds SNMPv3 passwords: no core dumps unless asked for.
    KvKeepSecretsOutOfCoreDumps();
    // The passwords leave the environment before anything else runs.
    const std::optional<std::string> auth = takeSecret(KvViewerAuthPasswordEnv);
    // Both passwords are taken before QApplication exists, so the environment is already clean
    // when Qt starts.
    const std::optional<std::string> priv = takeSecret(KvViewerPrivPasswordEnv);

    // QApplication removes the options it recognises from argc/argv, so the loop below sees only
    // what remains.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("qsx-viewer"));

    // Our own options besides the viewer's command line: --interval SECONDS,
    // --select KEY[,KEY...] (rows to plot once read), --screenshot FILE
    // (saved after --screenshot-reads reads, default 4; then the program ends).
    std::vector<std::string> arguments;
    int interval = 0;
    std::vector<std::string> select;
    QString screenshot;
    int screenshotReads = 4;
    // Takes out this program's own options and their values; everything else, in its original
    // order, goes to KvParseViewerArguments.
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        // An option given as the last argument has no value to read, so it falls through and is
        // passed on to the viewer parser unchanged.
        if ((a == "--interval" || a == "--select" || a == "--screenshot" || a == "--screenshot-reads")
            && i + 1 < argc) {
            const std::string value = argv[++i];
            if (a == "--interval")
                interval = std::atoi(value.c_str());
            else if (a == "--screenshot-reads")
                screenshotReads = std::max(1, std::atoi(value.c_str()));
            else if (a == "--screenshot")
                screenshot = QString::fromStdString(value);
            else
                for (size_t from = 0; from <= value.size();) {
                    // Splits the value on commas and drops empty pieces: for "a,,b" this yields
                    // "a" (comma 1), skips the empty piece at 2, then "b" (comma is npos, clamped
                    // to 4), and from becomes 5, which ends the loop.
                    const size_t comma = std::min(value.find(',', from), value.size());
                    if (comma > from)
                        select.push_back(value.substr(from, comma - from));
                    from = comma + 1;
                }
            continue;
        }
        arguments.push_back(a);
    }

    std::string error;
    const std::optional<KvViewerLaunch> launch =
        KvParseViewerArguments(arguments, error, [&](const char *name) -> std::optional<std::string> {
            if (std::strcmp(name, KvViewerAuthPasswordEnv) == 0)
                return auth;
            if (std::strcmp(name, KvViewerPrivPasswordEnv) == 0)
                return priv;
            return std::nullopt;
        });
    if (!launch)
        return refuse(error);
    const KvViewerTable &table = *KvFindViewerTable(launch->table);

    // The library without any file of its own; the viewer writes nothing.
    if (!KvNetSnmp::InitLibrary(std::string()))
        return refuse("the SNMP library could not be set up");
    // The processor is parented to app, so app deletes it, and it is started before any read is
    // issued.
    auto *pump = new SnmpEventProcessor(&app);
    pump->Start();
    // The form's requests copy CurrentDevice, so the settings must be in place before the form is
    // built.
    CurrentDevice = launch->settings;
    // Tables flagged snmpV2c raise a V1 session to V2c, while V3 settings are left as they are.
    if (table.snmpV2c && CurrentDevice.security.version == KvSNMPVersion::V1)
        CurrentDevice.security.version = KvSNMPVersion::V2c;

    // The form and select live until app.exec returns, so the lambdas below can capture them by
    // reference.
    TViewerForm form(table, QString::fromStdString(launch->address));
    if (interval > 0)
        form.SetInterval(interval);
    form.show();

    if (!select.empty() || !screenshot.isEmpty()) {
        // After the first read, select; after a few more, take the picture.
        QObject::connect(&form, &TViewerForm::ReadFinished, &form, [&form, &select, screenshot, screenshotReads](int, const QString &) {
            // The count is taken from the page being shown, whichever page's read raised the
            // signal.
            const int reads = form.ReadsFinished(form.CurrentPage());
            // Runs only on the first finished read, so the keys are selected once.
            if (reads == 1 && !select.empty())
                form.SelectKeys(select);
            if (!screenshot.isEmpty() && reads >= screenshotReads) {
                // The 200 ms delay lets pending repaints run before the window is grabbed.
                QTimer::singleShot(200, &form, [&form, screenshot] {
                    const bool saved = form.grab().save(screenshot);
                    const QString error = form.LastError(form.CurrentPage());
                    if (!error.isEmpty())
                        std::fprintf(stderr, "qsx-viewer: %s\n", qPrintable(error));
                    // The exit code is 0 only when the picture was saved and the shown page has no
                    // read error.
                    QApplication::exit(saved && error.isEmpty() ? 0 : 1);
                });
            }
        });
    }
    return app.exec();
}
