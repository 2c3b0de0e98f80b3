#pragma once

#include <QByteArray>
#include <QString>

// Hand-made SNMP messages for floods and raw datagrams, where running a tool
// per request would be far too slow.

// BER type-length-value.
QByteArray KvBerTlv(char type, const QByteArray &content);
QByteArray KvBerInteger(qint64 value);
// A dotted numeric OID ("1.3.6.1.2.1.1.5.0").
QByteArray KvBerOid(const QString &text);
// An SNMPv2c SET request of one INTEGER binding.
QByteArray KvBerSetInteger(qint32 requestId, const QString &oid, qint64 value, const QByteArray &community);
