#pragma once

#include <set>
#include <string>
#include <vector>

struct KvViewEntry;

// The main window's menu as data: every visible entry in menu order with its
// nesting, what it does and, for generic views, the link to the catalogue.

enum class KvMenuKind : char {
    Submenu = 'M',
    View = 'V',      // generic view from the catalogue
    Viewer = 'T',    // external table viewer started with a switch
    Dialog = 'D',    // dedicated dialog
    Command = 'C',   // command of the main window
};

struct KvMenuItem
{
    int depth;             // 0: on the menu bar
    const char *caption;
    KvMenuKind kind;
    const char *target;    // viewer switch, dialog class or command name; null otherwise
    const char *title;     // dialog title where it differs from the class's own; or null
};

// The whole menu in order (pre-order: a sub-menu is followed by its entries).
const std::vector<KvMenuItem> &KvMainMenuItems();

// One menu entry with its position and path.
struct KvMenuLeaf
{
    int index;             // position in KvMainMenuItems()
    std::string path;      // captions from the menu bar down, joined with " > "
    const KvMenuItem *item;
    const KvViewEntry *view;  // catalogue entry of a View; null when there is none yet
};

// The entries that do something (no sub-menus), in menu order.
const std::vector<KvMenuLeaf> &KvMainMenuLeaves();

// What the running program can do beyond the generic views.
struct KvMenuAvailability
{
    bool viewers = false;               // the external table viewer can be started
    std::set<std::string> commands;     // "Reboot", "Refresh", "Help"
    std::set<std::string> dialogs;      // dialog classes that are built
};

// A View is enabled when the catalogue has its entry; the others by availability.
bool KvMenuEnabled(const KvMenuLeaf &leaf, const KvMenuAvailability &availability);

// One line per leaf: path, kind letter, switch or class (or empty), and
// "enabled" or "disabled", separated by tabs; each line ends in "\n".
std::string KvMenuListing(const KvMenuAvailability &availability);
