#pragma once

#include <stdexcept>
#include <string>
#include <vector>

// Command-line and configuration-file options of qsx-sim.

struct SimUser
{
    std::string name;
    std::string authProtocol; // empty: noAuthNoPriv; "MD5" or "SHA"
    std::string authPassword;
    std::string privProtocol; // empty: no privacy; "DES" or "AES"
    std::string privPassword;

    std::string level() const; // "noauth", "auth" or "priv"
};

struct SimOptions
{
    int port = 0; // 0: pick a free port
    std::vector<std::string> dataPaths;
    std::string statePath;
    std::string readCommunity = "tarnup";
    std::string writeCommunity = "kelvoss";
    std::vector<SimUser> users;
    bool defaultUsers = true;
    std::string engineId; // hexadecimal, empty: chosen by the agent library
    bool liveLinks = false;
    unsigned liveIntervalMs = 3000;
    unsigned seed = 0;
    bool seedGiven = false;
    unsigned benchRows = 0;
    unsigned delayMs = 0;       // every answer waits this long
    unsigned lossPercent = 0;   // share of requests dropped (seeded by --seed)
    unsigned bulkMax = 0;       // a GETBULK asking for more bindings gets tooBig; 0: no limit
    bool bulkError = false;     // every GETBULK gets genErr
    unsigned maxMessage = 0;    // largest message sent; 0: the UDP limit
    unsigned costUs = 0;        // agent time per answered binding
    int refuseWrites = 0;       // every SET gets this error status; 0: SETs are served
    bool help = false;
};

class SimOptionError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// Parses the command line (argv[0] is skipped); throws SimOptionError.
SimOptions simParseOptions(const std::vector<std::string> &arguments);
// The users that exist unless --no-default-users is given (test credentials of the simulator).
std::vector<SimUser> simDefaultUsers();
// Parses NAME[:AUTHPROTO:AUTHPASS[:PRIVPROTO:PRIVPASS]]; throws SimOptionError.
SimUser simParseUser(const std::string &text);
std::string simHelpText();
