/*
 * Builds SNMP messages by hand: each helper encodes its content octets and wraps them with
 * KvBerTlv.
 */
#include "common/KvTestBer.h"

#include <QStringList>

QByteArray KvBerTlv(char type, const QByteArray &content)
{
    QByteArray out(1, type);
    const qsizetype length = content.size();
    if (length < 0x80) {
        out += char(length);
    } else {
        QByteArray octets;
        for (qsizetype rest = length; rest > 0; rest >>= 8)
            octets.prepend(char(rest & 0xFF));
        out += char(0x80 | octets.size());
        out += octets;
    }
    return out + content;
}

QByteArray KvBerInteger(qint64 value)
{
    QByteArray octets;
    // Stops once only sign extension remains. 128 then gains a leading 00, -129 a leading FF, and
    // 0 stays one 00 octet.
    do {
        octets.prepend(char(value & 0xFF));
        value >>= 8;
    } while (value != 0 && value != -1);
    // The sign bit of the first octet must agree with the sign.
    if ((value == 0) != ((octets.front() & 0x80) == 0))
        octets.prepend(char(value == 0 ? 0 : 0xFF));
    return KvBerTlv(0x02, octets);
}

QByteArray KvBerOid(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // The first two arcs share one octet as 40*first+second (1.3 gives 43). Later arcs go base 128
    // with the high bit on all but the last octet, so 32473 becomes 81 FD 59.
    QByteArray octets(1, char(parts.value(0).toUInt() * 40 + parts.value(1).toUInt()));
    for (qsizetype i = 2; i < parts.size(); ++i) {
        quint32 value = parts[i].toUInt();
        QByteArray sub(1, char(value & 0x7F));
        while (value >>= 7)
            sub.prepend(char(0x80 | (value & 0x7F)));
        octets += sub;
    }
    return KvBerTlv(0x06, octets);
}

QByteArray KvBerSetInteger(qint32 requestId, const QString &oid, qint64 value, const QByteArray &community)
{
    const QByteArray binding = KvBerTlv(0x30, KvBerOid(oid) + KvBerInteger(value));
    // Zero error status and index, then a list of the one binding.
    const QByteArray pdu = KvBerTlv(char(0xA3), KvBerInteger(requestId) + KvBerInteger(0) + KvBerInteger(0)
                                                    + KvBerTlv(0x30, binding));
    return KvBerTlv(0x30, KvBerInteger(1) + KvBerTlv(0x04, community) + pdu);
}
