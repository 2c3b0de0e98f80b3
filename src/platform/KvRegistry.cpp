#include "platform/KvRegistry.h"

#include <QSettings>
#include <QStandardPaths>
#include <QStringList>
#include <QVariant>

#include <memory>

namespace {

// Key path with '/' between its parts and no leading or trailing separator.
QString GroupOf(const std::string &key)
{
    QString group = QString::fromStdString(key);
    group.replace(QLatin1Char('\\'), QLatin1Char('/'));
    while (group.startsWith(QLatin1Char('/')))
        group.remove(0, 1);
    while (group.endsWith(QLatin1Char('/')))
        group.chop(1);
    return group;
}

// The settings store that holds the keys, opened at `group`.
std::unique_ptr<QSettings> Open(const QString &group)
{
    const std::string file = KvRegistry::File();
    std::unique_ptr<QSettings> settings;
    if (!file.empty()) {
        settings = std::make_unique<QSettings>(QString::fromStdString(file), QSettings::IniFormat);
        // Sections are parsed lazily; until every section has been parsed,
        // childGroups() misses groups whose sections were not looked at yet.
        (void)settings->allKeys();
        if (!group.isEmpty())
            settings->beginGroup(group);
    } else {
        QString path = QStringLiteral("HKEY_LOCAL_MACHINE\\") + group;
        path.replace(QLatin1Char('/'), QLatin1Char('\\'));
        settings = std::make_unique<QSettings>(path, QSettings::NativeFormat);
    }
    return settings;
}

} // namespace

namespace KvRegistry {

std::string File()
{
    const QByteArray fromEnvironment = qgetenv(FileVariable);
    if (!fromEnvironment.isEmpty())
        return fromEnvironment.toStdString();
#ifdef Q_OS_WIN
    return {};
#else
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return (base + QStringLiteral("/Korvane/registry.ini")).toStdString();
#endif
}

bool KeyExists(const std::string &key)
{
    const QString group = GroupOf(key);
    const int cut = group.lastIndexOf(QLatin1Char('/'));
    const QString parent = cut < 0 ? QString() : group.left(cut);
    const QString leaf = group.mid(cut + 1);
    if (leaf.isEmpty())
        return false;
    std::unique_ptr<QSettings> settings = Open(parent);
    return settings->childGroups().contains(leaf, Qt::CaseInsensitive);
}

std::string ReadString(const std::string &key, const std::string &name, bool *found)
{
    std::unique_ptr<QSettings> settings = Open(GroupOf(key));
    const QString valueName = QString::fromStdString(name);
    const bool exists = settings->contains(valueName);
    if (found)
        *found = exists;
    if (!exists)
        return {};
    const QVariant value = settings->value(valueName);
    // An unquoted INI value with commas reads as a list; give it back whole.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(',')).toStdString();
    return value.toString().toStdString();
}

} // namespace KvRegistry
