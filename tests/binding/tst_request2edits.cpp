// KvSNMPRequest2Edits: a form of edits, combo boxes, check boxes and a radio
// group read from and written to the simulated switch (checked with snmpget),
// a table shown row by row in the list view, and the value conversions
// between variables and controls on local lists.
#include "binding/KvRadioGroup.h"
#include "binding/KvSNMPListModel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "common/QsxSim.h"
#include "platform/KvPlatform.h"
#include "snmp/KvSNMPSession.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// Base OIDs of two simulated tables. A column is addressed by appending its number, and a single
// cell by appending the row index after that, as snmpget does with Trusted plus ".2.1".
const std::string Bench = "1.3.6.1.4.1.32473.99.1.1";
const std::string Trusted = "1.3.6.1.4.1.32473.12.1.2.10.1.1";

// Each table pairs a device number with the text shown for it, and ends with a row of zero and
// null text. The row order is the item order in the bound control, so combo item 2 is "dhcp" and
// radio index 3 is "38400".
const KvOptionRow GetIpRows[] = {{2, "disabled"}, {3, "bootp"}, {4, "dhcp"}, {0, nullptr}};
const KvOptionRow DisabledEnabledRows[] = {{2, "disabled"}, {1, "enabled"}, {0, nullptr}};
const KvOptionRow BaudRows[] = {{2, "2400"}, {3, "9600"}, {4, "19200"}, {5, "38400"},
                                {6, "57200"}, {7, "115200"}, {0, nullptr}};
const KvOptionTextRow PrefixRows[] = {{"1.3.6.1.2.1", "mib-2"}, {nullptr, nullptr}};

// Function-local static: the list is built once and outlives every KvSNMPVarList that holds a
// pointer to it through AppendRow.
const KvOptionList &getIpOptions()
{
    static const KvOptionList list(GetIpRows);
    return list;
}
const KvOptionList &disabledEnabled()
{
    static const KvOptionList list(DisabledEnabledRows);
    return list;
}
const KvOptionList &baudOptions()
{
    static const KvOptionList list(BaudRows);
    return list;
}

// The edits are children of the form, so they are deleted with it when cleanup resets m_form.
std::vector<QLineEdit *> makeEdits(QWidget *parent, int count)
{
    std::vector<QLineEdit *> edits;
    for (int k = 0; k < count; ++k)
        edits.push_back(new QLineEdit(parent));
    return edits;
}

QStringList textsOf(const std::vector<QLineEdit *> &edits)
{
    QStringList texts;
    for (QLineEdit *edit : edits)
        texts << edit->text();
    return texts;
}

// Runs the action and returns the helpContext of any KvException it throws, or 0 if it returns
// normally. The tests compare that value against KvErr codes.
int codeOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const KvException &e) {
        return e.helpContext();
    }
    return 0;
}

} // namespace

// Test fixture for KvSNMPRequest2Edits. One simulator and one global session serve the whole run,
// while init gives each test a fresh form, status label and recording message box, so no widget or
// dialog carries over from one test to the next.
class TestRequest2Edits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formReadAndWrittenBack();
    void radioGroupReadAndWrittenBack();
    void refusedWriteLeavesDeviceAndFormAndTellsUser();
    void nothingTypedOrWrittenBeforeTheReadLands();
    void tableRowsArriveInListView();
    void tableRowEditedThroughSplitEdits();

    void splitEdits_data();
    void splitEdits();
    void tooFewEdits_data();
    void tooFewEdits();
    void checkBoxes();
    void bindingErrors();
    void displayStringParts();
    void portListToText_data();
    void portListToText();
    void textToPortList_data();
    void textToPortList();
    void portListEditKeepsValueOnBadText();
    void registeredAdapter();

private:
    QString snmpget(const QString &oid);

    // Provides a scratch directory for the global session created in initTestCase.
    QTemporaryDir m_dir;
    // Started once in initTestCase with a three-row bench table. Its port is given to
    // CurrentDevice again before every test.
    QsxSim m_sim;
    std::unique_ptr<QWidget> m_form;
    // Child of m_form, so it is destroyed with the form. It is recreated by each init.
    QLabel *m_panel = nullptr;
    // Records message boxes instead of showing them. Tests read calls() to see what the user would
    // have been told.
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};

// The session must exist before any request is built. If the simulator fails to start, its last
// error becomes the failure message.
void TestRequest2Edits::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CreateGlobalSession(m_dir.path().toStdString());
    QVERIFY2(m_sim.start({QStringLiteral("--bench-table"), QStringLiteral("3")}),
             qPrintable(m_sim.lastError()));
}

// CurrentDevice is reset first, so settings changed by an earlier test are dropped before the port
// and the SNMP version are set again.
void TestRequest2Edits::init()
{
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
    m_form = std::make_unique<QWidget>();
    m_panel = new QLabel(m_form.get());
    m_boxes.Clear();
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
}

// Drops the message box scope before the form, the reverse of the order in which init created
// them.
void TestRequest2Edits::cleanup()
{
    m_boxScope.reset();
    m_form.reset();
}

// Queries the simulated agent with the simulator's own snmpget over v2c and returns its trimmed
// output. This checks what the device holds, independent of the form.
QString TestRequest2Edits::snmpget(const QString &oid)
{
    return m_sim.run(QStringLiteral("snmpget"), QsxSim::v2c(), {oid}).output.trimmed();
}

// Binds one row to each kind of control: a line edit, a combo box, a check box, a numeric edit and
// a read-only label. It reads them all from the agent and writes the changed values back.
void TestRequest2Edits::formReadAndWrittenBack()
{
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.kind = SVT_SV;
    list.title = " Basic";
    list.AppendRow("1.3.6.1.2.1.1.5", "System Name", 76, KvAccess::readwrite);
    list.AppendRow("1.3.6.1.4.1.32473.12.1.3.3", "Get IP From", 2, KvAccess::readwrite, &getIpOptions());
    list.AppendRow("1.0.8802.1.1.1.1.1.1", "802.1X", 2, KvAccess::readwrite, &disabledEnabled());
    list.AppendRow("1.3.6.1.4.1.32473.12.1.3.5", "Timeout", 2, KvAccess::readwrite);
    list.AppendRow("1.3.6.1.2.1.1.1", "Description", 76, KvAccess::readonly);

    auto *name = new QLineEdit(m_form.get());
    auto *getIp = new QComboBox(m_form.get());
    auto *dot1x = new QCheckBox(m_form.get());
    auto *timeout = new QLineEdit(m_form.get());
    auto *description = new QLabel(m_form.get());
    // The braces after the format add an input rule for the edit, which Constraints().Rule(name)
    // then finds.
    edits.BindEdits(0, "%s{l255}", {name});
    edits.BindDropDownList(1, getIp);
    // The row's option list gives the check box its two states, "disabled" and "enabled".
    edits.BindPart(2, 0, 2, nullptr, dot1x);
    edits.BindEdits(3, "%i{n1x65535l5}", {timeout});
    edits.BindPart(4, 0, 76, nullptr, description);
    edits.SetStatusPanel(m_panel);
    // The combo box is filled from the option list at bind time, before any read.
    QCOMPARE(getIp->count(), 3);
    QCOMPARE(getIp->itemText(2), QString("dhcp"));
    QVERIFY(edits.Constraints().Rule(name));

    int reads = 0;
    int writes = 0;
    edits.OnReadDone = [&] { ++reads; };
    edits.OnWriteDone = [&] { ++writes; };
    // Asynchronous by default: Get returns while the request is pending, and busy stays set until
    // the answer has been applied, so QTRY_VERIFY polls for it.
    QVERIFY(edits.Get());
    QTRY_VERIFY(!edits.busy);
    QCOMPARE(reads, 1);
    QCOMPARE(name->text(), QString("QSX-5100-XT"));
    QCOMPARE(getIp->currentText(), QString("disabled"));
    QVERIFY(!dot1x->isChecked());
    QCOMPARE(timeout->text(), QString("7"));
    QCOMPARE(description->text(), QString("QSX-5100-XT Gigabit Ethernet Switch"));

    name->setText("core-sw1");
    // Index 2 is "dhcp", which the option list maps to device value 4. The snmpget checks below
    // confirm that.
    getIp->setCurrentIndex(2);
    dot1x->setChecked(true);
    timeout->setText("30");
    QVERIFY(edits.Set());
    QTRY_VERIFY(!edits.busy);
    QCOMPARE(writes, 1);
    // The panel text carries the list title, whose leading space is part of the title itself.
    QVERIFY2(m_panel->text().startsWith("Set: Ok! Request: Basic."), qPrintable(m_panel->text()));
    QVERIFY(m_boxes.calls().empty());
    // The row keeps the option text, not its number. Only the write to the device uses the number
    // 1.
    QCOMPARE(list.Row(2).value, std::string("enabled"));

    QVERIFY(snmpget("1.3.6.1.2.1.1.5.0").endsWith("STRING: \"core-sw1\""));
    QVERIFY(snmpget("1.3.6.1.4.1.32473.12.1.3.3.0").endsWith("INTEGER: 4"));
    QVERIFY(snmpget("1.0.8802.1.1.1.1.1.1.0").endsWith("INTEGER: 1"));
    QVERIFY(snmpget("1.3.6.1.4.1.32473.12.1.3.5.0").endsWith("INTEGER: 30"));
}

// A radio group bound to an option list gets one button per option, six here. Its selection is
// mapped through the list in both directions.
void TestRequest2Edits::radioGroupReadAndWrittenBack()
{
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.kind = SVT_SV;
    list.AppendRow("1.3.6.1.4.1.32473.12.1.5.4", "Baud Rate", 2, KvAccess::readwrite, &baudOptions());
    auto *group = new KvRadioGroup(m_form.get());
    edits.BindPart(0, 0, 2, nullptr, group);
    QCOMPARE(group->Count(), 6);
    // With asynchronous set to 0, Get and Set finish before they return, so no polling follows
    // them.
    edits.asynchronous = 0;

    QVERIFY(edits.Get());
    QCOMPARE(group->SelectedText(), QString("9600"));
    // Index 3 is "38400", which is device value 5.
    group->SetItemIndex(3);
    QVERIFY(edits.Set());
    QVERIFY(snmpget("1.3.6.1.4.1.32473.12.1.5.4.0").endsWith("INTEGER: 5"));
}

// Runs the same refused write in synchronous mode (0) and asynchronous mode (1). Each time, the
// user gets exactly one message, the fields keep what was typed, and the location on the device
// stays as it was.
void TestRequest2Edits::refusedWriteLeavesDeviceAndFormAndTellsUser()
{
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.kind = SVT_SV;
    list.AppendRow("1.3.6.1.2.1.1.6", "Location", 76, KvAccess::readwrite);
    list.AppendRow("1.3.6.1.4.1.32473.12.1.3.5", "Timeout", 2, KvAccess::readwrite);
    auto *location = new QLineEdit(m_form.get());
    auto *timeout = new QLineEdit(m_form.get());
    edits.BindEdits(0, "%s", {location});
    edits.BindEdits(1, "%i", {timeout});
    edits.SetStatusPanel(m_panel);
    const QString before = snmpget("1.3.6.1.2.1.1.6.0");

    for (uint8_t mode : {uint8_t(0), uint8_t(1)}) {
        m_boxes.Clear();
        edits.asynchronous = mode;
        location->setText("Rack 9");
        timeout->setText("0");   // outside 1..65535: the agent refuses the whole request
        const bool sent = edits.Set();
        QTRY_VERIFY(!edits.busy);
        // Set returns false when the refusal is already known on return, as in synchronous mode.
        // In asynchronous mode it returns true because the request went out.
        QCOMPARE(sent, mode == 1);
        QCOMPARE(int(m_boxes.calls().size()), 1);
        QVERIFY(m_boxes.calls()[0].text != ErrorText(KvErr::Ok));
        QCOMPARE(location->text(), QString("Rack 9"));
        QCOMPARE(timeout->text(), QString("0"));
        QCOMPARE(snmpget("1.3.6.1.2.1.1.6.0"), before);
    }
}

void TestRequest2Edits::nothingTypedOrWrittenBeforeTheReadLands()
{
    // An agent that answers 1.5 s late: the read's answer would put the old
    // values over whatever was typed, or written, before it came in.
    QsxSim slow;
    // A second simulator with a delayed reply. Pointing CurrentDevice at its port affects only
    // this test, because init resets the device each time.
    QVERIFY2(slow.start({QStringLiteral("--delay"), QStringLiteral("1500")}), qPrintable(slow.lastError()));
    CurrentDevice.device.port = slow.port();
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.kind = SVT_SV;
    list.AppendRow("1.3.6.1.4.1.32473.12.1.3.5", "Timeout", 2, KvAccess::readwrite);
    list.AppendRow("1.0.8802.1.1.1.1.1.1", "802.1X", 2, KvAccess::readwrite, &disabledEnabled());
    list.AppendRow("1.3.6.1.4.1.32473.12.1.3.3", "Get IP From", 2, KvAccess::readwrite, &getIpOptions());
    auto *timeout = new QLineEdit(m_form.get());
    auto *dot1x = new QCheckBox(m_form.get());
    auto *getIp = new QComboBox(m_form.get());
    dot1x->move(0, 40);
    getIp->move(0, 80);
    m_form->show();
    edits.BindEdits(0, "%i{n1x65535l5}", {timeout});
    edits.BindPart(1, 0, 2, nullptr, dot1x);
    edits.BindDropDownList(2, getIp);
    edits.SetStatusPanel(m_panel);
    // With announceReads set, the panel shows that a read is pending as soon as Get starts.
    edits.announceReads = true;
    // Starts with no item, so any key press that got through would show as a changed index.
    getIp->setCurrentIndex(-1);

    QVERIFY(edits.Get());
    QVERIFY(edits.ReadOutstanding());
    QCOMPARE(m_panel->text(), QStringLiteral("Getting SNMP Data."));
    // What the user does to the fields is not taken...
    timeout->setFocus();
    QTest::keyClicks(timeout, QStringLiteral("1234"));
    QTest::mouseClick(dot1x, Qt::LeftButton);
    getIp->setFocus();
    QTest::keyClick(getIp, Qt::Key_Down);
    QCOMPARE(timeout->text(), QString());
    QVERIFY(!dot1x->isChecked());
    QCOMPARE(getIp->currentIndex(), -1);
    // ...and no write goes out, whatever the fields hold.
    timeout->setText(QStringLiteral("1234"));
    // Set is refused while the read is outstanding, and the user is told through a single message
    // box.
    QVERIFY(!edits.Set());
    QCOMPARE(int(m_boxes.calls().size()), 1);
    QCOMPARE(QString::fromStdString(m_boxes.calls()[0].text), QStringLiteral("Get data not complete"));

    // Waits up to 15 s for the delayed answer. After it, the fields hold the device values and not
    // what was typed.
    QVERIFY(edits.WaitUntilIdle(15000));
    QVERIFY2(m_panel->text().startsWith("Get: Ok!"), qPrintable(m_panel->text()));
    QCOMPARE(timeout->text(), QStringLiteral("7"));
    // Here "-t 5" gives the tool a five-second timeout, long enough for the 1.5 s delay. The value
    // 7 shows that the refused Set wrote nothing.
    const QString held = slow.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-t") << QStringLiteral("5"),
                                  {QStringLiteral("1.3.6.1.4.1.32473.12.1.3.5.0")}).output.trimmed();
    QVERIFY2(held.endsWith("INTEGER: 7"), qPrintable(held));

    // Once it has landed, the fields take input again.
    timeout->selectAll();
    QTest::keyClicks(timeout, QStringLiteral("30"));
    QCOMPARE(timeout->text(), QStringLiteral("30"));
    QTest::mouseClick(dot1x, Qt::LeftButton);
    QVERIFY(dot1x->isChecked());
}

// A read-only table walked by the view. Rows appear while the walk runs, a selected row loads into
// the bound edit, and sorting in the view does not change which device row a selection loads.
void TestRequest2Edits::tableRowsArriveInListView()
{
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    // Row 0 is the table index with no OID of its own. The other rows are columns of Bench, with
    // indexCount giving one index part.
    list.kind = MVT_FMV;
    list.indexCount = 1;
    list.AppendRow(" ", "Index", 2, KvAccess::notaccess);
    list.AppendRow(Bench + ".3", "Counter", 65, KvAccess::readonly | KvAccess::hidden);
    list.AppendRow(Bench + ".2", "Name", 76, KvAccess::readonly);
    list.AppendRow(Bench + ".4", "Address", 64, KvAccess::readonly);

    auto *view = new QTreeView(m_form.get());
    auto *name = new QLineEdit(m_form.get());
    edits.AttachListView(view);
    edits.BindEdits(2, "%s", {name});
    QAbstractItemModel *shown = view->model();
    // Each of the four rows becomes a column. The hidden Counter column comes first with zero
    // width, ahead of Index, even though Index was appended first.
    QCOMPARE(shown->columnCount(), 4);
    QCOMPARE(shown->headerData(0, Qt::Horizontal).toString(), QString("Counter"));
    QCOMPARE(shown->headerData(1, Qt::Horizontal).toString(), QString("Index"));
    QCOMPARE(view->columnWidth(0), 0);
    QVERIFY(view->columnWidth(2) > 0);
    QCOMPARE(view->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(view->selectionBehavior(), QAbstractItemView::SelectRows);
    QVERIFY(!view->rootIsDecorated());

    // Rows appear while the walk is still busy.
    QList<bool> busyAtInsert;
    // Records busy at each insertion. The checks below require at least one insertion and none
    // after busy cleared.
    connect(shown, &QAbstractItemModel::rowsInserted, [&] { busyAtInsert << edits.busy; });
    m_form->show();
    QVERIFY(edits.Get());
    QTRY_VERIFY(!edits.busy);
    QVERIFY(!busyAtInsert.isEmpty());
    QVERIFY(!busyAtInsert.contains(false));
    QCOMPARE(shown->rowCount(), 3);
    QCOMPARE(edits.ListModel()->rowCount(), 3);
    // Row 1 holds index 2 and its name, from the three-row bench table started in initTestCase.
    QCOMPARE(shown->index(1, 1).data().toString(), QString("2"));
    QCOMPARE(shown->index(1, 2).data().toString(), QString("bench-row-2"));
    QCOMPARE(name->isEnabled(), false);   // read-only table: locked until a row is selected

    // Selecting the row fills the edit, enables it, and copies the row's index into the index row
    // of the list.
    view->selectionModel()->select(shown->index(1, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QVERIFY(name->isEnabled());
    QCOMPARE(name->text(), QString("bench-row-2"));
    QCOMPARE(list.Row(0).value, std::string("2"));

    // Sorted by a header click the view shows other rows on top, but a row
    // selected there still loads its own device row.
    view->sortByColumn(2, Qt::DescendingOrder);
    QCOMPARE(shown->index(0, 2).data().toString(), QString("bench-row-3"));
    view->selectionModel()->select(shown->index(0, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    QCOMPARE(name->text(), QString("bench-row-3"));
    QCOMPARE(list.Row(0).value, std::string("3"));
    list.Row(0).value.clear();
    edits.LoadSelectedRow();   // what a write of the selected row starts from
    QCOMPARE(list.Row(0).value, std::string("3"));

    // A new walk clears the selection and relocks the edit, but the sort order set on the view
    // remains, so bench-row-1 is last.
    QVERIFY(edits.Get());
    QTRY_VERIFY(!edits.busy);
    QVERIFY(!name->isEnabled());
    QCOMPARE(shown->rowCount(), 3);
    QCOMPARE(shown->index(2, 2).data().toString(), QString("bench-row-1"));   // still sorted
}

// An editable table whose addresses and masks are split over four edits each. Selecting the single
// row fills the edits, and Set writes the changed octet back.
void TestRequest2Edits::tableRowEditedThroughSplitEdits()
{
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.kind = MVT_UMV;
    list.indexCount = 1;
    list.AppendRow(" ", "Index", 2, KvAccess::notaccess);
    list.AppendRow(Trusted + ".2", "IP Address", 64, KvAccess::readwrite);
    list.AppendRow(Trusted + ".4", "Subnet Mask", 64, KvAccess::readwrite);
    auto *view = new QTreeView(m_form.get());
    // Four edits for each address, one per octet. The composite format below repeats one octet
    // pattern four times, one for each edit.
    const std::vector<QLineEdit *> ip = makeEdits(m_form.get(), 4);
    const std::vector<QLineEdit *> mask = makeEdits(m_form.get(), 4);
    const std::string octet = "%i{n0x255l3}";
    edits.AttachListView(view);
    edits.BindEdits(1, octet + octet + octet + octet, ip);
    edits.BindEdits(2, octet + octet + octet + octet, mask);
    edits.SetStatusPanel(m_panel);
    edits.asynchronous = 0;

    QVERIFY(edits.Get());
    QAbstractItemModel *shown = view->model();
    QCOMPARE(shown->rowCount(), 1);
    QVERIFY(ip[0]->isEnabled());   // an edited table never locks
    // Selecting the row splits both addresses into the octet edits.
    view->selectionModel()->select(shown->index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QCOMPARE(textsOf(ip), QStringList({"192", "168", "10", "0"}));
    QCOMPARE(textsOf(mask), QStringList({"255", "255", "255", "0"}));

    ip[2]->setText("20");
    QVERIFY(edits.Set());
    QVERIFY(m_boxes.calls().empty());
    QVERIFY(snmpget(QString::fromStdString(Trusted) + ".2.1").endsWith("IpAddress: 192.168.20.0"));
    // Read again after the write: the list shows the new address.
    QCOMPARE(shown->rowCount(), 1);
    QCOMPARE(shown->index(0, 1).data().toString(), QString("192.168.20.0"));
}

// ---- Conversions between values and controls ---------------------------------

void TestRequest2Edits::splitEdits_data()
{
    // Each row gives a syntax, a device value, the texts it shows in its edits, optional typed
    // texts, and the value read back from them.
    QTest::addColumn<int>("syntax");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("typed");   // empty: read back what was shown
    QTest::addColumn<QString>("readBack");

    QTest::newRow("ip address") << 64 << "192.168.0.1" << QStringList{"192", "168", "0", "1"}
                                << QStringList{} << "192.168.0.1";
    // Shows how loose input is read: "16x" is taken as 16 and an empty edit as 0, so the typed
    // texts give 172.16.0.5.
    QTest::newRow("ip typed") << 64 << "10.0.0.1" << QStringList{"10", "0", "0", "1"}
                              << QStringList{"172", "16x", "", "5"} << "172.16.0.5";
    // Hex parts are padded to two digits, so "A" gives "0A" and an empty or "0" edit gives "00".
    QTest::newRow("mac typed") << 73 << "0080C8010203" << QStringList{"00", "80", "C8", "01", "02", "03"}
                               << QStringList{"A", "", "1B", "0", "FF", "10"} << "0A001B00FF10";
    // Two octets in three edits leave the third edit empty. On reading back, the empty edit
    // contributes "00".
    QTest::newRow("octet string") << 4 << "0102" << QStringList{"01", "02", ""} << QStringList{}
                                  << "010200";
    QTest::newRow("object id") << 6 << "1.3.6.1" << QStringList{"1", "3", "6", "1"} << QStringList{}
                               << "1.3.6.1";
    QTest::newRow("time ticks") << 67 << "1 day 2:03:04.05" << QStringList{"1", "2", "3", "4", "5"}
                                << QStringList{} << "1 day 2:03:04.05";
    // 99999999 days is clamped to the largest 32-bit tick count, 4294967295 hundredths. That is
    // 497 days, 2:27:52.95.
    QTest::newRow("time ticks saturate") << 67 << "0:00:00.00" << QStringList{"0", "0", "0", "0", "0"}
                                         << QStringList{"99999999", "0", "0", "0", "0"}
                                         << "497 days, 2:27:52.95";
    QTest::newRow("date and time") << 74 << "2024-3-5,10:20:30.4,+2:0"
                                   << QStringList{"2024", "3", "5", "10", "20", "30", "4", "+", "2", "0"}
                                   << QStringList{} << "2024-3-5,10:20:30.4,+2:0";
    QTest::newRow("ipv4 inet address") << 81 << "10.1.2.3" << QStringList{"10", "1", "2", "3"}
                                       << QStringList{} << "10.1.2.3";
}

// Binds one edit per shown part with a plain "%s" each. It checks ShowValues against the shown
// texts, then TakeFromControls after typing.
void TestRequest2Edits::splitEdits()
{
    QFETCH(int, syntax);
    QFETCH(QString, value);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, typed);
    QFETCH(QString, readBack);

    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.AppendRow("1.3.6.1.4.1.32473.1", "Value", uint32_t(syntax), KvAccess::readwrite);
    list.Row(0).value = value.toStdString();
    const std::vector<QLineEdit *> controls = makeEdits(m_form.get(), int(shown.size()));
    std::string composite;
    for (size_t k = 0; k < controls.size(); ++k)
        composite += "%s";
    edits.BindEdits(0, composite, controls);

    edits.ShowValues();
    QCOMPARE(textsOf(controls), shown);
    for (int k = 0; k < typed.size(); ++k)
        controls[size_t(k)]->setText(typed[k]);
    edits.TakeFromControls();
    QCOMPARE(QString::fromStdString(list.Row(0).value), readBack);

    // "(NULL)" leaves the edits of the fixed-size forms as they are.
    if (syntax == 64 || syntax == 73 || syntax == 67 || syntax == 74) {
        list.Row(0).value = "(NULL)";
        const QStringList before = textsOf(controls);
        edits.ShowValues();
        QCOMPARE(textsOf(controls), before);
    }
}

// onShow chooses whether the shortage is hit by ShowValues or by TakeFromControls for that syntax.
void TestRequest2Edits::tooFewEdits_data()
{
    QTest::addColumn<int>("syntax");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("onShow");
    QTest::newRow("ip in three") << 64 << "192.168.0.1" << 3 << true;
    QTest::newRow("mac in five") << 73 << "0080C8010203" << 5 << true;
    QTest::newRow("octets in fewer") << 4 << "010203" << 2 << true;
    QTest::newRow("ticks in four") << 67 << "0:00:01.00" << 4 << false;
    QTest::newRow("inet in seventeen") << 81 << "10.0.0.1" << 17 << false;
}

void TestRequest2Edits::tooFewEdits()
{
    QFETCH(int, syntax);
    QFETCH(QString, value);
    QFETCH(int, count);
    QFETCH(bool, onShow);
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.AppendRow("1.3.6.1.4.1.32473.1", "Value", uint32_t(syntax), KvAccess::readwrite);
    list.Row(0).value = value.toStdString();
    std::string composite;
    for (int k = 0; k < count; ++k)
        composite += "%s";
    edits.BindEdits(0, composite, makeEdits(m_form.get(), count));
    const int code = onShow ? codeOf([&] { edits.ShowValues(); }) : codeOf([&] { edits.TakeFromControls(); });
    QCOMPARE(code, KvErr::NotEnoughControls);
    // The failed conversion leaves the stored value as it was.
    QCOMPARE(QString::fromStdString(list.Row(0).value), value);
}

// A single check box maps an option list, and several boxes map chosen bits of an octet string.
void TestRequest2Edits::checkBoxes()
{
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.AppendRow("1.3.6.1.4.1.32473.1", "State", 2, KvAccess::readwrite, &disabledEnabled());
    list.AppendRow("1.3.6.1.4.1.32473.2", "Ports", 4, KvAccess::readwrite);
    list.AppendRow("1.3.6.1.4.1.32473.3", "Number", 2, KvAccess::readwrite);
    auto *single = new QCheckBox(m_form.get());
    std::vector<QCheckBox *> bits = {new QCheckBox(m_form.get()), new QCheckBox(m_form.get()),
                                     new QCheckBox(m_form.get())};
    edits.BindPart(0, 0, 2, nullptr, single);
    // Bits are numbered from the most significant bit of the first octet. Bit 0 is 0x80 of octet
    // 0, and bit 9 is 0x40 of octet 1.
    edits.BindCheckBoxes(1, "0,9,15", bits);

    list.Row(0).value = "enabled";
    // For "8040", 0x80 sets bit 0 and 0x40 sets bit 9. Bit 15, which is 0x01 of octet 1, is clear.
    list.Row(1).value = "8040";
    edits.ShowValues();
    QVERIFY(single->isChecked());
    QVERIFY(bits[0]->isChecked());
    QVERIFY(bits[1]->isChecked());
    QVERIFY(!bits[2]->isChecked());

    single->setChecked(false);
    bits[0]->setChecked(false);
    bits[2]->setChecked(true);
    edits.TakeFromControls();
    QCOMPARE(list.Row(0).value, std::string("disabled"));
    // Bits 9 and 15 set and bit 0 clear give octets 00 and 41.
    QCOMPARE(list.Row(1).value, std::string("0041"));

    // A bit beyond the value's octets, and a plain number in a single box.
    list.Row(1).value = "80";
    // "80" is one octet, so bits 9 and 15 lie beyond it.
    QCOMPARE(codeOf([&] { edits.ShowValues(1); }), KvErr::PartialIndexOutOfRange);
    edits.BindPart(2, 0, 2, nullptr, new QCheckBox(m_form.get()));
    list.Row(2).value = "1";
    // A single box on a row without an option list cannot map the number "1".
    QCOMPARE(codeOf([&] { edits.ShowValues(2); }), KvErr::BadPartialSyntax);
}

// Each failing bind throws its own code and adds no binding, so Bindings() is still empty at the
// end.
void TestRequest2Edits::bindingErrors()
{
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.AppendRow("1.3.6.1.4.1.32473.1", "Plain", 2, KvAccess::readwrite);
    list.AppendRow("1.3.6.1.4.1.32473.2", "Oid", 6, KvAccess::readwrite);
    static const KvOptionList prefixes(PrefixRows, KvOptionList::TextPrefix);
    QCOMPARE(codeOf([&] { edits.BindComboBox(0, new QComboBox(m_form.get())); }), KvErr::NoOptionList);
    QCOMPARE(codeOf([&] { edits.BindPart(0, 0, 2, nullptr, new KvRadioGroup(m_form.get())); }),
             KvErr::NoOptionList);
    QCOMPARE(codeOf([&] { edits.BindPart(0, 0, 2, nullptr, new QPushButton(m_form.get())); }),
             KvErr::BadControlType);
    QCOMPARE(codeOf([&] { edits.BindPart(1, 0, 6, &prefixes, new QComboBox(m_form.get())); }),
             KvErr::NotEnoughControls);
    QVERIFY(edits.Bindings().empty());
}

// Two edits bound at offsets 0 and 4 of one string. TakeFromControls builds the value from the
// parts alone, so the old twelve characters give way to the eight typed ones.
void TestRequest2Edits::displayStringParts()
{
    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.AppendRow("1.3.6.1.4.1.32473.1", "Text", 76, KvAccess::readwrite);
    list.Row(0).value = "zzzzzzzzzzzz";
    auto *head = new QLineEdit(m_form.get());
    auto *tail = new QLineEdit(m_form.get());
    edits.BindPart(0, 0, 76, nullptr, head);
    edits.BindPart(0, 4, 76, nullptr, tail);
    head->setText("abcd");
    tail->setText("efgh");
    edits.TakeFromControls();
    QCOMPARE(list.Row(0).value, std::string("abcdefgh"));
}

// Set bits are port numbers counted from 1 at the most significant bit. For "EB" (11101011), ports
// 1, 2, 3, 5, 7 and 8 give "1-3,5,7-8".
void TestRequest2Edits::portListToText_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<bool>("brackets");
    QTest::addColumn<QString>("text");
    QTest::newRow("runs and singles") << "EB" << false << "1-3,5,7-8";
    // "E8" gives "1-3,5". With brackets on, the hex is added as "[E8]", as a list view cell shows
    // it.
    QTest::newRow("list view cell") << "E8" << true << "1-3,5[E8]";
    QTest::newRow("last bit only") << "0001" << false << "16";
    QTest::newRow("run to the end") << "00FF" << false << "9-16";
    QTest::newRow("pair") << "C0" << false << "1-2";
    // A value with no bits set, or an empty value, shows as "0".
    QTest::newRow("no bit") << "0000" << false << "0";
    QTest::newRow("empty") << "" << false << "0";
}

void TestRequest2Edits::portListToText()
{
    QFETCH(QString, hex);
    QFETCH(bool, brackets);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(KvSNMPRequest2Edits::PortListToText(hex.toStdString(), brackets)), text);
}

// The current value sets the list size, at 8 ports per octet. The result comes out in lowercase
// hex.
void TestRequest2Edits::textToPortList_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("result");
    QTest::newRow("all") << "all" << "0000" << true << "ffff";
    QTest::newRow("ranges") << "1-3,5,7-8" << "0000" << true << "eb00";
    // A repeated port is accepted. One octet, "00", allows ports 1 to 8.
    QTest::newRow("twice") << "1,1" << "00" << true << "80";
    QTest::newRow("last port") << "16" << "0000" << true << "0001";
    QTest::newRow("reversed") << "3-1" << "0000" << false << "";
    QTest::newRow("zero") << "0" << "0000" << false << "";
    // Two octets allow 16 ports, so 17 is rejected. An empty current value allows none, as in the
    // "no size" row.
    QTest::newRow("beyond") << "17" << "0000" << false << "";
    QTest::newRow("unit and port") << "1:3" << "0000" << false << "";
    QTest::newRow("not a number") << "x" << "0000" << false << "";
    QTest::newRow("no size") << "1" << "" << false << "";
}

void TestRequest2Edits::textToPortList()
{
    QFETCH(QString, text);
    QFETCH(QString, current);
    QFETCH(bool, valid);
    QFETCH(QString, result);
    // A failed parse must leave out untouched, which the check below tests with "untouched".
    std::string out = "untouched";
    QCOMPARE(KvSNMPRequest2Edits::TextToPortList(text.toStdString(), current.toStdString(), out), valid);
    QCOMPARE(QString::fromStdString(out), valid ? result : QString("untouched"));
}

void TestRequest2Edits::portListEditKeepsValueOnBadText()
{
    // The subclass only exposes the protected CollectValues, the step a write uses to gather the
    // texts.
    struct Form : KvSNMPRequest2Edits
    {
        using KvSNMPRequest2Edits::KvSNMPRequest2Edits;
        void Collect() { CollectValues(); }
    } edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.AppendRow("1.3.6.1.4.1.32473.1", "Members", 78, KvAccess::readwrite);
    list.Row(0).value = "F000";
    auto *ports = new QLineEdit(m_form.get());
    edits.BindEdits(0, "%s", {ports});
    edits.ShowValues();
    // "F000" sets the first four bits, so the edit shows "1-4".
    QCOMPARE(ports->text(), QString("1-4"));

    // As a write collects them: the texts are emptied first, and the port
    // list is still measured against the value it had.
    ports->setText("1-3,16");
    edits.Collect();
    // "1-3,16" measured against the two-octet value gives E0 and 01.
    QCOMPARE(list.Row(0).value, std::string("E001"));
    ports->setText("3-1");
    edits.Collect();
    // The reversed range is rejected and the previous value E001 stays.
    QCOMPARE(list.Row(0).value, std::string("E001"));
}

// A kind of control the framework does not know becomes bindable by
// registering its adapter; the binding then shows and reads it like the others.
void TestRequest2Edits::registeredAdapter()
{
    // Accepts a QSpinBox only outside bit mode. It shows the value text as an integer and reads
    // the spin value back as text.
    class SpinBoxAdapter : public KvTextControlAdapter
    {
    public:
        bool Accepts(const QWidget *control, bool bits) const override
        {
            return !bits && qobject_cast<const QSpinBox *>(control);
        }
        void Show(const KvEditBinding &binding, const KvShowContext &value) const override
        {
            // std::stoi throws on text that is not a number. Here the value is "300".
            static_cast<QSpinBox *>(binding.controls.front().data())->setValue(std::stoi(value.text));
        }

    protected:
        std::string ReadText(const KvEditBinding &binding, const KvReadContext &) const override
        {
            return std::to_string(static_cast<QSpinBox *>(binding.controls.front().data())->value());
        }
    };

    KvSNMPRequest2Edits edits(m_form.get());
    KvSNMPVarList &list = edits.request.variables;
    list.AppendRow("1.3.6.1.4.1.32473.1", "Timeout", 2, KvAccess::readwrite);
    auto *spin = new QSpinBox(m_form.get());
    spin->setRange(0, 65535);
    // Before registration, no adapter accepts a spin box, so binding fails with BadControlType.
    QCOMPARE(codeOf([&] { edits.BindPart(0, 0, 2, nullptr, spin); }), KvErr::BadControlType);

    auto adapter = std::make_shared<SpinBoxAdapter>();
    KvControlAdapters::Register(adapter);
    edits.BindPart(0, 0, 2, nullptr, spin);
    list.Row(0).value = "300";
    edits.ShowValues();
    QCOMPARE(spin->value(), 300);
    spin->setValue(42);
    edits.TakeFromControls();
    QCOMPARE(list.Row(0).value, std::string("42"));
    KvControlAdapters::Unregister(adapter.get());
    // After unregistering, the existing binding has no adapter to show it, and ShowValues throws
    // BadControlType.
    QCOMPARE(codeOf([&] { edits.ShowValues(); }), KvErr::BadControlType);
}

QTEST_MAIN(TestRequest2Edits)
#include "tst_request2edits.moc"
