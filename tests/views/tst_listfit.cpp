// Lists and fields that fit, against the simulated switch: after a list has
// been read every shown column is at least as wide as its widest cell and
// its caption (never below 8 pixels per caption character), the last one
// too; a read-only field shows its whole value; addresses held as hex or
// in another notation get their readable form as a tooltip beside the text
// the cell or field keeps.
#include "binding/KvSNMPListModel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "common/QsxSim.h"
#include "platform/KvPlatform.h"
#include "snmp/KvSNMPSession.h"
#include "snmp/KvSNMPVarDesc.h"
#include "views/GUIConfigForm.h"
#include "views/GUIGenerator.h"
#include "views/KvAddressText.h"
#include "views/KvViewRunner.h"
#include "views/catalogue/KvMainMenu.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <memory>

namespace {

// Walks every main-menu leaf in order and returns the view of the first one whose path equals the
// given text. It returns nullptr when nothing matches, so openView also returns nullptr, and a
// mistyped path in a data row fails at QVERIFY(form) instead of crashing.
const KvViewEntry *EntryOf(const QString &path)
{
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves())
        if (QString::fromStdString(leaf.path) == path)
            return leaf.view;
    return nullptr;
}

} // namespace

// initTestCase runs once for the whole class; init runs before each test function, so every test
// starts against the same simulator port and SNMP version.
class TestListFit : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void columnsFitAfterTheFill_data();
    void columnsFitAfterTheFill();
    void readOnlyFieldsShownWhole_data();
    void readOnlyFieldsShownWhole();
    void readableAddress_data();
    void readableAddress();
    void addressToolTips();

private:
    std::unique_ptr<TConfigForm> openView(const QString &path);

    // QTemporaryDir removes its directory when destroyed. As a member it lives as long as the test
    // object, so the session created in it stays usable for every test.
    QTemporaryDir m_dir;
    QsxSim m_sim;
    // The recording box service is installed once in initTestCase and never reset, so its calls
    // add up across tests. No test in this class reads them.
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};

// The session needs the valid temporary path before the simulator starts. A failed start reports
// the simulator's own last error.
void TestListFit::initTestCase()
{
    QVERIFY(m_dir.isValid());
    CreateGlobalSession(m_dir.path().toStdString());
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
}

// The device is reset first, so the port and version written after it are not cleared. No earlier
// test's device settings reach the next test.
void TestListFit::init()
{
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
}

// The view shown and read to its end.
std::unique_ptr<TConfigForm> TestListFit::openView(const QString &path)
{
    const KvViewEntry *entry = EntryOf(path);
    if (!entry)
        return nullptr;
    // The unique_ptr owns the form, so it is destroyed when the test function returns, even after
    // a failed check.
    std::unique_ptr<TConfigForm> form(KvBuildView(*entry, "127.0.0.1", nullptr));
    form->show();
    // The editor panel is required. The list panel is absent for views that are plain forms of
    // fields.
    auto *panel = form->findChild<TSNMPEditorPanel *>();
    auto *list = form->findChild<TSNMPListViewPanel *>();
    // A view counts as read once its request is idle and it shows data. For a list that means at
    // least one row; for a form, at least one line edit with non-empty text. A form whose only
    // filled field is a combo box never counts as read.
    const auto read = [&] {
        if (panel->Request()->busy)
            return false;
        if (list)
            return list->ListPanel()->ListModel()->rowCount() > 0;
        for (const sSetComponentsProperties &item : panel->EditsPanel()->items)
            if (auto *edit = qobject_cast<QLineEdit *>(item.valueControl); edit && !edit->text().isEmpty())
                return true;
        return false;
    };
    // The !panel test short-circuits, so the lambda, which dereferences panel, never runs without
    // one. qWaitFor keeps the event loop running and polls for up to 20 seconds.
    if (!panel || !QTest::qWaitFor(read, 20000))
        return nullptr;
    QTest::qWait(50);   // the queued fit after the last batch
    return form;
}

void TestListFit::columnsFitAfterTheFill_data()
{
    QTest::addColumn<QString>("path");
    // Lists that cut values at their opening size ("e"/"d" for enabled/disabled).
    QTest::newRow("state last") << "Layer 2 > Port Management > Trunk VLAN Table";
    QTest::newRow("igmp access") << "Layer 2 > IGMP Snooping > Access Authentication Table";
    QTest::newRow("cfm ports") << "Layer 2 > CFM > Port Table";
    QTest::newRow("mib capabilities") << "Basic Configuration > Agent Management > MIB Capabilities";
    QTest::newRow("tos class") << "Layer 2 > CoS Management > ToS PRI Table";
    QTest::newRow("bpdu protection") << "Layer 2 > BPDU Protection > Port Table";
}

// For each visible column it finds the widest cell text and checks the section width against that
// text and the caption. It then checks that the whole header fits the viewport.
void TestListFit::columnsFitAfterTheFill()
{
    QFETCH(QString, path);
    auto form = openView(path);
    QVERIFY(form);
    auto *list = form->findChild<TSNMPListViewPanel *>();
    QVERIFY(list);
    QTreeView *view = list->ListPanel()->ListView();
    QAbstractItemModel *model = view->model();
    QVERIFY(model->rowCount() > 0);
    // Text widths are measured with the view's own font.
    const QFontMetrics metrics(view->font());
    // The delegate elides a text wider than its cell less these margins.
    const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
    int shown = 0;
    for (int c = 0; c < model->columnCount(); ++c) {
        // Hidden and zero-width sections are not shown columns and are skipped. Zero-width columns
        // are deliberate in some views.
        if (view->isColumnHidden(c) || view->header()->sectionSize(c) == 0)
            continue;
        ++shown;
        const QString caption = model->headerData(c, Qt::Horizontal).toString();
        // widestText is kept only so a failure message can name the text that was cut.
        int widest = 0;
        QString widestText;
        for (int row = 0; row < model->rowCount(); ++row) {
            const QString text = model->index(row, c).data().toString();
            if (metrics.horizontalAdvance(text) > widest) {
                widest = metrics.horizontalAdvance(text);
                widestText = text;
            }
        }
        const int width = view->header()->sectionSize(c);
        QVERIFY2(width >= widest + margins,
                 qPrintable(QStringLiteral("%1: %2 px for \"%3\"").arg(caption).arg(width).arg(widestText)));
        // The caption floor does not depend on font metrics. A four-letter caption such as "Port"
        // needs at least 32 px.
        QVERIFY2(width >= 8 * caption.size(), qPrintable(caption));
    }
    // This stops a view whose columns are all hidden from passing without checking anything.
    QVERIFY(shown > 0);
    // The window grew to show every column (within a view form's width).
    if (form->width() < TListViewPanel::MaxWindowWidth)
        QVERIFY2(view->header()->length() <= view->viewport()->width(),
                 qPrintable(QStringLiteral("%1 > %2").arg(view->header()->length()).arg(view->viewport()->width())));
}

void TestListFit::readOnlyFieldsShownWhole_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("label");
    QTest::newRow("engine id") << "SNMP V3 > SNMP Engine" << "Engine ID";
    QTest::newRow("unisite platform") << "Unisite > Information" << "Platform";
}

// The field is found by its label's text and must be read-only, filled, scrolled to its start, and
// wide enough for its whole text.
void TestListFit::readOnlyFieldsShownWhole()
{
    QFETCH(QString, path);
    QFETCH(QString, label);
    auto form = openView(path);
    QVERIFY(form);
    auto *editor = form->findChild<TSNMPEditorPanel *>();
    QVERIFY(editor);
    QLineEdit *edit = nullptr;
    // Items without a label are skipped. If two labels share the text, the last one wins.
    for (const sSetComponentsProperties &item : editor->EditsPanel()->items)
        if (item.label && item.label->text() == label)
            edit = qobject_cast<QLineEdit *>(item.valueControl);
    QVERIFY(edit);
    QVERIFY(edit->isReadOnly());
    QVERIFY(!edit->text().isEmpty());
    // Cursor position 0 means the field shows its text from the first character, not scrolled to
    // the end.
    QCOMPARE(edit->cursorPosition(), 0);
    // For example, text 200 px wide with a frame width of 1 needs 200 + 2 + 4 = 206 px.
    const int needed = edit->fontMetrics().horizontalAdvance(edit->text())
        + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 4;
    // QTRY_VERIFY2 keeps processing events until its timeout, because resizing may happen after
    // the field has been filled.
    QTRY_VERIFY2(edit->width() >= needed, qPrintable(QStringLiteral("%1 < %2").arg(edit->width()).arg(needed)));
    // The form grew with it: the field is inside the window.
    QVERIFY(QRect(QPoint(0, 0), form->size()).contains(QRect(edit->mapTo(form.get(), QPoint(0, 0)), edit->size())));
}

// An empty expected value means no readable form is given. The rows cover several cases. A MAC
// address is accepted by syntax or by a label containing "MAC", and dashes become upper-case colon
// pairs. Eight hex digits become a dotted address only when "IP" or "Address" appears as a whole
// word in the label. IPv6 text is shortened, with the leftmost of two equal zero runs becoming
// "::" and a single zero group kept as "0". Text that is already readable, not hex, of odd length
// or with mixed separators yields nothing.
void TestListFit::readableAddress_data()
{
    QTest::addColumn<uint>("syntax");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("readable");
    QTest::newRow("mac syntax") << uint(KvSyntax::macaddress) << "Bridge Address" << "001A2B3C4D5E"
                                << "00:1A:2B:3C:4D:5E";
    QTest::newRow("mac with dashes") << uint(KvSyntax::displaystr) << "Port" << "00-1b-21-9e-04-7c"
                                     << "00:1B:21:9E:04:7C";
    QTest::newRow("mac colons already") << uint(KvSyntax::macaddress) << "MAC" << "00:1A:2B:3C:4D:5E" << "";
    QTest::newRow("mac by label") << uint(KvSyntax::octetstr) << "Source MAC" << "00C0B7421A6E"
                                  << "00:C0:B7:42:1A:6E";
    QTest::newRow("ipv4 in octets") << uint(KvSyntax::octetstr) << "Server IP" << "0A5A5A0A" << "10.90.90.10";
    QTest::newRow("ipv4 address label") << uint(KvSyntax::octetstr) << "Management Address" << "C0A80001"
                                        << "192.168.0.1";
    QTest::newRow("ipv4 needs a label") << uint(KvSyntax::octetstr) << "Engine Boots" << "0A5A5A0A" << "";
    QTest::newRow("ip inside a word is no label") << uint(KvSyntax::octetstr) << "Description" << "0A5A5A0A" << "";
    QTest::newRow("ipaddress already dotted") << uint(KvSyntax::ipaddress) << "IP Address" << "10.0.0.1" << "";
    QTest::newRow("ipv6 syntax") << uint(KvSyntax::ipv6address) << "Mask" << "FE800000000000000000000000000001"
                                 << "fe80::1";
    QTest::newRow("ipv6 zero runs") << uint(KvSyntax::octetstr) << "IPv6 Address"
                                    << "20010DB8000000000001000000000001" << "2001:db8::1:0:0:1";
    QTest::newRow("ipv6 single zero group") << uint(KvSyntax::ipv6address) << "x"
                                            << "20010DB8000100010001000100000001" << "2001:db8:1:1:1:1:0:1";
    QTest::newRow("ipv6 all zero") << uint(KvSyntax::ipv6address) << "x" << "00000000000000000000000000000000"
                                   << "::";
    QTest::newRow("not hex") << uint(KvSyntax::macaddress) << "MAC" << "(NULL)" << "";
    QTest::newRow("odd length") << uint(KvSyntax::macaddress) << "MAC" << "001A2B3C4D5" << "";
    QTest::newRow("mixed separators") << uint(KvSyntax::displaystr) << "MAC" << "00-1A:2B-3C:4D-5E" << "";
}

// The syntax, label and text go in as std::string, and the result is compared with the expected
// value as a QString.
void TestListFit::readableAddress()
{
    QFETCH(uint, syntax);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QString, readable);
    QCOMPARE(QString::fromStdString(KvReadableAddress(syntax, label.toStdString(), text.toStdString())), readable);
}

// A field and a list hint with a MAC address keep the engine's text and
// show the colon form in their tooltip.
void TestListFit::addressToolTips()
{
    // The bridge address field must keep the agent's raw twelve hex digits. Its tooltip must equal
    // KvReadableAddress of that text with an empty label, which therefore depends on the MAC
    // syntax alone. Six byte pairs give five colons.
    auto form = openView(QStringLiteral("Bridge > 802.1D > Information"));
    QVERIFY(form);
    QLineEdit *edit = nullptr;
    for (const sSetComponentsProperties &item : form->findChild<TSNMPEditorPanel *>()->EditsPanel()->items)
        if (item.label && item.label->text() == QStringLiteral("Bridge Address"))
            edit = qobject_cast<QLineEdit *>(item.valueControl);
    QVERIFY(edit);
    QVERIFY(QRegularExpression(QStringLiteral("^[0-9A-F]{12}$")).match(edit->text()).hasMatch());
    QCOMPARE(edit->toolTip(),
             QString::fromStdString(KvReadableAddress(KvSyntax::macaddress, "", edit->text().toStdString())));
    QVERIFY(edit->toolTip().count(QLatin1Char(':')) == 5);

    // The first form stays open while the second view is built, and both read from the same
    // simulator.
    auto aggregators = openView(QStringLiteral("Layer 2 > 802.3 ad > Aggregator Table"));
    QVERIFY(aggregators);
    QTreeView *view = aggregators->findChild<TSNMPListViewPanel *>()->ListPanel()->ListView();
    QVERIFY(view->model()->rowCount() > 0);
    // logicalIndexAt takes a pixel position, so x = 5 picks the leftmost visible column. The hover
    // point is the centre of that column's cell in row 0.
    const QPoint at = view->visualRect(view->model()->index(0, view->header()->logicalIndexAt(5))).center();
    // A move with no buttons pressed acts only as a hover, and the view answers it by setting its
    // own toolTip. The hint must hold a "MAC Address" line with the raw hex followed by the colon
    // form in parentheses.
    QMouseEvent move(QEvent::MouseMove, at, view->viewport()->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    const QString hint = view->toolTip();
    QVERIFY2(QRegularExpression(QStringLiteral("MAC Address\\t*  [0-9A-F]{12}  \\((?:[0-9A-F]{2}:){5}[0-9A-F]{2}\\)"))
                 .match(hint).hasMatch(),
             qPrintable(hint));
}

QTEST_MAIN(TestListFit)
#include "tst_listfit.moc"
