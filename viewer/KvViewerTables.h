#pragma once

#include "snmp/KvSNMPVarDesc.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The tables and groups of the table viewer (`qsx-viewer`, `qsxctl table`):
// standard MIB-II, IF-MIB, EtherLike-MIB, RMON and BRIDGE-MIB objects as
// descriptor rows, one entry per viewer switch ("/TMIB_IFTable" names the
// entry "MIB_IFTable").

// A pair of counter rows of one part: where the agent gives the wide
// (Counter64) row a value, the narrow row shows it, and its rate follows it.
struct KvViewerWidePair
{
    int narrow;
    int wide;
};

// One list of an entry (an entry with several shows them on tabs).
struct KvViewerPart
{
    const char *caption;                 // tab caption
    const KvSNMPVarDesc *rows;           // descriptor rows, ending in KvEndRows()
    uint8_t kind;                        // SVT_SV (a group: one line per object) or MVT_FMV
    int32_t indexCount;                  // index rows at the start of a table's rows
    bool rates = true;                   // counters get a rate column
    std::span<const KvViewerWidePair> wide = {};
    // Read instead when the agent has no row of this table.
    const KvViewerPart *fallback = nullptr;
};

struct KvViewerTable
{
    const char *name;                    // the viewer switch without "/T"
    const char *title;                   // window title: the menu entry's caption
    std::span<const KvViewerPart> parts;
    // 64-bit counters: read with SNMPv2c when the launch asks for SNMPv1.
    bool snmpV2c = false;
};

// The 17 entries in menu order.
std::span<const KvViewerTable *const> KvViewerTables();
// The entry of a name ("MIB_IFTable") or of its switch ("/TMIB_IFTable"); null when unknown.
const KvViewerTable *KvFindViewerTable(std::string_view name);
// The program a name belongs to: its text up to the first "_" ("MIB", "Rmon" ...).
std::string KvViewerProgramOf(std::string_view name);
// The five program names, "MIB", "IFMib", "EthernetLike", "Rmon" and "Bridge".
std::span<const char *const> KvViewerProgramNames();
// Whether a row is a counter whose rate the viewer shows.
bool KvIsCounterSyntax(uint32_t syntax);
