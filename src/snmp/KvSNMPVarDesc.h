#pragma once

#include <cstdint>

class KvOptionList;

// Descriptor row of a managed object (a scalar or a table column) and the
// codes it uses. Descriptor tables are static arrays of these rows ending in a
// row whose oid is null.
struct KvSNMPVarDesc
{
    // Dotted OID without instance part; " " marks an index column that has no
    // OID of its own. Null only in the terminator row.
    const char *oid;
    const char *label;
    uint32_t syntax;                 // KvSyntax code
    uint32_t access;                 // KvAccess bits
    const KvOptionList *options;     // enumeration labels, or null; not owned
    const char *readFormula;         // computed after every read, or null
    const char *writeFormula;        // computed before every write, or null
    const char *spareText;           // carried along, never read
    const char *initialValue;        // initial value text, or null (empty)
    const char *initialInstance;     // initial instance OID, or null (empty)
};

// Syntax codes: the ASN.1 tag of the SMI type where one exists, else the
// system's own. 193-198 name parts of a packed value only.
namespace KvSyntax {
constexpr uint32_t boolean = 1;
constexpr uint32_t integer = 2;
constexpr uint32_t bitstr = 3;
constexpr uint32_t octetstr = 4;
constexpr uint32_t null = 5;
constexpr uint32_t objectid = 6;
constexpr uint32_t ipaddress = 64;
constexpr uint32_t counter = 65;
constexpr uint32_t guage = 66;       // sic: the framework's own spelling
constexpr uint32_t timeticks = 67;
constexpr uint32_t opaque = 68;
constexpr uint32_t nsapaddr = 69;
constexpr uint32_t counter64 = 70;
constexpr uint32_t uinteger = 71;
constexpr uint32_t double_ = 72;     // name "double" (a C++ keyword)
constexpr uint32_t macaddress = 73;
constexpr uint32_t datetime = 74;
constexpr uint32_t bcdatetime = 75;
constexpr uint32_t displaystr = 76;
constexpr uint32_t ipv6address = 77;
constexpr uint32_t bitlist = 78;
constexpr uint32_t inetaddress = 81;
constexpr uint32_t bool8 = 193;
constexpr uint32_t int8 = 194;
constexpr uint32_t uint8 = 195;
constexpr uint32_t bool16 = 196;
constexpr uint32_t int16 = 197;
constexpr uint32_t uint16 = 198;
} // namespace KvSyntax

// Access bits of a descriptor row.
namespace KvAccess {
constexpr uint32_t notaccess = 0x01;  // index column, value only from the instance OID
constexpr uint32_t readonly = 0x02;   // fetched by GET / GET-NEXT
constexpr uint32_t writeonly = 0x04;  // sent by SET
constexpr uint32_t readwrite = 0x06;
constexpr uint32_t derived = 0x08;    // shown, not fetched (read formula)
constexpr uint32_t hidden = 0x10;     // fetched, not shown
constexpr uint32_t invalid = 0x20;    // in no request, not shown (set at run time)
constexpr uint32_t implied = 0x40;    // last index, encoded without length prefix
} // namespace KvAccess

// Descriptor rows, for tables that stay plain constexpr data.
constexpr KvSNMPVarDesc KvRow(const char *oid, const char *label, uint32_t syntax, uint32_t access,
                              const KvOptionList *options = nullptr)
{
    return KvSNMPVarDesc{oid, label, syntax, access, options, nullptr, nullptr, nullptr, nullptr, nullptr};
}
// An index row whose value comes only from the instance OID.
constexpr KvSNMPVarDesc KvIndexRow(const char *label, uint32_t syntax, uint32_t access = KvAccess::notaccess,
                                   const KvOptionList *options = nullptr)
{
    return KvRow(" ", label, syntax, access, options);
}
constexpr KvSNMPVarDesc KvEndRows()
{
    return KvRow(nullptr, nullptr, 0, 0);
}

// What a variable list describes.
enum KvListKind : uint8_t {
    SVT_SV = 0,   // scalar group: oid[.instance].0
    MVT_SV = 1,   // single instance: oid.instance
    MVT_FMV = 2,  // table, mostly read
    MVT_UMV = 3,  // table, edited
};

// Start-up option lists mapping codes to their names ("integer", "readwrite",
// "SVT_SV" ...). Built on first use and kept for the whole run.
const KvOptionList &KvSyntaxNames();
const KvOptionList &KvAccessNames();
const KvOptionList &KvKindNames();
