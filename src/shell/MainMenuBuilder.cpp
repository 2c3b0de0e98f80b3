/*
 * Builds the main menu bar from a flat list of items, in which each item's depth nests it under
 * the last open sub-menu. Each non-sub-menu item takes the next leaf in order. Its action is
 * tagged with its path and availability and dispatched through the caller's handlers, which turn
 * std::exception into a status message. The menuPath and menuAvailable properties set at build
 * time are what KvSetRmonMenuState, KvFindMenuAction and KvMenuActionReachable later search for.
 * KvModuleMenuAvailability and KvMenuPathProblem give the same availability check without a
 * window, for printing and path checks.
 */
#include "shell/MainMenuBuilder.h"

#include "dialogs/KvDialogTable.h"
#include "support/KvException.h"
#include "views/KvViewRunner.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <cstdio>
#include <map>
#include <vector>

// Viewers, the three named commands and the form class of every dialog table entry count as
// available.
KvMenuAvailability KvModuleMenuAvailability()
{
    KvMenuAvailability availability;
    availability.viewers = true;
    availability.commands = {"Reboot", "Refresh", "Help"};
    for (const KvDialogEntry &entry : KvDialogTable())
        availability.dialogs.insert(entry.formClass);
    return availability;
}

namespace {

// Only ASCII letters, digits and "_" are kept, and each base name gets its own running count.
// Example: two items captioned "Port Setup" become "PortSetup1" and "PortSetup2". Every "SNMP V3"
// sub-menu becomes "VACM1", "VACM2" and so on.
QString itemName(const char *caption, std::map<QString, int> &used)
{
    // Menus whose name is not made from their caption.
    if (std::string(caption) == "SNMP V3")
        return QStringLiteral("VACM") + QString::number(++used[QStringLiteral("VACM")]);
    QString name;
    for (const char *c = caption; *c; ++c)
        if ((*c >= 'A' && *c <= 'Z') || (*c >= 'a' && *c <= 'z') || (*c >= '0' && *c <= '9') || *c == '_')
            name += QLatin1Char(*c);
    return name + QString::number(++used[name]);
}

// Only std::exception is caught. Its message is dropped when no showStatus handler is set, and
// other exception types pass through.
void guarded(const KvMenuHandlers &handlers, const std::function<void()> &action)
{
    try {
        action();
    } catch (const std::exception &e) {
        if (handlers.showStatus)
            handlers.showStatus(e.what());
    }
}

// A missing handler or view makes the entry do nothing. KvBuildMainMenu also disables such
// entries, so this only guards direct calls.
void dispatch(const KvMenuLeaf &leaf, const KvMenuHandlers &handlers)
{
    const KvMenuItem &item = *leaf.item;
    switch (item.kind) {
    case KvMenuKind::View:
        if (leaf.view)
            guarded(handlers, [&] {
                KvRunView(*leaf.view, handlers.addressText ? handlers.addressText() : std::string(), handlers.owner);
            });
        break;
    case KvMenuKind::Viewer:
        if (handlers.launchViewer)
            guarded(handlers, [&] { handlers.launchViewer(item.target); });
        break;
    case KvMenuKind::Dialog:
        if (handlers.dialogHost)
            guarded(handlers, [&] { KvOpenDialog(*handlers.dialogHost, item.target, item.title ? item.title : ""); });
        break;
    case KvMenuKind::Command:
        if (handlers.runCommand)
            guarded(handlers, [&] { handlers.runCommand(item.target); });
        break;
    case KvMenuKind::Submenu:
        break;
    }
}

} // namespace

// Items must come parent first: resize(depth) closes every sub-menu deeper than the current item,
// so back() is its parent. Leaves are consumed one per non-sub-menu item, and leaves.at raises if
// they run out.
void KvBuildMainMenu(QMenuBar *bar, const KvMenuAvailability &availability, const KvMenuHandlers &handlers)
{
    const std::vector<KvMenuItem> &items = KvMainMenuItems();
    const std::vector<KvMenuLeaf> &leaves = KvMainMenuLeaves();
    std::map<QString, int> used;
    std::vector<QMenu *> menus;   // open sub-menus by depth
    size_t nextLeaf = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const KvMenuItem &item = items[i];
        menus.resize(size_t(item.depth));
        const QString caption = QString::fromUtf8(item.caption);
        if (item.kind == KvMenuKind::Submenu) {
            QMenu *menu = item.depth == 0 ? bar->addMenu(caption) : menus.back()->addMenu(caption);
            menu->setObjectName(itemName(item.caption, used));
            // Entries show their full path as tooltip and status tip.
            menu->setToolTipsVisible(true);
            menu->menuAction()->setObjectName(menu->objectName() + QStringLiteral("Item"));
            menus.push_back(menu);
            continue;
        }
        const KvMenuLeaf &leaf = leaves.at(nextLeaf++);
        QAction *action = item.depth == 0 ? bar->addAction(caption) : menus.back()->addAction(caption);
        action->setObjectName(itemName(item.caption, used));
        action->setProperty("menuPath", QString::fromStdString(leaf.path));
        action->setToolTip(QString::fromStdString(leaf.path));
        action->setStatusTip(QString::fromStdString(leaf.path));
        // A kind whose handler is missing is disabled even when availability allows it.
        // menuAvailable records that result, so KvSetRmonMenuState cannot enable the entry later.
        bool enabled = KvMenuEnabled(leaf, availability);
        if (item.kind == KvMenuKind::Viewer && !handlers.launchViewer)
            enabled = false;
        if (item.kind == KvMenuKind::Dialog && !handlers.dialogHost)
            enabled = false;
        if (item.kind == KvMenuKind::Command && !handlers.runCommand)
            enabled = false;
        action->setEnabled(enabled);
        action->setProperty("menuAvailable", enabled);
        // The leaf is captured by reference into the vector KvMainMenuLeaves returns, and the
        // handlers by value. With the bar as context object, the connection ends when the bar is
        // destroyed.
        QObject::connect(action, &QAction::triggered, bar, [&leaf, handlers] { dispatch(leaf, handlers); });
    }
}

// Texts other than "enabled" and "disabled" leave the three entries as they are. "enabled"
// restores each one only as far as its build-time availability allows.
void KvSetRmonMenuState(QMenuBar *bar, const std::string &rmonState)
{
    if (rmonState != "enabled" && rmonState != "disabled")
        return;
    for (QAction *action : bar->findChildren<QAction *>()) {
        const QString path = action->property("menuPath").toString();
        if (path == QLatin1String("RMON > Statistics") || path == QLatin1String("RMON > History")
            || path == QLatin1String("RMON > Alarm/Event"))
            action->setEnabled(rmonState == "enabled" && action->property("menuAvailable").toBool());
    }
}

// Lists the menu with the module's availability on standard output and always returns 0.
int KvPrintMenu()
{
    std::fputs(KvMenuListing(KvModuleMenuAvailability()).c_str(), stdout);
    return 0;
}

// An empty result means the path names an enabled entry. An unknown path is cut to 200 characters
// in the message.
std::string KvMenuPathProblem(const std::string &path)
{
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves()) {
        if (leaf.path != path)
            continue;
        if (!KvMenuEnabled(leaf, KvModuleMenuAvailability()))
            return "the menu entry \"" + path + "\" is disabled in this version";
        return {};
    }
    return "no menu entry \"" + path.substr(0, 200) + "\" (see qsx-module --print-menu)";
}

QAction *KvFindMenuAction(QMenuBar *bar, const QString &path)
{
    for (QAction *action : bar->findChildren<QAction *>())
        if (action->property("menuPath").toString() == path)
            return action;
    return nullptr;
}

// The walk climbs parents while they are menus and stops at the first non-menu parent, such as the
// bar. An enabled action directly on the bar is therefore reachable. A disabled sub-menu anywhere
// above the action makes it unreachable.
bool KvMenuActionReachable(const QAction *action)
{
    if (!action || !action->isEnabled())
        return false;
    // The menus that hold the action, up to the menu bar.
    for (const QObject *up = action->parent(); up; up = up->parent()) {
        const auto *menu = qobject_cast<const QMenu *>(up);
        if (!menu)
            break;
        if (!menu->menuAction()->isEnabled())
            return false;
    }
    return true;
}
