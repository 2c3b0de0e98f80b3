// An address typed into any dialog is judged whole: 192.168.100.1001 passes
// on its first 15 characters but is no address. Every dialog where an IPv4
// address is typed refuses it with its own message, moves nothing to the
// agent and leaves what the agent holds as it was.

#include "common/KvTableDialogFixture.h"
#include "dialogs/aac/TfrmACCServerCtrl.h"
#include "dialogs/dhcprelay/TBOOTCtrlTableForm.h"
#include "dialogs/dhcprelay/TNewBootpCtrlForm.h"
#include "dialogs/igmp/TIGMPMulticastVLANGroupAddForm.h"
#include "dialogs/igmp/TIGMPMulticastVlanForm.h"
#include "dialogs/igmp/TISMVLANForm.h"
#include "dialogs/secure/TCertificateFileForm.h"
#include "dialogs/secure/TSSHUserCtrlEdit.h"
#include "dialogs/secure/TSSHUserCtrlList.h"
#include "dialogs/time/TfrmNetwroktime.h"
#include "dialogs/updatefiles/TfrmAgentSupportedUpdateFiles.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <vector>

namespace {

// Checks each listed dialog by typing an over-long IPv4 address, pressing its button, and then
// checking two things: that exactly the expected message boxes appeared, in order, and that one
// agent value is unchanged. The table in cases() gives, for each dialog, the form class to open, a
// lambda that fills fields and clicks, the messages and the OID to compare. The data function
// turns each table index into a named row. StartSim runs once and ResetDevice before every row, so
// each row reads its OID from the same reset state. Long is 16 characters, one more than the
// longest dotted quad, and its last part is 1001.
constexpr const char *Long = "192.168.100.1001";

// Runs `act` inside the modal editor that `open` shows, then closes the
// editor if it stayed open.
void inEditor(QDialog *editor, const std::function<void()> &act, const std::function<void()> &open)
{
    // The timer fires only when an event loop runs, which here is the nested loop of the modal
    // editor that open() starts. Queuing it first lets act run while the editor is on screen.
    // Because the timer is parented to editor, it is dropped if editor is deleted before it fires.
    QTimer::singleShot(0, editor, [editor, act] {
        act();
        // If the editor's button refused the input, the editor is still visible; reject ends its
        // loop so that open() can return.
        if (editor->isVisible())
            editor->reject();
    });
    open();
}

// The cast is unchecked, so it is valid only when the dialog really is a Dialog. Each case pairs
// its cast with the formClass it opens.
template <class Dialog>
Dialog &as(KvFeatureDialog &dialog)
{
    return static_cast<Dialog &>(dialog);
}

// Compares the column-0 display text of each row for an exact match. It selects the first matching
// whole row and returns false if no row matches, including on an empty model.
bool selectFirst(KvTableDialog &dialog, const QString &cell)
{
    // The view's own selection model is used, so the dialog sees the same current row a click
    // would give.
    QAbstractItemModel *model = dialog.ListView()->model();
    for (int row = 0; row < model->rowCount(); ++row)
        if (model->index(row, 0).data().toString() == cell) {
            dialog.ListView()->selectionModel()->select(model->index(row, 0),
                                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            return true;
        }
    return false;
}

struct Case
{
    const char *name;
    const char *formClass;
    // Runs inside withDialog. A failing QVERIFY here returns only from this lambda, but the row is
    // already marked failed.
    std::function<void(KvFeatureDialog &)> act;   // types the address and presses the dialog's button
    // Compared as a whole list, so both the count and the order of boxes matter.
    std::vector<const char *> messages;           // the boxes shown, in order
    const char *oid;                              // what the agent must still hold afterwards
};

} // namespace

class TestAddresses : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase() { StartSim(); }
    void init() { ResetDevice(); }
    void sixteenCharactersRefused_data();
    void sixteenCharactersRefused();

private:
    static const std::vector<Case> &cases();
};

// Built once on first call. The data function and the test both index it, so the order of entries
// fixes which row runs which case.
const std::vector<Case> &TestAddresses::cases()
{
    using Fixture = KvTableDialogFixture;
    static const std::vector<Case> all = {
        {"network time server", "TfrmNetwroktime",
         [](KvFeatureDialog &d) {
             Fixture::fill(d, {{"CheckBox_Server1IP", "1"}, {"ED_Server1IPAddress", Long}});
             as<TfrmNetwroktime>(d).SetChecked();
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.12.10.11.3.0"},
        {"SSL certificate file", "TCertificateFileForm",
         [](KvFeatureDialog &d) {
             auto &dialog = as<TCertificateFileForm>(d);
             dialog.IncludeBox(TCertificateFileForm::Row::Address)->setChecked(true);
             dialog.Edit(TCertificateFileForm::Row::Address)->setText(QString::fromUtf8(Long));
             dialog.SetChecked();
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.12.7.2.1.0"},
        {"system log host", "TSystemLogServerForm",
         [](KvFeatureDialog &d) {
             Fixture::fill(d, {{"ServerIndexEdit", "3"}, {"ServerIPEdit", Long}});
             as<KvTableDialog>(d).Add();
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.12.12.2.1.2.3"},
        {"DHCP relay server", "TBOOTCtrlTableForm",
         [](KvFeatureDialog &d) {
             auto &dialog = as<TBOOTCtrlTableForm>(d);
             // This case expects two boxes: the two strings in its message list, in that order.
             inEditor(dialog.Editor(), [&dialog] {
                 dialog.Editor()->ServerEdit()->setText(QString::fromUtf8(Long));
                 dialog.Editor()->findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
             }, [&dialog] { dialog.Add(); });
         },
         {"Please input a valid ip", "Please input a valid IP address."},
         "1.3.6.1.4.1.32473.12.42.3.1.1.3.6.83.121.115.116.101.109.192.168.100.100"},
        {"IGMP multicast VLAN group", "TIGMPMulticastVlanForm",
         [](KvFeatureDialog &d) {
             auto &dialog = as<TIGMPMulticastVlanForm>(d);
             TIGMPMulticastVLANGroupAddForm *editor = dialog.Editor();
             inEditor(editor, [editor] {
                 editor->VlanEdit()->setText(QStringLiteral("300"));
                 // Only the From field is too long here; VLAN and To are well-formed, so the
                 // refusal can only come from the one bad address.
                 editor->FromEdit()->setText(QStringLiteral("239.100.100.1001"));
                 editor->ToEdit()->setText(QStringLiteral("239.100.100.200"));
                 editor->findChild<QPushButton *>(QStringLiteral("btnAdd"))->click();
             }, [&dialog] { dialog.Button("btnAdd")->click(); });
         },
         {"Please input a valid ip"},
         "1.3.6.1.4.1.32473.11.113.1.5.2.7.9.1.4.300.239.100.100.100.239.100.100.200"},
        {"ISM VLAN source", "TISMVLANForm",
         [](KvFeatureDialog &d) {
             auto &dialog = as<KvTableDialog>(d);
             // Needs a row whose first column reads 300 in the reset state; if there is none, the
             // lambda stops before typing anything.
             QVERIFY(selectFirst(dialog, QStringLiteral("300")));
             dialog.Edit(TISMVLANForm::SourceIp)->setText(QString::fromUtf8(Long));
             dialog.Button("btnSet")->click();
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.11.113.1.5.2.7.8.1.7.300"},
        {"SSH host-based user", "TSSHUserCtrlList",
         [](KvFeatureDialog &d) {
             auto &dialog = as<TSSHUserCtrlList>(d);
             QVERIFY(selectFirst(dialog, QStringLiteral("operator")));
             TSSHUserCtrlEdit *editor = dialog.Editor();
             inEditor(editor, [editor] {
                 // The mode is picked by its visible text. ApplyAuthMode runs after the index
                 // change and before the host address is typed.
                 editor->ModeList()->setCurrentIndex(editor->ModeList()->findText(QStringLiteral("hostbased")));
                 editor->ApplyAuthMode();
                 editor->HostIpEdit()->setText(QString::fromUtf8(Long));
                 editor->findChild<QPushButton *>(QStringLiteral("btnSet"))->click();
             }, [&dialog] { dialog.Button("btnEdit")->click(); });
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.12.6.4.1.1.4.8.111.112.101.114.97.116.111.114"},
        {"update file server", "TfrmAgentSupportedUpdateFiles",
         [](KvFeatureDialog &d) {
             auto &dialog = as<KvTableDialog>(d);
             // The row labelled 3 must be selected before EditRow, which acts on the current
             // selection.
             QVERIFY(selectFirst(dialog, QStringLiteral("3")));
             Fixture::fill(dialog, {{"chk_FileAddr", "1"}, {"ED_IPAddress", Long}});
             dialog.EditRow();
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.12.1.2.1.1.3.3"},
        {"AAC server", "TServerInformationForm",
         [](KvFeatureDialog &d) {
             // Only the address is malformed; protocol and row status are given valid choices, so
             // nothing else can cause the refusal.
             Fixture::fill(d, {{"IPEdit", Long}, {"ProtocolComboBox", "RADIUS"}, {"RowComboBox", "createAndGo"}});
             as<KvTableDialog>(d).Add();
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.12.5.10.1.7.192.168.100.100.4"},
        {"AAC server control", "TfrmACCServerCtrl",
         [](KvFeatureDialog &d) {
             Fixture::fill(d, {{"edtGroupName", "g1"}, {"edtIPAddr", Long}, {"cbAuthProtocol", "RADIUS"},
                               {"cbRowState", "add"}});
             as<TfrmACCServerCtrl>(d).Set();
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.12.5.12.1.4.2.103.49.192.168.100.100.4"},
        {"IPv4 rule destination", "TIPRuleForm",
         [](KvFeatureDialog &d) {
             Fixture::fill(d, {{"IPRuleEdit", "2"}, {"AccessIDEdit", "4"}, {"cbxDestIP", "1"}, {"DestIPEdit", Long},
                               {"cbxRow", "1"}});
             as<KvTableDialog>(d).Add();
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.12.9.3.2.1.22.2.4"},
        {"IPv4 profile source mask", "TIPMaskInformationForm",
         [](KvFeatureDialog &d) {
             Fixture::fill(d, {{"IPIDEdit", "5"}, {"IpAddMaskStateComboBox", "src-ip-addr"},
                               {"IpAddMaskSrcEdit", Long}, {"RowStatusComBo", "createAndGo"}});
             as<KvTableDialog>(d).Add();
         },
         {"Please input a valid ip"}, "1.3.6.1.4.1.32473.12.9.2.2.1.4.5"},
    };
    return all;
}

void TestAddresses::sixteenCharactersRefused_data()
{
    // Each row carries only its index into cases() and is named by the case's name, so a failure
    // report shows which dialog failed.
    QTest::addColumn<int>("at");
    for (size_t k = 0; k < cases().size(); ++k)
        QTest::newRow(cases()[k].name) << int(k);
}

void TestAddresses::sixteenCharactersRefused()
{
    QFETCH(int, at);
    const Case &c = cases()[at];
    const QString oid = QString::fromUtf8(c.oid);
    // Read before the dialog opens, so the baseline is the value left by ResetDevice.
    const QString before = agent(oid);
    withDialog<KvFeatureDialog>(c.formClass, QString(), [&](KvFeatureDialog &dialog) {
        c.act(dialog);
        // If the dialog does not settle, the lambda returns here and the box comparison is
        // skipped.
        QVERIFY(idle(dialog));
        std::vector<QString> shown;
        // m_boxes holds the text of every message box shown during this row, in order. An extra
        // success box or a missing refusal changes the list and fails the comparison.
        for (const auto &call : m_boxes.calls())
            shown.push_back(QString::fromStdString(call.text));
        std::vector<QString> expected;
        for (const char *message : c.messages)
            expected.push_back(QString::fromUtf8(message));
        QCOMPARE(shown, expected);
    });
    // Read after withDialog returns. A write sent by any button press, even one that also showed
    // the expected message, would change this value and fail the row.
    QCOMPARE(agent(oid), before);
}

// Builds the application object that the widgets need and runs every slot, once per data row for
// the data-driven test.
QTEST_MAIN(TestAddresses)
#include "tst_addresses.moc"
