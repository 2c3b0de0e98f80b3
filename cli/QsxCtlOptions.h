#pragma once

#include "snmp/KvSNMPSession.h"

#include <cstdint>
#include <string>
#include <vector>

// One OID argument of a command: the OID, its framework syntax code and, for
// set, the value text.
struct QsxCtlItem
{
    std::string oid;
    uint32_t syntax = 0;
    std::string value;
};

// What the command line asks for, after checking.
struct QsxCtlOptions
{
    KvConnectionSettings settings;
    int32_t retries = 1;
    std::string command;            // get, getnext, walk, set
    std::vector<QsxCtlItem> items;
    bool help = false;
};

// Reads the arguments (without the program name). Returns false and an error
// message (never containing a password) for bad usage.
bool ParseQsxCtlArguments(const std::vector<std::string> &args, QsxCtlOptions &options,
                          std::string &error);

// Splits an AGENT text (host, host:port, [IPv6]:port, bare IPv6) into device.
bool ParseAgent(const std::string &text, KvSNMPDevice &device);

// The --help text.
std::string QsxCtlUsage();

// Ends a command: flushes what was printed, writes text to standard error and
// returns code (the exit status).
int QsxCtlFail(const std::string &text, int code = 1);
// QsxCtlFail for bad usage: "qsxctl: TEXT" and a pointer to --help, status 2.
int QsxCtlUsageError(const std::string &text);
