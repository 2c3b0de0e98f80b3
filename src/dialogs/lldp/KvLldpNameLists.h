#pragma once

#include "binding/KvSNMPRequest2Edits.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

// LLDP shows its one-octet BITS values (the transmitted TLVs, the system
// capabilities) as lists of names: " Port Description,System Name".

// One bit of a set and its name.
struct KvLldpBitName
{
    uint8_t mask;
    const char *name;
};

namespace KvLldpNames {

// The basic TLVs a port transmits.
extern const std::span<const KvLldpBitName> BasicTlvs;
// The capabilities of a system (local and remote, supported and enabled).
extern const std::span<const KvLldpBitName> Capabilities;

} // namespace KvLldpNames

// The names of the bits set in a value's hexadecimal text, in the set's
// order: one space, then the names separated by ","; " " when none is set.
// A value of more than one octet counts by its first octet; "(NULL)" and
// "(NOTDONE)" stay as they are.
std::string KvLldpNameList(const std::string &hex, std::span<const KvLldpBitName> set);
// The same for the octet itself.
std::string KvLldpNameList(unsigned octet, std::span<const KvLldpBitName> set);
// The other way: every name found in the text sets its bit; the hexadecimal
// digits of the octet without leading zeros ("0" when no name is found).
std::string KvLldpNameListValue(const std::string &text, std::span<const KvLldpBitName> set);

// A table binding whose list shows BITS columns as their name lists.
class KvLldpNameListBinding : public KvSNMPRequest2Edits
{
public:
    KvLldpNameListBinding(QWidget *form, std::initializer_list<int> columns, std::span<const KvLldpBitName> names);

    // The first (in most tables the only) such column.
    int Column() const { return m_columns.front(); }
    std::span<const KvLldpBitName> Names() const { return m_names; }

protected:
    void RowArrived() override;

private:
    std::vector<int> m_columns;
    std::span<const KvLldpBitName> m_names;
};
