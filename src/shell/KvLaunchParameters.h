#pragma once

#include "platform/KvViewerHandOver.h"
#include "snmp/KvSNMPSession.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// The main window's text copies of the launch parameters: what it passes on to
// the external table viewer, and the address text of every window caption.
struct KvLaunchTexts
{
    std::string address;
    std::string readCommunity;
    std::string writeCommunity;
    std::string port;
    std::string version;
    std::string securityName;
    std::string authPassword;
    std::string privPassword;
    std::string authProtocol;
    std::string privProtocol;
    std::string contextEngineID;
    std::string securityLevel;
    std::string contextName;
    std::string securityModel;
};

// Section of the per-device file that holds the settings.
inline constexpr const char *KvPerDeviceSection = "Program Information";

// A decimal integer of a launch parameter or of the per-device file: optional
// leading blanks, an optional sign and digits, within the 32-bit range.
// Anything else raises KvException "'TEXT' is not a valid integer value".
int32_t KvStrToInt(const std::string &text);

// Name of the per-device file of an address text: the configuration
// directory joined with the address text and ".cfg". Empty when the address
// text holds a path separator (such a text names no device and is never
// allowed to reach another directory).
std::string PerDeviceFileName(const std::string &configDirectory, const std::string &addressText);

// Reads every key of the per-device file at path, in order, into settings
// and texts. Raises KvException for a value that must be an integer and is
// not (a missing AgentPort, for example).
void ReadPerDeviceFile(const std::string &path, KvConnectionSettings &settings, KvLaunchTexts &texts);

// True while the switches of the SNMPv3 group are honoured: the version text
// is "3" or the version byte is 3.
bool V3GroupEnabled(const KvConnectionSettings &settings, const KvLaunchTexts &texts);

// Applies the command-line arguments from first to last: an argument holding
// "/I" sets the address; any other argument first reads the per-device file
// of the current address text (when it exists), then applies its own switch
// (first found of "/R", "/W", "/v"; else, while the SNMPv3 group is enabled,
// of "/t", "/c", "/d", "/m", "/l", "/n", "/A", "/P", "/a", "/p"). Integer
// values are stored with the width of their field. Raises KvException as
// KvStrToInt does; settings and texts then hold what was applied so far.
void ApplyLaunchArguments(const std::vector<std::string> &arguments, const std::string &configDirectory,
                          KvConnectionSettings &settings, KvLaunchTexts &texts);

// Where start-up finds the help file, the message catalogues and the
// per-device files, from the registry entries of the management system.
struct KvStartupPaths
{
    std::string helpPath;              // value "1.3.6.1.4.1.32473.10.113.5" of the HelpPath key
    std::string messageBaseDirectory;  // the help path without its last 12 characters
    std::string configDirectory;       // ExePath "Path" + "../Conf/MBF/", or MibFile "Path"
};

KvStartupPaths ReadStartupPaths();

// The switch's factory communities are settings, not constants of the program:
// values "ReadCommunity" and "WriteCommunity" of the module's registry key
// replace the defaults of settings when present and not empty. The launch
// switches "/R" and "/W" still win over both.
void ApplyDefaultCommunities(KvConnectionSettings &settings);

// Value "MaxRepetitions" of the module's registry key tunes the GETBULK table
// walks of SNMPv2c and v3: a whole number from 1 to 10000 sets the
// max-repetitions the walks start from, 0 walks with GET-NEXT. Any other text
// leaves the default. Value "AdaptiveRepetitions" "0" keeps max-repetitions
// fixed instead of letting each walk find the agent's best value.
void ApplyWalkSetting(KvConnectionSettings &settings);

// Registry keys and names read at start-up.
namespace KvRegistryKeys {
inline constexpr const char *HelpPath = "\\SOFTWARE\\Korvane\\Modules\\HelpPath";
inline constexpr const char *HelpPathValue = "1.3.6.1.4.1.32473.10.113.5";
inline constexpr const char *ExePath = "\\SOFTWARE\\Korvane\\Talmor5.1\\ExePath";
inline constexpr const char *MibFile = "\\SOFTWARE\\Korvane\\Talmor5.1\\MibFile";
inline constexpr const char *PathValue = "Path";
inline constexpr const char *Module = "\\SOFTWARE\\Korvane\\Modules\\QSX-5100-XT";
inline constexpr const char *ReadCommunityValue = "ReadCommunity";
inline constexpr const char *WriteCommunityValue = "WriteCommunity";
inline constexpr const char *MaxRepetitionsValue = "MaxRepetitions";
inline constexpr const char *AdaptiveRepetitionsValue = "AdaptiveRepetitions";
} // namespace KvRegistryKeys

// The external table viewer's command: the program name and its arguments.
// commandLine is the same as one text, each argument after a blank.
// environment: variables set for the program besides those it inherits.
struct KvViewerCommand
{
    std::string program;
    std::vector<std::string> arguments;
    std::string commandLine;
    std::vector<std::pair<std::string, std::string>> environment;
};

// The module's own viewer, qsx-viewer: its path, and the version byte of
// CurrentDevice (the line of SNMPv1 and v2c carries no version otherwise).
struct KvOwnViewer
{
    std::string path;
    uint8_t version = 0;
};

// Builds the viewer command of a switch such as "/TMIB_Info" and its extra
// argument: the program is the switch's text from its third character up to
// the first "_" (empty when there is none); then "/I" and the address; with
// version text "3" the eleven SNMPv3 switches, else "/R", "/W" and "/t" with
// the port (161 when none was given: a viewer must not read another agent
// than the module's); then the switch itself and the extra argument (left
// out of the argument list when empty).
//
// With own (the program is qsx-viewer): the program is own->path, the line of
// SNMPv1 and v2c also carries "/v", and the SNMPv3 passwords leave the line
// for the environment (KvViewerAuthPasswordEnv, KvViewerPrivPasswordEnv),
// where no other local user can read them.
KvViewerCommand BuildViewerCommand(const std::string &viewerSwitch, const std::string &extra,
                                   const KvLaunchTexts &texts, const KvOwnViewer *own = nullptr);

