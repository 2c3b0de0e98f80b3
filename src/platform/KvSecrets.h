#pragma once

#include <cstddef>
#include <string>

// Keeping SNMPv3 passwords and keys out of places other users can reach.
// Plain C++ (no Qt): qsx-module, qsxctl and qsx-sim share it.

// The environment variable that lets a process holding keys write core
// dumps again: "1" asks for them.
inline constexpr const char *kKvCoreDumpsVariable = "QSX_CORE_DUMPS";

// A core dump of a process that holds SNMPv3 keys holds them in clear text:
// turns core dumps off for this process (core size limit 0, and not
// dumpable, which also keeps other processes of the user from attaching to
// it), unless allow is true or QSX_CORE_DUMPS is "1". Call it first thing in
// main. Returns whether core dumps are now off.
bool KvKeepSecretsOutOfCoreDumps(bool allow = false);

// Reads a file that holds secrets: it must be a regular file of this user that
// no other user can read or write (chmod 600), of at most maxSize bytes.
// what names it in messages ("password file \"x\""), which never quote its
// contents. False and a reason otherwise.
bool KvReadPrivateFile(const std::string &path, const std::string &what, std::size_t maxSize, std::string &text,
                       std::string &error);
