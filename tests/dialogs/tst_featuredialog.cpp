// The dialog base against the simulated switch: a small dialog over the
// Trusted Host table reads its list, counts it, finds listed rows, leaves
// the columns of unchecked include boxes out of a write, refuses with a box
// and the focus while nothing is sent, and closes only once its read is over.

#include "binding/KvSNMPListModel.h"
#include "common/QsxSim.h"
#include "dialogs/kit/KvFeatureDialog.h"
#include "dialogs/kit/KvScalarDialog.h"
#include "dialogs/kit/KvValueEditor.h"
#include "dialogs/kit/TBasicFormUnit.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "snmp/KvSNMPSession.h"
#include "views/catalogue/KvViewOptionSets.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QVBoxLayout>
#include <QtTest>

#include <memory>

namespace {

using KvViewOptionSets::E;

// Columns of the trusted host table in binding order: index, address, mask, row status. The array
// order, not the OID, gives the column numbers used below, so the mask is column 2 although its
// OID ends in 4. KvEndRows closes the array.
constexpr KvSNMPVarDesc trustedHostRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.1", "Index", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.2", "IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.4", "Subnet Mask", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.1.2.10.1.1.3", "Row Status", KvSyntax::integer, KvAccess::readwrite, &E),
    KvEndRows(),
};

// The smallest dialog of the kind: list, one field per column, include boxes
// in front of the two addresses, a row counter.
class TrustedHostDialog : public KvFeatureDialog
{
public:
    // The binding is created in the initialiser list, before the body runs. Every widget is
    // parented to Content() and stacked in one vertical layout, with each include box placed in
    // front of its address.
    explicit TrustedHostDialog(QWidget *owner)
        : KvFeatureDialog(owner)
        , binding(AddBinding(trustedHostRows, MVT_UMV, 1))
    {
        auto *layout = new QVBoxLayout(Content());
        list = new QTreeView(Content());
        counter = new QLabel(Content());
        index = new QLineEdit(Content());
        address = new QLineEdit(Content());
        mask = new QLineEdit(Content());
        status = new QComboBox(Content());
        withAddress = new QCheckBox(Content());
        withMask = new QCheckBox(Content());
        for (QWidget *w : std::initializer_list<QWidget *>{list, counter, index, withAddress, address, withMask, mask, status})
            layout->addWidget(w);
        // Columns 0 to 3 get their editors, columns 1 and 2 each get an include box consulted by
        // ExcludeUnchecked, and the counter follows the binding's row count.
        binding.AttachListView(list, false);
        binding.BindEdits(0, "%i{n1x10l2}", {index});
        binding.BindEdits(1, "%s{I}", {address});
        binding.BindEdits(2, "%s{I}", {mask});
        binding.BindDropDownList(3, status);
        SetIncludeBox(binding, 1, withAddress);
        SetIncludeBox(binding, 2, withMask);
        ShowRowCount(counter, binding);
    }

    // Adds the row of the fields through createAndGo.
    bool Add()
    {
        // The checks run in a fixed order and the first failure wins: empty index, an index
        // already listed in column 0, a checked box over an empty field, then a read still
        // running. The two index checks also focus the index edit.
        if (index->text().isEmpty())
            return Refuse("Index must be set.", index);
        if (IsListed(binding, 0, index->text().toStdString()))
            return Refuse("There is already a record with the same Index.", index);
        if (!CheckedFieldsFilled(binding))
            return Refuse("Some check field is empty");
        if (!RequireIdle(binding))
            return false;
        // The status is set to createAndGo only after every check passes, so a refused add leaves
        // the combo untouched.
        status->setCurrentIndex(status->findText(QStringLiteral("createAndGo")));
        // Both guards last until return. The write completes before Set returns, so a caller can
        // read the agent at once. Unchecked columns are left out of this write only, and their
        // access codes come back when the exclusion is destroyed.
        KvSynchronousMode synchronous(binding);
        KvColumnExclusion unchecked(binding.request.variables);
        ExcludeUnchecked(binding, unchecked);
        return binding.Set(false, true);
    }

    // The binding AddBinding made for the table; every read and write in this dialog goes through
    // it.
    KvSNMPRequest2Edits &binding;
    QTreeView *list;
    QLabel *counter;
    QLineEdit *index;
    QLineEdit *address;
    QLineEdit *mask;
    QComboBox *status;
    QCheckBox *withAddress;
    QCheckBox *withMask;
};

} // namespace

// Scalar rows of the time group; the fields below refer to them by position in this array.
constexpr KvSNMPVarDesc timeRows[] = {
    KvRow("1.3.6.1.4.1.32473.12.10.11.1", "Network Time State", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::C),
    KvRow("1.3.6.1.4.1.32473.12.10.11.2", "Time Source", KvSyntax::integer, KvAccess::readonly),
    KvRow("1.3.6.1.4.1.32473.12.10.11.3", "Server1 IP Address", KvSyntax::ipaddress, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.12.10.11.5", "Poll Interval", KvSyntax::integer, KvAccess::readwrite),
    KvEndRows(),
};

// A scalar declaration with one field of each kind the order matters for.
constexpr KvScalarField timeFields[] = {
    {.row = 0, .control = "state", .include = "withState"},
    {.row = 1, .control = "source", .constraint = "%s", .look = KvFieldLook::Disabled},
    {.row = 2, .control = "server", .constraint = "%s{l16}", .include = "withServer", .caption = "Server"},
    {.row = 3, .control = "poll", .constraint = "%i", .look = KvFieldLook::Hidden},
};
constexpr KvScalarButton timeButtons[] = {
    {"Refresh", "refresh", KvScalarAction::Refresh},
    {"Set Checked", "setChecked", KvScalarAction::SetChecked},
    {"Check All", "checkAll", KvScalarAction::CheckAll},
};
// With asynchronous off, Refresh and Set Checked finish before returning, so the test can compare
// with the agent right after a click.
constexpr KvScalarLayout timeLayout{.title = "Time", .rows = timeRows, .fields = timeFields,
                                    .buttons = timeButtons, .asynchronous = false};

// Starts its own simulator and global session once, and builds each dialog directly instead of
// through a fixture.
class TestFeatureDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void readsCountsAndFindsRows();
    void includeBoxesLeaveColumnsOut();
    void refusalsSendNothing();
    void closesOnlyWhenIdle();
    void basicFormPortsAndScale();
    void scalarDeclaration();
    void editorDeclaration();

private:
    QString snmpget(const QString &oid);
    std::unique_ptr<TrustedHostDialog> readDialog();

    QTemporaryDir m_dir;   // the engine's boot counter file
    QsxSim m_sim;
    // Records message boxes instead of showing them. m_boxScope installs it, and init installs it
    // again for each test.
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};

void TestFeatureDialog::initTestCase()
{
    // The temporary directory must exist before the global session is created with its path.
    QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
    QVERIFY(m_dir.isValid());
    CreateGlobalSession(m_dir.path().toStdString());
}

void TestFeatureDialog::init()
{
    // Each test points the device at the simulator with SNMP v2c and starts with no recorded
    // boxes.
    CurrentDevice.reset();
    CurrentDevice.device.port = m_sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;
    m_boxes.Clear();
    m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
}

QString TestFeatureDialog::snmpget(const QString &oid)
{
    // Reads one value with the v2c defaults and value-only output, trimmed, so the result compares
    // with plain text such as 10.7.0.1.
    return m_sim.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqv"), {oid}).output.trimmed();
}

std::unique_ptr<TrustedHostDialog> TestFeatureDialog::readDialog()
{
    // Shows a parentless dialog, starts its read, and waits up to ten seconds for the binding to
    // go idle. A null return means the read never finished, and the caller's QVERIFY fails.
    auto dialog = std::make_unique<TrustedHostDialog>(nullptr);
    dialog->show();
    dialog->binding.Get();
    if (!QTest::qWaitFor([&] { return !dialog->binding.busy; }, 10000))
        return nullptr;
    return dialog;
}

void TestFeatureDialog::readsCountsAndFindsRows()
{
    auto dialog = readDialog();
    QVERIFY(dialog);
    // The simulator holds one trusted host, index 1. The counter shows 1, IsListed finds 1 in
    // column 0 but not 2, and the status panel reports the read.
    QCOMPARE(dialog->counter->text(), QStringLiteral("1"));
    QVERIFY(KvFeatureDialog::IsListed(dialog->binding, 0, "1"));
    QVERIFY(!KvFeatureDialog::IsListed(dialog->binding, 0, "2"));
    QVERIFY(dialog->StatusPanel()->text().startsWith(QStringLiteral("Get: Ok!")));
}

void TestFeatureDialog::includeBoxesLeaveColumnsOut()
{
    auto dialog = readDialog();
    QVERIFY(dialog);
    // Index 7 is new. The address is included, while the mask is left out even though it is
    // filled.
    dialog->index->setText(QStringLiteral("7"));
    dialog->address->setText(QStringLiteral("10.7.0.1"));
    dialog->mask->setText(QStringLiteral("255.0.0.0"));
    dialog->withAddress->setChecked(true);
    dialog->withMask->setChecked(false);
    QVERIFY(dialog->Add());
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.2.7")), QStringLiteral("10.7.0.1"));
    // Not sent: the agent's default for a new row.
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.4.7")), QStringLiteral("255.255.255.255"));
    // The access codes are back: the mask is part of the next write again.
    QCOMPARE(dialog->binding.request.variables.Row(2).access, KvAccess::readwrite);
    // Writes 6, destroy in the SNMPv2 RowStatus convention, to row 7's status, so the simulator
    // the later tests share is left with its seeded row.
    m_sim.run(QStringLiteral("snmpset"), QsxSim::v2c(QStringLiteral("kelvoss")),
              {QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.3.7"), QStringLiteral("i"), QStringLiteral("6")});
}

void TestFeatureDialog::refusalsSendNothing()
{
    auto dialog = readDialog();
    QVERIFY(dialog);
    // Each case clears the address and puts focus on the status combo, so a focus check proves the
    // refusal moved it. Only the third case checks the address box, which makes the empty field
    // the failure.
    const struct
    {
        QString index;
        bool checkAddress;
        QString message;
        QWidget *focus;
    } cases[] = {
        {QString(), false, QStringLiteral("Index must be set."), dialog->index},
        {QStringLiteral("1"), false, QStringLiteral("There is already a record with the same Index."), dialog->index},
        {QStringLiteral("8"), true, QStringLiteral("Some check field is empty"), nullptr},
    };
    for (const auto &c : cases) {
        m_boxes.Clear();
        dialog->index->setText(c.index);
        dialog->address->clear();
        dialog->withAddress->setChecked(c.checkAddress);
        dialog->status->setFocus();
        QVERIFY(!dialog->Add());
        QCOMPARE(m_boxes.calls().size(), size_t(1));
        QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), c.message);
        if (c.focus)
            QCOMPARE(QApplication::focusWidget(), c.focus);
    }
    // None of the refused adds reached the agent, since row 8 has no status.
    QVERIFY(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.1.2.10.1.1.3.8")).contains("No Such Instance"));

    // While a read runs, actions are refused.
    m_boxes.Clear();
    // A read started by hand keeps the binding busy, so RequireIdle refuses with a box. The wait
    // afterwards lets the read end before the dialog is destroyed.
    dialog->binding.Get();
    QVERIFY(dialog->binding.busy);
    QVERIFY(!dialog->RequireIdle(dialog->binding));
    QCOMPARE(QString::fromStdString(m_boxes.calls().front().text), QStringLiteral("Get data not complete"));
    QVERIFY(QTest::qWaitFor([&] { return !dialog->binding.busy; }, 10000));
}

void TestFeatureDialog::closesOnlyWhenIdle()
{
    auto dialog = std::make_unique<TrustedHostDialog>(nullptr);
    dialog->show();
    dialog->binding.Get();
    QVERIFY(dialog->binding.busy);
    // Closing during the read does not hide the dialog while it is still busy. It closes by itself
    // once the answer arrives, within ten seconds.
    dialog->close();
    // The close waits for the answer, then goes through.
    QVERIFY(dialog->isVisible() || !dialog->binding.busy);
    QVERIFY(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 10000));
    QVERIFY(!dialog->binding.busy);
}

void TestFeatureDialog::basicFormPortsAndScale()
{
    // PortChosen refuses with a box when no box in the list is checked, and passes once any box is
    // checked.
    TBasicForm form(nullptr);
    QCheckBox a(&form);
    QCheckBox b(&form);
    QVERIFY(!form.PortChosen({&a, &b}));
    QCOMPARE(QString::fromStdString(m_boxes.calls().back().text), QStringLiteral("You must choose at least 1 port!"));
    b.setChecked(true);
    QVERIFY(form.PortChosen({&a, &b}));
    // ScaledSize scales by dpi over 96. At 120 dpi the factor is 1.25, so 400 by 300 becomes 500
    // by 375, while 96 leaves the size unchanged.
    QCOMPARE(TBasicForm::ScaledSize(QSize(400, 300), 96), QSize(400, 300));
    QCOMPARE(TBasicForm::ScaledSize(QSize(400, 300), 120), QSize(500, 375));
}

// The text of the label beside a control.
static QString captionOf(const QWidget &window, const QWidget *control)
{
    // Finds the label whose buddy is the control; an empty string means no label was found.
    for (const QLabel *label : window.findChildren<QLabel *>())
        if (label->buddy() == control)
            return label->text();
    return QString();
}

// The declaration gives the tab order (each control, then its box, then
// the buttons), the looks and captions; Set Checked writes only what is
// checked and sends nothing when nothing is.
void TestFeatureDialog::scalarDeclaration()
{
    // Walks the focus chain from the first control, keeping enabled, visible, tab-focusable
    // widgets until six are collected. The disabled source and hidden poll drop out, and neither
    // has an include box.
    KvScalarDialog dialog(nullptr, timeLayout);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Time"));
    QStringList chain;
    for (QWidget *w = dialog.List(0); chain.size() < 6; w = w->nextInFocusChain())
        if (w->isEnabled() && w->isVisible() && w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    QCOMPARE(chain, (QStringList{"state", "withState", "server", "withServer", "refresh", "setChecked"}));
    // Row 1's caption comes from the row's name, while the server's comes from the declared
    // caption.
    QVERIFY(!dialog.Control(1)->isEnabled());
    QVERIFY(dialog.Control(3)->isHidden());
    QVERIFY(!dialog.IncludeBox(1));
    QCOMPARE(captionOf(dialog, dialog.Control(1)), QStringLiteral("Time Source"));
    QCOMPARE(captionOf(dialog, dialog.Control(2)), QStringLiteral("Server"));

    // Refresh is synchronous, so the server edit already holds the agent's value.
    dialog.Refresh();
    const QString server = dialog.Edit(2)->text();
    QCOMPARE(server, snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.10.11.3.0")));
    dialog.Edit(2)->setText(QStringLiteral("10.10.0.99"));
    // With no include box checked, Set Checked writes nothing and keeps the typed address in the
    // edit.
    dialog.Button("setChecked")->click();   // nothing checked
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.10.11.3.0")), server);
    QCOMPARE(dialog.Edit(2)->text(), QStringLiteral("10.10.0.99"));
    // Checking the server box lets the address be written. The dialog then reads again, which
    // clears the box.
    dialog.IncludeBox(2)->setChecked(true);
    dialog.Button("setChecked")->click();
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.10.11.3.0")), QStringLiteral("10.10.0.99"));
    QVERIFY(!dialog.IncludeBox(2)->isChecked());   // read again
    // Check All ticks every include box. Unticking the state box leaves only the server, which is
    // written back to its first value.
    dialog.Button("checkAll")->click();
    QVERIFY(dialog.IncludeBox(0)->isChecked() && dialog.IncludeBox(2)->isChecked());
    dialog.Edit(2)->setText(server);
    dialog.IncludeBox(0)->setChecked(false);
    dialog.SetChecked();
    QCOMPARE(snmpget(QStringLiteral("1.3.6.1.4.1.32473.12.10.11.3.0")), server);
}

namespace {

constexpr const char *editorStates[] = {"on", "off"};
constexpr KvEditorField editorFields[] = {
    {.column = 3, .name = "user", .caption = "User", .look = KvEditorLook::ReadOnly},
    {.column = 0, .name = "port", .caption = "Port", .constraint = "%i{n1x28}"},
    {.column = 5, .name = "state", .caption = "State", .list = true, .items = editorStates},
    {.column = 1, .name = "key", .caption = "Key", .look = KvEditorLook::Password},
};
constexpr KvEditorButton editorButtons[] = {
    {"Set", "set", KvEditorAction::Submit},
    {"Test", "test", KvEditorAction::Own},
    {"Close", "close", KvEditorAction::Close},
};
constexpr KvEditorLayout editorLayout{.title = "Entry", .fields = editorFields, .buttons = editorButtons};

} // namespace

// The declaration gives the tab order (the fields as declared, then the
// buttons), captions, looks and a list's own items; Submit hands the
// values over and closes only when the list agrees, Close hands nothing.
void TestFeatureDialog::editorDeclaration()
{
    // SetApply receives each submitted set of values and returns whether to close. agree starts
    // false, so the first submit is refused.
    KvValueEditor editor(nullptr, editorLayout);
    QList<KvEditorValues> handed;
    bool agree = false;
    editor.SetApply([&](const KvEditorValues &values) {
        handed << values;
        return agree;
    });
    editor.show();
    QCOMPARE(editor.windowTitle(), QStringLiteral("Entry"));
    QStringList chain;
    // The walk starts at the column 3 field, declared first, and collects seven tab-focusable
    // widgets: the fields in declared order rather than column order, then the buttons.
    for (QWidget *w = editor.Field(3); chain.size() < 7; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus)
            chain << w->objectName();
    QCOMPARE(chain, (QStringList{"user", "port", "state", "key", "set", "test", "close"}));
    // With no size in the layout the editor is fixed: its size equals both its minimum and its
    // maximum.
    QCOMPARE(editor.size(), editor.minimumSize());   // no opening size: fixed
    QCOMPARE(editor.size(), editor.maximumSize());
    QCOMPARE(captionOf(editor, editor.Field(5)), QStringLiteral("State"));
    // Looks are set per column: column 3 is read-only, column 1 is a password edit, and column 5
    // is a list of the two declared items. A list column has no edit and an edit column has no
    // list.
    QVERIFY(editor.Edit(3)->isReadOnly() && !editor.Edit(0)->isReadOnly());
    QCOMPARE(editor.Edit(1)->echoMode(), QLineEdit::Password);
    QCOMPARE(editor.List(5)->count(), 2);
    QVERIFY(!editor.Edit(5) && !editor.List(0));

    QTest::keyClicks(editor.Edit(0), "x29");   // the constraint keeps digits and the range
    editor.List(5)->setCurrentIndex(1);
    editor.Button("test")->click();   // its own: nothing wired
    QVERIFY(handed.isEmpty());
    // The first submit hands over the values, with column 5 as off. Apply returns false, so the
    // editor stays open with the list unchanged.
    editor.Button("set")->click();
    QCOMPARE(handed.size(), 1);
    QCOMPARE(handed[0].at(5), QStringLiteral("off"));
    QVERIFY(handed[0].at(0) != QStringLiteral("x29"));
    QVERIFY(editor.isVisible());   // refused: kept open as typed
    QCOMPARE(editor.List(5)->currentText(), QStringLiteral("off"));
    // Once apply agrees, the same submit closes the editor as accepted.
    agree = true;
    editor.Button("set")->click();
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.result(), int(QDialog::Accepted));

    // Close rejects without calling apply, so the handed count stays at the two submits.
    editor.show();
    editor.Button("close")->click();
    QVERIFY(!editor.isVisible());
    QCOMPARE(editor.result(), int(QDialog::Rejected));
    QCOMPARE(handed.size(), 2);

    // A layout with a size opens at that size and is not fixed, since its maximum differs from it.
    KvEditorLayout sized = editorLayout;
    sized.size = QSize(420, 260);
    KvValueEditor opening(nullptr, sized);
    QCOMPARE(opening.size(), QSize(420, 260));
    QVERIFY(opening.maximumSize() != opening.size());
}

QTEST_MAIN(TestFeatureDialog)
#include "tst_featuredialog.moc"
