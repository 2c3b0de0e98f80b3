/*
 * Opens documents through the desktop's file associations and installs one static launcher, which
 * lives for the whole program, as the current one.
 */
#include "platform/gui/KvQtLauncher.h"

#include <QDesktopServices>
#include <QUrl>

bool KvQtLauncher::OpenDocument(const std::string &path)
{
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

void KvInstallQtLauncher()
{
    static KvQtLauncher launcher;
    SetProgramLauncher(&launcher);
}
