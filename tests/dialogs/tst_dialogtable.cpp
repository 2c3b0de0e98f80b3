// The dialog table: the only way the menu opens a dedicated dialog, and the
// source of which dialog entries are enabled.

#include "common/KvTestDialogHost.h"
#include "dialogs/KvDialogTable.h"
#include "views/MainMenuBuilder.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>

#include <string>

class TestDialogTable : public QObject
{
    Q_OBJECT

private slots:
    void tableIsSortedAndUnique();
    void menuEnablesExactlyTheTable();
    void menuOpensThroughTheTable();
};

void TestDialogTable::tableIsSortedAndUnique()
{
    const auto table = KvDialogTable();
    QVERIFY(!table.empty());
    for (size_t i = 0; i < table.size(); ++i) {
        QVERIFY(table[i].open);
        QCOMPARE(KvFindDialog(table[i].formClass), &table[i]);
        if (i > 0)
            QVERIFY2(std::string(table[i - 1].formClass) < table[i].formClass, table[i].formClass);
    }
    QCOMPARE(KvFindDialog("TNoSuchForm"), nullptr);
    KvTestDialogHost host;
    QVERIFY(!KvOpenDialog(host, "TNoSuchForm", std::string()));
    QCOMPARE(host.opened, 0);
}

void TestDialogTable::menuEnablesExactlyTheTable()
{
    const QStringList lines = QString::fromStdString(KvMenuListing(KvModuleMenuAvailability())).split('\n', Qt::SkipEmptyParts);
    int dialogs = 0;
    for (const QString &line : lines) {
        const QStringList fields = line.split('\t');
        if (fields[1] != QLatin1String("D"))
            continue;
        ++dialogs;
        const bool listed = KvFindDialog(fields[2].toStdString()) != nullptr;
        QCOMPARE(fields[3], listed ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    QVERIFY(dialogs > 0);
}

void TestDialogTable::menuOpensThroughTheTable()
{
    QMainWindow main;
    KvTestDialogHost host;
    QString shownCaption;
    host.onShown = [&](QDialog &dialog) {
        shownCaption = dialog.windowTitle();
        dialog.accept();
    };
    KvMenuHandlers handlers;
    handlers.dialogHost = &host;
    KvBuildMainMenu(main.menuBar(), KvModuleMenuAvailability(), handlers);
    QAction *about = nullptr;
    for (QAction *action : main.menuBar()->findChildren<QAction *>())
        if (action->property("menuPath").toString() == QLatin1String("Help > About"))
            about = action;
    QVERIFY(about && about->isEnabled());
    about->trigger();
    QCOMPARE(host.opened, 1);
    QVERIFY(!shownCaption.isEmpty());
    QCOMPARE(shownCaption, host.lastCaption);

    // Without a host, no dialog entry can be used.
    QMainWindow bare;
    KvBuildMainMenu(bare.menuBar(), KvModuleMenuAvailability(), KvMenuHandlers());
    for (QAction *action : bare.menuBar()->findChildren<QAction *>())
        if (action->property("menuPath").toString() == QLatin1String("Help > About"))
            QVERIFY(!action->isEnabled());
}

QTEST_MAIN(TestDialogTable)
#include "tst_dialogtable.moc"
