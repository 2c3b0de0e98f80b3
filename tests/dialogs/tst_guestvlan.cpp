// The guest VLAN dialogs of 802.1X and of MAC-based access against the
// simulated switch: name and member ports written, a stored name kept (MBA
// refuses to rename it, 802.1X renames), the MBA settings written first and
// refused without a password, and the delete trigger.

#include "common/KvTableDialogFixture.h"
#include "dialogs/guestvlan/TGuestVlanForm.h"
#include "dialogs/guestvlan/TMBAControlForm.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString Dot1x = QStringLiteral("1.3.6.1.4.1.32473.12.30.1.");
const QString Mba = QStringLiteral("1.3.6.1.4.1.32473.12.35.1.");

void press(QDialog &dialog, const char *caption)
{
    dialog.findChild<QPushButton *>(QStringLiteral("btn") + QString::fromUtf8(caption))->click();
}

void checkPorts(KvGuestVlanDialog &dialog, std::initializer_list<int> ports)
{
    dialog.Ports()->ClearAll();
    for (int port : ports)
        dialog.Ports()->CheckBoxList().at(port - 1)->setChecked(true);
}

} // namespace

class TestGuestVlan : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void dot1xRenamesAndDeletes();
    void mbaKeepsTheStoredName();
};

void TestGuestVlan::dot1xRenamesAndDeletes()
{
    withDialog<TGuestVlanForm>("TGuestVlanForm", QStringLiteral("Guest VLAN"), [&](TGuestVlanForm &dialog) {
        QCOMPARE(dialog.NameEdit()->text(), QStringLiteral("guest"));
        QVERIFY(dialog.Ports()->CheckBoxList().at(24)->isChecked());
        QVERIFY(dialog.Ports()->CheckBoxList().at(25)->isChecked());
        // Another name than the stored one: name and ports are written.
        dialog.NameEdit()->setText(QStringLiteral("visitors"));
        checkPorts(dialog, {3, 25, 26});
        press(dialog, "Set");
        QVERIFY(idle(static_cast<KvFeatureDialog &>(dialog)));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agentText(Dot1x + QStringLiteral("1.0")), QStringLiteral("visitors"));
        QCOMPARE(agent(Dot1x + QStringLiteral("2.0")), QStringLiteral("20 00 00 C0 00 00 00 00"));
        // Read again after the Set: the stored name follows.
        QCOMPARE(dialog.StoredNameEdit()->text(), QStringLiteral("visitors"));
        press(dialog, "Delete");
        QCOMPARE(agent(Dot1x + QStringLiteral("3.0")), QStringLiteral("2"));
    });
}

void TestGuestVlan::mbaKeepsTheStoredName()
{
    withDialog<TMBAControlForm>("TMBAControlForm", QStringLiteral("MBA Port Global Settings"), [&](TMBAControlForm &dialog) {
        QCOMPARE(dialog.StoredNameEdit()->text(), QStringLiteral("guest"));
        auto *method = dialog.findChild<QComboBox *>(QStringLiteral("Cbox_Method"));

        // No password: refused before anything is written.
        const QString password = dialog.PasswordEdit()->text();
        dialog.PasswordEdit()->clear();
        method->setCurrentIndex(method->findText(QStringLiteral("radius")));
        press(dialog, "Set");
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().back().text), QStringLiteral("The Pssword can't be NULL!"));
        QCOMPARE(agent(Mba + QStringLiteral("2.0")), QStringLiteral("1"));

        // A new name for the stored one: the settings are written, the
        // guest VLAN is refused.
        dialog.PasswordEdit()->setText(password);
        dialog.NameEdit()->setText(QStringLiteral("visitors"));
        checkPorts(dialog, {1});
        press(dialog, "Set");
        QCOMPARE(m_boxes.calls().size(), size_t(2));
        QCOMPARE(QString::fromStdString(m_boxes.calls().back().text),
                 QStringLiteral("Can't change the VLAN name,delete previous name first!"));
        QCOMPARE(agent(Mba + QStringLiteral("2.0")), QStringLiteral("2"));
        QCOMPARE(agentText(Mba + QStringLiteral("4.0")), QStringLiteral("guest"));
        QCOMPARE(agent(Mba + QStringLiteral("5.0")), QStringLiteral("00 00 F0 00 00 00 00 00"));

        // The same name: only the member ports change.
        dialog.NameEdit()->setText(QStringLiteral("guest"));
        press(dialog, "Set");
        QCOMPARE(m_boxes.calls().size(), size_t(2));
        QCOMPARE(agent(Mba + QStringLiteral("5.0")), QStringLiteral("80 00 00 00 00 00 00 00"));
        QCOMPARE(agentText(Mba + QStringLiteral("4.0")), QStringLiteral("guest"));

        press(dialog, "Delete");
        QCOMPARE(agent(Mba + QStringLiteral("7.0")), QStringLiteral("2"));
    });
}

QTEST_MAIN(TestGuestVlan)
#include "tst_guestvlan.moc"
