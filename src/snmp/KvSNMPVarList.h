#pragma once

#include "snmp/KvSNMPVarDesc.h"

#include <cstdint>
#include <string>
#include <vector>

// Run-time row of a variable list: own copies of the descriptor's texts, the
// shared option list, and the object's current value and instance.
struct KvSNMPVarRow
{
    std::string oid;
    std::string label;
    uint32_t syntax = 0;
    uint32_t access = 0;
    const KvOptionList *options = nullptr;  // shared, not owned
    std::string readFormula;                // empty: none
    std::string writeFormula;               // empty: none
    std::string spareText;                  // empty: none
    // Display text of the value (see KvSNMPConvert.h), "(NOTDONE)" when the last
    // table step found no instance of this column, "(NULL)" for no value.
    std::string value;
    // Full dotted OID of the instance last read; the cursor of a table walk.
    std::string instance;
};

// The rows a request reads and writes, built from a descriptor table.
//
// OIDs of row i: BaseOid(i) is the row's oid, followed by "." and the list's
// instance suffix when that is not empty. Reads use RequestOid(i) (kind 0:
// BaseOid ".0"; kind 1 and tables: BaseOid, where a table column walk starts);
// a SET of one table row uses WriteOid(i, indexSuffix).
class KvSNMPVarList
{
public:
    KvSNMPVarList();
    // Rows from a descriptor table (null or terminator-first: no rows).
    KvSNMPVarList(const KvSNMPVarDesc *table, uint8_t kind, int32_t indexCount);
    // Empty list, then assignment (so the copy's instance is empty).
    KvSNMPVarList(const KvSNMPVarList &other);
    // Replaces kind, indexCount, title and rows with deep copies of other's;
    // keeps this list's instance suffix.
    KvSNMPVarList &operator=(const KvSNMPVarList &other);

    // Appends one row per descriptor up to the terminator; null changes nothing.
    void AppendTable(const KvSNMPVarDesc *table);
    // Appends one row built from texts; value and instance start empty.
    // Returns the new row's number.
    int AppendRow(const std::string &oid, const std::string &label, uint32_t syntax,
                  uint32_t access, const KvOptionList *options = nullptr,
                  const std::string &readFormula = {}, const std::string &writeFormula = {},
                  const std::string &spareText = {});
    // Rewrites every row's oid to oid "." suffix.
    void AppendInstance(const std::string &suffix);

    // Row i; raises KvException when i is not below Count().
    KvSNMPVarRow &Row(int i);
    const KvSNMPVarRow &Row(int i) const;
    int Count() const;
    void Clear();

    // Predicates on row i (each raises like Row for a bad i). The invalid bit
    // makes IsRead, IsEditable and IsShownColumn false.
    bool IsRead(int i) const;          // readonly bit
    bool IsEditable(int i) const;      // writeonly bit, or an index row of a table
    bool IsShownColumn(int i) const;   // not hidden, and notaccess/derived/readonly
    bool IsHiddenColumn(int i) const;  // access exactly writeonly, or invalid/hidden bit
    bool IsImplied(int i) const;       // implied bit
    // Row i is one of the leading index rows of a table list (kind 2 or 3).
    bool IsIndexRow(int i) const;
    bool IsTable() const { return kind == MVT_FMV || kind == MVT_UMV; }
    int ShownCount() const;
    int HiddenCount() const;

    std::string BaseOid(int i) const;
    // OID that a GET (kinds 0, 1) or the first GET-NEXT of a column walk
    // (kinds 2, 3) asks for. Raises -515 for a kind outside 0 to 3.
    std::string RequestOid(int i) const;
    // OID that a SET of row i uses; indexSuffix is used by kinds 2 and 3 only.
    // Raises -515 for a kind outside 0 to 3.
    std::string WriteOid(int i, const std::string &indexSuffix) const;

    std::string instance;     // instance suffix set by the owner; kept by assignment
    int32_t indexCount = 0;   // leading index rows of a table list
    uint8_t kind = SVT_SV;    // KvListKind
    std::string title;        // name shown in status lines

private:
    std::vector<KvSNMPVarRow> m_rows;
};
