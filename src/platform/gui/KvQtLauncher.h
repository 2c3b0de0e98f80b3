#pragma once

#include "platform/KvProgramLauncher.h"

// The desktop launcher: programs through QProcess::startDetached, documents
// through QDesktopServices (the viewer the desktop associates with the type).
class KvQtLauncher : public KvProcessLauncher
{
public:
    bool OpenDocument(const std::string &path) override;
};

// Makes the desktop launcher current; the program calls it once at start-up.
void KvInstallQtLauncher();
