/*
 * Turns the viewer's argument list into a launch. Each "/x" switch sets one connection, security
 * or table field, and a later repeat of a switch replaces the earlier one. Any other argument
 * becomes the extra text. After the loop, passwords missing from the line are taken from the
 * environment. Then the address, the table and the table's name are checked in that order, so the
 * first missing piece names the error. For SNMPv3, the security model is then fixed.
 */
#include "viewer/KvViewerCommandLine.h"

#include "viewer/KvViewerTables.h"

#include <charconv>
#include <limits>

namespace {

// A decimal number of a switch within [low, high]; an empty text keeps fallback.
bool number(const std::string &text, int64_t low, int64_t high, int64_t fallback, int64_t &out)
{
    // An empty switch value is not an error: "/t" alone gives port 161 and "/v" alone keeps
    // SNMPv2c.
    if (text.empty()) {
        out = fallback;
        return true;
    }
    int64_t value = 0;
    const char *end = text.data() + text.size();
    // from_chars reads no leading '+' and no spaces, and the at != end test rejects trailing text.
    // So "16x" fails, while "-1" parses and is then turned down by the range check.
    const auto [at, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || at != end || value < low || value > high)
        return false;
    out = value;
    return true;
}

} // namespace

std::optional<KvViewerLaunch> KvParseViewerArguments(
    const std::vector<std::string> &arguments, std::string &error,
    const std::function<std::optional<std::string>(const char *)> &environment)
{
    KvViewerLaunch launch;
    KvConnectionSettings &s = launch.settings;
    KvSNMPSecurity &security = s.security;
    // Without "/v" the viewer speaks SNMPv2c: the fixed line of SNMPv1 and
    // v2c carries no version, and v2c reads 64-bit counters and walks with
    // GETBULK.
    security.version = KvSNMPVersion::V2c;
    bool haveAddress = false;
    bool authGiven = false;
    bool privGiven = false;

    for (const std::string &argument : arguments) {
        // A bare "/" is shorter than two and so counts as extra text. When several such arguments
        // appear, only the last one is kept.
        if (argument.size() < 2 || argument[0] != '/') {
            if (!argument.empty())
                launch.extra = argument;
            continue;
        }
        const char name = argument[1];
        const std::string value = argument.substr(2);
        int64_t n = 0;
        // The message quotes at most 40 characters of the value. The "/A" and "/P" cases never
        // call this, so error never holds a password.
        auto bad = [&](const char *what) {
            error = std::string("/") + name + ": '" + value.substr(0, 40) + "' is not a valid " + what;
            return std::nullopt;
        };
        switch (name) {
        case 'I':
            s.device.address = value;
            launch.address = value;
            haveAddress = !value.empty();
            break;
        case 'R': security.readCommunity = value; break;
        case 'W': security.writeCommunity = value; break;
        case 'v':
            // 0, 1 and 3 pass. 2 is within the range that number accepts but is turned down here,
            // so "/v2" fails.
            if (!number(value, 0, 3, KvSNMPVersion::V2c, n) || n == 2)
                return bad("version (0 SNMPv1, 1 SNMPv2c, 3 SNMPv3)");
            security.version = uint8_t(n);
            launch.versionGiven = !value.empty();
            break;
        case 't':
            if (!number(value, 1, 65535, 161, n))
                return bad("port");
            s.device.port = uint16_t(n);
            break;
        case 'c': s.scope.contextName = value; break;
        case 'd': s.scope.contextEngineID = value; break;
        case 'm':
            if (!number(value, 0, std::numeric_limits<int32_t>::max(), 3, n))
                return bad("security model");
            security.securityModel = int32_t(n);
            break;
        case 'l':
            if (!number(value, 0, 3, KvSecurityLevel::NoAuthNoPriv, n))
                return bad("security level");
            // A 0 on the line maps to the named constant, whatever number that constant has; 1 to
            // 3 are kept as given.
            security.securityLevel = n == 0 ? KvSecurityLevel::NoAuthNoPriv : int32_t(n);
            break;
        case 'n': security.securityName = value; break;
        case 'a':
            if (!number(value, 0, 7, KvAuthProtocol::None, n))
                return bad("authentication protocol");
            security.authProtocol = n == 0 ? KvAuthProtocol::None : int32_t(n);
            break;
        case 'p':
            if (!number(value, 0, 24, KvPrivProtocol::None, n))
                return bad("privacy protocol");
            security.privProtocol = n == 0 ? KvPrivProtocol::None : int32_t(n);
            break;
        case 'A':
            security.authPassword = value;
            authGiven = true;
            break;
        case 'P':
            security.privPassword = value;
            privGiven = true;
            break;
        case 'T':
            launch.table = value;
            launch.program = KvViewerProgramOf(value);
            break;
        default:
            launch.extra = argument;
            break;
        }
    }
    if (environment) {
        // Only a missing "/A" lets the environment in. "/A" with an empty value counts as given
        // and keeps the empty password.
        if (!authGiven)
            if (std::optional<std::string> v = environment(KvViewerAuthPasswordEnv))
                security.authPassword = *v;
        if (!privGiven)
            if (std::optional<std::string> v = environment(KvViewerPrivPasswordEnv))
                security.privPassword = *v;
    }
    if (!haveAddress) {
        error = "no agent address (/I)";
        return std::nullopt;
    }
    if (launch.table.empty()) {
        error = "no table (/T)";
        return std::nullopt;
    }
    if (!KvFindViewerTable(launch.table)) {
        error = "unknown table '" + launch.table.substr(0, 60) + "'";
        return std::nullopt;
    }
    // SNMPv3 always ends with security model 3, whatever "/m" said.
    if (security.version == KvSNMPVersion::V3)
        security.securityModel = 3;
    return launch;
}
