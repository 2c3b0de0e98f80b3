/*
 * Builds a throwaway launch environment in a temporary directory. It holds a conf subdirectory for
 * per-device .cfg files, a registry.ini whose MibFile Path names that subdirectory, and optionally
 * a patched copy of the simulator data. The constructor points QSX_MODULE_REGISTRY at the registry
 * and enters the directory, and the destructor restores both, so fixtures must not overlap.
 */
#include "common/KvLaunchFixture.h"

#include "common/KvTestPaths.h"

#include <QDir>
#include <QFile>

KvLaunchFixture::KvLaunchFixture()
{
    // Without a temporary directory nothing is written, and neither the environment nor the
    // working directory changes.
    if (!m_dir.isValid())
        return;
    QDir(m_dir.path()).mkpath(QStringLiteral("conf"));
    QFile registry(m_dir.filePath(QStringLiteral("registry.ini")));
    if (registry.open(QIODevice::WriteOnly)) {
        registry.write("[SOFTWARE\\Korvane\\Talmor5.1\\MibFile]\nPath=\"" + configDirectory().toUtf8() + "\"\n");
        registry.close();
    }
    // The old value is read before qputenv replaces it, so the destructor can tell an unset
    // variable from one set to an empty value.
    m_hadRegistry = qEnvironmentVariableIsSet("QSX_MODULE_REGISTRY");
    m_previousRegistry = qgetenv("QSX_MODULE_REGISTRY");
    qputenv("QSX_MODULE_REGISTRY", registry.fileName().toLocal8Bit());
    // The boot counter file goes to the working directory.
    m_previousDirectory = QDir::currentPath();
    QDir::setCurrent(m_dir.path());
}

KvLaunchFixture::~KvLaunchFixture()
{
    if (!m_previousDirectory.isEmpty())
        QDir::setCurrent(m_previousDirectory);
    if (m_hadRegistry)
        qputenv("QSX_MODULE_REGISTRY", m_previousRegistry);
    else
        qunsetenv("QSX_MODULE_REGISTRY");
}

QString KvLaunchFixture::configDirectory() const
{
    return m_dir.filePath(QStringLiteral("conf")) + QLatin1Char('/');
}

void KvLaunchFixture::writeDeviceFile(const QString &address, const QByteArray &lines) const
{
    QFile file(configDirectory() + address + QStringLiteral(".cfg"));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write("[Program Information]\r\n" + lines);
}

void KvLaunchFixture::writeV2cDevice(const QString &address, uint16_t port) const
{
    writeDeviceFile(address, "AgentPort=" + QByteArray::number(port)
                                 + "\r\nVersion=1\r\nSecurityModel=2\r\nSecurityLevel=0\r\n"
                                   "AuthProtocol=0\r\nPrivProtocol=0\r\n");
}

void KvLaunchFixture::writeV3Device(const QString &address, uint16_t port) const
{
    // Levels and protocols counted from 0: authPriv, HMAC-SHA, AES-128.
    writeDeviceFile(address, "AgentPort=" + QByteArray::number(port)
                                 + "\r\nVersion=3\r\nSecurityModel=3\r\nSecurityLevel=2\r\n"
                                   "SecurityName=simpriv\r\nAuthProtocol=2\r\nPrivProtocol=3\r\n"
                                   "AuthPassword=qsxsim-auth\r\nPrivPassword=qsxsim-priv\r\n");
}

QStringList KvLaunchFixture::arguments(const QString &address, const QString &read, const QString &write)
{
    return {QStringLiteral("/I") + address, QStringLiteral("/R") + read, QStringLiteral("/W") + write};
}

QString KvLaunchFixture::writableLedData() const
{
    // Copies every *.sim file from the source tree's sim/data. Unreadable files are skipped, and
    // the directory is returned even if nothing was copied.
    const QString target = m_dir.filePath(QStringLiteral("simdata"));
    QDir().mkpath(target);
    const QDir source(KvTestPaths::sourceDir() + QStringLiteral("/sim/data"));
    for (const QString &name : source.entryList({QStringLiteral("*.sim")}, QDir::Files)) {
        QFile in(source.filePath(name));
        if (!in.open(QIODevice::ReadOnly))
            continue;
        QByteArray text = in.readAll();
        // Only this exact line changes from ro to rw; any other spelling of the object stays
        // read-only.
        text.replace("scalar 1.3.6.1.4.1.32473.11.113.1.5.2.1.1.5.0 string ro",
                     "scalar 1.3.6.1.4.1.32473.11.113.1.5.2.1.1.5.0 string rw");
        QFile out(target + QLatin1Char('/') + name);
        if (out.open(QIODevice::WriteOnly))
            out.write(text);
    }
    return target;
}
