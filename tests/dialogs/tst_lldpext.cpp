// The LLDP-Dot1 and LLDP-Dot3 dialogs against the simulated switch: BITS
// values shown and written as name lists, each dialog's list and write with
// the values the agent holds afterwards, the TLV chooser, and the refusals
// while a read runs (nothing sent) with Stop ending them.

#include "common/KvTableDialogFixture.h"
#include "dialogs/lldp/KvLldpExtDialogs.h"
#include "dialogs/lldp/TLLDPDot3PortConfigForm.h"
#include "dialogs/lldp/TLLDPDot3PortConfigurationForm.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each prefix takes the rest of its OID after it. For example, Dot1 + 2.1.1.4.10 is the VLAN name
// row 4.10, and Dot3Tlvs + port is that port's 802.3 TLV octet.
const QString Dot1 = QStringLiteral("1.0.8802.1.1.2.1.5.32962.1.1.");
const QString Dot3Tlvs = QStringLiteral("1.0.8802.1.1.2.1.5.4623.1.1.1.1.1.");

// Display text of one list cell.
QString cell(KvTableDialog &dialog, int row, int column)
{
    return dialog.ListView()->model()->index(row, column).data().toString();
}

// The column of the list whose header is the label.
int columnOf(KvTableDialog &dialog, const QString &label)
{
    // Returns the first column whose horizontal header equals the label, or -1.
    const QAbstractItemModel *model = dialog.ListView()->model();
    for (int column = 0; column < model->columnCount(); ++column)
        if (model->headerData(column, Qt::Horizontal).toString() == label)
            return column;
    return -1;
}

QString lastBox(const KvRecordingMessageBox &boxes)
{
    // Text of the latest message box, or an empty string when there is none, used as a failure
    // message.
    return boxes.calls().empty() ? QString() : QString::fromStdString(boxes.calls().back().text);
}

// Runs body on the TLV chooser as soon as it is shown.
void onChooser(TLLDPDot3PortConfigForm &dialog, std::function<void(TLLDPDot3PortConfigurationForm &)> body)
{
    // This is queued before the modal chooser opens, so it runs inside the chooser's own event
    // loop. body is copied into the lambda because onChooser has already returned by then. A
    // chooser still visible after body, as after a failed wait or a body that pressed nothing, is
    // rejected so the call that opened it can return.
    QTimer::singleShot(0, &dialog, [&dialog, body] {
        TLLDPDot3PortConfigurationForm *chooser = dialog.Chooser();
        if (QTest::qWaitFor([chooser] { return chooser->isVisible(); }, 5000))
            body(*chooser);
        else
            QTest::qFail("the chooser was not shown", __FILE__, __LINE__);
        if (chooser->isVisible())
            chooser->reject();
    });
}

} // namespace

class TestLldpExt : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void nameLists_data();
    void nameLists();
    void listsAndWrites_data();
    void listsAndWrites();
    void tlvChooser();
    void refusals_data();
    void refusals();

private:
    // Selects the row given as "#N" (for indexes whose text holds dots) or by
    // its dotted index.
    static bool selectRow(KvTableDialog &dialog, const QString &index)
    {
        // A plain index goes to the fixture's select. #2 selects the third row by position and
        // reports whether that row exists.
        if (!index.startsWith(QLatin1Char('#')))
            return select(dialog, index);
        const QModelIndex first = dialog.ListView()->model()->index(index.mid(1).toInt(), 0);
        dialog.ListView()->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return first.isValid();
    }
};

void TestLldpExt::nameLists_data()
{
    QTest::addColumn<bool>("dot3");     // the 802.3 TLVs, else the link aggregation status
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("written");   // the value the shown list writes back
    // The 40 bit has no name in the 802.3 list, so F0 shows three names and writes back B0 (80 +
    // 20 + 10).
    QTest::newRow("all TLVs") << true << "F0" << " macPhyConfigStatus,linkAggregation,maxFrameSize" << "B0";
    QTest::newRow("none") << true << "00" << " " << "0";
    QTest::newRow("lower case") << true << "a0" << " macPhyConfigStatus,linkAggregation" << "A0";
    QTest::newRow("powerViaMDI alone") << true << "40" << " " << "0";
    // Only the first octet, 10, is read.
    QTest::newRow("first octet counts") << true << "1080" << " maxFrameSize" << "10";
    QTest::newRow("aggregated") << false << "C0" << " aggCapable,aggEnabled" << "C0";
    QTest::newRow("enabled only") << false << "40" << " aggEnabled" << "40";
    // A value that is not hex is shown as it is and writes 0.
    QTest::newRow("no value") << false << "(NOTDONE)" << "(NOTDONE)" << "0";
}

void TestLldpExt::nameLists()
{
    QFETCH(bool, dot3);
    QFETCH(QString, value);
    QFETCH(QString, shown);
    QFETCH(QString, written);
    // KvLldpDot3TlvNames or KvLldpLinkAggNames decides which bits have names.
    const std::span<const KvLldpBitName> names = dot3 ? std::span<const KvLldpBitName>(KvLldpDot3TlvNames)
                                                      : std::span<const KvLldpBitName>(KvLldpLinkAggNames);
    QCOMPARE(QString::fromStdString(KvLldpNameList(value.toStdString(), names)), shown);
    QCOMPARE(QString::fromStdString(KvLldpNameListValue(shown.toStdString(), names)), written);
}

void TestLldpExt::listsAndWrites_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("index");    // the row looked at (and written)
    QTest::addColumn<QString>("label");    // its column looked at
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("transmit");  // the transmit list's choice (empty: none)
    QTest::addColumn<QString>("button");    // the write (empty: a read-only list)
    QTest::addColumn<QString>("oid");
    QTest::addColumn<QString>("written");   // the agent's value afterwards
    QTest::addColumn<QString>("reread");    // the cell read again
    // In the Dot1 rows, transmit true is held as 1 and false as 2, and the list reads it back as
    // the combo's text.
    QTest::newRow("vlan names") << "TLLDPConfigVLANNameForm" << "Configuration VLAN Name Table" << 6 << "4.10"
                                << "VLAN Name TX" << "false" << "true" << "btnSet"
                                << Dot1 + "2.1.1.4.10" << "1" << "true";
    QTest::newRow("protocol vlans") << "TLLDPConfigProtocolVLANForm" << "Configuration Protocol VLAN  Table" << 4
                                    << "2.100" << "Protocol VLAN TX" << "false" << "true" << "btnSet"
                                    << Dot1 + "3.1.1.2.100" << "1" << "true";
    QTest::newRow("protocols") << "TLLDPConfigProtocolForm" << "Configuration Protocol Table" << 5 << "1.1"
                               << "Protocol TX" << "true" << "false" << "btnSet"
                               << Dot1 + "4.1.1.1.1" << "2" << "false";
    // The list written back as it is shown: bit 40 is dropped.
    QTest::newRow("dot3 TLVs") << "TLLDPDot3PortConfigForm" << "LLDP Dot3 Port Configuration Table" << 26 << "1"
                               << "TLVs TX Enable" << " macPhyConfigStatus,linkAggregation,maxFrameSize" << ""
                               << "btnEdit" << Dot3Tlvs + "1" << "B0"
                               << " macPhyConfigStatus,linkAggregation,maxFrameSize";
    // Read-only lists: only the listed count and the shown cell are checked.
    QTest::newRow("local aggregation") << "TLLDPDot3LinkAggForm" << "Local Link Aggregation Table" << 26 << "25"
                                       << "Link Aggregation Status" << " aggCapable,aggEnabled" << "" << ""
                                       << "" << "" << "";
    // The remote index text holds dots, so the row is chosen by position, #2.
    QTest::newRow("remote aggregation") << "TLLDPDot3RemoteLinkAggForm" << "Remote Link Aggregation Table" << 3
                                        << "#2" << "Status" << " " << "" << "" << "" << "" << "";
}

void TestLldpExt::listsAndWrites()
{
    QFETCH(QString, formClass);
    QFETCH(QString, title);
    QFETCH(int, rows);
    QFETCH(QString, index);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    QFETCH(QString, transmit);
    QFETCH(QString, button);
    QFETCH(QString, oid);
    QFETCH(QString, written);
    QFETCH(QString, reread);
    withDialog(formClass.toUtf8().constData(), title, [&](KvTableDialog &dialog) {
        // The listed rows and the counter label must both match.
        QCOMPARE(listed(dialog), rows);
        QCOMPARE(dialog.Counter()->text(), QString::number(rows));
        const int column = columnOf(dialog, label);
        QVERIFY(column >= 0);
        QVERIFY2(selectRow(dialog, index), qPrintable(index));
        // The row position of the selection, reused after the re-read.
        const int row = dialog.ListView()->selectionModel()->selectedRows().front().row();
        QCOMPARE(cell(dialog, row, column), shown);
        // Read-only lists stop here, having shown no message box.
        if (button.isEmpty()) {
            QVERIFY(m_boxes.calls().empty());
            return;
        }
        QPushButton *write = dialog.Button(button.toUtf8().constData());
        QVERIFY(write->isEnabled());
        // The port label shows the index up to its first dot, 4 for 4.10. A second label, where
        // the form has one, shows the part after it, 10.
        auto *port = dialog.findChild<QLabel *>(QStringLiteral("ST_PortNumber"));
        QCOMPARE(port->text(), index.section('.', 0, 0));
        if (auto *second = dialog.findChild<QLabel *>(QStringLiteral("ST_Index")))
            QCOMPARE(second->text(), index.section('.', 1, 1));
        // Forms with a TLV edit show the same name list there as in the list.
        if (auto *tlvs = dialog.findChild<QLineEdit *>(QStringLiteral("edtTLVsTxEnable")))
            QCOMPARE(tlvs->text(), shown);
        if (!transmit.isEmpty())
            fill(dialog, {{"cbxTransmit", transmit.toUtf8().constData()}});
        write->click();
        QVERIFY(idle(dialog));
        // No message box may appear; if one does, its text becomes the failure message.
        QVERIFY2(m_boxes.calls().empty(), qPrintable(lastBox(m_boxes)));
        // The agent's value after the write; the dot3 row is held as B0, the shown list without
        // the unnamed 40 bit.
        QCOMPARE(agent(oid), written);
        // Read again, nothing selected.
        QCOMPARE(listed(dialog), rows);
        QVERIFY(!dialog.RowSelected());
        QVERIFY(!write->isEnabled());
        QVERIFY(port->text().isEmpty());
        // Compares the cell at the same position after the re-read.
        QCOMPARE(cell(dialog, row, column), reread);
    });
}

void TestLldpExt::tlvChooser()
{
    withDialog("TLLDPDot3PortConfigForm", QString(), [&](KvTableDialog &table) {
        auto &dialog = static_cast<TLLDPDot3PortConfigForm &>(table);
        QPushButton *edit = dialog.Button("btnEdit");
        // Port 3 holds 20, shown as linkAggregation alone.
        QCOMPARE(agent(Dot3Tlvs + QStringLiteral("3")), QStringLiteral("20"));
        QVERIFY(select(dialog, QStringLiteral("3")));
        QCOMPARE(dialog.TlvEdit()->text(), QStringLiteral(" linkAggregation"));

        // The boxes follow the edit; Set Checked changes the edit, not the agent.
        onChooser(dialog, [](TLLDPDot3PortConfigurationForm &chooser) {
            QCOMPARE(chooser.windowTitle(), QStringLiteral("LLDP Dot3 Port Configuration Table Setting: 127.0.0.1"));
            const std::vector<QCheckBox *> &boxes = chooser.Boxes();
            // Four boxes exist, but the fourth, powerViaMDI, is hidden and cannot be set from
            // here.
            QCOMPARE(boxes.size(), size_t(4));
            QCOMPARE(boxes[3]->text(), QStringLiteral("powerViaMDI"));
            QVERIFY(boxes[3]->isHidden());
            // The three visible boxes follow the edit, so only linkAggregation is checked.
            QCOMPARE((std::vector<bool>{boxes[0]->isChecked(), boxes[1]->isChecked(), boxes[2]->isChecked()}),
                     (std::vector<bool>{false, true, false}));
            // Leaves macPhyConfigStatus and maxFrameSize checked.
            boxes[0]->setChecked(true);
            boxes[1]->setChecked(false);
            boxes[2]->setChecked(true);
            chooser.findChild<QPushButton *>(QStringLiteral("btnSetChecked"))->click();
        });
        // The click on the edit opens the modal chooser, and onChooser's body runs inside it.
        QTest::mouseClick(dialog.TlvEdit(), Qt::LeftButton);
        QCOMPARE(dialog.TlvEdit()->text(), QStringLiteral(" macPhyConfigStatus,maxFrameSize"));
        // Set Checked leaves every box unchecked afterwards.
        for (QCheckBox *box : dialog.Chooser()->Boxes())
            QVERIFY(!box->isChecked());
        // The agent still holds 20, because Set Checked changes only the edit.
        QCOMPARE(agent(Dot3Tlvs + QStringLiteral("3")), QStringLiteral("20"));

        // Close leaves the edit as it is.
        onChooser(dialog, [](TLLDPDot3PortConfigurationForm &chooser) {
            // The box reopens checked because it follows the edit's current names.
            QVERIFY(chooser.Boxes()[0]->isChecked());
            chooser.findChild<QPushButton *>(QStringLiteral("btnClose"))->click();
        });
        // ChooseTlvs opens the chooser directly, as the click did.
        dialog.ChooseTlvs();
        QCOMPARE(dialog.TlvEdit()->text(), QStringLiteral(" macPhyConfigStatus,maxFrameSize"));
        QVERIFY(!dialog.Chooser()->Boxes()[0]->isChecked());

        edit->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), qPrintable(lastBox(m_boxes)));
        // Edit writes the edited names: 80 + 10 = 90.
        QCOMPARE(agent(Dot3Tlvs + QStringLiteral("3")), QStringLiteral("90"));

        // No TLV chosen: one octet 00.
        QVERIFY(select(dialog, QStringLiteral("4")));
        onChooser(dialog, [](TLLDPDot3PortConfigurationForm &chooser) {
            for (QCheckBox *box : chooser.Boxes())
                box->setChecked(false);
            chooser.SetChecked();
        });
        dialog.ChooseTlvs();
        // With no box chosen the edit holds a single space, which is written as one 00 octet.
        QCOMPARE(dialog.TlvEdit()->text(), QStringLiteral(" "));
        edit->click();
        QVERIFY(idle(dialog));
        QCOMPARE(agent(Dot3Tlvs + QStringLiteral("4")), QStringLiteral("00"));

        // The chooser enables Edit with no port selected, but no port is written.
        QVERIFY(!edit->isEnabled());
        onChooser(dialog, [](TLLDPDot3PortConfigurationForm &chooser) {
            chooser.Boxes()[1]->setChecked(true);
            chooser.SetChecked();
        });
        dialog.ChooseTlvs();
        // Set Checked enables Edit even though no row is selected.
        QVERIFY(edit->isEnabled());
        edit->click();
        QVERIFY(idle(dialog));
        // Port 4 keeps 00 and port 5 still holds B0, so this write reached neither port.
        QCOMPARE(agent(Dot3Tlvs + QStringLiteral("4")), QStringLiteral("00"));
        QCOMPARE(agent(Dot3Tlvs + QStringLiteral("5")), QStringLiteral("B0"));
        QVERIFY(m_boxes.calls().empty());
    });
}

void TestLldpExt::refusals_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("index");     // a row selected before the read (empty: Refresh)
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("oid");       // unchanged on the agent
    QTest::newRow("refresh") << "TLLDPConfigVLANNameForm" << "" << "btnRefresh" << "Get data not complete!"
                             << Dot1 + "2.1.1.1.1";
    QTest::newRow("set") << "TLLDPConfigProtocolForm" << "2.2" << "btnSet" << "Get data not complete"
                         << Dot1 + "4.1.1.2.2";
    QTest::newRow("edit") << "TLLDPDot3PortConfigForm" << "6" << "btnEdit" << "Get data not complete"
                          << Dot3Tlvs + "6";
}

void TestLldpExt::refusals()
{
    QFETCH(QString, formClass);
    QFETCH(QString, index);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(QString, oid);
    // Read before the dialog opens, to compare with after it closes.
    const QString before = agent(oid);
    withDialog(formClass.toUtf8().constData(), QString(), [&](KvTableDialog &dialog) {
        // The row count of the first read, expected again after the refresh at the end.
        const int rows = listed(dialog);
        if (!index.isEmpty()) {
            QVERIFY(select(dialog, index));
            // The selected row's value is changed so that a write, if one went out, would show on
            // the agent. The transmit combo is toggled, or the TLV edit is set to a single space.
            if (QComboBox *transmit = dialog.findChild<QComboBox *>(QStringLiteral("cbxTransmit")))
                transmit->setCurrentIndex(transmit->currentIndex() == 0 ? 1 : 0);
            else
                dialog.findChild<QLineEdit *>(QStringLiteral("edtTLVsTxEnable"))->setText(QStringLiteral(" "));
        }
        // A read under way: refused, nothing sent.
        dialog.Read();
        // Read() returns with the read started and busy set.
        QVERIFY(dialog.Binding().busy);
        // The read empties the list, so the write is asked for as a click
        // on a row that arrived meanwhile would allow it.
        if (button == QLatin1String("btnRefresh"))
            dialog.Button("btnRefresh")->click();
        else
            dialog.EditRow();
        // Exactly one message box, with the case's exact text.
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(lastBox(m_boxes), message);
        // Stop ends the read; Refresh works again at once (the stopped
        // read's answer may still be out).
        if (QPushButton *stop = dialog.Button("btnStop"))
            stop->click();
        else
            QVERIFY(idle(dialog));
        // Forms without a Stop button waited for the read instead. Either way, this Refresh must
        // not be refused.
        dialog.Button("btnRefresh")->click();
        QVERIFY(idle(dialog));
        // The refresh lists the same rows and raises no second message box.
        QCOMPARE(listed(dialog), rows);
        QCOMPARE(m_boxes.calls().size(), size_t(1));
    });
    // The refused write left the agent's value as it was.
    QCOMPARE(agent(oid), before);
}

QTEST_MAIN(TestLldpExt)
#include "tst_lldpext.moc"
