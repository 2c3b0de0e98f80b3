/*
 * Defines the value-to-name tables for the LLDP chassis ID subtype, port ID subtype and admin
 * status, each wrapped in a KvOptionList that a row can use as its option list.
 */
#include "dialogs/lldp/KvLldpOptions.h"

namespace {

// Each table pairs the numeric values with their display names and ends with a {0, nullptr} row.
const KvOptionRow chassisIdSubtypeRows[] = {
    {1, "chassisComponent"}, {2, "interfaceAlias"}, {3, "portComponent"}, {4, "macAddress"},
    {5, "networkAddress"},   {6, "interfaceName"},  {7, "local"},         {0, nullptr},
};

const KvOptionRow portIdSubtypeRows[] = {
    {1, "interfaceAlias"}, {2, "portComponent"},  {3, "macAddress"}, {4, "networkAddress"},
    {5, "interfaceName"},  {6, "agentCircuitId"}, {7, "local"},      {0, nullptr},
};

const KvOptionRow adminStatusRows[] = {
    {1, "txOnly"}, {2, "rxOnly"}, {3, "txAndRx"}, {4, "disabled"}, {0, nullptr},
};

} // namespace

namespace KvLldpOptions {
const KvOptionList ChassisIdSubtype(chassisIdSubtypeRows);
const KvOptionList PortIdSubtype(portIdSubtypeRows);
const KvOptionList AdminStatus(adminStatusRows);
} // namespace KvLldpOptions
