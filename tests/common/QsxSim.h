#pragma once

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Test fixture: runs the simulated switch (build/sim/qsx-sim) on a free
// loopback port and runs net-snmp's command-line tools against it.
class QsxSim
{
public:
    struct ToolResult
    {
        int exitCode = -1;   // -1: crashed or timed out
        QString output;      // standard output
        QString errorOutput; // standard error
    };

    // Default credentials of the simulator.
    static QStringList v1(const QString &community = QStringLiteral("tarnup"));
    static QStringList v2c(const QString &community = QStringLiteral("tarnup"));
    static QStringList v3Md5Des();   // authPriv user "simmd5"
    static QStringList v3ShaAes();   // authPriv user "simpriv"
    static QStringList v3AuthNoPriv(); // authNoPriv user "simauth"
    static QStringList v3(const QString &user, const QString &authProtocol, const QString &authPassword,
                          const QString &privProtocol = {}, const QString &privPassword = {});

    QsxSim();
    ~QsxSim();
    QsxSim(const QsxSim &) = delete;
    QsxSim &operator=(const QsxSim &) = delete;

    // Starts qsx-sim with "--port 0" and `options`; false (see lastError()) when
    // it does not report its port within the time-out.
    bool start(const QStringList &options = {}, int timeoutMs = 10000);
    // Sends SIGTERM and waits; the exit code, or -1 when it crashed or hung.
    int stop(int timeoutMs = 5000);
    // Sends SIGKILL and waits: the simulator gets no chance to clean up.
    void kill();
    bool isRunning() const;
    qint64 processId() const; // 0 when not running
    quint16 port() const { return m_port; }
    QString target() const; // "udp:127.0.0.1:PORT", the agent argument of the tools
    QString lastError() const { return m_lastError; }
    QString simErrorOutput() const; // what qsx-sim wrote to standard error so far

    // Runs /usr/bin/<tool> as: tool -On -t 1 -r 1 OPTIONS target ARGUMENTS.
    // Later options override earlier ones (for example "-r 0").
    ToolResult run(const QString &tool, const QStringList &options, const QStringList &arguments,
                   int timeoutMs = 20000) const;
    // Sends one UDP datagram to the agent's port.
    bool sendDatagram(const QByteArray &datagram) const;

    // Runs qsx-sim to completion (for --help and start-up errors).
    static ToolResult runSim(const QStringList &arguments, int timeoutMs = 10000);
    static QString simProgram();

private:
    static ToolResult runProcess(const QString &program, const QStringList &arguments,
                                 const QProcessEnvironment &environment, int timeoutMs);
    QProcessEnvironment toolEnvironment() const;

    std::unique_ptr<QProcess> m_process;
    QTemporaryDir m_toolDir; // private persistent and configuration directory of the tools
    quint16 m_port = 0;
    QString m_lastError;
};
