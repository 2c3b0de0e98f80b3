// The access-control profile and rule dialogs against the simulated switch,
// opened through the dialog table as the menu opens them: each reads its
// table, adds a row (the agent then holds exactly the columns that apply,
// the others keep the agent's defaults) and deletes it again; each refusal
// shows its message with the focus on the field and sends nothing.

#include "common/KvTableDialogFixture.h"

#include <QLabel>
#include <QPushButton>

#include <vector>

namespace {

using Field = KvFieldValue;

// A column's value on the agent, as snmpget prints it with -Oqvx.
struct AgentValue
{
    int subId;
    const char *value;
};

struct AddCase
{
    const char *formClass;
    const char *title;            // the menu's title, the caption's start
    const char *entry;            // the table's entry OID
    int rowStatusSubId;
    int seeded;                   // rows the agent lists at the start
    std::vector<Field> fields;    // the new row; index fields first
    std::vector<int> ports;       // port boxes to check
    const char *index;            // instance of the new row
    std::vector<AgentValue> expected;
};

const std::vector<AddCase> &addCases()
{
    static const std::vector<AddCase> cases = {
        // dst-mac-addr: the source mask stays out although typed; no VLAN mask typed.
        {"TEthernetMaskInformationForm", "Ethernet Mask", "1.3.6.1.4.1.32473.12.9.2.1.1", 8, 3,
         {{"IDEdit", "7"}, {"MacMaskStateComBo", "dst-mac-addr"}, {"MacAddMaskSourceEdit", "FFFFFFFFFFFF"},
          {"MacMaskDstEdit", "0011223344FF"}, {"UseVLanComBo", "disabled"}, {"RowStatusComBo", "createAndGo"}},
         {}, "7",
         {{2, "2"}, {3, "2"}, {4, "00 00 00 00 00 00"}, {5, "00 11 22 33 44 FF"}, {12, "00 00"}}},
        // state other: neither mask nor the state is sent.
        {"TCPUEthernetInformationForm", "Ethernet Mask (CPU Interface Filtering)", "1.3.6.1.4.1.32473.12.9.4.1.1", 8, 2,
         {{"IDEdit", "3"}, {"MacMaskStateComBo", "other"}, {"MacAddMaskSourceEdit", "FFFFFFFFFFFF"},
          {"MacMaskDstEdit", "FFFFFFFFFFFF"}},
         {}, "3",
         {{3, "1"}, {4, "00 00 00 00 00 00"}, {5, "00 00 00 00 00 00"}}},
        // Every include box unchecked: the row status and the ports only;
        // ports 1, 2 and 9 are the bitmap C0 80.
        {"TEthernetInformationRuleForm", "Ethernet Rule", "1.3.6.1.4.1.32473.12.9.3.1.1", 15, 3,
         {{"MaskIDEdit", "2"}, {"AccessEdit", "9"}, {"SourceMACEdit", "001122334455"}, {"cbxRow", "1"},
          {"RowComboBox", "createAndGo"}},
         {1, 2, 9}, "2.9",
         {{4, "00 00 00 00 00 00"}, {14, "C0 80 00 00 00 00 00 00"}}},
    };
    return cases;
}

struct RefusalCase
{
    const char *formClass;
    std::vector<Field> fields;
    std::vector<int> ports;
    const char *message;
    const char *focus;            // object name of the field that gets the focus; null: not checked
    const char *instance;         // the row that must not exist afterwards
    const char *entry;
    int rowStatusSubId;
};

const std::vector<RefusalCase> &refusalCases()
{
    static const std::vector<RefusalCase> cases = {
        {"TEthernetMaskInformationForm", {{"IDEdit", "1"}, {"RowStatusComBo", "createAndGo"}},
         {}, "There is already a record with the same Ethernet Mask ID. Please modified it.", "IDEdit",
         nullptr, nullptr, 0},
        {"TEthernetMaskInformationForm", {{"IDEdit", "8"}, {"RowStatusComBo", "active"}},
         {}, "Row Status must be createAndGo.", "RowStatusComBo", "8", "1.3.6.1.4.1.32473.12.9.2.1.1", 8},
        {"TEthernetMaskInformationForm", {{"IDEdit", ""}, {"RowStatusComBo", "createAndGo"}},
         {}, "Mask ID must be set", "IDEdit", nullptr, nullptr, 0},
        {"TEthernetMaskInformationForm",
         {{"IDEdit", "8"}, {"MacMaskStateComBo", "dst-mac-addr"}, {"MacMaskDstEdit", "00-11-22-33-44-55"},
          {"RowStatusComBo", "createAndGo"}},
         {}, "Invalid MAC Address", "MacMaskDstEdit", "8", "1.3.6.1.4.1.32473.12.9.2.1.1", 8},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", ""}, {"AccessEdit", "4"}},
         {}, "Mask ID must be set.", "MaskIDEdit", nullptr, nullptr, 0},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", "2"}, {"AccessEdit", ""}},
         {}, "Access ID must be set.", "AccessEdit", nullptr, nullptr, 0},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", "2"}, {"AccessEdit", "4"}, {"cbxVlan", "1"}},
         {}, "Some check field is empty", nullptr, "2.4", "1.3.6.1.4.1.32473.12.9.3.1.1", 15},
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "2"}, {"AccessEdit", "4"}, {"cbxEtherType", "1"}, {"EthTypeEdit", "88G5"}},
         {}, "Invalid Ethernet Type", "EthTypeEdit", "2.4", "1.3.6.1.4.1.32473.12.9.3.1.1", 15},
        {"TEthernetInformationRuleForm",
         {{"MaskIDEdit", "2"}, {"AccessEdit", "4"}, {"cbxRxRate", "1"}, {"RxRateEdit", "156250"}},
         {}, "Rx Rate should between 0-156249", "RxRateEdit", "2.4", "1.3.6.1.4.1.32473.12.9.3.1.1", 15},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", "1"}, {"AccessEdit", "1"}, {"cbxRow", "1"},
                                          {"RowComboBox", "createAndGo"}},
         {}, "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
         "MaskIDEdit", nullptr, nullptr, 0},
        {"TEthernetInformationRuleForm", {{"MaskIDEdit", "2"}, {"AccessEdit", "4"}, {"RowComboBox", "createAndGo"}},
         {}, "Row State must be checked and set to createAndGo.", "RowComboBox", "2.4",
         "1.3.6.1.4.1.32473.12.9.3.1.1", 15},
    };
    return cases;
}

} // namespace

class TestAcl : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void addAndDelete_data();
    void addAndDelete();
    void refusalsSendNothing_data();
    void refusalsSendNothing();
    void selectionLocksTheIndexes();

};

void TestAcl::initTestCase()
{
    StartSim();
}

void TestAcl::init()
{
    ResetDevice();
}

void TestAcl::addAndDelete_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < addCases().size(); ++k)
        QTest::newRow(addCases()[k].formClass) << int(k);
}

void TestAcl::addAndDelete()
{
    QFETCH(int, at);
    const AddCase &c = addCases()[at];
    const QString entry = QString::fromUtf8(c.entry) + QLatin1Char('.');
    const QString index = QString::fromUtf8(c.index);
    withDialog(c.formClass, QString::fromUtf8(c.title), [&](KvTableDialog &dialog) {
        QCOMPARE(listed(dialog), c.seeded);
        if (dialog.Counter())
            QCOMPARE(dialog.Counter()->text(), QString::number(c.seeded));
        fill(dialog, c.fields, c.ports);
        QVERIFY(dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        QCOMPARE(agent(entry + QString::number(c.rowStatusSubId) + '.' + index), QStringLiteral("1"));
        for (const AgentValue &value : c.expected)
            QCOMPARE(agent(entry + QString::number(value.subId) + '.' + index), QString::fromUtf8(value.value));
        QCOMPARE(listed(dialog), c.seeded + 1);
        // The editor is back in its first state.
        QVERIFY(dialog.Edit(0)->text().isEmpty());
        QVERIFY(dialog.Edit(0)->isEnabled());

        QVERIFY(select(dialog, index));
        QVERIFY(dialog.RowSelected());
        dialog.Button(dialog.Layout().buttons.del)->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(agent(entry + QString::number(c.rowStatusSubId) + '.' + index).contains("No Such Instance"));
        QCOMPARE(listed(dialog), c.seeded);
        QVERIFY(!dialog.RowSelected());
    });
}

void TestAcl::refusalsSendNothing_data()
{
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < refusalCases().size(); ++k)
        QTest::newRow(refusalCases()[k].message) << int(k);
}

void TestAcl::refusalsSendNothing()
{
    QFETCH(int, at);
    const RefusalCase &c = refusalCases()[at];
    withDialog(c.formClass, QString(), [&](KvTableDialog &dialog) {
        fill(dialog, c.fields, c.ports);
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QString::fromUtf8(c.message));
        if (c.focus)
            QCOMPARE(dialog.focusWidget(), dialog.findChild<QWidget *>(QString::fromUtf8(c.focus)));
        if (c.instance)
            QVERIFY(agent(QStringLiteral("%1.%2.%3").arg(c.entry).arg(c.rowStatusSubId).arg(c.instance))
                        .contains("No Such Instance"));
    });
}

void TestAcl::selectionLocksTheIndexes()
{
    withDialog("TEthernetInformationRuleForm", QStringLiteral("Ethernet Rule"), [&](KvTableDialog &dialog) {
        QVERIFY(select(dialog, QStringLiteral("1.1")));
        QCOMPARE(dialog.Edit(0)->text(), QStringLiteral("1"));
        QCOMPARE(dialog.Edit(1)->text(), QStringLiteral("1"));
        QVERIFY(!dialog.Edit(0)->isEnabled());
        QVERIFY(!dialog.Button(dialog.Layout().buttons.add)->isEnabled());
        QVERIFY(dialog.Button(dialog.Layout().buttons.del)->isEnabled());
        // The rule's ports are shown; Check All reaches the include boxes only.
        const auto &ports = dialog.Ports()->CheckBoxList();
        const int checkedPorts = int(std::count_if(ports.begin(), ports.end(), [](QCheckBox *b) { return b->isChecked(); }));
        QVERIFY(checkedPorts > 0);
        dialog.Button(dialog.Layout().buttons.checkAll)->click();
        QVERIFY(dialog.Include(2)->isChecked());
        QCOMPARE(int(std::count_if(ports.begin(), ports.end(), [](QCheckBox *b) { return b->isChecked(); })), checkedPorts);
        dialog.Button(dialog.Layout().buttons.refresh)->click();
        QVERIFY(idle(dialog));
        QVERIFY(!dialog.RowSelected());
        QVERIFY(dialog.Edit(0)->isEnabled());
        QVERIFY(!dialog.Include(2)->isChecked());
    });
}

QTEST_MAIN(TestAcl)
#include "tst_acl.moc"
