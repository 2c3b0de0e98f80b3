// The port grids: model table, layout with and without DeviceInfo.ini,
// ShowUnit's page caption and visibility, and the all-boxes operations.
#include "panel/PortUnitFormUnit.h"
#include "panel/StackingPortUitFormUnit.h"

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

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_previous;
};

void TestPortUnit::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_previous = QDir::currentPath();
    QDir::setCurrent(m_dir->path());
}

void TestPortUnit::cleanup()
{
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
        QVERIFY(boxes[k]->isHidden());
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
    const int lastRow = 63 / columns;
    QCOMPARE(boxes[63]->y(), boxes[lastRow * columns]->y());
    QCOMPARE(form.PageList().size(), 1);
    QVERIFY(!form.UnitPageControl->isTabVisible(0));
}

void TestPortUnit::showUnit()
{
    TPortUitForm form;
    form.AddUnit(QStringLiteral("Unit1"), 1, 64, 12);
    form.ShowUnit(QStringLiteral("1"), QStringLiteral("QSX-6120"), 1, ModelPortCount(QStringLiteral("QSX-6120")));
    QCOMPARE(form.PageCaption(0), QStringLiteral("Unit1 QSX-6120"));
    QVERIFY(!form.UnitPageControl->isTabVisible(0));
    for (int k = 0; k < 64; ++k)
        QCOMPARE(!form.CheckBoxList()[k]->isHidden(), k < 26);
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

QTEST_MAIN(TestPortUnit)
#include "tst_portunit.moc"
