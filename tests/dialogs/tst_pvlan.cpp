// The protocol VLAN port dialogs against the simulated switch: an entry is
// added in two writes (the row status with the priority, then the VID with
// the priority), an edit writes only VID and priority, a delete only the
// row status; a failed creation writes nothing more, and incomplete input
// is refused with the edit dialog still open.

#include "common/KvTableDialogFixture.h"
#include "dialogs/pvlan/Tdot1vProtocolPortEdit.h"
#include "dialogs/pvlan/Tdot1vProtocolPortForm.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using Column = Tdot1vProtocolPortForm::Column;

// Vid and Status are columns of one table and differ only in the column number. Priority is in
// another table but keyed by the same index, so entry() reads all three with one index such as
// "3.2".
const QString Vid = QStringLiteral("1.3.6.1.2.1.17.7.1.5.2.1.2.");
const QString Status = QStringLiteral("1.3.6.1.2.1.17.7.1.5.2.1.3.");
const QString Priority = QStringLiteral("1.3.6.1.4.1.32473.12.16.1.2.1.1.");
const QString Title = QStringLiteral("Protocol VLAN Port Table");

// One write of the dialog: the columns it carried and, once answered, the
// entry's VID, priority and row status on the agent.
struct Write
{
    // Rows of the request's variable list that are marked writeonly and not invalid when the write
    // starts. They are compared with Column values, so a row number is a column number.
    QList<int> columns;
    // Filled when the write is answered, with entry(): VID, priority and row status, in that
    // order.
    QStringList agent;
};

// Finds a push button among the dialog's children by object name; a missing button fails the test
// with the name as the message.
void press(QWidget &dialog, const char *name)
{
    auto *button = dialog.findChild<QPushButton *>(QString::fromUtf8(name));
    QVERIFY2(button, name);
    button->click();
}

} // namespace

class TestPvlan : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void addWritesTheEntryThenItsVid();
    void editWritesVidAndPriorityOnly();
    void deleteWritesTheRowStatusOnly();
    void failedCreationWritesNothingMore();
    void incompleteInputIsRefused();

private:
    void withForm(const std::function<void(Tdot1vProtocolPortForm &)> &body)
    {
        withDialog<Tdot1vProtocolPortForm>("Tdot1vProtocolPortForm", Title, body);
    }
    // Records the writes of the dialog's binding for the entry of the index.
    void record(Tdot1vProtocolPortForm &dialog, const QString &index);
    // Presses the button of the list dialog and runs body in the modal
    // edit dialog it opens (closed afterwards when body leaves it open).
    static void inEditor(Tdot1vProtocolPortForm &dialog, const char *button,
                         const std::function<void(Tdot1vProtocolPortEdit &)> &body);
    static void type(Tdot1vProtocolPortEdit &editor, const QString &port, const QString &group, const QString &vid,
                     const QString &priority);
    // A missing entry reads as "No Such Instance" for each of the three values, as the delete test
    // checks.
    QStringList entry(const QString &index)
    {
        return {agent(Vid + index), agent(Priority + index), agent(Status + index)};
    }

    // One element per write of the binding; it is cleared by record and filled by its two
    // callbacks.
    std::vector<Write> m_writes;
};

// OnBeforeWrite adds an element and OnWriteDone fills the last one, so each answer is paired with
// the write before it. index is captured by value because the callbacks outlive this call.
void TestPvlan::record(Tdot1vProtocolPortForm &dialog, const QString &index)
{
    m_writes.clear();
    KvSNMPRequest2Edits &binding = dialog.Binding();
    binding.OnBeforeWrite = [this, &binding] {
        Write write;
        const KvSNMPVarList &list = binding.request.variables;
        // For an add, the first write gives {GroupPriority, RowStatus} and the second {GroupVid,
        // GroupPriority}.
        for (int row = 0; row < list.Count(); ++row) {
            const uint32_t access = list.Row(row).access;
            if ((access & KvAccess::writeonly) && !(access & KvAccess::invalid))
                write.columns << row;
        }
        m_writes.push_back(write);
    };
    binding.OnWriteDone = [this, index] { m_writes.back().agent = entry(index); };
}

void TestPvlan::inEditor(Tdot1vProtocolPortForm &dialog, const char *button,
                         const std::function<void(Tdot1vProtocolPortEdit &)> &body)
{
    // The editor exists before it is shown, so the timer can be tied to it before the button opens
    // it.
    Tdot1vProtocolPortEdit &editor = *dialog.Editor();
    bool ran = false;
    // The button opens the editor modally and does not return while it is open. The zero timer
    // fires inside that modal loop, so body runs with the editor shown, and the final reject
    // closes it if body left it open, so press can return.
    QTimer::singleShot(0, &editor, [&] {
        ran = true;
        if (editor.isVisible())
            body(editor);
        else
            QTest::qFail("the edit dialog is not open", __FILE__, __LINE__);
        if (editor.isVisible())
            editor.reject();
    });
    press(dialog, button);
    // ran being true shows that the timer fired before the button returned, that is, while the
    // modal editor was open.
    QVERIFY(ran);
    QVERIFY(!editor.isVisible());
    QVERIFY(idle(dialog));
}

void TestPvlan::type(Tdot1vProtocolPortEdit &editor, const QString &port, const QString &group, const QString &vid,
                     const QString &priority)
{
    // Fills port, group and VID, and picks the priority by its text; text not in the list leaves
    // no current item.
    editor.Edit(Column::BasePort)->setText(port);
    editor.Edit(Column::GroupId)->setText(group);
    editor.Edit(Column::GroupVid)->setText(vid);
    editor.PriorityList()->setCurrentIndex(editor.PriorityList()->findText(priority));
}

void TestPvlan::addWritesTheEntryThenItsVid()
{
    withForm([&](Tdot1vProtocolPortForm &dialog) {
        // After the reset there are four entries, and lblSamples shows the same count.
        QCOMPARE(listed(dialog), 4);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblSamples"))->text(), QStringLiteral("4"));
        record(dialog, QStringLiteral("3.2"));
        inEditor(dialog, "btnAdd", [&](Tdot1vProtocolPortEdit &editor) {
            QCOMPARE(editor.windowTitle(), QStringLiteral("Protocol VLAN Port Add Table"));
            // A new entry starts at priority "-". Choosing it sends -1, which the agent holds
            // after both writes.
            QCOMPARE(editor.PriorityList()->currentText(), QStringLiteral("-"));
            QVERIFY(editor.Edit(Column::BasePort)->text().isEmpty());
            QVERIFY(editor.Edit(Column::GroupVid)->isEnabled());
            type(editor, QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("100"), QStringLiteral("-"));
            press(editor, "btnSet");
        });
        QVERIFY(m_boxes.calls().empty());
        // First the entry with its priority (the VID is the device's
        // default then), then VID and priority.
        QCOMPARE(m_writes.size(), size_t(2));
        QCOMPARE(m_writes[0].columns, (QList<int>{Column::GroupPriority, Column::RowStatus}));
        QCOMPARE(m_writes[0].agent, (QStringList{"1", "-1", "1"}));
        QCOMPARE(m_writes[1].columns, (QList<int>{Column::GroupVid, Column::GroupPriority}));
        QCOMPARE(m_writes[1].agent, (QStringList{"100", "-1", "1"}));
        // Read again once, the counter follows; the editor state is reset.
        QCOMPARE(listed(dialog), 5);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("lblSamples"))->text(), QStringLiteral("5"));
        QVERIFY(dialog.Button("btnAdd")->isEnabled());
        QVERIFY(!dialog.Button("btnEdit")->isEnabled());
        QVERIFY(!dialog.Button("btnDelete")->isEnabled());
    });
}

void TestPvlan::editWritesVidAndPriorityOnly()
{
    withForm([&](Tdot1vProtocolPortForm &dialog) {
        const int before = listed(dialog);
        // Selecting an existing entry enables Edit and disables Add.
        QVERIFY(select(dialog, QStringLiteral("4.2")));
        QVERIFY(!dialog.Button("btnAdd")->isEnabled());
        QVERIFY(dialog.Button("btnEdit")->isEnabled());
        record(dialog, QStringLiteral("4.2"));
        inEditor(dialog, "btnEdit", [&](Tdot1vProtocolPortEdit &editor) {
            QCOMPARE(editor.windowTitle(), QStringLiteral("Protocol VLAN Port Edit Table"));
            QCOMPARE(editor.Edit(Column::BasePort)->text(), QStringLiteral("4"));
            QCOMPARE(editor.Edit(Column::GroupId)->text(), QStringLiteral("2"));
            QCOMPARE(editor.Edit(Column::GroupVid)->text(), QStringLiteral("10"));
            // Port and VID cannot be changed here, yet the write below still carries the VID,
            // unchanged at 10, along with the new priority.
            QVERIFY(!editor.Edit(Column::BasePort)->isEnabled());
            QVERIFY(!editor.Edit(Column::GroupVid)->isEnabled());
            QCOMPARE(editor.PriorityList()->currentText(), QStringLiteral("3"));
            editor.PriorityList()->setCurrentIndex(editor.PriorityList()->findText(QStringLiteral("6")));
            press(editor, "btnSet");
        });
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(m_writes.size(), size_t(1));
        QCOMPARE(m_writes[0].columns, (QList<int>{Column::GroupVid, Column::GroupPriority}));
        // Only the priority changed, from 3 to 6; the row status stays 1.
        QCOMPARE(m_writes[0].agent, (QStringList{"10", "6", "1"}));
        QCOMPARE(listed(dialog), before);
    });
}

void TestPvlan::deleteWritesTheRowStatusOnly()
{
    withForm([&](Tdot1vProtocolPortForm &dialog) {
        const int before = listed(dialog);
        // Delete asks nothing: no message box, and one write that holds only the row status.
        QVERIFY(select(dialog, QStringLiteral("9.3")));
        record(dialog, QStringLiteral("9.3"));
        press(dialog, "btnDelete");
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(m_writes.size(), size_t(1));
        QCOMPARE(m_writes[0].columns, (QList<int>{Column::RowStatus}));
        // The entry and its priority are gone.
        for (const QString &value : m_writes[0].agent)
            QVERIFY2(value.startsWith(QStringLiteral("No Such Instance")), qPrintable(value));
        QCOMPARE(listed(dialog), before - 1);
        QVERIFY(!select(dialog, QStringLiteral("9.3")));
        QVERIFY(dialog.Button("btnAdd")->isEnabled());
        QVERIFY(!dialog.Button("btnDelete")->isEnabled());
    });
}

void TestPvlan::failedCreationWritesNothingMore()
{
    withForm([&](Tdot1vProtocolPortForm &dialog) {
        // Entry 2.1 exists after the reset with VID 1 and priority -1, so adding it again is
        // refused.
        record(dialog, QStringLiteral("2.1"));
        inEditor(dialog, "btnAdd", [&](Tdot1vProtocolPortEdit &editor) {
            type(editor, QStringLiteral("2"), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("4"));
            press(editor, "btnSet");
        });
        // The entry exists: the creation is refused by the device, and the
        // existing entry keeps its VID and priority.
        QCOMPARE(m_writes.size(), size_t(1));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QVERIFY(!dialog.StatusPanel()->text().contains(QStringLiteral("Ok!")));
        QCOMPARE(entry(QStringLiteral("2.1")), (QStringList{"1", "-1", "1"}));
        QVERIFY(dialog.Button("btnAdd")->isEnabled());
    });
}

void TestPvlan::incompleteInputIsRefused()
{
    withForm([&](Tdot1vProtocolPortForm &dialog) {
        record(dialog, QStringLiteral("5.1"));
        inEditor(dialog, "btnAdd", [&](Tdot1vProtocolPortEdit &editor) {
            // The port is left empty: Set shows one box, the editor stays open and nothing is
            // written; inEditor then rejects it.
            type(editor, QString(), QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("2"));
            press(editor, "btnSet");
            QVERIFY(editor.isVisible());
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(QString::fromStdString(m_boxes.calls().back().text), QStringLiteral("Some items are empty."));
            QVERIFY(m_writes.empty());
        });
        // left(16) ignores anything the agent adds after "No Such Instance".
        QCOMPARE(agent(Vid + QStringLiteral("5.1")).left(16), QStringLiteral("No Such Instance"));
    });
}

QTEST_MAIN(TestPvlan)
#include "tst_pvlan.moc"
