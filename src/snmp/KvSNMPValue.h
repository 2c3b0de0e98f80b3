#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The value of one variable binding, independent of the SNMP library: the
// SMI type tag and its payload (a number, octets or OID components).
class KvSNMPValue
{
public:
    // ASN.1 / SMI tags; the last three are the SNMPv2 exception values.
    enum class Type : uint8_t {
        Integer = 0x02,
        OctetString = 0x04,
        Null = 0x05,
        ObjectId = 0x06,
        IpAddress = 0x40,
        Counter32 = 0x41,
        Gauge32 = 0x42,
        TimeTicks = 0x43,
        Opaque = 0x44,
        Counter64 = 0x46,
        UInteger32 = 0x47,
        NoSuchObject = 0x80,
        NoSuchInstance = 0x81,
        EndOfMibView = 0x82,
    };

    // NULL.
    KvSNMPValue() = default;

    static KvSNMPValue Null() { return {}; }
    // NoSuchObject, NoSuchInstance or EndOfMibView (any other type gives NULL).
    static KvSNMPValue Exception(Type type);
    static KvSNMPValue Integer(int32_t value);
    // Counter32, Gauge32, TimeTicks or UInteger32 (any other type gives Gauge32).
    static KvSNMPValue Unsigned32(Type type, uint32_t value);
    static KvSNMPValue Counter64(uint64_t value);
    static KvSNMPValue OctetString(std::vector<uint8_t> octets);
    static KvSNMPValue OctetString(const std::string &characters);
    static KvSNMPValue Opaque(std::vector<uint8_t> octets);
    // Four octets, network order.
    static KvSNMPValue IpAddress(const std::vector<uint8_t> &octets);
    static KvSNMPValue ObjectId(std::vector<uint32_t> components);

    Type type() const { return m_type; }
    // NULL or an exception value.
    bool carriesNoValue() const;
    // Integer, Counter32, Gauge32, TimeTicks, UInteger32, Counter64.
    bool isNumber() const;
    // OctetString, Opaque, IpAddress.
    bool isOctets() const;

    // INTEGER's value; for the unsigned types their value cut to 32 bits.
    int32_t integer() const;
    // Value of the unsigned types; an INTEGER's value as unsigned 32 bits.
    uint64_t unsignedValue() const;
    const std::vector<uint8_t> &octets() const { return m_octets; }
    const std::vector<uint32_t> &oid() const { return m_oid; }

    bool operator==(const KvSNMPValue &other) const = default;

    // "INTEGER", "OCTET STRING", "noSuchInstance" ...
    static const char *TypeName(Type type);
    // Type and payload as text, for messages and test output.
    std::string Describe() const;

private:
    Type m_type = Type::Null;
    uint64_t m_number = 0;  // INTEGER stored as its 32-bit two's complement
    std::vector<uint8_t> m_octets;
    std::vector<uint32_t> m_oid;
};
