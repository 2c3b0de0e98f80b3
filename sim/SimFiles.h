#pragma once

#include <cstddef>
#include <string>

// The simulator's own file access: bounded reads of regular files and the
// atomic replacement of the state file.

// The most a data, state or configuration file may hold.
inline constexpr std::size_t kSimMaxFileSize = 64u << 20;

// Reads the whole of a regular file of at most kSimMaxFileSize bytes, without
// a leading UTF-8 byte-order mark. False and a reason otherwise, such as
// "cannot open the WHAT" or "the WHAT is not a regular file" with what = "file",
// "configuration file" ...; devices, pipes and sockets are refused without
// reading from them.
bool simReadFile(const std::string &path, const std::string &what, std::string &text, std::string &error);

// Replaces path by text: a temporary file beside it ("NAME.tmp-XXXXXX") is
// written, flushed to disk and renamed over path, then the directory is
// flushed. False and a message naming the file on failure.
bool simSaveFile(const std::string &path, const std::string &text, std::string &error);

// Whether path can be saved later: its directory exists and takes a new file,
// and path itself is absent or a regular file. False and a message otherwise.
bool simCheckSavable(const std::string &path, std::string &error);

// Removes the temporary files that simSaveFile left beside path when it was
// killed in the middle of a save.
void simRemoveStaleTemporaries(const std::string &path);
