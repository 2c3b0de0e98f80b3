#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdint>

// Test fixture for starting the module's main window: a private working
// directory, a registry file (QSX_MODULE_REGISTRY) whose MibFile key points
// at a private configuration directory, and per-device files in it.
class KvLaunchFixture
{
public:
    KvLaunchFixture();
    ~KvLaunchFixture();
    KvLaunchFixture(const KvLaunchFixture &) = delete;
    KvLaunchFixture &operator=(const KvLaunchFixture &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }
    QString configDirectory() const;

    // Writes "<address>.cfg" with section "Program Information" and lines.
    void writeDeviceFile(const QString &address, const QByteArray &lines) const;
    // A file for an SNMPv2c agent on port (communities from the command line).
    void writeV2cDevice(const QString &address, uint16_t port) const;
    // A file for the simulator's SHA/AES user "simpriv" on port.
    void writeV3Device(const QString &address, uint16_t port) const;

    // "/I<address>", "/R<read>", "/W<write>".
    static QStringList arguments(const QString &address, const QString &read = QStringLiteral("tarnup"),
                                 const QString &write = QStringLiteral("kelvoss"));

    // A copy of the simulator's data files in which the front-panel LED
    // object is writable, for tests that set it with snmpset.
    QString writableLedData() const;

private:
    QTemporaryDir m_dir;
    QString m_previousDirectory;
    QByteArray m_previousRegistry;
    bool m_hadRegistry = false;
};
