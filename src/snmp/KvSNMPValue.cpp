/*
 * Builds KvSNMPValue objects through factory functions that set the type tag and exactly one
 * payload field, and answers type checks and text descriptions from that tag. Each factory keeps
 * its value inside its family: Exception falls back to NULL and Unsigned32 falls back to Gauge32.
 * INTEGER shares the 64-bit number field with the unsigned types, so integer() and unsignedValue()
 * read the same storage. Describe relies on TypeName, isNumber and isOctets to choose how to print
 * the payload.
 */
#include "snmp/KvSNMPValue.h"

#include "support/KvHex.h"

#include <utility>

KvSNMPValue KvSNMPValue::Exception(Type type)
{
    KvSNMPValue v;
    // Any other type leaves the default-constructed NULL value unchanged.
    if (type == Type::NoSuchObject || type == Type::NoSuchInstance || type == Type::EndOfMibView)
        v.m_type = type;
    return v;
}

KvSNMPValue KvSNMPValue::Integer(int32_t value)
{
    KvSNMPValue v;
    v.m_type = Type::Integer;
    // The value is stored as its 32-bit pattern, not sign-extended: -1 becomes 0xFFFFFFFF, so
    // unsignedValue() returns 4294967295 and equality compares that pattern.
    v.m_number = static_cast<uint32_t>(value);
    return v;
}

KvSNMPValue KvSNMPValue::Unsigned32(Type type, uint32_t value)
{
    KvSNMPValue v;
    switch (type) {
    case Type::Counter32:
    case Type::Gauge32:
    case Type::TimeTicks:
    case Type::UInteger32:
        v.m_type = type;
        break;
    default:
        // An unknown type still keeps the number; only the tag becomes Gauge32.
        v.m_type = Type::Gauge32;
        break;
    }
    v.m_number = value;
    return v;
}

KvSNMPValue KvSNMPValue::Counter64(uint64_t value)
{
    KvSNMPValue v;
    v.m_type = Type::Counter64;
    v.m_number = value;
    return v;
}

KvSNMPValue KvSNMPValue::OctetString(std::vector<uint8_t> octets)
{
    KvSNMPValue v;
    v.m_type = Type::OctetString;
    v.m_octets = std::move(octets);
    return v;
}

KvSNMPValue KvSNMPValue::OctetString(const std::string &characters)
{
    return OctetString(std::vector<uint8_t>(characters.begin(), characters.end()));
}

KvSNMPValue KvSNMPValue::Opaque(std::vector<uint8_t> octets)
{
    KvSNMPValue v;
    v.m_type = Type::Opaque;
    v.m_octets = std::move(octets);
    return v;
}

KvSNMPValue KvSNMPValue::IpAddress(const std::vector<uint8_t> &octets)
{
    KvSNMPValue v;
    v.m_type = Type::IpAddress;
    v.m_octets = octets;
    // Shorter input is padded with zeros and longer input is cut: {10, 0} becomes 10.0.0.0.
    v.m_octets.resize(4, 0);
    return v;
}

KvSNMPValue KvSNMPValue::ObjectId(std::vector<uint32_t> components)
{
    KvSNMPValue v;
    v.m_type = Type::ObjectId;
    v.m_oid = std::move(components);
    return v;
}

bool KvSNMPValue::carriesNoValue() const
{
    return m_type == Type::Null || m_type == Type::NoSuchObject
        || m_type == Type::NoSuchInstance || m_type == Type::EndOfMibView;
}

bool KvSNMPValue::isNumber() const
{
    switch (m_type) {
    case Type::Integer:
    case Type::Counter32:
    case Type::Gauge32:
    case Type::TimeTicks:
    case Type::UInteger32:
    case Type::Counter64:
        return true;
    default:
        return false;
    }
}

bool KvSNMPValue::isOctets() const
{
    return m_type == Type::OctetString || m_type == Type::Opaque || m_type == Type::IpAddress;
}

int32_t KvSNMPValue::integer() const
{
    // The value is cut to its low 32 bits before the signed reinterpretation: a Counter64 of
    // 5000000000 (0x12A05F200) gives 0x2A05F200, which is 705032704.
    return static_cast<int32_t>(static_cast<uint32_t>(m_number));
}

uint64_t KvSNMPValue::unsignedValue() const
{
    return m_number;
}

const char *KvSNMPValue::TypeName(Type type)
{
    switch (type) {
    case Type::Integer: return "INTEGER";
    case Type::OctetString: return "OCTET STRING";
    case Type::Null: return "NULL";
    case Type::ObjectId: return "OBJECT IDENTIFIER";
    case Type::IpAddress: return "IpAddress";
    case Type::Counter32: return "Counter32";
    case Type::Gauge32: return "Gauge32";
    case Type::TimeTicks: return "TimeTicks";
    case Type::Opaque: return "Opaque";
    case Type::Counter64: return "Counter64";
    case Type::UInteger32: return "UInteger32";
    case Type::NoSuchObject: return "noSuchObject";
    case Type::NoSuchInstance: return "noSuchInstance";
    case Type::EndOfMibView: return "endOfMibView";
    }
    // This is reached only for a tag outside the enumerators, such as one produced by a cast.
    return "?";
}

std::string KvSNMPValue::Describe() const
{
    std::string text = TypeName(m_type);
    // INTEGER must go through integer() so that its sign prints, while the other numbers print
    // m_number directly. NULL and the exception values get only their name.
    if (m_type == Type::Integer) {
        text += ' ' + std::to_string(integer());
    } else if (isNumber()) {
        text += ' ' + std::to_string(m_number);
    } else if (isOctets()) {
        text += ' ' + HexText(m_octets);
    } else if (m_type == Type::ObjectId) {
        text += ' ';
        for (std::size_t k = 0; k < m_oid.size(); ++k)
            text += (k ? "." : "") + std::to_string(m_oid[k]);
    }
    return text;
}
