#pragma once

#include <string>

// Read-only access to the registry entries that the management system writes
// under HKEY_LOCAL_MACHINE. On Windows these are the real registry keys. Off
// Windows, or whenever the environment variable QSX_MODULE_REGISTRY names a
// file, they come from an INI file whose sections are the key paths:
//
//   [SOFTWARE\Korvane\Talmor5.1\ExePath]
//   Path=/opt/talmor/bin/
//
// Keys are written with backslashes; a leading backslash is optional. A key
// counts as present when it holds at least one value. Missing keys and values
// are not errors: they read as empty.
namespace KvRegistry {

// The variable that names the INI file used instead of the registry.
inline constexpr const char *FileVariable = "QSX_MODULE_REGISTRY";

// The INI file read off Windows: $QSX_MODULE_REGISTRY when set and not empty,
// else "Korvane/registry.ini" in the user's configuration directory
// (~/.config on Linux). Empty on Windows without the variable.
std::string File();

// True when the key exists.
bool KeyExists(const std::string &key);

// The text of value `name` of `key`; empty when the key or the value is
// missing. found (optional) tells whether the value exists.
std::string ReadString(const std::string &key, const std::string &name, bool *found = nullptr);

} // namespace KvRegistry
