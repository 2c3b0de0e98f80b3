#pragma once

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>

#include <cstddef>

// Encoded (BER) sizes of variable bindings, as they travel in a message:
// what an answer of the agent costs in bytes. No Qt, so that the simulator
// measures its answers the same way.

// One binding: its SEQUENCE with the OID and the value.
std::size_t KvBerBindingSize(const netsnmp_variable_list *binding);
// Every binding of a list.
std::size_t KvBerBindingsSize(const netsnmp_variable_list *list);
// A binding of the OID name with a value of valueLength content octets.
std::size_t KvBerBindingSize(const oid *name, std::size_t length, std::size_t valueLength);
