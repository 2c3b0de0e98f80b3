#pragma once

#include "snmp/KvSNMPDevice.h"

#include <cstdint>
#include <string>

// SNMPv3 context put into every PDU.
struct KvSNMPScope
{
    std::string contextEngineID;    // octets of the context engine ID; empty: the agent's own
    std::string contextName;
};

// Security numbers as the launch parameters give them.
namespace KvSecurityLevel {
constexpr int32_t NoAuthNoPriv = 1;
constexpr int32_t AuthNoPriv = 2;
constexpr int32_t AuthPriv = 3;
} // namespace KvSecurityLevel

namespace KvAuthProtocol {
constexpr int32_t None = 1;
constexpr int32_t HmacMD5 = 2;
constexpr int32_t HmacSHA = 3;
constexpr int32_t HmacSHA224 = 4;
constexpr int32_t HmacSHA256 = 5;
constexpr int32_t HmacSHA384 = 6;
constexpr int32_t HmacSHA512 = 7;
} // namespace KvAuthProtocol

namespace KvPrivProtocol {
constexpr int32_t None = 1;
constexpr int32_t DES = 2;
constexpr int32_t TripleDES = 3;
constexpr int32_t AES128 = 4;
constexpr int32_t IDEA = 9;
constexpr int32_t AES192 = 20;
constexpr int32_t AES256 = 21;
constexpr int32_t AES128KeyExt3DES = 22;
constexpr int32_t AES192KeyExt3DES = 23;
constexpr int32_t AES256KeyExt3DES = 24;
} // namespace KvPrivProtocol

// Version numbers of the settings record.
namespace KvSNMPVersion {
constexpr uint8_t V1 = 0;
constexpr uint8_t V2c = 1;
constexpr uint8_t V3 = 3;
} // namespace KvSNMPVersion

// Protocol version, communities and SNMPv3 user of the connection.
struct KvSNMPSecurity
{
    uint8_t version = KvSNMPVersion::V1;
    std::string readCommunity = "tarnup";
    std::string writeCommunity = "kelvoss";
    int32_t securityModel = 1;          // 3: user-based security
    int32_t securityLevel = KvSecurityLevel::NoAuthNoPriv;
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    int32_t authProtocol = KvAuthProtocol::None;
    int32_t privProtocol = KvPrivProtocol::None;
};

// Rows a table walk asks for in one GETBULK unless told otherwise.
inline constexpr int32_t KvDefaultMaxRepetitions = 25;

// The process-wide connection settings that every request copies.
struct KvConnectionSettings
{
    KvSNMPDevice device{"127.0.0.1", 161};
    KvSNMPScope scope;
    KvSNMPSecurity security;
    uint32_t timeout = 100;     // hundredths of a second per attempt
    // Max-repetitions of the GETBULK table walks of SNMPv2c and v3; 0 walks
    // with GET-NEXT.
    int32_t maxRepetitions = KvDefaultMaxRepetitions;
    // The walks find their own max-repetitions from maxRepetitions on; false
    // keeps it fixed.
    bool adaptiveRepetitions = true;

    // Every field back to its default.
    void reset() { *this = KvConnectionSettings(); }
};

extern KvConnectionSettings CurrentDevice;

// File name and engine identity of the SNMPv3 engine boots counter.
inline constexpr const char *KvBootCounterFileName = "KvSNMP_PP_BootCounter";
inline constexpr const char *KvEngineID = "KvSNMP_PP_Application";

// Creates the process-wide session and its event pump (the library is set up
// once; a later call repeats the rest), counts the engine boot in the boot
// counter file of directory (empty: the working directory), sets
// CurrentDevice to its defaults and starts the pump. Raises KvException
// -506, -507 or -508.
void CreateGlobalSession(const std::string &directory);

// True once CreateGlobalSession has succeeded.
bool GlobalSessionCreated();

// The engine boots value this run stored (0 before CreateGlobalSession).
uint32_t GlobalEngineBoots();

// Boot counter file access. Results: 0 entry found, -1 no entry for the
// engine, -2 file cannot be opened, -3 file is corrupt (a line that is not
// "<engine ID in hex> <boots>"), -4 file cannot be written.
namespace KvBootCounter {
constexpr int Ok = 0;
constexpr int NoEntry = -1;
constexpr int CannotOpen = -2;
constexpr int Corrupt = -3;
constexpr int CannotWrite = -4;
constexpr uint32_t MaxBoots = 2147483647u;
} // namespace KvBootCounter

// Reads boots of engineID; leaves boots at 0 unless an entry is found.
int GetBootCounter(const std::string &file, const std::string &engineID, uint32_t &boots);
// Stores boots of engineID, keeping the other engines' entries. The file is
// replaced atomically.
int SaveBootCounter(const std::string &file, const std::string &engineID, uint32_t boots);
// Counts one boot of engineID: reads, increments (stopping at MaxBoots) and
// stores the counter while holding the lock file `file`.lock, so that modules
// starting at the same time each count. boots is the value stored. Results:
// Ok; Corrupt when the file cannot be read as a counter file (left alone);
// CannotWrite when the lock cannot be taken or the value cannot be stored. A
// missing file or entry counts from 0.
int CountEngineBoot(const std::string &file, const std::string &engineID, uint32_t &boots);
