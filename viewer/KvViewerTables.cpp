/*
 * Holds the viewer's catalogue as constant data. Option lists give names to integer values, and
 * variable rows describe MIB objects. Parts bind rows to a kind and an index count: SVT_SV is a
 * group read with one GET, MVT_FMV is a table walked row by row. Named tables gather parts. The
 * tables array is what KvFindViewerTable searches and KvViewerTables hands out; the remaining
 * functions work on names and syntaxes. A part points to its fallback by address, and its wide
 * pairs are positions in its own row array, so row order and definition order both matter.
 */
#include "viewer/KvViewerTables.h"

#include "support/KvOptionList.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <array>

namespace {

using namespace KvSyntax;
// In every table here, the index rows are the leading ones marked na, and their number equals the
// part's index count. Examples: ifIndex alone for ifTable, six rows for inetCidrRouteTable, four
// for ipCidrRouteTable, two for etherHistoryTable and the log.
constexpr uint32_t na = KvAccess::notaccess;
// Every row outside the index is ro or wideRo; nothing in this catalogue is marked writable.
constexpr uint32_t ro = KvAccess::readonly;
// Fetched for its partner row, never shown as a column of its own.
constexpr uint32_t wideRo = KvAccess::readonly | KvAccess::hidden;

using KvViewOptionSets::A;   // 1 enabled, 2 disabled
using KvViewOptionSets::B;   // 1 true, 2 false

// ---- Enumerations ------------------------------------------------------------

const KvOptionRow ifTypeRows[] = {{1, "other"}, {6, "ethernetCsmacd"}, {24, "softwareLoopback"},
                                  {53, "propVirtual"}, {117, "gigabitEthernet"}, {131, "tunnel"},
                                  {135, "l2vlan"}, {136, "l3ipvlan"}, {161, "ieee8023adLag"}, {0, nullptr}};
// Each option row array ends with {0, nullptr}. Only the listed values get a name, and they need
// not be contiguous, as ifType's 1, 6, 24 and 53 show.
const KvOptionList ifType(ifTypeRows);
const KvOptionRow ifAdminRows[] = {{1, "up"}, {2, "down"}, {3, "testing"}, {0, nullptr}};
const KvOptionList ifAdmin(ifAdminRows);
// Seven states, 1 to 7, for ifOperStatus; ifAdmin above covers ifAdminStatus with three.
const KvOptionRow ifOperRows[] = {{1, "up"}, {2, "down"}, {3, "testing"}, {4, "unknown"},
                                  {5, "dormant"}, {6, "notPresent"}, {7, "lowerLayerDown"}, {0, nullptr}};
const KvOptionList ifOper(ifOperRows);
const KvOptionRow ipForwardingRows[] = {{1, "forwarding"}, {2, "notForwarding"}, {0, nullptr}};
const KvOptionList ipForwarding(ipForwardingRows);
const KvOptionRow routeProtoRows[] = {{1, "other"}, {2, "local"}, {3, "netmgmt"}, {4, "icmp"}, {5, "egp"},
                                      {6, "ggp"}, {7, "hello"}, {8, "rip"}, {9, "is-is"}, {10, "es-is"},
                                      {11, "ciscoIgrp"}, {12, "bbnSpfIgp"}, {13, "ospf"}, {14, "bgp"},
                                      {15, "idpr"}, {16, "ciscoEigrp"}, {0, nullptr}};
// Shared by the Proto columns of all three route tables, so a change here shows in each of them.
const KvOptionList routeProto(routeProtoRows);
// ipRouteTable numbers its route types differently from the two CIDR tables, hence two lists.
const KvOptionRow ipRouteTypeRows[] = {{1, "other"}, {2, "invalid"}, {3, "direct"}, {4, "indirect"}, {0, nullptr}};
const KvOptionList ipRouteType(ipRouteTypeRows);
const KvOptionRow cidrRouteTypeRows[] = {{1, "other"}, {2, "reject"}, {3, "local"}, {4, "remote"},
                                         {5, "blackhole"}, {0, nullptr}};
const KvOptionList cidrRouteType(cidrRouteTypeRows);
// Used by the Status columns of both CIDR route tables.
const KvOptionRow rowStatusRows[] = {{1, "active"}, {2, "notInService"}, {3, "notReady"},
                                     {4, "createAndGo"}, {5, "createAndWait"}, {6, "destroy"}, {0, nullptr}};
const KvOptionList rowStatus(rowStatusRows);
// Its first row has value 0, like the end row, and differs from it only by its non-null text.
const KvOptionRow inetAddressTypeRows[] = {{0, "unknown"}, {1, "ipv4"}, {2, "ipv6"}, {3, "ipv4z"},
                                           {4, "ipv6z"}, {16, "dns"}, {0, nullptr}};
const KvOptionList inetAddressType(inetAddressTypeRows);
// Only dot3StatsDuplexStatus uses this list.
const KvOptionRow duplexRows[] = {{1, "unknown"}, {2, "halfDuplex"}, {3, "fullDuplex"}, {0, nullptr}};
const KvOptionList duplex(duplexRows);
// Shared by the Status columns of etherStats, historyControl, alarm and event rows.
const KvOptionRow entryStatusRows[] = {{1, "valid"}, {2, "createRequest"}, {3, "underCreation"},
                                       {4, "invalid"}, {0, nullptr}};
const KvOptionList entryStatus(entryStatusRows);
// sampleType and startupAlarm serve only alarmTable's columns, and eventType serves only
// eventTable.
const KvOptionRow sampleTypeRows[] = {{1, "absoluteValue"}, {2, "deltaValue"}, {0, nullptr}};
const KvOptionList sampleType(sampleTypeRows);
const KvOptionRow startupAlarmRows[] = {{1, "risingAlarm"}, {2, "fallingAlarm"}, {3, "risingOrFallingAlarm"},
                                        {0, nullptr}};
const KvOptionList startupAlarm(startupAlarmRows);
const KvOptionRow eventTypeRows[] = {{1, "none"}, {2, "log"}, {3, "snmptrap"}, {4, "logandtrap"}, {0, nullptr}};
const KvOptionList eventType(eventTypeRows);
// Used by dot1dTpFdbStatus in the forwarding table.
const KvOptionRow fdbStatusRows[] = {{1, "other"}, {2, "invalid"}, {3, "learned"}, {4, "self"}, {5, "mgmt"},
                                     {0, nullptr}};
const KvOptionList fdbStatus(fdbStatusRows);

// ---- MIB II ------------------------------------------------------------------

constexpr KvSNMPVarDesc systemRows[] = {
    KvRow("1.3.6.1.2.1.1.1", "sysDescr", displaystr, ro),
    KvRow("1.3.6.1.2.1.1.2", "sysObjectID", objectid, ro),
    KvRow("1.3.6.1.2.1.1.3", "sysUpTime", timeticks, ro),
    KvRow("1.3.6.1.2.1.1.4", "sysContact", displaystr, ro),
    KvRow("1.3.6.1.2.1.1.5", "sysName", displaystr, ro),
    KvRow("1.3.6.1.2.1.1.6", "sysLocation", displaystr, ro),
    KvRow("1.3.6.1.2.1.1.7", "sysServices", integer, ro),
    KvEndRows(),
};
// A group with index count 0: one GET brings all seven objects, and each becomes a line of its own
// under the Object and Value columns.
constexpr KvViewerPart systemParts[] = {{"System", systemRows, SVT_SV, 0}};

// ifSpeed and ifOutQLen are guage and ifLastChange is timeticks, so KvIsCounterSyntax refuses each
// of them a rate column; this row set holds no counter at all.
constexpr KvSNMPVarDesc ifTableRows[] = {
    KvRow("1.3.6.1.2.1.2.2.1.1", "ifIndex", integer, na),
    KvRow("1.3.6.1.2.1.2.2.1.2", "ifDescr", displaystr, ro),
    KvRow("1.3.6.1.2.1.2.2.1.3", "ifType", integer, ro, &ifType),
    KvRow("1.3.6.1.2.1.2.2.1.4", "ifMtu", integer, ro),
    KvRow("1.3.6.1.2.1.2.2.1.5", "ifSpeed", guage, ro),
    KvRow("1.3.6.1.2.1.2.2.1.6", "ifPhysAddress", macaddress, ro),
    KvRow("1.3.6.1.2.1.2.2.1.7", "ifAdminStatus", integer, ro, &ifAdmin),
    KvRow("1.3.6.1.2.1.2.2.1.8", "ifOperStatus", integer, ro, &ifOper),
    KvRow("1.3.6.1.2.1.2.2.1.9", "ifLastChange", timeticks, ro),
    KvRow("1.3.6.1.2.1.2.2.1.21", "ifOutQLen", guage, ro),
    KvEndRows(),
};
constexpr KvViewerPart ifTableParts[] = {{"ifTable", ifTableRows, MVT_FMV, 1}};

// ifTable's counters beside ifXTable's 64-bit ones (hidden: they stand in
// for their Counter32 partners where the agent has them).
constexpr KvSNMPVarDesc ifCounterRows[] = {
    KvRow("1.3.6.1.2.1.2.2.1.1", "ifIndex", integer, na),
    KvRow("1.3.6.1.2.1.2.2.1.2", "ifDescr", displaystr, ro),
    KvRow("1.3.6.1.2.1.2.2.1.10", "ifInOctets", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.11", "ifInUcastPkts", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.12", "ifInNUcastPkts", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.13", "ifInDiscards", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.14", "ifInErrors", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.15", "ifInUnknownProtos", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.16", "ifOutOctets", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.17", "ifOutUcastPkts", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.18", "ifOutNUcastPkts", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.19", "ifOutDiscards", counter, ro),
    KvRow("1.3.6.1.2.1.2.2.1.20", "ifOutErrors", counter, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.6", "ifHCInOctets", counter64, wideRo),
    KvRow("1.3.6.1.2.1.31.1.1.1.7", "ifHCInUcastPkts", counter64, wideRo),
    KvRow("1.3.6.1.2.1.31.1.1.1.10", "ifHCOutOctets", counter64, wideRo),
    KvRow("1.3.6.1.2.1.31.1.1.1.11", "ifHCOutUcastPkts", counter64, wideRo),
    KvEndRows(),
};
// The pairs are positions in ifCounterRows, counted from ifIndex at 0. Traced: 2 ifInOctets to 13
// ifHCInOctets, 3 ifInUcastPkts to 14 ifHCInUcastPkts, 8 ifOutOctets to 15 ifHCOutOctets, 9
// ifOutUcastPkts to 16 ifHCOutUcastPkts. Inserting or moving a row shifts these numbers.
constexpr KvViewerWidePair ifCounterWide[] = {{2, 13}, {3, 14}, {8, 15}, {9, 16}};
// Unlike the other ifIndex parts, this one is given the wide pairs, so KvViewerLines shows a
// paired counter's 64-bit value whenever the agent returns one as a number.
constexpr KvViewerPart ifCounterParts[] = {{"Interface counters", ifCounterRows, MVT_FMV, 1, true, ifCounterWide}};

// ipReasmTimeout sits here, although its OID falls between the counters', because the split
// follows syntax and not OID order.
constexpr KvSNMPVarDesc ipRows[] = {
    KvRow("1.3.6.1.2.1.4.1", "ipForwarding", integer, ro, &ipForwarding),
    KvRow("1.3.6.1.2.1.4.2", "ipDefaultTTL", integer, ro),
    KvRow("1.3.6.1.2.1.4.13", "ipReasmTimeout", integer, ro),
    KvEndRows(),
};
constexpr KvViewerPart ipParts[] = {{"IP", ipRows, SVT_SV, 0}};

constexpr KvSNMPVarDesc ipCounterRows[] = {
    KvRow("1.3.6.1.2.1.4.3", "ipInReceives", counter, ro),
    KvRow("1.3.6.1.2.1.4.4", "ipInHdrErrors", counter, ro),
    KvRow("1.3.6.1.2.1.4.5", "ipInAddrErrors", counter, ro),
    KvRow("1.3.6.1.2.1.4.6", "ipForwDatagrams", counter, ro),
    KvRow("1.3.6.1.2.1.4.7", "ipInUnknownProtos", counter, ro),
    KvRow("1.3.6.1.2.1.4.8", "ipInDiscards", counter, ro),
    KvRow("1.3.6.1.2.1.4.9", "ipInDelivers", counter, ro),
    KvRow("1.3.6.1.2.1.4.10", "ipOutRequests", counter, ro),
    KvRow("1.3.6.1.2.1.4.11", "ipOutDiscards", counter, ro),
    KvRow("1.3.6.1.2.1.4.12", "ipOutNoRoutes", counter, ro),
    KvRow("1.3.6.1.2.1.4.14", "ipReasmReqds", counter, ro),
    KvRow("1.3.6.1.2.1.4.15", "ipReasmOKs", counter, ro),
    KvRow("1.3.6.1.2.1.4.16", "ipReasmFails", counter, ro),
    KvRow("1.3.6.1.2.1.4.17", "ipFragOKs", counter, ro),
    KvRow("1.3.6.1.2.1.4.18", "ipFragFails", counter, ro),
    KvRow("1.3.6.1.2.1.4.19", "ipFragCreates", counter, ro),
    KvRow("1.3.6.1.2.1.4.23", "ipRoutingDiscards", counter, ro),
    KvEndRows(),
};
// In a group each object is its own line keyed by its OID. With rates on, each counter's rate
// fills the single "Per second" cell of that line.
constexpr KvViewerPart ipCounterParts[] = {{"IP counters", ipCounterRows, SVT_SV, 0}};

// Routing: ipRouteTable (RFC 1213) when the agent has neither CIDR table.
constexpr KvSNMPVarDesc ipRouteRows[] = {
    KvRow("1.3.6.1.2.1.4.21.1.1", "ipRouteDest", ipaddress, na),
    KvRow("1.3.6.1.2.1.4.21.1.2", "ipRouteIfIndex", integer, ro),
    KvRow("1.3.6.1.2.1.4.21.1.3", "ipRouteMetric1", integer, ro),
    KvRow("1.3.6.1.2.1.4.21.1.7", "ipRouteNextHop", ipaddress, ro),
    KvRow("1.3.6.1.2.1.4.21.1.8", "ipRouteType", integer, ro, &ipRouteType),
    KvRow("1.3.6.1.2.1.4.21.1.9", "ipRouteProto", integer, ro, &routeProto),
    KvRow("1.3.6.1.2.1.4.21.1.10", "ipRouteAge", integer, ro),
    KvRow("1.3.6.1.2.1.4.21.1.11", "ipRouteMask", ipaddress, ro),
    KvEndRows(),
};
// The end of the routing chain. It names no fallback, so when this walk also finds no row, the
// read finishes with zero lines.
constexpr KvViewerPart ipRoutePart{"ipRouteTable", ipRouteRows, MVT_FMV, 1, false};

// inetCidrRouteTable (RFC 4292): addresses of any family, as octets.
constexpr KvSNMPVarDesc inetCidrRouteRows[] = {
    KvRow("1.3.6.1.2.1.4.24.7.1.1", "inetCidrRouteDestType", integer, na, &inetAddressType),
    KvRow("1.3.6.1.2.1.4.24.7.1.2", "inetCidrRouteDest", octetstr, na),
    KvRow("1.3.6.1.2.1.4.24.7.1.3", "inetCidrRoutePfxLen", uinteger, na),
    KvRow("1.3.6.1.2.1.4.24.7.1.4", "inetCidrRoutePolicy", objectid, na),
    KvRow("1.3.6.1.2.1.4.24.7.1.5", "inetCidrRouteNextHopType", integer, na, &inetAddressType),
    KvRow("1.3.6.1.2.1.4.24.7.1.6", "inetCidrRouteNextHop", octetstr, na),
    KvRow("1.3.6.1.2.1.4.24.7.1.7", "inetCidrRouteIfIndex", integer, ro),
    KvRow("1.3.6.1.2.1.4.24.7.1.8", "inetCidrRouteType", integer, ro, &cidrRouteType),
    KvRow("1.3.6.1.2.1.4.24.7.1.9", "inetCidrRouteProto", integer, ro, &routeProto),
    KvRow("1.3.6.1.2.1.4.24.7.1.10", "inetCidrRouteAge", guage, ro),
    KvRow("1.3.6.1.2.1.4.24.7.1.12", "inetCidrRouteMetric1", integer, ro),
    KvRow("1.3.6.1.2.1.4.24.7.1.17", "inetCidrRouteStatus", integer, ro, &rowStatus),
    KvEndRows(),
};
// Tried after ipCidrRouteTable gives no row. Its six leading na rows form the index, and when it
// is empty as well, ipRoutePart follows.
constexpr KvViewerPart inetCidrRoutePart{"inetCidrRouteTable", inetCidrRouteRows, MVT_FMV, 6, false, {},
                                         &ipRoutePart};

constexpr KvSNMPVarDesc ipCidrRouteRows[] = {
    KvRow("1.3.6.1.2.1.4.24.4.1.1", "ipCidrRouteDest", ipaddress, na),
    KvRow("1.3.6.1.2.1.4.24.4.1.2", "ipCidrRouteMask", ipaddress, na),
    KvRow("1.3.6.1.2.1.4.24.4.1.3", "ipCidrRouteTos", integer, na),
    KvRow("1.3.6.1.2.1.4.24.4.1.4", "ipCidrRouteNextHop", ipaddress, na),
    KvRow("1.3.6.1.2.1.4.24.4.1.5", "ipCidrRouteIfIndex", integer, ro),
    KvRow("1.3.6.1.2.1.4.24.4.1.6", "ipCidrRouteType", integer, ro, &cidrRouteType),
    KvRow("1.3.6.1.2.1.4.24.4.1.7", "ipCidrRouteProto", integer, ro, &routeProto),
    KvRow("1.3.6.1.2.1.4.24.4.1.8", "ipCidrRouteAge", integer, ro),
    KvRow("1.3.6.1.2.1.4.24.4.1.11", "ipCidrRouteMetric1", integer, ro),
    KvRow("1.3.6.1.2.1.4.24.4.1.16", "ipCidrRouteStatus", integer, ro, &rowStatus),
    KvEndRows(),
};
// The routing chain starts with ipCidrRouteTable and its four index rows. A fallback is named by
// address, so each part must be defined after the part it points to.
constexpr KvViewerPart routingParts[] = {
    {"Routes", ipCidrRouteRows, MVT_FMV, 4, false, {}, &inetCidrRoutePart}};

constexpr KvSNMPVarDesc ipAddrRows[] = {
    KvRow("1.3.6.1.2.1.4.20.1.1", "ipAdEntAddr", ipaddress, na),
    KvRow("1.3.6.1.2.1.4.20.1.2", "ipAdEntIfIndex", integer, ro),
    KvRow("1.3.6.1.2.1.4.20.1.3", "ipAdEntNetMask", ipaddress, ro),
    KvRow("1.3.6.1.2.1.4.20.1.4", "ipAdEntBcastAddr", integer, ro),
    KvRow("1.3.6.1.2.1.4.20.1.5", "ipAdEntReasmMaxSize", integer, ro),
    KvEndRows(),
};
// Keyed by ipAdEntAddr alone; the four other columns carry no counter.
constexpr KvViewerPart ipAddrParts[] = {{"ipAddrTable", ipAddrRows, MVT_FMV, 1, false}};

constexpr KvSNMPVarDesc icmpRows[] = {
    KvRow("1.3.6.1.2.1.5.1", "icmpInMsgs", counter, ro),
    KvRow("1.3.6.1.2.1.5.2", "icmpInErrors", counter, ro),
    KvRow("1.3.6.1.2.1.5.3", "icmpInDestUnreachs", counter, ro),
    KvRow("1.3.6.1.2.1.5.4", "icmpInTimeExcds", counter, ro),
    KvRow("1.3.6.1.2.1.5.5", "icmpInParmProbs", counter, ro),
    KvRow("1.3.6.1.2.1.5.6", "icmpInSrcQuenchs", counter, ro),
    KvRow("1.3.6.1.2.1.5.7", "icmpInRedirects", counter, ro),
    KvRow("1.3.6.1.2.1.5.8", "icmpInEchos", counter, ro),
    KvRow("1.3.6.1.2.1.5.9", "icmpInEchoReps", counter, ro),
    KvRow("1.3.6.1.2.1.5.10", "icmpInTimestamps", counter, ro),
    KvRow("1.3.6.1.2.1.5.11", "icmpInTimestampReps", counter, ro),
    KvRow("1.3.6.1.2.1.5.12", "icmpInAddrMasks", counter, ro),
    KvRow("1.3.6.1.2.1.5.13", "icmpInAddrMaskReps", counter, ro),
    KvRow("1.3.6.1.2.1.5.14", "icmpOutMsgs", counter, ro),
    KvRow("1.3.6.1.2.1.5.15", "icmpOutErrors", counter, ro),
    KvRow("1.3.6.1.2.1.5.16", "icmpOutDestUnreachs", counter, ro),
    KvRow("1.3.6.1.2.1.5.17", "icmpOutTimeExcds", counter, ro),
    KvRow("1.3.6.1.2.1.5.18", "icmpOutParmProbs", counter, ro),
    KvRow("1.3.6.1.2.1.5.19", "icmpOutSrcQuenchs", counter, ro),
    KvRow("1.3.6.1.2.1.5.20", "icmpOutRedirects", counter, ro),
    KvRow("1.3.6.1.2.1.5.21", "icmpOutEchos", counter, ro),
    KvRow("1.3.6.1.2.1.5.22", "icmpOutEchoReps", counter, ro),
    KvRow("1.3.6.1.2.1.5.23", "icmpOutTimestamps", counter, ro),
    KvRow("1.3.6.1.2.1.5.24", "icmpOutTimestampReps", counter, ro),
    KvRow("1.3.6.1.2.1.5.25", "icmpOutAddrMasks", counter, ro),
    KvRow("1.3.6.1.2.1.5.26", "icmpOutAddrMaskReps", counter, ro),
    KvEndRows(),
};
// All 26 ICMP counters in one group, 1 through 26 with no gap.
constexpr KvViewerPart icmpParts[] = {{"ICMP counters", icmpRows, SVT_SV, 0}};

constexpr KvSNMPVarDesc udpRows[] = {
    KvRow("1.3.6.1.2.1.7.1", "udpInDatagrams", counter, ro),
    KvRow("1.3.6.1.2.1.7.2", "udpNoPorts", counter, ro),
    KvRow("1.3.6.1.2.1.7.3", "udpInErrors", counter, ro),
    KvRow("1.3.6.1.2.1.7.4", "udpOutDatagrams", counter, ro),
    KvEndRows(),
};
// Four counters only, so this group stays short.
constexpr KvViewerPart udpParts[] = {{"UDP counters", udpRows, SVT_SV, 0}};

constexpr KvSNMPVarDesc snmpRows[] = {
    KvRow("1.3.6.1.2.1.11.1", "snmpInPkts", counter, ro),
    KvRow("1.3.6.1.2.1.11.2", "snmpOutPkts", counter, ro),
    KvRow("1.3.6.1.2.1.11.3", "snmpInBadVersions", counter, ro),
    KvRow("1.3.6.1.2.1.11.4", "snmpInBadCommunityNames", counter, ro),
    KvRow("1.3.6.1.2.1.11.5", "snmpInBadCommunityUses", counter, ro),
    KvRow("1.3.6.1.2.1.11.6", "snmpInASNParseErrs", counter, ro),
    KvRow("1.3.6.1.2.1.11.8", "snmpInTooBigs", counter, ro),
    KvRow("1.3.6.1.2.1.11.9", "snmpInNoSuchNames", counter, ro),
    KvRow("1.3.6.1.2.1.11.10", "snmpInBadValues", counter, ro),
    KvRow("1.3.6.1.2.1.11.11", "snmpInReadOnlys", counter, ro),
    KvRow("1.3.6.1.2.1.11.12", "snmpInGenErrs", counter, ro),
    KvRow("1.3.6.1.2.1.11.13", "snmpInTotalReqVars", counter, ro),
    KvRow("1.3.6.1.2.1.11.14", "snmpInTotalSetVars", counter, ro),
    KvRow("1.3.6.1.2.1.11.15", "snmpInGetRequests", counter, ro),
    KvRow("1.3.6.1.2.1.11.16", "snmpInGetNexts", counter, ro),
    KvRow("1.3.6.1.2.1.11.17", "snmpInSetRequests", counter, ro),
    KvRow("1.3.6.1.2.1.11.18", "snmpInGetResponses", counter, ro),
    KvRow("1.3.6.1.2.1.11.19", "snmpInTraps", counter, ro),
    KvRow("1.3.6.1.2.1.11.20", "snmpOutTooBigs", counter, ro),
    KvRow("1.3.6.1.2.1.11.21", "snmpOutNoSuchNames", counter, ro),
    KvRow("1.3.6.1.2.1.11.22", "snmpOutBadValues", counter, ro),
    KvRow("1.3.6.1.2.1.11.24", "snmpOutGenErrs", counter, ro),
    KvRow("1.3.6.1.2.1.11.25", "snmpOutGetRequests", counter, ro),
    KvRow("1.3.6.1.2.1.11.26", "snmpOutGetNexts", counter, ro),
    KvRow("1.3.6.1.2.1.11.27", "snmpOutSetRequests", counter, ro),
    KvRow("1.3.6.1.2.1.11.28", "snmpOutGetResponses", counter, ro),
    KvRow("1.3.6.1.2.1.11.29", "snmpOutTraps", counter, ro),
    KvRow("1.3.6.1.2.1.11.30", "snmpEnableAuthenTraps", integer, ro, &A),
    KvRow("1.3.6.1.2.1.11.31", "snmpSilentDrops", counter, ro),
    KvRow("1.3.6.1.2.1.11.32", "snmpProxyDrops", counter, ro),
    KvEndRows(),
};
// snmpEnableAuthenTraps is an integer with an option list among counters, so it shows a name and
// gets no rate.
constexpr KvViewerPart snmpParts[] = {{"SNMP counters", snmpRows, SVT_SV, 0}};

// ---- IF-MIB ------------------------------------------------------------------

constexpr KvSNMPVarDesc ifXGeneralRows[] = {
    KvRow("1.3.6.1.2.1.2.2.1.1", "ifIndex", integer, na),
    KvRow("1.3.6.1.2.1.31.1.1.1.1", "ifName", displaystr, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.14", "ifLinkUpDownTrapEnable", integer, ro, &A),
    KvRow("1.3.6.1.2.1.31.1.1.1.15", "ifHighSpeed", guage, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.16", "ifPromiscuousMode", integer, ro, &B),
    KvRow("1.3.6.1.2.1.31.1.1.1.17", "ifConnectorPresent", integer, ro, &B),
    KvRow("1.3.6.1.2.1.31.1.1.1.18", "ifAlias", displaystr, ro),
    KvRow("1.3.6.1.2.1.31.1.1.1.19", "ifCounterDiscontinuityTime", timeticks, ro),
    KvEndRows(),
};
// The index row is ifTable's ifIndex, while the shown columns come from ifXTable. ifHighSpeed is a
// guage and gets no rate.
constexpr KvViewerPart ifXGeneralParts[] = {{"ifXTable", ifXGeneralRows, MVT_FMV, 1}};

// ---- EtherLike-MIB -----------------------------------------------------------

constexpr KvSNMPVarDesc dot3StatsRows[] = {
    KvRow("1.3.6.1.2.1.10.7.2.1.1", "dot3StatsIndex", integer, na),
    KvRow("1.3.6.1.2.1.10.7.2.1.2", "dot3StatsAlignmentErrors", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.3", "dot3StatsFCSErrors", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.4", "dot3StatsSingleCollisionFrames", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.5", "dot3StatsMultipleCollisionFrames", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.6", "dot3StatsSQETestErrors", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.7", "dot3StatsDeferredTransmissions", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.8", "dot3StatsLateCollisions", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.9", "dot3StatsExcessiveCollisions", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.10", "dot3StatsInternalMacTransmitErrors", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.11", "dot3StatsCarrierSenseErrors", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.13", "dot3StatsFrameTooLongs", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.16", "dot3StatsInternalMacReceiveErrors", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.18", "dot3StatsSymbolErrors", counter, ro),
    KvRow("1.3.6.1.2.1.10.7.2.1.19", "dot3StatsDuplexStatus", integer, ro, &duplex),
    KvEndRows(),
};
// Thirteen counters under one index; dot3StatsDuplexStatus is an integer shown through duplex and
// gets no rate.
constexpr KvViewerPart dot3StatsParts[] = {{"dot3StatsTable", dot3StatsRows, MVT_FMV, 1}};

// ---- RMON --------------------------------------------------------------------

constexpr KvSNMPVarDesc etherStatsRows[] = {
    KvRow("1.3.6.1.2.1.16.1.1.1.1", "etherStatsIndex", integer, na),
    KvRow("1.3.6.1.2.1.16.1.1.1.2", "etherStatsDataSource", objectid, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.3", "etherStatsDropEvents", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.4", "etherStatsOctets", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.5", "etherStatsPkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.6", "etherStatsBroadcastPkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.7", "etherStatsMulticastPkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.8", "etherStatsCRCAlignErrors", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.9", "etherStatsUndersizePkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.10", "etherStatsOversizePkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.11", "etherStatsFragments", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.12", "etherStatsJabbers", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.13", "etherStatsCollisions", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.14", "etherStatsPkts64Octets", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.15", "etherStatsPkts65to127Octets", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.16", "etherStatsPkts128to255Octets", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.17", "etherStatsPkts256to511Octets", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.18", "etherStatsPkts512to1023Octets", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.19", "etherStatsPkts1024to1518Octets", counter, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.20", "etherStatsOwner", displaystr, ro),
    KvRow("1.3.6.1.2.1.16.1.1.1.21", "etherStatsStatus", integer, ro, &entryStatus),
    KvEndRows(),
};
// The seventeen rows from etherStatsDropEvents to etherStatsPkts1024to1518Octets are counters. The
// data source, owner and status are not, so they get no rate column.
constexpr KvViewerPart etherStatsParts[] = {{"etherStatsTable", etherStatsRows, MVT_FMV, 1}};

constexpr KvSNMPVarDesc historyControlRows[] = {
    KvRow("1.3.6.1.2.1.16.2.1.1.1", "historyControlIndex", integer, na),
    KvRow("1.3.6.1.2.1.16.2.1.1.2", "historyControlDataSource", objectid, ro),
    KvRow("1.3.6.1.2.1.16.2.1.1.3", "historyControlBucketsRequested", integer, ro),
    KvRow("1.3.6.1.2.1.16.2.1.1.4", "historyControlBucketsGranted", integer, ro),
    KvRow("1.3.6.1.2.1.16.2.1.1.5", "historyControlInterval", integer, ro),
    KvRow("1.3.6.1.2.1.16.2.1.1.6", "historyControlOwner", displaystr, ro),
    KvRow("1.3.6.1.2.1.16.2.1.1.7", "historyControlStatus", integer, ro, &entryStatus),
    KvEndRows(),
};
// A bucket holds the counts of one interval: no rates.
constexpr KvSNMPVarDesc etherHistoryRows[] = {
    KvRow("1.3.6.1.2.1.16.2.2.1.1", "etherHistoryIndex", integer, na),
    KvRow("1.3.6.1.2.1.16.2.2.1.2", "etherHistorySampleIndex", integer, na),
    KvRow("1.3.6.1.2.1.16.2.2.1.3", "etherHistoryIntervalStart", timeticks, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.4", "etherHistoryDropEvents", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.5", "etherHistoryOctets", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.6", "etherHistoryPkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.7", "etherHistoryBroadcastPkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.8", "etherHistoryMulticastPkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.9", "etherHistoryCRCAlignErrors", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.10", "etherHistoryUndersizePkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.11", "etherHistoryOversizePkts", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.12", "etherHistoryFragments", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.13", "etherHistoryJabbers", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.14", "etherHistoryCollisions", counter, ro),
    KvRow("1.3.6.1.2.1.16.2.2.1.15", "etherHistoryUtilization", integer, ro),
    KvEndRows(),
};
// Two parts in one entry, each with rates turned off by the false after its index count; the
// ethernet history rows are keyed by two index rows.
constexpr KvViewerPart historyParts[] = {
    {"History Control", historyControlRows, MVT_FMV, 1, false},
    {"Ethernet History", etherHistoryRows, MVT_FMV, 2, false},
};

// alarmValue and both thresholds are integers and not counters, so even with rates on they show
// only their values.
constexpr KvSNMPVarDesc alarmRows[] = {
    KvRow("1.3.6.1.2.1.16.3.1.1.1", "alarmIndex", integer, na),
    KvRow("1.3.6.1.2.1.16.3.1.1.2", "alarmInterval", integer, ro),
    KvRow("1.3.6.1.2.1.16.3.1.1.3", "alarmVariable", objectid, ro),
    KvRow("1.3.6.1.2.1.16.3.1.1.4", "alarmSampleType", integer, ro, &sampleType),
    KvRow("1.3.6.1.2.1.16.3.1.1.5", "alarmValue", integer, ro),
    KvRow("1.3.6.1.2.1.16.3.1.1.6", "alarmStartupAlarm", integer, ro, &startupAlarm),
    KvRow("1.3.6.1.2.1.16.3.1.1.7", "alarmRisingThreshold", integer, ro),
    KvRow("1.3.6.1.2.1.16.3.1.1.8", "alarmFallingThreshold", integer, ro),
    KvRow("1.3.6.1.2.1.16.3.1.1.9", "alarmRisingEventIndex", integer, ro),
    KvRow("1.3.6.1.2.1.16.3.1.1.10", "alarmFallingEventIndex", integer, ro),
    KvRow("1.3.6.1.2.1.16.3.1.1.11", "alarmOwner", displaystr, ro),
    KvRow("1.3.6.1.2.1.16.3.1.1.12", "alarmStatus", integer, ro, &entryStatus),
    KvEndRows(),
};
constexpr KvSNMPVarDesc eventRows[] = {
    KvRow("1.3.6.1.2.1.16.9.1.1.1", "eventIndex", integer, na),
    KvRow("1.3.6.1.2.1.16.9.1.1.2", "eventDescription", displaystr, ro),
    KvRow("1.3.6.1.2.1.16.9.1.1.3", "eventType", integer, ro, &eventType),
    KvRow("1.3.6.1.2.1.16.9.1.1.4", "eventCommunity", displaystr, ro),
    KvRow("1.3.6.1.2.1.16.9.1.1.5", "eventLastTimeSent", timeticks, ro),
    KvRow("1.3.6.1.2.1.16.9.1.1.6", "eventOwner", displaystr, ro),
    KvRow("1.3.6.1.2.1.16.9.1.1.7", "eventStatus", integer, ro, &entryStatus),
    KvEndRows(),
};
constexpr KvSNMPVarDesc logRows[] = {
    KvRow("1.3.6.1.2.1.16.9.2.1.1", "logEventIndex", integer, na),
    KvRow("1.3.6.1.2.1.16.9.2.1.2", "logIndex", integer, na),
    KvRow("1.3.6.1.2.1.16.9.2.1.3", "logTime", timeticks, ro),
    KvRow("1.3.6.1.2.1.16.9.2.1.4", "logDescription", displaystr, ro),
    KvEndRows(),
};
// Three parts in one entry; the log is keyed by two index rows, logEventIndex and logIndex.
constexpr KvViewerPart alarmEventParts[] = {
    {"Alarms", alarmRows, MVT_FMV, 1, false},
    {"Events", eventRows, MVT_FMV, 1, false},
    {"Log", logRows, MVT_FMV, 2, false},
};

// ---- BRIDGE-MIB --------------------------------------------------------------

constexpr KvSNMPVarDesc fdbRows[] = {
    KvRow("1.3.6.1.2.1.17.4.3.1.1", "dot1dTpFdbAddress", macaddress, na),
    KvRow("1.3.6.1.2.1.17.4.3.1.2", "dot1dTpFdbPort", integer, ro),
    KvRow("1.3.6.1.2.1.17.4.3.1.3", "dot1dTpFdbStatus", integer, ro, &fdbStatus),
    KvEndRows(),
};
// One index row, the station's MAC address, and no counter.
constexpr KvViewerPart fdbParts[] = {{"dot1dTpFdbTable", fdbRows, MVT_FMV, 1, false}};

constexpr KvSNMPVarDesc tpPortRows[] = {
    KvRow("1.3.6.1.2.1.17.4.4.1.1", "dot1dTpPort", integer, na),
    KvRow("1.3.6.1.2.1.17.4.4.1.2", "dot1dTpPortMaxInfo", integer, ro),
    KvRow("1.3.6.1.2.1.17.4.4.1.3", "dot1dTpPortInFrames", counter, ro),
    KvRow("1.3.6.1.2.1.17.4.4.1.4", "dot1dTpPortOutFrames", counter, ro),
    KvRow("1.3.6.1.2.1.17.4.4.1.5", "dot1dTpPortInDiscards", counter, ro),
    KvEndRows(),
};
// Three counters, in frames and discards, keyed by dot1dTpPort.
constexpr KvViewerPart tpPortParts[] = {{"dot1dTpPortTable", tpPortRows, MVT_FMV, 1}};

// ---- The entries ---------------------------------------------------------------

constexpr KvViewerTable mibInfo{"MIB_Info", "System Information", systemParts};
// The first text is the name that "/T" gives and KvFindViewerTable compares. Its part before '_'
// is what KvViewerProgramOf returns, here "MIB".
constexpr KvViewerTable mibIfTable{"MIB_IFTable", "IF Table", ifTableParts};
constexpr KvViewerTable mibIfCounters{"MIB_IFCounters", "IF Counters", ifCounterParts, true};
constexpr KvViewerTable mibIpTable{"MIB_IPTable", "IP Table", ipParts};
constexpr KvViewerTable mibIpCounters{"MIB_IPCounters", "IP Counters", ipCounterParts};
// One part whose fallbacks reach two more route tables.
constexpr KvViewerTable mibIpRouting{"MIB_IPRouting", "IP Routing", routingParts};
constexpr KvViewerTable mibIpAddress{"MIB_IPAddress", "IP Address Table", ipAddrParts};
constexpr KvViewerTable mibIcmp{"MIB_ICMPCounters", "ICMP Counters", icmpParts};
constexpr KvViewerTable mibUdp{"MIB_UDPCounters", "UDP Counters", udpParts};
constexpr KvViewerTable mibSnmp{"MIB_SNMPCounters", "SNMP Counters", snmpParts};
constexpr KvViewerTable ifMibGeneral{"IFMib_LastChangeTable", "General Table", ifXGeneralParts};
constexpr KvViewerTable dot3Stats{"EthernetLike_dot3StatsTable", "Dot3 Statistics", dot3StatsParts};
constexpr KvViewerTable rmonStatistics{"Rmon_Statistics", "Statistics", etherStatsParts};
// The two RMON history tables as parts of one entry.
constexpr KvViewerTable rmonHistory{"Rmon_History", "History", historyParts};
constexpr KvViewerTable rmonAlarmEvent{"Rmon_AlarmEvent", "Alarm/Event", alarmEventParts};
constexpr KvViewerTable bridgeForwarding{"Bridge_Forwarding", "Forwarding Table", fdbParts};
constexpr KvViewerTable bridgeTpPort{"Bridge_TpPortInfo", "Port Counters", tpPortParts};

// The count must match the entries: with fewer initializers, the remaining slots would be null
// pointers that KvFindViewerTable would read. The array order is both the search order and the
// order KvViewerTables returns.
constexpr std::array<const KvViewerTable *, 17> tables = {
    &mibInfo,        &mibIfTable,     &mibIfCounters, &mibIpTable,    &mibIpCounters,  &mibIpRouting,
    &mibIpAddress,   &mibIcmp,        &mibUdp,        &mibSnmp,       &ifMibGeneral,   &dot3Stats,
    &rmonStatistics, &rmonHistory,    &rmonAlarmEvent, &bridgeForwarding, &bridgeTpPort,
};

// Each table name above begins with one of these five texts followed by '_'.
constexpr std::array<const char *, 5> programs = {"MIB", "IFMib", "EthernetLike", "Rmon", "Bridge"};

} // namespace

std::span<const KvViewerTable *const> KvViewerTables()
{
    // A view of the static array, valid for the whole run.
    return tables;
}

const KvViewerTable *KvFindViewerTable(std::string_view name)
{
    // A name copied with its switch, such as "/TMIB_Info", matches like "MIB_Info". Past that
    // prefix the comparison is exact and case-sensitive.
    if (name.substr(0, 2) == "/T")
        name.remove_prefix(2);
    // A linear search over the 17 entries; the first equal name wins, and an unknown name gives
    // nullptr.
    for (const KvViewerTable *table : tables)
        if (name == table->name)
            return table;
    return nullptr;
}

std::string KvViewerProgramOf(std::string_view name)
{
    // The same "/T" stripping as KvFindViewerTable, so both accept a name with or without the
    // switch.
    if (name.substr(0, 2) == "/T")
        name.remove_prefix(2);
    const size_t underscore = name.find('_');
    // Traced: "/TRmon_History" gives "Rmon", and a name without '_', such as "MIB", gives an empty
    // string. The result is not checked against the program names.
    return underscore == std::string_view::npos ? std::string() : std::string(name.substr(0, underscore));
}

std::span<const char *const> KvViewerProgramNames()
{
    // A view of the five program prefixes, valid for the whole run.
    return programs;
}

bool KvIsCounterSyntax(uint32_t syntax)
{
    // guage, timeticks and integer are not counters, so they never get a rate column.
    return syntax == KvSyntax::counter || syntax == KvSyntax::counter64;
}
