/*
 * Runs net-snmp's snmpd as a child on a loopback UDP port, with a configuration file and
 * persistent directory inside a temporary directory owned by the object. start() writes the fixed
 * users and communities plus any lines from addConfig(), then launches snmpd. It treats the
 * version banner in the output as proof that the agent is listening. It retries on a new port when
 * the agent exits or stays silent.
 */
#include "common/SnmpdAgent.h"

#include <QElapsedTimer>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// Binding to port 0 lets the kernel choose a port, which getsockname then reads. The socket is
// closed before returning, so another process can take the port before snmpd binds it; start()
// retries for that reason.
unsigned short FreeUdpPort()
{
    const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
    if (fd < 0)
        return 0;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof addr;
    unsigned short port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr *>(&addr), sizeof addr) == 0
        && ::getsockname(fd, reinterpret_cast<sockaddr *>(&addr), &len) == 0)
        port = ntohs(addr.sin_port);
    ::close(fd);
    return port;
}

SnmpdAgent::SnmpdAgent() = default;

SnmpdAgent::~SnmpdAgent()
{
    stop();
}

bool SnmpdAgent::start()
{
    QString snmpd = QStandardPaths::findExecutable(QStringLiteral("snmpd"));
    // snmpd often lives in /usr/sbin, which may not be on PATH.
    if (snmpd.isEmpty())
        snmpd = QStandardPaths::findExecutable(QStringLiteral("snmpd"), {QStringLiteral("/usr/sbin")});
    if (snmpd.isEmpty()) {
        m_error = QStringLiteral("snmpd is not installed");
        return false;
    }
    if (!m_dir.isValid()) {
        m_error = QStringLiteral("no temporary directory");
        return false;
    }
    const QString conf = m_dir.filePath(QStringLiteral("snmpd.conf"));
    QFile file(conf);
    if (!file.open(QIODevice::WriteOnly)) {
        m_error = QStringLiteral("cannot write the agent configuration");
        return false;
    }
    file.write("createUser md5des MD5 \"md5password\" DES \"despassword\"\n"
               "createUser shaaes SHA \"shapassword\" AES \"aespassword\"\n"
               "createUser sha256aes256 SHA-256 \"sha256password\" AES-256 \"aes256password\"\n"
               "createUser authonly SHA \"authpassword\"\n"
               "rwuser md5des priv\n"
               "rwuser shaaes priv\n"
               "rwuser sha256aes256 priv\n"
               "rouser authonly auth\n"
               "rocommunity public 127.0.0.1\n"
               "rwcommunity private 127.0.0.1\n"
               "sysName interop-agent\n"
               "sysContact ops@example.net\n");
    // Extra lines come after the fixed ones, so they add to the configuration above.
    file.write(m_extraConfig.toUtf8());
    file.close();

    // Up to five attempts, each on a newly chosen port; a failure of waitForStarted ends them at
    // once.
    for (int attempt = 0; attempt < 5; ++attempt) {
        m_port = FreeUdpPort();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SNMP_PERSISTENT_DIR"), m_dir.filePath(QStringLiteral("persist")));
        env.insert(QStringLiteral("MIBS"), QString());
        env.insert(QStringLiteral("MIBDIRS"), QStringLiteral("/nonexistent"));
        m_process.setProcessEnvironment(env);
        // The banner and log lines reach one merged stream that the loop below scans.
        m_process.setProcessChannelMode(QProcess::MergedChannels);
        // -f keeps snmpd in the foreground so QProcess tracks it, -Lo logs to standard output, and
        // -C skips the default configuration files so only conf is read.
        m_process.start(snmpd, {QStringLiteral("-f"), QStringLiteral("-Lo"), QStringLiteral("-C"),
                                QStringLiteral("-c"), conf, QStringLiteral("-p"),
                                m_dir.filePath(QStringLiteral("snmpd.pid")),
                                QStringLiteral("udp:127.0.0.1:%1").arg(m_port)});
        if (!m_process.waitForStarted(5000)) {
            m_error = QStringLiteral("snmpd does not start");
            return false;
        }
        QByteArray output;
        QElapsedTimer clock;
        clock.start();
        // Polls every 100 ms for up to ten seconds. An agent that exits, for example when its port
        // was taken meanwhile, leaves the loop early and leads to the next attempt.
        while (clock.elapsed() < 10000 && m_process.state() == QProcess::Running) {
            m_process.waitForReadyRead(100);
            output += m_process.readAll();
            if (output.contains("NET-SNMP version"))
                return true;
        }
        output += m_process.readAll();
        m_error = QStringLiteral("snmpd did not come up: ") + QString::fromLocal8Bit(output);
        stop();
    }
    return false;
}

void SnmpdAgent::stop()
{
    // SIGTERM first; after three seconds without exit, SIGKILL. m_port keeps its last value.
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(3000)) {
            m_process.kill();
            m_process.waitForFinished(3000);
        }
    }
}
