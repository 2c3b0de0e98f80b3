// The DHCP relay list and its editor against the simulated switch: a
// server added to "System" at the instance of the name and the address,
// the refusals of the editor (a fifth server of an interface among them)
// with nothing sent, and a deletion that writes only the row status.

#include "common/KvTableDialogFixture.h"
#include "dialogs/dhcprelay/TBOOTCtrlTableForm.h"
#include "dialogs/dhcprelay/TNewBootpCtrlForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

const QString Status = QStringLiteral("1.3.6.1.4.1.32473.12.42.3.1.1.3.6.83.121.115.116.101.109.");

} // namespace

class TestDhcpRelay : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void addRefuseDelete();

private:
    // Adds through the editor as a user would: Add opens it, the server is
    // typed and Set pressed; the editor is closed if it stayed open.
    static void addServer(TBOOTCtrlTableForm &dialog, const QString &server);
};

void TestDhcpRelay::addServer(TBOOTCtrlTableForm &dialog, const QString &server)
{
    TNewBootpCtrlForm *editor = dialog.Editor();
    QTimer::singleShot(0, editor, [editor, server] {
        editor->ServerEdit()->setText(server);
        editor->findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
        if (editor->isVisible())
            editor->reject();
    });
    dialog.Add();
}

void TestDhcpRelay::addRefuseDelete()
{
    withDialog("TBOOTCtrlTableForm", QStringLiteral("DHCP Relay Control"), [&](KvTableDialog &table) {
        auto &dialog = static_cast<TBOOTCtrlTableForm &>(table);
        QCOMPARE(listed(dialog), 3);

        // Not an address: two boxes, nothing sent, the editor stays open.
        addServer(dialog, QStringLiteral("10.1.1"));
        QCOMPARE(m_boxes.calls().size(), size_t(2));
        QCOMPARE(QString::fromStdString(m_boxes.calls()[0].text), QStringLiteral("Please input a valid ip"));
        QCOMPARE(QString::fromStdString(m_boxes.calls()[1].text), QStringLiteral("Please input a valid IP address."));
        QCOMPARE(dialog.Editor()->windowTitle(), QStringLiteral("New DHCP Control: 127.0.0.1"));

        // The fourth server of "System" goes out at its instance.
        m_boxes.Clear();
        addServer(dialog, QStringLiteral("10.1.1.5"));
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(Status + QStringLiteral("10.1.1.5")), QStringLiteral("1"));
        QCOMPARE(listed(dialog), 4);

        // A fifth is refused before anything is sent.
        addServer(dialog, QStringLiteral("10.1.1.6"));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text),
                 QStringLiteral("One interface can support four bootp servers at most."));
        QCOMPARE(m_boxes.calls().front().icon, KvMsgIcon::Warning);
        QVERIFY(agent(Status + QStringLiteral("10.1.1.6")).contains("No Such Instance"));

        // Delete: the selected entry's row status alone.
        m_boxes.Clear();
        QAbstractItemModel *model = dialog.ListView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            if (model->index(row, 1).data().toString() == QLatin1String("10.1.1.5"))
                dialog.ListView()->selectionModel()->select(
                    model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        QVERIFY(dialog.RowSelected());
        QCOMPARE(dialog.Editor()->ServerEdit()->text(), QStringLiteral("10.1.1.5"));
        dialog.Delete();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(agent(Status + QStringLiteral("10.1.1.5")).contains("No Such Instance"));
        QCOMPARE(agent(Status + QStringLiteral("10.1.1.1")), QStringLiteral("1"));
        QCOMPARE(listed(dialog), 3);
    });
}

QTEST_MAIN(TestDhcpRelay)
#include "tst_dhcprelay.moc"
