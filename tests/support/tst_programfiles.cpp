// Where a program finds its data: beside itself (the build tree) before the
// installed layout (bin/../share/qsx5100xt), nothing when neither holds it.
#include "support/KvProgramFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>

class TestProgramFiles : public QObject
{
    Q_OBJECT

private slots:
    void findData_data();
    void findData();
    void runningProgram();
};

void TestProgramFiles::findData_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<QString>("found");   // relative to the prefix; empty: not found
    // The data directory beside the program wins over the installed share directory when both
    // exist.
    QTest::newRow("build tree") << true << false << "bin/sim-data";
    QTest::newRow("installed") << false << true << "share/qsx5100xt/sim-data";
    QTest::newRow("both: the build tree's") << true << true << "bin/sim-data";
    QTest::newRow("neither") << false << false << QString();
}

void TestProgramFiles::findData()
{
    QFETCH(bool, beside);
    QFETCH(bool, installed);
    QFETCH(QString, found);
    // Each row gets a fresh prefix, so directories made for one row never reach the next.
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    // bin is always created because every lookup starts from it.
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    if (beside)
        QVERIFY(root.mkpath(QStringLiteral("bin/sim-data")));
    if (installed)
        QVERIFY(root.mkpath(QStringLiteral("share/qsx5100xt/sim-data")));

    const std::string bin = root.filePath(QStringLiteral("bin")).toStdString();
    const QString result = QString::fromStdString(KvFindProgramData(bin, "sim-data"));
    QCOMPARE(result, found.isEmpty() ? QString() : root.filePath(found));
    // The installed data and helper directories are derived from bin alone and come back the same
    // in every row, whether or not they exist.
    QCOMPARE(QString::fromStdString(KvInstalledDataDirectory(bin)), root.filePath(QStringLiteral("share/qsx5100xt")));
    QCOMPARE(QString::fromStdString(KvInstalledHelperDirectory(bin)),
             root.filePath(QStringLiteral("libexec/qsx5100xt")));
}

void TestProgramFiles::runningProgram()
{
    // The reported directory must match Qt's own view of where the test binary runs.
    QCOMPARE(QString::fromStdString(KvRunningProgramDirectory()), QCoreApplication::applicationDirPath());
    // The project's version, as the package carries it.
    const QString line = QString::fromStdString(KvVersionLine("qsxctl"));
    // The version line is the given program name, one blank, then a three-part numeric version.
    QVERIFY2(QRegularExpression(QStringLiteral("^qsxctl \\d+\\.\\d+\\.\\d+$")).match(line).hasMatch(), qPrintable(line));
}

QTEST_GUILESS_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
