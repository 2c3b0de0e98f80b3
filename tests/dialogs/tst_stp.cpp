// The spanning tree dialogs against the simulated switch: switching the
// protocol on asks first and gives the switch time, an unchanged state
// sends nothing; the bridge parameters' rules, MSTP without hello time, and
// the main window's version text following a new version.

#include "common/KvTableDialogFixture.h"
#include "dialogs/stp/TSTP_Info.h"
#include "dialogs/stp/TSpanningTreeAlgorithmForm.h"
#include "dialogs/kit/ProgressFormUnit.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

const QString Stp = QStringLiteral("1.3.6.1.4.1.32473.12.15.1.");

void choose(QComboBox *list, const char *text)
{
    list->setCurrentIndex(list->findText(QString::fromUtf8(text)));
    emit list->activated(list->currentIndex());
}

} // namespace

class TestStp : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void enablingAsksAndWaits();
    void bridgeParameters();
};

void TestStp::enablingAsksAndWaits()
{
    using Dialog = TSpanningTreeAlgorithmForm;
    withDialog<Dialog>("TSpanningTreeAlgorithmForm", QStringLiteral("Spanning Tree Algorithm"), [&](Dialog &dialog) {
        QCOMPARE(dialog.StateList()->currentText(), QStringLiteral("enabled"));
        // Unchanged: nothing is sent, nothing asked.
        dialog.Set();
        QVERIFY(m_boxes.calls().empty());
        choose(dialog.StateList(), "disabled");
        dialog.Set();
        QCOMPARE(agent(Stp + QStringLiteral("1.0")), QStringLiteral("2"));
        // Back to the state of the opening: a change from the state last
        // written, so it is asked and sent.
        QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
        m_boxes.Script({KvMsgResult::Ok});
        int shown = 0;
        QString caption;
        choose(dialog.StateList(), "enabled");
        KvFinishProgressSoon(shown, caption);
        dialog.Set();
        QCOMPARE(shown, 1);
        QCOMPARE(agent(Stp + QStringLiteral("1.0")), QStringLiteral("3"));
        QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
        choose(dialog.StateList(), "disabled");
        dialog.Set();
        QCOMPARE(agent(Stp + QStringLiteral("1.0")), QStringLiteral("2"));
    });
    withDialog<Dialog>("TSpanningTreeAlgorithmForm", QString(), [&](Dialog &dialog) {
        QCOMPARE(dialog.StateList()->currentText(), QStringLiteral("disabled"));
        // Cancelled: no write, the state is read again.
        m_boxes.Script({KvMsgResult::Cancel, KvMsgResult::Ok});
        choose(dialog.StateList(), "enabled");
        dialog.Set();
        QCOMPARE(QString::fromStdString(m_boxes.calls().back().text), QString::fromUtf8(Dialog::ConfirmText));
        QCOMPARE(agent(Stp + QStringLiteral("1.0")), QStringLiteral("2"));
        QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
        QCOMPARE(dialog.StateList()->currentText(), QStringLiteral("disabled"));
        // Confirmed: written while the progress window runs.
        int shown = 0;
        QString caption;
        choose(dialog.StateList(), "enabled");
        KvFinishProgressSoon(shown, caption);
        dialog.Set();
        QCOMPARE(shown, 1);
        QCOMPARE(caption, QStringLiteral("Enable STP Progress"));
        QCOMPARE(agent(Stp + QStringLiteral("1.0")), QStringLiteral("3"));
    });
}

void TestStp::bridgeParameters()
{
    KvTestDialogHost host;
    host.stpVersion = QStringLiteral("rstp");
    withDialog<TSTP_Info>("TSTP_Info", QStringLiteral("STP Control"), [&](TSTP_Info &dialog) {
        QCOMPARE(host.stpRefreshes, 1);   // the version is read before the dialog opens
        QCOMPARE(dialog.Field(1)->text(), QStringLiteral("2000"));
        const struct
        {
            const char *maxAge;
            const char *hello;
            const char *delay;
            const char *status;   // null: written
        } cases[] = {
            {"2900", "200", "1500", TSTP_Info::DataErrorText},
            {"500", "200", "1500", TSTP_Info::DataErrorText},
            {"", "200", "1500", TSTP_Info::EmptyText},
            {"600", "", "1500", TSTP_Info::EmptyText},
            {"600", "200", "1500", nullptr},
            {"2000", "150", "1500", nullptr},
        };
        for (const auto &c : cases) {
            dialog.Field(1)->setText(QString::fromUtf8(c.maxAge));
            dialog.Field(2)->setText(QString::fromUtf8(c.hello));
            dialog.Field(3)->setText(QString::fromUtf8(c.delay));
            dialog.Set();
            if (c.status) {
                QCOMPARE(dialog.StatusPanel()->text(), QString::fromUtf8(c.status));
            } else {
                QVERIFY(m_boxes.calls().empty());
                QCOMPARE(agent(Stp + QStringLiteral("3.0")), QString::fromUtf8(c.maxAge));
                QCOMPARE(agent(Stp + QStringLiteral("4.0")), QString::fromUtf8(c.hello));
            }
        }
        // MSTP: no hello time; a new version on an enabled tree gets time.
        choose(dialog.VersionList(), "mstp");
        QVERIFY(!dialog.Field(2)->isEnabled());
        QVERIFY(dialog.Field(2)->text().isEmpty());
        int shown = 0;
        QString caption;
        KvFinishProgressSoon(shown, caption);
        dialog.Set();
        QCOMPARE(shown, 1);
        QCOMPARE(caption, QStringLiteral("Set STP Progress"));
        QCOMPARE(agent(Stp + QStringLiteral("2.0")), QStringLiteral("2"));
        QCOMPARE(agent(Stp + QStringLiteral("4.0")), QStringLiteral("150"));
        QCOMPARE(host.stpVersion, QStringLiteral("mstp"));
        QVERIFY(dialog.Field(2)->text().isEmpty());
        // Back to rstp: the hello time comes back with its default.
        choose(dialog.VersionList(), "rstp");
        QCOMPARE(dialog.Field(2)->text(), QStringLiteral("200"));
        QVERIFY(dialog.Field(2)->isEnabled());
    }, &host);
}

QTEST_MAIN(TestStp)
#include "tst_stp.moc"
