/*
 * Keeps the seven message catalogues. Each has a built-in table of texts, tied to its enum value
 * and file name in kCatalogues. A lazily built process-wide copy of the texts is what every public
 * function reads; ReplaceCatalogueEntries overwrites it and ResetMessageCatalogues rebuilds it.
 * ErrorText maps a negative error code to a catalogue entry by fixed code bases and falls back to
 * the kvsnmp unknown-code text.
 */
#include "support/KvErrorTexts.h"

#include <array>
#include <utility>

namespace {

// Built-in texts, entry n of each catalogue at index n.
const char *const kCommonTexts[] = {
    " Ok!",
    " Bad logic operand!",
    " Bad format specifier of edit's constraint!",
    " Empty value is not allowed!",
    " Please enter a string whose length is less than [MAXLEN]!",
    " Please enter a string whose length is [LEN]!",
    " Please enter a hex string whose length is less than [MAXLEN]!",
    " Please enter a hex string whose length is [LEN]!",
    " Please enter a number between [MIN] and [MAX]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is less than [MAXCOUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,the count of the number is equal to [COUNT]!",
    " Please enter a delimited number string with delimiter '[DELIMITER]'.\nHere,each number is between [MIN] and [MAX]!",
    " Out of range at index of array or list!",
    " Destination buffer is undersize!",
    " The source to dncrypt is not encrypted!",
    " Fail to read data from file([FILENAME])!",
    " Fail to write data to file([FILENAME])!",
    " Fail to write value in ini file([FILENAME])!",
    " Fail to read option data from file([FILENAME])!",
    " Please enter a valid IP address!",
    " Please enter a valid multicast IP address!",
    " Please enter a valid IPV6 address!",
    " Please enter a valid multicast IPV6 address!",
    " Please enter a valid MAC address!",
    " Please enter a valid multicast MAC address!",
    " Please enter a valid unicast MAC address!",
};

const char *const kSnmpTexts[] = {
    "(SNMP) Response PDU Too Big!",
    "(SNMP) Variable does not exist!",
    "(SNMP) Cannot modify variable: Bad Value!",
    "(SNMP) Cannot modify object, Read Only!",
    "(SNMP) Cannot perform operation, General Error!",
    "(SNMP) Cannot access variable, No Access!",
    "(SNMP) Cannot create/modify variable, Wrong Type!",
    "(SNMP) Cannot create/set variable, Wrong Length!",
    "(SNMP) Cannot create/set variable, Wrong Encoding!",
    "(SNMP) Cannot create/set variable, Wrong Value!",
    "(SNMP) Cannot create variable, Creation Not Allowed!",
    "(SNMP) Cannot create/set variable, Inconsistent Value!",
    "(SNMP) Cannot create/set variable, Resource Unavailable!",
    "(SNMP) Cannot create/set variable, Commit Failed!",
    "(SNMP) Cannot create/set variable, Undo Failed!",
    "(SNMP) Cannot perform operation, Authorization Error!",
    "(SNMP) Cannot create/set variable, Not Writable!",
    "(SNMP) Cannot create variable, Inconsistent Name!",
};

const char *const kSnmpV3Texts[] = {
    "(SNMPv3) Unsupported Security Model!",
    "(SNMPv3) Message not in Time Window!",
    "(SNMPv3) Received same Message twice!",
    "(SNMPv3) Invalid Message!",
    "(SNMPv3) Invalid EngineID!",
    "(SNMPv3) v3MP not initialized!",
    "(SNMPv3) Parse Error!",
    "(SNMPv3) Received Message with unknown MsgID!",
    "(SNMPv3) Message does not match known message!",
    "(SNMPv3) Community format error!",
    "(SNMPv3) Unknown UserName!",
    "(SNMPv3) Build error!",
    "(SNMPv3) USM: error!",
    "(SNMPv3) Unknown pdu handlers!",
    "(SNMPv3) Unavailable Context!",
    "(SNMPv3) Unknown Context!",
    "(SNMPv3) Report sent!",
};

const char *const kSnmpUsmTexts[] = {
    "(SNMPv3USM) error!",
    "(SNMPv3USM) Configfile write error!",
    "(SNMPv3USM) Unsupported SecurityLevel!",
    "(SNMPv3USM) Unknown SecurityName!",
    "(SNMPv3USM) Encryption error!",
    "(SNMPv3USM) Decryption error!",
    "(SNMPv3USM) Authentication error!",
    "(SNMPv3USM) Authentication failure!",
    "(SNMPv3USM) Parse error!",
    "(SNMPv3USM) Unknown EngineID!",
    "(SNMPv3USM) Message not in TimeWindow!",
    "(SNMPv3USM) Unsupported AuthProtocol!",
    "(SNMPv3USM) Unsupported PrivProtocol!",
    "(SNMPv3USM) Address error!",
};

const char *const kSnmpClassTexts[] = {
    "(SNMPClass) Operation failed!",
    "(SNMPClass) Resource unavailable!",
    "(SNMPClass) Internal error!",
    "(SNMPClass) Unsupported function!",
    "(SNMPClass) SNMP request timed out!",
    "(SNMPClass) Received SNMP Response!",
    "(SNMPClass) Received SNMP Notification (trap or inform)!",
    "(SNMPClass) Closing session with outstanding requests!",
    "(SNMPClass)Unknown error code!",
    "(SNMPClass) Class not valid!",
    "(SNMPClass) Invalid Pdu!",
    "(SNMPClass) Invalid Target!",
    "(SNMPClass) Invalid (null) Callback Function!",
    "(SNMPClass) Invalid Request Id!",
    "(SNMPClass) Invalid Notification Id!",
    "(SNMPClass) SNMP Operation not supported on specified Target!",
    "(SNMPClass) Invalid Object Identifier!",
    "(SNMPClass) Invalid Address!",
    "(SNMPClass) Agent indicates error in SNMP request!",
    "(SNMP Class) Transport is not supported!",
    "(SNMPClass) Transport is in use!",
    "(SNMPClass) Transport operation failed!",
    "(SNMPClass) Blocked Mode Shutdown!",
};

const char *const kKvSnmpTexts[] = {
    "Ok!",
    "Fail to read SNMP variables from file([FILENAME])!",
    "Bad format at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad item type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad syntax at line([LINENO])in SNMP variables file([FILENAME])!",
    "Bad access type at line([LINENO])in SNMP variables file([FILENAME])!",
    "Cannot create the global KvSNMP++ session!",
    "Error when loading SNMP engine boots counter!",
    "Error when saving SNMP engine boots counter!",
    "Invalid IP Address or DNS name!",
    "Can't send get-next command for a SNMP variable list with single value!",
    "Bad SNMP syntax!",
    "Null value in the expression!",
    "Bad SNMP syntax in the expression!",
    "Bad key count of SNMP variable list!",
    "Bad item type of SNMP variable list!",
    "Bad item type of associated SNMP variable list!",
    "Bad syntax of the associated SNMP variable's (partial) data!",
    "Bad value of the associated SNMP variable's (partial) data!",
    "Out of range for the bit(byte) index of the associated SNMP variable's (partial) data!",
    "No reference option list for a SNMP variable's (partial) data associating with a optional visual control!",
    "Bad type of the associated visual control!",
    "Count of the associated visual controls is not enough!",
    "No system start time for the time whose data source is the SNMP variable's (partial) data with syntax timeticks!",
    "Count of the value items for the chart's history data is not enough!",
    "Log database is not connected!",
    "Log database field not found!",
    "Bad syntax for the history chart of log!",
    "Unknown error code!",
};

const char *const kMessageTexts[] = {
    "Get: [ERROR] Request:[VARLIST]. Receive at [TIME].",
    "Set: [ERROR] Request:[VARLIST]. Receive at [TIME].",
};

// One row of kCatalogues. texts points at a built-in table, and count is its entry count, which
// also caps how many entries a file may replace.
struct CatalogueInfo
{
    KvCatalogue catalogue;
    const char *fileName;
    const char *const *texts;
    std::size_t count;
};

// Takes the table by array reference, so N, the entry count, is deduced and cannot drift from the
// table.
template <std::size_t N>
constexpr CatalogueInfo info(KvCatalogue catalogue, const char *fileName,
                             const char *const (&texts)[N])
{
    return CatalogueInfo{catalogue, fileName, texts, N};
}

// Rows must stay in the order of the KvCatalogue values, because indexOf uses the enum value
// directly as the row index here and as the slot index in currentTexts.
const std::array<CatalogueInfo, 7> kCatalogues = {
    info(KvCatalogue::Common, "errmsg/common.err", kCommonTexts),
    info(KvCatalogue::Snmp, "errmsg/snmp.err", kSnmpTexts),
    info(KvCatalogue::SnmpV3, "errmsg/snmpv3.err", kSnmpV3Texts),
    info(KvCatalogue::SnmpUsm, "errmsg/snmpusm.err", kSnmpUsmTexts),
    info(KvCatalogue::SnmpClass, "errmsg/snmpclass.err", kSnmpClassTexts),
    info(KvCatalogue::KvSnmp, "errmsg/kvsnmp.err", kKvSnmpTexts),
    info(KvCatalogue::Messages, "errmsg/snmp.msg", kMessageTexts),
};

// Entry of the kvsnmp catalogue for a code that no entry has.
constexpr std::size_t kUnknownEntry = 28;

std::size_t indexOf(KvCatalogue catalogue)
{
    // A cast value outside the catalogues falls back to row 0, the common catalogue, rather than
    // indexing past the array.
    const auto index = static_cast<std::size_t>(catalogue);
    return index < kCatalogues.size() ? index : 0;
}

std::vector<std::string> builtInTexts(std::size_t index)
{
    const CatalogueInfo &c = kCatalogues[index];
    // Copies every built-in text into fresh strings; entry n lands at index n.
    return std::vector<std::string>(c.texts, c.texts + c.count);
}

std::array<std::vector<std::string>, 7> &currentTexts()
{
    // A function-local static builds this once, on first use. Each slot keeps its built-in size
    // afterwards, since replacement only overwrites existing entries.
    static std::array<std::vector<std::string>, 7> texts = [] {
        std::array<std::vector<std::string>, 7> t;
        for (std::size_t i = 0; i < t.size(); ++i)
            t[i] = builtInTexts(i);
        return t;
    }();
    return texts;
}

} // namespace

std::string CatalogueFileName(KvCatalogue catalogue)
{
    // Returns the stored relative path; for example, KvCatalogue::Snmp gives "errmsg/snmp.err".
    return kCatalogues[indexOf(catalogue)].fileName;
}

const std::vector<std::string> &CatalogueTexts(KvCatalogue catalogue)
{
    return currentTexts()[indexOf(catalogue)];
}

const std::string &CatalogueEntry(KvCatalogue catalogue, std::size_t n)
{
    static const std::string empty;
    const std::vector<std::string> &texts = currentTexts()[indexOf(catalogue)];
    // An entry past the end yields a shared empty string. The returned reference points into the
    // stored catalogue, so it must not be kept across ResetMessageCatalogues, which replaces each
    // vector.
    return n < texts.size() ? texts[n] : empty;
}

void ReplaceCatalogueEntries(KvCatalogue catalogue, std::vector<std::string> texts)
{
    std::vector<std::string> &current = currentTexts()[indexOf(catalogue)];
    // Extra texts beyond the catalogue are dropped, and a short list leaves later entries as they
    // were: three texts for the common catalogue replace entries 0 to 2 only.
    for (std::size_t i = 0; i < texts.size() && i < current.size(); ++i)
        current[i] = std::move(texts[i]);
}

void ResetMessageCatalogues()
{
    // Reassigns each slot from the built-in tables, undoing every replacement.
    for (std::size_t i = 0; i < kCatalogues.size(); ++i)
        currentTexts()[i] = builtInTexts(i);
}

std::string ErrorText(int code)
{
    // Success reads the kvsnmp success text, as every mapping to code 0 does.
    if (code == 0)
        return CatalogueEntry(KvCatalogue::KvSnmp, 0);
    // Codes of -1000 and below, and any positive code, skip the table and read as unknown.
    if (code < 0 && code > -1000) {
        const std::size_t magnitude = static_cast<std::size_t>(-code);
        struct Range
        {
            KvCatalogue catalogue;
            std::size_t base; // code -(base + n) is entry n
            std::size_t first; // lowest entry that has a code of its own
        };
        // first 1 keeps common entry 0 out of reach, since code 0 has already returned the kvsnmp
        // success text; code -n reads common entry n for n from 1 to 25.
        static const Range ranges[] = {
            {KvCatalogue::Common, 0, 1},   {KvCatalogue::Snmp, 101, 0},
            {KvCatalogue::SnmpV3, 201, 0}, {KvCatalogue::SnmpUsm, 301, 0},
            {KvCatalogue::SnmpClass, 401, 0}, {KvCatalogue::KvSnmp, 500, 0},
        };
        // Ranges are tried in order of rising base. A magnitude below a range's start skips it,
        // and one past its last entry falls through to the next range. Example: -405 misses common
        // (n 405) and the SNMP, v3 and USM ranges, then gives SnmpClass entry 4, "(SNMPClass) SNMP
        // request timed out!".
        for (const Range &r : ranges) {
            if (magnitude < r.base + r.first)
                continue;
            const std::size_t n = magnitude - r.base;
            // Sizes never change after the built-in tables, so the ranges follow them. Code -500
            // lands on kvsnmp entry 0, the success text, and -528 on the unknown-code entry.
            if (n < CatalogueTexts(r.catalogue).size())
                return CatalogueEntry(r.catalogue, n);
        }
    }
    // Magnitudes in the gaps between ranges, such as -30 or -150, end here.
    return CatalogueEntry(KvCatalogue::KvSnmp, kUnknownEntry);
}

std::string MessageTemplate(int n)
{
    // A negative number gives an empty template instead of wrapping to a huge index, and a number
    // past the last template gives the empty entry too.
    if (n < 0)
        return std::string();
    return CatalogueEntry(KvCatalogue::Messages, static_cast<std::size_t>(n));
}
