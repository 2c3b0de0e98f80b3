#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// net-snmp's own agent, started on a free loopback UDP port with a private
// configuration and persistent directory, stopped when the object goes.
// It knows the communities "public" (read) and "private" (read-write) and
// the v3 users below; sysLocation is writable.
class SnmpdAgent
{
public:
    // Users: "md5des" (MD5 "md5password" / DES "despassword", authPriv),
    // "shaaes" (SHA "shapassword" / AES "aespassword", authPriv),
    // "sha256aes256" (SHA-256 "sha256password" / AES-256 "aes256password"),
    // "authonly" (SHA "authpassword", authNoPriv).
    SnmpdAgent();
    ~SnmpdAgent();

    SnmpdAgent(const SnmpdAgent &) = delete;
    SnmpdAgent &operator=(const SnmpdAgent &) = delete;

    // Starts the agent and waits until it listens; false (with a reason in
    // errorText) when snmpd is missing or does not come up.
    bool start();
    void stop();
    // Further lines of the agent's configuration (for example "pass"
    // handlers); takes effect at the next start.
    void addConfig(const QString &lines) { m_extraConfig += lines; }

    unsigned short port() const { return m_port; }
    QString errorText() const { return m_error; }
    QString directory() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    unsigned short m_port = 0;
    QString m_error;
    QString m_extraConfig;
};

// A UDP port on 127.0.0.1 that was free a moment ago (0 if none was found).
unsigned short FreeUdpPort();
