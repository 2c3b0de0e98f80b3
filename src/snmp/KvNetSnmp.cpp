/*
 * Drives the Net-SNMP library for blocking and asynchronous SNMP exchanges. Each send goes through
 * prepare, which checks the address and starts the library when needed. It then reuses or opens a
 * cached session keyed by peer, version, timeout and retries, and for SNMPv3 loads the user and,
 * when it is unknown, discovers the engine ID. Asynchronous sends are tracked by ticket in
 * g_pending: asyncCallback records the final event and posts the completion to the
 * SnmpEventProcessor, which runs it only if the ticket is still pending. Helpers convert OIDs and
 * values, map library errors to status codes and keep per-agent GETBULK knowledge until the
 * sessions close.
 */
#include "snmp/KvNetSnmp.h"

#include "snmp/KvBerSize.h"
#include "snmp/KvSNMPCatalogue.h"
#include "snmp/SnmpEventProcessor.h"
#include "support/KvException.h"

#include <QDir>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <net-snmp/library/keytools.h>
#include <net-snmp/library/snmpusm.h>
#include <net-snmp/library/transform_oids.h>

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

// Exported by the library but missing from its public headers.
extern "C" int snmpv3_engineID_probe(struct session_list *slp, netsnmp_session *in_session);

namespace KvNetSnmp {
namespace {

// Set by InitLibrary and cleared by ShutdownLibrary; while it is false, prepare starts the library
// itself with an empty directory.
bool g_ready = false;
// True only while CloseAllSessions closes sessions, so that a time-out reported meanwhile becomes
// StatusSessionDestroyed instead of StatusTimeout.
bool g_closing = false;

// One open library session, found again by key. The key joins peer, library version, timeout and
// retries, so targets that differ in any of these get separate sessions.
struct LibSession
{
    std::string key;
    // Handle from snmp_sess_open; it is closed only in CloseAllSessions.
    void *handle = nullptr;
    // The session structure behind handle; prepareUser and the send paths write its security
    // fields and error number directly.
    netsnmp_session *session = nullptr;
    // Socket handed to the event processor, or -1 when the transport has none.
    int socket = -1;
};

// Owns every session; pointers returned by sessionFor stay valid until CloseAllSessions clears the
// list.
std::vector<std::unique_ptr<LibSession>> g_sessions;

// State of one asynchronous send, from SendAsync until its completion is delivered.
struct Pending
{
    // Emptied by Abandon; delivery then drops the result.
    Completion done;
    KvSNMPDevice device;        // the addressed agent, when the answer carries no source
    int securityError = 0;      // a Report seen before the final event
    // Set at the first final event, after which later callbacks for the ticket are ignored.
    // SendAsync reads it to tell a send that completed inside snmp_sess_async_send.
    bool final = false;
};

// Keyed by ticket, the number handed to the library as the callback's magic pointer.
std::unordered_map<uint64_t, Pending> g_pending;
std::set<std::string> g_bulkRefused;     // address|port|version of agents that fail GETBULK
std::map<std::string, KvBulkAgentLimits> g_bulkLimits;   // by address|port|version
// Pre-incremented, so the first ticket is 1 and 0 never names a send.
uint64_t g_nextTicket = 0;
// Counts every send handed to the library, whether it succeeded or not.
uint64_t g_sent = 0;

constexpr int UnknownStatus = 0x7fffffff;   // maps to "Unknown error code!"

// Maps a protocol code to the library's OID and writes its length. Unknown codes return null,
// which AuthProtocolSupported uses to reject them.
const oid *authProtocolOid(int32_t protocol, size_t *length)
{
    switch (protocol) {
    case KvAuthProtocol::None:
        *length = OID_LENGTH(usmNoAuthProtocol);
        return usmNoAuthProtocol;
    case KvAuthProtocol::HmacMD5:
        *length = OID_LENGTH(usmHMACMD5AuthProtocol);
        return usmHMACMD5AuthProtocol;
    case KvAuthProtocol::HmacSHA:
        *length = OID_LENGTH(usmHMACSHA1AuthProtocol);
        return usmHMACSHA1AuthProtocol;
    case KvAuthProtocol::HmacSHA224:
        *length = OID_LENGTH(usmHMAC128SHA224AuthProtocol);
        return usmHMAC128SHA224AuthProtocol;
    case KvAuthProtocol::HmacSHA256:
        *length = OID_LENGTH(usmHMAC192SHA256AuthProtocol);
        return usmHMAC192SHA256AuthProtocol;
    case KvAuthProtocol::HmacSHA384:
        *length = OID_LENGTH(usmHMAC256SHA384AuthProtocol);
        return usmHMAC256SHA384AuthProtocol;
    case KvAuthProtocol::HmacSHA512:
        *length = OID_LENGTH(usmHMAC384SHA512AuthProtocol);
        return usmHMAC384SHA512AuthProtocol;
    default:
        return nullptr;
    }
}

// 3DES and IDEA are not in this library; AES-128 needs no key extension, so
// both of its variants are the one AES protocol.
const oid *privProtocolOid(int32_t protocol, size_t *length)
{
    switch (protocol) {
    case KvPrivProtocol::None:
        *length = OID_LENGTH(usmNoPrivProtocol);
        return usmNoPrivProtocol;
    case KvPrivProtocol::DES:
        *length = OID_LENGTH(usmDESPrivProtocol);
        return usmDESPrivProtocol;
    case KvPrivProtocol::AES128:
    case KvPrivProtocol::AES128KeyExt3DES:
        *length = OID_LENGTH(usmAESPrivProtocol);
        return usmAESPrivProtocol;
    case KvPrivProtocol::AES192:
        *length = OID_LENGTH(usmAES192PrivProtocol);
        return usmAES192PrivProtocol;
    case KvPrivProtocol::AES256:
        *length = OID_LENGTH(usmAES256PrivProtocol);
        return usmAES256PrivProtocol;
    case KvPrivProtocol::AES192KeyExt3DES:
        *length = OID_LENGTH(usmAES192CiscoPrivProtocol);
        return usmAES192CiscoPrivProtocol;
    case KvPrivProtocol::AES256KeyExt3DES:
        *length = OID_LENGTH(usmAES256CiscoPrivProtocol);
        return usmAES256CiscoPrivProtocol;
    default:
        return nullptr;
    }
}

// Gives -1 for an unknown version. prepare rejects a negative result, and CreatePdu then leaves
// the PDU's version as created.
long libraryVersion(uint8_t version)
{
    switch (version) {
    case KvSNMPVersion::V1:
        return SNMP_VERSION_1;
    case KvSNMPVersion::V2c:
        return SNMP_VERSION_2c;
    case KvSNMPVersion::V3:
        return SNMP_VERSION_3;
    default:
        return -1;
    }
}

// Characters accepted in a host name before it goes to getaddrinfo.
bool isHostNameChar(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.'
        || c == '-' || c == '_';
}

// The library's peer name for the device: always a numeric address, so that
// nothing in the address text can choose another transport.
bool peerName(const KvSNMPDevice &device, std::string *peer)
{
    std::string host = device.address;
    // A bracketed IPv6 literal such as "[::1]" is unwrapped, so it parses like "::1".
    if (host.size() >= 2 && host.front() == '[' && host.back() == ']')
        host = host.substr(1, host.size() - 2);
    // 253 characters is the longest name DNS allows; empty text fails at once.
    if (host.empty() || host.size() > 253)
        return false;
    const std::string port = std::to_string(device.port);

    in_addr v4;
    in6_addr v6;
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1) {
        *peer = "udp:" + host + ":" + port;
        return true;
    }
    if (inet_pton(AF_INET6, host.c_str(), &v6) == 1) {
        *peer = "udp6:[" + host + "]:" + port;
        return true;
    }
    // A name with a colon, slash, space or any other character outside the set fails here, without
    // a lookup.
    for (char c : host) {
        if (!isHostNameChar(c))
            return false;
    }
    // Resolution keeps the first IPv4 and the first IPv6 address of the result list and prefers
    // IPv4 when both exist.
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo *result = nullptr;
    if (getaddrinfo(host.c_str(), nullptr, &hints, &result) != 0 || !result)
        return false;
    std::string v4Text;
    std::string v6Text;
    for (addrinfo *ai = result; ai; ai = ai->ai_next) {
        char buffer[INET6_ADDRSTRLEN] = {0};
        if (ai->ai_family == AF_INET && v4Text.empty()) {
            auto *sin = reinterpret_cast<sockaddr_in *>(ai->ai_addr);
            if (inet_ntop(AF_INET, &sin->sin_addr, buffer, sizeof buffer))
                v4Text = buffer;
        } else if (ai->ai_family == AF_INET6 && v6Text.empty()) {
            auto *sin6 = reinterpret_cast<sockaddr_in6 *>(ai->ai_addr);
            if (inet_ntop(AF_INET6, &sin6->sin6_addr, buffer, sizeof buffer))
                v6Text = buffer;
        }
    }
    // The texts are std::string copies, so the list can be freed before they are used.
    freeaddrinfo(result);
    if (!v4Text.empty()) {
        *peer = "udp:" + v4Text + ":" + port;
        return true;
    }
    if (!v6Text.empty()) {
        *peer = "udp6:[" + v6Text + "]:" + port;
        return true;
    }
    return false;
}

// Fills *out with the source address and port of a received PDU. When the transport data is
// missing, too short or not IPv4/IPv6, it returns false and leaves *out as it was.
bool responderOf(const netsnmp_pdu *pdu, KvSNMPDevice *out)
{
    // The length checks keep the casts below from reading past the stored address.
    if (!pdu || !pdu->transport_data || pdu->transport_data_length < int(sizeof(sockaddr)))
        return false;
    const auto *sa = static_cast<const sockaddr *>(pdu->transport_data);
    char buffer[INET6_ADDRSTRLEN] = {0};
    if (sa->sa_family == AF_INET && pdu->transport_data_length >= int(sizeof(sockaddr_in))) {
        const auto *sin = static_cast<const sockaddr_in *>(pdu->transport_data);
        if (!inet_ntop(AF_INET, &sin->sin_addr, buffer, sizeof buffer))
            return false;
        out->address = buffer;
        out->port = ntohs(sin->sin_port);
        return true;
    }
    if (sa->sa_family == AF_INET6 && pdu->transport_data_length >= int(sizeof(sockaddr_in6))) {
        const auto *sin6 = static_cast<const sockaddr_in6 *>(pdu->transport_data);
        if (!inet_ntop(AF_INET6, &sin6->sin6_addr, buffer, sizeof buffer))
            return false;
        out->address = buffer;
        out->port = ntohs(sin6->sin6_port);
        return true;
    }
    return false;
}

// SNMP error-status values 0 to 18 pass through unchanged; any other, negative ones included,
// becomes UnknownStatus.
int statusOfErrstat(long errstat)
{
    if (errstat >= 0 && errstat <= 18)
        return int(errstat);
    return UnknownStatus;
}

// Prefers the session's own library error, mapped by MapNetSnmpError; with no session or no error
// it returns fallback.
int sessionErrorStatus(netsnmp_session *session, int fallback)
{
    if (session && session->s_snmp_errno != SNMPERR_SUCCESS)
        return MapNetSnmpError(session->s_snmp_errno);
    return fallback;
}

// Opens or reuses the library session for the target. The caller has
// checked the version. Returns null and sets *status on failure.
LibSession *sessionFor(const KvExchangeTarget &target, const std::string &peer, int *status)
{
    const long version = libraryVersion(target.security.version);
    // A negative retry count is taken as 0, both in the key and in the session.
    const int32_t retries = target.retries < 0 ? 0 : target.retries;
    // The key is peer, library version, timeout and retries joined by '|'; a linear search over
    // the cached sessions finds an existing one.
    std::string key = peer + '|' + std::to_string(version) + '|' + std::to_string(target.timeout)
        + '|' + std::to_string(retries);
    for (auto &s : g_sessions) {
        if (s->key == key)
            return s.get();
    }

    netsnmp_session init;
    snmp_sess_init(&init);
    init.peername = const_cast<char *>(peer.c_str());
    init.version = version;
    // The library counts microseconds, so target.timeout is taken in hundredths of a second: 150
    // becomes 1,500,000, i.e. 1.5 s.
    init.timeout = long(target.timeout) * 10000L;
    init.retries = retries;
    init.flags |= SNMP_FLAGS_DONT_PROBE;    // discovery happens before the first send
    // An SNMPv3 session opens with no-auth settings; prepareUser writes the real user settings
    // before each send.
    if (version == SNMP_VERSION_3) {
        init.securityModel = USM_SEC_MODEL_NUMBER;
        init.securityLevel = SNMP_SEC_LEVEL_NOAUTH;
    }
    void *handle = snmp_sess_open(&init);
    if (!handle) {
        *status = init.s_snmp_errno ? MapNetSnmpError(init.s_snmp_errno) : StatusTransportFailed;
        return nullptr;
    }
    netsnmp_transport *transport = snmp_sess_transport(handle);
    auto lib = std::make_unique<LibSession>();
    lib->key = std::move(key);
    lib->handle = handle;
    lib->session = snmp_sess_session(handle);
    // The flag only kept snmp_sess_open from probing; once it is cleared, the engine ID probe in
    // prepareUser can run.
    lib->session->flags &= ~SNMP_FLAGS_DONT_PROBE;
    lib->socket = transport ? transport->sock : -1;
    // Registered with the event processor only when one exists and the transport has a socket.
    if (SnmpEventProcessor *pump = SnmpEventProcessor::instance(); pump && lib->socket >= 0)
        pump->addSession(handle, lib->socket);
    g_sessions.push_back(std::move(lib));
    return g_sessions.back().get();
}

// Replaces a library-owned C string with a NUL-terminated malloc copy of text and frees the old
// one; the length leaves out the terminator.
void replaceText(char **field, size_t *length, const std::string &text)
{
    std::free(*field);
    *field = static_cast<char *>(std::malloc(text.size() + 1));
    std::memcpy(*field, text.data(), text.size());
    (*field)[text.size()] = '\0';
    *length = text.size();
}

// Replaces a library-owned OID with a copy from snmp_duplicate_objid and frees the old one.
void replaceOid(oid **field, size_t *length, const oid *value, size_t valueLength)
{
    std::free(*field);
    *field = snmp_duplicate_objid(value, valueLength);
    *length = valueLength;
}

// Removes every user entry of name at engine: the library would otherwise
// keep using old keys after a password or protocol change.
void removeUsers(const std::string &name, const u_char *engineID, size_t engineIDLen)
{
    struct usmUser *user = usm_get_userList();
    while (user) {
        // next is read before the entry is freed, so the walk can go on.
        struct usmUser *next = user->next;
        const bool sameName = user->name && name == user->name;
        // Engine IDs must match in length and bytes; two empty IDs count as equal.
        const bool sameEngine = user->engineIDLen == engineIDLen
            && (engineIDLen == 0 || std::memcmp(user->engineID, engineID, engineIDLen) == 0);
        if (sameName && sameEngine) {
            usm_remove_user(user);
            usm_free_user(user);
        }
        user = next;
    }
}

// After a time-out or a report of an unknown engine ID or of a time outside
// the window the agent may have restarted, perhaps with another engine ID:
// the session learns the engine ID again before its next send (RFC 3414
// discovery), together with a context engine ID that discovery filled in.
bool engineMayHaveChanged(int status)
{
    return status == StatusTimeout || status == StatusUnknownEngineID || status == StatusNotInTimeWindow;
}

// Drops the learned engine ID only for SNMPv3 sessions that have one, and only after a status that
// engineMayHaveChanged accepts; prepareUser then probes again.
void forgetEngine(netsnmp_session *s, int status)
{
    if (!s || s->version != SNMP_VERSION_3 || s->securityEngineIDLen == 0 || !engineMayHaveChanged(status))
        return;
    // The context engine ID goes too only when it equals the security engine ID byte for byte; a
    // different one is kept.
    if (s->contextEngineIDLen == s->securityEngineIDLen
        && std::memcmp(s->contextEngineID, s->securityEngineID, s->securityEngineIDLen) == 0) {
        SNMP_FREE(s->contextEngineID);
        s->contextEngineIDLen = 0;
    }
    SNMP_FREE(s->securityEngineID);
    s->securityEngineIDLen = 0;
}

// How long discovery may hold an asynchronous send (one attempt).
constexpr long kQuickProbeMicroseconds = 300000;

// Puts the user settings into the library session, discovers the agent's
// engine ID when not yet known and registers the user afresh. Discovery
// blocks; for an asynchronous send (quickProbe) it asks once and briefly, so
// that an agent that is away does not hold the window: the next send asks
// again.
int prepareUser(LibSession *lib, const KvSNMPSecurity &security, bool quickProbe)
{
    // Only the USM security model is accepted.
    if (security.securityModel != USM_SEC_MODEL_NUMBER)
        return StatusUnsupportedSecurityModel;
    int level;
    switch (security.securityLevel) {
    case KvSecurityLevel::NoAuthNoPriv:
        level = SNMP_SEC_LEVEL_NOAUTH;
        break;
    case KvSecurityLevel::AuthNoPriv:
        level = SNMP_SEC_LEVEL_AUTHNOPRIV;
        break;
    case KvSecurityLevel::AuthPriv:
        level = SNMP_SEC_LEVEL_AUTHPRIV;
        break;
    default:
        return StatusUnsupportedSecurityLevel;
    }
    size_t authLength = 0;
    size_t privLength = 0;
    // Protocols are looked up before the level is checked, so an unknown protocol fails only when
    // the level needs it.
    const oid *authOid = authProtocolOid(security.authProtocol, &authLength);
    const oid *privOid = privProtocolOid(security.privProtocol, &privLength);
    if (level != SNMP_SEC_LEVEL_NOAUTH && !authOid)
        return StatusUnsupportedAuthProtocol;
    if (level == SNMP_SEC_LEVEL_AUTHPRIV && !privOid)
        return StatusUnsupportedPrivProtocol;
    // An authenticated level with the None auth protocol, or a private level with the None privacy
    // protocol, is rejected as a bad level rather than a bad protocol.
    if (level != SNMP_SEC_LEVEL_NOAUTH && security.authProtocol == KvAuthProtocol::None)
        return StatusUnsupportedSecurityLevel;
    if (level == SNMP_SEC_LEVEL_AUTHPRIV && security.privProtocol == KvPrivProtocol::None)
        return StatusUnsupportedSecurityLevel;
    // Below the level that uses them, the protocols are forced to none, whatever the settings
    // name.
    if (level == SNMP_SEC_LEVEL_NOAUTH) {
        authOid = usmNoAuthProtocol;
        authLength = OID_LENGTH(usmNoAuthProtocol);
    }
    if (level != SNMP_SEC_LEVEL_AUTHPRIV) {
        privOid = usmNoPrivProtocol;
        privLength = OID_LENGTH(usmNoPrivProtocol);
    }

    netsnmp_session *s = lib->session;
    s->securityModel = USM_SEC_MODEL_NUMBER;
    s->securityLevel = level;
    replaceText(&s->securityName, &s->securityNameLen, security.securityName);
    replaceOid(&s->securityAuthProto, &s->securityAuthProtoLen, authOid, authLength);
    replaceOid(&s->securityPrivProto, &s->securityPrivProtoLen, privOid, privLength);
    // Old keys are wiped first, so a lower level than before never keeps an earlier key.
    std::memset(s->securityAuthKey, 0, sizeof s->securityAuthKey);
    std::memset(s->securityPrivKey, 0, sizeof s->securityPrivKey);
    s->securityAuthKeyLen = 0;
    s->securityPrivKeyLen = 0;
    if (level != SNMP_SEC_LEVEL_NOAUTH) {
        // Set to the buffer size before generate_Ku, which writes the real key length back.
        s->securityAuthKeyLen = USM_AUTH_KU_LEN;
        if (generate_Ku(authOid, u_int(authLength),
                        reinterpret_cast<const u_char *>(security.authPassword.data()),
                        security.authPassword.size(), s->securityAuthKey,
                        &s->securityAuthKeyLen) != SNMPERR_SUCCESS) {
            s->securityAuthKeyLen = 0;
            return StatusAuthenticationError;
        }
    }
    if (level == SNMP_SEC_LEVEL_AUTHPRIV) {
        s->securityPrivKeyLen = USM_PRIV_KU_LEN;
        // The privacy key is derived with the authentication protocol's hash, as the auth key is;
        // only the password differs.
        if (generate_Ku(authOid, u_int(authLength),
                        reinterpret_cast<const u_char *>(security.privPassword.data()),
                        security.privPassword.size(), s->securityPrivKey,
                        &s->securityPrivKeyLen) != SNMPERR_SUCCESS) {
            s->securityPrivKeyLen = 0;
            return StatusEncryptionError;
        }
    }

    // Discovery runs only while the engine ID is unknown: on a session's first SNMPv3 use or after
    // forgetEngine.
    if (s->securityEngineIDLen == 0) {
        s->s_snmp_errno = SNMPERR_SUCCESS;
        // A discovery that succeeded leaves the library's "do not probe"
        // flag set; a later one must probe again.
        s->flags &= ~SNMP_FLAGS_DONT_PROBE;
        const long timeout = s->timeout;
        const int retries = s->retries;
        if (quickProbe) {
            // A 1.5 s session timeout becomes 0.3 s with no retries for this probe; the saved
            // values are put back right after.
            s->timeout = std::min(timeout, kQuickProbeMicroseconds);
            s->retries = 0;
        }
        // A probe that reports success but leaves no engine ID still counts as failed.
        const bool found = snmpv3_engineID_probe(static_cast<struct session_list *>(lib->handle), s)
            && s->securityEngineIDLen != 0;
        s->timeout = timeout;
        s->retries = retries;
        if (!found) {
            // The event processor is rearmed after the blocking probe, as after the other blocking
            // exchanges here.
            if (SnmpEventProcessor *pump = SnmpEventProcessor::instance())
                pump->rearm();
            return sessionErrorStatus(s, StatusTimeout);
        }
    }
    // The user is registered anew on every SNMPv3 send, under the engine ID just learned or kept.
    removeUsers(security.securityName, s->securityEngineID, s->securityEngineIDLen);
    // The library creates a session's user only once unless told again.
    s->flags &= ~SNMP_FLAGS_USER_CREATED;
    if (usm_create_user_from_session(s) != SNMPERR_SUCCESS)
        return StatusUsmError;
    return StatusOk;
}

// Checks, resolves and prepares everything before a send. Raises -509.
LibSession *prepare(const KvExchangeTarget &target, int *status, bool asynchronous)
{
    std::string peer;
    // The address is checked first, so a bad address raises even when the version or the library
    // state would also fail.
    if (!peerName(target.device, &peer))
        RaiseKvError(KvErr::InvalidAddress);
    // The remaining failures return null with *status set, and the caller frees its PDU.
    if (libraryVersion(target.security.version) < 0) {
        *status = StatusInvalidTarget;
        return nullptr;
    }
    if (!g_ready && !InitLibrary(std::string())) {
        *status = StatusError;
        return nullptr;
    }
    LibSession *lib = sessionFor(target, peer, status);
    if (!lib)
        return nullptr;
    // Only SNMPv3 needs user preparation per send; v1 and v2c carry their community in each PDU.
    if (target.security.version == KvSNMPVersion::V3) {
        *status = prepareUser(lib, target.security, asynchronous);
        if (*status != StatusOk)
            return nullptr;
    }
    *status = StatusOk;
    return lib;
}

// Called by the library for each event of an asynchronous send, with the ticket in magic. Events
// for unknown or already final tickets are ignored. A security Report is only recorded, and the
// final status comes from the event that follows.
int asyncCallback(int operation, netsnmp_session *session, int, netsnmp_pdu *pdu, void *magic)
{
    const auto ticket = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(magic));
    auto it = g_pending.find(ticket);
    if (it == g_pending.end() || it->second.final)
        return 1;
    Pending &pending = it->second;

    int status = StatusError;
    std::shared_ptr<netsnmp_pdu> response;
    // The responder defaults to the addressed device and is replaced by the answer's source when
    // that can be read.
    KvSNMPDevice responder = pending.device;
    switch (operation) {
    case NETSNMP_CALLBACK_OP_RECEIVED_MESSAGE:
        if (!pdu) {
            status = StatusInvalidPdu;
        } else if (pdu->command == SNMP_MSG_REPORT) {
            status = MapNetSnmpError(snmpv3_get_report_type(pdu));
            responderOf(pdu, &responder);
        } else {
            // An ordinary answer keeps its error-status as the status; the PDU is cloned so the
            // completion can read it after this callback has returned.
            status = statusOfErrstat(pdu->errstat);
            responderOf(pdu, &responder);
            response.reset(snmp_clone_pdu(pdu), [](netsnmp_pdu *p) {
                if (p)
                    snmp_free_pdu(p);
            });
            if (!response)
                status = StatusResourceUnavailable;
        }
        break;
    case NETSNMP_CALLBACK_OP_TIMED_OUT:
        // A time-out after a security Report reports that security error instead.
        if (g_closing)
            status = StatusSessionDestroyed;
        else if (pending.securityError)
            status = pending.securityError;
        else
            status = StatusTimeout;
        break;
    case NETSNMP_CALLBACK_OP_SEC_ERROR:
        // A Report; the final event follows.
        pending.securityError = pdu ? MapNetSnmpError(snmpv3_get_report_type(pdu))
                                    : sessionErrorStatus(session, StatusUsmError);
        return 1;
    case NETSNMP_CALLBACK_OP_SEND_FAILED:
        status = sessionErrorStatus(session, StatusTransportFailed);
        break;
    case NETSNMP_CALLBACK_OP_DISCONNECT:
        status = StatusTransportFailed;
        break;
    default:    // resend, connect: not final
        return 1;
    }

    // From here on the ticket is final; forgetEngine sees the status, so a time-out or engine
    // error makes the next send rediscover.
    pending.final = true;
    forgetEngine(session, status);
    // The completion runs later through the event processor, not inside the library callback. It
    // looks the ticket up again, so nothing runs if ShutdownLibrary has cleared g_pending. After
    // Abandon the entry is removed but no completion is called.
    auto deliver = [ticket, status, response, responder]() {
        auto found = g_pending.find(ticket);
        if (found == g_pending.end())
            return;
        Completion done = std::move(found->second.done);
        g_pending.erase(found);
        if (done)
            done(status, response.get(), responder);
    };
    if (SnmpEventProcessor *pump = SnmpEventProcessor::instance())
        pump->post(std::move(deliver));
    else
        g_pending.erase(ticket);
    return 1;
}

// The library's own log lines go to a logging category that is quiet unless
// enabled (QT_LOGGING_RULES="kv.netsnmp.debug=true"); they never reach a
// program's standard error by themselves.
Q_LOGGING_CATEGORY(lcNetSnmp, "kv.netsnmp", QtWarningMsg)

int logCallback(int, int, void *serverArg, void *)
{
    const auto *message = static_cast<const snmp_log_message *>(serverArg);
    if (message && message->msg)
        qCDebug(lcNetSnmp, "%s", message->msg);
    return 0;
}

} // namespace

// Sets up the library once, and later calls return true at once. The settings are made before
// init_snmp. Returns false only when no directory was given and the private temporary one could
// not be made.
bool InitLibrary(const std::string &persistentDir)
{
    if (g_ready)
        return true;
    // No MIB files, no configuration files, no persistent state of ours.
    setenv("MIBS", "", 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_READ_CONFIGS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_PERSIST_STATE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    // The library creates directories under its persistent directory at
    // start-up: unless told otherwise it gets a private one that goes away
    // with the process, never the system's.
    static QTemporaryDir privateState(QDir::tempPath() + QStringLiteral("/kvsnmp-XXXXXX"));
    std::string dir = persistentDir;
    if (dir.empty()) {
        if (!privateState.isValid())
            return false;
        dir = QDir::toNativeSeparators(privateState.path()).toStdString();
    }
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, dir.c_str());
    // Ordinary logging is turned off and log lines go to logCallback instead.
    snmp_disable_log();
    snmp_register_callback(SNMP_CALLBACK_LIBRARY, SNMP_CALLBACK_LOGGING, logCallback, nullptr);
    snmp_enable_calllog();
    init_snmp("kvsnmp");
    // ShutdownLibrary also runs at exit; its g_ready check makes an earlier explicit shutdown
    // harmless.
    std::atexit(ShutdownLibrary);
    // The local engine ID is fixed to the KvEngineID text once the library has started.
    set_exact_engineID(reinterpret_cast<const u_char *>(KvEngineID), std::strlen(KvEngineID));
    g_ready = true;
    return true;
}

bool LibraryReady()
{
    return g_ready;
}

void SetEngineBoots(uint32_t boots)
{
    // The library stores one more than the value it reads.
    std::string text = std::to_string(boots > 0 ? boots - 1 : 0);
    engineBoots_conf("engineBoots", text.data());
}

// Maps a library error number to this program's status codes; any number not listed becomes
// StatusError.
int MapNetSnmpError(int snmpErr)
{
    switch (snmpErr) {
    case SNMPERR_SUCCESS:
        return StatusOk;
    case SNMPERR_TIMEOUT:
        return StatusTimeout;
    case SNMPERR_BAD_ADDRESS:
        return StatusInvalidAddress;
    case SNMPERR_BAD_SESSION:
        return -10;
    case SNMPERR_TOO_LONG:
    case SNMPERR_BAD_ASN1_BUILD:
    case SNMPERR_NULL_PDU:
    case SNMPERR_NO_VARS:
    case SNMPERR_VAR_TYPE:
        return StatusInvalidPdu;
    case SNMPERR_NO_SOCKET:
    case SNMPERR_BAD_SENDTO:
    case SNMPERR_BAD_RECVFROM:
    case SNMPERR_BAD_LOCPORT:
        return StatusTransportFailed;
    case SNMPERR_V2_IN_V1:
    case SNMPERR_V1_IN_V2:
        return -16;
    case SNMPERR_BAD_PARSE:
    case SNMPERR_ASN_PARSE_ERR:
        return StatusParseError;
    case SNMPERR_BAD_VERSION:
    case SNMPERR_INVALID_MSG:
        return StatusInvalidMessage;
    case SNMPERR_BAD_CONTEXT:
        return -1417;
    case SNMPERR_UNKNOWN_PDU:
        return -1415;
    case SNMPERR_UNKNOWN_SEC_MODEL:
        return StatusUnsupportedSecurityModel;
    case SNMPERR_BAD_ENG_ID:
    case SNMPERR_UNKNOWN_ENG_ID:
    case SNMPERR_USM_UNKNOWNENGINEID:
        return StatusUnknownEngineID;
    case SNMPERR_BAD_SEC_NAME:
    case SNMPERR_UNKNOWN_USER_NAME:
    case SNMPERR_USM_UNKNOWNSECURITYNAME:
        return StatusUnknownSecurityName;
    case SNMPERR_BAD_SEC_LEVEL:
    case SNMPERR_UNSUPPORTED_SEC_LEVEL:
    case SNMPERR_USM_UNSUPPORTEDSECURITYLEVEL:
        return StatusUnsupportedSecurityLevel;
    case SNMPERR_AUTHENTICATION_FAILURE:
    case SNMPERR_USM_AUTHENTICATIONFAILURE:
        return StatusAuthenticationFailure;
    case SNMPERR_NOT_IN_TIME_WINDOW:
    case SNMPERR_USM_NOTINTIMEWINDOW:
        return StatusNotInTimeWindow;
    case SNMPERR_DECRYPTION_ERR:
    case SNMPERR_USM_DECRYPTIONERROR:
        return StatusDecryptionError;
    case SNMPERR_USM_ENCRYPTIONERROR:
        return StatusEncryptionError;
    case SNMPERR_USM_PARSEERROR:
        return StatusUsmParseError;
    case SNMPERR_SC_GENERAL_FAILURE:
    case SNMPERR_SC_NOT_CONFIGURED:
    case SNMPERR_KT_NOT_AVAILABLE:
    case SNMPERR_UNKNOWN_REPORT:
    case SNMPERR_USM_GENERICERROR:
        return StatusUsmError;
    case SNMPERR_NOMIB:
    case SNMPERR_RANGE:
    case SNMPERR_MAX_SUBID:
    case SNMPERR_BAD_SUBID:
    case SNMPERR_LONG_OID:
    case SNMPERR_BAD_NAME:
    case SNMPERR_UNKNOWN_OBJID:
        return StatusInvalidOid;
    case SNMPERR_MALLOC:
        return StatusResourceUnavailable;
    case SNMPERR_ABORT:
        return StatusSessionDestroyed;
    default:
        return StatusError;
    }
}

// Parses dotted decimal OID text into out, which must hold MAX_OID_LEN components; *length is
// written only on success.
bool ParseOid(const std::string &text, oid *out, size_t *length)
{
    size_t count = 0;
    size_t i = 0;
    const size_t n = text.size();
    if (n == 0)
        return false;
    while (i < n) {
        // More than MAX_OID_LEN components fail.
        if (count >= MAX_OID_LEN)
            return false;
        if (text[i] < '0' || text[i] > '9')
            return false;
        uint64_t value = 0;
        while (i < n && text[i] >= '0' && text[i] <= '9') {
            value = value * 10 + uint64_t(text[i] - '0');
            // Each component must fit in 32 bits: "4294967295" passes and "4294967296" fails. The
            // check runs per digit, so a long run of digits stops early.
            if (value > 0xffffffffull)
                return false;
            ++i;
        }
        out[count++] = oid(value);
        if (i < n) {
            if (text[i] != '.' || i + 1 == n)
                return false;
            ++i;
        }
    }
    *length = count;
    return true;
}

std::string OidToText(const oid *name, size_t length)
{
    std::string text;
    // Reserves about four characters per component as a first guess; the string still grows as
    // needed.
    text.reserve(length * 4);
    for (size_t i = 0; i < length; ++i) {
        if (i)
            text += '.';
        text += std::to_string(static_cast<unsigned long>(name[i]));
    }
    return text;
}

// Converts one library variable to a KvSNMPValue. Missing data gives zero, empty bytes or Null
// rather than a failure, and unknown types give Null.
KvSNMPValue ValueOf(const netsnmp_variable_list *v)
{
    using T = KvSNMPValue::Type;
    if (!v)
        return KvSNMPValue::Null();
    const auto bytes = [v]() {
        if (!v->val.string || v->val_len == 0)
            return std::vector<uint8_t>();
        return std::vector<uint8_t>(v->val.string, v->val.string + v->val_len);
    };
    const auto number = [v]() -> unsigned long {
        return v->val.integer ? static_cast<unsigned long>(*v->val.integer) : 0ul;
    };
    switch (v->type) {
    case ASN_INTEGER:
        return KvSNMPValue::Integer(static_cast<int32_t>(v->val.integer ? *v->val.integer : 0));
    case ASN_OCTET_STR:
        return KvSNMPValue::OctetString(bytes());
    case ASN_OPAQUE:
        return KvSNMPValue::Opaque(bytes());
    case ASN_IPADDRESS:
        return KvSNMPValue::IpAddress(bytes());
    case ASN_OBJECT_ID: {
        std::vector<uint32_t> components;
        if (v->val.objid) {
            // val_len counts bytes, so it is divided by sizeof(oid) to get the components.
            const size_t count = v->val_len / sizeof(oid);
            for (size_t i = 0; i < count; ++i)
                components.push_back(static_cast<uint32_t>(v->val.objid[i]));
        }
        return KvSNMPValue::ObjectId(std::move(components));
    }
    case ASN_COUNTER:
        return KvSNMPValue::Unsigned32(T::Counter32, uint32_t(number()));
    case ASN_GAUGE:
        return KvSNMPValue::Unsigned32(T::Gauge32, uint32_t(number()));
    case ASN_TIMETICKS:
        return KvSNMPValue::Unsigned32(T::TimeTicks, uint32_t(number()));
    case ASN_UINTEGER:
        return KvSNMPValue::Unsigned32(T::UInteger32, uint32_t(number()));
    case ASN_COUNTER64:
        if (!v->val.counter64)
            return KvSNMPValue::Null();
        // Each half is masked to 32 bits: high 1 and low 2 give 4294967298.
        return KvSNMPValue::Counter64((uint64_t(v->val.counter64->high & 0xffffffffu) << 32)
                                      | uint64_t(v->val.counter64->low & 0xffffffffu));
    case SNMP_NOSUCHOBJECT:
        return KvSNMPValue::Exception(T::NoSuchObject);
    case SNMP_NOSUCHINSTANCE:
        return KvSNMPValue::Exception(T::NoSuchInstance);
    case SNMP_ENDOFMIBVIEW:
        return KvSNMPValue::Exception(T::EndOfMibView);
    default:
        return KvSNMPValue::Null();
    }
}

// Appends one binding to pdu. It returns false for bad OID text, an IpAddress not of 4 octets, an
// OID value longer than MAX_OID_LEN or a failed add, and earlier bindings stay in place.
bool AddBinding(netsnmp_pdu *pdu, const std::string &oidText, const KvSNMPValue &value)
{
    using T = KvSNMPValue::Type;
    oid name[MAX_OID_LEN];
    size_t length = 0;
    if (!ParseOid(oidText, name, &length))
        return false;
    netsnmp_variable_list *added = nullptr;
    switch (value.type()) {
    case T::Integer: {
        long number = value.integer();
        added = snmp_pdu_add_variable(pdu, name, length, ASN_INTEGER, &number, sizeof number);
        break;
    }
    case T::Counter32:
    case T::Gauge32:
    case T::TimeTicks:
    case T::UInteger32: {
        // The unsigned 32-bit types keep only the low 32 bits of the value.
        u_long number = static_cast<u_long>(value.unsignedValue() & 0xffffffffu);
        const u_char type = value.type() == T::Counter32   ? ASN_COUNTER
                            : value.type() == T::TimeTicks ? ASN_TIMETICKS
                            : value.type() == T::Gauge32   ? ASN_GAUGE
                                                           : ASN_UINTEGER;
        added = snmp_pdu_add_variable(pdu, name, length, type, &number, sizeof number);
        break;
    }
    case T::Counter64: {
        struct counter64 c64;
        c64.high = static_cast<u_long>(value.unsignedValue() >> 32);
        c64.low = static_cast<u_long>(value.unsignedValue() & 0xffffffffu);
        added = snmp_pdu_add_variable(pdu, name, length, ASN_COUNTER64, &c64, sizeof c64);
        break;
    }
    case T::OctetString:
    case T::Opaque:
    case T::IpAddress: {
        const std::vector<uint8_t> &octets = value.octets();
        const u_char type = value.type() == T::OctetString ? ASN_OCTET_STR
                            : value.type() == T::Opaque     ? ASN_OPAQUE
                                                            : ASN_IPADDRESS;
        if (type == ASN_IPADDRESS && octets.size() != 4)
            return false;
        // Empty octets are passed as a pointer to a dummy byte with length 0, so the pointer is
        // never null.
        static const u_char none = 0;
        added = snmp_pdu_add_variable(pdu, name, length, type,
                                      octets.empty() ? &none : octets.data(), octets.size());
        break;
    }
    case T::ObjectId: {
        std::vector<oid> components(value.oid().begin(), value.oid().end());
        if (components.size() > MAX_OID_LEN)
            return false;
        added = snmp_pdu_add_variable(pdu, name, length, ASN_OBJECT_ID, components.data(),
                                      components.size() * sizeof(oid));
        break;
    }
    default:
        // Every other type, Null and the exceptions included, is added as an ASN_NULL binding.
        added = snmp_pdu_add_variable(pdu, name, length, ASN_NULL, nullptr, 0);
        break;
    }
    return added != nullptr;
}

bool AuthProtocolSupported(int32_t protocol)
{
    size_t length = 0;
    return authProtocolOid(protocol, &length) != nullptr;
}

bool PrivProtocolSupported(int32_t protocol)
{
    size_t length = 0;
    return privProtocolOid(protocol, &length) != nullptr;
}

// Builds a PDU for command with the target's version and credentials; the caller owns it until it
// hands it to SendSync or SendAsync.
netsnmp_pdu *CreatePdu(int command, const KvExchangeTarget &target)
{
    netsnmp_pdu *pdu = snmp_pdu_create(command);
    const long version = libraryVersion(target.security.version);
    if (version >= 0)
        pdu->version = version;
    if (version == SNMP_VERSION_3) {
        pdu->securityModel = USM_SEC_MODEL_NUMBER;
        switch (target.security.securityLevel) {
        case KvSecurityLevel::AuthNoPriv:
            pdu->securityLevel = SNMP_SEC_LEVEL_AUTHNOPRIV;
            break;
        case KvSecurityLevel::AuthPriv:
            pdu->securityLevel = SNMP_SEC_LEVEL_AUTHPRIV;
            break;
        // Any other level, NoAuthNoPriv included, becomes no-auth.
        default:
            pdu->securityLevel = SNMP_SEC_LEVEL_NOAUTH;
            break;
        }
        replaceText(&pdu->securityName, &pdu->securityNameLen, target.security.securityName);
        if (!target.scope.contextName.empty())
            replaceText(&pdu->contextName, &pdu->contextNameLen, target.scope.contextName);
        // The context engine ID is binary and is copied without a terminator; an empty context
        // name or ID leaves the PDU's own value.
        if (!target.scope.contextEngineID.empty()) {
            const std::string &id = target.scope.contextEngineID;
            pdu->contextEngineID = static_cast<u_char *>(std::malloc(id.size()));
            std::memcpy(pdu->contextEngineID, id.data(), id.size());
            pdu->contextEngineIDLen = id.size();
        }
    } else {
        // Only a SET uses the write community; every other command uses the read community.
        const std::string &community = command == SNMP_MSG_SET ? target.security.writeCommunity
                                                                : target.security.readCommunity;
        pdu->community = static_cast<u_char *>(std::malloc(community.size() + 1));
        std::memcpy(pdu->community, community.data(), community.size());
        pdu->community[community.size()] = 0;
        pdu->community_len = community.size();
    }
    return pdu;
}

// Runs the same address check as a send without opening anything, and raises on an unusable
// address.
void CheckAddress(const KvSNMPDevice &device)
{
    std::string peer;
    if (!peerName(device, &peer))
        RaiseKvError(KvErr::InvalidAddress);
}

// Blocking send. pdu is freed here when preparation fails or raises, and otherwise handed to the
// library. On success *response is the caller's to free, and the status is the answer's
// error-status, so a non-zero status can still come with a response.
int SendSync(const KvExchangeTarget &target, netsnmp_pdu *pdu, netsnmp_pdu **response,
             KvSNMPDevice *responder)
{
    *response = nullptr;
    *responder = target.device;
    int status = StatusOk;
    LibSession *lib = nullptr;
    try {
        lib = prepare(target, &status, false);
    } catch (...) {
        snmp_free_pdu(pdu);
        throw;
    }
    if (!lib) {
        snmp_free_pdu(pdu);
        return status;
    }
    // Cleared so that an error left by an earlier send does not decide the status below.
    lib->session->s_snmp_errno = SNMPERR_SUCCESS;
    ++g_sent;
    netsnmp_pdu *answer = nullptr;
    const int result = snmp_sess_synch_response(lib->handle, pdu, &answer);
    // The event processor is rearmed after the blocking exchange, whatever its result.
    if (SnmpEventProcessor *pump = SnmpEventProcessor::instance())
        pump->rearm();
    switch (result) {
    case STAT_SUCCESS:
        // A success without an answer PDU counts as an invalid PDU.
        if (!answer)
            return StatusInvalidPdu;
        responderOf(answer, responder);
        *response = answer;
        return statusOfErrstat(answer->errstat);
    case STAT_TIMEOUT:
        if (answer)
            snmp_free_pdu(answer);
        // A time-out makes an SNMPv3 session rediscover the engine before its next send.
        forgetEngine(lib->session, StatusTimeout);
        return StatusTimeout;
    default: {
        if (answer)
            snmp_free_pdu(answer);
        const int status = sessionErrorStatus(lib->session, StatusError);
        forgetEngine(lib->session, status);
        return status;
    }
    }
}

// Asynchronous send: returns StatusOk with *ticket set once the send is under way, and done may
// run later through the event processor. On a returned failure *ticket stays 0, done is never
// called and pdu is freed here.
int SendAsync(const KvExchangeTarget &target, netsnmp_pdu *pdu, Completion done, uint64_t *ticket)
{
    *ticket = 0;
    int status = StatusOk;
    LibSession *lib = nullptr;
    try {
        lib = prepare(target, &status, true);
    } catch (...) {
        snmp_free_pdu(pdu);
        throw;
    }
    if (!lib) {
        snmp_free_pdu(pdu);
        return status;
    }
    const uint64_t id = ++g_nextTicket;
    // The ticket is registered before the send because asyncCallback may run from inside
    // snmp_sess_async_send.
    g_pending[id] = Pending{std::move(done), target.device, 0, false};
    lib->session->s_snmp_errno = SNMPERR_SUCCESS;
    ++g_sent;
    const int reqid = snmp_sess_async_send(lib->handle, pdu, asyncCallback,
                                           reinterpret_cast<void *>(static_cast<uintptr_t>(id)));
    if (SnmpEventProcessor *pump = SnmpEventProcessor::instance())
        pump->rearm();
    // A zero request ID means the send failed, unless the callback has already made the ticket
    // final.
    if (reqid == 0) {
        auto it = g_pending.find(id);
        if (it != g_pending.end() && it->second.final) {
            // Already completed from inside the send; its completion follows.
            *ticket = id;
            return StatusOk;
        }
        g_pending.erase(id);
        snmp_free_pdu(pdu);
        return sessionErrorStatus(lib->session, StatusError);
    }
    *ticket = id;
    return StatusOk;
}

uint64_t SentCount()
{
    return g_sent;
}

// Keeps the entry but drops its completion, so a late answer is still taken and discarded; an
// unknown ticket is ignored.
void Abandon(uint64_t ticket)
{
    auto it = g_pending.find(ticket);
    if (it != g_pending.end())
        it->second.done = nullptr;
}

std::size_t OutstandingCount()
{
    // Counts sends not yet delivered, abandoned ones included.
    return g_pending.size();
}

namespace {

std::string bulkKey(const KvExchangeTarget &target)
{
    // Keyed by the address text as given, not the resolved peer, so a host name and its numeric
    // address are tracked apart.
    return target.device.address + '|' + std::to_string(target.device.port) + '|'
        + std::to_string(libraryVersion(target.security.version));
}

} // namespace

bool BulkRefused(const KvExchangeTarget &target)
{
    // Refusals and limits stay known until CloseAllSessions clears them.
    return g_bulkRefused.count(bulkKey(target)) != 0;
}

void RefuseBulk(const KvExchangeTarget &target)
{
    g_bulkRefused.insert(bulkKey(target));
}

KvBulkAgentLimits BulkLimits(const KvExchangeTarget &target)
{
    const auto it = g_bulkLimits.find(bulkKey(target));
    // An agent with no stored limits gets default-constructed ones.
    return it == g_bulkLimits.end() ? KvBulkAgentLimits() : it->second;
}

void KeepBulkLimits(const KvExchangeTarget &target, const KvBulkAgentLimits &limits)
{
    g_bulkLimits[bulkKey(target)] = limits;
}

std::size_t BindingsSize(const netsnmp_pdu *pdu)
{
    return pdu ? KvBerBindingsSize(pdu->variables) : 0;
}

std::size_t MessageOverhead(const KvExchangeTarget &target)
{
    // Message, version, community, PDU header with request ID, error status
    // and index, binding list: about 35 octets and the community. SNMPv3
    // adds engine IDs, user name, authentication and privacy parameters and
    // the padding of the encryption.
    if (target.security.version == KvSNMPVersion::V3)
        return 220 + target.security.securityName.size() + target.scope.contextName.size();
    return 48 + target.security.readCommunity.size();
}

// Closes and forgets every session, taking each off the event processor first, and clears the
// GETBULK knowledge. Pending tickets stay for their callbacks or for ShutdownLibrary.
void CloseAllSessions()
{
    g_closing = true;
    g_bulkRefused.clear();
    g_bulkLimits.clear();
    for (auto &lib : g_sessions) {
        if (SnmpEventProcessor *pump = SnmpEventProcessor::instance())
            pump->removeSession(lib->handle);
        snmp_sess_close(lib->handle);
    }
    g_sessions.clear();
    g_closing = false;
}

// Closes everything and drops pending tickets without calling their completions; it does nothing
// unless the library is running, and it is also registered to run at exit.
void ShutdownLibrary()
{
    if (!g_ready)
        return;
    CloseAllSessions();
    // Cleared only after the sessions close, so callbacks fired while closing still find their
    // tickets.
    g_pending.clear();
    snmp_shutdown("kvsnmp");
    g_ready = false;
}

} // namespace KvNetSnmp
