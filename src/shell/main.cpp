// qsx-module: the device-management module of one Korvane QSX-5100-XT switch.
#include "platform/KvPlatform.h"
#include "platform/gui/KvQtLauncher.h"
#include "platform/gui/KvQtPlatform.h"
#include "shell/MainUnit.h"
#include "views/MainMenuBuilder.h"

#include <QApplication>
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
        const bool saved = form.grab().save(file, "PNG");
        if (!saved)
            std::fprintf(stderr, "qsx-module: cannot write %s\n", qPrintable(file));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 2 && std::string(argv[1]) == "--print-menu")
        return KvPrintMenu();   // no display, no agent
    QApplication app(argc, argv);
    QApplication::setApplicationName(QString::fromLatin1(kTitle));
    SetApplicationTitle(kTitle);
    KvInstallQtPlatformServices();
    KvInstallQtLauncher();

    QStringList arguments = QApplication::arguments();
    arguments.removeFirst();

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
    ArrangeScreenshot(*form);
    const int result = app.exec();
    form.reset();
    return result;
}
