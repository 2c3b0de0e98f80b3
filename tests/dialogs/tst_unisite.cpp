// The Unisite member list with its "MS Add" editor and the agent's update
// file table against the simulated switch: a member added at the instance of
// its ID and deleted by its row status alone, the editor's refusals in their
// order with nothing sent; only the checked fields of an update file written,
// the refusals of its Set, and every include box unchecked after a write.

#include "common/KvTableDialogFixture.h"
#include "dialogs/unisite/TMSEditForm.h"
#include "dialogs/unisite/TMSInformationForm.h"
#include "dialogs/updatefiles/TfrmAgentSupportedUpdateFiles.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTimer>
#include <QtTest>

namespace {

const QString Member = QStringLiteral("1.3.6.1.4.1.32473.12.8.1.3.1.");
const QString File = QStringLiteral("1.3.6.1.4.1.32473.12.1.2.1.1.");

struct Refusal
{
    std::vector<KvFieldValue> fields;
    const char *message;
    const char *focus;
};

} // namespace

class TestUnisite : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void memberAddRefuseDelete();
    void updateFileSet();

private:
    // Add as a user would: the editor opens, the fields are typed and Set
    // pressed; the editor is closed if it stayed open.
    static void addMember(TMSInformationForm &dialog, const std::vector<KvFieldValue> &fields);
    QString lastBox() const
    {
        return m_boxes.calls().empty() ? QString() : QString::fromStdString(m_boxes.calls().back().text);
    }
};

void TestUnisite::addMember(TMSInformationForm &dialog, const std::vector<KvFieldValue> &fields)
{
    TMSEditForm *editor = dialog.Editor();
    QTimer::singleShot(0, editor, [&dialog, editor, fields] {
        QCOMPARE(editor->RowStatusList()->currentIndex(), -1);
        QVERIFY(editor->IdEdit()->text().isEmpty());
        fill(dialog, fields);
        editor->findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
        if (editor->isVisible())
            editor->reject();
    });
    dialog.Add();
}

void TestUnisite::memberAddRefuseDelete()
{
    withDialog("TMSInformationForm", QStringLiteral("Member Switch Information"), [&](KvTableDialog &table) {
        auto &dialog = static_cast<TMSInformationForm &>(table);
        QCOMPARE(listed(dialog), 2);
        QCOMPARE(dialog.Editor()->windowTitle(), QStringLiteral("MS Add"));
        QCOMPARE(dialog.Editor()->PasswordEdit()->echoMode(), QLineEdit::Password);

        // The field takes at most two characters.
        QLineEdit *id = dialog.Editor()->IdEdit();
        QTest::keyClicks(id, "123");
        QCOMPARE(id->text(), QStringLiteral("12"));
        id->clear();

        // Refusals in their order: a listed ID before everything else.
        const Refusal refusals[] = {
            {{{"MSIDEdit", "1"}, {"KeyIDEdit", ""}},
             "There is already a record with the same Member Switch ID. Please modified it.", nullptr},
            {{{"MSIDEdit", ""}, {"KeyIDEdit", ""}}, "Member Siwitch ID is needed.", "MSIDEdit"},
            {{{"MSIDEdit", "4"}, {"KeyIDEdit", ""}}, "Member Candidate ID is needed.", "KeyIDEdit"},
            {{{"MSIDEdit", "4"}, {"KeyIDEdit", "5"}, {"Row_Status", "active"}}, "Member Row State must be createAndGo.",
             "Row_Status"},
            // The Row Status list opens empty: no choice is no createAndGo.
            {{{"MSIDEdit", "4"}, {"KeyIDEdit", "5"}}, "Member Row State must be createAndGo.", "Row_Status"},
        };
        for (const Refusal &refusal : refusals) {
            m_boxes.Clear();
            addMember(dialog, refusal.fields);
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(lastBox(), QString::fromUtf8(refusal.message));
            if (!refusal.focus)
                QCOMPARE(m_boxes.calls().back().icon, KvMsgIcon::Warning);
            QVERIFY(agent(Member + QStringLiteral("10.4")).contains("No Such Instance"));
        }

        // Member 3, candidate 5: the three columns at the instance of the ID;
        // the editor tells the write's success in a box.
        m_boxes.Clear();
        addMember(dialog, {{"MSIDEdit", "3"}, {"KeyIDEdit", "5"}, {"MS_Password", "s3cret"}, {"Row_Status", "createAndGo"}});
        QVERIFY(idle(dialog));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(lastBox(), QStringLiteral("Ok!"));
        QVERIFY(!dialog.Editor()->isVisible());
        QCOMPARE(agent(Member + QStringLiteral("8.3")), QStringLiteral("5"));
        QCOMPARE(agentText(Member + QStringLiteral("9.3")), QStringLiteral("s3cret"));
        QCOMPARE(agent(Member + QStringLiteral("10.3")), QStringLiteral("1"));
        QCOMPARE(listed(dialog), 3);

        // The list shows the password masked.
        QAbstractItemModel *model = dialog.ListView()->model();
        int masked = 0;
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->headerData(column, Qt::Horizontal).toString() == QLatin1String("Member Password")) {
                auto *delegate = qobject_cast<QStyledItemDelegate *>(dialog.ListView()->itemDelegateForColumn(column));
                QVERIFY(delegate);
                QCOMPARE(delegate->displayText(QStringLiteral("s3cret"), QLocale()), QStringLiteral("********"));
                QCOMPARE(delegate->displayText(QString(), QLocale()), QString());
                ++masked;
            }
        QCOMPARE(masked, 1);

        // Delete without a selection, then member 3: its row status alone.
        QPushButton *del = dialog.Button("btnDelete");
        QVERIFY(!del->isEnabled());
        dialog.Delete();
        QCOMPARE(lastBox(), QStringLiteral("Choose the item first."));
        m_boxes.Clear();
        QVERIFY(select(dialog, QStringLiteral("3")));
        QVERIFY(del->isEnabled());
        dialog.Delete();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(agent(Member + QStringLiteral("10.3")).contains("No Such Instance"));
        QCOMPARE(agent(Member + QStringLiteral("10.2")), QStringLiteral("1"));
        QCOMPARE(listed(dialog), 2);
        QVERIFY(!del->isEnabled());
    });
}

void TestUnisite::updateFileSet()
{
    using Column = TfrmAgentSupportedUpdateFiles::Column;
    withDialog("TfrmAgentSupportedUpdateFiles", QStringLiteral("Agent Supported Update Files"),
               [&](KvTableDialog &dialog) {
        QCOMPARE(listed(dialog), 3);
        QPushButton *set = dialog.Button("btnSet");
        QVERIFY(!set->isEnabled());
        auto checked = [&dialog] {
            int count = 0;
            for (int column = Column::Description; column <= Column::Ipv6Address; ++column)
                count += dialog.Include(column)->isChecked();
            return count;
        };

        // "start" for file 2: File Control alone.
        QVERIFY(select(dialog, QStringLiteral("2")));
        QVERIFY(set->isEnabled());
        QVERIFY(!dialog.Edit(Column::Index)->isEnabled());
        fill(dialog, {{"chk_FileCtrl", "1"}, {"CBox_Control", "start"}, {"ED_Description", "changed"}});
        dialog.EditRow();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(File + QStringLiteral("8.2")), QStringLiteral("3"));
        QCOMPARE(agentText(File + QStringLiteral("2.2")), QStringLiteral("Configuration"));
        QCOMPARE(checked(), 0);

        // Several checked fields of file 1, the IPv6 address as 32 digits.
        QVERIFY(select(dialog, QStringLiteral("1")));
        fill(dialog, {{"chk_FileDscr", "1"}, {"ED_Description", "Boot image"}, {"chk_FileAddr", "1"},
                      {"ED_IPAddress", "10.90.90.7"}, {"chk_FileIPv6Addr", "1"},
                      {"edt_FileIPv6Addr", "20010DB8000000000000000000000001"}, {"chk_FileLoadType", "1"},
                      {"CBox_LoadType", "upload"}});
        dialog.EditRow();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agentText(File + QStringLiteral("2.1")), QStringLiteral("Boot image"));
        QCOMPARE(agent(File + QStringLiteral("3.1")), QStringLiteral("10.90.90.7"));
        QVERIFY(agent(File + QStringLiteral("12.1")).remove(' ').startsWith(QStringLiteral("20010DB8")));
        QCOMPARE(agent(File + QStringLiteral("7.1")), QStringLiteral("2"));
        QCOMPARE(agentText(File + QStringLiteral("5.1")), QStringLiteral("qsx5100.had"));
        QCOMPARE(checked(), 0);

        // Nothing checked: nothing is sent and nothing read again (the
        // status stays as it was, the row stays selected).
        m_boxes.Clear();
        QVERIFY(select(dialog, QStringLiteral("3")));
        fill(dialog, {{"ED_Name", "other.log"}});
        dialog.StatusPanel()->clear();
        dialog.EditRow();
        QVERIFY(idle(dialog));
        QCOMPARE(agentText(File + QStringLiteral("5.3")), QStringLiteral("qsx5100.log"));
        QCOMPARE(dialog.StatusPanel()->text(), QString());
        QVERIFY(dialog.RowSelected());

        // Refusals: nothing sent, the focus on the field.
        const Refusal refusals[] = {
            {{{"chk_FileAddr", "1"}, {"ED_IPAddress", "10.90.90"}}, "Please input a valid ip", "ED_IPAddress"},
            {{{"chk_FileAddr", "1"}, {"ED_IPAddress", "10.90.90.1"}, {"chk_File", "1"}, {"ED_Name", ""}},
             "Some checked field is empty!", "ED_Name"},
        };
        for (const Refusal &refusal : refusals) {
            m_boxes.Clear();
            QVERIFY(select(dialog, QStringLiteral("3")));
            fill(dialog, refusal.fields);
            dialog.EditRow();
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(lastBox(), QString::fromUtf8(refusal.message));
            QCOMPARE(agent(File + QStringLiteral("3.3")), QStringLiteral("10.90.90.1"));
            QCOMPARE(agentText(File + QStringLiteral("5.3")), QStringLiteral("qsx5100.log"));
        }
    });
}

QTEST_MAIN(TestUnisite)
#include "tst_unisite.moc"
