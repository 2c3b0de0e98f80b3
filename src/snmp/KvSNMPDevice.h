#pragma once

#include <string>

// Address and port of an SNMP agent.
struct KvSNMPDevice
{
    std::string address;
    unsigned short port = 161;
};
