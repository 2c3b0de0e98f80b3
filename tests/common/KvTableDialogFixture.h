#pragma once

// What the tests of dialogs over one table share: the simulated switch,
// recorded message boxes, opening a dialog through the dialog table as the
// menu does, typing into its fields by object name, selecting a listed row
// and reading a value back from the agent. Header-only: the test support
// library does not link the widgets.

#include "common/KvTestDialogHost.h"
#include "common/QsxSim.h"
#include "dialogs/KvDialogTable.h"
#include "dialogs/kit/KvTableDialog.h"
#include "panel/PortUnitFormUnit.h"
#include "platform/KvPlatform.h"
#include "dialogs/kit/ProgressFormUnit.h"
#include "snmp/KvSNMPSession.h"
#include "views/catalogue/KvMainMenu.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QtTest>

#include <functional>
#include <type_traits>
#include <memory>
#include <vector>

// A field to fill: object name and value (an edit's text, a list's item,
// "1" or "0" for a check box).
struct KvFieldValue
{
    const char *name;
    const char *value;
};

// Runs the next progress window to its end at once (a test cannot wait
// its 30 seconds); counts the windows and keeps the last one's caption.
inline void KvFinishProgressSoon(int &shown, QString &caption)
{
    QTimer::singleShot(50, [&shown, &caption] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *progress = qobject_cast<TProgressForm *>(widget);
            if (!progress || !progress->isVisible())
                continue;
            ++shown;
            caption = progress->windowTitle();
            while (progress->isVisible())
                progress->ProgressTimerTimer();
            return;
        }
        KvFinishProgressSoon(shown, caption);
    });
}

class KvTableDialogFixture
{
protected:
    // In initTestCase.
    void StartSim()
    {
        QVERIFY2(m_sim.start(), qPrintable(m_sim.lastError()));
        QVERIFY(m_dir.isValid());
        CreateGlobalSession(m_dir.path().toStdString());
    }

    // In init: the device is the simulator, boxes are recorded afresh.
    void ResetDevice()
    {
        CurrentDevice.reset();
        CurrentDevice.device.port = m_sim.port();
        CurrentDevice.security.version = KvSNMPVersion::V2c;
        m_boxes.Clear();
        m_boxScope.reset();   // the old scope puts its service back before the new one starts
        m_boxScope = std::make_unique<KvScopedMessageBoxService>(&m_boxes);
    }

    // A value on the agent (another simulator when given) as snmpget -Oqvx
    // prints it; octet strings ("00 11 22 " in quotes) come without the
    // quotes and the last blank.
    QString agent(const QString &oid, const QsxSim *sim = nullptr)
    {
        QString value = (sim ? *sim : m_sim).run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqvx"), {oid}).output;
        return value.remove(QLatin1Char('"')).trimmed();
    }

    // A text value on the agent, without its quotes.
    QString agentText(const QString &oid)
    {
        QString value = m_sim.run(QStringLiteral("snmpget"), QsxSim::v2c() << QStringLiteral("-Oqv"), {oid}).output;
        return value.trimmed().remove(QLatin1Char('"'));
    }

    static bool idle(KvTableDialog &dialog)
    {
        return QTest::qWaitFor([&] { return !dialog.Binding().busy && dialog.Ready(); }, 10000);
    }

    // No read or write of any of the dialog's bindings runs.
    static bool idle(KvFeatureDialog &dialog)
    {
        return QTest::qWaitFor([&] {
            for (const auto &binding : dialog.Bindings())
                if (binding->busy)
                    return false;
            return true;
        }, 10000);
    }

    // The title the menu hands to the dialog's opener (empty: the dialog's own).
    static std::string menuTitle(const char *formClass)
    {
        for (const KvMenuLeaf &leaf : KvMainMenuLeaves())
            if (leaf.item->kind == KvMenuKind::Dialog && std::string(leaf.item->target) == formClass)
                return leaf.item->title ? leaf.item->title : "";
        return {};
    }

    // Opens the dialog through the table as its menu entry does and runs
    // body on it once its first read is over; the dialog is closed
    // afterwards. title: the caption's expected start (empty: not checked);
    // givenHost: the host to open it with (a fresh one when null).
    // Dialog: the class body takes (a table dialog unless given).
    template <class Dialog = KvTableDialog>
    void withDialog(const char *formClass, const QString &title,
                    const std::type_identity_t<std::function<void(Dialog &)>> &body,
                    KvTestDialogHost *givenHost = nullptr)
    {
        KvTestDialogHost ownHost;
        KvTestDialogHost &host = givenHost ? *givenHost : ownHost;
        const int opened = host.opened;
        host.onShown = [&](QDialog &shown) {
            auto *dialog = qobject_cast<Dialog *>(&shown);
            if (dialog && idle(*dialog))
                body(*dialog);
            else
                QTest::qFail("the dialog did not open or read its table", __FILE__, __LINE__);
            shown.reject();
        };
        QVERIFY(KvOpenDialog(host, formClass, menuTitle(formClass)));
        QCOMPARE(host.opened, opened + 1);
        if (!title.isEmpty())
            QCOMPARE(host.lastCaption, title + QStringLiteral(": 127.0.0.1"));
    }

    // Types the values and checks the ports (numbers from 1) of the dialog's
    // first port view.
    static void fill(KvTableDialog &dialog, const std::vector<KvFieldValue> &fields, const std::vector<int> &ports = {})
    {
        fill(static_cast<QWidget &>(dialog), fields);
        for (int port : ports)
            dialog.Ports()->CheckBoxList().at(port - 1)->setChecked(true);
    }

    // Types the values into any dialog's fields.
    static void fill(QWidget &dialog, const std::vector<KvFieldValue> &fields)
    {
        for (const KvFieldValue &field : fields) {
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
    }

    // Selects the listed row whose first columns hold the parts of the
    // dotted index ("2.9": profile 2, rule 9).
    static bool select(KvTableDialog &dialog, const QString &index)
    {
        const QStringList parts = index.split('.');
        QAbstractItemModel *model = dialog.ListView()->model();
        for (int row = 0; row < model->rowCount(); ++row) {
            bool match = true;
            for (int k = 0; k < parts.size(); ++k)
                match = match && model->index(row, k).data().toString() == parts[k];
            if (match) {
                dialog.ListView()->selectionModel()->select(
                    model->index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
                return true;
            }
        }
        return false;
    }

    static int listed(KvTableDialog &dialog) { return dialog.ListView()->model()->rowCount(); }

    QTemporaryDir m_dir;   // the engine's boot counter file
    QsxSim m_sim;
    KvRecordingMessageBox m_boxes;
    std::unique_ptr<KvScopedMessageBoxService> m_boxScope;
};
