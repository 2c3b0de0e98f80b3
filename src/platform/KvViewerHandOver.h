#pragma once

// How the module hands a table viewer of its own (qsx-viewer) what must not
// stand on a command line: the SNMPv3 passwords travel in these environment
// variables, which only the same user can read, and the viewer removes them
// from its environment once read.
inline constexpr const char *KvViewerAuthPasswordEnv = "QSX_VIEWER_AUTH_PASSWORD";
inline constexpr const char *KvViewerPrivPasswordEnv = "QSX_VIEWER_PRIV_PASSWORD";
// File name of the module's own viewer beside the module's executable.
inline constexpr const char *KvOwnViewerName = "qsx-viewer";
