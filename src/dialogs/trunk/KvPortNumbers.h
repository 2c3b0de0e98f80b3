#pragma once

#include <QString>

// Port numbers of the device: 64 per unit, global = port + 64 x (unit - 1).
namespace KvPortNumbers {
inline constexpr int PerUnit = 64;

inline int Global(int unit, int port)
{
    return port + PerUnit * (unit - 1);
}

// The port within its unit of a global number ("0" for 0; the last port of
// a unit is 64, not 0).
inline QString PortText(int global)
{
    if (global == 0)
        return QStringLiteral("0");
    const int rest = global % PerUnit;
    return QString::number(rest != 0 ? rest : PerUnit);
}
} // namespace KvPortNumbers
