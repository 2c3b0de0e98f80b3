/*
 * Maps the syntax codes, access bits and list kinds to their names. Each map is a static row array
 * ended by a {0, nullptr} row. On first call, each map is wrapped in a function-local static
 * KvOptionList that lives for the rest of the run.
 */
#include "snmp/KvSNMPVarDesc.h"

#include "support/KvOptionList.h"

namespace {

// The codes and names match the KvSyntax constants, including the "guage" spelling.
const KvOptionRow kSyntaxNameRows[] = {
    {1, "boolean"},      {2, "integer"},      {3, "bitstr"},      {4, "octetstr"},
    {5, "null"},         {6, "objectid"},     {64, "ipaddress"},  {65, "counter"},
    {66, "guage"},       {67, "timeticks"},   {68, "opaque"},     {69, "nsapaddr"},
    {70, "counter64"},   {71, "uinteger"},    {72, "double"},     {73, "macaddress"},
    {74, "datetime"},    {75, "bcdatetime"},  {76, "displaystr"}, {77, "ipv6address"},
    {78, "bitlist"},     {81, "inetaddress"}, {193, "bool8"},     {194, "int8"},
    {195, "uint8"},      {196, "bool16"},     {197, "int16"},     {198, "uint16"},
    {0, nullptr},
};

// Only readwrite (0x06) combines bits; it is readonly together with writeonly.
const KvOptionRow kAccessNameRows[] = {
    {0x01, "notaccess"}, {0x02, "readonly"}, {0x04, "writeonly"}, {0x06, "readwrite"},
    {0x08, "derived"},   {0x10, "hidden"},   {0x20, "invalid"},   {0x40, "implied"},
    {0, nullptr},
};

const KvOptionRow kKindNameRows[] = {
    {SVT_SV, "SVT_SV"}, {MVT_SV, "MVT_SV"}, {MVT_FMV, "MVT_FMV"}, {MVT_UMV, "MVT_UMV"},
    {0, nullptr},
};

} // namespace

const KvOptionList &KvSyntaxNames()
{
    static const KvOptionList list(kSyntaxNameRows);
    return list;
}

const KvOptionList &KvAccessNames()
{
    static const KvOptionList list(kAccessNameRows);
    return list;
}

const KvOptionList &KvKindNames()
{
    static const KvOptionList list(kKindNameRows);
    return list;
}
