/*
 * Starts the simulated switch as a child process on a port it picks itself, then runs net-snmp
 * command-line tools or single raw datagrams against it. start() reads the simulator's standard
 * output until the "listening" line yields the port, and target(), run() and sendDatagram() all
 * build on that stored port. The tools get an environment that points every configuration, MIB and
 * persistent path at the fixture's temporary directory. The simulator's standard error goes to a
 * file in that same directory, which simErrorOutput() reads back for error messages. stop() or the
 * destructor end the simulator.
 */
#include "common/QsxSim.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/KvTestPaths.h"

QStringList QsxSim::v1(const QString &community)
{
    return {QStringLiteral("-v1"), QStringLiteral("-c"), community};
}

QStringList QsxSim::v2c(const QString &community)
{
    return {QStringLiteral("-v2c"), QStringLiteral("-c"), community};
}

QStringList QsxSim::v3(const QString &user, const QString &authProtocol, const QString &authPassword,
                       const QString &privProtocol, const QString &privPassword)
{
    QStringList options{QStringLiteral("-v3"), QStringLiteral("-u"), user};
    if (authProtocol.isEmpty())
        return options << QStringLiteral("-l") << QStringLiteral("noAuthNoPriv");
    options << QStringLiteral("-a") << authProtocol << QStringLiteral("-A") << authPassword;
    if (privProtocol.isEmpty())
        return options << QStringLiteral("-l") << QStringLiteral("authNoPriv");
    return options << QStringLiteral("-x") << privProtocol << QStringLiteral("-X") << privPassword
                   << QStringLiteral("-l") << QStringLiteral("authPriv");
}

QStringList QsxSim::v3Md5Des()
{
    return v3(QStringLiteral("simmd5"), QStringLiteral("MD5"), QStringLiteral("qsxsim-auth"), QStringLiteral("DES"),
              QStringLiteral("qsxsim-priv"));
}

QStringList QsxSim::v3ShaAes()
{
    return v3(QStringLiteral("simpriv"), QStringLiteral("SHA"), QStringLiteral("qsxsim-auth"), QStringLiteral("AES"),
              QStringLiteral("qsxsim-priv"));
}

QStringList QsxSim::v3AuthNoPriv()
{
    return v3(QStringLiteral("simauth"), QStringLiteral("SHA"), QStringLiteral("qsxsim-auth"));
}

QsxSim::QsxSim() = default;

QsxSim::~QsxSim()
{
    stop();
}

QString QsxSim::simProgram()
{
    return KvTestPaths::program(QStringLiteral("sim/qsx-sim"));
}

bool QsxSim::start(const QStringList &options, int timeoutMs)
{
    // A second start first ends the simulator already running, so only one child exists per
    // fixture.
    stop();
    m_port = 0;
    m_lastError.clear();
    m_process = std::make_unique<QProcess>();
    // Standard error goes to a file: a pipe nobody reads could fill and stall the agent.
    m_process->setStandardErrorFile(m_toolDir.filePath(QStringLiteral("qsx-sim.stderr")));
    m_process->setProgram(simProgram());
    // Port 0 leaves the choice of a free port to the simulator, which reports it on standard
    // output; the caller's options follow.
    m_process->setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0")} + options);
    m_process->start();
    if (!m_process->waitForStarted(timeoutMs)) {
        m_lastError = QStringLiteral("cannot start %1: %2").arg(simProgram(), m_process->errorString());
        return false;
    }
    static const QRegularExpression listening(QStringLiteral("^qsx-sim listening on udp:127\\.0\\.0\\.1:(\\d+)\\s*$"));
    QDeadlineTimer deadline(timeoutMs);
    QByteArray pending;
    while (!deadline.hasExpired()) {
        // At least one millisecond, so the wait never becomes 0 (return at once) or -1 (wait
        // forever). When no line has come and the child has exited, waiting further is pointless.
        if (!m_process->canReadLine() && !m_process->waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())))) {
            if (m_process->state() != QProcess::Running)
                break;
            continue;
        }
        // Only complete lines are read; a partial line stays buffered in the process until its
        // newline arrives.
        while (m_process->canReadLine()) {
            const QString line = QString::fromUtf8(m_process->readLine());
            const auto match = listening.match(line);
            if (match.hasMatch()) {
                m_port = quint16(match.captured(1).toUInt());
                return true;
            }
        }
    }
    // Reached on time-out or early exit; the child is ended before its standard error is read into
    // the message.
    stop();
    m_lastError = QStringLiteral("qsx-sim did not report its port: %1").arg(simErrorOutput());
    return false;
}

// Returns the exit code only after a normal exit, whether before the call or after SIGTERM. A
// crash, or a child that ignores SIGTERM and must be killed, gives -1, and so does a fixture with
// no child.
int QsxSim::stop(int timeoutMs)
{
    if (!m_process)
        return -1;
    int result = -1;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(timeoutMs)) {
            m_process->kill();
            m_process->waitForFinished(timeoutMs);
            m_process.reset();
            return -1;
        }
    }
    if (m_process->exitStatus() == QProcess::NormalExit)
        result = m_process->exitCode();
    m_process.reset();
    return result;
}

void QsxSim::kill()
{
    if (!m_process)
        return;
    m_process->kill();
    // Waits with Qt's default time-out before the process object is dropped.
    m_process->waitForFinished();
    m_process.reset();
}

bool QsxSim::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

qint64 QsxSim::processId() const
{
    return isRunning() ? m_process->processId() : 0;
}

QString QsxSim::target() const
{
    return QStringLiteral("udp:127.0.0.1:%1").arg(m_port);
}

QString QsxSim::simErrorOutput() const
{
    QFile file(m_toolDir.filePath(QStringLiteral("qsx-sim.stderr")));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QProcessEnvironment QsxSim::toolEnvironment() const
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // No MIB files, no configuration from /etc/snmp or ~/.snmp, and the
    // tools' persistent files in a private directory.
    environment.insert(QStringLiteral("MIBS"), QString());
    environment.insert(QStringLiteral("MIBDIRS"), m_toolDir.path());
    environment.insert(QStringLiteral("SNMPCONFPATH"), m_toolDir.path());
    environment.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), m_toolDir.path());
    return environment;
}

QsxSim::ToolResult QsxSim::run(const QString &tool, const QStringList &options, const QStringList &arguments,
                               int timeoutMs) const
{
    // -On prints numeric OIDs, -t 1 gives a one-second time-out, and -r 1 allows one retry; the
    // caller's options come later.
    QStringList all{QStringLiteral("-On"), QStringLiteral("-t"), QStringLiteral("1"), QStringLiteral("-r"),
                    QStringLiteral("1")};
    all << options << target() << arguments;
    return runProcess(QStringLiteral("/usr/bin/") + tool, all, toolEnvironment(), timeoutMs);
}

QsxSim::ToolResult QsxSim::runSim(const QStringList &arguments, int timeoutMs)
{
    // The simulator gets the unmodified system environment, not the tools' private one.
    return runProcess(simProgram(), arguments, QProcessEnvironment::systemEnvironment(), timeoutMs);
}

QsxSim::ToolResult QsxSim::runProcess(const QString &program, const QStringList &arguments,
                                      const QProcessEnvironment &environment, int timeoutMs)
{
    ToolResult result;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    if (!process.waitForStarted(timeoutMs)) {
        result.errorOutput = process.errorString();
        return result;
    }
    // Closing standard input lets a tool that reads it see end of file instead of waiting until
    // the time-out.
    process.closeWriteChannel();
    // On time-out the tool is killed; exitCode stays -1 and errorOutput is "timed out".
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished();
        result.errorOutput = QStringLiteral("timed out");
        return result;
    }
    result.output = QString::fromUtf8(process.readAllStandardOutput());
    result.errorOutput = QString::fromUtf8(process.readAllStandardError());
    // A crash leaves exitCode at -1 while both outputs are still returned.
    if (process.exitStatus() == QProcess::NormalExit)
        result.exitCode = process.exitCode();
    return result;
}

bool QsxSim::sendDatagram(const QByteArray &datagram) const
{
    // Each datagram uses a fresh socket on an ephemeral local port, and no reply is read.
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(m_port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const ssize_t sent = ::sendto(fd, datagram.constData(), size_t(datagram.size()), 0,
                                  reinterpret_cast<const sockaddr *>(&address), sizeof(address));
    ::close(fd);
    // True only when the whole datagram was handed to the kernel; it says nothing about whether
    // the agent processed it.
    return sent == datagram.size();
}
