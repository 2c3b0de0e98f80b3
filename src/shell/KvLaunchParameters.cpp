/*
 * Turns the module's launch inputs into connection settings and the text copies the main window
 * passes on to the table viewer. Arguments are applied in order by ApplyLaunchArguments: "/I" sets
 * the address text, and before every other argument the per-device file named after that text is
 * read, then the argument's own switch is applied. Integer texts pass through KvStrToInt, which
 * raises KvException, and are masked down to their field width. Registry values supply the
 * start-up paths, default communities and walk tuning. BuildViewerCommand then turns the texts
 * into the viewer's program, argument list, command line and environment.
 */
#include "shell/KvLaunchParameters.h"

#include "platform/KvIni.h"
#include "platform/KvRegistry.h"
#include "support/KvException.h"
#include "support/KvText.h"

#include <QFileInfo>

#include <cstddef>
#include <limits>

namespace {

// Every conversion failure carries the same message shape, with the text shortened by ShortText;
// callers such as ReadPerDeviceFile append the key and file to it.
[[noreturn]] void RaiseConversion(const std::string &text)
{
    throw KvException("'" + ShortText(text) + "' is not a valid integer value");
}

// The value of a level or protocol counted from 0 in the file, counted from 1
// in the settings; a value that has no successor in 32 bits is refused.
int32_t CountedFromOne(const std::string &text)
{
    // KvStrToInt rejects the text before this check. The check refuses only the one value whose
    // increment would overflow. Example: "0" gives 1 and "2" gives 3.
    const int32_t value = KvStrToInt(text);
    if (value == std::numeric_limits<int32_t>::max())
        RaiseConversion(text);
    return value + 1;
}

// Integer values keep the width of their field: the low bits of the value.
uint8_t ToByte(int32_t value)
{
    // Masking keeps the low bits, so out-of-range values wrap instead of raising. Example: 259
    // becomes 3 and -1 becomes 255.
    return static_cast<uint8_t>(static_cast<uint32_t>(value) & 0xFFu);
}

uint16_t ToPort(int32_t value)
{
    // Example: 65697 becomes 161, and -1 becomes 65535.
    return static_cast<uint16_t>(static_cast<uint32_t>(value) & 0xFFFFu);
}

// Position of the first of `switches` (tried in order) in argument.
struct Found
{
    std::string name;
    std::string value;
};

// Switches are tried in list order, not by where they stand in the argument. A switch anywhere in
// the argument matches. The value is everything after the switch's two characters. Example:
// "/Rpublic" gives name "/R" and value "public". On no match, found is left untouched.
bool FindFirst(const std::string &argument, std::initializer_list<const char *> switches, Found &found)
{
    for (const char *name : switches) {
        const std::size_t at = argument.find(name);
        if (at != std::string::npos) {
            found.name = name;
            found.value = argument.substr(at + 2);
            return true;
        }
    }
    return false;
}

// Communities, context engine ID and security name always overwrite both settings and texts. For
// "/c", "/A" and "/P", an empty value clears the setting but keeps the earlier text. For "/l",
// level 0 leaves the text as it was.
void ApplySwitch(const Found &s, KvConnectionSettings &settings, KvLaunchTexts &texts)
{
    KvSNMPSecurity &security = settings.security;
    const std::string &v = s.value;
    if (s.name == "/R") {
        security.readCommunity = v;
        texts.readCommunity = v;
    } else if (s.name == "/W") {
        security.writeCommunity = v;
        texts.writeCommunity = v;
    } else if (s.name == "/v") {
        security.version = ToByte(KvStrToInt(v));
    } else if (s.name == "/t") {
        settings.device.port = ToPort(KvStrToInt(v));
        texts.port = std::to_string(settings.device.port);
    } else if (s.name == "/c") {
        settings.scope.contextName = v;
        if (!v.empty())
            texts.contextName = v;
    } else if (s.name == "/d") {
        settings.scope.contextEngineID = v;
        texts.contextEngineID = v;
    } else if (s.name == "/m") {
        security.securityModel = KvStrToInt(v);
        texts.securityModel = std::to_string(security.securityModel);
    } else if (s.name == "/l") {
        security.securityLevel = KvStrToInt(v);
        if (security.securityLevel != 0)
            texts.securityLevel = std::to_string(security.securityLevel);
    } else if (s.name == "/n") {
        security.securityName = v;
        texts.securityName = v;
    } else if (s.name == "/A") {
        security.authPassword = v;
        if (!v.empty())
            texts.authPassword = v;
    } else if (s.name == "/P") {
        security.privPassword = v;
        if (!v.empty())
            texts.privPassword = v;
    } else if (s.name == "/a") {
        security.authProtocol = KvStrToInt(v);
        // The test looks at the text held before this switch, so once that text is "0" this switch
        // no longer changes it. The setting is still updated.
        if (texts.authProtocol != "0")
            texts.authProtocol = std::to_string(security.authProtocol);
    } else if (s.name == "/p") {
        security.privProtocol = KvStrToInt(v);
        if (texts.privProtocol != "0")
            texts.privProtocol = std::to_string(security.privProtocol);
    }
}

} // namespace

// Only leading blanks and tabs are skipped. Trailing blanks, an empty text or a lone sign raise.
int32_t KvStrToInt(const std::string &text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i >= text.size())
        RaiseConversion(text);
    int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            RaiseConversion(text);
        magnitude = magnitude * 10 + (c - '0');
        // The bound is one past INT32_MAX so that "-2147483648" still fits. It also stops
        // magnitude from growing without limit on long digit strings.
        if (magnitude > int64_t(std::numeric_limits<int32_t>::max()) + 1)
            RaiseConversion(text);
    }
    const int64_t value = negative ? -magnitude : magnitude;
    // Catches "2147483648", which passed the magnitude bound but has no positive 32-bit value.
    if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
        RaiseConversion(text);
    return static_cast<int32_t>(value);
}

std::string PerDeviceFileName(const std::string &configDirectory, const std::string &addressText)
{
    // A separator or NUL in the address yields an empty name. The caller then skips the file
    // instead of reading outside the configuration directory.
    if (addressText.find_first_of("/\\") != std::string::npos || addressText.find('\0') != std::string::npos)
        return {};
    return JoinPath(configDirectory, addressText + ".cfg");
}

// Keys are read and applied in a fixed order. If one raises, the keys before it stay applied. A
// missing key reads as "", which makes AgentPort, Version and SecurityModel raise. The same holds
// for SecurityLevel, AuthProtocol and PrivProtocol, because only the exact text "0" skips them.
void ReadPerDeviceFile(const std::string &path, KvConnectionSettings &settings, KvLaunchTexts &texts)
{
    const KvIni ini(path);
    KvSNMPSecurity &security = settings.security;
    auto read = [&](const char *key) { return ini.ReadString(KvPerDeviceSection, key, ""); };
    // An integer value; a bad one is reported with its key and file.
    auto number = [&](const char *key, const std::string &text, int32_t (*convert)(const std::string &)) {
        // The conversion's message is kept and the key and path are appended. Example: "'x' is not
        // a valid integer value (AgentPort in dir/10.0.0.1.cfg)".
        try {
            return convert(text);
        } catch (const KvException &e) {
            throw KvException(std::string(e.what()) + " (" + key + " in " + path + ")");
        }
    };

    std::string v = read("AgentPort");
    settings.device.port = ToPort(number("AgentPort", v, KvStrToInt));
    texts.port = std::to_string(settings.device.port);

    v = read("Version");
    // The raw text is stored before conversion. It stays set even when the conversion then raises,
    // and BuildViewerCommand compares this text against "3".
    texts.version = v;
    security.version = ToByte(number("Version", v, KvStrToInt));

    v = read("ContextName");
    // An empty ContextName keeps the earlier value. An empty ContextEngineID, by contrast,
    // overwrites its value.
    if (!v.empty()) {
        settings.scope.contextName = v;
        texts.contextName = v;
    }

    v = read("ContextEngineID");
    settings.scope.contextEngineID = v;
    texts.contextEngineID = v;

    v = read("SecurityModel");
    security.securityModel = number("SecurityModel", v, KvStrToInt);
    texts.securityModel = std::to_string(security.securityModel);

    v = read("SecurityLevel");
    // "0" leaves the level as it was. Any other value is stored one higher, so "1" in the file
    // becomes 2 in settings and texts.
    if (v != "0") {
        security.securityLevel = number("SecurityLevel", v, CountedFromOne);
        texts.securityLevel = std::to_string(security.securityLevel);
    }

    v = read("SecurityName");
    security.securityName = v;
    texts.securityName = v;

    v = read("AuthProtocol");
    if (v != "0") {
        security.authProtocol = number("AuthProtocol", v, CountedFromOne);
        texts.authProtocol = std::to_string(security.authProtocol);
    }

    v = read("PrivProtocol");
    if (v != "0") {
        security.privProtocol = number("PrivProtocol", v, CountedFromOne);
        texts.privProtocol = std::to_string(security.privProtocol);
    }

    v = read("AuthPassword");
    if (!v.empty()) {
        security.authPassword = v;
        texts.authPassword = v;
    }

    v = read("PrivPassword");
    if (!v.empty()) {
        security.privPassword = v;
        texts.privPassword = v;
    }
}

// Either source enables the group. A version switch or file value of 3 therefore opens the SNMPv3
// switches for the arguments that follow.
bool V3GroupEnabled(const KvConnectionSettings &settings, const KvLaunchTexts &texts)
{
    return texts.version == "3" || settings.security.version == KvSNMPVersion::V3;
}

void ApplyLaunchArguments(const std::vector<std::string> &arguments, const std::string &configDirectory,
                          KvConnectionSettings &settings, KvLaunchTexts &texts)
{
    for (const std::string &argument : arguments) {
        Found found;
        // An address argument sets only the address. The per-device file is not read for it, so
        // "/I" changes which file the following arguments read.
        if (FindFirst(argument, {"/I"}, found)) {
            settings.device.address = found.value;
            texts.address = found.value;
            continue;
        }

        // The file is read again before each non-address argument. Its keys therefore overwrite
        // what switches of earlier arguments set for the same fields, and only the current
        // argument's switch is applied after it.
        const std::string file = PerDeviceFileName(configDirectory, texts.address);
        if (!file.empty() && QFileInfo(QString::fromStdString(file)).isFile())
            ReadPerDeviceFile(file, settings, texts);

        // The group check runs after the file read, so a file with Version 3 enables the SNMPv3
        // switches of this same argument.
        if (FindFirst(argument, {"/R", "/W", "/v"}, found)
            || (V3GroupEnabled(settings, texts)
                && FindFirst(argument, {"/t", "/c", "/d", "/m", "/l", "/n", "/A", "/P", "/a", "/p"}, found)))
            ApplySwitch(found, settings, texts);
    }
}

KvStartupPaths ReadStartupPaths()
{
    KvStartupPaths paths;
    paths.helpPath = KvRegistry::ReadString(KvRegistryKeys::HelpPath, KvRegistryKeys::HelpPathValue);
    // A help path of 12 characters or fewer leaves messageBaseDirectory empty.
    if (paths.helpPath.size() > 12)
        paths.messageBaseDirectory = paths.helpPath.substr(0, paths.helpPath.size() - 12);

    const std::string exePath = KvRegistry::ReadString(KvRegistryKeys::ExePath, KvRegistryKeys::PathValue);
    paths.configDirectory = JoinPath(exePath, JoinPath("..", JoinPath("Conf", JoinPath("MBF", ""))));
    // An existing MibFile key replaces the directory built from ExePath, even if its Path value
    // reads empty.
    if (KvRegistry::KeyExists(KvRegistryKeys::MibFile))
        paths.configDirectory = KvRegistry::ReadString(KvRegistryKeys::MibFile, KvRegistryKeys::PathValue);
    return paths;
}

void ApplyDefaultCommunities(KvConnectionSettings &settings)
{
    const std::string read = KvRegistry::ReadString(KvRegistryKeys::Module, KvRegistryKeys::ReadCommunityValue);
    const std::string write = KvRegistry::ReadString(KvRegistryKeys::Module, KvRegistryKeys::WriteCommunityValue);
    // An empty or absent value keeps the default already in settings.
    if (!read.empty())
        settings.security.readCommunity = read;
    if (!write.empty())
        settings.security.writeCommunity = write;
}

void ApplyWalkSetting(KvConnectionSettings &settings)
{
    // Only the exact text "0" turns adaptation off. Any other text, including an absent value,
    // keeps the current setting.
    if (KvRegistry::ReadString(KvRegistryKeys::Module, KvRegistryKeys::AdaptiveRepetitionsValue) == "0")
        settings.adaptiveRepetitions = false;
    const std::string text = KvRegistry::ReadString(KvRegistryKeys::Module, KvRegistryKeys::MaxRepetitionsValue);
    // At most five digits, so std::stoi cannot overflow. Signs, blanks and an empty text leave the
    // default. Example: "00050" sets 50, and "20000" is refused by the next check.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos)
        return;
    const int value = std::stoi(text);
    if (value <= 10000)
        settings.maxRepetitions = value;
}

// Example: "/TMIB_Info" has its "_" at index 5, so the program is substr(2, 3) = "MIB". With
// "/T_x" the "_" is at index 2 and the program stays empty.
KvViewerCommand BuildViewerCommand(const std::string &viewerSwitch, const std::string &extra,
                                   const KvLaunchTexts &texts, const KvOwnViewer *own)
{
    KvViewerCommand command;
    const std::size_t underscore = viewerSwitch.find('_');
    if (underscore != std::string::npos && underscore > 2)
        command.program = viewerSwitch.substr(2, underscore - 2);
    // An empty program is left empty even with own, so own->path replaces only a program named by
    // the switch.
    if (own && !command.program.empty())
        command.program = own->path;

    std::vector<std::string> &args = command.arguments;
    args.push_back("/I" + texts.address);
    if (texts.version == "3") {
        args.push_back("/t" + texts.port);
        args.push_back("/v" + texts.version);
        args.push_back("/d" + texts.contextEngineID);
        args.push_back("/m" + texts.securityModel);
        args.push_back("/n" + texts.securityName);
        args.push_back("/l" + texts.securityLevel);
        args.push_back("/a" + texts.authProtocol);
        args.push_back("/p" + texts.privProtocol);
        // Each SNMPv3 switch is passed even when its text is empty. Only the passwords change
        // place, and only when own is given.
        if (own) {
            command.environment.emplace_back(KvViewerAuthPasswordEnv, texts.authPassword);
            command.environment.emplace_back(KvViewerPrivPasswordEnv, texts.privPassword);
        } else {
            args.push_back("/A" + texts.authPassword);
            args.push_back("/P" + texts.privPassword);
        }
        args.push_back("/c" + texts.contextName);
    } else {
        args.push_back("/R" + texts.readCommunity);
        args.push_back("/W" + texts.writeCommunity);
        // The 161 default applies only to this branch. In the SNMPv3 branch an empty port text
        // gives a bare "/t".
        args.push_back("/t" + (texts.port.empty() ? std::string("161") : texts.port));
        if (own)
            args.push_back("/v" + std::to_string(own->version));
    }
    args.push_back(viewerSwitch);

    // commandLine is built before extra joins the argument list and always gains a final " " +
    // extra. With an empty extra it therefore ends in a blank.
    command.commandLine = command.program;
    for (const std::string &a : args)
        command.commandLine += " " + a;
    command.commandLine += " " + extra;
    if (!extra.empty())
        args.push_back(extra);
    return command;
}
