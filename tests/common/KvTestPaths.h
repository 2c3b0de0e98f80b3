#pragma once

#include <QString>

// Where the tests find the source tree and the built programs.
namespace KvTestPaths {
QString sourceDir();
QString binaryDir();
// Path of a built program, for example program("sim/qsx-sim").
QString program(const QString &relativePath);
} // namespace KvTestPaths
