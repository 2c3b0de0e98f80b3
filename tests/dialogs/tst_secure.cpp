// The Rampart, SSL and SSH dialogs against the simulated switch: only
// checked Rampart and certificate fields are written (Rampart's each
// alone); the SSL cipher suites shown from and written to their octet; an
// SSH user that does not authenticate by host is written without host.

#include "common/KvTableDialogFixture.h"
#include "dialogs/secure/TCertificateFileForm.h"
#include "dialogs/secure/TRampartCtrlForm.h"
#include "dialogs/secure/TSSHUserCtrlEdit.h"
#include "dialogs/secure/TSSHUserCtrlList.h"
#include "dialogs/secure/TSSLManagementForm.h"

#include <QLabel>
#include <QTimer>
#include <QTreeView>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Rampart = QStringLiteral("1.3.6.1.4.1.32473.12.19.2.");
const QString Ssl = QStringLiteral("1.3.6.1.4.1.32473.12.7.1.");
const QString Certificate = QStringLiteral("1.3.6.1.4.1.32473.12.7.2.");
const QString SshUser = QStringLiteral("1.3.6.1.4.1.32473.12.6.4.1.1.");
// Row instance named Operator, appended to an SshUser column number.
const QString Operator = QStringLiteral("8.111.112.101.114.97.116.111.114");

} // namespace

// The device is reset before every test function, so each starts from the simulator's seeded
// values.
class TestSecure : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void rampartWritesCheckedFieldsAlone();
    void sslCipherSuites();
    void certificateFileWritesCheckedFields();
    void sshUserWithoutHost();
};

void TestSecure::rampartWritesCheckedFieldsAlone()
{
    using Row = TRampartCtrlForm::Row;
    withDialog<TRampartCtrlForm>("TRampartCtrlForm", QStringLiteral("Rampart Control"), [&](TRampartCtrlForm &dialog) {
        // The device starts at rising 80 and falling 40. Set stays disabled until some include box
        // is checked.
        QCOMPARE(dialog.Edit(Row::Rising)->text(), QStringLiteral("80"));
        QCOMPARE(dialog.Edit(Row::Falling)->text(), QStringLiteral("40"));
        QVERIFY(!dialog.SetButton()->isEnabled());

        // Out of range with its box checked: refused; unchecked: not checked, not sent.
        dialog.Edit(Row::Rising)->setText(QStringLiteral("101"));
        dialog.IncludeBox(Row::Rising)->setChecked(true);
        QVERIFY(dialog.SetButton()->isEnabled());
        dialog.SetChecked();
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text),
                 QStringLiteral("Rising Threshold should between 20-100"));
        m_boxes.Clear();
        // With rising unchecked, its 101 is neither checked nor sent. Only mode goes out: 3.0
        // reads 1 after "strict", and 1.0 keeps 80.
        dialog.IncludeBox(Row::Rising)->setChecked(false);
        dialog.IncludeBox(Row::Mode)->setChecked(true);
        dialog.List(Row::Mode)->setCurrentIndex(dialog.List(Row::Mode)->findText(QStringLiteral("strict")));
        dialog.SetChecked();
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(Rampart + QStringLiteral("3.0")), QStringLiteral("1"));
        QCOMPARE(agent(Rampart + QStringLiteral("1.0")), QStringLiteral("80"));

        // Rising 70 / falling 30 after 80 / 40: both written, and read again.
        dialog.SetIncludeBoxes(false);
        dialog.IncludeBox(Row::Rising)->setChecked(true);
        dialog.IncludeBox(Row::Falling)->setChecked(true);
        dialog.Edit(Row::Rising)->setText(QStringLiteral("70"));
        dialog.Edit(Row::Falling)->setText(QStringLiteral("30"));
        dialog.SetChecked();
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(Rampart + QStringLiteral("1.0")), QStringLiteral("70"));
        QCOMPARE(agent(Rampart + QStringLiteral("2.0")), QStringLiteral("30"));
        // The field shows 30 after the values are read back from the device.
        QCOMPARE(dialog.Edit(Row::Falling)->text(), QStringLiteral("30"));   // read again
    });
}

void TestSecure::sslCipherSuites()
{
    withDialog<TSSLManagementForm>("TSSLManagementForm", QStringLiteral("SSL Management"), [&](TSSLManagementForm &dialog) {
        // 90: the first and the fourth suite.
        const QString expected[] = {"enabled", "disabled", "disabled", "enabled"};
        for (int suite = 0; suite < TSSLManagementForm::SuiteCount; ++suite)
            QCOMPARE(dialog.SuiteList(suite)->currentText(), expected[suite]);

        // An empty timeout refuses the Set with one warning, and the octet is not written.
        dialog.TimeoutEdit()->clear();
        dialog.Set();
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Some items are empty."));
        QCOMPARE(m_boxes.calls().front().icon, KvMsgIcon::Warning);

        m_boxes.Clear();
        dialog.TimeoutEdit()->setText(QStringLiteral("300"));
        for (int suite = 0; suite < TSSLManagementForm::SuiteCount; ++suite)
            dialog.SuiteList(suite)->setCurrentIndex(0);
        dialog.Set();
        QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
        QVERIFY(m_boxes.calls().empty());
        // All suites at index 0 write octet 00, all at index 1 write F0, so each of the four
        // suites owns one of the top four bits, the first suite the highest.
        QCOMPARE(agent(Ssl + QStringLiteral("2.0")), QStringLiteral("00"));
        QCOMPARE(agent(Ssl + QStringLiteral("3.0")), QStringLiteral("300"));
        for (int suite = 0; suite < TSSLManagementForm::SuiteCount; ++suite)
            dialog.SuiteList(suite)->setCurrentIndex(1);
        dialog.Set();
        QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(Ssl + QStringLiteral("2.0")), QStringLiteral("F0"));
        // After the write, the lists are filled again from the device, so suite 2 shows enabled.
        QCOMPARE(dialog.SuiteList(2)->currentText(), QStringLiteral("enabled"));
    });
}

void TestSecure::certificateFileWritesCheckedFields()
{
    using Row = TCertificateFileForm::Row;
    withDialog<TCertificateFileForm>("TCertificateFileForm", QStringLiteral("SSL Certificate File"),
                                     [&](TCertificateFileForm &dialog) {
        QCOMPARE(dialog.Edit(Row::ShowStatus)->text(), QStringLiteral("rsa"));
        // "10.1.1" has three parts and is refused; the stored address stays 10.10.0.30.
        dialog.Edit(Row::Address)->setText(QStringLiteral("10.1.1"));
        dialog.IncludeBox(Row::Address)->setChecked(true);
        dialog.SetChecked();
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Please input a valid ip"));
        QCOMPARE(agent(Certificate + QStringLiteral("1.0")), QStringLiteral("10.10.0.30"));

        // No box checked: nothing is sent and nothing read again.
        m_boxes.Clear();
        dialog.IncludeBox(Row::Address)->setChecked(false);
        // The status panel is emptied first so that an empty panel after Set proves nothing was
        // read again.
        dialog.StatusPanel()->clear();
        dialog.SetChecked();
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(dialog.StatusPanel()->text(), QString());

        // Only the checked path and control go out; the boxes are cleared.
        m_boxes.Clear();
        dialog.IncludeBox(Row::Address)->setChecked(false);
        // The key path is typed but its box stays unchecked, so the device keeps certs/switch.key.
        dialog.Edit(Row::FilePath)->setText(QStringLiteral("certs/new.der"));
        dialog.Edit(Row::KeyFilePath)->setText(QStringLiteral("certs/new.key"));
        dialog.IncludeBox(Row::FilePath)->setChecked(true);
        dialog.IncludeBox(Row::Control)->setChecked(true);
        dialog.ControlList()->setCurrentIndex(dialog.ControlList()->findText(QStringLiteral("start")));
        dialog.SetChecked();
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agentText(Certificate + QStringLiteral("2.0")), QStringLiteral("certs/new.der"));
        QCOMPARE(agentText(Certificate + QStringLiteral("3.0")), QStringLiteral("certs/switch.key"));
        // The control list at "start" writes 3, and afterwards the checked boxes are cleared.
        QCOMPARE(agent(Certificate + QStringLiteral("4.0")), QStringLiteral("3"));
        QVERIFY(!dialog.IncludeBox(Row::FilePath)->isChecked());
    });
}

void TestSecure::sshUserWithoutHost()
{
    // This overload hands over the table base, which is cast to the concrete list the test asked
    // for by name.
    withDialog("TSSHUserCtrlList", QStringLiteral("SSH User Control Table"), [&](KvTableDialog &table) {
        auto &dialog = static_cast<TSSHUserCtrlList &>(table);
        QCOMPARE(listed(dialog), 2);
        QVERIFY(!dialog.Button("btnEdit")->isEnabled());
        QVERIFY(select(dialog, QStringLiteral("operator")));
        TSSHUserCtrlEdit *editor = dialog.Editor();
        // For the selected user, the host name field is enabled and shows nms1 from the device.
        QVERIFY(editor->HostNameEdit()->isEnabled());
        QCOMPARE(editor->HostNameEdit()->text(), QStringLiteral("nms1"));
        // Password: host name and address stay as they are on the device.
        QTimer::singleShot(0, editor, [editor] {
            editor->ModeList()->setCurrentIndex(editor->ModeList()->findText(QStringLiteral("password")));
            editor->ApplyAuthMode();
            editor->HostNameEdit()->setText(QStringLiteral("elsewhere"));
            editor->findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
        });
        dialog.Button("btnEdit")->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        // Column 2 reads 2 after choosing password, and column 3 still reads nms1, so the typed
        // host was not written.
        QCOMPARE(agent(SshUser + QStringLiteral("2.") + Operator), QStringLiteral("2"));
        QCOMPARE(agentText(SshUser + QStringLiteral("3.") + Operator), QStringLiteral("nms1"));
        QVERIFY(!editor->isVisible());
    });
}

QTEST_MAIN(TestSecure)
#include "tst_secure.moc"
