#pragma once

#include "platform/KvViewerHandOver.h"
#include "snmp/KvSNMPSession.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The table viewer's command line, as the module (and the management system
// before it) builds it:
//
//   PROGRAM /Iaddress /Rread /Wwrite /TNAME [extra]
//   PROGRAM /Iaddress /tport /v3 /dengine /mmodel /nuser /llevel /aauth /ppriv
//           /Aauthpass /Ppriv-pass /ccontext /TNAME [extra]
//
// Every switch counts in any order and for every version ("/t" gives the
// port of an SNMPv1 or v2c agent too); an empty number keeps its default. The
// SNMPv3 passwords may come from the environment (KvViewerAuthPasswordEnv,
// KvViewerPrivPasswordEnv) instead of "/A" and "/P"
// (the module hands them over that way so that no other user can read them
// from the process list).


struct KvViewerLaunch
{
    KvConnectionSettings settings;
    std::string program;        // from the "/T" switch: "MIB", "Rmon" ...
    std::string table;          // the "/T" switch without "/T": "MIB_IFTable"
    std::string address;        // the address text, as the caption shows it
    std::string extra;          // an argument that is no switch
    bool versionGiven = false;  // "/v" was on the line
};

// Parses arguments (without the program's own name). environment looks up a
// variable (null: none). Returns nullopt and error (never holding a
// password) for a bad line: no "/I", no "/T", an unknown table, a number
// that is not one.
std::optional<KvViewerLaunch> KvParseViewerArguments(
    const std::vector<std::string> &arguments, std::string &error,
    const std::function<std::optional<std::string>(const char *)> &environment = {});
