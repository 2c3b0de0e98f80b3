#pragma once

#include "views/catalogue/KvMainMenu.h"

#include <functional>
#include <string>

class KvDialogHost;
class QAction;
class QMenuBar;
class QString;
class QWidget;

// What the main window lends the menu: its address text, and the handlers
// of the entries that are not generic views. A missing handler leaves its
// entries disabled.
struct KvMenuHandlers
{
    QWidget *owner = nullptr;                                   // parent of the views
    std::function<std::string()> addressText;                   // launch address text
    std::function<void(const std::string &message)> showStatus; // status-bar panel 0
    std::function<void(const std::string &viewerSwitch)> launchViewer;
    KvDialogHost *dialogHost = nullptr;                         // opens the dialog table's dialogs
    std::function<void(const std::string &command)> runCommand;
};

// What this build of the module provides besides the generic views: the
// dialogs of the dialog table, the commands, and whether viewers can be started.
KvMenuAvailability KvModuleMenuAvailability();

// Fills the menu bar with every entry in order. Items are named by caption
// with a number ("BasicManagement1"); exceptions of a handler go to showStatus.
void KvBuildMainMenu(QMenuBar *bar, const KvMenuAvailability &availability, const KvMenuHandlers &handlers);

// Enables or disables RMON's Statistics, History and Alarm/Event by the RMON
// state text ("enabled" / "disabled"; any other text changes nothing).
void KvSetRmonMenuState(QMenuBar *bar, const std::string &rmonState);

// Prints the menu listing (no display needed); returns the exit code.
int KvPrintMenu();

// Why a menu path cannot be opened in this build (no such entry, a
// sub-menu, or disabled in the listing); empty when it can.
std::string KvMenuPathProblem(const std::string &path);
// The action of a leaf's path in a built menu bar, or null.
QAction *KvFindMenuAction(QMenuBar *bar, const QString &path);
// Whether a click could reach the action now: it and every menu above it
// are enabled.
bool KvMenuActionReachable(const QAction *action);
