// The SMTP settings and system log host dialogs against the simulated
// switch: the test mail asked for and waited on, the settings written
// without it otherwise; log hosts added with only the columns filled in,
// changed and deleted, and their address and port rules.

#include "common/KvTableDialogFixture.h"
#include "dialogs/logging/TSMTPControlForm.h"
#include "dialogs/logging/TSystemLogServerForm.h"
#include "dialogs/kit/ProgressFormUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

// Column prefix of the SMTP settings; each check appends the column and the ".0" instance, so Smtp
// + "5.0" is column 5 and Smtp + "7.0" is column 7.
const QString Smtp = QStringLiteral("1.3.6.1.4.1.32473.12.29.1.");
// Prefix of the log host table; checks append the column and the host index, so Hosts + "7.3" is
// column 7 of the host with index 3.
const QString Hosts = QStringLiteral("1.3.6.1.4.1.32473.12.12.2.1.");

// findText gives -1 for text not in the list, and setCurrentIndex(-1) leaves the combo box with no
// current item, so a misspelt text does not fail here.
void choose(QComboBox *list, const char *text)
{
    list->setCurrentIndex(list->findText(QString::fromUtf8(text)));
}

} // namespace

class TestLogging : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    // The simulator is started once for the class; init resets the device before each slot, so
    // every slot starts from the same tables.
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void smtpTestMail();
    void syslogHosts();
};

// The steps share one dialog and depend on order: the server is restored before any further Set,
// and "Weekly" is stored first so the cancelled send can be seen to leave it unchanged.
void TestLogging::smtpTestMail()
{
    // The dialog captions itself: "SMTP Control Table :" and the address.
    withDialog<TSMTPControlForm>("TSMTPControlForm", QString(), [&](TSMTPControlForm &dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("SMTP Control Table :127.0.0.1"));
        QCOMPARE(dialog.Field(2)->text(), QStringLiteral("25"));

        // No server: nothing sent, the status panel says so.
        const QString server = dialog.Field(1)->text();
        // With the server field empty, Set reports NoValueText in the status panel instead of
        // sending.
        dialog.Field(1)->clear();
        dialog.Set();
        QCOMPARE(dialog.StatusPanel()->text(), QString::fromUtf8(TSMTPControlForm::NoValueText));
        dialog.Field(1)->setText(server);

        // noAction: six objects, never the send-test one.
        dialog.Field(4)->setText(QStringLiteral("Weekly"));
        dialog.Set();
        QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
        QCOMPARE(agentText(Smtp + QStringLiteral("5.0")), QStringLiteral("Weekly"));
        // With no action chosen, column 7 reads "2"; after the confirmed send below it reads "1".
        QCOMPARE(agent(Smtp + QStringLiteral("7.0")), QStringLiteral("2"));

        // send: Cancel writes nothing, OK writes all seven while the
        // progress window runs.
        m_boxes.Script({KvMsgResult::Cancel, KvMsgResult::Ok});
        choose(dialog.List(6), "send");
        dialog.Field(4)->setText(QStringLiteral("Cancelled"));
        dialog.Set();
        QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
        QCOMPARE(QString::fromStdString(m_boxes.calls().back().text), QString::fromUtf8(TSMTPControlForm::ConfirmText));
        QCOMPARE(agentText(Smtp + QStringLiteral("5.0")), QStringLiteral("Weekly"));
        // After Cancel the dialog shows the agent's values again, so the typed "Cancelled" is
        // replaced by the stored "Weekly".
        QCOMPARE(dialog.Field(4)->text(), QStringLiteral("Weekly"));   // read again
        // Filled by KvFinishProgressSoon: shown counts the progress windows, expected to be
        // exactly one, and caption takes that window's title.
        int shown = 0;
        QString caption;
        choose(dialog.List(6), "send");
        KvFinishProgressSoon(shown, caption);
        dialog.Set();
        QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
        QCOMPARE(shown, 1);
        QCOMPARE(caption, QStringLiteral("Send the mail Progress"));
        QCOMPARE(agent(Smtp + QStringLiteral("7.0")), QStringLiteral("1"));

        // A mail needs SMTP enabled.
        choose(dialog.List(0), "disabled");
        choose(dialog.List(6), "send");
        dialog.Set();
        QCOMPARE(QString::fromStdString(m_boxes.calls().back().text), QString::fromUtf8(TSMTPControlForm::DisabledText));
        QCOMPARE(agent(Smtp + QStringLiteral("1.0")), QStringLiteral("3"));
    });
}

void TestLogging::syslogHosts()
{
    // These four checks pin both edges: 514 passes but 515 does not, and 6000 passes but 5999 does
    // not.
    QVERIFY(TSystemLogServerForm::ValidPort("514"));
    QVERIFY(TSystemLogServerForm::ValidPort("6000"));
    QVERIFY(!TSystemLogServerForm::ValidPort("515"));
    QVERIFY(!TSystemLogServerForm::ValidPort("5999"));
    // After the reset the table lists two hosts; index 1 is one of them, as the duplicate case
    // below shows.
    withDialog("TSystemLogServerForm", QStringLiteral("System Log Host Table"), [&](KvTableDialog &dialog) {
        QCOMPARE(listed(dialog), 2);
        // The cases follow the dialog's order of checks: index, then IP, then port. Each case
        // fills valid values for the earlier checks, so only the field under test is refused.
        const struct
        {
            std::vector<KvFieldValue> fields;
            const char *message;
            const char *focus;
        } refusals[] = {
            {{{"ServerIndexEdit", ""}}, "Server Index must be set", "ServerIndexEdit"},
            {{{"ServerIndexEdit", "1"}}, "This Index has already existed. Please Change Server Index.", "ServerIndexEdit"},
            {{{"ServerIndexEdit", "3"}, {"ServerIPEdit", ""}}, "Server IP Address must be set", "ServerIPEdit"},
            {{{"ServerIndexEdit", "3"}, {"ServerIPEdit", "10.1.1"}}, "Please input a valid ip", "ServerIPEdit"},
            {{{"ServerIndexEdit", "3"}, {"ServerIPEdit", "10.1.1.1"}, {"UDPPortEdit", "5999"}},
             TSystemLogServerForm::BadPortText, "UDPPortEdit"},
        };
        // The message log is cleared for each case, so exactly one box per refused Add is counted.
        for (const auto &r : refusals) {
            m_boxes.Clear();
            fill(dialog, r.fields);
            dialog.Add();
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(r.message));
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>(QString::fromUtf8(r.focus)));
        }
        // After every refusal, host 3 still has no column 7 on the agent, so none of the refused
        // Adds reached it.
        QVERIFY(agent(Hosts + QStringLiteral("7.3")).contains("No Such Instance"));

        // Only the severity is left empty: the state still goes out.
        m_boxes.Clear();
        fill(dialog, {{"ServerIndexEdit", "3"}, {"ServerIPEdit", "10.1.1.1"}, {"UDPPortEdit", "6000"},
                      {"FacilityComboBox", "local5"}, {"StateComboBox", "enabled"}});
        dialog.Add();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(Hosts + QStringLiteral("2.3")), QStringLiteral("10.1.1.1"));
        QCOMPARE(agent(Hosts + QStringLiteral("3.3")), QStringLiteral("5"));
        QCOMPARE(agent(Hosts + QStringLiteral("4.3")), QStringLiteral("2"));   // the agent's default
        QCOMPARE(agent(Hosts + QStringLiteral("5.3")), QStringLiteral("6000"));
        QCOMPARE(agent(Hosts + QStringLiteral("6.3")), QStringLiteral("3"));
        QCOMPARE(listed(dialog), 3);

        // Selecting host 3 disables Edit(0), the index field. Set then changes that row in place,
        // and only the port is filled in again, to 514.
        QVERIFY(select(dialog, QStringLiteral("3")));
        QVERIFY(!dialog.Edit(0)->isEnabled());
        fill(dialog, {{"UDPPortEdit", "514"}});
        dialog.Button("btnSet")->click();
        QVERIFY(idle(dialog));
        QCOMPARE(agent(Hosts + QStringLiteral("5.3")), QStringLiteral("514"));

        QVERIFY(select(dialog, QStringLiteral("3")));
        // Delete removes the whole row: column 7 is no longer an instance, and the list is back to
        // two hosts.
        dialog.Button("btnDelete")->click();
        QVERIFY(idle(dialog));
        QVERIFY(agent(Hosts + QStringLiteral("7.3")).contains("No Such Instance"));
        QCOMPARE(listed(dialog), 2);
    });
}

QTEST_MAIN(TestLogging)
#include "tst_logging.moc"
