// The port grids: model table, layout with and without DeviceInfo.ini,
// ShowUnit's page caption and visibility, the all-boxes operations, and a
// grid bound to a port bit string of the simulated switch.
#include "binding/KvSNMPRequest2Edits.h"
#include "common/QsxSim.h"
#include "panel/PortUnitFormUnit.h"
#include "panel/StackingPortUitFormUnit.h"
#include "snmp/KvSNMPSession.h"
#include "support/KvException.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

class TestPortUnit : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void modelPortCount_data();
    void modelPortCount();
    void layout_data();
    void layout();
    void showUnit();
    void showUnitSwallowsErrors_data();
    void showUnitSwallowsErrors();
    void clearDisableEnable();
    void boundGridReadAndWrittenBack();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
};

void TestPortUnit::init()
{
    // Every test runs in a fresh temporary directory that is made current, so the relative
    // DeviceInfo.ini the form looks for exists only when layout() writes it there.
    m_dir = std::make_unique<QTemporaryDir>();
    m_previous = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
}

void TestPortUnit::cleanup()
{
    // The previous directory is restored before the temporary one is removed, so the process never
    // stays inside a deleted directory.
    QDir::setCurrent(m_previous);
    m_dir.reset();
}

void TestPortUnit::modelPortCount_data()
{
    QTest::addColumn<QString>("model");
    QTest::addColumn<int>("ports");
    QTest::newRow("6104") << "QSX-6104" << 10;
    QTest::newRow("6116") << "QSX-6116" << 18;
    QTest::newRow("6132") << "QSX-6132" << 28;
    QTest::newRow("6132F") << "QSX-6132F" << 28;
    QTest::newRow("6120") << "QSX-6120" << 26;
    // Lookup is exact: a lower-case model, a bare prefix or an empty text all give 0 ports.
    QTest::newRow("case matters") << "qsx-6120" << 0;
    QTest::newRow("prefix only") << "QSX-61" << 0;
    QTest::newRow("empty") << "" << 0;
}

void TestPortUnit::modelPortCount()
{
    QFETCH(QString, model);
    QFETCH(int, ports);
    QCOMPARE(ModelPortCount(model), ports);
}

// 64 boxes in rows of 12, or of 10 when DeviceInfo.ini exists (10, ..., 4).
void TestPortUnit::layout_data()
{
    QTest::addColumn<bool>("deviceInfo");
    QTest::addColumn<int>("columns");
    QTest::newRow("12 columns") << false << 12;
    QTest::newRow("DeviceInfo.ini") << true << 10;
}

void TestPortUnit::layout()
{
    QFETCH(bool, deviceInfo);
    QFETCH(int, columns);
    if (deviceInfo)
        QFile(QStringLiteral("DeviceInfo.ini")).open(QIODevice::WriteOnly);
    TPortUitForm form;
    QCOMPARE(form.size(), QSize(543, 252));
    form.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    const QList<QCheckBox *> &boxes = form.CheckBoxList();
    QCOMPARE(boxes.size(), 64);
    QCOMPARE(boxes[0]->text(), QStringLiteral("1"));
    QCOMPARE(boxes[63]->text(), QStringLiteral("64"));
    int rowStart = 0;
    for (int k = 0; k < 64; ++k) {
        // AddUnit leaves every box hidden; only ShowUnit reveals a unit's ports.
        QVERIFY(boxes[k]->isHidden());
        // Boxes fill row by row. With 10 columns, box 10 starts the second row below box 9, and
        // box 11 sits to the right of box 10.
        const bool newRow = k % columns == 0;
        if (newRow)
            rowStart = boxes[k]->y();
        QCOMPARE(boxes[k]->y(), rowStart);
        if (!newRow)
            QVERIFY(boxes[k]->x() > boxes[k - 1]->x());
        else if (k > 0)
            QVERIFY(boxes[k]->y() > boxes[k - 1]->y());
    }
    QCOMPARE(boxes[0]->pos(), QPoint(20, 4));
    // With 10 columns, 63 / 10 = 6, so box 63 shares the row of box 60. With 12 columns, 63 / 12 =
    // 5, and box 60 again starts that row.
    const int lastRow = 63 / columns;
    QCOMPARE(boxes[63]->y(), boxes[lastRow * columns]->y());
    QCOMPARE(form.PageList().size(), 1);
    // With a single unit, the page tab stays hidden.
    QVERIFY(!form.UnitPageControl->isTabVisible(0));
}

void TestPortUnit::showUnit()
{
    TPortUitForm form;
    form.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    // This shows unit 1 with the model's 26 ports. Only boxes 0 to 25 become unhidden, and the
    // model is appended to the page caption.
    form.ShowUnit(QStringLiteral("1"), QStringLiteral("QSX-6120"), 1, ModelPortCount(QStringLiteral("QSX-6120")));
    QCOMPARE(form.PageCaption(0), QStringLiteral("Unit1 QSX-6120"));
    QVERIFY(!form.UnitPageControl->isTabVisible(0));
    for (int k = 0; k < 64; ++k)
        QCOMPARE(!form.CheckBoxList()[k]->isHidden(), k < 26);
    // isHidden reflects only the box's own flag, while isVisible needs the window on screen, so
    // the form is shown before isVisible is checked.
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(form.CheckBoxList()[25]->isVisible());
    QVERIFY(!form.CheckBoxList()[26]->isVisible());
}

void TestPortUnit::showUnitSwallowsErrors_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<int>("count");
    QTest::newRow("unit 2 of 1") << "2" << 26;
    QTest::newRow("not a number") << "one" << 26;
    QTest::newRow("zero") << "0" << 26;
    QTest::newRow("negative") << "-1" << 26;
    QTest::newRow("empty") << "" << 26;
}

void TestPortUnit::showUnitSwallowsErrors()
{
    QFETCH(QString, unit);
    QFETCH(int, count);
    TStackingPortUitForm form;
    form.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    // Only unit 1 was added, so none of these unit texts names an existing unit. ShowUnit returns
    // without an exception and changes neither the caption nor any box.
    form.ShowUnit(unit, QStringLiteral("QSX-6120"), 2, count);
    QCOMPARE(form.PageCaption(0), QStringLiteral("Unit1"));
    for (QCheckBox *box : form.CheckBoxList())
        QVERIFY(box->isHidden());
    // More ports than boxes: shows what exists, nothing more.
    form.ShowUnit(QStringLiteral("1"), QStringLiteral("QSX-6120"), 1, 500);
    for (QCheckBox *box : form.CheckBoxList())
        QVERIFY(!box->isHidden());
}

void TestPortUnit::clearDisableEnable()
{
    TStackingPortUitForm form;
    form.AddUnit(QStringLiteral("Unit1"), 1, 56, 12);
    form.AddUnit(QStringLiteral("Unit2"), 1, 8, 12);
    // The box list spans both units (56 + 8 boxes), so ClearAll, DisableAll and EnableAll reach
    // the boxes of every unit.
    QCOMPARE(form.CheckBoxList().size(), 64);
    for (QCheckBox *box : form.CheckBoxList())
        box->setChecked(true);
    form.ClearAll();
    form.DisableAll();
    for (QCheckBox *box : form.CheckBoxList()) {
        QVERIFY(!box->isChecked());
        QVERIFY(!box->isEnabled());
    }
    form.EnableAll();
    for (QCheckBox *box : form.CheckBoxList())
        QVERIFY(box->isEnabled());
}

// Box k shows bit k of the port list (port k + 1) and a write sends the
// boxes back as the same bitmap; hidden boxes 27 to 64 still map their bits.
void TestPortUnit::boundGridReadAndWrittenBack()
{
    const QString oid = QStringLiteral("1.3.6.1.4.1.32473.98.1.0");
    QFile data(m_dir->filePath(QStringLiteral("ports.sim")));
    QVERIFY(data.open(QIODevice::WriteOnly));
    // Ports 1-3, 5, 7-8, 26 and 64.
    data.write("scalar 1.3.6.1.4.1.32473.98.1.0 string rw size=0..8 0xEB00004000000001\n");
    data.close();
    QsxSim sim;
    QVERIFY2(sim.start({QStringLiteral("--data"), data.fileName()}), qPrintable(sim.lastError()));
    // The global session and CurrentDevice direct every following request to the simulator's port
    // over v2c.
    CreateGlobalSession(m_dir->path().toStdString());
    CurrentDevice.device.port = sim.port();
    CurrentDevice.security.version = KvSNMPVersion::V2c;

    QWidget dialog;
    auto *grid = new TStackingPortUitForm(&dialog);
    grid->AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    grid->ShowUnit(QStringLiteral("1"), QStringLiteral("QSX-6120"), 1, ModelPortCount(QStringLiteral("QSX-6120")));
    KvSNMPRequest2Edits request(&dialog);
    request.request.variables.kind = SVT_SV;
    // The row's OID is the scalar's OID without its trailing ".0", declared as a read-write octet
    // string.
    request.request.variables.AppendRow(oid.toStdString().substr(0, oid.size() - 2), "Ports", KvSyntax::octetstr,
                                        KvAccess::readwrite);
    // This binds variable row 0 to the grid, so Get fills the boxes and Set reads them back into
    // the value.
    BindPortGrid(request, 0, grid);
    // A zero asynchronous flag makes Get and Set finish before they return, so the boxes and the
    // agent can be checked right away.
    request.asynchronous = 0;
    QVERIFY(request.Get());

    const QList<QCheckBox *> &boxes = grid->CheckBoxList();
    QList<int> checked;
    for (int k = 0; k < boxes.size(); ++k)
        if (boxes[k]->isChecked())
            checked << k + 1;
    // Box k is port k + 1, and the first octet holds ports 1 to 8 from its high bit, so 0xEB gives
    // ports 1, 2, 3, 5, 7 and 8.
    QCOMPARE(checked, (QList<int>{1, 2, 3, 5, 7, 8, 26, 64}));

    boxes[0]->setChecked(false);
    boxes[3]->setChecked(true);
    boxes[63]->setChecked(false);
    QVERIFY(request.Set(false, true, "", nullptr));
    const QsxSim::ToolResult answer = sim.run(QStringLiteral("snmpget"), QsxSim::v2c(), {oid});
    // Unchecking port 1 and checking port 4 turns the first octet 0xEB into 0x7B. Unchecking port
    // 64 clears the low bit of the last octet, so 0x01 becomes 0x00.
    QVERIFY2(answer.output.contains(QStringLiteral("Hex-STRING: 7B 00 00 40 00 00 00 00")), qPrintable(answer.output));

    // A value too short for the grid's 64 bits is refused when shown.
    request.request.variables.Row(0).value = "FF";
    try {
        request.ShowValues();
        QFAIL("a one-octet value was shown in 64 boxes");
    } catch (const KvException &e) {
        // A single octet is fewer than the grid's 64 bits, and ShowValues reports this as
        // PartialIndexOutOfRange instead of filling part of the grid.
        QCOMPARE(e.helpContext(), KvErr::PartialIndexOutOfRange);
    }
    sim.stop();
}

QTEST_MAIN(TestPortUnit)
#include "tst_portunit.moc"
