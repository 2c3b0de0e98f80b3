#pragma once

#include "snmp/KvSNMPSession.h"

#include <cstddef>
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
// Reads only the options and AGENT, for the commands that take operands of
// their own (table, view, set-view). command is the index of the command word
// in args once the options are read (args.size() when they are not, or when
// nothing follows AGENT); false and an error for bad usage. With --help among
// the options, options.help is set and nothing else is read.
bool ParseQsxCtlConnection(const std::vector<std::string> &args, QsxCtlOptions &options,
                           std::size_t &command, std::string &error);

// Splits an AGENT text (host, host:port, [IPv6]:port, bare IPv6) into device.
bool ParseAgent(const std::string &text, KvSNMPDevice &device);

// The --help text.
std::string QsxCtlUsage();

// Ends a command: flushes what was printed, writes text to standard error and
// returns code (the exit status).
int QsxCtlFail(const std::string &text, int code = 1);
// QsxCtlFail for bad usage: "qsxctl: TEXT" and a pointer to --help, status 2.
int QsxCtlUsageError(const std::string &text);
