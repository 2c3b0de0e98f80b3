// The generic views' catalogue and the main menu as data: every entry is
// walked and checked for what the view engine relies on.

#include "snmp/KvSNMPVarList.h"
#include "support/KvConstraintItem.h"
#include "support/KvException.h"
#include "views/catalogue/KvMainMenu.h"
#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"
#include "support/KvPortList.h"
#include "views/catalogue/KvViewRequest.h"

#include <QtTest>

#include <map>
#include <set>

class TestViewCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void menuShape();
    void menuEntries_data();
    void menuEntries();
    void everyCatalogueEntryIsSound();
    void fullViews_data();
    void fullViews();
    void captions_data();
    void captions();
    void listing();
    void portListText_data();
    void portListText();
};

void TestViewCatalogue::menuShape()
{
    std::map<KvMenuKind, int> counts;
    std::set<std::string> paths;
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves()) {
        ++counts[leaf.item->kind];
        QVERIFY2(paths.insert(leaf.path).second, leaf.path.c_str());
        const bool hasTarget = leaf.item->target != nullptr;
        QCOMPARE(hasTarget, leaf.item->kind != KvMenuKind::View);
    }
    QCOMPARE(counts[KvMenuKind::View], 211);
    QCOMPARE(counts[KvMenuKind::Viewer], 17);
    QCOMPARE(counts[KvMenuKind::Dialog], 78);
    QCOMPARE(counts[KvMenuKind::Command], 3);

    QStringList top;
    int deepest = 0;   // deepest level the next item may have
    for (const KvMenuItem &item : KvMainMenuItems()) {
        QVERIFY(item.depth <= deepest);   // only a sub-menu opens a deeper level
        deepest = item.kind == KvMenuKind::Submenu ? item.depth + 1 : item.depth;
        if (item.depth == 0)
            top << item.caption;
    }
    QCOMPARE(top, QStringList({"Basic Configuration", "RMON", "Bridge", "VLAN", "SNMP V3", "Security",
                               "Layer 2", "Layer 3", "Unisite", "Help", "Refresh"}));
}

void TestViewCatalogue::menuEntries_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("title");
    QTest::newRow("first") << "Basic Configuration > Device Management > Alarm Link Settings" << "V" << "" << "";
    QTest::newRow("dialog") << "Basic Configuration > Agent Management > Agent Supported Update Files"
                            << "D" << "TfrmAgentSupportedUpdateFiles" << "";
    QTest::newRow("dialog title") << "Basic Configuration > System Log Management > Host Table" << "D"
                                  << "TSystemLogServerForm" << "System Log Host Table";
    QTest::newRow("viewer") << "Basic Configuration > MIB II > System Information" << "T" << "/TMIB_Info" << "";
    QTest::newRow("reboot") << "Basic Configuration > Reboot" << "C" << "Reboot" << "";
    QTest::newRow("rmon") << "RMON > Alarm/Event" << "T" << "/TRmon_AlarmEvent" << "";
    QTest::newRow("deep") << "Layer 2 > LLDP > LLDP-Dot3 > Remote Table > Max Frame Size Table" << "V" << "" << "";
    QTest::newRow("double blank") << "Security > 802.1X > MAC_Based Authentication > "
                                     "EAP Over Land  Frames Statistic Table"
                                  << "D" << "TMacStatisticTableForm" << "MAC Statistic";
    QTest::newRow("help") << "Help > About" << "D" << "TAboutForm" << "";
    QTest::newRow("menu bar") << "Refresh" << "C" << "Refresh" << "";
}

void TestViewCatalogue::menuEntries()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(QString, target);
    QFETCH(QString, title);
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves()) {
        if (leaf.path != path.toStdString())
            continue;
        QCOMPARE(QString(QChar(static_cast<char>(leaf.item->kind))), kind);
        QCOMPARE(QString(leaf.item->target ? leaf.item->target : ""), target);
        QCOMPARE(QString(leaf.item->title ? leaf.item->title : ""), title);
        return;
    }
    QFAIL("entry not in the menu");
}

// The checks the view engine relies on, for every page of every entry.
void TestViewCatalogue::everyCatalogueEntryIsSound()
{
    std::set<std::string> viewPaths;
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves())
        if (leaf.item->kind == KvMenuKind::View)
            viewPaths.insert(leaf.path);

    std::set<std::string> seen;
    QVERIFY(!KvViewCatalogue().empty());
    for (const KvViewEntry *entry : KvViewCatalogue()) {
        const QByteArray where = entry->path;
        QVERIFY2(seen.insert(entry->path).second, where);
        QVERIFY2(viewPaths.count(entry->path), where);
        QVERIFY2(entry->title && *entry->title, where);
        QVERIFY2(!entry->pages.empty(), where);
        QVERIFY2(entry->paged || entry->pages.size() == 1, where);
        QVERIFY2(entry->height >= 0, where);
        for (const KvViewPage &page : entry->pages) {
            QVERIFY2((page.caption != nullptr) == entry->paged, where);
            const int count = KvPageRowCount(page);
            QVERIFY2(count > 0, where);
            QVERIFY2(page.kind <= MVT_UMV, where);
            if (page.kind == SVT_SV || page.kind == MVT_SV)
                QVERIFY2(page.indexCount == 0, where);
            else
                QVERIFY2(page.indexCount >= 1 && page.indexCount <= count, where);
            QVERIFY2(page.form == KvViewForm::Editor || page.form == KvViewForm::List, where);

            // The list loads and every row has a request OID.
            KvSNMPVarList list(page.rows, page.kind, page.indexCount);
            QCOMPARE(list.Count(), count);
            for (int i = 0; i < count; ++i) {
                QVERIFY2(page.rows[i].label, where);
                if (std::string(page.rows[i].oid) != " ")
                    QVERIFY2(!list.RequestOid(i).empty(), where);
            }

            if (page.statusRow >= 0) {
                QVERIFY2(page.form == KvViewForm::List && page.statusRow < count, where);
                const KvSNMPVarDesc &status = page.rows[page.statusRow];
                QVERIFY2(status.options == &KvViewOptionSets::D || status.options == &KvViewOptionSets::E,
                         where);
                QVERIFY2((status.access & KvAccess::writeonly) != 0, where);
            }
            if (!page.adjustments)
                continue;
            for (const KvViewAdjustment *step = page.adjustments; step->step != KvViewStep::End; ++step) {
                switch (step->step) {
                case KvViewStep::Constraint:
                case KvViewStep::ConstraintWithCheck: {
                    QVERIFY2(step->row >= 0 && step->row < count, where);
                    // A constraint goes to an edit: never to an editable row with options.
                    const KvSNMPVarDesc &row = page.rows[step->row];
                    QVERIFY2(!(row.options && (row.access & KvAccess::writeonly)), where);
                    for (const std::string &piece : KvConstraintItem::SplitComposite(step->text))
                        KvConstraintItem::Parse(piece);   // raises for a malformed constraint
                    QVERIFY2(step->step == KvViewStep::Constraint || step->check, where);
                    break;
                }
                case KvViewStep::BitEditor:
                    QVERIFY2(step->row >= 0 && step->row < count && !page.rows[step->row].options, where);
                    QVERIFY2(step->value > 0 && step->value2 > 0, where);
                    break;
                case KvViewStep::HideRow:
                case KvViewStep::MayStayEmpty:
                case KvViewStep::RowAccess:
                    QVERIFY2(step->row >= 0 && step->row < count, where);
                    break;
                case KvViewStep::NoEditButton:
                case KvViewStep::EditButtonHidden:
                case KvViewStep::ColumnsFromRows:
                    QVERIFY2(page.form == KvViewForm::List, where);
                    break;
                case KvViewStep::Timeout:
                case KvViewStep::ValueWidth:
                    QVERIFY2(step->value > 0, where);
                    break;
                default:
                    break;
                }
            }
        }
    }
}

void TestViewCatalogue::fullViews_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("form");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("statusRow");
    QTest::addColumn<QStringList>("rows");   // oid|label|syntax|access|options
    QTest::newRow("Basic Management")
        << "Basic Configuration > Agent Management > Basic Management" << "Basic Management" << 1 << 0 << -1
        << QStringList{"1.3.6.1.4.1.32473.12.1.2.4|RS232 Port|2|2|2=console",
                       "1.3.6.1.4.1.32473.12.1.2.3|System Reset|2|6|3=warm-start,4=no-reset",
                       "1.3.6.1.4.1.32473.12.1.2.6|Save|2|6|1=other,2=cfg-id1,3=cfg-id2,4=log,5=all",
                       "1.3.6.1.4.1.32473.12.1.3.3|Get IP From|2|6|2=disabled,3=bootp,4=dhcp",
                       "1.3.6.1.4.1.32473.12.1.3.5|IP Auto Configuration Timeout (1-65535)|2|6|"};
    QTest::newRow("Console Mode Control")
        << "Basic Configuration > Agent Management > Console Mode Control" << "Console Mode Control" << 1 << 0
        << -1
        << QStringList{"1.3.6.1.4.1.32473.12.1.5.1|Data Bits|2|2|2=bits-7,3=bits-8",
                       "1.3.6.1.4.1.32473.12.1.5.2|Stop Bits|2|2|2=stopbits-1,3=stopbits-2",
                       "1.3.6.1.4.1.32473.12.1.5.3|Parity|2|2|1=none,2=odd,3=even",
                       "1.3.6.1.4.1.32473.12.1.5.4|Baud Rate|2|6|2=baudRate-2400,3=baudRate-9600,"
                       "4=baudRate-19200,5=baudRate-38400,6=baudRate-57200,7=baudRate-115200",
                       "1.3.6.1.4.1.32473.12.1.5.5|Logout Time|2|6|1=never,2=two-minutes,3=five-minutes,"
                       "4=ten-minutes,5=fifteen-minutes"};
    QTest::newRow("Trusted Host Table")
        << "Basic Configuration > Agent Management > Trusted Host > Trusted Host Table" << "Trusted Host Table"
        << 2 << 3 << 3
        << QStringList{"1.3.6.1.4.1.32473.12.1.2.10.1.1.1|Index|2|1|",
                       "1.3.6.1.4.1.32473.12.1.2.10.1.1.2|IP Address|64|6|",
                       "1.3.6.1.4.1.32473.12.1.2.10.1.1.4|Subnet Mask|64|6|",
                       "1.3.6.1.4.1.32473.12.1.2.10.1.1.3|Row Status|2|6|1=active,2=notInService,3=notReady,"
                       "4=createAndGo,5=createAndWait,6=destroy"};
    QTest::newRow("Save Changes") << "Basic Configuration > Save Changes" << "Save Changes" << 1 << 0 << -1
        << QStringList{"1.3.6.1.4.1.32473.12.1.2.6|Save|2|6|1=other,2=cfg-id1,3=cfg-id2,4=log,5=all"};
    QTest::newRow("ARP Clear") << "Basic Configuration > Agent Management > ARP Clear All State"
                               << "ARP Clear All State: " << 1 << 0 << -1
        << QStringList{"1.3.6.1.4.1.32473.12.1.2.12.1|ARP Clear All State|2|6|1=other,2=start"};
    QTest::newRow("FDB Clear") << "Basic Configuration > Agent Management > FDB Clear All State"
                               << "FDB Clear All State: " << 1 << 0 << -1
        << QStringList{"1.3.6.1.4.1.32473.12.1.2.11.1|FDB Clear All State|2|6|1=other,2=start"};
    QTest::newRow("Delete All") << "Basic Configuration > Agent Management > Trusted Host > Delete All State"
                                << "Delete All Trusted Host: " << 1 << 0 << -1
        << QStringList{"1.3.6.1.4.1.32473.12.1.2.10.2|Delete All Trusted Host|2|6|1=none,2=start"};
    QTest::newRow("ACL Mask") << "Layer 2 > ACL > ACL Mask Delete All State" << "ACL Mask Delete All State: "
                              << 1 << 0 << -1
        << QStringList{"1.3.6.1.4.1.32473.12.9.2.5|ACL Mask Delete All State|2|6|1=none,2=start"};
}

void TestViewCatalogue::fullViews()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QFETCH(int, form);
    QFETCH(int, kind);
    QFETCH(int, statusRow);
    QFETCH(QStringList, rows);
    const KvViewEntry *entry = KvFindView(path.toStdString());
    QVERIFY(entry);
    QCOMPARE(QString(entry->title), title);
    QCOMPARE(entry->pages.size(), size_t(1));
    const KvViewPage &page = entry->pages[0];
    QCOMPARE(int(page.form), form);
    QCOMPARE(int(page.kind), kind);
    QCOMPARE(page.statusRow, statusRow);
    QCOMPARE(KvPageRowCount(page), int(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        const QStringList f = rows[i].split('|');
        const KvSNMPVarDesc &row = page.rows[i];
        QCOMPARE(QString(row.oid), f[0]);
        QCOMPARE(QString(row.label), f[1]);
        QCOMPARE(QString::number(row.syntax), f[2]);
        QCOMPARE(QString::number(row.access), f[3]);
        QStringList options;
        for (int k = 0; row.options && k < row.options->count(); ++k)
            options << QString::fromStdString(row.options->value(k) + "=" + row.options->label(k));
        QCOMPARE(options.join(','), f[4]);
    }
}

void TestViewCatalogue::captions_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("caption");
    QTest::newRow("plain") << "Basic Configuration > Agent Management > Basic Management"
                           << "Basic Management: 10.1.2.3";
    QTest::newRow("ends in colon") << "Basic Configuration > Agent Management > ARP Clear All State"
                                   << "ARP Clear All State: 10.1.2.3";
}

void TestViewCatalogue::captions()
{
    QFETCH(QString, path);
    QFETCH(QString, caption);
    QCOMPARE(QString::fromStdString(KvViewCaption(*KvFindView(path.toStdString()), "10.1.2.3")), caption);
}

void TestViewCatalogue::listing()
{
    KvMenuAvailability availability;
    availability.commands = {"Refresh"};
    availability.dialogs = {"TAboutForm"};
    availability.viewers = true;
    const QStringList lines = QString::fromStdString(KvMenuListing(availability)).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), int(KvMainMenuLeaves().size()));
    QCOMPARE(lines.first(), "Basic Configuration > Device Management > Alarm Link Settings\tV\t\tdisabled");
    QVERIFY(lines.contains("Basic Configuration > Agent Management > Basic Management\tV\t\tenabled"));
    QVERIFY(lines.contains("Basic Configuration > MIB II > IF Table\tT\t/TMIB_IFTable\tenabled"));
    QVERIFY(lines.contains("Basic Configuration > Time Management > Current Time\tD\tTCurrentTimeForm\tdisabled"));
    QVERIFY(lines.contains("Help > About\tD\tTAboutForm\tenabled"));
    QVERIFY(lines.contains("Basic Configuration > Reboot\tC\t\tdisabled"));
    QCOMPARE(lines.last(), "Refresh\tC\t\tenabled");
    // Every catalogue entry enables its menu entry; every other view is disabled.
    int enabledViews = 0;
    for (const QString &line : lines)
        if (line.contains("\tV\t\tenabled"))
            ++enabledViews;
    QCOMPARE(enabledViews, int(KvViewCatalogue().size()));
}

void TestViewCatalogue::portListText_data()
{
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("text");
    QTest::newRow("ranges") << "EA" << "1-3,5,7[EA]";
    QTest::newRow("run to the end") << "E3" << "1-3,7-8[E3]";
    QTest::newRow("last bit only") << "0001" << "16[0001]";
    QTest::newRow("none") << "0000" << "0[0000]";
    QTest::newRow("empty") << "" << "0[]";
    QTest::newRow("across octets") << "01C0" << "8-10[01C0]";
}

void TestViewCatalogue::portListText()
{
    QFETCH(QString, hex);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(PortListToText(hex.toStdString(), true)), text);
}

QTEST_GUILESS_MAIN(TestViewCatalogue)
#include "tst_viewcatalogue.moc"
