// Generic views of the menu "SNMP V3".

#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"

namespace {

using namespace KvViewOptionSets;
using namespace KvSyntax;
// ro, rw and na are the access values passed as the fourth KvRow argument. The na rows appear only
// at the head of list tables, inside the leading index count each KvListPage gives, so they stand
// for index parts rather than ordinary columns.
constexpr uint32_t ro = KvAccess::readonly;
constexpr uint32_t rw = KvAccess::readwrite;
constexpr uint32_t na = KvAccess::notaccess;
// Under SNMP index encoding, a string index such as "ab" normally enters the instance OID with its
// length first, as .2.97.98. The implied form drops the length and gives .97.98, which can only be
// split correctly when nothing follows it. Every ni row in this file is the last index row of its
// table.
constexpr uint32_t ni = KvAccess::notaccess | KvAccess::implied;   // last index, no length prefix

// --- SNMP Engine -------------------------------------------------------------
constexpr KvSNMPVarDesc snmpEngineRows[] = {
    KvRow("1.3.6.1.6.3.10.2.1.1", "Engine ID", octetstr, ro),
    KvRow("1.3.6.1.6.3.10.2.1.2", "Engine Boot Numbers", integer, ro),
    KvRow("1.3.6.1.6.3.10.2.1.3", "Engine Time", integer, ro),
    KvRow("1.3.6.1.6.3.10.2.1.4", "Engine Max Message Size", integer, ro),
    KvEndRows(),
};
// The engine page is the only page in this file that passes a KvValueWidthStep. The other editor
// pages here pass no steps at all.
constexpr KvViewAdjustment snmpEngineSteps[] = {KvValueWidthStep(150)};
// All four engine rows are read-only scalars, so the editor page only displays values.
// KvEditorPage takes the row array and, as here, an optional step array.
constexpr KvViewPage snmpEngine[] = {KvEditorPage(snmpEngineRows, snmpEngineSteps)};

// --- Message Processing and Dispatching --------------------------------------
constexpr KvSNMPVarDesc messageProcessingAndDispatchingRows[] = {
    KvRow("1.3.6.1.6.3.11.2.1.1", "Unknown Security Models", counter, ro),
    KvRow("1.3.6.1.6.3.11.2.1.2", "Invalid Message", counter, ro),
    KvRow("1.3.6.1.6.3.11.2.1.3", "Unknown PDU Handlers", counter, ro),
    KvEndRows(),
};
// Three read-only counters, so KvEditorPage is called with the rows alone.
constexpr KvViewPage messageProcessingAndDispatching[] = {KvEditorPage(messageProcessingAndDispatchingRows)};

// --- SNMP Target MIB > General Information -----------------------------------
constexpr KvSNMPVarDesc generalInformationRows[] = {
    KvRow("1.3.6.1.6.3.12.1.1", "Target Spin Lock", integer, rw),
    KvRow("1.3.6.1.6.3.12.1.4", "Unavailable Contexts", counter, ro),
    KvRow("1.3.6.1.6.3.12.1.5", "Unknown Contexts", counter, ro),
    KvEndRows(),
};
// The Target MIB scalars are .1, .4 and .5 under 1.3.6.1.6.3.12.1. The gaps .2 and .3 are the
// Target Address and Target Parameters tables, which follow as list pages. Target Spin Lock is the
// only writable row on this page.
constexpr KvViewPage generalInformation[] = {KvEditorPage(generalInformationRows)};

// --- SNMP Target MIB > Target Address Table ----------------------------------
constexpr KvSNMPVarDesc snmpTargetMIBTargetAddressTableRows[] = {
    KvRow("1.3.6.1.6.3.12.1.2.1.1", "Address Name", displaystr, ni),
    KvRow("1.3.6.1.6.3.12.1.2.1.2", "TDomain", objectid, rw),
    KvRow("1.3.6.1.6.3.12.1.2.1.3", "TAddress", bitstr, rw),
    KvRow("1.3.6.1.6.3.12.1.2.1.4", "Timeout", integer, rw),
    KvRow("1.3.6.1.6.3.12.1.2.1.5", "Retry Count", integer, rw),
    KvRow("1.3.6.1.6.3.12.1.2.1.6", "Tag List", displaystr, rw),
    KvRow("1.3.6.1.6.3.12.1.2.1.7", "Params", displaystr, rw),
    KvRow("1.3.6.1.6.3.12.1.2.1.8", "Storage Type", integer, rw, &F),
    KvRow("1.3.6.1.6.3.12.1.2.1.9", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// The step's first argument is a zero-based position in the rows above, so 4 is Retry Count. This
// reading lines up every constraint step in these catalogue files; for example, each %s pattern
// lands on a displaystr row and each %i pattern on an integer row.
constexpr KvViewAdjustment snmpTargetMIBTargetAddressTableSteps[] = {KvConstraintStep(4, "%i{n0x255l3}")};
// After the form type, 1 is the number of leading index rows (Address Name) and 8 is the
// zero-based position of the Row Status row. The steps come last. The same reading fits every list
// page in this file; for example, the User Table passes 2 and 12 for its two index rows and its
// Status row.
constexpr KvViewPage snmpTargetMIBTargetAddressTable[] = {
    KvListPage(snmpTargetMIBTargetAddressTableRows, MVT_UMV, 1, 8, snmpTargetMIBTargetAddressTableSteps),
};

// --- SNMP Target MIB > Target Parameters -------------------------------------
const KvOptionRow securityLevelRows[] = {
    {1, "noAuthNoPriv"}, {2, "authNoPriv"}, {3, "authPriv"}, {0, nullptr}
};
// This option set is shared. It labels Security Level here and also Access Security Level in the
// Access Table, so any change to the values 1 to 3 or to their labels shows up on both pages.
const KvOptionList securityLevel(securityLevelRows);
// The table is keyed by Name alone, carrying the implied flag. Security Level shows its integer
// through the securityLevel labels.
constexpr KvSNMPVarDesc targetParametersRows[] = {
    KvRow("1.3.6.1.6.3.12.1.3.1.1", "Name", displaystr, ni),
    KvRow("1.3.6.1.6.3.12.1.3.1.2", "MP Model", integer, rw),
    KvRow("1.3.6.1.6.3.12.1.3.1.3", "Security Model", integer, rw),
    KvRow("1.3.6.1.6.3.12.1.3.1.4", "Securit yName", displaystr, rw),
    KvRow("1.3.6.1.6.3.12.1.3.1.5", "Security Level", integer, rw, &securityLevel),
    KvRow("1.3.6.1.6.3.12.1.3.1.6", "StorageType", integer, rw, &F),
    KvRow("1.3.6.1.6.3.12.1.3.1.7", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// There is 1 index row (Name), and Row Status sits at position 6 of 7 rows. No steps are passed.
constexpr KvViewPage targetParameters[] = {KvListPage(targetParametersRows, MVT_UMV, 1, 6)};

// --- User-based Security Model > Statistics ----------------------------------
constexpr KvSNMPVarDesc statisticsRows[] = {
    KvRow("1.3.6.1.6.3.15.1.1.1", "Unsupported Security Level Packets", counter, ro),
    KvRow("1.3.6.1.6.3.15.1.1.2", "Not InTime Window Packets", counter, ro),
    KvRow("1.3.6.1.6.3.15.1.1.3", "Unknown User Name Packets", counter, ro),
    KvRow("1.3.6.1.6.3.15.1.1.4", "Unknown EngineID Packets", counter, ro),
    KvRow("1.3.6.1.6.3.15.1.1.5", "Wrong Digest Packets", counter, ro),
    KvRow("1.3.6.1.6.3.15.1.1.6", "Decryption Error Packets", counter, ro),
    KvEndRows(),
};
// Six read-only counters under 1.3.6.1.6.3.15.1.1 are shown together as one editor page.
constexpr KvViewPage statistics[] = {KvEditorPage(statisticsRows)};

// --- User-based Security Model > User Table ----------------------------------
// The protocols are OIDs: options of text values.
const KvOptionTextRow userTableAuthenticationProtocolOptionsRows[] = {
    {"1.3.6.1.6.3.10.1.1.1", "None"}, {"1.3.6.1.6.3.10.1.1.2", "MD5"}, {"1.3.6.1.6.3.10.1.1.3", "SHA"},
    {nullptr, nullptr}
};
// TextValue makes this list work with text keys, which is why the keys are dotted OID strings
// rather than integers. That fits the objectid syntax of the Authentication Protocol row it
// serves.
const KvOptionList userTableAuthenticationProtocolOptions(userTableAuthenticationProtocolOptionsRows,
                                                          KvOptionList::TextValue);
// Same text-keyed scheme for Privacy Protocol, with two choices.
const KvOptionTextRow userTablePrivacyProtocolOptionsRows[] = {
    {"1.3.6.1.6.3.10.1.2.1", "None"}, {"1.3.6.1.6.3.10.1.2.2", "DES"}, {nullptr, nullptr}
};
const KvOptionList userTablePrivacyProtocolOptions(userTablePrivacyProtocolOptionsRows, KvOptionList::TextValue);
// The table is keyed by Engine ID and then User Name, both plain na. Unlike the Target MIB tables,
// neither index carries the implied flag, so each string index keeps its length prefix in the
// instance OID.
constexpr KvSNMPVarDesc userTableRows[] = {
    KvRow("1.3.6.1.6.3.15.1.2.2.1.1", "Engine ID", octetstr, na),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.2", "User Name", displaystr, na),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.3", "Security Name", displaystr, ro),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.4", "Clone From", objectid, rw),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.5", "Authentication Protocol", objectid, rw, &userTableAuthenticationProtocolOptions),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.6", "Authentication Key Change", displaystr, rw),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.7", "Own Authentication Key Change", displaystr, rw),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.8", "Privacy Protocol", objectid, rw, &userTablePrivacyProtocolOptions),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.9", "Privacy Key Change", displaystr, rw),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.10", "Own Privacy Key Change", displaystr, rw),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.11", "Public", displaystr, rw),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.12", "Storage Type", integer, rw, &F),
    KvRow("1.3.6.1.6.3.15.1.2.2.1.13", "Status", integer, rw, &D),
    KvEndRows(),
};
// There are 2 leading index rows, and Status is at position 12, the thirteenth and last row.
constexpr KvViewPage userTable[] = {KvListPage(userTableRows, MVT_UMV, 2, 12)};

// --- View-based Access Control Mode > Security Group Table -------------------
constexpr KvSNMPVarDesc securityGroupTableRows[] = {
    KvRow("1.3.6.1.6.3.16.1.2.1.1", "Security Model", integer, na),
    KvRow("1.3.6.1.6.3.16.1.2.1.2", "Security Name", displaystr, na),
    KvRow("1.3.6.1.6.3.16.1.2.1.3", "Group Name", displaystr, rw),
    KvRow("1.3.6.1.6.3.16.1.2.1.4", "Security Group Storage Type", integer, rw, &F),
    KvRow("1.3.6.1.6.3.16.1.2.1.5", "Security Group Status", integer, rw, &D),
    KvEndRows(),
};
// There are two index rows (Security Model and Security Name), and Security Group Status is at
// position 4.
constexpr KvViewPage securityGroupTable[] = {KvListPage(securityGroupTableRows, MVT_UMV, 2, 4)};

// --- View-based Access Control Mode > Access Table ---------------------------
const KvOptionRow accessContextMatchRows[] = {{1, "exact"}, {2, "prefix"}, {0, nullptr}};
// Used only by Access Context Match, which takes 1 or 2.
const KvOptionList accessContextMatch(accessContextMatchRows);
// The first row repeats the Group Name OID of the Security Group Table. Together with the next
// three na rows, it makes up the four leading index rows the page counts. Access entries are
// therefore keyed by group, context prefix, security model and security level.
constexpr KvSNMPVarDesc accessTableRows[] = {
    KvRow("1.3.6.1.6.3.16.1.2.1.3", "Group Name", displaystr, na),
    KvRow("1.3.6.1.6.3.16.1.4.1.1", "Access Context Prefix", displaystr, na),
    KvRow("1.3.6.1.6.3.16.1.4.1.2", "Access Security Model", integer, na),
    KvRow("1.3.6.1.6.3.16.1.4.1.3", "Access Security Level", integer, na, &securityLevel),
    KvRow("1.3.6.1.6.3.16.1.4.1.4", "Access Context Match", integer, rw, &accessContextMatch),
    KvRow("1.3.6.1.6.3.16.1.4.1.5", "Access Read View Name", displaystr, rw),
    KvRow("1.3.6.1.6.3.16.1.4.1.6", "Access Write View Name", displaystr, rw),
    KvRow("1.3.6.1.6.3.16.1.4.1.7", "Access Notify View Name", displaystr, rw),
    KvRow("1.3.6.1.6.3.16.1.4.1.8", "Access Storage Type", integer, rw, &F),
    KvRow("1.3.6.1.6.3.16.1.4.1.9", "Access Status", integer, rw, &D),
    KvEndRows(),
};
// There are 4 index rows, and Access Status is at position 9, the last row.
constexpr KvViewPage accessTable[] = {KvListPage(accessTableRows, MVT_UMV, 4, 9)};

// --- View-based Access Control Mode > View MIB Tree Family Table -------------
const KvOptionRow includedExcludedRows[] = {
    {1, "included"}, {2, "excluded"}, {0, nullptr}
};
// Shared by the View Tree Family Type row here and the Type row of the Notify Filter Entry Table.
// Both take 1 or 2.
const KvOptionList includedExcluded(includedExcludedRows);
constexpr KvSNMPVarDesc viewMIBTreeFamilyTableRows[] = {
    KvRow("1.3.6.1.6.3.16.1.5.2.1.1", "VACM View Tree Family ViewName", displaystr, na),
    KvRow("1.3.6.1.6.3.16.1.5.2.1.2", "VACM View Tree Family Subtree", objectid, na),
    KvRow("1.3.6.1.6.3.16.1.5.2.1.3", "VACM View Tree Family Mask", displaystr, rw),
    KvRow("1.3.6.1.6.3.16.1.5.2.1.4", "VACM View Tree Family Type", integer, rw, &includedExcluded),
    KvRow("1.3.6.1.6.3.16.1.5.2.1.5", "VACM View Tree Family Storage Type", integer, rw, &F),
    KvRow("1.3.6.1.6.3.16.1.5.2.1.6", "VACM", integer, rw, &D),
    KvEndRows(),
};
// There are two index rows (view name and subtree), and the last row, labelled VACM, is at
// position 5 in the status slot.
constexpr KvViewPage viewMIBTreeFamilyTable[] = {KvListPage(viewMIBTreeFamilyTableRows, MVT_UMV, 2, 5)};

// --- Notifications > Notify Table --------------------------------------------
const KvOptionRow typeRows[] = {{1, "trap"}, {2, "inform"}, {0, nullptr}};
// Labels trap or inform for the Notify Table's Type row.
const KvOptionList type(typeRows);
constexpr KvSNMPVarDesc notifyTableRows[] = {
    KvRow("1.3.6.1.6.3.13.1.1.1.1", "Name", displaystr, ni),
    KvRow("1.3.6.1.6.3.13.1.1.1.2", "Tag", displaystr, rw),
    KvRow("1.3.6.1.6.3.13.1.1.1.3", "Type", integer, rw, &type),
    KvRow("1.3.6.1.6.3.13.1.1.1.4", "Storage Type", integer, rw, &F),
    KvRow("1.3.6.1.6.3.13.1.1.1.5", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// There is 1 index row (Name, implied), and Row Status is at position 4.
constexpr KvViewPage notifyTable[] = {KvListPage(notifyTableRows, MVT_UMV, 1, 4)};

// --- Notifications > Notify Filter Profile Table -----------------------------
constexpr KvSNMPVarDesc notifyFilterProfileTableRows[] = {
    KvRow("1.3.6.1.6.3.12.1.3.1.1", "Target Params Name", displaystr, ni),
    KvRow("1.3.6.1.6.3.13.1.2.1.1", "Notify Filter Profile Name", displaystr, rw),
    KvRow("1.3.6.1.6.3.13.1.2.1.2", "Notify Filter Profile Stor Type", integer, rw, &F),
    KvRow("1.3.6.1.6.3.13.1.2.1.3", "Notify Filter Profile Row Status", integer, rw, &D),
    KvEndRows(),
};
// The index row reuses the Target Parameters Name OID 1.3.6.1.6.3.12.1.3.1.1 with the implied
// flag, so each profile is keyed by a target parameters entry. There is 1 index row, and Row
// Status is at position 3.
constexpr KvViewPage notifyFilterProfileTable[] = {KvListPage(notifyFilterProfileTableRows, MVT_UMV, 1, 3)};

// --- Notifications > Notify Filter Entry Table -------------------------------
constexpr KvSNMPVarDesc notifyFilterEntryTableRows[] = {
    KvRow("1.3.6.1.6.3.13.1.2.1.1", "Profile Name", displaystr, na),
    KvRow("1.3.6.1.6.3.13.1.3.1.1", "Subtree", objectid, ni),
    KvRow("1.3.6.1.6.3.13.1.3.1.2", "Mask", displaystr, rw),
    KvRow("1.3.6.1.6.3.13.1.3.1.3", "Type", integer, rw, &includedExcluded),
    KvRow("1.3.6.1.6.3.13.1.3.1.4", "Storage Type", integer, rw, &F),
    KvRow("1.3.6.1.6.3.13.1.3.1.5", "Row Status", integer, rw, &D),
    KvEndRows(),
};
// Profile Name repeats the profile table's name column as the first index, and Subtree with the
// implied flag is the second and last index. There are 2 index rows, and Row Status is at position
// 5.
constexpr KvViewPage notifyFilterEntryTable[] = {KvListPage(notifyFilterEntryTableRows, MVT_UMV, 2, 5)};

// --- Community > Community String Table --------------------------------------
constexpr KvSNMPVarDesc communityStringTableRows[] = {
    KvRow("1.3.6.1.6.3.18.1.1.1.1", "Index", displaystr, ni),
    KvRow("1.3.6.1.6.3.18.1.1.1.2", "Name", displaystr, rw),
    KvRow("1.3.6.1.6.3.18.1.1.1.3", "Security Name", displaystr, rw),
    KvRow("1.3.6.1.6.3.18.1.1.1.4", "Context Engine ID", octetstr, rw),
    KvRow("1.3.6.1.6.3.18.1.1.1.5", "Context Name", displaystr, rw),
    KvRow("1.3.6.1.6.3.18.1.1.1.6", "Transport Tag", displaystr, rw),
    KvRow("1.3.6.1.6.3.18.1.1.1.7", "Storage Type", integer, rw, &F),
    KvRow("1.3.6.1.6.3.18.1.1.1.8", "Status", integer, rw, &D),
    KvEndRows(),
};
// There is 1 index row (Index, implied), and Status is at position 7.
constexpr KvViewPage communityStringTable[] = {KvListPage(communityStringTableRows, MVT_UMV, 1, 7)};

// --- Community > Target Address Table ----------------------------------------
constexpr KvSNMPVarDesc communityTargetAddressTableRows[] = {
    KvRow("1.3.6.1.6.3.12.1.2.1.1", "Target Address Name", displaystr, ni),
    KvRow("1.3.6.1.6.3.18.1.2.1.1", "TMask", displaystr, rw),
    KvRow("1.3.6.1.6.3.18.1.2.1.2", "MMS", integer, rw),
    KvEndRows(),
};
// The table is keyed by the Target Address Name OID from the Target MIB address table. It passes
// no fourth argument because none of its three rows is a status row.
constexpr KvViewPage communityTargetAddressTable[] = {KvListPage(communityTargetAddressTableRows, MVT_UMV, 1)};

// Each of the 15 entries binds a menu path string and a title to one page array above. Each page
// array is used exactly once.
constexpr KvViewEntry views[] = {
    {.path = "SNMP V3 > SNMP Engine",
     .title = "SNMP Engine: ",
     .pages = snmpEngine},
    {.path = "SNMP V3 > Message Processing and Dispatching",
     .title = "Message Processing And Dispatching: ",
     .pages = messageProcessingAndDispatching},
    {.path = "SNMP V3 > SNMP Target MIB > General Information",
     .title = "General Information: ",
     .pages = generalInformation},
    {.path = "SNMP V3 > SNMP Target MIB > Target Address Table",
     .title = "Target Address Table: ",
     .pages = snmpTargetMIBTargetAddressTable},
    {.path = "SNMP V3 > SNMP Target MIB > Target Parameters",
     .title = "Target Parameters",
     .pages = targetParameters},
    {.path = "SNMP V3 > User-based Security Model > Statistics",
     .title = "Statistics",
     .pages = statistics},
    {.path = "SNMP V3 > User-based Security Model > User Table",
     .title = "User Table",
     .pages = userTable},
    {.path = "SNMP V3 > View-based Access Control Mode > Security Group Table",
     .title = "Security Group Table",
     .pages = securityGroupTable},
    {.path = "SNMP V3 > View-based Access Control Mode > Access Table",
     .title = "Access Table",
     .pages = accessTable},
    {.path = "SNMP V3 > View-based Access Control Mode > View MIB Tree Family Table",
     .title = "View MIB Tree Family Table",
     .pages = viewMIBTreeFamilyTable},
    {.path = "SNMP V3 > Notifications > Notify Table",
     .title = "Notify Table",
     .pages = notifyTable},
    {.path = "SNMP V3 > Notifications > Notify Filter Profile Table",
     .title = "Notify Filter Profile Table",
     .pages = notifyFilterProfileTable},
    {.path = "SNMP V3 > Notifications > Notify Filter Entry Table",
     .title = "Notify Filter Table",
     .pages = notifyFilterEntryTable},
    {.path = "SNMP V3 > Community > Community String Table",
     .title = "SNMP Community Table",
     .pages = communityStringTable},
    {.path = "SNMP V3 > Community > Target Address Table",
     .title = "Target Address Table",
     .pages = communityTargetAddressTable},
};

} // namespace

// The array has static storage duration, so the returned span stays valid for the whole program.
// Every call yields the same 15 const entries.
std::span<const KvViewEntry> KvSnmpV3Views()
{
    return views;
}
