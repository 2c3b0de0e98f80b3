// Where qsx-sim finds its data files without --data: beside itself (the
// build tree), else in the installed layout (bin/../share/qsx5100xt/sim-data);
// with neither it refuses to start and says how to give them. Each case runs
// a copy of the built program in a scratch tree, with a data file whose first
// line is malformed, so that the message names the file it read.
#include "common/QsxSim.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestSimData : public QObject
{
    Q_OBJECT

private slots:
    void lookup_data();
    void lookup();
};

void TestSimData::lookup_data()
{
    QTest::addColumn<QString>("dataDir");   // relative to the prefix; empty: no data
    QTest::addColumn<QString>("message");
    QTest::newRow("beside the program") << "bin/sim-data" << "bin/sim-data/bad.sim:1: ";
    QTest::newRow("installed") << "share/qsx5100xt/sim-data" << "share/qsx5100xt/sim-data/bad.sim:1: ";
    QTest::newRow("nowhere") << QString() << "no data files beside the program or in its installed data "
                                              "directory; give them with --data";
}

void TestSimData::lookup()
{
    QFETCH(QString, dataDir);
    QFETCH(QString, message);
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    const QDir root(prefix.path());
    QVERIFY(root.mkpath(QStringLiteral("bin")));
    const QString program = root.filePath(QStringLiteral("bin/qsx-sim"));
    QVERIFY(QFile::copy(QsxSim::simProgram(), program));
    if (!dataDir.isEmpty()) {
        QVERIFY(root.mkpath(dataDir));
        QFile bad(root.filePath(dataDir + QStringLiteral("/bad.sim")));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        bad.write("scalar 1.3.6.1.2.1.1.5.0 nosuchtype ro 1\n");
    }

    QProcess sim;
    sim.start(program, {QStringLiteral("--port"), QStringLiteral("0")});
    QVERIFY(sim.waitForFinished(20000));
    QCOMPARE(sim.exitCode(), 2);
    const QString errors = QString::fromUtf8(sim.readAllStandardError());
    QVERIFY2(errors.contains(message), qPrintable(errors));
}

QTEST_GUILESS_MAIN(TestSimData)
#include "tst_simdata.moc"
