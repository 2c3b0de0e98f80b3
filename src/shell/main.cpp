// qsx-module: the device-management module of one Korvane QSX-5100-XT switch.
#include "platform/KvPlatform.h"
#include "platform/KvSecrets.h"
#include "platform/gui/KvQtLauncher.h"
#include "platform/gui/KvQtPlatform.h"
#include "shell/MainUnit.h"
#include "shell/ModuleUsage.h"
#include "support/KvProgramFiles.h"
#include "shell/MainMenuBuilder.h"

#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenuBar>
#include <QImage>
#include <QTimer>

#include <cstdio>
#include <exception>
#include <memory>
#include <string>

namespace {

constexpr const char *kTitle = "QSX-5100-XTModule";

// QSX_MODULE_SCREENSHOT=FILE saves a picture of the main window to FILE once
// QSX_MODULE_SCREENSHOT_DELAY milliseconds (default 8000) have passed, then
// ends the program. Used by scripts/screenshot.sh.
void ArrangeScreenshot(TMainForm &form)
{
    const QString file = qEnvironmentVariable("QSX_MODULE_SCREENSHOT");
    if (file.isEmpty())
        return;
    bool ok = false;
    int delay = qEnvironmentVariableIntValue("QSX_MODULE_SCREENSHOT_DELAY", &ok);
    if (!ok || delay < 0)
        delay = 8000;
    QTimer::singleShot(delay, &form, [&form, file] {
        // The window on top: a view or dialog opened by --open, else the main window.
        QWidget *shown = QApplication::activeModalWidget();
        const bool saved = (shown ? shown : static_cast<QWidget *>(&form))->grab().save(file, "PNG");
        if (!saved)
            std::fprintf(stderr, "qsx-module: cannot write %s\n", qPrintable(file));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

// Takes "--open PATH" out of the arguments; false (with a message) when
// PATH is missing.
bool TakeOpenPath(QStringList &arguments, QString &path)
{
    const int at = arguments.indexOf(QStringLiteral("--open"));
    if (at < 0)
        return true;
    if (at + 1 >= arguments.size()) {
        std::fprintf(stderr, "qsx-module: --open needs a menu path such as \"Help > About\"\n");
        return false;
    }
    path = arguments.at(at + 1);
    arguments.remove(at, 2);
    return true;
}

// Opens the menu entry as a click would, once the main window is up.
void ArrangeOpen(TMainForm &form, const QString &path)
{
    if (path.isEmpty())
        return;
    QTimer::singleShot(0, &form, [&form, path] {
        QAction *action = KvFindMenuAction(form.menuBar(), path);
        if (!KvMenuActionReachable(action)) {
            std::fprintf(stderr, "qsx-module: the menu entry \"%s\" is disabled for this switch\n",
                         qPrintable(path));
            QCoreApplication::exit(2);
            return;
        }
        action->trigger();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    // The SNMPv3 passwords and keys stay out of core dumps.
    KvKeepSecretsOutOfCoreDumps();
    if (argc == 2 && std::string(argv[1]) == "--print-menu")
        return KvPrintMenu();   // no display, no agent
    if (argc == 2 && std::string(argv[1]) == "--help")
        return std::fputs(KvModuleUsage(), stdout) < 0;
    if (argc == 2 && std::string(argv[1]) == "--version")
        return std::printf("%s\n", KvVersionLine("qsx-module").c_str()) < 0;
    // A menu path to open is checked before any window is shown.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::string(argv[i]) != "--open")
            continue;
        const std::string problem = KvMenuPathProblem(argv[i + 1]);
        if (!problem.empty()) {
            std::fprintf(stderr, "qsx-module: %s\n", problem.c_str());
            return 2;
        }
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kTitle));
    // The desktop's menu entry and the installed icon (hicolor theme).
    QGuiApplication::setDesktopFileName(QStringLiteral("qsx-module"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("qsx-module")));
    SetApplicationTitle(kTitle);
    KvInstallQtPlatformServices();
    KvInstallQtLauncher();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();
    QString openPath;
    if (!TakeOpenPath(arguments, openPath))
        return 2;

    std::unique_ptr<TMainForm> form;
    try {
        form = std::make_unique<TMainForm>(arguments);
    } catch (const std::exception &e) {
        // Start-up failed (no session, a launch value that is no integer):
        // say why and end without a window.
        KvMessageBox(e.what(), nullptr, KvMsgButtons::Ok, KvMsgIcon::Critical);
        return 1;
    }
    form->show();
    if (form->TerminationRequested())
        QTimer::singleShot(0, &app, &QCoreApplication::quit);
    ArrangeOpen(*form, openPath);
    ArrangeScreenshot(*form);
    const int result = app.exec();
    form.reset();
    return result;
}
