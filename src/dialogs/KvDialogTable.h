#pragma once

#include <span>
#include <string>
#include <string_view>

class KvDialogHost;

// Every dedicated dialog the module has, by its form class: the menu opens a
// dialog only through this table, and a dialog's menu entry is enabled
// exactly when its class is listed here.

// Opens the dialog through its host; title is the menu's title for it, or
// empty for the dialog's own. Steps that must run first (reading a state the
// dialog shows) belong to the opener. Raises KvException on failure.
using KvDialogOpener = void (*)(KvDialogHost &host, const std::string &title);

struct KvDialogEntry
{
    const char *formClass;
    KvDialogOpener open;
};

// The table, sorted by form class.
std::span<const KvDialogEntry> KvDialogTable();
// The entry of a form class, or null.
const KvDialogEntry *KvFindDialog(std::string_view formClass);
// Opens the dialog of a form class; false when the table has none.
bool KvOpenDialog(KvDialogHost &host, std::string_view formClass, const std::string &title);
