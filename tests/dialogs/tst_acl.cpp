// The access-control profile and rule dialogs against the simulated switch,
// opened through the dialog table as the menu opens them: each reads its
// table, adds a row (the agent then holds exactly the columns that apply,
// the others keep the agent's defaults) and deletes it again; each refusal
// shows its message with the focus on the field and sends nothing.

#include "common/KvTestDialogHost.h"
#include "common/QsxSim.h"
#include "dialogs/KvDialogTable.h"
#include "dialogs/KvTableDialog.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/KvPlatform.h"
#include "snmp/KvSNMPSession.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

// A field to fill: object name and value (an edit's text, a list's item,
// "1" or "0" for a check box).
struct Field
{
    const char *name;
    const char *value;
};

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
        // Access ID 2 is listed under profile 1 only. Protocol udp with its
        // box checked leaves out Flag Bits and Protocol ID although checked;
        // the protocol is the profile's and is never written.
        {"TIPRuleForm", "IP Rule", "1.3.6.1.4.1.32473.12.9.3.2.1", 22, 3,
         {{"IPRuleEdit", "2"}, {"AccessIDEdit", "2"}, {"cbxSourceIP", "1"}, {"SourceIPEdit", "192.168.1.0"},
          {"cbxProtocol", "1"}, {"ProtocolComboBox", "udp"}, {"cbxSourcePort", "1"}, {"SourcePortEdit", "53"},
          {"cbxFBs", "1"}, {"FlagEdit", "9"}, {"cbxProtocolID", "1"}, {"ProtocolIDEdit", "17"},
          {"DestPortEdit", "67"}, {"cbxPermit", "1"}, {"PermitComboBox", "deny"}, {"cbxRxRate", "1"},
          {"RxRateEdit", "156249"}, {"cbxRow", "1"}, {"RowComboBox", "createAndGo"}},
         {3}, "2.2",
         {{4, "192.168.1.0"}, {7, "1"}, {10, "53"}, {11, "0"}, {12, "0"}, {13, "0"}, {20, "1"}, {24, "156249"},
          {21, "20 00 00 00 00 00 00 00"}}},
        // Protocol tcp: Type and the user mask stay out although checked, the
        // flag bits go.
        {"TCPUIPRuleForm", "IP Rule (CPU Interface Filtering)", "1.3.6.1.4.1.32473.12.9.5.2.1", 16, 2,
         {{"IPRuleEdit", "3"}, {"AccessIDEdit", "1"}, {"cbxProtocol", "1"}, {"ProtocolComboBox", "tcp"},
          {"cbxType", "1"}, {"TypeEdit", "8"}, {"cbxSourcePort", "1"}, {"SourcePortEdit", "22"}, {"cbxFBs", "1"},
          {"FlagEdit", "2"}, {"cbxUserMask", "1"}, {"UserMaskEdit", "12AB34CD"}, {"cbxPermit", "1"},
          {"PermitComboBox", "deny"}, {"cbxRow", "1"}, {"RowStatusComboBox", "createAndGo"}},
         {1}, "3.1",
         {{8, "0"}, {10, "22"}, {12, "2"}, {14, ""}, {15, "1"}, {17, "80 00 00 00 00 00 00 00"}}},
        {"TCPUEthernetInformationRuleForm", "Ethernet Rule (CPU Interface Filtering)",
         "1.3.6.1.4.1.32473.12.9.5.1.1", 9, 2,
         {{"MaskIDEdit", "3"}, {"AccessEdit", "2"}, {"cbxVlan", "1"}, {"VlanRuleEdit", "v30"}, {"cbxSource", "1"},
          {"SourceMACEdit", "00AABBCCDDEE"}, {"IEEE8021pEdit", "5"}, {"cbxEtherType", "1"}, {"EthTypeEdit", "0800"},
          {"cbxPermit", "1"}, {"PermitComboBox", "deny"}, {"cbxRow", "1"}, {"RowComboBox", "createAndGo"}},
         {2, 26}, "3.2",
         {{3, "76 33 30"}, {4, "00 AA BB CC DD EE"}, {6, "0"}, {7, "08 00"}, {8, "1"},
          {10, "40 00 00 40 00 00 00 00"}}},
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
        {"TIPRuleForm", {{"IPRuleEdit", ""}, {"AccessIDEdit", "4"}},
         {}, "IP Rule ID must be set.", "IPRuleEdit", nullptr, nullptr, 0},
        {"TIPRuleForm", {{"IPRuleEdit", "2"}, {"AccessIDEdit", ""}},
         {}, "IP Rule Access ID must be set.", "AccessIDEdit", nullptr, nullptr, 0},
        {"TIPRuleForm", {{"IPRuleEdit", "2"}, {"AccessIDEdit", "4"}, {"cbxDscp", "1"}, {"cbxRow", "1"}},
         {}, "Some checked field is empty", nullptr, "2.4", "1.3.6.1.4.1.32473.12.9.3.2.1", 22},
        {"TIPRuleForm",
         {{"IPRuleEdit", "2"}, {"AccessIDEdit", "4"}, {"cbxSourceIP", "1"}, {"SourceIPEdit", "10.0.0.1"},
          {"cbxDestIP", "1"}, {"DestIPEdit", "0.00.0.0"}, {"cbxRow", "1"}},
         {}, "Please input a valid ip", "DestIPEdit", "2.4", "1.3.6.1.4.1.32473.12.9.3.2.1", 22},
        {"TIPRuleForm", {{"IPRuleEdit", "2"}, {"AccessIDEdit", "4"}, {"cbxRxRate", "1"}, {"RxRateEdit", "156250"}},
         {}, "RX Rate should between 0-156249", "RxRateEdit", "2.4", "1.3.6.1.4.1.32473.12.9.3.2.1", 22},
        {"TIPRuleForm", {{"IPRuleEdit", "1"}, {"AccessIDEdit", "2"}, {"cbxRow", "1"}},
         {}, "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         "IPRuleEdit", nullptr, nullptr, 0},
        {"TCPUIPRuleForm",
         {{"IPRuleEdit", "3"}, {"AccessIDEdit", "4"}, {"cbxUserMask", "1"}, {"UserMaskEdit", "12345"},
          {"cbxRow", "1"}},
         {}, "Invalid User Mask", "UserMaskEdit", "3.4", "1.3.6.1.4.1.32473.12.9.5.2.1", 16},
        {"TCPUIPRuleForm", {{"IPRuleEdit", "2"}, {"AccessIDEdit", "1"}, {"cbxRow", "1"}},
         {}, "Has already a record with the same IP Rule ID and Access ID. Please change eithor of them.",
         "IPRuleEdit", nullptr, nullptr, 0},
        {"TCPUEthernetInformationRuleForm",
         {{"MaskIDEdit", "3"}, {"AccessEdit", "4"}, {"cbxDestination", "1"}, {"DestMACEdit", "00-11-22-33-44-55"},
          {"cbxRow", "1"}},
         {}, "Invalid MAC Address", "DestMACEdit", "3.4", "1.3.6.1.4.1.32473.12.9.5.1.1", 9},
        {"TCPUEthernetInformationRuleForm", {{"MaskIDEdit", "1"}, {"AccessEdit", "1"}, {"cbxRow", "1"}},
         {}, "Has already a record with the same Mask ID and Access ID. Please change eithor of them.",
         "MaskIDEdit", nullptr, nullptr, 0},
    };
    return cases;
}

} // namespace

class TestAcl : public QObject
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
    void ipRulePriorityFollowsEnablePriority();
    void editChangesAndDestroys_data();
    void editChangesAndDestroys();

private:
    // Opens the dialog through the table and runs body on it once its
    // first read is over; the dialog is closed afterwards.
    void withDialog(const char *formClass, const QString &title, const std::function<void(KvTableDialog &)> &body);
    QString agent(const QString &oid);
    static bool idle(KvTableDialog &dialog);
    static void fill(KvTableDialog &dialog, const std::vector<Field> &fields, const std::vector<int> &ports);
    static bool select(KvTableDialog &dialog, const QString &index);
    static int listed(KvTableDialog &dialog);

    QTemporaryDir m_dir;
    QsxSim m_sim;
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};

void TestAcl::initTestCase()
{
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
    QVERIFY(m_dir.isValid());
    CreateGlobalSession(m_dir.path().toStdString());
}

void TestAcl::init()
{
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
    m_boxes.Clear();
    m_boxScope.reset();   // the old scope puts its service back before the new one starts
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
}

QString TestAcl::agent(const QString &oid)
{
    // Octet strings print as "00 11 22 " with quotes: compared without them.
    QString value = m_sim.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqvx"), {oid}).output;
    return value.remove(QLatin1Char('"')).trimmed();
}

bool TestAcl::idle(KvTableDialog &dialog)
{
    return QTest::qWaitFor([&] { return !dialog.Binding().busy && dialog.Ready(); }, 10000);
}

void TestAcl::withDialog(const char *formClass, const QString &title, const std::function<void(KvTableDialog &)> &body)
{
    KvTestDialogHost host;
    host.onShown = [&](QDialog &shown) {
        auto *dialog = qobject_cast<KvTableDialog *>(&shown);
        if (dialog && idle(*dialog))
            body(*dialog);
        else
            QTest::qFail("the dialog did not open or read its table", __FILE__, __LINE__);
        shown.reject();
    };
    QVERIFY(KvOpenDialog(host, formClass, title.toStdString()));
    QCOMPARE(host.opened, 1);
    QCOMPARE(host.lastCaption, title + QStringLiteral(": 127.0.0.1"));
}

void TestAcl::fill(KvTableDialog &dialog, const std::vector<Field> &fields, const std::vector<int> &ports)
{
    for (const Field &field : fields) {
        QWidget *widget = dialog.findChild<QWidget *>(QString::fromUtf8(field.name));
        QVERIFY2(widget, field.name);
        const QString value = QString::fromUtf8(field.value);
        if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            edit->setText(value);
        } else if (auto *list = qobject_cast<QComboBox *>(widget)) {
            list->setCurrentIndex(list->findText(value));
            QVERIFY2(list->currentIndex() >= 0, field.value);
        } else if (auto *box = qobject_cast<QCheckBox *>(widget)) {
            box->setChecked(value == QLatin1String("1"));
        }
    }
    for (int port : ports)
        dialog.Ports()->CheckBoxList().at(port - 1)->setChecked(true);
}

bool TestAcl::select(KvTableDialog &dialog, const QString &index)
{
    const QStringList parts = index.split('.');
    QAbstractItemModel *model = dialog.ListView()->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        bool match = true;
        for (int k = 0; k < parts.size(); ++k)
            match = match && model->index(row, k).data().toString() == parts[k];
        if (match) {
            dialog.ListView()->selectionModel()->select(model->index(row, 0),
                                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return true;
        }
    }
    return false;
}

int TestAcl::listed(KvTableDialog &dialog)
{
    return dialog.ListView()->model()->rowCount();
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
    withDialog(c.formClass, QStringLiteral("Refused"), [&](KvTableDialog &dialog) {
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

void TestAcl::ipRulePriorityFollowsEnablePriority()
{
    withDialog("TIPRuleForm", QStringLiteral("IP Rule"), [&](KvTableDialog &dialog) {
        const QStringList names = {"PriorityEdit", "cbxPriority", "ReplaceComboBox", "cbxReplacePriority"};
        auto enabled = [&](bool expected) {
            for (const QString &name : names) {
                QWidget *widget = dialog.findChild<QWidget *>(name);
                if (!widget || widget->isEnabled() != expected)
                    return false;
            }
            return true;
        };
        auto *enable = dialog.findChild<QComboBox *>(QStringLiteral("EnablePriorityComboBox"));
        QVERIFY(enable);
        QCOMPARE(enable->currentIndex(), -1);
        QVERIFY(enabled(false));
        enable->setCurrentIndex(enable->findText(QStringLiteral("enabled")));
        QVERIFY(enabled(true));
        enable->setCurrentIndex(enable->findText(QStringLiteral("disabled")));
        QVERIFY(enabled(false));
        // A rule that reads "enabled" opens the fields; clearing closes them.
        QVERIFY(select(dialog, QStringLiteral("2.1")));
        QCOMPARE(enable->currentText(), QStringLiteral("enabled"));
        QVERIFY(enabled(true));
        dialog.Button(dialog.Layout().buttons.refresh)->click();
        QVERIFY(idle(dialog));
        QVERIFY(enabled(false));
    });
}

void TestAcl::editChangesAndDestroys_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<int>("rowStatusSubId");
    QTest::addColumn<QString>("include");
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("subId");
    QTest::addColumn<QString>("onAgent");
    QTest::newRow("TCPUEthernetInformationRuleForm")
        << "TCPUEthernetInformationRuleForm" << "Ethernet Rule (CPU Interface Filtering)"
        << "1.3.6.1.4.1.32473.12.9.5.1.1" << 9 << "cbxEtherType" << "EthTypeEdit" << "86DD" << 7 << "86 DD";
    QTest::newRow("TCPUIPRuleForm")
        << "TCPUIPRuleForm" << "IP Rule (CPU Interface Filtering)" << "1.3.6.1.4.1.32473.12.9.5.2.1" << 16
        << "cbxUserMask" << "UserMaskEdit" << "CAFE0000" << 14 << "CA FE 00 00";
}

// Edit writes the checked fields of the selected rule and leaves its row
// status alone; Edit with the row status box on destroy deletes the rule.
void TestAcl::editChangesAndDestroys()
{
    QFETCH(QString, formClass);
    QFETCH(QString, title);
    QFETCH(QString, entry);
    QFETCH(int, rowStatusSubId);
    QFETCH(QString, include);
    QFETCH(QString, control);
    QFETCH(QString, value);
    QFETCH(int, subId);
    QFETCH(QString, onAgent);
    const QString rowStatus = QStringLiteral("%1.%2.3.3").arg(entry).arg(rowStatusSubId);
    withDialog(formClass.toUtf8().constData(), title, [&](KvTableDialog &dialog) {
        const int seeded = listed(dialog);
        QPushButton *edit = dialog.Button(dialog.Layout().buttons.edit);
        QVERIFY(edit && edit->isVisibleTo(&dialog));
        QVERIFY(!edit->isEnabled());
        const int statusColumn = dialog.Layout().rowStatusColumn;
        dialog.Edit(0)->setText(QStringLiteral("3"));
        dialog.Edit(1)->setText(QStringLiteral("3"));
        dialog.Include(statusColumn)->setChecked(true);
        dialog.Button(dialog.Layout().buttons.add)->click();
        QVERIFY(idle(dialog));
        QCOMPARE(agent(rowStatus), QStringLiteral("1"));

        QVERIFY(select(dialog, QStringLiteral("3.3")));
        QVERIFY(edit->isEnabled());
        dialog.findChild<QCheckBox *>(include)->setChecked(true);
        dialog.findChild<QLineEdit *>(control)->setText(value);
        edit->click();
        QVERIFY(idle(dialog));
        QVERIFY2(m_boxes.calls().empty(), m_boxes.calls().empty() ? "" : m_boxes.calls().front().text.c_str());
        QCOMPARE(agent(QStringLiteral("%1.%2.3.3").arg(entry).arg(subId)), onAgent);
        QCOMPARE(agent(rowStatus), QStringLiteral("1"));
        QVERIFY(!dialog.RowSelected());

        QVERIFY(select(dialog, QStringLiteral("3.3")));
        dialog.Include(statusColumn)->setChecked(true);
        dialog.List(statusColumn)->setCurrentIndex(dialog.List(statusColumn)->findText(QStringLiteral("destroy")));
        edit->click();
        QVERIFY(idle(dialog));
        QVERIFY(m_boxes.calls().empty());
        QVERIFY(agent(rowStatus).contains("No Such Instance"));
        QCOMPARE(listed(dialog), seeded);
    });
}

QTEST_MAIN(TestAcl)
#include "tst_acl.moc"
