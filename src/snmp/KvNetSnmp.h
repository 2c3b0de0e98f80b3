#pragma once

#include "snmp/KvBulkWalk.h"
#include "snmp/KvSNMPSession.h"
#include "snmp/KvSNMPValue.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <cstdint>
#include <functional>
#include <string>

// The bridge to net-snmp: one library session per agent address, version,
// time-out and retry count behind the process-wide session, PDUs carrying a
// request's security settings, and library results in the numbering that
// MapLibraryStatus reads (0 success, 1-18 error-status, -1..-23 class
// results, -1402..-1418 message processing, 1401..1414 user security).
// Only .cpp files include this header.

// Everything one exchange needs to reach the agent.
struct KvExchangeTarget
{
    KvSNMPDevice device;
    KvSNMPScope scope;
    KvSNMPSecurity security;
    uint32_t timeout = 100;     // hundredths of a second per attempt
    int32_t retries = 1;
};

namespace KvNetSnmp {

// Library status values used beyond the agent's error-status.
constexpr int StatusOk = 0;
constexpr int StatusError = -1;
constexpr int StatusResourceUnavailable = -2;
constexpr int StatusTimeout = -5;
constexpr int StatusSessionDestroyed = -8;
constexpr int StatusInvalidPdu = -11;
constexpr int StatusInvalidTarget = -12;
constexpr int StatusInvalidOid = -17;
constexpr int StatusInvalidAddress = -18;
constexpr int StatusTransportFailed = -22;
constexpr int StatusUnsupportedSecurityModel = -1402;
constexpr int StatusInvalidMessage = -1405;
constexpr int StatusParseError = -1408;
constexpr int StatusUsmError = 1401;
constexpr int StatusUnsupportedSecurityLevel = 1403;
constexpr int StatusUnknownSecurityName = 1404;
constexpr int StatusEncryptionError = 1405;
constexpr int StatusDecryptionError = 1406;
constexpr int StatusAuthenticationError = 1407;
constexpr int StatusAuthenticationFailure = 1408;
constexpr int StatusUsmParseError = 1409;
constexpr int StatusUnknownEngineID = 1410;
constexpr int StatusNotInTimeWindow = 1411;
constexpr int StatusUnsupportedAuthProtocol = 1412;
constexpr int StatusUnsupportedPrivProtocol = 1413;

// Sets up the library once: persistent directory (empty: a private temporary
// one), no configuration files, no MIBs, our engine ID.
bool InitLibrary(const std::string &persistentDir);
bool LibraryReady();
void SetEngineBoots(uint32_t boots);

// A net-snmp error number (SNMPERR_*) in MapLibraryStatus numbering.
int MapNetSnmpError(int snmpErr);

// Dotted decimal without a leading dot; false for anything else, for more
// than MAX_OID_LEN components or a component above 4294967295.
bool ParseOid(const std::string &text, oid *out, size_t *length);
std::string OidToText(const oid *name, size_t length);

// The framework's value of a received binding (exception values kept).
KvSNMPValue ValueOf(const netsnmp_variable_list *variable);
// Appends a binding; false (nothing appended) for a bad OID text.
bool AddBinding(netsnmp_pdu *pdu, const std::string &oidText, const KvSNMPValue &value);

// True when the library built here has the protocol.
bool AuthProtocolSupported(int32_t protocol);
bool PrivProtocolSupported(int32_t protocol);

// A PDU of command (SNMP_MSG_GET, SNMP_MSG_GETNEXT, SNMP_MSG_GETBULK, SNMP_MSG_SET) with the
// community (read or write by the command) or the SNMPv3 fields of target.
netsnmp_pdu *CreatePdu(int command, const KvExchangeTarget &target);

// Validates the address text and resolves it; raises KvException -509 when
// it is not an address or host name or does not resolve.
void CheckAddress(const KvSNMPDevice &device);

// One blocking exchange. Takes pdu. Returns the status; *response is the
// agent's answer when one arrived (caller frees it with snmp_free_pdu),
// *responder its source. Raises -509 for a bad address.
int SendSync(const KvExchangeTarget &target, netsnmp_pdu *pdu, netsnmp_pdu **response,
             KvSNMPDevice *responder);

// Completion of an asynchronous exchange: status, the answer (null when none;
// freed after the call) and the answering agent.
using Completion = std::function<void(int status, netsnmp_pdu *response,
                                      const KvSNMPDevice &responder)>;

// Sends pdu (taken) asynchronously. Returns 0 when it was handed to the
// library: done then runs exactly once, from the event loop. Any other
// result is the status of a send that failed at once; done never runs.
// *ticket identifies the exchange for Abandon. Raises -509 for a bad address.
int SendAsync(const KvExchangeTarget &target, netsnmp_pdu *pdu, Completion done,
              uint64_t *ticket);

// PDUs handed to the library so far (by SendSync and SendAsync; the
// library's own retries not counted).
uint64_t SentCount();

// The completion of ticket will not run (its owner is gone).
void Abandon(uint64_t ticket);

// Exchanges sent asynchronously whose completion has not run yet.
std::size_t OutstandingCount();

// Whether the agent of target answered a GETBULK with an error or a
// malformed answer since its session opened; its walks then use GET-NEXT.
bool BulkRefused(const KvExchangeTarget &target);
void RefuseBulk(const KvExchangeTarget &target);

// What the GETBULK walks learnt about the agent of target since its
// session opened (nothing for an agent not met yet), and keeping it.
KvBulkAgentLimits BulkLimits(const KvExchangeTarget &target);
void KeepBulkLimits(const KvExchangeTarget &target, const KvBulkAgentLimits &limits);

// The encoded (BER) size of the bindings of pdu.
std::size_t BindingsSize(const netsnmp_pdu *pdu);
// The bytes of a message to or from target around its bindings, on the
// safe side.
std::size_t MessageOverhead(const KvExchangeTarget &target);

// Closes every library session (the outstanding exchanges complete with -8).
void CloseAllSessions();

// Closes the sessions and releases the library (runs at process exit).
void ShutdownLibrary();

} // namespace KvNetSnmp
