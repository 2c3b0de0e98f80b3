// The access authentication control dialogs against the simulated switch,
// opened through the dialog table as the menu opens them: method lists
// written with exactly the methods that apply (the question about methods
// after "local" or "none" and both of its answers), their refusals with
// nothing sent, the list "default" that stays; servers written without the
// settings left empty, their key masked; a server's membership in a group
// put in and taken out.

#include "common/KvTableDialogFixture.h"
#include "dialogs/aac/KvMethodListDialog.h"
#include "dialogs/aac/TServerInformationForm.h"
#include "dialogs/aac/TfrmACCServerCtrl.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QtTest>

#include <optional>
#include <vector>

namespace {

using Field = KvFieldValue;

const QString LoginEntry = QStringLiteral("1.3.6.1.4.1.32473.12.5.3.1.");
const QString EnableEntry = QStringLiteral("1.3.6.1.4.1.32473.12.5.4.1.");
const QString ServerEntry = QStringLiteral("1.3.6.1.4.1.32473.12.5.10.1.");
const QString MemberEntry = QStringLiteral("1.3.6.1.4.1.32473.12.5.12.1.");

constexpr const char *LoginForm = "TLoginMethodListForm";
constexpr const char *EnableForm = "TEnableMethodForm";

// A string index as it travels in the instance: length, then the characters.
QString stringIndex(const QString &text)
{
    QString index = QString::number(text.size());
    for (QChar c : text)
        index += QLatin1Char('.') + QString::number(c.unicode());
    return index;
}

// A column's value on the agent (snmpget -Oqvx; texts without quotes).
struct AgentValue
{
    int subId;
    const char *value;
};

struct MethodCase
{
    const char *formClass;
    const char *name;
    std::vector<Field> fields;
    std::optional<KvMsgResult> answer;   // the answer to the question about ineffective methods
    std::vector<AgentValue> expected;    // empty: nothing was sent
};

bool missing(const QString &value)
{
    return value.contains(QLatin1String("No Such Instance"));
}

} // namespace

class TestAac : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void methodListAdd();
    void methodListRefusals();
    void methodListEditAndDefault();
    void serverAddEditDelete();
    void serverControl();

private:
    QString lastBox() const
    {
        return m_boxes.calls().empty() ? QString() : QString::fromStdString(m_boxes.calls().back().text);
    }
    // Selects the listed row whose first two cells are the texts.
    static bool selectRow(KvTableDialog &dialog, const QString &first, const QString &second = {});
};

bool TestAac::selectRow(KvTableDialog &dialog, const QString &first, const QString &second)
{
    QAbstractItemModel *model = dialog.ListView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (model->index(row, 0).data().toString() != first
            || (!second.isEmpty() && model->index(row, 1).data().toString() != second))
            continue;
        dialog.ListView()->selectionModel()->select(model->index(row, 0),
                                                    QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        return true;
    }
    return false;
}

void TestAac::methodListAdd()
{
    const MethodCase cases[] = {
        // No: the methods after the first "local" stay out; a group typed
        // for a method that is not a server group is never sent.
        {LoginForm, "tl1",
         {{"ComboBoxType1", "tacacs-plus"}, {"Server1Edit", "typed"}, {"ComboBoxType2", "local"},
          {"ComboBoxType3", "RADIUS"}},
         KvMsgResult::No,
         {{2, "3"}, {3, ""}, {4, "6"}, {6, "9"}, {10, "1"}}},
        // Yes: the user changes the methods; nothing is sent.
        {LoginForm, "tl2",
         {{"ComboBoxType1", "tacacs-plus"}, {"ComboBoxType2", "local"}, {"ComboBoxType3", "RADIUS"}},
         KvMsgResult::Yes, {}},
        // "other" is unset, "none" in the last set place is fine: no
        // question. The name differs from the listed "mgmt" by case only.
        {LoginForm, "Mgmt",
         {{"ComboBoxType1", "RADIUS"}, {"ComboBoxType3", "none"}, {"ComboBoxType4", "other"}},
         std::nullopt,
         {{2, "4"}, {4, "9"}, {6, "8"}, {8, "9"}}},
        // A server group writes its name; local-enable is the enable lists' "local".
        {EnableForm, "el1",
         {{"Type1ComboBox", "server-group"}, {"ServerGroupEdit1", "tacacs+"}, {"Type2ComboBox", "local-enable"},
          {"Type3ComboBox", "tacacs"}},
         KvMsgResult::No,
         {{2, "5"}, {3, "tacacs+"}, {4, "7"}, {6, "9"}}},
    };
    for (const MethodCase &c : cases) {
        const bool login = QLatin1String(c.formClass) == QLatin1String(LoginForm);
        const QString entry = login ? LoginEntry : EnableEntry;
        const QString instance = QLatin1Char('.') + stringIndex(QString::fromUtf8(c.name));
        withDialog(c.formClass, QString::fromUtf8(login ? "Login Method Control" : "Enable Method"),
                   [&](KvTableDialog &dialog) {
            QCOMPARE(listed(dialog), 2);
            QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("StaticText1"))->text(), QStringLiteral("2"));
            QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("RowComboBox"))->currentText(),
                     QStringLiteral("createAndGo"));
            m_boxes.Clear();
            if (c.answer)
                m_boxes.Script({*c.answer});
            fill(dialog, {{login ? "ListnameEdit" : "NameEdit", c.name}});
            fill(dialog, c.fields);
            dialog.Add();
            QVERIFY(idle(dialog));
            QCOMPARE(m_boxes.calls().size(), size_t(c.answer ? 1 : 0));
            if (c.answer) {
                QCOMPARE(lastBox(), QString::fromUtf8(KvMethodListDialog::IneffectiveText));
                QCOMPARE(m_boxes.calls().back().buttons, KvMsgButtons::YesNo);
            }
            if (c.expected.empty()) {
                QVERIFY(missing(agent(entry + QStringLiteral("10") + instance)));
                QCOMPARE(listed(dialog), 2);
                return;
            }
            for (const AgentValue &value : c.expected)
                QCOMPARE(agentText(entry + QString::number(value.subId) + instance), QString::fromUtf8(value.value));
            QCOMPARE(listed(dialog), 3);
            QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("StaticText1"))->text(), QStringLiteral("3"));

            // Delete: the row status alone, by the name.
            QVERIFY(selectRow(dialog, QString::fromUtf8(c.name)));
            dialog.Delete();
            QVERIFY(idle(dialog));
            QVERIFY(missing(agent(entry + QStringLiteral("10") + instance)));
            QCOMPARE(listed(dialog), 2);
            QVERIFY(!dialog.Button("DeleteButton")->isEnabled());
        });
    }
}

void TestAac::methodListRefusals()
{
    struct Refusal
    {
        const char *formClass;
        std::vector<Field> fields;
        const char *message;
        const char *focus;
    };
    const Refusal refusals[] = {
        {LoginForm, {{"ListnameEdit", ""}, {"ComboBoxType1", "local"}}, "AAC Login Method List Name must be set.",
         "ListnameEdit"},
        {LoginForm, {{"ListnameEdit", "mgmt"}, {"ComboBoxType1", "local"}},
         "Has already a record with the same Login Method List Name. Please Change Login Method List Name.",
         "ListnameEdit"},
        {LoginForm, {{"ListnameEdit", "x1"}, {"ComboBoxType1", "local"}, {"RowComboBox", "active"}},
         "Row State must be createAndGo.", "RowComboBox"},
        {EnableForm, {{"NameEdit", ""}, {"Type1ComboBox", "local-enable"}}, "Enable MethodList Name must be set.",
         "NameEdit"},
        {EnableForm, {{"NameEdit", "admin"}, {"Type1ComboBox", "local-enable"}},
         "Has already a record with the same Enable MethodList Name. Please Change Enable MethodList Name.",
         "NameEdit"},
    };
    for (const Refusal &refusal : refusals) {
        withDialog(refusal.formClass, QString(), [&](KvTableDialog &dialog) {
            m_boxes.Clear();
            fill(dialog, refusal.fields);
            dialog.Add();
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(lastBox(), QString::fromUtf8(refusal.message));
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>(QString::fromUtf8(refusal.focus)));
            QCOMPARE(listed(dialog), 2);
        });
    }
    QVERIFY(missing(agent(LoginEntry + QStringLiteral("10.") + stringIndex(QStringLiteral("x1")))));
    QVERIFY(missing(agent(LoginEntry + QStringLiteral("10.") + stringIndex(QString()))));
    QCOMPARE(agent(LoginEntry + QStringLiteral("2.") + stringIndex(QStringLiteral("mgmt"))), QStringLiteral("5"));
}

void TestAac::methodListEditAndDefault()
{
    const QString mgmt = QLatin1Char('.') + stringIndex(QStringLiteral("mgmt"));
    withDialog(LoginForm, QStringLiteral("Login Method Control"), [&](KvTableDialog &dialog) {
        QPushButton *del = dialog.Button("DeleteButton");
        QPushButton *edit = dialog.Button("EditButton");
        auto *name = dialog.findChild<QLineEdit *>(QStringLiteral("ListnameEdit"));
        // "default" can be edited, not deleted.
        QVERIFY(selectRow(dialog, QStringLiteral("default")));
        QVERIFY(edit->isEnabled());
        QVERIFY(!del->isEnabled());
        QVERIFY(!name->isEnabled());
        QVERIFY(!dialog.Button("AddButton")->isEnabled());

        // A clicked server-group method keeps its group; other methods take none.
        QVERIFY(selectRow(dialog, QStringLiteral("mgmt")));
        QVERIFY(del->isEnabled());
        auto *group1 = dialog.findChild<QLineEdit *>(QStringLiteral("Server1Edit"));
        auto *group2 = dialog.findChild<QLineEdit *>(QStringLiteral("Server2Edit"));
        QCOMPARE(group1->text(), QStringLiteral("mgmt"));
        QVERIFY(group1->isEnabled());
        QVERIFY(group2->text().isEmpty());
        QVERIFY(!group2->isEnabled());

        // Choosing another type empties the group edit and locks it.
        fill(dialog, {{"ComboBoxType1", "RADIUS"}});
        QVERIFY(group1->text().isEmpty());
        QVERIFY(!group1->isEnabled());
        fill(dialog, {{"ComboBoxType1", "server-group"}});
        QVERIFY(group1->isEnabled());
        fill(dialog, {{"Server1Edit", "radius"}, {"ComboBoxType3", "none"}});

        // Edit: the methods without the row status; the group name travels.
        m_boxes.Clear();
        dialog.EditRow();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agentText(LoginEntry + QStringLiteral("3") + mgmt), QStringLiteral("radius"));
        QCOMPARE(agent(LoginEntry + QStringLiteral("6") + mgmt), QStringLiteral("8"));
        QCOMPARE(agent(LoginEntry + QStringLiteral("4") + mgmt), QStringLiteral("4"));
        QVERIFY(!edit->isEnabled());
        QVERIFY(name->text().isEmpty());
        QVERIFY(name->isEnabled());

        // An edit of the shown row changes only what was changed.
        QVERIFY(selectRow(dialog, QStringLiteral("mgmt")));
        fill(dialog, {{"ComboBoxType3", "local"}});
        dialog.EditRow();
        QVERIFY(idle(dialog));
        QCOMPARE(agentText(LoginEntry + QStringLiteral("3") + mgmt), QStringLiteral("radius"));
        QCOMPARE(agent(LoginEntry + QStringLiteral("6") + mgmt), QStringLiteral("6"));

        // Edit with destroy deletes the row like Delete.
        QVERIFY(selectRow(dialog, QStringLiteral("mgmt")));
        fill(dialog, {{"RowComboBox", "destroy"}});
        dialog.EditRow();
        QVERIFY(idle(dialog));
        QVERIFY(missing(agent(LoginEntry + QStringLiteral("10") + mgmt)));
        QCOMPARE(listed(dialog), 1);

        // Put it back for the other cases.
        fill(dialog, {{"ListnameEdit", "mgmt"}, {"RowComboBox", "createAndGo"}, {"ComboBoxType1", "server-group"},
                      {"Server1Edit", "mgmt"}, {"ComboBoxType2", "RADIUS"}, {"ComboBoxType3", "local"},
                      {"ComboBoxType4", "other"}});
        dialog.Add();
        QVERIFY(idle(dialog));
        QCOMPARE(agentText(LoginEntry + QStringLiteral("3") + mgmt), QStringLiteral("mgmt"));
        QCOMPARE(listed(dialog), 2);
    });
}

void TestAac::serverAddEditDelete()
{
    using Column = TServerInformationForm::Column;
    withDialog("TServerInformationForm", QStringLiteral("Server Information"), [&](KvTableDialog &dialog) {
        QCOMPARE(listed(dialog), 3);
        QCOMPARE(dialog.findChild<QLabel *>(QStringLiteral("txtStatic1"))->text(), QStringLiteral("3"));
        QLineEdit *key = dialog.Edit(Column::Key);
        QLineEdit *retry = dialog.Edit(Column::Retry);
        QCOMPARE(key->echoMode(), QLineEdit::Password);

        // The list shows keys as a mask of fixed width: the length stays hidden.
        QAbstractItemModel *model = dialog.ListView()->model();
        int masked = 0;
        for (int column = 0; column < model->columnCount(); ++column) {
            auto *delegate = qobject_cast<QStyledItemDelegate *>(dialog.ListView()->itemDelegateForColumn(column));
            if (!delegate)
                continue;
            QCOMPARE(model->headerData(column, Qt::Horizontal).toString().trimmed(),
                     QStringLiteral("Authtication Key"));
            QCOMPARE(delegate->displayText(QStringLiteral("Rd7-lab-key"), QLocale()), QStringLiteral("********"));
            QCOMPARE(delegate->displayText(QStringLiteral("k"), QLocale()), QStringLiteral("********"));
            QVERIFY(!model->index(0, column).data().toString().isEmpty());
            ++masked;
        }
        QCOMPARE(masked, 1);

        // tacacs: no key; empty port and retry stay out (the agent's defaults).
        fill(dialog, {{"IPEdit", "10.1.1.2"}, {"KeyEdit", "typed"}, {"ProtocolComboBox", "tacacs"},
                      {"TimeoutEdit", "7"}});
        QVERIFY(key->text().isEmpty());
        QVERIFY(!key->isEnabled());
        QVERIFY(retry->isEnabled());
        dialog.Add();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        const QString first = QStringLiteral(".10.1.1.2.1");
        for (const AgentValue &value : {AgentValue{3, "49"}, {4, ""}, {5, "7"}, {6, "2"}, {7, "1"}})
            QCOMPARE(agent(ServerEntry + QString::number(value.subId) + first), QString::fromUtf8(value.value));
        QCOMPARE(listed(dialog), 4);
        // The editor is cleared, the row status list too.
        QVERIFY(dialog.Text(Column::Address).empty());
        QCOMPARE(dialog.Position(Column::Protocol), -1);
        QCOMPARE(dialog.Position(Column::RowStatus), -1);
        QVERIFY(key->isEnabled());

        // Refusals, nothing sent.
        struct Refusal
        {
            std::vector<Field> fields;
            const char *message;
            const char *focus;
        };
        const Refusal refusals[] = {
            {{{"IPEdit", "10.1.1"}, {"ProtocolComboBox", "RADIUS"}, {"RowComboBox", "createAndGo"}},
             "Please input a valid ip", "IPEdit"},
            {{{"IPEdit", "10.1.1.3"}, {"RowComboBox", "createAndGo"}}, "Protocol must be set.", "ProtocolComboBox"},
            {{{"IPEdit", "10.90.90.10"}, {"ProtocolComboBox", "RADIUS"}, {"RowComboBox", "createAndGo"}},
             "Has already a record with the same Server IP and Protocol. Please change Server IP or Protocol.",
             "IPEdit"},
            // The row status list is empty after the first Add.
            {{{"IPEdit", "10.1.1.3"}, {"ProtocolComboBox", "RADIUS"}}, "Row State must be createAndGo.",
             "RowComboBox"},
        };
        for (const Refusal &refusal : refusals) {
            dialog.ResetEditor();
            m_boxes.Clear();
            fill(dialog, refusal.fields);
            dialog.Add();
            QCOMPARE(m_boxes.calls().size(), size_t(1));
            QCOMPARE(lastBox(), QString::fromUtf8(refusal.message));
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>(QString::fromUtf8(refusal.focus)));
        }
        QVERIFY(missing(agent(ServerEntry + QStringLiteral("7.10.1.1.3.4"))));
        QCOMPARE(listed(dialog), 4);

        // tacacs-plus: the retry edit is emptied and locked, the key travels.
        dialog.ResetEditor();
        m_boxes.Clear();
        fill(dialog, {{"IPEdit", "10.1.1.3"}, {"RetryCEdit", "4"}, {"ProtocolComboBox", "tacacs-plus"},
                      {"KeyEdit", "s3cret-key"}, {"PortEdit", "4949"}, {"RowComboBox", "createAndGo"}});
        QVERIFY(retry->text().isEmpty());
        QVERIFY(!retry->isEnabled());
        QVERIFY(key->isEnabled());
        dialog.Add();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        const QString second = QStringLiteral(".10.1.1.3.3");
        QCOMPARE(agentText(ServerEntry + QStringLiteral("4") + second), QStringLiteral("s3cret-key"));
        QCOMPARE(agent(ServerEntry + QStringLiteral("3") + second), QStringLiteral("4949"));
        QCOMPARE(agent(ServerEntry + QStringLiteral("6") + second), QStringLiteral("2"));
        QVERIFY(!dialog.StatusPanel()->text().contains(QLatin1String("s3cret")));

        // Edit: only the filled settings, never the row status. The key is
        // not shown, not even its length, and stays as it is.
        QVERIFY(selectRow(dialog, QStringLiteral("10.1.1.3"), QStringLiteral("tacacs-plus")));
        QVERIFY(!dialog.Control(Column::Address)->isEnabled());
        QVERIFY(!retry->isEnabled());
        QVERIFY(key->text().isEmpty());
        QCOMPARE(key->placeholderText(), QStringLiteral("********"));
        fill(dialog, {{"TimeoutEdit", "9"}, {"PortEdit", ""}});
        dialog.EditRow();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(ServerEntry + QStringLiteral("5") + second), QStringLiteral("9"));
        QCOMPARE(agent(ServerEntry + QStringLiteral("3") + second), QStringLiteral("4949"));
        QCOMPARE(agentText(ServerEntry + QStringLiteral("4") + second), QStringLiteral("s3cret-key"));

        // Delete, and Edit with destroy: the row status alone.
        QVERIFY(selectRow(dialog, QStringLiteral("10.1.1.2"), QStringLiteral("tacacs")));
        dialog.Delete();
        QVERIFY(idle(dialog));
        QVERIFY(missing(agent(ServerEntry + QStringLiteral("7") + first)));
        QVERIFY(selectRow(dialog, QStringLiteral("10.1.1.3"), QStringLiteral("tacacs-plus")));
        fill(dialog, {{"RowComboBox", "destroy"}});
        dialog.EditRow();
        QVERIFY(idle(dialog));
        QVERIFY(missing(agent(ServerEntry + QStringLiteral("7") + second)));
        QCOMPARE(listed(dialog), 3);
        QVERIFY(m_boxes.calls().empty());
    });
}

void TestAac::serverControl()
{
    const QString member = QStringLiteral("4.") + stringIndex(QStringLiteral("g1")) + QStringLiteral(".10.90.90.11.4");
    withDialog<TfrmACCServerCtrl>("TfrmACCServerCtrl", QStringLiteral("AAC Server Control Table"),
                                  [&](TfrmACCServerCtrl &dialog) {
        // The dialog starts blank although the table has rows.
        for (const char *name : {"edtGroupName", "edtIPAddr"})
            QVERIFY(dialog.findChild<QLineEdit *>(QString::fromUtf8(name))->text().isEmpty());
        for (const char *name : {"cbAuthProtocol", "cbRowState"})
            QCOMPARE(dialog.findChild<QComboBox *>(QString::fromUtf8(name))->currentIndex(), -1);

        auto set = [&](const std::vector<Field> &fields) {
            for (const Field &field : fields) {
                QWidget *widget = dialog.findChild<QWidget *>(QString::fromUtf8(field.name));
                if (auto *edit = qobject_cast<QLineEdit *>(widget))
                    edit->setText(QString::fromUtf8(field.value));
                else if (auto *list = qobject_cast<QComboBox *>(widget))
                    list->setCurrentIndex(list->findText(QString::fromUtf8(field.value)));
            }
            m_boxes.Clear();
            dialog.Set();
        };

        // An empty row state: the status bar says so, nothing is sent.
        set({{"edtGroupName", "g1"}, {"edtIPAddr", "10.90.90.11"}, {"cbAuthProtocol", "RADIUS"},
             {"cbRowState", ""}});
        QCOMPARE(dialog.StatusPanel()->text(), QString::fromUtf8(TfrmACCServerCtrl::EmptyText));
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(missing(agent(MemberEntry + member)));

        set({{"edtGroupName", "g1"}, {"edtIPAddr", "10.90.90.11"}, {"cbAuthProtocol", "RADIUS"},
             {"cbRowState", "add"}});
        QVERIFY(m_boxes.calls().empty());
        QCOMPARE(agent(MemberEntry + member), QStringLiteral("1"));
        // The time of day without a zone.
        QVERIFY2(QRegularExpression(QStringLiteral("^Set: Ok!\\. Receive at \\d\\d:\\d\\d:\\d\\d\\.$"))
                     .match(dialog.StatusPanel()->text()).hasMatch(),
                 qPrintable(dialog.StatusPanel()->text()));
        // The entry written stays in the fields (not the table's last row), so
        // choosing "delete" takes out this very server.
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("edtGroupName"))->text(), QStringLiteral("g1"));
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("edtIPAddr"))->text(), QStringLiteral("10.90.90.11"));
        QCOMPARE(dialog.findChild<QComboBox *>(QStringLiteral("cbAuthProtocol"))->currentText(), QStringLiteral("RADIUS"));
        set({{"cbRowState", "delete"}});
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(missing(agent(MemberEntry + member)));

        // An address of sixteen characters is refused, not cut to fifteen.
        set({{"edtIPAddr", "192.168.100.1001"}, {"cbRowState", "add"}});
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Please input a valid ip"));
    });
}

QTEST_MAIN(TestAac)
#include "tst_aac.moc"
