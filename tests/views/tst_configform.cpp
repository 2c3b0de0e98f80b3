// Generic views against the simulated switch, offscreen: the real menu opens
// "Basic Management", the panels read, refuse, write, add and delete rows,
// paged forms read a page when it is selected, and forms close cleanly during
// a long read. Writes are checked with net-snmp's snmpget.

#include "binding/KvSNMPRequest2Edits.h"
#include "common/KvTestDialogHost.h"
#include "common/KvTestPaths.h"
#include "common/QsxSim.h"
#include "platform/KvPlatform.h"
#include "snmp/KvSNMPSession.h"
#include "support/KvException.h"
#include "views/GUIConfigForm.h"
#include "views/GUIGenerator.h"
#include "views/GUIWaitingFormUnit.h"
#include "views/KvViewRunner.h"
#include "shell/MainMenuBuilder.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QProcess>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Menu paths are titles joined by " > "; views are looked up, and menu actions matched, by these
// strings.
const char *const basicManagementPath = "Basic Configuration > Agent Management > Basic Management";
const char *const trustedHostPath = "Basic Configuration > Agent Management > Trusted Host > Trusted Host Table";
// The object the Basic Management tests write and then read back with snmpget.
const char *const timeoutOid = "1.3.6.1.4.1.32473.12.1.3.5.0";
const char *const vlanMultiplyPath = "VLAN > VLAN Multiply Management";
// The object the port list editor writes, read back with snmpget.
const char *const portListOid = "1.3.6.1.4.1.32473.11.113.1.5.2.23.2.3.0";
const char *const protocolGroupPath = "VLAN > Protocol VLAN > Group Table";

using namespace KvViewOptionSets;

// Test views: a read-only editor, a bench table list, and a paged form.
const KvSNMPVarDesc readOnlyRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.4", "RS232 Port", KvSyntax::integer, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.1.5.1", "Data Bits", KvSyntax::integer, KvAccess::readonly),
    KvEndRows(),
};
// Rows of the simulator's bench table, which initTestCase asks for with 3000 rows; the first
// column is the not-accessible index.
const KvSNMPVarDesc benchRows[] = {
    KvRow("1.3.6.1.4.1.32473.99.1.1.1", "Index", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.99.1.1.2", "Name", KvSyntax::displaystr, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.99.1.1.3", "Count", KvSyntax::counter, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.99.1.1.4", "Address", KvSyntax::ipaddress, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.99.1.1.5", "State", KvSyntax::integer, KvAccess::readwrite, &A),
    KvEndRows(),
};
// A single read-write row, making up the editor page of the paged test view.
const KvSNMPVarDesc consoleRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.5.4", "Baud Rate", KvSyntax::integer, KvAccess::readwrite),
    KvEndRows(),
};
// The bench list view, used by the closing and sorting tests.
const KvViewPage benchList[] = {KvListPage(benchRows, MVT_FMV, 1)};
const KvViewEntry benchEntry{"Test > Bench", "Bench", false, benchList};
// An editor page first and a list page second, so the paged test can check that the second page is
// read only once it is selected.
const KvViewPage pagedPages[] = {
    KvEditorPage("Global State", consoleRows),
    KvListPage("Port Settings", benchRows, MVT_FMV, 1),
};
// The caption already ends in ": ", and the window title is this caption followed directly by the
// address.
const KvViewEntry pagedEntry{"Test > Paged", "Paged: ", true, pagedPages};
const KvViewPage v2cPage[] = {KvEditorPage(readOnlyRows)};
// With this entry's last flag set the view reads over SNMPv2c; versionSwitch checks this while the
// device is set to SNMPv1.
const KvViewEntry v2cEntry{"Test > Counters", "Counters", false, v2cPage, true};

// Gives 0 while the list has no model yet, so polling checks can start before the first read.
int rowsOf(QTreeView *list)
{
    return list->model() ? list->model()->rowCount() : 0;
}

// Text of a cell in the order the list shows it, which after a header click is the sorted order.
QString cellOf(QTreeView *list, int row, int column)
{
    return list->model()->index(row, column).data().toString();
}

// Clicks (or double-clicks) a row of the list in its first column with room.
void clickRow(QTreeView *list, int row, bool twice = false)
{
    // Skips hidden leading columns but stops at the last column, so the index stays valid even
    // when every column is hidden.
    int column = 0;
    while (column + 1 < list->model()->columnCount() && list->isColumnHidden(column))
        ++column;
    // Clicks the cell's centre in viewport coordinates, where the tree view takes its mouse
    // events.
    const QPoint at = list->visualRect(list->model()->index(row, column)).center();
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

// The status bar's current message, such as "Get: Ok!" after a read or "Set: Ok!" after a write.
QString statusText(TSNMPPanel *panel)
{
    return panel->StatusBar()->currentMessage();
}

// Runs action once the next modal window is up; the window is closed
// afterwards whatever the action did.
void whenModal(std::function<void(QWidget *)> action)
{
    // Queued with a zero timer, the action runs only when an event loop next turns, which is the
    // one the caller's modal window starts; the caller must open that window right after this
    // call.
    QTimer::singleShot(0, [action] {
        QWidget *modal = nullptr;
        // If no modal window comes up within 10 s the action is dropped silently, so callers check
        // a flag the action sets.
        if (!QTest::qWaitFor([&modal] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 10000))
            return;
        // The action may close or delete the window; QPointer turns null if it is deleted, and the
        // close below is then skipped.
        QPointer<QWidget> guard(modal);
        action(modal);
        // Closing whatever is still open ends the modal loop, so the caller's call that opened the
        // window returns.
        if (guard && guard->isVisible())
            guard->close();
    });
}

} // namespace

class TestConfigForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void basicManagementThroughTheMenu();
    void nothingTypedOrSetBeforeTheFirstReadLands();
    void trustedHostAddAndDelete();
    void portListBitEditor();
    void editButtonHiddenStillEditsOnDoubleClick();
    void editDialogOffersNoCreateOrDestroy();
    void buttonsByEditableRows_data();
    void buttonsByEditableRows();
    void setUpExceptions();
    void pagedFormReadsPageWhenSelected();
    void closingDuringLongRead();
    void listLookAndSorting();
    void versionSwitch();
    void menuMatchesListing();
    void openPathRefusals();
    void failedAddKeepsTheDialog();
    void waitingFormTicks();

private:
    QString snmpget(const QString &oid);
    // Finds the first child panel of the given type in a form.
    template <typename Panel>
    Panel *panelOf(TConfigForm *form)
    {
        return form->findChild<Panel *>();
    }

    QTemporaryDir m_dir;
    QsxSim m_sim;
    // Message boxes are recorded instead of shown, so no test blocks on one; scripted answers feed
    // the confirm boxes.
    KvRecordingMessageBox m_boxes;
    // Installed in init and removed in cleanup, so each test gets its own recording.
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};

void TestConfigForm::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CreateGlobalSession(m_dir.path().toStdString());
    // The simulator serves a bench table of 3000 rows, which the long-read and sorting tests rely
    // on.
    QVERIFY2(m_sim.start({QStringLiteral("--bench-table"), QStringLiteral("3000")}), qPrintable(m_sim.lastError()));
}

void TestConfigForm::init()
{
    // Each test starts from default device settings aimed at the simulator over SNMPv2c; tests
    // that need other settings change them afterwards.
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
    m_boxes.Clear();
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
}

void TestConfigForm::cleanup()
{
    m_boxScope.reset();
}

QString TestConfigForm::snmpget(const QString &oid)
{
    // -Oqv prints only the value, so results compare against plain text such as "7".
    return m_sim.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqv"), {oid}).output.trimmed();
}

void TestConfigForm::basicManagementThroughTheMenu()
{
    QMainWindow main;
    KvMenuHandlers handlers;
    handlers.owner = &main;
    handlers.addressText = [] { return std::string("127.0.0.1"); };
    QString status;
    handlers.showStatus = [&status](const std::string &text) { status = QString::fromStdString(text); };
    // Builds the real main menu with the module's availability; only the address and status
    // handlers are set.
    KvBuildMainMenu(main.menuBar(), KvModuleMenuAvailability(), handlers);
    QAction *entry = nullptr;
    // Actions are matched by their menuPath property, not by their text; the last match is kept.
    for (QAction *action : main.menuBar()->findChildren<QAction *>())
        if (action->property("menuPath").toString() == QLatin1String(basicManagementPath))
            entry = action;
    QVERIFY(entry && entry->isEnabled());
    QCOMPARE(entry->objectName(), QStringLiteral("BasicManagement1"));

    // The action sets ran only after the form check passes, so a wrong modal window fails the
    // check that follows trigger.
    bool ran = false;
    whenModal([&](QWidget *modal) {
        auto *form = qobject_cast<TConfigForm *>(modal);
        QVERIFY(form);
        ran = true;
        QCOMPARE(form->windowTitle(), QStringLiteral("Basic Management: 127.0.0.1"));
        auto *panel = form->findChild<TSNMPEditorPanel *>();
        QVERIFY(panel);
        QCOMPARE(form->Request(0)->request.timeout, 300u);
        QVERIFY(QTest::qWaitFor([&] { return statusText(panel).startsWith("Get: Ok!"); }, 10000));
        TEditsPanel *edits = panel->EditsPanel();
        // Five rows holding the simulator's starting values; the timeout row shows 7, which
        // snmpget also reads.
        QCOMPARE(int(edits->items.size()), 5);
        const QStringList expected{"console", "no-reset", "other", "disabled", "7"};
        for (int i = 0; i < 5; ++i) {
            // A value control is either a line edit or a combo box; the cast picks which text to
            // read.
            QWidget *value = edits->items[size_t(i)].valueControl;
            const QString text = qobject_cast<QLineEdit *>(value) ? qobject_cast<QLineEdit *>(value)->text()
                                                                  : qobject_cast<QComboBox *>(value)->currentText();
            QCOMPARE(text, expected[i]);
        }
        QPushButton *set = panel->Buttons()->setButton;
        QCOMPARE(set->text(), QStringLiteral("Set Checked"));
        // Set Checked stays disabled until a row's box is checked.
        QVERIFY(!set->isEnabled());
        QVERIFY(edits->items[0].checkBox->isHidden());   // read-only row

        // Out of range: refused with the range message, nothing sent.
        auto *timeout = qobject_cast<QLineEdit *>(edits->items[4].valueControl);
        // Clicking at (5, 5) hits the check box's indicator and checks the timeout row, which
        // enables Set.
        QTest::mouseClick(edits->items[4].checkBox, Qt::LeftButton,{}, QPoint(5, 5));
        QVERIFY(set->isEnabled());
        // 0 and 65536 lie just outside the allowed 1 to 65535.
        for (const QString &bad : {QStringLiteral("0"), QStringLiteral("65536")}) {
            m_boxes.Clear();
            timeout->setText(bad);
            QTest::mouseClick(set, Qt::LeftButton);
            // The range message comes from the edit's own check when the click
            // takes the focus, or from the set button's check.
            QVERIFY(!m_boxes.calls().empty());
            QCOMPARE(QString::fromStdString(m_boxes.calls().front().text).trimmed(),
                     QStringLiteral("Please enter a number between 1 and 65535!"));
            // The agent still holds 7: a refused value is never sent.
            QCOMPARE(snmpget(timeoutOid), QStringLiteral("7"));
        }
        // A checked row is written; the unchecked ones are left out.
        m_boxes.Clear();
        timeout->setText(QStringLiteral("300"));
        QTest::mouseClick(set, Qt::LeftButton);
        // On failure the last box's text is shown.
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().back().text.c_str());
        QVERIFY(statusText(panel).startsWith("Set: Ok!"));
        QCOMPARE(snmpget(timeoutOid), QStringLiteral("300"));
        QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.6.0")), QStringLiteral("1"));

        // An empty checked row stops the write.
        m_boxes.Clear();
        timeout->clear();
        QTest::mouseClick(set, Qt::LeftButton);
        // Exactly one box, the empty-item message, and the agent keeps 300.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().back().text), QStringLiteral("Some items are empty."));
        QCOMPARE(snmpget(timeoutOid), QStringLiteral("300"));
        // Close ends the modal form, so the trigger call returns.
        QTest::mouseClick(panel->Buttons()->closeButton, Qt::LeftButton);
    });
    // trigger runs the form modally; the queued action drives it, and the call returns only after
    // the close.
    entry->trigger();
    QVERIFY(ran);
    // The status handler was never called, so the status stays empty.
    QCOMPARE(status, QString());
    // No modal window is left once the entry returns.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestConfigForm::nothingTypedOrSetBeforeTheFirstReadLands()
{
    // The agent answers 1.5 s late (the view waits 3 s): typing into
    // "IP Auto Configuration Timeout" and Set Checked before the first answer
    // must neither reach the agent nor be hidden by the old value.
    QsxSim slow;
    // The simulator answers each request 1.5 s late.
    QVERIFY2(slow.start({QStringLiteral("--delay"), QStringLiteral("1500")}), qPrintable(slow.lastError()));
    CurrentDevice.device.port = slow.port();
    // The form is built straight from the catalogue entry with no parent, and reads when shown.
    std::unique_ptr<TConfigForm> form(KvBuildView(*KvFindView(basicManagementPath), "127.0.0.1", nullptr));
    form->show();
    auto *panel = form->findChild<TSNMPEditorPanel *>();
    QVERIFY(panel);
    // Waits until the first read has gone out and is still unanswered.
    QTRY_VERIFY_WITH_TIMEOUT(form->Request(0)->ReadOutstanding(), 10000);
    QCOMPARE(statusText(panel), QStringLiteral("Getting SNMP Data."));

    TEditsPanel *edits = panel->EditsPanel();
    auto *timeout = qobject_cast<QLineEdit *>(edits->items[4].valueControl);
    QVERIFY(timeout);
    QTest::mouseClick(timeout, Qt::LeftButton);
    QTest::keyClicks(timeout, QStringLiteral("1234"));
    // Keys typed while the read is outstanding are dropped, so the field stays empty.
    QCOMPARE(timeout->text(), QString());
    // setText bypasses the keyboard and the row is then checked, so Set is tried with a value in
    // place; it is refused with a single box.
    timeout->setText(QStringLiteral("1234"));
    QTest::mouseClick(edits->items[4].checkBox, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseClick(panel->Buttons()->setButton, Qt::LeftButton);
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Get data not complete"));

    QTRY_VERIFY_WITH_TIMEOUT(statusText(panel).startsWith("Get: Ok!"), 15000);
    // The agent's value replaces the text set before the answer came.
    QCOMPARE(timeout->text(), QStringLiteral("7"));
    // A 5 s snmpget timeout leaves room for the 1.5 s delay; the agent still holds 7.
    const QString held = slow.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqv")
                                      << QStringLiteral("-t") << QStringLiteral("5"), {QLatin1String(timeoutOid)})
                             .output.trimmed();
    QCOMPARE(held, QStringLiteral("7"));

    // Now the field takes input and the write goes out.
    timeout->selectAll();
    QTest::keyClicks(timeout, QStringLiteral("300"));
    QCOMPARE(timeout->text(), QStringLiteral("300"));
    m_boxes.Clear();
    QTest::mouseClick(panel->Buttons()->setButton, Qt::LeftButton);
    QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().back().text.c_str());
    QVERIFY(statusText(panel).startsWith("Set: Ok!"));
    form->close();
    QVERIFY(form->Closed());
}

void TestConfigForm::trustedHostAddAndDelete()
{
    std::unique_ptr<TConfigForm> form(KvBuildView(*KvFindView(trustedHostPath), "127.0.0.1", nullptr));
    form->show();
    auto *panel = form->findChild<TSNMPListViewPanel *>();
    QVERIFY(panel);
    QTreeView *list = panel->ListPanel()->ListView();
    // The simulator's trusted host table starts with one row.
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(list), 1, 10000);
    // Waits for the read to end so the buttons reflect the loaded list.
    QTRY_VERIFY(!form->Request(0)->busy);
    // The count box shows how many rows are listed.
    QCOMPARE(panel->Buttons()->countBox->text(), QStringLiteral("1"));
    QVERIFY(panel->Buttons()->editButton->isHidden());
    QVERIFY(!panel->Buttons()->addButton->isHidden());
    QVERIFY(!panel->Buttons()->deleteButton->isHidden());

    // Double-clicking a row opens nothing: a dialog would be up (running its
    // own loop) when the look queued before the click comes round.
    bool looked = false;
    bool opened = false;
    // looked proves the queued check ran at all, so a false opened is meaningful.
    QTimer::singleShot(0, [&] {
        looked = true;
        if (QWidget *modal = QApplication::activeModalWidget()) {
            opened = true;
            modal->close();
        }
    });
    clickRow(list, 0, true);
    QVERIFY(list->selectionModel()->isRowSelected(0, QModelIndex()));
    QTRY_VERIFY(looked);
    QVERIFY(!opened);

    // Add through createAndGo.
    bool added = false;
    whenModal([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Trusted Host Table: 127.0.0.1 (Add)"));
        TEditsPanel *edits = panel->EditsPanel();
        // The form's own edits panel is shown inside the Add dialog.
        QVERIFY(dialog->isAncestorOf(edits));
        auto *status = qobject_cast<QComboBox *>(edits->items[3].valueControl);
        // The row status is fixed to createAndGo and cannot be changed; the index row is checked
        // and locked.
        QCOMPARE(status->currentText(), QStringLiteral("createAndGo"));
        QVERIFY(!status->isEnabled());
        QVERIFY(edits->items[0].checkBox->isChecked() && !edits->items[0].checkBox->isEnabled());
        qobject_cast<QLineEdit *>(edits->items[0].valueControl)->setText(QStringLiteral("5"));
        qobject_cast<QLineEdit *>(edits->items[1].valueControl)->setText(QStringLiteral("10.0.0.5"));
        qobject_cast<QLineEdit *>(edits->items[2].valueControl)->setText(QStringLiteral("255.255.255.0"));
        // The address and mask rows are checked by hand so they are written together with the
        // index and status.
        edits->items[1].checkBox->setChecked(true);
        edits->items[2].checkBox->setChecked(true);
        QPushButton *set = nullptr;
        // The last control button panel found in the dialog supplies Set.
        for (auto *buttons : dialog->findChildren<TCtrlBtnPanel *>())
            set = buttons->setButton;
        QVERIFY(set && !set->isHidden());
        QTest::mouseClick(set, Qt::LeftButton);
        // A successful write closes the dialog, so added is true only when the write went through.
        added = !dialog->isVisible();
    });
    // The add button opens the modal dialog; this click returns after the dialog closes.
    QTest::mouseClick(panel->Buttons()->addButton, Qt::LeftButton);
    QVERIFY(added);
    QVERIFY(m_boxes.calls().empty());
    // The new row, indexed by the 5 typed in, reads back a status of 1 (active in the standard
    // RowStatus numbering) and the typed address.
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.3.5")), QStringLiteral("1"));
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.2.5")), QStringLiteral("10.0.0.5"));
    // After the add the list is read again and shows two rows, and the edits panel is out of sight
    // again.
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(list), 2, 10000);
    QTRY_VERIFY(!form->Request(0)->busy);
    QVERIFY(panel->EditsPanel()->isHidden());

    // Delete through destroy; Cancel sends nothing.
    QCOMPARE(cellOf(list, 1, 0), QStringLiteral("5"));
    clickRow(list, 1);
    QVERIFY(panel->Buttons()->deleteButton->isEnabled());
    // The next box answers Cancel; it asks for confirmation with Cancel as its default, and
    // nothing is sent.
    m_boxes.Script({KvMsgResult::Cancel});
    QTest::mouseClick(panel->Buttons()->deleteButton, Qt::LeftButton);
    QCOMPARE(QString::fromStdString(m_boxes.calls().back().text), QStringLiteral("Are you sure to delete it?"));
    QCOMPARE(m_boxes.calls().back().defaultButton, std::optional<KvMsgResult>(KvMsgResult::Cancel));
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.3.5")), QStringLiteral("1"));
    m_boxes.Clear();
    // With Ok the destroy goes out: row 5 is gone while row 1 stays.
    m_boxes.Script({KvMsgResult::Ok});
    QTest::mouseClick(panel->Buttons()->deleteButton, Qt::LeftButton);
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QVERIFY(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.3.5")).contains("No Such Instance"));
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.3.1")), QStringLiteral("1"));
    // The list is read again and drops back to one row.
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(list), 1, 10000);
    form->close();
    QVERIFY(form->Closed());
}

void TestConfigForm::portListBitEditor()
{
    std::unique_ptr<TConfigForm> form(KvBuildView(*KvFindView(vlanMultiplyPath), "127.0.0.1", nullptr));
    form->show();
    auto *panel = form->findChild<TSNMPEditorPanel *>();
    QVERIFY(panel);
    TEditsPanel *edits = panel->EditsPanel();
    auto *portList = qobject_cast<QLineEdit *>(edits->items[2].valueControl);
    // The port list cannot be typed into; it changes only through the port dialog.
    QVERIFY(portList && portList->isReadOnly());
    // FF FF FF 00 sets the first 24 bits, so ports 1 to 24 are set.
    QTRY_COMPARE_WITH_TIMEOUT(portList->text(), QStringLiteral("FFFFFF00"), 10000);
    QTRY_VERIFY(!form->Request(0)->busy);

    // A click opens one box per port, twelve to a line, ports 1-24 set; keep
    // ports 1 and 3 only.
    int boxes = 0;
    QList<int> checked;
    whenModal([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Port List"));
        const QList<QCheckBox *> ports = dialog->findChildren<QCheckBox *>();
        boxes = int(ports.size());
        // Any other box count stops the action before indexing; the count itself is compared once
        // the dialog has closed.
        if (boxes != 26)
            return;
        // checked collects the 1-based port numbers of the boxes ticked when the dialog opened.
        for (int i = 0; i < boxes; ++i)
            if (ports[i]->isChecked())
                checked << i + 1;
        // Box 13 sits below box 1 and box 12 on box 1's line, twelve to a line; boxes 25 and 26
        // share the last line.
        QCOMPARE(ports[12]->x(), ports[0]->x());
        QVERIFY(ports[12]->y() > ports[0]->y());
        QCOMPARE(ports[11]->y(), ports[0]->y());
        QCOMPARE(ports[24]->y(), ports[25]->y());
        QPushButton *clear = nullptr;
        QPushButton *ok = nullptr;
        for (QPushButton *button : dialog->findChildren<QPushButton *>()) {
            if (button->text() == QLatin1String("Clear Checks"))
                clear = button;
            if (button->text() == QLatin1String("OK"))
                ok = button;
        }
        QVERIFY(clear && ok);
        // Clear Checks unticks every box before ports 1 and 3 are ticked.
        QTest::mouseClick(clear, Qt::LeftButton);
        ports[0]->setChecked(true);
        ports[2]->setChecked(true);
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    QTest::mouseClick(portList, Qt::LeftButton);
    QCOMPARE(boxes, 26);
    // All 24 set ports, up to port 24, were ticked when the dialog opened.
    QCOMPARE(checked.size(), 24);
    QCOMPARE(checked.last(), 24);
    // Ports 1 and 3 are the first and third bits of the first octet: 1010 0000 = A0, and the other
    // three octets are 00.
    QCOMPARE(portList->text(), QStringLiteral("A0000000"));

    // The row is written as those octets.
    QTest::mouseClick(edits->items[2].checkBox, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(panel->Buttons()->setButton->isEnabled());
    QTest::mouseClick(panel->Buttons()->setButton, Qt::LeftButton);
    QVERIFY(statusText(panel).startsWith("Set: Ok!"));
    QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().back().text.c_str());
    // snmpget prints the octet string as quoted hex bytes.
    QCOMPARE(snmpget(QLatin1String(portListOid)), QStringLiteral("\"A0 00 00 00 \""));
    form->close();
}

void TestConfigForm::editButtonHiddenStillEditsOnDoubleClick()
{
    std::unique_ptr<TConfigForm> form(KvBuildView(*KvFindView(protocolGroupPath), "127.0.0.1", nullptr));
    form->show();
    auto *panel = form->findChild<TSNMPListViewPanel *>();
    QVERIFY(panel);
    QTreeView *list = panel->ListPanel()->ListView();
    // The group table starts with three rows.
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(list), 3, 10000);
    QTRY_VERIFY(!form->Request(0)->busy);
    QVERIFY(panel->Buttons()->editButton->isHidden());
    QVERIFY(!panel->Buttons()->addButton->isHidden());
    QVERIFY(!panel->Buttons()->deleteButton->isHidden());

    // The row is selected first, so the double-click acts on a selected row.
    clickRow(list, 0);
    QString title;
    whenModal([&](QWidget *dialog) { title = dialog->windowTitle(); });
    // A double-click opens the Edit dialog even though the Edit button is hidden; whenModal
    // records its title and closes it.
    clickRow(list, 0, true);
    QCOMPARE(title, QStringLiteral("Protocol VLAN Group Table: 127.0.0.1 (Edit)"));
    QTRY_VERIFY(!form->Request(0)->busy);
    // The Edit button stays hidden after the dialog.
    QVERIFY(panel->Buttons()->editButton->isHidden());
    form->close();
}

void TestConfigForm::editDialogOffersNoCreateOrDestroy()
{
    const KvViewEntry &entry = *KvFindView(trustedHostPath);
    TConfigForm form(nullptr);
    // The request is parented to the form, which owns it.
    auto *request = new KvSNMPRequest2Edits(&form);
    request->request.variables = KvSNMPVarList(entry.pages[0].rows, MVT_UMV, 1);
    // Built by hand, with row 3, the status combo, passed along with CreateAndGo and again with
    // Destroy; this form shows its Edit button.
    TSNMPListViewPanel *panel = form.MakeListView(request, 3, CreateAndGo, 3, Destroy);
    form.show();
    QTreeView *list = panel->ListPanel()->ListView();
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(list), 1, 10000);
    QTRY_VERIFY(!request->busy);
    QVERIFY(!panel->Buttons()->editButton->isHidden());
    clickRow(list, 0);
    QVERIFY(panel->Buttons()->editButton->isEnabled());

    // A double-click on the selected row opens the edit dialog.
    QString doubleClicked;
    whenModal([&](QWidget *dialog) { doubleClicked = dialog->windowTitle(); });
    // A double-click on the selected row opens the Edit dialog here too.
    clickRow(list, 0, true);
    QVERIFY(doubleClicked.endsWith(QStringLiteral(" (Edit)")));
    QTRY_VERIFY(!request->busy);
    // Selecting the row again re-enables Edit after the dialog.
    clickRow(list, 0);
    QVERIFY(panel->Buttons()->editButton->isEnabled());

    auto *status = qobject_cast<QComboBox *>(panel->EditsPanel()->items[3].valueControl);
    QStringList during;
    // Inside the Edit dialog the status combo offers neither createAndGo nor destroy.
    whenModal([&](QWidget *dialog) {
        QVERIFY(dialog->windowTitle().endsWith(QStringLiteral(" (Edit)")));
        for (int i = 0; i < status->count(); ++i)
            during << status->itemText(i);
        QVERIFY(!panel->EditsPanel()->items[0].checkBox->isEnabled());   // index rows read-only
    });
    QTest::mouseClick(panel->Buttons()->editButton, Qt::LeftButton);
    QCOMPARE(during, QStringList({"active", "notInService", "notReady", "createAndWait"}));
    QStringList after;
    for (int i = 0; i < status->count(); ++i)
        after << status->itemText(i);
    // Once the dialog closes, all six values are back in the combo.
    QCOMPARE(after, QStringList({"active", "notInService", "notReady", "createAndGo", "createAndWait", "destroy"}));
    QTRY_VERIFY(!request->busy);
    form.close();
}

void TestConfigForm::buttonsByEditableRows_data()
{
    QTest::addColumn<QString>("path");   // empty: the read-only test view
    QTest::addColumn<bool>("setShown");
    QTest::addColumn<QString>("setText");
    QTest::addColumn<int>("shownBoxes");
    QTest::addColumn<bool>("checkAllShown");
    // A single editable row shows a plain "Set", no check boxes and no Check All, and the row is
    // already checked.
    QTest::newRow("one editable row") << "Basic Configuration > Save Changes" << true << "Set" << 0 << false;
    // With every row read-only, Set is hidden.
    QTest::newRow("all read-only") << "" << false << "Set Checked" << 0 << false;
    // Basic Management has 5 rows, 4 of them editable, hence 4 boxes and Check All.
    QTest::newRow("several") << basicManagementPath << true << "Set Checked" << 4 << true;
}

void TestConfigForm::buttonsByEditableRows()
{
    QFETCH(QString, path);
    QFETCH(bool, setShown);
    QFETCH(QString, setText);
    QFETCH(int, shownBoxes);
    QFETCH(bool, checkAllShown);
    // The read-only entry lives on the stack and outlives the form built from it in this function.
    const KvViewPage readOnly[] = {KvEditorPage(readOnlyRows)};
    const KvViewEntry readOnlyEntry{"Test > Read-only", "Read-only", false, readOnly};
    const KvViewEntry *entry = path.isEmpty() ? &readOnlyEntry : KvFindView(path.toStdString());
    // The form is never shown; isHidden reports explicit hiding, so the checks work without
    // showing it.
    std::unique_ptr<TConfigForm> form(KvBuildView(*entry, "127.0.0.1", nullptr));
    auto *panel = form->findChild<TSNMPEditorPanel *>();
    QCOMPARE(!panel->Buttons()->setButton->isHidden(), setShown);
    QCOMPARE(panel->Buttons()->setButton->text(), setText);
    // With one editable row, Set is enabled without any check.
    if (setShown && shownBoxes == 0)
        QVERIFY(panel->Buttons()->setButton->isEnabled());
    int boxes = 0;
    for (const sSetComponentsProperties &item : panel->EditsPanel()->items)
        boxes += item.checkBox->isHidden() ? 0 : 1;
    QCOMPARE(boxes, shownBoxes);
    QCOMPARE(!panel->Buttons()->checkAllButton->isHidden(), checkAllShown);
    if (path == QLatin1String("Basic Configuration > Save Changes"))
        QVERIFY(panel->EditsPanel()->items[0].checkBox->isChecked());   // the only row is checked
}

void TestConfigForm::setUpExceptions()
{
    const KvViewEntry &entry = *KvFindView(trustedHostPath);
    // QCOMPARE and QFAIL return only from this lambda; the failure is still recorded against the
    // test.
    auto expectThrow = [](const std::function<void()> &action, const QString &message) {
        try {
            action();
        } catch (const KvException &e) {
            QCOMPARE(QString::fromUtf8(e.what()), message);
            return;
        }
        QFAIL("no exception");
    };
    TConfigForm form(nullptr);
    auto *request = new KvSNMPRequest2Edits(&form);
    request->request.variables = KvSNMPVarList(entry.pages[0].rows, MVT_UMV, 1);
    // No status rows are given for adding or deleting (-1 and null).
    TSNMPListViewPanel *panel = form.MakeListView(request, -1, nullptr, -1, nullptr);
    // An unknown status value is refused, with the value in the message.
    expectThrow([&] { panel->SetAddStatus(3, "bogus"); },
                QStringLiteral("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:bogus"));
    // The pair (1, "destroy") is refused too, with the value named.
    expectThrow([&] { panel->SetDeleteStatus(1, "destroy"); },
                QStringLiteral("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:destroy"));
    // A number format cannot be set on row 3's combo box, and an octet item cannot be assigned to
    // it either.
    expectThrow([&] { panel->SetItemConstraint(3, "%i{n1x4094l4}"); },
                QStringLiteral("Can not set Var format to a ComboBox."));
    expectThrow([&] { panel->EditsPanel()->AssignOctetItem(3, 12, 26); },
                QStringLiteral("You can only assign Octet Item to a Edit."));
    // The form is already a list view, so it cannot become an editor, and without pages it cannot
    // take an editor page; the requests passed in are owned by the form.
    expectThrow([&] { form.MakeEditor(new KvSNMPRequest2Edits(&form)); },
                QStringLiteral("Can not change Type of a Config Form."));
    expectThrow([&] { form.AddEditorPage("x", new KvSNMPRequest2Edits(&form)); },
                QStringLiteral("Can not add editor page to a none-page pannel."));
    // An edits panel with no edit control refuses to arrange buttons.
    TEditsPanel empty(nullptr, nullptr);
    TCtrlBtnPanel buttons(nullptr);
    expectThrow([&] { empty.ArrangeCtrlBtn(&buttons); },
                QStringLiteral("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL."));

    // A form without a Make call shows nothing and reads nothing.
    TConfigForm blank(nullptr);
    blank.show();
    QTest::qWait(50);
    // Type 0 means no Make call has set a form type.
    QCOMPARE(blank.FormType(), 0);
    QCOMPARE(blank.RequestCount(), 0);
}

void TestConfigForm::pagedFormReadsPageWhenSelected()
{
    std::unique_ptr<TConfigForm> form(KvBuildView(pagedEntry, "127.0.0.1", nullptr));
    QCOMPARE(form->windowTitle(), QStringLiteral("Paged: 127.0.0.1"));
    // Type 3 is the paged form.
    QCOMPARE(form->FormType(), 3);
    QCOMPARE(form->PageControl()->count(), 2);
    QCOMPARE(form->PageControl()->tabText(1), QStringLiteral("Port Settings"));
    auto *editor = form->PageControl()->widget(0)->findChild<TSNMPEditorPanel *>();
    auto *lists = form->PageControl()->widget(1)->findChild<TSNMPListViewPanel *>();
    QTreeView *list = lists->ListPanel()->ListView();
    // Nothing is read before the form is shown.
    QCOMPARE(rowsOf(list), 0);
    form->show();
    QVERIFY(QTest::qWaitFor([&] { return statusText(editor).startsWith("Get: Ok!"); }, 10000));
    // The second page is not read yet: a read of it would have gone out with
    // the first page's.
    QCOMPARE(rowsOf(list), 0);
    // The second page's request is idle with nothing pending.
    QVERIFY(!form->Request(1)->busy);
    QCOMPARE(form->Request(1)->request.pending, 0);

    form->PageControl()->setCurrentIndex(1);
    // Selecting the tab makes its request the active one and starts its read.
    QCOMPARE(form->ActiveRequest(), form->Request(1));
    // Waits for at least 20 rows of the 3000-row bench table.
    QVERIFY(QTest::qWaitFor([&] { return rowsOf(list) >= 20; }, 10000));
    // Switching back stops the read still running on the second page.
    form->PageControl()->setCurrentIndex(0);
    // The request is marked not alive at once, while busy clears only once the running read winds
    // down.
    QVERIFY(!form->Request(1)->request.alive);
    QVERIFY(QTest::qWaitFor([&] { return !form->Request(1)->busy; }, 10000));
    // The read stopped before the whole table came in.
    QVERIFY(rowsOf(list) < 3000);
    form->close();   // waits for the first page's new read to end
    QTRY_VERIFY(form->Closed());
    // Stopping the read shows no box.
    QVERIFY(m_boxes.calls().empty());
}

void TestConfigForm::closingDuringLongRead()
{
    std::unique_ptr<TConfigForm> form(KvBuildView(benchEntry, "127.0.0.1", nullptr));
    auto *panel = form->findChild<TSNMPListViewPanel *>();
    QTreeView *list = panel->ListPanel()->ListView();
    // Rows come in batches while the walk runs (their pace is measured by
    // the list fill benchmark).
    int insertions = 0;
    QList<bool> busyAtInsert;
    // Each insertion records whether the read was still running, showing that rows arrive during
    // the walk and not only at its end.
    connect(list->model(), &QAbstractItemModel::rowsInserted, [&] {
        ++insertions;
        busyAtInsert << form->Request(0)->busy;
    });
    form->show();
    // After 50 rows the read must still be running.
    QVERIFY(QTest::qWaitFor([&] { return rowsOf(list) >= 50; }, 10000));
    QVERIFY(form->Request(0)->busy);
    // The count box follows the rows as they arrive.
    QCOMPARE(panel->Buttons()->countBox->text(), QString::number(rowsOf(list)));
    QTest::mouseClick(panel->Buttons()->closeButton, Qt::LeftButton);
    // Closing waits for the read to stop; the form ends closed and hidden.
    QVERIFY(QTest::qWaitFor([&] { return form->Closed() && !form->isVisible(); }, 10000));
    // Closing releases every request.
    QCOMPARE(form->RequestCount(), 0);
    QVERIFY(rowsOf(list) < 3000);
    // Fewer insertions than rows means rows came in batches.
    QVERIFY(insertions < rowsOf(list));
    // No insertion came after the read ended.
    QVERIFY(!busyAtInsert.contains(false));
    QVERIFY(m_boxes.calls().empty());
    form.reset();
}

void TestConfigForm::listLookAndSorting()
{
    std::unique_ptr<TConfigForm> form(KvBuildView(benchEntry, "127.0.0.1", nullptr));
    auto *panel = form->findChild<TSNMPListViewPanel *>();
    QTreeView *list = panel->ListPanel()->ListView();
    // A fixed size makes the column widths checked below repeatable.
    form->resize(1000, 500);
    form->show();
    // The event loop runs without the pauses of qWaitFor, as in the module.
    QElapsedTimer clock;
    clock.start();
    // Runs events in slices of up to 50 ms until all 3000 rows are in and the read is over, giving
    // up after 60 s.
    while ((rowsOf(list) < 3000 || form->Request(0)->busy) && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCOMPARE(rowsOf(list), 3000);
    QCOMPARE(panel->Buttons()->countBox->text(), QStringLiteral("3000"));
    // The 3000th row in device order is bench-row-3000.
    QCOMPARE(cellOf(list, 2999, 1), QStringLiteral("bench-row-3000"));

    // Columns fit their longest cells in sight; the last one takes the rest.
    QHeaderView *header = list->header();
    const QFontMetrics metrics(list->font());
    // After scrolling to the bottom the rows in sight have the longest names, and column 1 must be
    // wider than "bench-row-30".
    list->scrollToBottom();
    QVERIFY(header->sectionSize(1) > metrics.horizontalAdvance(QStringLiteral("bench-row-30")));
    const int last = header->logicalIndex(header->count() - 1);
    // The last visual column ends exactly at the viewport's right edge.
    QCOMPARE(header->sectionViewportPosition(last) + header->sectionSize(last), list->viewport()->width());

    // Header clicks sort by value, not by text: 3000 before 999.
    const QPoint indexHeader(header->sectionViewportPosition(0) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, indexHeader);
    // Ascending by value puts 2 in the second row, where sorting by text would put "10".
    QCOMPARE(cellOf(list, 1, 0), QStringLiteral("2"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, indexHeader);
    // A second click sorts descending: 3000 first, then 2999.
    QCOMPARE(cellOf(list, 0, 0), QStringLiteral("3000"));
    QCOMPARE(cellOf(list, 1, 0), QStringLiteral("2999"));

    // The row picked in the sorted list is the device row the panel acts on.
    list->scrollToTop();
    // The top row of the sorted list is index 3000.
    clickRow(list, 0);
    QVERIFY(panel->Buttons()->editButton->isEnabled());
    // The request's variables hold the values of the device row picked, not of the row at the same
    // position in device order.
    const KvSNMPVarList &variables = form->Request(0)->request.variables;
    QCOMPARE(variables.Row(0).value, std::string("3000"));
    QCOMPARE(variables.Row(1).value, std::string("bench-row-3000"));

    // The selected row is drawn in the highlight colour, also without focus.
    panel->Buttons()->refreshButton->setFocus();
    const QImage image = list->viewport()->grab().toImage();
    const QRect rowRect = list->visualRect(list->model()->index(0, last));
    // A pixel 6 px from the right edge lies in the last column of the selected row.
    const QColor fill = image.pixelColor(list->viewport()->width() - 6, rowRect.center().y());
    QCOMPARE(fill, list->palette().color(QPalette::Active, QPalette::Highlight));
    // The inactive highlight is the same colour, so the selection looks the same without focus.
    QCOMPARE(list->palette().color(QPalette::Inactive, QPalette::Highlight), fill);
    form->close();
    QTRY_VERIFY(form->Closed());
}

void TestConfigForm::versionSwitch()
{
    CurrentDevice.security.version = KvSNMPVersion::V1;
    // 0xff stays only if the modal action never ran.
    uint8_t during = 0xff;
    whenModal([&](QWidget *modal) {
        auto *form = qobject_cast<TConfigForm *>(modal);
        during = form->Request(0)->request.security.version;
    });
    // KvRunView shows the form modally; the action records the request's version and closes the
    // form.
    KvRunView(v2cEntry, "127.0.0.1", nullptr);
    QCOMPARE(during, KvSNMPVersion::V2c);
    // The device settings keep SNMPv1; only the view's request used SNMPv2c.
    QCOMPARE(CurrentDevice.security.version, KvSNMPVersion::V1);
}

void TestConfigForm::menuMatchesListing()
{
    QMainWindow main;
    KvMenuHandlers handlers;
    // Handlers that do nothing, so no leaf can launch a viewer, open a dialog or run a command.
    handlers.launchViewer = [](const std::string &) {};
    KvTestDialogHost host;
    handlers.dialogHost = &host;
    handlers.runCommand = [](const std::string &) {};
    KvMenuAvailability availability = KvModuleMenuAvailability();
    KvBuildMainMenu(main.menuBar(), availability, handlers);

    // Walk the menu in order, leaves only.
    QStringList walked;
    // Recurses into submenus and records each leaf as its full " > " path, a tab, and its enabled
    // state.
    std::function<void(const QList<QAction *> &, const QString &)> walk = [&](const QList<QAction *> &actions,
                                                                           const QString &prefix) {
        for (QAction *action : actions) {
            const QString path = prefix.isEmpty() ? action->text() : prefix + " > " + action->text();
            if (action->menu()) {
                walk(action->menu()->actions(), path);
                continue;
            }
            walked << path + "\t" + (action->isEnabled() ? "enabled" : "disabled");
        }
    };
    walk(main.menuBar()->actions(), QString());

    QStringList listed;
    // Each listing line holds four tab-separated fields, the path first and the state last; only
    // those two are compared.
    for (const QString &line : QString::fromStdString(KvMenuListing(availability)).split('\n', Qt::SkipEmptyParts)) {
        const QStringList fields = line.split('\t');
        QCOMPARE(fields.size(), 4);
        listed << fields[0] + "\t" + fields[3];
        // A "V" leaf with no catalogue view must be disabled.
        if (fields[1] == QLatin1String("V") && !KvFindView(fields[0].toStdString()))
            QCOMPARE(fields[3], QStringLiteral("disabled"));
    }
    QCOMPARE(walked.size(), 309);
    // The menu has 309 leaves, in the same order and with the same states as the listing.
    QCOMPARE(walked, listed);

    // The module prints the same listing without a display or an agent.
    QProcess module;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // With the platform and display settings removed, the module must print without a display.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    environment.remove(QStringLiteral("DISPLAY"));
    module.setProcessEnvironment(environment);
    module.start(KvTestPaths::program(QStringLiteral("qsx-module")), {QStringLiteral("--print-menu")});
    QVERIFY(module.waitForFinished(10000));
    QCOMPARE(module.exitCode(), 0);
    // The printed listing equals the library's, byte for byte.
    QCOMPARE(QString::fromUtf8(module.readAllStandardOutput()), QString::fromStdString(KvMenuListing(availability)));

    // RMON state switches the three viewer entries.
    KvMenuAvailability withViewers = availability;
    // With viewers on, RMON > Statistics starts enabled.
    withViewers.viewers = true;
    QMenuBar bar;
    KvBuildMainMenu(&bar, withViewers, handlers);
    // Returns false when the entry is not found.
    auto rmonStatistics = [&bar] {
        for (QAction *action : bar.findChildren<QAction *>())
            if (action->property("menuPath").toString() == QLatin1String("RMON > Statistics"))
                return action->isEnabled();
        return false;
    };
    QVERIFY(rmonStatistics());
    // "disabled" and "(NULL)" both switch the entry off; "enabled" turns it back on.
    KvSetRmonMenuState(&bar, "disabled");
    QVERIFY(!rmonStatistics());
    KvSetRmonMenuState(&bar, "(NULL)");
    QVERIFY(!rmonStatistics());
    KvSetRmonMenuState(&bar, "enabled");
    QVERIFY(rmonStatistics());
}

void TestConfigForm::failedAddKeepsTheDialog()
{
    // The agent refuses the write (a read-only community): the add dialog
    // stays open with the values as typed and the refusal in a box.
    CurrentDevice.security.writeCommunity = "tarnup";
    std::unique_ptr<TConfigForm> form(KvBuildView(*KvFindView(trustedHostPath), "127.0.0.1", nullptr));
    form->show();
    auto *panel = form->findChild<TSNMPListViewPanel *>();
    QVERIFY(panel);
    // Waits until the list is idle and shows its one row.
    QTRY_VERIFY_WITH_TIMEOUT(!form->Request(0)->busy && panel->Buttons()->countBox->text() == "1", 10000);
    bool stayed = false;
    QStringList typed;
    QStringList clipped;
    whenModal([&](QWidget *dialog) {
        TEditsPanel *edits = panel->EditsPanel();
        // A visible label narrower than its size hint would have its text cut off; none may be.
        for (const sSetComponentsProperties &item : edits->items)
            if (item.label->isVisible() && item.label->width() < item.label->sizeHint().width())
                clipped << item.label->text();
        const QStringList values{"6", "10.0.0.6", "255.255.0.0"};
        // The index, address and mask rows are filled in and checked.
        for (int i = 0; i < 3; ++i) {
            qobject_cast<QLineEdit *>(edits->items[size_t(i)].valueControl)->setText(values[i]);
            edits->items[size_t(i)].checkBox->setChecked(true);
        }
        QPushButton *set = nullptr;
        for (auto *buttons : dialog->findChildren<TCtrlBtnPanel *>())
            set = buttons->setButton;
        // The refusal keeps the dialog open; stayed and typed are taken right after the click.
        QTest::mouseClick(set, Qt::LeftButton);
        stayed = dialog->isVisible();
        for (int i = 0; i < 3; ++i)
            typed << qobject_cast<QLineEdit *>(edits->items[size_t(i)].valueControl)->text();
    });
    QTest::mouseClick(panel->Buttons()->addButton, Qt::LeftButton);
    QVERIFY(stayed);
    QCOMPARE(typed, QStringList({"6", "10.0.0.6", "255.255.0.0"}));
    QCOMPARE(clipped, QStringList());
    // One box, holding the agent's refusal.
    QCOMPARE(m_boxes.calls().size(), size_t(1));
    QVERIFY(!m_boxes.calls().front().text.empty());
    // The agent never created row 6.
    QVERIFY(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.3.6")).contains("No Such Instance"));
}

void TestConfigForm::openPathRefusals()
{
    // An unknown or a missing path ends the module with status 2 before any
    // window is shown: no display is needed to see it. (Every entry of the
    // menu is built now, so none is disabled in this version any more.)
    const struct
    {
        // Arguments for qsx-module and the exact text expected on standard error: an unknown leaf
        // under a known submenu, and a submenu, which is not an entry either.
        QStringList arguments;
        QString message;
    } cases[] = {
        {{"--open", "Basic Configuration > Nothing", "/I127.0.0.1"},
         "qsx-module: no menu entry \"Basic Configuration > Nothing\" (see qsx-module --print-menu)\n"},
        {{"--open", "Basic Configuration"},
         "qsx-module: no menu entry \"Basic Configuration\" (see qsx-module --print-menu)\n"},
    };
    // Each case runs the module with no display; it must exit with 2 and print its message before
    // any window.
    for (const auto &c : cases) {
        QProcess module;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("DISPLAY"));
        module.setProcessEnvironment(environment);
        module.start(KvTestPaths::program(QStringLiteral("qsx-module")), c.arguments);
        QVERIFY(module.waitForFinished(10000));
        QCOMPARE(module.exitCode(), 2);
        QCOMPARE(QString::fromUtf8(module.readAllStandardError()), c.message);
    }

    // At run time an entry under a disabled menu cannot be reached.
    QMainWindow main;
    KvMenuHandlers handlers;
    // No handlers are set; only reachability is checked.
    KvBuildMainMenu(main.menuBar(), KvModuleMenuAvailability(), handlers);
    QAction *basic = KvFindMenuAction(main.menuBar(), QString::fromLatin1(basicManagementPath));
    QVERIFY(KvMenuActionReachable(basic));
    // Disabling the parent menu's action makes the leaf under it unreachable.
    main.menuBar()->findChild<QMenu *>(QStringLiteral("BasicConfiguration1"))->menuAction()->setEnabled(false);
    QVERIFY(!KvMenuActionReachable(basic));
    // The submenu's own path is not reachable either.
    QVERIFY(!KvMenuActionReachable(KvFindMenuAction(main.menuBar(), QStringLiteral("Basic Configuration"))));
}

void TestConfigForm::waitingFormTicks()
{
    TGUIWaitingForm wait(nullptr);
    QCOMPARE(wait.windowTitle(), QStringLiteral("Please Wait..."));
    // The timer starts only when the form is shown.
    QVERIFY(!wait.Timer()->isActive());
    wait.show();
    QVERIFY(wait.Timer()->isActive());
    QCOMPARE(wait.Timer()->interval(), 70);
    QCOMPARE(wait.ProgressBar()->maximum(), 300);
    // The timer is stopped so the ticks are driven by hand, one per Tick call.
    wait.Timer()->stop();
    // Stops at 100 ticks or as soon as the form hides itself.
    while (wait.isVisible() && wait.Ticks() < 100)
        wait.Tick();
    // The form hid itself at 43 ticks (about 3 s at 70 ms each), well before 100, and its timer
    // stays stopped.
    QCOMPARE(wait.Ticks(), 43);
    QVERIFY(!wait.Timer()->isActive());
}

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(TestConfigForm)
#include "tst_configform.moc"
