// The dialog table: the only way the menu opens a dedicated dialog, and the
// source of which dialog entries are enabled; every dialog entry opens its
// dialog against the simulated switch with a caption and reads what it
// reads on opening without a failure, and against a silent agent shows
// the time-out. A write the agent refuses stays shown after the read that
// follows it, in dialogs of every kind.

#include "common/KvSilentPort.h"
#include "common/KvTableDialogFixture.h"
#include "common/KvTestDialogHost.h"
#include "dialogs/KvDialogTable.h"
#include "shell/MainMenuBuilder.h"
#include "support/KvErrorTexts.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QtTest>

#include <map>
#include <string>
#include <vector>


class TestDialogTable : public QObject, public KvTableDialogFixture
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        StartSim();
        QVERIFY2(m_refusing.start({QStringLiteral("--refuse-writes"), QStringLiteral("noAccess")}),
                 qPrintable(m_refusing.lastError()));
        QVERIFY2(m_slowed.start({QStringLiteral("--delay"), QStringLiteral("1500")}), qPrintable(m_slowed.lastError()));
    }
    void init() { ResetDevice(); }
    void tableIsSortedAndUnique();
    void menuEnablesExactlyTheTable();
    void menuOpensThroughTheTable();
    void everyDialogOpensWithItsCaption_data() { dialogEntries(); }
    void everyDialogOpensWithItsCaption();
    void everyDialogShowsAFailedRead_data() { dialogEntries(); }
    void everyDialogShowsAFailedRead();
    void aRefusedWriteStaysShown_data();
    void aRefusedWriteStaysShown();
    void everyWriteTellsTheTruth_data();
    void everyWriteTellsTheTruth();

private:
    // One row per dialog entry of the menu: its form class and title.
    static void dialogEntries();
    // Waits until no read or write of the dialog runs (any dialog of the
    // kit, whatever its base); false when it does not settle.
    static bool settled(QDialog &dialog, int timeoutMs = 30000);
    // The status panel's text of a dialog of the kit (empty for others).
    static QString statusText(QDialog &dialog);

    QsxSim m_refusing;   // answers every SET with noAccess
    QsxSim m_slowed;     // answers everything 1.5 s late
};

namespace {

constexpr const char *TimedOut = "SNMP request timed out!";

// What a status panel shows after a read or write that went well.
bool showsSuccess(const QString &status)
{
    return status.isEmpty() || status.contains(QLatin1String("Ok!"));
}

} // namespace

void TestDialogTable::dialogEntries()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("title");
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves())
        if (leaf.item->kind == KvMenuKind::Dialog)
            QTest::newRow(leaf.path.c_str()) << QString::fromUtf8(leaf.item->target)
                                             << QString::fromUtf8(leaf.item->title ? leaf.item->title : "");
}

bool TestDialogTable::settled(QDialog &dialog, int timeoutMs)
{
    auto *feature = qobject_cast<KvFeatureDialog *>(&dialog);
    if (!feature)
        return true;
    auto *table = qobject_cast<KvTableDialog *>(feature);
    return QTest::qWaitFor([&] {
        for (const auto &binding : feature->Bindings())
            if (binding->busy || binding->request.pending > 0)
                return false;
        return !table || table->Ready();
    }, timeoutMs);
}

QString TestDialogTable::statusText(QDialog &dialog)
{
    auto *feature = qobject_cast<KvFeatureDialog *>(&dialog);
    return feature ? feature->StatusPanel()->text() : QString();
}

void TestDialogTable::tableIsSortedAndUnique()
{
    const auto table = KvDialogTable();
    QVERIFY(!table.empty());
    for (size_t i = 0; i < table.size(); ++i) {
        QVERIFY(table[i].open);
        QCOMPARE(KvFindDialog(table[i].formClass), &table[i]);
        if (i > 0)
            QVERIFY2(std::string(table[i - 1].formClass) < table[i].formClass, table[i].formClass);
    }
    QCOMPARE(KvFindDialog("TNoSuchForm"), nullptr);
    KvTestDialogHost host;
    QVERIFY(!KvOpenDialog(host, "TNoSuchForm", std::string()));
    QCOMPARE(host.opened, 0);
}

void TestDialogTable::menuEnablesExactlyTheTable()
{
    const QStringList lines = QString::fromStdString(KvMenuListing(KvModuleMenuAvailability())).split('\n', Qt::SkipEmptyParts);
    int dialogs = 0;
    for (const QString &line : lines) {
        const QStringList fields = line.split('\t');
        if (fields[1] != QLatin1String("D"))
            continue;
        ++dialogs;
        const bool listed = KvFindDialog(fields[2].toStdString()) != nullptr;
        QCOMPARE(fields[3], listed ? QStringLiteral("enabled") : QStringLiteral("disabled"));
    }
    QVERIFY(dialogs > 0);
}

void TestDialogTable::menuOpensThroughTheTable()
{
    QMainWindow main;
    KvTestDialogHost host;
    QString shownCaption;
    host.onShown = [&](QDialog &dialog) {
        shownCaption = dialog.windowTitle();
        dialog.accept();
    };
    KvMenuHandlers handlers;
    handlers.dialogHost = &host;
    KvBuildMainMenu(main.menuBar(), KvModuleMenuAvailability(), handlers);
    QAction *about = nullptr;
    for (QAction *action : main.menuBar()->findChildren<QAction *>())
        if (action->property("menuPath").toString() == QLatin1String("Help > About"))
            about = action;
    QVERIFY(about && about->isEnabled());
    about->trigger();
    QCOMPARE(host.opened, 1);
    QVERIFY(!shownCaption.isEmpty());
    QCOMPARE(shownCaption, host.lastCaption);

    // Without a host, no dialog entry can be used.
    QMainWindow bare;
    KvBuildMainMenu(bare.menuBar(), KvModuleMenuAvailability(), KvMenuHandlers());
    for (QAction *action : bare.menuBar()->findChildren<QAction *>())
        if (action->property("menuPath").toString() == QLatin1String("Help > About"))
            QVERIFY(!action->isEnabled());
}

// Opened as its menu entry opens it: the dialog comes up, finishes what it
// reads on opening without a message box or a failure in its status panel,
// and carries a caption (the menu's title, or its own where the menu gives
// none).
void TestDialogTable::everyDialogOpensWithItsCaption()
{
    QFETCH(QString, formClass);
    QFETCH(QString, title);
    QVERIFY2(KvFindDialog(formClass.toStdString()), "not in the dialog table");
    KvTestDialogHost host;
    QString caption;
    QString status;
    bool done = false;
    host.onShown = [&](QDialog &dialog) {
        caption = dialog.windowTitle();
        done = settled(dialog);
        status = statusText(dialog);
        dialog.reject();
    };
    QVERIFY(KvOpenDialog(host, formClass.toStdString(), title.toStdString()));
    QCOMPARE(host.opened, 1);
    QVERIFY2(done, "the opening read did not end");
    QVERIFY2(!caption.trimmed().isEmpty(), "no caption");
    if (!title.isEmpty())
        QVERIFY2(caption.startsWith(title), qPrintable(caption));
    for (const auto &call : m_boxes.calls())
        QFAIL(call.text.c_str());
    QVERIFY2(showsSuccess(status), qPrintable(status));
}

// The same against an agent that never answers: every dialog that reads on
// opening says that its read timed out, in its status panel or in a box,
// and none claims success.
void TestDialogTable::everyDialogShowsAFailedRead()
{
    QFETCH(QString, formClass);
    QFETCH(QString, title);
    KvSilentPort silent;
    QVERIFY(silent.port() != 0);
    CurrentDevice.device.port = silent.port();
    CurrentDevice.timeout = 20;
    KvTestDialogHost host;
    QString status;
    bool reads = false;
    bool done = false;
    host.onShown = [&](QDialog &dialog) {
        done = settled(dialog);
        status = statusText(dialog);
        if (auto *feature = qobject_cast<KvFeatureDialog *>(&dialog))
            reads = !feature->Bindings().empty();
        dialog.reject();
    };
    QVERIFY(KvOpenDialog(host, formClass.toStdString(), title.toStdString()));
    QVERIFY2(done, "the opening read did not end");
    if (!reads)
        return;
    bool boxSaysSo = false;
    for (const auto &call : m_boxes.calls())
        boxSaysSo = boxSaysSo || QString::fromStdString(call.text).contains(QLatin1String(TimedOut));
    QVERIFY2(status.contains(QLatin1String(TimedOut)) || boxSaysSo, qPrintable(status));
    QVERIFY2(!status.contains(QLatin1String("Ok!")), qPrintable(status));
    // A time-out is not bad data.
    QVERIFY2(!status.contains(QLatin1String("(partial) data")), qPrintable(status));
}

void TestDialogTable::aRefusedWriteStaysShown_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("fields");   // name=value pairs
    QTest::newRow("scalars (Network Time)") << "TfrmNetwroktime" << "btnSetChecked"
        << QStringList{"CheckBox_PollInterval=1", "ED_PollInterval=60"};
    QTest::newRow("table, asynchronous (Time Range)") << "TTimeRangeForm" << "btnAdd"
        << QStringList{"edtName=lab", "edtStart=09:00:00", "edtEnd=17:00:00", "CheckBox2=1"};
    QTest::newRow("table, asynchronous (System Log Host)") << "TSystemLogServerForm" << "btnAdd"
        << QStringList{"ServerIndexEdit=3", "ServerIPEdit=10.1.1.1", "UDPPortEdit=6000"};
    QTest::newRow("table, synchronous (IP-MAC Binding)") << "TIPMACBindingForm" << "AddBtn"
        << QStringList{"IPAddressEdit=10.90.90.77", "MACAddressEdit=00E0FC000001"};
}

// A write the agent refuses (the read community has no write access): the
// refusal is shown, and the read of the table or the values that follows
// it does not replace it by "Ok!".
void TestDialogTable::aRefusedWriteStaysShown()
{
    QFETCH(QString, formClass);
    QFETCH(QString, button);
    QFETCH(QStringList, fields);
    CurrentDevice.security.writeCommunity = CurrentDevice.security.readCommunity;
    KvTestDialogHost host;
    QString before, after;
    host.onShown = [&](QDialog &dialog) {
        if (settled(dialog)) {
            before = statusText(dialog);
            std::vector<QByteArray> texts;
            for (const QString &field : fields)
                texts.push_back(field.toUtf8());
            std::vector<KvFieldValue> values;
            for (QByteArray &text : texts) {
                const int equals = text.indexOf('=');
                text[equals] = '\0';
                values.push_back({text.constData(), text.constData() + equals + 1});
            }
            fill(dialog, values);
            if (auto *ports = dialog.findChild<TPortUitForm *>())
                ports->CheckBoxList().at(6)->setChecked(true);
            dialog.findChild<QPushButton *>(button)->click();
            QVERIFY(settled(dialog));
            after = statusText(dialog);
        }
        dialog.reject();
    };
    QVERIFY(KvOpenDialog(host, formClass.toStdString(), menuTitle(formClass.toUtf8().constData())));
    QVERIFY2(before.contains(QLatin1String("Ok!")), qPrintable(before));
    QVERIFY2(!after.isEmpty() && !showsSuccess(after), qPrintable(after));
    QVERIFY(!m_boxes.calls().empty());
}

namespace {

// A drop-down list's value meaning: the item after the one shown.
constexpr const char *Another = "~";

// How the sweep writes in one dialog: the fields typed first, whether the
// first listed row is selected first, and the button that writes.
struct WriteStep
{
    const char *button = nullptr;
    std::vector<KvFieldValue> fields = {};
    bool selectRow = false;
    // The editor window the button opens writes with this button.
    const char *editorButton = nullptr;
    // Pressed first (Check All).
    const char *prepare = nullptr;
};

// The dialogs whose write the generic one (a table dialog's first row
// selected, then its Edit, else its Delete) cannot make.
const std::map<std::string, WriteStep> &writeSteps()
{
    static const std::map<std::string, WriteStep> steps = {
        {"TCurrentTimeForm", {"btnSet"}},
        {"TSMTPControlForm", {"btnSet"}},
        {"TfrmAgentSupportedUpdateFiles", {"btnSet", {{"chk_FileDscr", "1"}}, true}},
        {"TfrmNetwroktime", {"btnSetChecked", {{"CheckBox_PollInterval", "1"}, {"ED_PollInterval", "60"}}}},
        {"TfrmSummerTime", {"btnSetChecked", {{"CheckBox1", "1"}}}},
        {"TGuestVlanForm", {"btnSet", {{"edtName", "guests"}}}},
        {"TSTP_Info", {"btnSet"}},
        {"TSpanningTreeAlgorithmForm", {"btnSet", {{"cbxSTPState", Another}}}},
        {"TVLanGeneralInfoForm", {"Button_Set"}},
        {"TSSLManagementForm", {"btnSet"}},
        {"TfrmACCServerCtrl", {"btnSet", {{"edtGroupName", "group1"}, {"edtIPAddr", "10.0.0.5"},
                                          {"cbAuthProtocol", Another}, {"cbRowState", Another}}}},
        {"TCertificateFileForm", {"btnSet", {}, false, nullptr, "btnCheckAll"}},
        {"TRampartCtrlForm", {"btnSet", {}, false, nullptr, "btnCheckAll"}},
        {"TMBAControlForm", {"btnSet"}},
        {"TPrtSecDelCtrlForm", {"btnSet", {{"edtVlan", "1"}, {"PortEdit", "3"}, {"edtMac", "00E0FC000001"}}}},
        {"TPortMirrorForm", {"btnSetMember"}},
        {"TFormLLDPConfig", {"btnSet"}},
        {"TIGMPSnoopingClearDnyIpMultForm", {"btnSet"}},
        // Lists whose only write is their editor's.
        {"TSSHUserCtrlList", {"btnEdit", {}, true, "btnSet"}},
    };
    return steps;
}

// Dialogs whose opening read over the slowed link is not waited for, and why.
const std::map<std::string, const char *> slowOpenings = {
    {"TCoSBrandwidthctrlForm", "208 rows: its walk takes minutes at 1.5 s per answer"},
};

// True when one of the dialog's bindings has a column it writes.
bool writes(KvFeatureDialog &dialog)
{
    for (const auto &binding : dialog.Bindings()) {
        const KvSNMPVarList &list = binding->request.variables;
        for (int row = 0; row < list.Count(); ++row)
            if (list.Row(row).access & KvAccess::writeonly)
                return true;
    }
    return false;
}

// The step of a dialog: its own, else the generic one of a table dialog
// with a listed row; none (no button) when neither applies.
WriteStep stepFor(const QString &formClass, KvFeatureDialog &dialog)
{
    const auto own = writeSteps().find(formClass.toStdString());
    if (own != writeSteps().end())
        return own->second;
    auto *table = qobject_cast<KvTableDialog *>(&dialog);
    if (!table || table->ListView()->model()->rowCount() == 0)
        return {};
    const KvTableButtons &buttons = table->Layout().buttons;
    return {buttons.del ? buttons.del : buttons.edit, {}, true};
}

} // namespace

void TestDialogTable::everyWriteTellsTheTruth_data()
{
    QTest::addColumn<QString>("formClass");
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("refusing");
    // KV_WRITE_SWEEP=refusing or slowed keeps that half of the rows (CTest
    // runs the two halves side by side); unset: both.
    const QByteArray half = qgetenv("KV_WRITE_SWEEP");
    const bool withRefusing = half != "slowed";
    const bool withSlowed = half != "refusing";
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves()) {
        if (leaf.item->kind != KvMenuKind::Dialog)
            continue;
        const QString formClass = QString::fromUtf8(leaf.item->target);
        const QString title = QString::fromUtf8(leaf.item->title ? leaf.item->title : "");
        if (withRefusing)
            QTest::addRow("refusing: %s", leaf.path.c_str()) << formClass << title << true;
        if (withSlowed)
            QTest::addRow("slowed: %s", leaf.path.c_str()) << formClass << title << false;
    }
}

// Every dialog that writes, against an agent that refuses every write:
// the refusal reaches the user (a box or the status panel) and the status
// never ends on "Ok!". Against an agent that answers 1.5 s late: the
// opening read ends well, and what the status shows at the end is the
// write's own outcome (its failure, or "Ok!"), not a time-out or a read
// still announced.
void TestDialogTable::everyWriteTellsTheTruth()
{
    QFETCH(QString, formClass);
    QFETCH(QString, title);
    QFETCH(bool, refusing);
    if (!refusing && slowOpenings.count(formClass.toStdString()))
        return;
    CurrentDevice.device.port = (refusing ? m_refusing : m_slowed).port();
    // On the slowed link a time-out above its delay, as its user would set.
    if (!refusing)
        CurrentDevice.timeout = 300;
    const QString refusal = QString::fromStdString(ErrorText(-106)).trimmed();   // noAccess
    m_boxes.Script(std::vector<KvMsgResult>(8, KvMsgResult::Yes));   // confirm a delete
    KvTestDialogHost host;
    bool opened = false, wrote = false, done = false;
    QString before, after;
    QString missing;
    host.onShown = [&](QDialog &dialog) {
        auto *feature = qobject_cast<KvFeatureDialog *>(&dialog);
        // A table of every port read over the slowed link takes a while.
        const int bound = refusing ? 30000 : 120000;
        opened = settled(dialog, bound);
        if (!feature || !opened || !writes(*feature)) {
            dialog.reject();
            return;
        }
        before = statusText(dialog);
        const WriteStep step = stepFor(formClass, *feature);
        if (!step.button) {
            missing = QStringLiteral("no write step for this dialog; its buttons:");
            for (QPushButton *button : dialog.findChildren<QPushButton *>())
                missing += QLatin1Char(' ') + button->objectName() + (button->isEnabled() ? "" : "(off)");
            dialog.reject();
            return;
        }
        if (auto *table = qobject_cast<KvTableDialog *>(feature); table && step.selectRow)
            table->ListView()->selectionModel()->select(table->ListView()->model()->index(0, 0),
                                                        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        if (step.prepare)
            if (auto *prepare = dialog.findChild<QPushButton *>(QString::fromUtf8(step.prepare)))
                prepare->click();
        for (const KvFieldValue &field : step.fields) {
            auto *list = dialog.findChild<QComboBox *>(QString::fromUtf8(field.name));
            if (list && field.value == std::string(Another))
                list->setCurrentIndex((list->currentIndex() + 1) % list->count());
            else
                fill(dialog, {field});
        }
        auto *button = dialog.findChild<QPushButton *>(QString::fromUtf8(step.button));
        if (!button || !button->isEnabled()) {
            missing = QStringLiteral("no enabled button ") + QString::fromUtf8(step.button);
            dialog.reject();
            return;
        }
        m_boxes.Clear();
        m_boxes.Script(std::vector<KvMsgResult>(8, KvMsgResult::Yes));
        // A button that opens an editor is no write: the editor is closed
        // and the step reported as missing.
        bool editorPressed = false;
        QTimer editors;
        connect(&editors, &QTimer::timeout, &dialog, [&] {
            QWidget *modal = QApplication::activeModalWidget();
            auto *editor = qobject_cast<QDialog *>(modal);
            if (!editor || editor == &dialog)
                return;
            auto *write = step.editorButton ? editor->findChild<QPushButton *>(QString::fromUtf8(step.editorButton))
                                            : nullptr;
            if (write && !editorPressed) {
                editorPressed = true;
                write->click();
            } else {
                if (!step.editorButton)
                    missing = QStringLiteral("the button opens ") + editor->metaObject()->className();
                editor->reject();
            }
        });
        editors.start(100);
        button->click();
        editors.stop();
        wrote = true;
        done = settled(dialog, bound);
        after = statusText(dialog);
        dialog.reject();
    };
    QVERIFY(KvOpenDialog(host, formClass.toStdString(), title.toStdString()));
    QVERIFY2(opened, "the opening read did not end");
    QVERIFY2(missing.isEmpty(), qPrintable(missing));
    if (!wrote)
        return;
    QVERIFY2(done, "the write did not end");
    QVERIFY2(showsSuccess(before), qPrintable(before));
    QStringList boxes;
    for (const auto &call : m_boxes.calls())
        boxes << QString::fromStdString(call.text);
    const QString shown = boxes.join(QLatin1Char('|'));
    QVERIFY2(!after.contains(QLatin1String(TimedOut)), qPrintable(after));
    QVERIFY2(after != QLatin1String(KvSNMPRequest2Controls::ReadingText), qPrintable(after));
    if (refusing) {
        QVERIFY2(after.contains(refusal) || shown.contains(refusal), qPrintable(after + QStringLiteral(" / ") + shown));
        QVERIFY2(!after.contains(QLatin1String("Ok!")), qPrintable(after + QStringLiteral(" / ") + shown));
    } else if (!boxes.isEmpty()) {
        // A box on the slowed agent is a failure (or a refusal before
        // sending): the status must not claim success after it.
        QVERIFY2(!after.contains(QLatin1String("Ok!")), qPrintable(after + QStringLiteral(" / ") + shown));
    }
}

QTEST_MAIN(TestDialogTable)
#include "tst_dialogtable.moc"
