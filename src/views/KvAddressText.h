#pragma once

#include <cstdint>
#include <string>

// The readable form of an address that a cell or field shows as the engine
// renders it: a MAC address as six colon-separated pairs (00:1A:2B:3C:4D:5E),
// an IPv4 address held in an octet string as dotted decimal (10.90.90.10)
// and an IPv6 address in its compressed form (fe80::21a:2bff:fe3c:4d5e).
// A value is taken for an address by its syntax (MAC address, IPv6 address)
// or, for plain octet strings, by its length together with a label that
// names an address. Empty when the text is no address or already reads so.
std::string KvReadableAddress(uint32_t syntax, const std::string &label, const std::string &text);
