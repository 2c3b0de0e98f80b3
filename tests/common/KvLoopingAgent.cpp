/*
 * Writes a per-instance shell script that answers net-snmp pass requests for the looping column,
 * then registers it with an snmpd agent and starts that agent.
 */
#include "common/KvLoopingAgent.h"

#include <QFile>

KvLoopingAgent::KvLoopingAgent(const QString &mode)
    : m_mode(mode)
{
}

bool KvLoopingAgent::start()
{
    const QString script = m_dir.filePath(QStringLiteral("loop.sh"));
    QFile file(script);
    if (!m_dir.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    // Only GETNEXT (-n) gets an answer. n is the first arc after the column, or 0 outside it, so
    // GETNEXT of Column.2.5 returns Column.3 with integer 3. From row 3 on, the mode picks the
    // next OID.
    file.write(QStringLiteral("#!/bin/sh\n"
                              "[ \"$1\" = -n ] || exit 0\n"
                              "base=.%1\n"
                              "case \"$2\" in $base.*) n=${2#$base.}; n=${n%%.*};; *) n=0;; esac\n"
                              "if [ $n -ge 3 ]; then\n"
                              "  case %2 in\n"
                              "  loop) echo $base.1;;\n"
                              "  back) echo .1.3.6.1.4.1.32473.96.1.1.1.7;;\n"
                              "  zero) echo .0.0;;\n"
                              "  same) echo $base.3;;\n"
                              "  *) exit 0;;\n"
                              "  esac\n"
                              "elif [ $n -lt 10 ]; then echo $base.$((n + 1)); else exit 0; fi\n"
                              "echo integer; echo $((n + 1))\n")
                   .arg(QString::fromLatin1(Column), m_mode)
                   .toUtf8());
    // The script is closed and made executable before the agent can run it.
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    m_agent.addConfig(QStringLiteral("pass .1.3.6.1.4.1.32473.96 ") + script + '\n');
    return m_agent.start();
}
