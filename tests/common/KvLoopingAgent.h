#pragma once

#include "common/SnmpdAgent.h"

#include <QString>
#include <QTemporaryDir>

// net-snmp's agent serving one column of ten rows (row k has the value k)
// under Column through a script that, after row 3, answers as mode says:
// "loop" row 1 again, "back" an OID before the column, "zero" 0.0, "same"
// row 3 again, "end" nothing (the column ends there). Community "public".
class KvLoopingAgent
{
public:
    static constexpr const char *Column = "1.3.6.1.4.1.32473.96.1.1.2";

    explicit KvLoopingAgent(const QString &mode);

    bool start();
    unsigned short port() const { return m_agent.port(); }
    QString errorText() const { return m_agent.errorText(); }

private:
    QTemporaryDir m_dir;
    SnmpdAgent m_agent;
    QString m_mode;
};
