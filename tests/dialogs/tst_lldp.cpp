// The LLDP dialogs against the simulated switch, opened through the dialog
// table as the menu opens them: the basic settings and their one check,
// the port configuration with its TLV chooser (the octet the agent holds
// afterwards), the local system data and the neighbours with their BITS
// values as name lists, and a close while a read is still under way.

#include "common/KvTableDialogFixture.h"
#include "dialogs/lldp/KvLldpNameLists.h"
#include "dialogs/lldp/TFormLLDPConfig.h"
#include "dialogs/lldp/TLLDPLocSysDataForm.h"
#include "dialogs/lldp/TLLDPPortConfigForm.h"
#include "dialogs/lldp/TLLDPPortConfigurationForm.h"
#include "dialogs/lldp/TLLDPRemoteForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <functional>
#include <vector>

namespace {

// Basic settings are read as Config + N.0. Port settings are read as PortEntry + column + . +
// port, where column 4 is the TLV octet.
const QString Config = QStringLiteral("1.0.8802.1.1.2.1.1.");
const QString PortEntry = QStringLiteral("1.0.8802.1.1.2.1.1.6.1.");
// The write community that snmpset uses to restore values directly, outside the dialogs.
const QString WriteCommunity = QStringLiteral("kelvoss");

// Display text of one list cell.
QString cell(const QTreeView *list, int row, int column)
{
    return list->model()->index(row, column).data().toString();
}

// The listed row whose columns 1 and 2 (local port, remote index) match.
int remoteRow(const QTreeView *list, const QString &port)
{
    // Compares column 1 only and returns the first match, or -1 when the port has no neighbour.
    for (int row = 0; row < list->model()->rowCount(); ++row)
        if (cell(list, row, 1) == port)
            return row;
    return -1;
}

// How the port's TLVs are chosen before Edit.
enum class Choose { Typed, BoxesSet, BoxesClosed };

// One port edit. adminState and notification are combo texts filled in, and choose decides how the
// TLVs are set. The agent's octet and the field's re-read text are compared afterwards.
struct PortCase
{
    const char *name;
    const char *port;
    const char *adminState;
    const char *notification;
    Choose choose;
    const char *typed;               // Typed: the text typed into the TLV field
    std::vector<const char *> boxes; // BoxesSet/BoxesClosed: the boxes checked in the chooser
    const char *checkedBefore;       // the boxes the chooser shows checked when it opens ("1111": all)
    const char *field;               // the TLV field's text before Edit
    const char *written;             // the octet on the agent afterwards
    const char *shownBefore;         // the TLV field of the selected row as read
    const char *shownAfter;          // the same once the written octet is read back
};

// The field's text when all four TLVs are set (F0): the names in bit order, separated by commas,
// after a leading space.
const char *const AllTlvs = " Port Description,System Name,System Description,System Capabilities";

const std::vector<PortCase> &portCases()
{
    // Each name is one bit of the octet: Port Description 80, System Name 40, System Description
    // 20 and System Capabilities 10, as the name-list rows show. The typed case therefore writes
    // 80 + 10 = 90, and the closed case opens its boxes as 0110 for 60.
    static const std::vector<PortCase> cases = {
        // The chooser shows all four of F0; leaving System Name alone writes 40.
        {"chooser, one box", "5", "rxOnly", "true", Choose::BoxesSet, nullptr, {"chkSystemName"}, "1111",
         " System Name", "40", AllTlvs, " System Name"},
        {"chooser, no box", "6", "txAndRx", "false", Choose::BoxesSet, nullptr, {}, "1111", " ", "0", AllTlvs, " "},
        // Closing the chooser keeps the field and unchecks its boxes.
        {"chooser closed", "24", "disabled", "false", Choose::BoxesClosed, nullptr, {"chkPortDescription"}, "0110",
         " System Name,System Description", "60", " System Name,System Description",
         " System Name,System Description"},
        // Typed names are found anywhere in the text, in any order.
        {"typed names", "26", "txOnly", "true", Choose::Typed, "System Capabilities;Port Description", {}, nullptr,
         "System Capabilities;Port Description", "90", " ", " Port Description,System Capabilities"},
    };
    return cases;
}

} // namespace

class TestLldp : public QObject, private KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void nameLists_data();
    void nameLists();
    void basicConfiguration_data();
    void basicConfiguration();
    void portConfiguration_data();
    void portConfiguration();
    void systemDataAndNeighbours();
    void closeWhileReading();

private:
    // Runs snmpset against the main simulator with the write community and is true when it exits
    // with 0.
    bool snmpset(const QStringList &arguments)
    {
        return m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(WriteCommunity), arguments).exitCode == 0;
    }

    // A second simulator started with --delay 300, which closeWhileReading points the device at.
    QsxSim m_slow;
};

void TestLldp::initTestCase()
{
    StartSim();
    // Failing to start the slow agent fails the whole test case, with its last error as the
    // message.
    QVERIFY2(m_slow.start({QStringLiteral("--delay"), QStringLiteral("300")}), qPrintable(m_slow.lastError()));
}

void TestLldp::init()
{
    ResetDevice();
}

void TestLldp::nameLists_data()
{
    QTest::addColumn<bool>("capabilities");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("names");
    QTest::addColumn<QString>("back");   // the value the names write
    // Names come back in bit order after a leading space. Values written back are upper case and
    // have no leading zero, so 00 gives 0 and 01 gives 1.
    QTest::newRow("all TLVs") << false << "F0"
                              << " Port Description,System Name,System Description,System Capabilities" << "F0";
    QTest::newRow("no TLV") << false << "00" << " " << "0";
    QTest::newRow("lower case") << false << "a0" << " Port Description,System Description" << "A0";
    QTest::newRow("bridge, router") << true << "28" << " bridge,router" << "28";
    QTest::newRow("other, repeater") << true << "C0" << " other,repeater" << "C0";
    QTest::newRow("station only") << true << "01" << " stationOnly" << "1";
    // Only the first octet is read, so the trailing FF octets add no names.
    QTest::newRow("first octet counts") << true << "01FFFFFFFFFFFFFFFFFFFF" << " stationOnly" << "1";
    // A value that is not hex passes through as text and writes 0.
    QTest::newRow("no value") << true << "(NULL)" << "(NULL)" << "0";
}

void TestLldp::nameLists()
{
    QFETCH(bool, capabilities);
    QFETCH(QString, hex);
    QFETCH(QString, names);
    QFETCH(QString, back);
    // BasicTlvs or Capabilities chooses the bit names, and both directions are checked against the
    // same row.
    const auto set = capabilities ? KvLldpNames::Capabilities : KvLldpNames::BasicTlvs;
    QCOMPARE(QString::fromStdString(KvLldpNameList(hex.toStdString(), set)), names);
    QCOMPARE(QString::fromStdString(KvLldpNameListValue(names.toStdString(), set)), back);
}

void TestLldp::basicConfiguration_data()
{
    QTest::addColumn<QString>("interval");
    QTest::addColumn<QString>("delay");
    QTest::addColumn<bool>("written");
    // The rule is interval at least 4 times delay: 20 against 4 × 5 = 20 passes, while 19 fails.
    QTest::newRow("four times the delay") << "20" << "5" << true;
    QTest::newRow("more") << "120" << "3" << true;
    QTest::newRow("less than four times") << "19" << "5" << false;
}

void TestLldp::basicConfiguration()
{
    QFETCH(QString, interval);
    QFETCH(QString, delay);
    QFETCH(bool, written);
    withDialog<TFormLLDPConfig>("TFormLLDPConfig", QStringLiteral("LLDP Basic Configuration"),
                                [&](TFormLLDPConfig &dialog) {
        // These are the reset agent's values as first read.
        QCOMPARE(dialog.Field(TFormLLDPConfig::TxInterval)->text(), QStringLiteral("30"));
        QCOMPARE(dialog.Field(TFormLLDPConfig::TxDelay)->text(), QStringLiteral("2"));
        QCOMPARE(dialog.Field(TFormLLDPConfig::NotificationInterval)->text(), QStringLiteral("5"));
        dialog.Field(TFormLLDPConfig::TxInterval)->setText(interval);
        dialog.Field(TFormLLDPConfig::TxDelay)->setText(delay);
        dialog.Field(TFormLLDPConfig::TxHoldMultiplier)->setText(QStringLiteral("6"));
        // btnSet writes the fields together; the hold multiplier set to 6 shows whether anything
        // was written.
        dialog.findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
        QVERIFY(idle(dialog));
        if (written) {
            QVERIFY(m_boxes.calls().empty());
            // Read again once written: what the agent holds now.
            QTRY_COMPARE(dialog.Field(TFormLLDPConfig::TxHoldMultiplier)->text(), QStringLiteral("6"));
            QVERIFY(idle(dialog));
        } else {
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(QString::fromStdString(m_boxes.calls().front().text),
                     QStringLiteral("Message TX Interval should be bigger than 4 * TX Delay."));
            // A refusal puts the focus back on the interval field.
            QVERIFY(dialog.Field(TFormLLDPConfig::TxInterval)->hasFocus());
        }
    });
    // Checked once the dialog is gone: the written values, or the untouched 30, 2 and 4.
    QCOMPARE(agent(Config + "1.0"), written ? interval : QStringLiteral("30"));
    QCOMPARE(agent(Config + "4.0"), written ? delay : QStringLiteral("2"));
    QCOMPARE(agent(Config + "2.0"), written ? QStringLiteral("6") : QStringLiteral("4"));
    // Restores the agent's original values directly with snmpset, whatever the case wrote.
    QVERIFY(snmpset({Config + "1.0", "i", "30", Config + "2.0", "i", "4", Config + "4.0", "i", "2"}));
}

void TestLldp::portConfiguration_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < portCases().size(); ++k)
        QTest::newRow(portCases()[k].name) << int(k);
}

void TestLldp::portConfiguration()
{
    QFETCH(int, at);
    const PortCase &c = portCases()[at];
    const QString port = QString::fromUtf8(c.port);
    // The port's TLV octet before the test, used to show that nothing is sent before Edit and to
    // restore it at the end.
    const QString before = agent(PortEntry + "4." + port);
    withDialog("TLLDPPortConfigForm", QStringLiteral("Port Configuration Table"), [&](KvTableDialog &dialog) {
        auto &form = static_cast<TLLDPPortConfigForm &>(dialog);
        // All 26 ports are listed, and Edit and the port number stay disabled until a row is
        // selected.
        QCOMPARE(listed(dialog), 26);
        QCOMPARE(dialog.Counter()->text(), QStringLiteral("26"));
        QVERIFY(!dialog.Button("btnEdit")->isEnabled());
        QVERIFY(!form.PortNumberText()->isEnabled());

        // Edit with no row selected sends nothing.
        dialog.EditRow();
        QVERIFY(idle(dialog));

        // Selecting the row fills the editor with the port and its TLVs as names.
        QVERIFY(select(dialog, port));
        QVERIFY(dialog.Button("btnEdit")->isEnabled());
        QCOMPARE(form.PortNumberText()->text(), port);
        QLineEdit *tlvs = dialog.Edit(TLLDPPortConfigForm::TlvsTxEnable);
        QCOMPARE(tlvs->text(), QString::fromUtf8(c.shownBefore));
        // Admin state and notification are filled from the case before the TLVs are chosen.
        fill(dialog, {{"cbxAdminState", c.adminState}, {"cbxNotificationEnable", c.notification}});

        if (c.choose == Choose::Typed) {
            tlvs->setText(QString::fromUtf8(c.typed));
        } else {
            TLLDPPortConfigurationForm *chooser = form.Chooser();
            QString checkedBefore;
            QString caption;
            // Acts once the chooser runs (modal, from the click).
            std::function<void()> act = [&] {
                if (!chooser->isVisible())
                    return void(QTimer::singleShot(20, chooser, act));
                caption = chooser->windowTitle();
                for (QCheckBox *box : chooser->Boxes()) {
                    checkedBefore += box->isChecked() ? '1' : '0';
                    box->setChecked(false);
                }
                for (const char *name : c.boxes)
                    chooser->findChild<QCheckBox *>(QString::fromUtf8(name))->setChecked(true);
                const char *button = c.choose == Choose::BoxesSet ? "btnSetChecked" : "btnClose";
                chooser->findChild<QPushButton *>(QString::fromUtf8(button))->click();
            };
            QTimer::singleShot(20, chooser, act);
            QTest::mouseClick(tlvs, Qt::LeftButton);
            // Returns once the chooser has been seen and closed again, within five seconds. act
            // and the locals it captures live until this wait is over.
            QVERIFY(QTest::qWaitFor([&] { return !caption.isEmpty() && !chooser->isVisible(); }, 5000));
            QCOMPARE(caption, QStringLiteral("Port Configuration Table Setting: 127.0.0.1"));
            QCOMPARE(checkedBefore, QString::fromUtf8(c.checkedBefore));
            // Either button leaves every box unchecked afterwards.
            for (QCheckBox *box : chooser->Boxes())
                QVERIFY(!box->isChecked());
        }
        // The field as the chooser or the typing left it; a Set with no box leaves a single space.
        QCOMPARE(tlvs->text(), QString::fromUtf8(c.field));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(PortEntry + "4." + port), before);   // nothing sent before Edit

        // Edit sends the row, and the list is then read again, as the checks below show.
        dialog.Button("btnEdit")->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        // Read again: the row shows the agent's octet as names, the editor is empty.
        QCOMPARE(listed(dialog), 26);
        QVERIFY(!dialog.Button("btnEdit")->isEnabled());
        QVERIFY(form.PortNumberText()->text().isEmpty());
        QVERIFY(select(dialog, port));
        // The re-read names show the octet the agent now holds, so typed text comes back as the
        // comma-separated name list.
        QCOMPARE(tlvs->text(), QString::fromUtf8(c.shownAfter));
    });
    // The admin state texts map in this order to 1 to 4, so rxOnly gives 2 and disabled gives 4.
    const int admin = QStringList{"txOnly", "rxOnly", "txAndRx", "disabled"}.indexOf(c.adminState) + 1;
    QCOMPARE(agent(PortEntry + "2." + port), QString::number(admin));
    // true is held as 1 and false as 2.
    QCOMPARE(agent(PortEntry + "3." + port), QString::fromUtf8(c.notification) == "true" ? "1" : "2");
    // The octet is compared as two hex digits, so a written 0 is held as 00.
    QCOMPARE(agent(PortEntry + "4." + port), QString::fromUtf8(c.written).rightJustified(2, '0'));
    // Restores the port's original octet, written as hex.
    QVERIFY(snmpset({PortEntry + "4." + port, "x", before}));
}

void TestLldp::systemDataAndNeighbours()
{
    // Capabilities are shown as name lists, not as the agent's BITS octets.
    withDialog<TLLDPLocSysDataForm>("TLLDPLocSysDataForm", QStringLiteral("Local System Data"),
                                    [&](TLLDPLocSysDataForm &dialog) {
        const std::vector<std::pair<int, const char *>> shown = {
            {TLLDPLocSysDataForm::ChassisIdSubtype, "macAddress"},
            {TLLDPLocSysDataForm::ChassisId, "001A2B3C4D5E"},
            {TLLDPLocSysDataForm::SystemName, "QSX-5100-XT"},
            {TLLDPLocSysDataForm::SystemDescription, "QSX-5100-XT Gigabit Ethernet Switch"},
            {TLLDPLocSysDataForm::CapabilitiesSupported, " bridge,router"},
            {TLLDPLocSysDataForm::CapabilitiesEnabled, " bridge"},
        };
        for (const auto &[row, text] : shown)
            QCOMPARE(dialog.Shown(row), QString::fromUtf8(text));
    });
    withDialog("TLLDPRemoteForm", QStringLiteral("LLDP Remote Table"), [&](KvTableDialog &dialog) {
        QTreeView *list = dialog.ListView();
        // The reset agent has three neighbours, each found below by its local port.
        QCOMPARE(listed(dialog), 3);
        QCOMPARE(dialog.Counter()->text(), QStringLiteral("3"));
        struct Neighbour
        {
            const char *port, *chassis, *name, *supported, *enabled;
        };
        const Neighbour neighbours[] = {
            {"3", "00C0B7421A6E", "ap-lobby-01", " bridge,wlanAccessPoint", " wlanAccessPoint"},
            {"7", "00040D7E1B33", "phone-2f-214", " bridge,telephone", " telephone"},
            {"25", "00E0FC118D40", "core-sw-01", " bridge,router", " bridge,router"},
        };
        for (const Neighbour &n : neighbours) {
            const int row = remoteRow(list, QString::fromUtf8(n.port));
            QVERIFY2(row >= 0, n.port);
            QCOMPARE(cell(list, row, TLLDPRemoteForm::ChassisId), QString::fromUtf8(n.chassis));
            QCOMPARE(cell(list, row, TLLDPRemoteForm::SystemName), QString::fromUtf8(n.name));
            QCOMPARE(cell(list, row, TLLDPRemoteForm::CapabilitiesSupported), QString::fromUtf8(n.supported));
            QCOMPARE(cell(list, row, TLLDPRemoteForm::CapabilitiesEnabled), QString::fromUtf8(n.enabled));
        }
    });
}

void TestLldp::closeWhileReading()
{
    // Each answer of this agent comes late: the read is still running when
    // Close is pressed, and the dialog closes once it is over.
    CurrentDevice.device.port = m_slow.port();
    // From here on the current device points at the slow agent.
    withDialog("TLLDPRemoteForm", QString(), [&](KvTableDialog &dialog) {
        dialog.Button("btnRefresh")->click();
        // The click only starts the read, so busy is already set when it returns.
        QVERIFY(dialog.Binding().busy);
        dialog.Button("btnClose")->click();
        // Close waits while the read runs, so the dialog is still visible right after the click.
        QVERIFY(dialog.isVisible());
        // Waits up to 20 s for the read to end and the dialog to close; busy must then be clear.
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 20000);
        QVERIFY(!dialog.Binding().busy);
    });
    withDialog<TLLDPLocSysDataForm>("TLLDPLocSysDataForm", QString(), [&](TLLDPLocSysDataForm &dialog) {
        // The same for the local system data form: Refresh, then close at once.
        dialog.Refresh();
        dialog.close();
        QVERIFY(dialog.isVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!dialog.isVisible(), 20000);
        // The read finished before the dialog closed, so its value is shown.
        QCOMPARE(dialog.Shown(TLLDPLocSysDataForm::SystemName), QStringLiteral("QSX-5100-XT"));
    });
    // Neither delayed close showed a message box.
    QVERIFY(m_boxes.calls().empty());
}

QTEST_MAIN(TestLldp)
#include "tst_lldp.moc"
