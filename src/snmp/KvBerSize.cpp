/*
 * Counts the bytes that BER encoding gives SNMP variable bindings without encoding them. A binding
 * is a SEQUENCE that holds an OID TLV and a value TLV. The helpers count each value type's content
 * octets, and tlv adds a one-octet tag and the length octets. KvBerBindingsSize adds up the
 * bindings of a net-snmp list.
 */
#include "snmp/KvBerSize.h"

// Lengths of BER: a definite length takes one octet below 128, else one
// octet more than the octets of the number.

namespace {

std::size_t lengthOfLength(std::size_t length)
{
    // Long form adds the octets of the length: 300 (0x12c) takes 3, 0x82 0x01 0x2c.
    return length < 0x80 ? 1 : length < 0x100 ? 2 : length < 0x10000 ? 3 : 4;
}

std::size_t tlv(std::size_t content)
{
    return 1 + lengthOfLength(content) + content;
}

// Seven bits per octet: 200 takes 2, 16383 takes 2, 16384 takes 3.
std::size_t subidentifier(unsigned long value)
{
    std::size_t n = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++n;
    }
    return n;
}

std::size_t oidContent(const oid *name, std::size_t length)
{
    if (length < 2)
        return length ? subidentifier(name[0] * 40) : 0;
    std::size_t n = subidentifier(name[0] * 40 + name[1]);
    for (std::size_t k = 2; k < length; ++k)
        n += subidentifier(name[k]);
    return n;
}

// Two's complement without redundant leading octets.
std::size_t signedContent(long long value)
{
    std::size_t n = 1;
    // The sign must survive in the top bit, so 200 takes 2 octets (0x00 0xc8) and -128 takes 1.
    while (n < 9 && (value > 127 || value < -128)) {
        value >>= 8;
        ++n;
    }
    return n;
}

std::size_t unsignedContent(unsigned long long value)
{
    std::size_t n = 1;
    while (value > 127) {
        value >>= 8;
        ++n;
    }
    return n;
}

} // namespace

std::size_t KvBerBindingSize(const netsnmp_variable_list *v)
{
    std::size_t value = 0;
    switch (v->type) {
    case ASN_INTEGER:
        // A binding without a value pointer counts one content octet.
        value = v->val.integer ? signedContent(*v->val.integer) : 1;
        break;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
    case ASN_UINTEGER:
        // These types are 32-bit, hence the mask; 4294967295 takes 5 octets, with a leading zero
        // keeping it positive.
        value = v->val.integer ? unsignedContent(static_cast<unsigned long>(*v->val.integer) & 0xffffffffUL) : 1;
        break;
    case ASN_COUNTER64:
        value = v->val.counter64
            ? unsignedContent((static_cast<unsigned long long>(v->val.counter64->high) << 32)
                              | (v->val.counter64->low & 0xffffffffUL))
            : 1;
        break;
    case ASN_OBJECT_ID:
        // val_len is in bytes, so dividing by sizeof(oid) gives the sub-identifier count.
        value = v->val.objid ? oidContent(v->val.objid, v->val_len / sizeof(oid)) : 0;
        break;
    case ASN_NULL:
    case SNMP_NOSUCHOBJECT:
    case SNMP_NOSUCHINSTANCE:
    case SNMP_ENDOFMIBVIEW:
        value = 0;
        break;
    default:
        // Strings, addresses and other octet types carry val_len octets as they are.
        value = v->val_len;
        break;
    }
    return KvBerBindingSize(v->name, v->name_length, value);
}

std::size_t KvBerBindingSize(const oid *name, std::size_t length, std::size_t valueLength)
{
    // For 1.3.6.1.2.1.1.3.0 (8 content octets, TLV 10) with integer 200 (content 2, TLV 4), the
    // SEQUENCE holds 14 and the binding takes 16.
    return tlv(tlv(oidContent(name, length)) + tlv(valueLength));
}

std::size_t KvBerBindingsSize(const netsnmp_variable_list *list)
{
    std::size_t total = 0;
    for (const netsnmp_variable_list *v = list; v; v = v->next_variable)
        total += KvBerBindingSize(v);
    return total;
}
