// The CoS bandwidth control dialog against the simulated switch: a rate
// of 0 listed and chosen as "No Limit" (written as 0), the range of other
// rates with nothing sent when refused, and the edges that are written.

#include "common/KvTableDialogFixture.h"
#include "dialogs/qos/TCoSBrandwidthctrlForm.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Rate column prefix; checks append the same row key that select uses, such as "1.7".
const QString Rate = QStringLiteral("1.3.6.1.4.1.32473.12.61.3.9.1.4.");

} // namespace

class TestQos : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void ratesAndNoLimit();
};

void TestQos::ratesAndNoLimit()
{
    withDialog("TCoSBrandwidthctrlForm", QStringLiteral("CoS Bandwidth Control Table"), [&](KvTableDialog &table) {
        auto &dialog = static_cast<TCoSBrandwidthctrlForm &>(table);
        // 26 * 8 = 208 rows after the reset; Set stays disabled until a row is selected.
        QCOMPARE(listed(dialog), 26 * 8);
        QVERIFY(!dialog.Button("btnSet")->isEnabled());

        QVERIFY(select(dialog, QStringLiteral("1.0")));
        // Row 1.0 has rate 0, listed in column 2 as "No Limit". The box is checked and the rate
        // edit is disabled.
        QCOMPARE(dialog.ListView()->model()->index(0, 2).data().toString(), QStringLiteral("No Limit"));
        QVERIFY(dialog.NoLimitBox()->isChecked());
        QVERIFY(!dialog.RateEdit()->isEnabled());
        QVERIFY(dialog.Button("btnSet")->isEnabled());

        QVERIFY(select(dialog, QStringLiteral("1.7")));
        QVERIFY(!dialog.NoLimitBox()->isChecked());
        QCOMPARE(dialog.RateEdit()->text(), QStringLiteral("1024"));
        // Empty input has its own message; 63 and 1024001 lie just outside 64..1024000 and get the
        // range message.
        const struct
        {
            const char *rate;
            const char *message;
        } refused[] = {
            {"", "Please input a rate number!"},
            {"63", "Please input a number between 64 and 1024000!"},
            {"1024001", "Please input a number between 64 and 1024000!"},
        };
        for (const auto &r : refused) {
            m_boxes.Clear();
            dialog.RateEdit()->setText(QString::fromUtf8(r.rate));
            dialog.Button("btnSet")->click();
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(r.message));
        }
        // The agent still holds 1024, so none of the refused rates was sent.
        QCOMPARE(agent(Rate + QStringLiteral("1.7")), QStringLiteral("1024"));

        m_boxes.Clear();
        // Both edges of the range are accepted, and each is written and read back exactly.
        for (const char *rate : {"64", "1024000"}) {
            QVERIFY(select(dialog, QStringLiteral("1.7")));
            dialog.RateEdit()->setText(QString::fromUtf8(rate));
            dialog.Button("btnSet")->click();
            QVERIFY(idle(dialog));
            QCOMPARE(agent(Rate + QStringLiteral("1.7")), QString::fromUtf8(rate));
        }
        // No limit is written as 0 and listed as "No Limit" again.
        QVERIFY(select(dialog, QStringLiteral("1.7")));
        // Checking the box puts "0" in the rate edit. Set writes that 0 without a message, and
        // selecting the row again shows the box checked.
        dialog.NoLimitBox()->setChecked(true);
        QCOMPARE(dialog.RateEdit()->text(), QStringLiteral("0"));
        dialog.Button("btnSet")->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(Rate + QStringLiteral("1.7")), QStringLiteral("0"));
        QVERIFY(select(dialog, QStringLiteral("1.7")));
        QVERIFY(dialog.NoLimitBox()->isChecked());
    });
}

QTEST_MAIN(TestQos)
#include "tst_qos.moc"
