// Generic views of the menu "Layer 2", from "LLDP" to the end of the menu;
// KvViewsLayer2.cpp holds the sub-menus before it.

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
// Short names for the three KvAccess levels, so that each KvRow fits on one line. Every KvRow in
// this file passes one of them as its fourth argument, so a new row needs one of these or a
// KvAccess value spelled out.
constexpr uint32_t ro = KvAccess::readonly;
// rw marks a column the user may edit. Every table here that holds an rw column is built with
// MVT_UMV. Every MVT_FMV table holds only ro and na columns, so making a column writable on an
// MVT_FMV page breaks that pairing.
constexpr uint32_t rw = KvAccess::readwrite;
// In this file na sits only on a table's leading key columns, never after a data column. Each such
// row counts toward the key number given to KvListPage. For example, the two na rows at the top of
// the local Management Address Table give its 2.
constexpr uint32_t na = KvAccess::notaccess;

// --- LLDP > Configuration > Address Configuration --------------------
constexpr KvSNMPVarDesc addressConfigurationRows[] = {
    KvIndexRow("Management Address Subtype", integer),
    KvIndexRow("Management Address", octetstr),
    KvRow("1.0.8802.1.1.2.1.1.7.1.1", "Management Address Ports TX Enable", octetstr, rw),
    KvEndRows(),
};
// Two adjustments for this page: a bits step on row 2, the Ports TX Enable octet string, and a
// constraint on row 0, the Management Address Subtype index. The first argument of every step in
// this file lines up with a row position counted from zero, index rows included, so inserting a
// row above either one shifts these numbers.
constexpr KvViewAdjustment addressConfigurationSteps[] = {KvBitsStep(2, 12, 26), KvConstraintStep(0, "%i{n0x512l3}")};
// 2 counts the two KvIndexRow entries. The table has no Row Status row, and -1 fills that slot
// only so that the steps array can follow as the fifth argument.
constexpr KvViewPage addressConfiguration[] = {
    KvListPage(addressConfigurationRows, MVT_UMV, 2, -1, addressConfigurationSteps)};

// --- LLDP > LLDP Statistics > Statistics Information -----------------
constexpr KvSNMPVarDesc statisticsInformationRows[] = {
    KvRow("1.0.8802.1.1.2.1.2.1", "Last Change Time", timeticks, ro),
    KvRow("1.0.8802.1.1.2.1.2.2", "Inserts", guage, ro),
    KvRow("1.0.8802.1.1.2.1.2.3", "Deletes", guage, ro),
    KvRow("1.0.8802.1.1.2.1.2.4", "Drops", guage, ro),
    KvRow("1.0.8802.1.1.2.1.2.5", "Ageouts", guage, ro),
    KvEndRows(),
};
// These are scalars, not a table: the page passes SVT_SV with 0 key rows, and none of the rows is
// a KvIndexRow or an na row. All five are read-only.
constexpr KvViewPage statisticsInformation[] = {KvListPage(statisticsInformationRows, SVT_SV, 0)};

// --- LLDP > LLDP Statistics > TX Port Table --------------------------
constexpr KvSNMPVarDesc txPortTableRows[] = {
    KvRow("1.0.8802.1.1.2.1.2.6.1.1", "TX Port Number", integer, na),
    KvRow("1.0.8802.1.1.2.1.2.6.1.2", "TX Port Total Frames", counter, ro),
    KvEndRows(),
};
// 1 is the single na key column, TX Port Number. The one data column is a read-only counter, in
// line with MVT_FMV.
constexpr KvViewPage txPortTable[] = {KvListPage(txPortTableRows, MVT_FMV, 1)};

// --- LLDP > LLDP Statistics > RX Port Table --------------------------
constexpr KvSNMPVarDesc rxPortTableRows[] = {
    KvRow("1.0.8802.1.1.2.1.2.7.1.1", "RX Port Number", integer, na),
    KvRow("1.0.8802.1.1.2.1.2.7.1.2", "RX Port Frames Discarded Total", counter, ro),
    KvRow("1.0.8802.1.1.2.1.2.7.1.3", "RX Port Frames Errors", counter, ro),
    KvRow("1.0.8802.1.1.2.1.2.7.1.4", "RX Port Frames Total", counter, ro),
    KvRow("1.0.8802.1.1.2.1.2.7.1.5", "RX Port TLVs Discarded Total", counter, ro),
    KvRow("1.0.8802.1.1.2.1.2.7.1.6", "RX Port TLVs Unrecognized Total", counter, ro),
    KvRow("1.0.8802.1.1.2.1.2.7.1.7", "RX Port Ageouts Total", guage, ro),
    KvEndRows(),
};
// Same shape as the TX Port Table: RX Port Number is the one na key column, and the six columns
// after it are read-only.
constexpr KvViewPage rxPortTable[] = {KvListPage(rxPortTableRows, MVT_FMV, 1)};

// --- LLDP > LLDP System Data > Port Table ----------------------------
const KvOptionRow localPortIdSubtypeRows[] = {
    {1, "interfaceAlias"}, {2, "portComponent"}, {3, "macAddress"}, {4, "networkAddress"}, {5, "interfaceName"},
    {6, "agentCircuitId"}, {7, "local"}, {0, nullptr}
};
// Wraps the rows above for the Local Port ID Subtype column. Every option array in this file ends
// with a row that pairs 0 with a null label, so new options go before that row.
const KvOptionList localPortIdSubtype(localPortIdSubtypeRows);
// There is no KvIndexRow here. The table's own Local Port Number column, marked na, is the whole
// key, which is why the page below passes 1.
constexpr KvSNMPVarDesc lldpSystemDataPortTableRows[] = {
    KvRow("1.0.8802.1.1.2.1.3.7.1.1", "Local Port Number", integer, na),
    KvRow("1.0.8802.1.1.2.1.3.7.1.2", "Local Port ID Subtype", integer, ro, &localPortIdSubtype),
    KvRow("1.0.8802.1.1.2.1.3.7.1.3", "Local Port ID", displaystr, ro),
    KvRow("1.0.8802.1.1.2.1.3.7.1.4", "Local Port Description", displaystr, ro),
    KvEndRows(),
};
constexpr KvViewPage lldpSystemDataPortTable[] = {KvListPage(lldpSystemDataPortTableRows, MVT_FMV, 1)};

// --- LLDP > LLDP System Data > Management Address Table --------------
const KvOptionRow localManagementAddressSubtypeRows[] = {
    {0, "other"}, {1, "IPv4"}, {2, "IPv6"}, {3, "nsap"}, {4, "hdlc"}, {5, "bbn1822"}, {6, "all802"}, {7, "e163"},
    {8, "e164"}, {9, "f69"}, {10, "x121"}, {11, "ipx"}, {12, "appleTalk"}, {13, "decnetIV"}, {14, "banyanVines"},
    {15, "e164withNsap"}, {16, "dns"}, {17, "distinguishedName"}, {18, "asNumber"}, {19, "xtpOverIPv4"},
    {20, "xtpOverIPv6"}, {21, "xtpNativeModeXTP"}, {22, "fibreChannelWWPN"}, {23, "fibreChannelWWNN"},
    {24, "gwid"}, {25, "afi"}, {65535, "reserved"}, {0, nullptr}
};
// The remote Management Address Table keeps its own copy of this list. The two copies differ only
// in the letter case of the xtpOverIPv4 and xtpOverIPv6 labels, so pointing both pages at one list
// would change the text shown on one of them. Value 0 is a real entry here (other), so only the
// null label sets the end row apart from it.
const KvOptionList localManagementAddressSubtype(localManagementAddressSubtypeRows);
const KvOptionRow localManagementAddressIfSubtypeRows[] = {
    {1, "unknown"}, {2, "ifIndex"}, {3, "systemPortNumber"}, {0, nullptr}
};
// Shared: the remote Management Address Table's If Subtype column points at this same list, so a
// change here shows on both pages.
const KvOptionList localManagementAddressIfSubtype(localManagementAddressIfSubtypeRows);
// Both key columns, Subtype and Address, are na and come first. The Subtype key is the only na row
// in this table that carries an option list.
constexpr KvSNMPVarDesc lldpSystemDataManagementAddressTableRows[] = {
    KvRow("1.0.8802.1.1.2.1.3.8.1.1", "Local Management Address Subtype", integer, na, &localManagementAddressSubtype),
    KvRow("1.0.8802.1.1.2.1.3.8.1.2", "Local Management Address", octetstr, na),
    KvRow("1.0.8802.1.1.2.1.3.8.1.3", "Local Management Address Length", integer, ro),
    KvRow("1.0.8802.1.1.2.1.3.8.1.4", "Local Management Address If Subtype",
          integer, ro, &localManagementAddressIfSubtype),
    KvRow("1.0.8802.1.1.2.1.3.8.1.5", "Local Management Address If ID", integer, ro),
    KvRow("1.0.8802.1.1.2.1.3.8.1.6", "Local Management Address OID", objectid, ro),
    KvEndRows(),
};
// 2 counts the two na key rows at the top of the row list. There is no KvIndexRow in this table.
constexpr KvViewPage lldpSystemDataManagementAddressTable[] = {
    KvListPage(lldpSystemDataManagementAddressTableRows, MVT_FMV, 2)};

// --- LLDP > Remote System Data > Management Address Table ------------
const KvOptionRow remoteManagementAddressSubtypeRows[] = {
    {0, "other"}, {1, "IPv4"}, {2, "IPv6"}, {3, "nsap"}, {4, "hdlc"}, {5, "bbn1822"}, {6, "all802"}, {7, "e163"},
    {8, "e164"}, {9, "f69"}, {10, "x121"}, {11, "ipx"}, {12, "appleTalk"}, {13, "decnetIV"}, {14, "banyanVines"},
    {15, "e164withNsap"}, {16, "dns"}, {17, "distinguishedName"}, {18, "asNumber"}, {19, "xtpOverIpv4"},
    {20, "xtpOverIpv6"}, {21, "xtpNativeModeXTP"}, {22, "fibreChannelWWPN"}, {23, "fibreChannelWWNN"},
    {24, "gwid"}, {25, "afi"}, {65535, "reserved"}, {0, nullptr}
};
// Used only by the Remote Management Address Subtype column below; its If Subtype column borrows
// the local list instead.
const KvOptionList remoteManagementAddressSubtype(remoteManagementAddressSubtypeRows);
// The first three rows have no OID, only a label and a type. They are followed by two na key
// columns, Subtype and Address, and all five count as the key.
constexpr KvSNMPVarDesc remoteSystemDataManagementAddressTableRows[] = {
    KvIndexRow("Time Mark", timeticks),
    KvIndexRow("Local Port Number", integer),
    KvIndexRow("Index", integer),
    KvRow("1.0.8802.1.1.2.1.4.2.1.1", "Remote Management Address Subtype",
          integer, na, &remoteManagementAddressSubtype),
    KvRow("1.0.8802.1.1.2.1.4.2.1.2", "Remote Management Address", octetstr, na),
    KvRow("1.0.8802.1.1.2.1.4.2.1.3", "Remote Management Address If Subtype",
          integer, ro, &localManagementAddressIfSubtype),
    KvRow("1.0.8802.1.1.2.1.4.2.1.4", "Remote Management Address If ID", integer, ro),
    KvRow("1.0.8802.1.1.2.1.4.2.1.5", "Remote Management Address OID", objectid, ro),
    KvEndRows(),
};
// 5 = the three KvIndexRow entries plus the two na columns, Remote Management Address Subtype and
// Remote Management Address.
constexpr KvViewPage remoteSystemDataManagementAddressTable[] = {
    KvListPage(remoteSystemDataManagementAddressTableRows, MVT_FMV, 5)};

// --- LLDP > Remote System Data > Unknown TLV Table -------------------
constexpr KvSNMPVarDesc unknownTlvTableRows[] = {
    KvIndexRow("Remote Time Mark", timeticks),
    KvIndexRow("Remote Local Port Number", integer),
    KvIndexRow("Remote Index", integer),
    KvRow("1.0.8802.1.1.2.1.4.3.1.1", "Remote Unknown TLV Type", integer, na),
    KvRow("1.0.8802.1.1.2.1.4.3.1.2", "Remote Unknown TLV Information", octetstr, ro),
    KvEndRows(),
};
// 4 = the three KvIndexRow entries plus the na Remote Unknown TLV Type column. The only data
// column is the read-only TLV information.
constexpr KvViewPage unknownTlvTable[] = {KvListPage(unknownTlvTableRows, MVT_FMV, 4)};

// --- LLDP > LLDP-Dot1 > Configuration > Port VLAN Table --------------
constexpr KvSNMPVarDesc portVlanTableRows[] = {
    KvIndexRow("Port Number", integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.1.1.1.1", "Port VLAN TX Enabled", integer, rw, &B),
    KvEndRows(),
};
// Port VLAN TX Enabled is the only editable column on the LLDP-Dot1 pages, hence MVT_UMV. 1 is the
// Port Number index row.
constexpr KvViewPage portVlanTable[] = {KvListPage(portVlanTableRows, MVT_UMV, 1)};

// --- LLDP > LLDP-Dot1 > Local Data > Local Data Table ----------------
constexpr KvSNMPVarDesc localDataTableRows[] = {
    KvIndexRow("Port Number", integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.2.1.1.1", "Port VLAN ID", integer, ro),
    KvEndRows(),
};
// 1 counts the Port Number index row. The Port VLAN ID beside it is read-only, so the page uses
// MVT_FMV.
constexpr KvViewPage localDataTable[] = {KvListPage(localDataTableRows, MVT_FMV, 1)};

// --- LLDP > LLDP-Dot1 > Local Data > VLAN Name Table -----------------
constexpr KvSNMPVarDesc localDataVlanNameTableRows[] = {
    KvIndexRow("Port Number", integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.2.3.1.1", "VLAN ID", integer, na),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.2.3.1.2", "VLAN Name", displaystr, ro),
    KvEndRows(),
};
// 2 = the Port Number index row plus the na VLAN ID column.
constexpr KvViewPage localDataVlanNameTable[] = {KvListPage(localDataVlanNameTableRows, MVT_FMV, 2)};

// --- LLDP > LLDP-Dot1 > Local Data > Protocol VLAN Table -------------
constexpr KvSNMPVarDesc localDataProtocolVlanTableRows[] = {
    KvIndexRow("Port Number", integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.2.2.1.1", "VLAN ID", integer, na),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.2.2.1.2", "VLAN Supported", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.2.2.1.3", "VLAN Enabled", integer, ro, &B),
    KvEndRows(),
};
// The key count is 2, as in the VLAN Name Table: one index row plus the na VLAN ID. Both flags
// after it are read-only.
constexpr KvViewPage localDataProtocolVlanTable[] = {KvListPage(localDataProtocolVlanTableRows, MVT_FMV, 2)};

// --- LLDP > LLDP-Dot1 > Local Data > Protocol Table ------------------
constexpr KvSNMPVarDesc localDataProtocolTableRows[] = {
    KvIndexRow("Port Number", integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.2.4.1.1", "Protocol Index", integer, na),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.2.4.1.2", "Protocol ID", octetstr, ro),
    KvEndRows(),
};
// The key is again one index row plus one na column, here Protocol Index, giving 2.
constexpr KvViewPage localDataProtocolTable[] = {KvListPage(localDataProtocolTableRows, MVT_FMV, 2)};

// --- LLDP > LLDP-Dot1 > Remote Data > Remote Data Table --------------
constexpr KvSNMPVarDesc remoteDataTableRows[] = {
    KvIndexRow("Remote Time Mark", timeticks),
    KvIndexRow("Remote Local Port Number", integer),
    KvIndexRow("Remote Index", integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.3.1.1.1", "Remote Port VLAN ID", integer, ro),
    KvEndRows(),
};
// Each LLDP-Dot1 remote page starts with the same three index rows: Remote Time Mark, Remote Local
// Port Number and Remote Index. This page adds no na column, so it passes 3; the three pages below
// each add one na column and pass 4.
constexpr KvViewPage remoteDataTable[] = {KvListPage(remoteDataTableRows, MVT_FMV, 3)};

// --- LLDP > LLDP-Dot1 > Remote Data > VLAN Name Table ----------------
constexpr KvSNMPVarDesc remoteDataVlanNameTableRows[] = {
    KvIndexRow("Remote Time Mark", timeticks),
    KvIndexRow("Remote Local Port Number", integer),
    KvIndexRow("Remote Index", integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.3.3.1.1", "Remote VLAN ID", integer, na),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.3.3.1.2", "Remote VLAN Name", displaystr, ro),
    KvEndRows(),
};
// 4 = three index rows plus the na Remote VLAN ID.
constexpr KvViewPage remoteDataVlanNameTable[] = {KvListPage(remoteDataVlanNameTableRows, MVT_FMV, 4)};

// --- LLDP > LLDP-Dot1 > Remote Data > Protocol VLAN Table ------------
constexpr KvSNMPVarDesc remoteDataProtocolVlanTableRows[] = {
    KvIndexRow("Remote Time Mark", timeticks),
    KvIndexRow("Remote Local Port Number", integer),
    KvIndexRow("Remote Index", integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.3.2.1.1", "Remote Protocol VLAN ID", integer, na),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.3.2.1.2", "Remote Protocol VLAN Supported", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.3.2.1.3", "Remote Protocol VLAN Enabled", integer, ro, &B),
    KvEndRows(),
};
// 4 = three index rows plus the na Remote Protocol VLAN ID. The Supported and Enabled flags are
// read-only.
constexpr KvViewPage remoteDataProtocolVlanTable[] = {KvListPage(remoteDataProtocolVlanTableRows, MVT_FMV, 4)};

// --- LLDP > LLDP-Dot1 > Remote Data > Protocol Table -----------------
constexpr KvSNMPVarDesc remoteDataProtocolTableRows[] = {
    KvIndexRow("Remote Time Mark", timeticks),
    KvIndexRow("Remote Local Port Number", integer),
    KvIndexRow("Remote Index", integer),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.3.4.1.1", "Remote Protocol Index", integer, na),
    KvRow("1.0.8802.1.1.2.1.5.32962.1.3.4.1.2", "Remote Protocol ID", octetstr, ro),
    KvEndRows(),
};
// 4 = three index rows plus the na Remote Protocol Index.
constexpr KvViewPage remoteDataProtocolTable[] = {KvListPage(remoteDataProtocolTableRows, MVT_FMV, 4)};

// --- LLDP > LLDP-Dot3 > Local Data Table > Port Table ----------------
constexpr KvSNMPVarDesc localDataTablePortTableRows[] = {
    KvIndexRow("Local Port Number", integer),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.1.1.1", "Port Auto-negotiation Supported", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.1.1.2", "Port Auto-negotiation Enabled", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.1.1.3", "Port Auto-negotiation Advertised Capability", octetstr, ro),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.1.1.4", "Port Operational MAU Type", integer, ro),
    KvEndRows(),
};
// The three LLDP-Dot3 local pages each start with a single index row for the local port and have
// no na column, so each passes 1.
constexpr KvViewPage localDataTablePortTable[] = {KvListPage(localDataTablePortTableRows, MVT_FMV, 1)};

// --- LLDP > LLDP-Dot3 > Local Data Table > Power Table ---------------
const KvOptionRow powerPortClassRows[] = {
    {1, "pClassPSE"}, {2, "pClassPD"}, {0, nullptr}
};
// Shared by the Power Port Class columns of both the local and the remote Power Tables.
const KvOptionList powerPortClass(powerPortClassRows);
constexpr KvSNMPVarDesc localDataTablePowerTableRows[] = {
    KvIndexRow("Loccal Port Number", integer),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.2.1.1", "Power Port Class", integer, ro, &powerPortClass),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.2.1.2", "Power MDI Supported", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.2.1.3", "Power MDI Enabled", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.2.1.4", "Power Pair Controlable", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.2.1.5", "Power Pairs", integer, ro),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.2.1.6", "Power Class", integer, ro),
    KvEndRows(),
};
// 1 is the one index row. All six data columns are read-only, in line with MVT_FMV.
constexpr KvViewPage localDataTablePowerTable[] = {KvListPage(localDataTablePowerTableRows, MVT_FMV, 1)};

// --- LLDP > LLDP-Dot3 > Local Data Table > Max Frame Size Table ------
constexpr KvSNMPVarDesc localDataTableMaxFrameSizeTableRows[] = {
    KvIndexRow("lldpLocPortNum", integer),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.2.4.1.1", "MaxFrameSize", integer, ro),
    KvEndRows(),
};
constexpr KvViewPage localDataTableMaxFrameSizeTable[] = {KvListPage(localDataTableMaxFrameSizeTableRows, MVT_FMV, 1)};

// --- LLDP > LLDP-Dot3 > Remote Table > Port Table --------------------
constexpr KvSNMPVarDesc remoteTablePortTableRows[] = {
    KvIndexRow("Remote TimeMark", timeticks),
    KvIndexRow("Remote Local Port Number", integer),
    KvIndexRow("Remote Index", integer),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.1.1.1", "Port Auto-negotiation Supported", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.1.1.2", "Port Auto-negotiation Enabled", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.1.1.3", "Port Auto-negotiation Advertised Capability", octetstr, ro),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.1.1.4", "Port Operational MAU Type", integer, ro),
    KvEndRows(),
};
// The LLDP-Dot3 remote pages repeat the three index rows of the Dot1 remote pages but add no na
// column, so each of them passes 3.
constexpr KvViewPage remoteTablePortTable[] = {KvListPage(remoteTablePortTableRows, MVT_FMV, 3)};

// --- LLDP > LLDP-Dot3 > Remote Table > Power Table -------------------
constexpr KvSNMPVarDesc remoteTablePowerTableRows[] = {
    KvIndexRow("Remote Time Mark", timeticks),
    KvIndexRow("Remote Local Port Number", integer),
    KvIndexRow("Remote Index", integer),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.2.1.1", "Power Port Class", integer, ro, &powerPortClass),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.2.1.2", "Power MDI Supported", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.2.1.3", "Power MDI Enabled", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.2.1.4", "Power Pair Controlable", integer, ro, &B),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.2.1.5", "Power Pairs", integer, ro),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.2.1.6", "Power Class", integer, ro),
    KvEndRows(),
};
// 3 counts the index rows. The data columns mirror the local Power Table and reuse its
// powerPortClass list.
constexpr KvViewPage remoteTablePowerTable[] = {KvListPage(remoteTablePowerTableRows, MVT_FMV, 3)};

// --- LLDP > LLDP-Dot3 > Remote Table > Max Frame Size Table ----------
constexpr KvSNMPVarDesc remoteTableMaxFrameSizeTableRows[] = {
    KvIndexRow("Remote Time Mark", timeticks),
    KvIndexRow("Remote Local Port Number", integer),
    KvIndexRow("Remote Index", integer),
    KvRow("1.0.8802.1.1.2.1.5.4623.1.3.4.1.1", "Remote Max Frame Size", integer, ro),
    KvEndRows(),
};
// 3 counts the index rows, as on the other Dot3 remote pages.
constexpr KvViewPage remoteTableMaxFrameSizeTable[] = {KvListPage(remoteTableMaxFrameSizeTableRows, MVT_FMV, 3)};

// --- Loopback Detection > Loop Detect Control ------------------------
const KvOptionRow modeRows[] = {{1, "vlan-based"}, {2, "port-based"}, {0, nullptr}};
const KvOptionList mode(modeRows);
const KvOptionRow trapModeRows[] = {
    {1, "none"}, {2, "loop_detected"}, {3, "loop_cleared"}, {4, "both"}, {0, nullptr}
};
// Used only by the Trap Mode row of Loop Detect Control. BPDU Protection keeps its own list with
// different labels for values 2 and 3.
const KvOptionList trapMode(trapModeRows);
// Scalars edited as a single form. Row 0 is Admin State and rows 3 and 4 carry option lists, so
// only rows 1 and 2 are left for the constraint steps below.
constexpr KvSNMPVarDesc loopDetectControlRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.21.1.1", "Admin State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.21.1.2", "Interval", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.21.1.3", "Recover Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.21.1.4", "Mode", integer, rw, &mode),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.21.1.5", "Trap Mode", integer, rw, &trapMode),
    KvEndRows(),
};
// Row 1 is Interval and row 2 is Recover Time, the only rows here without an option list.
// Reordering the rows above means these positions must follow.
constexpr KvViewAdjustment loopDetectControlSteps[] = {
    KvConstraintStep(1, "%i{n1x32767l5}"),
    KvConstraintStep(2, "%i{n0x1000000l7}"),
};
// KvEditorPage takes the steps as an optional second argument. Editor pages without checks, such
// as BPDU Tunnel Global Settings, pass the rows alone.
constexpr KvViewPage loopDetectControl[] = {KvEditorPage(loopDetectControlRows, loopDetectControlSteps)};

// --- Loopback Detection > Loop Detect Port Table ---------------------
const KvOptionRow statusRows[] = {
    {1, "normal"}, {2, "loop"}, {3, "error"}, {4, "none"}, {0, nullptr}
};
// Status is a read-only column, so this list only labels values that are read back.
const KvOptionList status(statusRows);
// Index is the table's own na key, so no KvIndexRow is needed and the page passes 1. State is the
// only editable column.
constexpr KvSNMPVarDesc loopDetectPortTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.21.2.1.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.21.2.1.1.2", "State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.21.2.1.1.3", "Loop VLAN", displaystr, ro),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.21.2.1.1.4", "Status", integer, ro, &status),
    KvEndRows(),
};
constexpr KvViewPage loopDetectPortTable[] = {KvListPage(loopDetectPortTableRows, MVT_UMV, 1)};

// --- BPDU Tunnel > Global Settings -----------------------------------
constexpr KvSNMPVarDesc bpduTunnelGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.60.1.1", "State", integer, rw, &A),
    KvEndRows(),
};
// A one-row form whose KvEditorPage gets no steps array.
constexpr KvViewPage bpduTunnelGlobalSettings[] = {KvEditorPage(bpduTunnelGlobalSettingsRows)};

// --- BPDU Tunnel > Information ---------------------------------------
constexpr KvSNMPVarDesc informationRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.60.2.1", "STP Multicast Address", macaddress, ro),
    KvRow("1.3.6.1.4.1.32473.12.60.2.2", "GVRP Multicast Address", macaddress, ro),
    KvEndRows(),
};
// Both rows are read-only MAC addresses, so nothing on this editor page is marked rw.
constexpr KvViewPage information[] = {KvEditorPage(informationRows)};

// --- BPDU Tunnel > Tunnel Table --------------------------------------
const KvOptionRow portTypeRows[] = {{1, "none"}, {2, "tunnel"}, {3, "uplink"}, {0, nullptr}};
const KvOptionList portType(portTypeRows);
constexpr KvSNMPVarDesc tunnelTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.60.3.1.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.60.3.1.1.2", "Port Type", integer, rw, &portType),
    KvRow("1.3.6.1.4.1.32473.12.60.3.1.1.3", "STP State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.60.3.1.1.4", "GVRP State", integer, rw, &A),
    KvEndRows(),
};
// Port Index is the na key, giving 1. Port Type, STP State and GVRP State are all editable, hence
// MVT_UMV.
constexpr KvViewPage tunnelTable[] = {KvListPage(tunnelTableRows, MVT_UMV, 1)};

// --- BPDU Protection > Global Settings -------------------------------
const KvOptionRow bpduProtectionGlobalSettingsTrapModeRows[] = {
    {1, "none"}, {2, "attackDetected"}, {3, "attackCleared"}, {4, "both"}, {0, nullptr}
};
// Used twice below, by both Trap Mode and Log Mode, so both rows offer the same four choices and a
// change here alters both.
const KvOptionList bpduProtectionGlobalSettingsTrapMode(bpduProtectionGlobalSettingsTrapModeRows);
constexpr KvSNMPVarDesc bpduProtectionGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.76.1.1", "Administration State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.76.1.2", "Recovery Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.76.1.3", "Trap Mode", integer, rw, &bpduProtectionGlobalSettingsTrapMode),
    KvRow("1.3.6.1.4.1.32473.12.76.1.4", "Log Mode", integer, rw, &bpduProtectionGlobalSettingsTrapMode),
    KvEndRows(),
};
// Recovery time: 0 or 60 to 1000000 seconds, refused with the switch's own message.
constexpr KvViewAdjustment bpduProtectionGlobalSettingsSteps[] = {KvCheckStep(1, "%i{Z}", "BpduRecoveryTime")};
// Only row 1, Recovery Time, gets a step. The other three rows have none, and the step takes a
// name as its third argument where KvConstraintStep takes none.
constexpr KvViewPage bpduProtectionGlobalSettings[] = {
    KvEditorPage(bpduProtectionGlobalSettingsRows, bpduProtectionGlobalSettingsSteps)};

// --- BPDU Protection > Port Table ------------------------------------
const KvOptionRow bpduProtectionPortTableModeRows[] = {
    {1, "drop"}, {2, "block"}, {3, "shutdown"}, {0, nullptr}
};
const KvOptionList bpduProtectionPortTableMode(bpduProtectionPortTableModeRows);
const KvOptionRow bpduProtectionPortTableStatusRows[] = {{1, "normal"}, {2, "underAttack"}, {0, nullptr}};
// Both the Mode and Status lists belong only to the BPDU Protection Port Table below.
const KvOptionList bpduProtectionPortTableStatus(bpduProtectionPortTableStatusRows);
// Index is the na key column. State and Mode are editable, and Status is read-only.
constexpr KvSNMPVarDesc bpduProtectionPortTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.76.3.1.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.76.3.1.1.2", "State ", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.76.3.1.1.3", "Mode ", integer, rw, &bpduProtectionPortTableMode),
    KvRow("1.3.6.1.4.1.32473.12.76.3.1.1.4", "Status  ", integer, ro, &bpduProtectionPortTableStatus),
    KvEndRows(),
};
// 1 is the na Index column.
constexpr KvViewPage bpduProtectionPortTable[] = {KvListPage(bpduProtectionPortTableRows, MVT_UMV, 1)};

// --- ERPS > Global Settings ------------------------------------------
constexpr KvSNMPVarDesc erpsGlobalSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.78.1.1", "Admin State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.78.1.2", "Log State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.78.1.3", "Trap State", integer, rw, &A),
    KvEndRows(),
};
// Three settings and no steps, so this form is a KvEditorPage with rows only.
constexpr KvViewPage erpsGlobalSettings[] = {KvEditorPage(erpsGlobalSettingsRows)};

// --- ERPS > VLAN Table -----------------------------------------------
const KvOptionRow westPortStateRows[] = {
    {1, "fowarding"}, {2, "blocking"}, {3, "signalfail"}, {0, nullptr}
};
// Shared by both the West Port State and the East Port State columns of the VLAN Table.
const KvOptionList westPortState(westPortStateRows);
const KvOptionRow rplPortRows[] = {{1, "none"}, {2, "west"}, {3, "east"}, {0, nullptr}};
// Used by the RPL Port column; 1 means no RPL port is chosen.
const KvOptionList rplPort(rplPortRows);
const KvOptionRow ringStateRows[] = {
    {1, "begin"}, {2, "init"}, {3, "idle"}, {4, "protection"}, {0, nullptr}
};
const KvOptionList ringState(ringStateRows);
const KvOptionRow rapsRplOwnerStatusRows[] = {
    {1, "active"}, {2, "inactive"}, {3, "disabled"}, {0, nullptr}
};
const KvOptionList rapsRplOwnerStatus(rapsRplOwnerStatusRows);
// Positions run from VLAN ID at 0 to Row Status at 21. Thirteen single rows fill positions 0 to
// 12, the eight R-APS range-list rows take 13 to 20, and Row Status comes last. The OIDs have no
// column 8 or 14, and the last one jumps from 23 to 100, so row positions and OID column numbers
// drift apart.
constexpr KvSNMPVarDesc vlanTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.1", "VLAN ID", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.2", "West Port", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.3", "West Port State", integer, ro, &westPortState),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.4", "East Port", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.5", "East Port State", integer, ro, &westPortState),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.6", "RPL Port", integer, rw, &rplPort),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.7", "RPL Owner", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.9", "Ring MEL", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.10", "Holdoff Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.11", "Guard Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.12", "WTR Time", integer, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.13", "Ring State", integer, ro, &ringState),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.15", "R-APS RPL Owner Operation Status", integer, ro, &rapsRplOwnerStatus),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.16", "R-APS Protection VLAN Range List 1to64", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.17", "R-APS Protection VLAN Range List 65to128", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.18", "R-APS Protection VLAN Range List 129to192", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.19", "R-APS Protection VLAN Range List 193to256", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.20", "R-APS Protection VLAN Range List 257to320", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.21", "R-APS Protection VLAN Range List 321to384", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.22", "R-APS Protection VLAN Range List 385to448", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.23", "R-APS Protection VLAN Range List 449to512", octetstr, rw),
    KvRow("1.3.6.1.4.1.32473.12.78.3.1.1.100", "Row Status", integer, rw, &E),
    KvEndRows(),
};
// 21 is the zero-based position of Row Status in the rows above. Every page with a fourth number
// that is not -1 follows the same rule (MD Table 6, MA Net 5, MA Component 7, MA List 3, MEP 36),
// so a row added before Row Status has to raise it.
constexpr KvViewPage vlanTable[] = {KvListPage(vlanTableRows, MVT_UMV, 1, 21)};

// --- PPPoE Circuit ID Insertion --------------------------------------
const KvOptionRow pppoeCircuitIdRows[] = {{1, "switch-ip"}, {2, "switch-mac"}, {3, "udf-string"}, {0, nullptr}};
// Three Circuit ID choices; 3, udf-string, goes alongside the UDF String text column of the port
// rows.
const KvOptionList pppoeCircuitId(pppoeCircuitIdRows);
// The single global switch is kept in its own row array because it becomes a separate editor page
// in the two-page view below.
constexpr KvSNMPVarDesc pppoeGlobalStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.79.1.1", "State", integer, rw, &A),
    KvEndRows(),
};
// Port rows keyed by the na Index column, giving 1. State, Circuit ID and UDF String are all
// editable.
constexpr KvSNMPVarDesc pppoePortSettingsRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.79.1.2.1.1.1", "Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.12.79.1.2.1.1.2", "State", integer, rw, &A),
    KvRow("1.3.6.1.4.1.32473.12.79.1.2.1.1.3", "Circuit ID", integer, rw, &pppoeCircuitId),
    KvRow("1.3.6.1.4.1.32473.12.79.1.2.1.1.4", "UDF String", displaystr, rw),
    KvEndRows(),
};
// The only view in this file with two pages. Each page here takes a title string as its first
// argument, and the view entry sets .paged and .height for it.
constexpr KvViewPage pppoeCircuitIdInsertion[] = {
    KvEditorPage("Global State", pppoeGlobalStateRows),
    KvListPage("Port Settings", pppoePortSettingsRows, MVT_UMV, 1),
};

// --- 802.3 OAM > OAM Table -------------------------------------------
const KvOptionRow operationStatusRows[] = {
    {1, "disabled"}, {2, "linkFault"}, {3, "passiveWait"}, {4, "activeSendLocal"}, {5, "sendLocalAndRemote"},
    {6, "sendLocalAndRemoteOk"}, {7, "oamPeeringLocallyRejected"}, {8, "oamPeeringRemotelyRejected"},
    {9, "operational"}, {10, "nonOperHalfDuplex"}, {0, nullptr}
};
const KvOptionList operationStatus(operationStatusRows);
const KvOptionRow oamTableModeRows[] = {{1, "passive"}, {2, "active"}, {0, nullptr}};
// The OAM Table offers passive and active only. The Peer Table's list adds 3, unknown, which is
// why the two lists are kept apart.
const KvOptionList oamTableMode(oamTableModeRows);
// IF Index is a KvIndexRow, not a column with an OID, so the key count is 1 with no na row.
// Administration State and Mode are the editable columns.
constexpr KvSNMPVarDesc oamTableRows[] = {
    KvIndexRow("IF Index", integer),
    KvRow("1.3.6.1.2.1.158.1.1.1.1", "Administration State", integer, rw, &A),
    KvRow("1.3.6.1.2.1.158.1.1.1.2", "Operation Status", integer, ro, &operationStatus),
    KvRow("1.3.6.1.2.1.158.1.1.1.3", " Mode", integer, rw, &oamTableMode),
    KvRow("1.3.6.1.2.1.158.1.1.1.4", "Maximum OAM PDU Size", guage, ro),
    KvRow("1.3.6.1.2.1.158.1.1.1.5", "PDU Revision", guage, ro),
    KvRow("1.3.6.1.2.1.158.1.1.1.6", "Functions Supported", octetstr, ro),
    KvEndRows(),
};
constexpr KvViewPage oamTable[] = {KvListPage(oamTableRows, MVT_UMV, 1)};

// --- 802.3 OAM > Peer Table ------------------------------------------
const KvOptionRow peerTableModeRows[] = {{1, "passive"}, {2, "active"}, {3, "unknown"}, {0, nullptr}};
const KvOptionList peerTableMode(peerTableModeRows);
// Every data column is read-only, in line with MVT_FMV. Vendor Information is read as a gauge, and
// Vendor OUI as a display string.
constexpr KvSNMPVarDesc peerTableRows[] = {
    KvIndexRow("IF Index", integer),
    KvRow("1.3.6.1.2.1.158.1.2.1.1", "MAC Address", macaddress, ro),
    KvRow("1.3.6.1.2.1.158.1.2.1.2", "Vendor OUI", displaystr, ro),
    KvRow("1.3.6.1.2.1.158.1.2.1.3", "Vendor Information", guage, ro),
    KvRow("1.3.6.1.2.1.158.1.2.1.4", "Mode", integer, ro, &peerTableMode),
    KvRow("1.3.6.1.2.1.158.1.2.1.5", "Maximum OAM PDU Size", guage, ro),
    KvRow("1.3.6.1.2.1.158.1.2.1.6", "PDU Revision", guage, ro),
    KvRow("1.3.6.1.2.1.158.1.2.1.7", "Functions Supported", octetstr, ro),
    KvEndRows(),
};
constexpr KvViewPage peerTable[] = {KvListPage(peerTableRows, MVT_FMV, 1)};

// --- 802.3 OAM > Loopback Table --------------------------------------
const KvOptionRow loopbackStatusRows[] = {
    {1, "noLoopback"}, {2, "initiatingLoopback"}, {3, "remoteLoopback"}, {4, "terminatingLoopback"},
    {5, "localLoopback"}, {6, "unknown"}, {0, nullptr}
};
const KvOptionList loopbackStatus(loopbackStatusRows);
const KvOptionRow loopbackIgnoreRxRows[] = {{1, "ignore"}, {2, "process"}, {0, nullptr}};
const KvOptionList loopbackIgnoreRx(loopbackIgnoreRxRows);
// Both data columns are editable and use option lists: Loopback Status with six states and
// Loopback Ignore RX with two.
constexpr KvSNMPVarDesc loopbackTableRows[] = {
    KvIndexRow("IF Index", integer),
    KvRow("1.3.6.1.2.1.158.1.3.1.1", "Loopback Status", integer, rw, &loopbackStatus),
    KvRow("1.3.6.1.2.1.158.1.3.1.2", "Loopback Ignore RX", integer, rw, &loopbackIgnoreRx),
    KvEndRows(),
};
constexpr KvViewPage loopbackTable[] = {KvListPage(loopbackTableRows, MVT_UMV, 1)};

// --- 802.3 OAM > Statistics Table ------------------------------------
constexpr KvSNMPVarDesc statisticsTableRows[] = {
    KvIndexRow("IF Index", integer),
    KvRow("1.3.6.1.2.1.158.1.4.1.1", "Information TX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.2", "Information RX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.3", "Unique Event Notification TX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.4", "Unique Event Notification RX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.5", "Duplicate Event Notification TX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.6", "Duplicate Event Notification RX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.7", "Loopback Control TX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.8", "Loopback Control RX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.9", "Variable Request TX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.10", "Variable Request RX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.11", "Variable Response TX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.12", "Variable Response RX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.13", "Organization Specific TX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.14", "Organization Specific RX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.15", "Unsupported Codes TX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.16", "Unsupported Codes RX", counter, ro),
    KvRow("1.3.6.1.2.1.158.1.4.1.17", "Frames Lost Due To OAM", counter, ro),
    KvEndRows(),
};
// Seventeen read-only counters keyed by IF Index alone.
constexpr KvViewPage statisticsTable[] = {KvListPage(statisticsTableRows, MVT_FMV, 1)};

// --- 802.3 OAM > Event Configuration Table ---------------------------
constexpr KvSNMPVarDesc eventConfigurationTableRows[] = {
    KvIndexRow("IF Index", integer),
    KvRow("1.3.6.1.2.1.158.1.5.1.2", "Symbol Error Window", guage, rw),
    KvRow("1.3.6.1.2.1.158.1.5.1.4", "Symbol Error Threshold", guage, rw),
    KvRow("1.3.6.1.2.1.158.1.5.1.5", "Symbol Error Notify State", integer, rw, &B),
    KvRow("1.3.6.1.2.1.158.1.5.1.6", "Frame Period Error Window", guage, rw),
    KvRow("1.3.6.1.2.1.158.1.5.1.7", "Frame Period Error Threshold", guage, rw),
    KvRow("1.3.6.1.2.1.158.1.5.1.8", "Frame Period Error Notify State", integer, rw, &B),
    KvRow("1.3.6.1.2.1.158.1.5.1.9", "Frame Error Window", guage, rw),
    KvRow("1.3.6.1.2.1.158.1.5.1.10", "Frame Error Threshold", guage, rw),
    KvRow("1.3.6.1.2.1.158.1.5.1.11", "Frame Error Notify State", integer, rw, &B),
    KvRow("1.3.6.1.2.1.158.1.5.1.12", "Frame Seconds Error Window", integer, rw),
    KvRow("1.3.6.1.2.1.158.1.5.1.13", "Frame Seconds Error Threshold", integer, rw),
    KvRow("1.3.6.1.2.1.158.1.5.1.14", "Frame Seconds Error Notify State", integer, rw, &B),
    KvRow("1.3.6.1.2.1.158.1.5.1.15", "Dying Gasp Enable", integer, rw, &B),
    KvRow("1.3.6.1.2.1.158.1.5.1.16", "Critical Event Enable", integer, rw, &B),
    KvEndRows(),
};
// Every step targets a window or threshold row: positions 1 and 2 (symbol), 4 and 5 (frame
// period), 7 and 8 (frame), and 10 and 11 (frame seconds). Positions 3, 6, 9, 12, 13 and 14 are
// the option-list rows and get no step. The OIDs have no column 3, so from position 2 on the row
// position and the OID column differ.
constexpr KvViewAdjustment eventConfigurationTableSteps[] = {
    KvConstraintStep(1, "%i{n1000x60000l5}"),
    KvConstraintStep(2, "%i{n0x4294967295l10}"),
    KvConstraintStep(4, "%i{n14881x89286000l8}"),
    KvConstraintStep(5, "%i{n0x4294967295l10}"),
    KvConstraintStep(7, "%i{n1000x60000l5}"),
    KvConstraintStep(8, "%i{n0x4294967295l10}"),
    KvConstraintStep(10, "%i{n10000x900000l6}"),
    KvConstraintStep(11, "%i{n0x4294967295l10}"),
};
// -1 fills the row-status slot, as this table has no Row Status, so that the steps can be passed.
constexpr KvViewPage eventConfigurationTable[] = {
    KvListPage(eventConfigurationTableRows, MVT_UMV, 1, -1, eventConfigurationTableSteps)};

// --- 802.3 OAM > Event Log Table -------------------------------------
const KvOptionRow eventLogTypeRows[] = {
    {1, "erroredSymbolEvent"}, {2, "erroredFramePeriodEvent"}, {3, "erroredFrameEvent"},
    {4, "erroredFrameSecondsEvent"}, {256, "linkFault"}, {257, "dyingGaspEvent"}, {258, "criticalLinkEvent"},
    {0, nullptr}
};
// Values jump from 4 to 256, 257 and 258. The Event Log Type column is read as a gauge but still
// points at this list.
const KvOptionList eventLogType(eventLogTypeRows);
const KvOptionRow eventLogLocationRows[] = {{1, "local"}, {2, "remote"}, {0, nullptr}};
const KvOptionList eventLogLocation(eventLogLocationRows);
// The key is IF Index plus the na Event Log Index, hence the 2 below. The OIDs stop at column 9
// and then jump to 12.
constexpr KvSNMPVarDesc eventLogTableRows[] = {
    KvIndexRow("IF Index", integer),
    KvRow("1.3.6.1.2.1.158.1.6.1.1", "Event Log Index", integer, na),
    KvRow("1.3.6.1.2.1.158.1.6.1.2", "Event Log Timestamp", timeticks, ro),
    KvRow("1.3.6.1.2.1.158.1.6.1.3", "Event Log OUI", displaystr, ro),
    KvRow("1.3.6.1.2.1.158.1.6.1.4", "Event Log Type", guage, ro, &eventLogType),
    KvRow("1.3.6.1.2.1.158.1.6.1.5", "Event Log Location", integer, ro, &eventLogLocation),
    KvRow("1.3.6.1.2.1.158.1.6.1.6", "Event Log Window High", guage, ro),
    KvRow("1.3.6.1.2.1.158.1.6.1.7", "Event Log Window Low", guage, ro),
    KvRow("1.3.6.1.2.1.158.1.6.1.8", "Event Log  Threshold High", guage, ro),
    KvRow("1.3.6.1.2.1.158.1.6.1.9", "Event Log Threshold Low", guage, ro),
    KvRow("1.3.6.1.2.1.158.1.6.1.12", "Event Log Event Total", guage, ro),
    KvEndRows(),
};
// The only KvTimeoutStep in this file. Its 800 is passed through as is.
constexpr KvViewAdjustment eventLogTableSteps[] = {KvTimeoutStep(800)};
// -1 again fills the row-status slot so that the timeout step can follow.
constexpr KvViewPage eventLogTable[] = {KvListPage(eventLogTableRows, MVT_FMV, 2, -1, eventLogTableSteps)};

// --- CFM > Global State ----------------------------------------------
constexpr KvSNMPVarDesc globalStateRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.29.1", "State", integer, rw, &A),
    KvEndRows(),
};
constexpr KvViewPage globalState[] = {KvEditorPage(globalStateRows)};

// --- CFM > Port Table ------------------------------------------------
constexpr KvSNMPVarDesc cfmPortTableRows[] = {
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.29.2.1.1", "Port Index", integer, na),
    KvRow("1.3.6.1.4.1.32473.11.113.1.5.2.1.2.29.2.1.2", "State", integer, rw, &A),
    KvEndRows(),
};
// Port Index is the na key column, and State is the only editable one.
constexpr KvViewPage cfmPortTable[] = {KvListPage(cfmPortTableRows, MVT_UMV, 1)};

// --- CFM > Stack Table -----------------------------------------------
const KvOptionRow directionRows[] = {{1, "down"}, {2, "up"}, {0, nullptr}};
// Shared by the Direction columns of both the Stack Table and the MEP Table.
const KvOptionList direction(directionRows);
// Four na columns at the top, IF Index through Direction, make up the key, so the page passes 4.
// Direction is the only key column with an option list.
constexpr KvSNMPVarDesc stackTableRows[] = {
    KvRow("1.3.111.2.802.1.1.8.1.1.1.1.1", "IF Index", integer, na),
    KvRow("1.3.111.2.802.1.1.8.1.1.1.1.2", "VLAN ID Or None", integer, na),
    KvRow("1.3.111.2.802.1.1.8.1.1.1.1.3", "MD Level", integer, na),
    KvRow("1.3.111.2.802.1.1.8.1.1.1.1.4", "Direction", integer, na, &direction),
    KvRow("1.3.111.2.802.1.1.8.1.1.1.1.5", "MD Index", guage, ro),
    KvRow("1.3.111.2.802.1.1.8.1.1.1.1.6", "MA Index", guage, ro),
    KvRow("1.3.111.2.802.1.1.8.1.1.1.1.7", "MEO ID", guage, ro),
    KvRow("1.3.111.2.802.1.1.8.1.1.1.1.8", "MAC Address", macaddress, ro),
    KvEndRows(),
};
// 4 counts the na key columns. The four data columns after them are read-only.
constexpr KvViewPage stackTable[] = {KvListPage(stackTableRows, MVT_UMV, 4)};

// --- CFM > MD > MD Table ---------------------------------------------
const KvOptionRow formatRows[] = {{4, "charString"}, {0, nullptr}};
// One choice, value 4. The MA Net Table's format list also has a single charString entry, but with
// value 2, so one list cannot serve both.
const KvOptionList format(formatRows);
const KvOptionRow mipCreationRows[] = {
    {1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}, {0, nullptr}
};
const KvOptionList mipCreation(mipCreationRows);
const KvOptionRow senderIdtlvRows[] = {
    {1, "sendIdNone"}, {2, "sendIdChassis"}, {3, "sendIdManage"}, {4, "sendIdChassisManage"}, {0, nullptr}
};
const KvOptionList senderIdtlv(senderIdtlvRows);
// Index is a gauge and the table's na key. Row Status sits at position 6, the number passed to
// KvListPage below. The OIDs have no column 7.
constexpr KvSNMPVarDesc mdTableRows[] = {
    KvRow("1.3.111.2.802.1.1.8.1.5.2.1.1", "Index", guage, na),
    KvRow("1.3.111.2.802.1.1.8.1.5.2.1.2", "Format", integer, rw, &format),
    KvRow("1.3.111.2.802.1.1.8.1.5.2.1.3", "Name", displaystr, rw),
    KvRow("1.3.111.2.802.1.1.8.1.5.2.1.4", "MD Level", integer, rw),
    KvRow("1.3.111.2.802.1.1.8.1.5.2.1.5", "MIP Creation", integer, rw, &mipCreation),
    KvRow("1.3.111.2.802.1.1.8.1.5.2.1.6", "Sender ID TLV", integer, rw, &senderIdtlv),
    KvRow("1.3.111.2.802.1.1.8.1.5.2.1.8", "Row Status", integer, rw, &E),
    KvEndRows(),
};
constexpr KvViewPage mdTable[] = {KvListPage(mdTableRows, MVT_UMV, 1, 6)};

// --- CFM > MA > Net Table --------------------------------------------
// The add dialog starts from empty, unchecked rows and leaves out the CCM interval.
const KvOptionRow maNetFormatRows[] = {{2, "charString"}, {0, nullptr}};
const KvOptionList maNetFormat(maNetFormatRows);
// Interval values start at 2; this list has no entry for 1.
const KvOptionRow maCcmIntervalRows[] = {
    {2, "interval10ms"}, {3, "interval100ms"}, {4, "interval1s"}, {5, "interval10s"},
    {6, "interval1min"}, {7, "interval10min"}, {0, nullptr}};
const KvOptionList maCcmInterval(maCcmIntervalRows);
// MD Index is a KvIndexRow and MA Index an na column, giving a key count of 2. Row Status is at
// position 5.
constexpr KvSNMPVarDesc maNetTableRows[] = {
    KvIndexRow("MD Index", guage),
    KvRow("1.3.111.2.802.1.1.8.1.6.1.1.1", "MA Index", guage, na),
    KvRow("1.3.111.2.802.1.1.8.1.6.1.1.2", "Net Format", integer, rw, &maNetFormat),
    KvRow("1.3.111.2.802.1.1.8.1.6.1.1.3", "Net Name", displaystr, rw),
    KvRow("1.3.111.2.802.1.1.8.1.6.1.1.4", "Net CCM Interval", integer, rw, &maCcmInterval),
    KvRow("1.3.111.2.802.1.1.8.1.6.1.1.5", "Net Row Status", integer, rw, &E),
    KvEndRows(),
};
// Read against the rows: 2 is Net Format, 5 is Row Status and 4 is Net CCM Interval, the row the
// add dialog leaves out.
constexpr KvViewAdjustment maNetTableSteps[] = {KvAddDialogStep(2, 5, 4)};
// 2 and 5 are the key count and the Row Status position. The same 5 appears again as the second
// argument of the add-dialog step, so moving Row Status means changing both.
constexpr KvViewPage maNetTable[] = {KvListPage(maNetTableRows, MVT_UMV, 2, 5, maNetTableSteps)};

// --- CFM > MA > Component Table --------------------------------------
// The add dialog starts from empty, unchecked rows and asks only for the VLAN.
const KvOptionRow maMipCreationRows[] = {
    {1, "defMHFnone"}, {2, "defMHFdefault"}, {3, "defMHFexplicit"}, {4, "defMHFdefer"}, {0, nullptr}};
// This MIP Creation list adds 4, defMHFdefer, to the three choices the MD Table uses, so the MD
// Table's mipCreation list cannot be reused here.
const KvOptionList maMipCreation(maMipCreationRows);
const KvOptionRow maSenderIdRows[] = {
    {1, "sendIdNone"}, {2, "sendIdChassis"}, {3, "sendIdManage"}, {4, "sendIdChassisManage"},
    {5, "sendIdDefer"}, {0, nullptr}};
// This list adds 5, sendIdDefer, to the four choices of the MD Table's senderIdtlv list.
const KvOptionList maSenderId(maSenderIdRows);
// Component ID, an na column, comes before the two KvIndexRow entries, and all three count as the
// key, giving 3 below. Row Status lands at position 7.
constexpr KvSNMPVarDesc maComponentTableRows[] = {
    KvRow("1.3.111.2.802.1.1.8.1.6.2.1.1", "Component ID", guage, na),
    KvIndexRow("MD Index", guage),
    KvIndexRow("MA Index", guage),
    KvRow("1.3.111.2.802.1.1.8.1.6.2.1.2", "Primary VLAN ID", integer, rw),
    KvRow("1.3.111.2.802.1.1.8.1.6.2.1.3", "MIP Creation", integer, rw, &maMipCreation),
    KvRow("1.3.111.2.802.1.1.8.1.6.2.1.4", "Sender ID TLV", integer, rw, &maSenderId),
    KvRow("1.3.111.2.802.1.1.8.1.6.2.1.5", "Number Of VIDs(Only Support one VLAN)", guage, ro),
    KvRow("1.3.111.2.802.1.1.8.1.6.2.1.6", "Row Status", integer, rw, &E),
    KvEndRows(),
};
// Positions: 3 is Primary VLAN ID and 7 is Row Status. 4, 5 and 6 are MIP Creation, Sender ID TLV
// and Number Of VIDs, the rows the add dialog does not ask for.
constexpr KvViewAdjustment maComponentTableSteps[] = {KvAddDialogStep(3, 7, 4, 5, 6)};
constexpr KvViewPage maComponentTable[] = {
    KvListPage(maComponentTableRows, MVT_UMV, 3, 7, maComponentTableSteps)};

// --- CFM > MA > List Table -------------------------------------------
constexpr KvSNMPVarDesc listTableRows[] = {
    KvIndexRow("MD Index", guage),
    KvIndexRow("MA Index", guage),
    KvRow("1.3.111.2.802.1.1.8.1.6.3.1.1", "MEPID List", guage, na),
    KvRow("1.3.111.2.802.1.1.8.1.6.3.1.2", "Row Status", integer, rw, &E),
    KvEndRows(),
};
// Both numbers are 3. The two index rows plus the na MEPID List make the key, and Row Status
// follows at position 3.
constexpr KvViewPage listTable[] = {KvListPage(listTableRows, MVT_UMV, 3, 3)};

// --- CFM > MEP > MEP Table -------------------------------------------
const KvOptionRow fngStateRows[] = {
    {1, "fngReset"}, {2, "fngDefect"}, {3, "fngReportDefect"}, {4, "fngDefectReported"}, {5, "fngDefectClearing"},
    {0, nullptr}
};
const KvOptionList fngState(fngStateRows);
const KvOptionRow lowestPriorityDefectRows[] = {
    {1, "allDef"}, {2, "macRemErrXcon"}, {3, "remErrXcon"}, {4, "errXcon"}, {5, "xcon"}, {6, "noXcon"},
    {0, nullptr}
};
const KvOptionList lowestPriorityDefect(lowestPriorityDefectRows);
// Value 0 is a real entry, none, so here as elsewhere only the null label sets the end row apart
// from it.
const KvOptionRow highestPriorityDefectRows[] = {
    {0, "none"}, {1, "defRDICCM"}, {2, "defMACstatus"}, {3, "defRemoteCCM"}, {4, "defErrorCCM"},
    {5, "defXconCCM"}, {0, nullptr}
};
const KvOptionList highestPriorityDefect(highestPriorityDefectRows);
// The key is the MD Index and MA Index index rows plus the na Identifier, giving 3 below, and Row
// Status closes the list at position 36. The OIDs skip columns 14 to 16, 22, 28, 29, 33, 39, 40
// and 44, so row positions and OID column numbers part early.
constexpr KvSNMPVarDesc mepTableRows[] = {
    KvIndexRow("MD Index", guage),
    KvIndexRow("MA Index", guage),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.1", "Identifier", guage, na),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.2", "IF Index", integer, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.3", "Direction", integer, rw, &direction),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.4", "Primary VLAN ID", guage, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.5", "Active", integer, rw, &B),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.6", "FNG State", integer, ro, &fngState),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.7", "CCI Enabled", integer, rw, &B),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.8", "CCM LTM Priority", guage, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.9", "MAC Address", macaddress, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.10", "Lowest Priority Defect", integer, rw, &lowestPriorityDefect),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.11", "FNG Alarm Time", integer, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.12", "FNG Reset Time", integer, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.13", "Highest Priority Defect", integer, ro, &highestPriorityDefect),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.17", "CCM Sequence Errors", counter, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.18", "CCI Sent CCMs", counter, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.19", "Next Loopback Message Transmit ID", guage, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.20", "In-order Loopback Replies Received", counter, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.21", "Out-of-order Loopback Replies Received", counter, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.23", "Next Sequence Number Of Linktrace Message", guage, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.24", "Unexpected Linktrace Message Received", counter, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.25", "Loopback Replies Transmitted", counter, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.26", "Transmit LBM Status", integer, rw, &B),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.27", "Transmit LBM Destination MAC Address", macaddress, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.30", "Transmit LBM Messages", integer, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.31", "Transmit LBM Data TLV", displaystr, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.32", "Transmit LBM VLAN Priority", integer, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.34", "Transmit LBM Result OK", integer, ro, &B),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.35", "Transmit LBM Squence Number", guage, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.36", "Transmit LTM Status", integer, ro, &B),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.37", "Transmit LTM Flags", octetstr, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.38", "Transmit LTM Target MAC Address", macaddress, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.41", "Transmit LTM TTL", guage, rw),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.42", "Transmit LTM Result", integer, ro, &B),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.43", "Transmit LTM Sequence Number", guage, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.1.1.45", "Row Status", integer, rw, &E),
    KvEndRows(),
};
// 36 is the Row Status position among the 37 rows above. A row added before Row Status has to
// raise it.
constexpr KvViewPage mepTable[] = {KvListPage(mepTableRows, MVT_UMV, 3, 36)};

// --- CFM > MEP > Linktrace Replies Table -----------------------------
const KvOptionRow relayRows[] = {
    {1, "rlyHit"}, {2, "rlyFdb"}, {3, "rlyMpdb"}, {0, nullptr}
};
const KvOptionList relay(relayRows);
const KvOptionRow ingressRows[] = {
    {0, "ingNoTlv"}, {1, "ingOk"}, {2, "ingDown"}, {3, "ingBlocked"}, {4, "ingVid"}, {0, nullptr}
};
// Both the ingress and egress lists hold a real 0 entry for a reply without that TLV, ahead of the
// end row that also uses 0.
const KvOptionList ingress(ingressRows);
const KvOptionRow egressRows[] = {
    {0, "egrNoTlv"}, {1, "egrOK"}, {2, "egrDown"}, {3, "egrBlocked"}, {4, "egrVid"}, {0, nullptr}
};
const KvOptionList egress(egressRows);
// Five key rows: three index rows for the MEP, then two na columns, Sequence Number and Receive
// Order, hence the 5 below. Every data column is read-only.
constexpr KvSNMPVarDesc linktraceRepliesTableRows[] = {
    KvIndexRow("MD Index", guage),
    KvIndexRow("MA Index", guage),
    KvIndexRow("MEP Identifier", guage),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.1", "Sequence Number", guage, na),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.2", "Receive Order", guage, na),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.3", "TTL", guage, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.4", "Forwarded", integer, ro, &B),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.5", "Terminal MEP", integer, ro, &B),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.6", "Last Egress Identifier", octetstr, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.7", "Next Egress Identifier", octetstr, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.8", "Relay", integer, ro, &relay),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.13", "Ingress", integer, ro, &ingress),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.14", "Ingress MAC", macaddress, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.17", "Egress", integer, ro, &egress),
    KvRow("1.3.111.2.802.1.1.8.1.7.2.1.18", "Egress MAC", macaddress, ro),
    KvEndRows(),
};
constexpr KvViewPage linktraceRepliesTable[] = {KvListPage(linktraceRepliesTableRows, MVT_UMV, 5)};

// --- CFM > MEP > Data Table ------------------------------------------
const KvOptionRow remoteMepStateRows[] = {
    {1, "rMepIdle"}, {2, "rMepStart"}, {3, "rMepFailed"}, {4, "rMepOk"}, {0, nullptr}
};
const KvOptionList remoteMepState(remoteMepStateRows);
const KvOptionRow portStatusTlvRows[] = {
    {0, "psNoPortStateTLV"}, {1, "psBlocked"}, {2, "psUp"}, {0, nullptr}
};
// Value 0 is a real option here, again ahead of the end row that also uses 0.
const KvOptionList portStatusTlv(portStatusTlvRows);
const KvOptionRow interfaceStatusTlvRows[] = {
    {0, "isNoInterfaceStatusTLV"}, {1, "isUp"}, {2, "isDown"}, {3, "isTesting"}, {4, "isUnknown"},
    {5, "isDormant"}, {6, "isNotPresent"}, {7, "isLowerLayerDown"}, {0, nullptr}
};
const KvOptionList interfaceStatusTlv(interfaceStatusTlvRows);
// Three index rows identify the local MEP, and the na Remote_MEP Identifier completes the key,
// giving 4 below. Every data column is read-only.
constexpr KvSNMPVarDesc dataTableRows[] = {
    KvIndexRow("MD Index", guage),
    KvIndexRow("MA Index", guage),
    KvIndexRow("MEP Identifier", guage),
    KvRow("1.3.111.2.802.1.1.8.1.7.3.1.1", "Remote_MEP Identifier", guage, na),
    KvRow("1.3.111.2.802.1.1.8.1.7.3.1.2", "Remote_MEP State", integer, ro, &remoteMepState),
    KvRow("1.3.111.2.802.1.1.8.1.7.3.1.3", "Remote_MEP Failed Ok Time", timeticks, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.3.1.4", "MAC Address", macaddress, ro),
    KvRow("1.3.111.2.802.1.1.8.1.7.3.1.5", "RDI", integer, ro, &B),
    KvRow("1.3.111.2.802.1.1.8.1.7.3.1.6", "Port Status TLV", integer, ro, &portStatusTlv),
    KvRow("1.3.111.2.802.1.1.8.1.7.3.1.7", "Interface Status TLV", integer, ro, &interfaceStatusTlv),
    KvEndRows(),
};
constexpr KvViewPage dataTable[] = {KvListPage(dataTableRows, MVT_UMV, 4)};

// Each entry ties a menu path and a window title to one page array. The paths all start with Layer
// 2 and follow the order of the sections above. C++ requires designated initializers in member
// declaration order, so the PPPoE entry's .paged must stay between .title and .pages, and its
// .height must stay after .pages.
constexpr KvViewEntry views[] = {
    {.path = "Layer 2 > LLDP > Configuration > Address Configuration",
     .title = "Configuration Management Address Table: ",
     .pages = addressConfiguration},
    {.path = "Layer 2 > LLDP > LLDP Statistics > Statistics Information",
     .title = "Statistics Information",
     .pages = statisticsInformation},
    {.path = "Layer 2 > LLDP > LLDP Statistics > TX Port Table",
     .title = "TX Port Table",
     .pages = txPortTable},
    {.path = "Layer 2 > LLDP > LLDP Statistics > RX Port Table",
     .title = "RX Port Table",
     .pages = rxPortTable},
    {.path = "Layer 2 > LLDP > LLDP System Data > Port Table",
     .title = "Port Table",
     .pages = lldpSystemDataPortTable},
    {.path = "Layer 2 > LLDP > LLDP System Data > Management Address Table",
     .title = "Management Address Table",
     .pages = lldpSystemDataManagementAddressTable},
    {.path = "Layer 2 > LLDP > Remote System Data > Management Address Table",
     .title = "Management Address Table",
     .pages = remoteSystemDataManagementAddressTable},
    {.path = "Layer 2 > LLDP > Remote System Data > Unknown TLV Table",
     .title = "Remote Unknown TLV Table",
     .pages = unknownTlvTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot1 > Configuration > Port VLAN Table",
     .title = "Port VLAN Status: ",
     .pages = portVlanTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot1 > Local Data > Local Data Table",
     .title = "Local Port VLAN ID",
     .pages = localDataTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot1 > Local Data > VLAN Name Table",
     .title = "Local VLAN Name",
     .pages = localDataVlanNameTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot1 > Local Data > Protocol VLAN Table",
     .title = "Local Protocol VLAN Table",
     .pages = localDataProtocolVlanTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot1 > Local Data > Protocol Table",
     .title = "Local Protocol Table",
     .pages = localDataProtocolTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot1 > Remote Data > Remote Data Table",
     .title = "Remote Port VLAN ID",
     .pages = remoteDataTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot1 > Remote Data > VLAN Name Table",
     .title = "Remote VLAN Name",
     .pages = remoteDataVlanNameTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot1 > Remote Data > Protocol VLAN Table",
     .title = "Remote Protocol VLAN Table",
     .pages = remoteDataProtocolVlanTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot1 > Remote Data > Protocol Table",
     .title = "Remote Protocol Table",
     .pages = remoteDataProtocolTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot3 > Local Data Table > Port Table",
     .title = "Local Port Table",
     .pages = localDataTablePortTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot3 > Local Data Table > Power Table",
     .title = "Local Power Table",
     .pages = localDataTablePowerTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot3 > Local Data Table > Max Frame Size Table",
     .title = "Local Max Frame Size Table",
     .pages = localDataTableMaxFrameSizeTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot3 > Remote Table > Port Table",
     .title = "Remote Port Table",
     .pages = remoteTablePortTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot3 > Remote Table > Power Table",
     .title = "Remote Power Table",
     .pages = remoteTablePowerTable},
    {.path = "Layer 2 > LLDP > LLDP-Dot3 > Remote Table > Max Frame Size Table",
     .title = "Remote Max Frame Size Table",
     .pages = remoteTableMaxFrameSizeTable},
    {.path = "Layer 2 > Loopback Detection > Loop Detect Control",
     .title = "Loop Detect Control: ",
     .pages = loopDetectControl},
    {.path = "Layer 2 > Loopback Detection > Loop Detect Port Table",
     .title = "Loop Detect Port Table",
     .pages = loopDetectPortTable},
    {.path = "Layer 2 > BPDU Tunnel > Global Settings",
     .title = "BPDU Tunnel Global Settings: ",
     .pages = bpduTunnelGlobalSettings},
    {.path = "Layer 2 > BPDU Tunnel > Information",
     .title = "BPDU Tunnel Information: ",
     .pages = information},
    {.path = "Layer 2 > BPDU Tunnel > Tunnel Table",
     .title = "BPDU Tunnel Table: ",
     .pages = tunnelTable},
    {.path = "Layer 2 > BPDU Protection > Global Settings",
     .title = "BPDU Protection Global Settings: ",
     .pages = bpduProtectionGlobalSettings},
    {.path = "Layer 2 > BPDU Protection > Port Table",
     .title = "BPDU Protection Port Table",
     .pages = bpduProtectionPortTable},
    {.path = "Layer 2 > ERPS > Global Settings",
     .title = "EPRS Global Settings: ",
     .pages = erpsGlobalSettings},
    {.path = "Layer 2 > ERPS > VLAN Table",
     .title = "ERPS VLAN Table: ",
     .pages = vlanTable},
    {.path = "Layer 2 > PPPoE Circuit ID Insertion",
     .title = "PPPoE Circuit ID Insertion Settings: ",
     .paged = true,
     .pages = pppoeCircuitIdInsertion,
     .height = 450},
    {.path = "Layer 2 > 802.3 OAM > OAM Table",
     .title = "Dot3 OAM Table: ",
     .pages = oamTable},
    {.path = "Layer 2 > 802.3 OAM > Peer Table",
     .title = "Dot3 OAM Peer Table: ",
     .pages = peerTable},
    {.path = "Layer 2 > 802.3 OAM > Loopback Table",
     .title = "Dot3 OAM Loopback Table: ",
     .pages = loopbackTable},
    {.path = "Layer 2 > 802.3 OAM > Statistics Table",
     .title = "Dot3 OAM Statistics Table: ",
     .pages = statisticsTable},
    {.path = "Layer 2 > 802.3 OAM > Event Configuration Table",
     .title = "Dot3 OAM Event Configuration Table: ",
     .pages = eventConfigurationTable},
    {.path = "Layer 2 > 802.3 OAM > Event Log Table",
     .title = "Dot3 OAM Event Log Table: ",
     .pages = eventLogTable},
    {.path = "Layer 2 > CFM > Global State",
     .title = "CFM Global State: ",
     .pages = globalState},
    {.path = "Layer 2 > CFM > Port Table",
     .title = "CFM Port Table: ",
     .pages = cfmPortTable},
    {.path = "Layer 2 > CFM > Stack Table",
     .title = "CFM Stack Table: ",
     .pages = stackTable},
    {.path = "Layer 2 > CFM > MD > MD Table",
     .title = "CFM MD Table: ",
     .pages = mdTable},
    {.path = "Layer 2 > CFM > MA > Net Table",
     .title = "CFM MA Net Table: ",
     .pages = maNetTable},
    {.path = "Layer 2 > CFM > MA > Component Table",
     .title = "CFM MA Component Table: ",
     .pages = maComponentTable},
    {.path = "Layer 2 > CFM > MA > List Table",
     .title = "CFM MA MEP List Table: ",
     .pages = listTable},
    {.path = "Layer 2 > CFM > MEP > MEP Table",
     .title = "CFM MEP Table: ",
     .pages = mepTable},
    {.path = "Layer 2 > CFM > MEP > Linktrace Replies Table",
     .title = "CFM Linktrace Replies Table: ",
     .pages = linktraceRepliesTable},
    {.path = "Layer 2 > CFM > MEP > Data Table",
     .title = "CFM MEP Data Table: ",
     .pages = dataTable},
};

} // namespace

// Returns a span over views. The array has static storage, so the span stays valid for the whole
// run. The array sits in an unnamed namespace, so other files reach it only through this call.
std::span<const KvViewEntry> KvLayer2LldpViews()
{
    // The array converts to a span over all of its entries, so adding or removing an entry in
    // views needs no change here.
    return views;
}
