// Generic views whose adjustments go beyond constraints, against the simulated
// switch, offscreen: add dialogs that hide rows the edit dialog shows, list
// columns of zero width, a row with its own check and message, and a paged
// view whose first page reads synchronously.

#include "binding/KvSNMPRequest2Edits.h"
#include "common/QsxSim.h"
#include "platform/KvPlatform.h"
#include "snmp/KvSNMPSession.h"
#include "views/GUIConfigForm.h"
#include "views/GUIGenerator.h"
#include "views/KvViewRunner.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The component table path is shared by the hide test and the write test, so both exercise the
// same view.
const char *const componentTablePath = "Layer 2 > CFM > MA > Component Table";

// This returns 0 while the view has no model yet, so waits can poll before the list is filled.
int rowsOf(QTreeView *list)
{
    return list->model() ? list->model()->rowCount() : 0;
}

// Unlike rowsOf, this needs a model to be present.
QString cellOf(QTreeView *list, int row, int column)
{
    return list->model()->index(row, column).data().toString();
}

// Runs action once the next modal window is up, then closes the window.
void whenModal(std::function<void(QWidget *)> action)
{
    // The zero-time timer runs inside the event loop of the next blocking call, such as the click
    // that opens a modal dialog. whenModal must therefore be called before that click. If no modal
    // widget appears within 10 seconds, the action is skipped and the caller's flag stays false. A
    // failed QVERIFY or QCOMPARE inside the action returns only from the lambda, after which the
    // window is still closed.
    QTimer::singleShot(0, [action] {
        QWidget *modal = nullptr;
        if (!QTest::qWaitFor([&modal] { return (modal = QApplication::activeModalWidget()) != nullptr; }, 10000))
            return;
        // The action may close or delete the dialog, for example by pressing Set. The QPointer
        // makes sure it is neither touched after deletion nor closed twice.
        QPointer<QWidget> guard(modal);
        action(modal);
        if (guard && guard->isVisible())
            guard->close();
    });
}

// This returns the Set button of the last button panel inside the dialog, or nullptr if there is
// none.
QPushButton *setButtonOf(QWidget *dialog)
{
    QPushButton *set = nullptr;
    for (auto *buttons : dialog->findChildren<TCtrlBtnPanel *>())
        set = buttons->setButton;
    return set;
}

} // namespace

class TestViewAdjustments : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void addDialogHidesRows_data();
    void addDialogHidesRows();
    void addWithHiddenRowsWrites();
    void zeroWidthColumns();
    void ownCheckMessage_data();
    void ownCheckMessage();
    void synchronousPagedView();

private:
    // This runs the simulator's snmpget with v2c options. -Oqv prints only the value, and trailing
    // whitespace is trimmed so results compare directly with plain text.
    QString snmpget(const QString &oid);
    // Builds and shows the view of a path and waits for its first list.
    std::unique_ptr<TConfigForm> openList(const char *path, TSNMPListViewPanel *&panel, int rows);

    // Message boxes are recorded per test: init clears the recorder and installs the scope, and
    // cleanup removes it.
    QTemporaryDir m_dir;
    QsxSim m_sim;
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};

void TestViewAdjustments::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CreateGlobalSession(m_dir.path().toStdString());
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
}

// Clearing the recorder here means each test's m_boxes checks see only boxes raised during that
// test.
void TestViewAdjustments::init()
{
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
    m_boxes.Clear();
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
}

void TestViewAdjustments::cleanup()
{
    m_boxScope.reset();
}

QString TestViewAdjustments::snmpget(const QString &oid)
{
    return m_sim.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqv"), {oid}).output.trimmed();
}

// It returns an empty pointer for an unknown path, or when after 10 seconds the list has fewer
// than rows rows or request 0 is still busy. panel is assigned before that wait.
std::unique_ptr<TConfigForm> TestViewAdjustments::openList(const char *path, TSNMPListViewPanel *&panel, int rows)
{
    const KvViewEntry *entry = KvFindView(path);
    if (!entry)
        return {};
    std::unique_ptr<TConfigForm> form(KvBuildView(*entry, "127.0.0.1", nullptr));
    form->show();
    panel = form->findChild<TSNMPListViewPanel *>();
    QTreeView *list = panel->ListPanel()->ListView();
    if (!QTest::qWaitFor([&] { return rowsOf(list) >= rows && !form->Request(0)->busy; }, 10000))
        return {};
    return form;
}

// firstUnchecked is the first row the add dialog must show unchecked, apart from the row-status
// row. hidden lists the rows the add dialog must hide.
void TestViewAdjustments::addDialogHidesRows_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("firstUnchecked");
    QTest::addColumn<QList<int>>("hidden");

    QTest::newRow("MA net") << "Layer 2 > CFM > MA > Net Table" << 2 << QList<int>{4};
    QTest::newRow("MA component") << componentTablePath << 3 << QList<int>{4, 5, 6};
}

// The add dialog starts from unchecked, empty rows without the hidden ones;
// afterwards, and in the edit dialog, every row is there again.
void TestViewAdjustments::addDialogHidesRows()
{
    QFETCH(QString, path);
    QFETCH(int, firstUnchecked);
    QFETCH(QList<int>, hidden);

    TSNMPListViewPanel *panel = nullptr;
    std::unique_ptr<TConfigForm> form = openList(path.toUtf8().constData(), panel, 3);
    QVERIFY(form);
    TEditsPanel *edits = panel->EditsPanel();
    const int count = int(edits->items.size());
    // The row-status row is exempt from the unchecked check. Instead, its combo box must offer
    // createAndGo.
    const int statusRow = panel->ListPanel()->addStatusRow;
    // Rows the last edit dialog left checked and filled.
    for (int row = firstUnchecked; row < count; ++row)
        edits->items[size_t(row)].checkBox->setChecked(true);

    bool added = false;
    whenModal([&](QWidget *dialog) {
        added = true;
        for (int row = 0; row < count; ++row) {
            const sSetComponentsProperties &item = edits->items[size_t(row)];
            const QByteArray at = "row " + QByteArray::number(row);
            // Visibility is measured against the dialog that holds the edits, not the screen.
            QCOMPARE(item.valueControl->isVisibleTo(dialog), !hidden.contains(row));
            QCOMPARE(item.label->isVisibleTo(dialog), !hidden.contains(row));
            if (row >= firstUnchecked && row != statusRow)
                QVERIFY2(!item.checkBox->isChecked(), at);
            if (auto *edit = qobject_cast<QLineEdit *>(item.valueControl))
                QVERIFY2(edit->text().isEmpty(), at);
        }
        auto *status = qobject_cast<QComboBox *>(edits->items[size_t(statusRow)].valueControl);
        QCOMPARE(status->currentText(), QStringLiteral("createAndGo"));
    });
    // The click blocks in the dialog's modal loop, where whenModal's checks run, so added is
    // already set when the click returns.
    QTest::mouseClick(panel->Buttons()->addButton, Qt::LeftButton);
    QVERIFY(added);
    // After the add, no hidden row may keep the hidden access flag, which is why the edit dialog
    // shows every row again.
    const KvSNMPVarList &variables = form->Request(0)->request.variables;
    for (int row : hidden)
        QVERIFY(!(variables.Row(row).access & KvAccess::hidden));

    QTreeView *list = panel->ListPanel()->ListView();
    // Row 0 is both selected and made current before EditDialog is called directly.
    list->selectionModel()->select(list->model()->index(0, 0),
                                   QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    list->setCurrentIndex(list->model()->index(0, 0));
    bool edited = false;
    whenModal([&](QWidget *dialog) {
        edited = true;
        QVERIFY(dialog->windowTitle().endsWith(QStringLiteral("(Edit)")));
        for (int row = 0; row < count; ++row)
            QVERIFY2(edits->items[size_t(row)].valueControl->isVisibleTo(dialog), QByteArray::number(row).constData());
    });
    panel->EditDialog();
    QVERIFY(edited);
    // Neither dialog may raise a message box.
    QVERIFY(m_boxes.calls().empty());
    form->close();
}

// An add through the component table sends the shown rows only: the agent
// fills the hidden columns with its defaults.
void TestViewAdjustments::addWithHiddenRowsWrites()
{
    TSNMPListViewPanel *panel = nullptr;
    std::unique_ptr<TConfigForm> form = openList(componentTablePath, panel, 3);
    QVERIFY(form);
    TEditsPanel *edits = panel->EditsPanel();
    bool closed = false;
    whenModal([&](QWidget *dialog) {
        const QStringList indexes{"1", "2", "7"};   // component, MD, MA
        for (int row = 0; row < 3; ++row)
            qobject_cast<QLineEdit *>(edits->items[size_t(row)].valueControl)->setText(indexes[row]);
        // Only row 3 is checked and given the value 300; the hidden rows are left for the agent.
        qobject_cast<QLineEdit *>(edits->items[3].valueControl)->setText(QStringLiteral("300"));
        edits->items[3].checkBox->setChecked(true);
        QPushButton *set = setButtonOf(dialog);
        QVERIFY(set);
        QTest::mouseClick(set, Qt::LeftButton);
        closed = !dialog->isVisible();
    });
    QTest::mouseClick(panel->Buttons()->addButton, Qt::LeftButton);
    // On failure, the message shows the text of the last box raised.
    QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().back().text.c_str());
    QVERIFY(closed);
    // %1 takes the column number; the last three arcs carry the typed indexes 1, 2 and 7. Column 2
    // must hold the typed 300, and columns 3 and 6 the values the agent filled in.
    const QString entry = QStringLiteral("1.3.111.2.802.1.1.8.1.6.2.1.%1.1.2.7");
    QCOMPARE(snmpget(entry.arg(2)), QStringLiteral("300"));
    QCOMPARE(snmpget(entry.arg(3)), QStringLiteral("4"));   // defMHFdefer
    QCOMPARE(snmpget(entry.arg(6)), QStringLiteral("1"));
    QTreeView *list = panel->ListPanel()->ListView();
    // openList waited for three rows, so a fourth proves the list was read again after the add.
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(list), 4, 10000);
    form->close();
}

// Columns rebuilt from the rows: captioned by the labels, the last two of
// zero width.
void TestViewAdjustments::zeroWidthColumns()
{
    TSNMPListViewPanel *panel = nullptr;
    // All 26 rows must be read before the columns are checked.
    std::unique_ptr<TConfigForm> form = openList("Layer 2 > Multicast Filter > Port Table", panel, 26);
    QVERIFY(form);
    QTreeView *list = panel->ListPanel()->ListView();
    const KvSNMPVarList &variables = form->Request(0)->request.variables;
    // Exactly four columns are expected. Each caption equals the label of the matching variable
    // row, and only the first two have a width.
    QCOMPARE(list->model()->columnCount(), 4);
    for (int column = 0; column < 4; ++column) {
        QCOMPARE(list->model()->headerData(column, Qt::Horizontal).toString(),
                 QString::fromStdString(variables.Row(column).label));
        if (column < 2)
            QVERIFY(list->columnWidth(column) > 0);
        else
            QCOMPARE(list->columnWidth(column), 0);
    }
    // Row 25 is the last of the 26, and its first cell must read "26".
    QCOMPARE(cellOf(list, 25, 0), QStringLiteral("26"));
    form->close();
}

// Values are accepted from 60 to 1000000, or exactly 0. The rows test both bounds and the values
// on either side of them: 59, 1000001, and 30 well below.
void TestViewAdjustments::ownCheckMessage_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("passes");

    QTest::newRow("30") << "30" << false;
    QTest::newRow("59") << "59" << false;
    QTest::newRow("1000001") << "1000001" << false;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("60") << "60" << true;
    QTest::newRow("1000000") << "1000000" << true;
}

// The recovery time has its own check and message: a refused value is never sent.
void TestViewAdjustments::ownCheckMessage()
{
    QFETCH(QString, value);
    QFETCH(bool, passes);
    const QString oid = QStringLiteral("1.3.6.1.4.1.32473.12.76.1.2.0");
    std::unique_ptr<TConfigForm> form(KvBuildView(*KvFindView("Layer 2 > BPDU Protection > Global Settings"),
                                                  "127.0.0.1", nullptr));
    form->show();
    auto *panel = form->findChild<TSNMPEditorPanel *>();
    // The status bar reaching "Get: Ok!" shows the first read has finished. Only then is the
    // agent's value saved as the baseline.
    QVERIFY(QTest::qWaitFor([&] { return panel->StatusBar()->currentMessage().startsWith("Get: Ok!"); }, 10000));
    const QString before = snmpget(oid);
    TEditsPanel *edits = panel->EditsPanel();
    auto *recovery = qobject_cast<QLineEdit *>(edits->items[1].valueControl);
    QVERIFY(recovery);
    // Clicking at (5, 5) toggles the box, which enables Set. items[1] is the recovery field.
    QTest::mouseClick(edits->items[1].checkBox, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(panel->Buttons()->setButton->isEnabled());
    recovery->setText(value);
    QTest::mouseClick(panel->Buttons()->setButton, Qt::LeftButton);
    // An accepted value raises no box and reaches the agent. A refused value raises exactly one
    // box with that text and leaves the agent's value as it was.
    if (passes) {
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().back().text.c_str());
        QCOMPARE(snmpget(oid), value);
    } else {
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().back().text),
                 QStringLiteral("Pleaase Input a Number between 60 and 1000000 or 0!"));
        QCOMPARE(snmpget(oid), before);
    }
    form->close();
}

// The first page reads synchronously: its rows are there as soon as it is
// shown, and a row added there is listed. The second page reads when
// selected, the profile number as a column.
void TestViewAdjustments::synchronousPagedView()
{
    // The form is checked before it is shown. Request 0 reads synchronously and request 1
    // asynchronously, and neither list offers Edit.
    std::unique_ptr<TConfigForm> form(KvBuildView(*KvFindView("Layer 2 > ACL > Packet Content Mask"),
                                                  "127.0.0.1", nullptr));
    QCOMPARE(form->PageControl()->count(), 2);
    QCOMPARE(form->PageControl()->tabText(0), QStringLiteral("Packet Content Mask"));
    QCOMPARE(form->PageControl()->tabText(1), QStringLiteral("Packet Content Offsets"));
    QCOMPARE(int(form->Request(0)->asynchronous), 0);
    QCOMPARE(int(form->Request(1)->asynchronous), 1);
    auto *masks = form->PageControl()->widget(0)->findChild<TSNMPListViewPanel *>();
    auto *offsets = form->PageControl()->widget(1)->findChild<TSNMPListViewPanel *>();
    QTreeView *maskList = masks->ListPanel()->ListView();
    QTreeView *offsetList = offsets->ListPanel()->ListView();
    QVERIFY(masks->Buttons()->editButton->isHidden());
    QVERIFY(!masks->Buttons()->addButton->isHidden());

    form->show();
    // The first page's three rows arrive once the form is shown. The second page stays empty until
    // it is selected.
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(maskList), 3, 10000);
    QVERIFY(!form->Request(0)->busy);
    QCOMPARE(cellOf(maskList, 2, 0), QStringLiteral("5"));
    QCOMPARE(rowsOf(offsetList), 0);

    // A mask is added through its row status; the list is read again.
    bool added = false;
    whenModal([&](QWidget *dialog) {
        TEditsPanel *edits = masks->EditsPanel();
        // Index 7 and a mask value are typed, and only row 2 is checked before Set.
        qobject_cast<QLineEdit *>(edits->items[0].valueControl)->setText(QStringLiteral("7"));
        qobject_cast<QLineEdit *>(edits->items[2].valueControl)->setText(QStringLiteral("FFFFFFFFFFFF"));
        edits->items[2].checkBox->setChecked(true);
        QTest::mouseClick(setButtonOf(dialog), Qt::LeftButton);
        added = !dialog->isVisible();
    });
    QTest::mouseClick(masks->Buttons()->addButton, Qt::LeftButton);
    QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().back().text.c_str());
    QVERIFY(added);
    // The OID ends with the typed index 7, so it reads back the new entry from the agent.
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.9.2.10.1.1.9.7")), QStringLiteral("1"));
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(maskList), 4, 10000);
    // The new fourth row shows the mask exactly as typed.
    QCOMPARE(cellOf(maskList, 3, 2), QStringLiteral("FFFFFFFFFFFF"));

    // Selecting the second page starts its read. The rows carry profile numbers 1, 1, 2, 5 in the
    // "Profile ID" column.
    form->PageControl()->setCurrentIndex(1);
    QTRY_COMPARE_WITH_TIMEOUT(rowsOf(offsetList), 4, 10000);
    QTRY_VERIFY(!form->Request(1)->busy);
    QCOMPARE(offsetList->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Profile ID"));
    const QStringList profiles{"1", "1", "2", "5"};
    for (int row = 0; row < 4; ++row)
        QCOMPARE(cellOf(offsetList, row, 0), profiles[row]);
    QVERIFY(offsets->Buttons()->editButton->isHidden());
    QVERIFY(m_boxes.calls().empty());
    form->close();
    // close() alone does not prove teardown, so the test waits until the form reports itself
    // closed.
    QTRY_VERIFY(form->Closed());
}

QTEST_MAIN(TestViewAdjustments)
#include "tst_viewadjustments.moc"
