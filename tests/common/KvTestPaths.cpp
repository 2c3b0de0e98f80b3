/*
 * Turns the build-supplied KV_SOURCE_DIR and KV_BINARY_DIR macros into paths; program joins a
 * relative path onto the binary directory.
 */
#include "common/KvTestPaths.h"

namespace KvTestPaths {

QString sourceDir()
{
    return QStringLiteral(KV_SOURCE_DIR);
}

QString binaryDir()
{
    return QStringLiteral(KV_BINARY_DIR);
}

QString program(const QString &relativePath)
{
    return binaryDir() + QLatin1Char('/') + relativePath;
}

} // namespace KvTestPaths
