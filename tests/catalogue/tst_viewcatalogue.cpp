// The generic views' catalogue and the main menu as data: invariants over
// every entry (so new entries are checked without new tests), and a sweep
// that reads every view from the simulated switch the way qsxctl shows it.

#include "common/KvTestPaths.h"
#include "common/QsxSim.h"
#include "snmp/KvListColumns.h"
#include "snmp/KvSNMPConvert.h"
#include "snmp/KvSNMPRequest.h"
#include "snmp/KvSNMPVarList.h"
#include "support/KvConstraintItem.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"
#include "support/KvPortList.h"
#include "views/catalogue/KvMainMenu.h"
#include "views/catalogue/KvViewCatalogue.h"
#include "views/catalogue/KvViewOptionSets.h"
#include "views/catalogue/KvViewRequest.h"

#include <QProcess>
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

namespace {

// "path [page n]" for failure messages.
QByteArray where(const KvViewEntry &entry, size_t page)
{
    // Used as the QVERIFY2 message so a failure names the view path and page index, e.g. "Test >
    // Described [page 1]".
    return QByteArray(entry.path) + " [page " + QByteArray::number(qulonglong(page)) + "]";
}

bool isBlankOid(const KvSNMPVarDesc &row)
{
    // A single space marks a row with no object of its own, such as an index row; such rows print
    // with an empty OID field in a description.
    return std::string_view(row.oid) == " ";
}

} // namespace

// Every test reads the compiled-in menu and catalogue. describe, describeEntries, listHeaders and
// everyViewReadsFromTheSwitch also run the qsxctl program; the last two run it against a simulator
// they start themselves.
class TestViewCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void menuShape();
    void menuEntries_data();
    void menuEntries();
    void menuAndCatalogueAgree();
    void entriesAreSound();
    void rowsAreSound();
    void adjustmentsAreSound();
    void describe();
    void describeEntries_data();
    void describeEntries();
    void listHeaders_data();
    void listHeaders();
    void everyViewReadsFromTheSwitch();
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
        // Menu paths must be unique, since leaves and entries are looked up by path string.
        QVERIFY2(paths.insert(leaf.path).second, leaf.path.c_str());
        const bool hasTarget = leaf.item->target != nullptr;
        // View leaves have no target, and every leaf of any other kind has one.
        QCOMPARE(hasTarget, leaf.item->kind != KvMenuKind::View);
    }
    // These counts pin the menu's size, so adding or removing a leaf must update them.
    QCOMPARE(counts[KvMenuKind::View], 211);
    QCOMPARE(counts[KvMenuKind::Viewer], 17);
    QCOMPARE(counts[KvMenuKind::Dialog], 78);
    QCOMPARE(counts[KvMenuKind::Command], 3);

    QStringList top;
    int deepest = 0;   // deepest level the next item may have
    for (const KvMenuItem &item : KvMainMenuItems()) {
        QVERIFY(item.depth <= deepest);   // only a sub-menu opens a deeper level
        // A submenu lets the next item go one level deeper; any other item keeps the limit at its
        // own depth. After a submenu at depth 1, the next item may be at depth 2, and after that
        // at 2, 1 or 0.
        deepest = item.kind == KvMenuKind::Submenu ? item.depth + 1 : item.depth;
        if (item.depth == 0)
            top << item.caption;
    }
    // Top level in menu order, ending with the Help menu and the Refresh command on the menu bar.
    QCOMPARE(top, QStringList({"Basic Configuration", "RMON", "Bridge", "VLAN", "SNMP V3", "Security",
                               "Layer 2", "Layer 3", "Unisite", "Help", "Refresh"}));
}
void TestViewCatalogue::menuEntries_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("title");
    // The kind column is the one-letter value of KvMenuKind (V view, D dialog, T viewer, C
    // command); target and title are empty where the item has none.
    QTest::newRow("first") << "Basic Configuration > Device Management > Alarm Link Settings" << "V" << "" << "";
    QTest::newRow("dialog") << "Basic Configuration > Agent Management > Agent Supported Update Files"
                            << "D" << "TfrmAgentSupportedUpdateFiles" << "";
    QTest::newRow("dialog title") << "Basic Configuration > System Log Management > Host Table" << "D"
                                  << "TSystemLogServerForm" << "System Log Host Table";
    QTest::newRow("viewer") << "Basic Configuration > MIB II > System Information" << "T" << "/TMIB_Info" << "";
    QTest::newRow("reboot") << "Basic Configuration > Reboot" << "C" << "Reboot" << "";
    QTest::newRow("rmon") << "RMON > Alarm/Event" << "T" << "/TRmon_AlarmEvent" << "";
    QTest::newRow("deep") << "Layer 2 > LLDP > LLDP-Dot3 > Remote Table > Max Frame Size Table" << "V" << "" << "";
    // The path keeps the double blank of the caption exactly, since leaves are matched by string
    // equality.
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
        // The enum value itself is the letter, so it is turned into a one-character string for the
        // comparison.
        QCOMPARE(QString(QChar(static_cast<char>(leaf.item->kind))), kind);
        QCOMPARE(QString(leaf.item->target ? leaf.item->target : ""), target);
        QCOMPARE(QString(leaf.item->title ? leaf.item->title : ""), title);
        return;
    }
    // Reached only when no leaf has the path.
    QFAIL("entry not in the menu");
}

// Every catalogue entry is a View of the menu, once, and every View of the
// menu that has an entry links to it; the catalogue keeps the menu's order.
void TestViewCatalogue::menuAndCatalogueAgree()
{
    std::map<std::string, const KvMenuLeaf *> views;
    std::vector<const KvViewEntry *> linked;
    for (const KvMenuLeaf &leaf : KvMainMenuLeaves()) {
        if (leaf.item->kind != KvMenuKind::View) {
            // Only View leaves may carry a catalogue entry.
            QVERIFY2(!leaf.view, leaf.path.c_str());
            continue;
        }
        views[leaf.path] = &leaf;
        if (leaf.view) {
            // The leaf's pointer must be what KvFindView returns for the same path, and the entry
            // must carry that path.
            QCOMPARE(leaf.view, KvFindView(leaf.path));
            QCOMPARE(std::string(leaf.view->path), leaf.path);
            linked.push_back(leaf.view);
        }
    }
    QVERIFY(!KvViewCatalogue().empty());
    std::set<std::string> seen;
    for (const KvViewEntry *entry : KvViewCatalogue()) {
        // A null path fails before the insert; a duplicate path fails the insert.
        QVERIFY2(entry->path && seen.insert(entry->path).second, entry->path);
        QVERIFY2(views.count(entry->path), entry->path);
    }
    // Compares the pointer vectors element by element: the same entries, in the same order as the
    // menu's linked Views.
    QCOMPARE(KvViewCatalogue(), linked);
}

// Title, form and the shape of every page.
void TestViewCatalogue::entriesAreSound()
{
    for (const KvViewEntry *entry : KvViewCatalogue()) {
        QVERIFY2(entry->title && *entry->title, entry->path);
        QVERIFY2(!entry->pages.empty(), entry->path);
        // Only paged entries may have more than one page.
        QVERIFY2(entry->paged || entry->pages.size() == 1, entry->path);
        QVERIFY2(entry->height >= 0, entry->path);
        for (size_t p = 0; p < entry->pages.size(); ++p) {
            const KvViewPage &page = entry->pages[p];
            const QByteArray at = where(*entry, p);
            // Paged entries caption every page and unpaged ones caption none; a caption that is
            // present is never empty.
            QVERIFY2((page.caption != nullptr) == entry->paged, at);
            QVERIFY2(!page.caption || *page.caption, at);
            QVERIFY2(page.form == KvViewForm::Editor || page.form == KvViewForm::List, at);
            const int count = KvPageRowCount(page);
            QVERIFY2(count > 0, at);
            QVERIFY2(page.kind <= MVT_UMV, at);
            // Editors show one record, lists a table (or a scalar group as one row).
            if (page.form == KvViewForm::Editor)
                QVERIFY2(page.kind == SVT_SV || page.kind == MVT_SV, at);
            else
                QVERIFY2(page.kind == MVT_FMV || page.kind == MVT_UMV || page.kind == SVT_SV, at);
            // Scalar kinds have no index rows; table kinds need at least one, and no more than the
            // page's rows.
            if (page.kind == SVT_SV || page.kind == MVT_SV)
                QVERIFY2(page.indexCount == 0, at);
            else
                QVERIFY2(page.indexCount >= 1 && page.indexCount <= count, at);

            // The row-status row that adds and deletes rows.
            QVERIFY2(page.statusRow >= -1 && page.statusRow < count, at);
            if (page.statusRow >= 0) {
                QVERIFY2(page.form == KvViewForm::List && page.statusRow >= page.indexCount, at);
                const KvSNMPVarDesc &status = page.rows[page.statusRow];
                // The status row uses option set D or E, which must offer both the create-and-go
                // and destroy labels, and it must be writable so those values can be set.
                QVERIFY2(status.options == &KvViewOptionSets::D || status.options == &KvViewOptionSets::E, at);
                QVERIFY2((status.access & KvAccess::writeonly) != 0, at);
                QVERIFY2(status.options->IndexOfLabel(KvViewOptionSets::CreateAndGo) >= 0, at);
                QVERIFY2(status.options->IndexOfLabel(KvViewOptionSets::Destroy) >= 0, at);
            }
        }
    }
}

// Descriptor rows: OIDs, labels, codes, index rows and option lists.
void TestViewCatalogue::rowsAreSound()
{
    std::set<uint32_t> syntaxes;
    // Valid syntaxes are the numeric values of KvSyntaxNames; bool8 and above are also refused for
    // descriptor rows.
    for (int k = 0; k < KvSyntaxNames().count(); ++k)
        syntaxes.insert(uint32_t(KvSyntaxNames().numericValue(k)));
    // The four access values a descriptor may carry; notaccess|implied is the only combination
    // allowed.
    const std::set<uint32_t> accesses = {KvAccess::notaccess, KvAccess::readonly, KvAccess::readwrite,
                                         KvAccess::notaccess | KvAccess::implied};
    for (const KvViewEntry *entry : KvViewCatalogue()) {
        for (size_t p = 0; p < entry->pages.size(); ++p) {
            const KvViewPage &page = entry->pages[p];
            const int count = KvPageRowCount(page);
            // Loading the descriptors must keep every row, so the list's count equals the page's
            // row count.
            KvSNMPVarList list(page.rows, page.kind, page.indexCount);
            QCOMPARE(list.Count(), count);
            for (int i = 0; i < count; ++i) {
                const KvSNMPVarDesc &row = page.rows[i];
                const QByteArray at = where(*entry, p) + " row " + QByteArray::number(i);
                QVERIFY2(row.label && *row.label, at);
                QVERIFY2(syntaxes.count(row.syntax) && row.syntax < KvSyntax::bool8, at);
                QVERIFY2(accesses.count(row.access), at);
                // Only index rows go without an OID of their own or without access.
                const bool index = i < page.indexCount;
                // A blank OID is allowed only on an index row without access.
                QVERIFY2(!isBlankOid(row) || (index && row.access == KvAccess::notaccess), at);
                QVERIFY2(!(row.access & KvAccess::notaccess) || index, at);
                // implied may sit only on the last index row, e.g. row 1 of a page whose
                // indexCount is 2.
                QVERIFY2(!(row.access & KvAccess::implied) || i == page.indexCount - 1, at);
                if (!isBlankOid(row)) {
                    // A real OID must yield a request OID and be dotted decimal with at least two
                    // parts: "1.3" passes, while "1" and "1..3" fail.
                    QVERIFY2(!list.RequestOid(i).empty(), at);
                    QVERIFY2(QString(row.oid).contains(QRegularExpression("^[0-9]+(\\.[0-9]+)+$")), at);
                }
                // An option list maps every value to a label, and only numbers.
                if (row.options) {
                    QVERIFY2(row.options->count() > 0, at);
                    // Options on a non-numeric list are allowed only for object-identifier rows.
                    QVERIFY2(row.options->kind() == KvOptionList::Numeric || row.syntax == KvSyntax::objectid, at);
                    for (int k = 0; k < row.options->count(); ++k)
                        QVERIFY2(!row.options->label(k).empty(), at);
                }
                // Compares the row with each earlier row of the page, so every real OID appears
                // once per page; blank OIDs are exempt, since several index rows may share one.
                for (const KvSNMPVarDesc *other = page.rows; other != &row; ++other)
                    QVERIFY2(isBlankOid(row) || std::string_view(other->oid) != row.oid, at);
            }
        }
    }
}

// Every adjustment names a row of its page and makes sense for its form.
void TestViewCatalogue::adjustmentsAreSound()
{
    // Known check names, against which ConstraintWithCheck steps are matched.
    std::set<std::string_view> checks(KvViewCheckNames().begin(), KvViewCheckNames().end());
    for (const KvViewEntry *entry : KvViewCatalogue()) {
        for (size_t p = 0; p < entry->pages.size(); ++p) {
            const KvViewPage &page = entry->pages[p];
            const int count = KvPageRowCount(page);
            for (const KvViewAdjustment &step : page.adjustments) {
                // Each case checks only the fields its step uses.
                const QByteArray at = where(*entry, p) + " step " + QByteArray::number(int(step.step));
                switch (step.step) {
                case KvViewStep::Constraint:
                case KvViewStep::ConstraintWithCheck: {
                    QVERIFY2(step.row >= 0 && step.row < count && step.text, at);
                    // A constraint goes to an edit: never to an editable row with options.
                    const KvSNMPVarDesc &row = page.rows[step.row];
                    // A row that is both writable and has options gets no constraint.
                    QVERIFY2(!(row.options && (row.access & KvAccess::writeonly)), at);
                    try {
                        // A composite constraint text is split into pieces and each piece is
                        // parsed; a parse error becomes a test failure naming the step text and
                        // the parser's message.
                        for (const std::string &piece : KvConstraintItem::SplitComposite(step.text))
                            KvConstraintItem::Parse(piece);
                    } catch (const KvException &e) {
                        QFAIL(at + ": " + step.text + ": " + e.what());
                    }
                    if (step.step == KvViewStep::ConstraintWithCheck)
                        QVERIFY2(step.check && checks.count(step.check), at);
                    break;
                }
                case KvViewStep::BitEditor:
                    QVERIFY2(step.row >= 0 && step.row < count && !page.rows[step.row].options, at);
                    QVERIFY2(step.value > 0 && step.value2 > 0, at);
                    break;
                // RowAccess needs a positive value and then, through the fall-through, a row in
                // range, as HideRow and MayStayEmpty do.
                case KvViewStep::RowAccess:
                    QVERIFY2(step.value > 0, at);
                    [[fallthrough]];
                case KvViewStep::HideRow:
                case KvViewStep::MayStayEmpty:
                    QVERIFY2(step.row >= 0 && step.row < count, at);
                    break;
                case KvViewStep::NoEditButton:
                case KvViewStep::EditButtonHidden:
                // These steps are allowed on list forms only.
                case KvViewStep::ColumnsFromRows:
                    QVERIFY2(page.form == KvViewForm::List, at);
                    break;
                case KvViewStep::Timeout:
                case KvViewStep::ValueWidth:
                    QVERIFY2(step.value > 0, at);
                    break;
                // Uses no field, so there is nothing to check.
                case KvViewStep::SynchronousReads:
                    break;
                case KvViewStep::AddDialogRows:
                    // An add dialog needs a list page with a row-status row; row and value bound a
                    // range inside the page, so a range of 3 to 7 needs at least 8 rows.
                    QVERIFY2(page.form == KvViewForm::List && page.statusRow >= 0, at);
                    QVERIFY2(step.row >= 0 && step.row <= step.value && step.value < count, at);
                    // Every hidden row the step names must exist on the page.
                    for (int row : KvHiddenAddRows(step))
                        QVERIFY2(row < count, at);
                    break;
                }
            }
        }
    }
}

namespace {

// Fixture entry kept apart from the real catalogue: an editor page and a list page carrying many
// adjustment kinds. The option list ends at the {0, nullptr} row.
const KvOptionRow colourRows[] = {{1, "red"}, {2, "green"}, {0, nullptr}};
const KvOptionList colours(colourRows);
constexpr KvSNMPVarDesc globalRows[] = {
    KvRow("1.3.6.1.4.1.32473.99.1", "State", KvSyntax::integer, KvAccess::readwrite, &colours),
    KvRow("1.3.6.1.4.1.32473.99.2", "Name", KvSyntax::displaystr, KvAccess::readwrite),
    KvEndRows(),
};
constexpr KvSNMPVarDesc portRows[] = {
    KvIndexRow("Unit", KvSyntax::integer),
    KvRow("1.3.6.1.4.1.32473.99.3.1.1", "Port", KvSyntax::integer, KvAccess::notaccess),
    KvRow("1.3.6.1.4.1.32473.99.3.1.2", "Members", KvSyntax::bitlist, KvAccess::readwrite),
    KvRow("1.3.6.1.4.1.32473.99.3.1.3", "Status", KvSyntax::integer, KvAccess::readwrite,
          &KvViewOptionSets::E),
    KvEndRows(),
};
constexpr KvViewAdjustment globalSteps[] = {KvSyncStep(), KvConstraintStep(1, "%s{l8}"), KvValueWidthStep(150)};
constexpr KvViewAdjustment portSteps[] = {
    KvRowAccessStep(1, KvAccess::readonly), KvBitsStep(2, 12, 26), KvCheckStep(1, "%i{Z}", "Sixty"),
    KvTimeoutStep(800), KvNoEditStep(), KvEditHiddenStep(), KvHideRowStep(2), KvMayStayEmptyStep(2),
    KvColumnsFromRowsStep(),
};
// The list page has two index rows and uses row 3 as its row status, which describe prints as
// "addrow 3" ahead of the page's own steps.
constexpr KvViewPage describedPages[] = {
    KvEditorPage("Global State", globalRows, globalSteps),
    KvListPage("Port Settings", portRows, MVT_UMV, 2, 3, portSteps),
};
// snmpV2c and height belong to the entry: describe prints v2c before the first page's steps and
// height after the last page's steps.
constexpr KvViewEntry described{.path = "Test > Described", .title = "Described: ", .paged = true,
                                .pages = describedPages, .snmpV2c = true, .height = 450};

} // namespace

// The description names every fact of an entry, in the order applied; over the
// catalogue it has one line per page, adjustment and row.
void TestViewCatalogue::describe()
{
    QCOMPARE(QString::fromStdString(KvDescribeView(described)),
             "title\tDescribed: \n"
             "form\tpages\n"
             "page\teditor\tGlobal State\n"
             "adjust\tv2c\n"
             "adjust\tsync\n"
             "adjust\tconstraint\t1\t%s{l8}\n"
             "adjust\twidth\t150\n"
             "table\t0\t0\t2\n"
             "row\t0\t1.3.6.1.4.1.32473.99.1\tState\t2\t6\t1=red\t2=green\n"
             "row\t1\t1.3.6.1.4.1.32473.99.2\tName\t76\t6\n"
             "page\tlist\tPort Settings\n"
             "adjust\taddrow\t3\n"
             "adjust\trowaccess\t1\t2\n"
             "adjust\tbits\t2\t12\t26\n"
             "adjust\tcheck\t1\t%i{Z}\tSixty\n"
             "adjust\ttimeout\t800\n"
             "adjust\tnoedit\n"
             "adjust\tedithidden\n"
             "adjust\thiderow\t2\n"
             "adjust\tmaystayempty\t2\n"
             "adjust\tcolumnsfromrows\n"
             "adjust\theight\t450\n"
             "table\t3\t2\t4\n"
             "row\t0\t\tUnit\t2\t1\n"
             "row\t1\t1.3.6.1.4.1.32473.99.3.1.1\tPort\t2\t1\n"
             "row\t2\t1.3.6.1.4.1.32473.99.3.1.2\tMembers\t78\t6\n"
             "row\t3\t1.3.6.1.4.1.32473.99.3.1.3\tStatus\t2\t6\t1=active\t4=createAndGo\t6=destroy\n");

    // An add dialog step names its unchecked range and its hidden rows.
    static constexpr KvViewAdjustment addSteps[] = {KvAddDialogStep(3, 7, 4, 5, 6)};
    static constexpr KvViewPage addPage[] = {KvListPage(portRows, MVT_UMV, 2, 3, addSteps)};
    const KvViewEntry adding{.path = "Test > Adding", .title = "Adding", .pages = addPage};
    QVERIFY(QString::fromStdString(KvDescribeView(adding)).contains("adjust\tadddialog\t3\t7\t4\t5\t6\n"));

    // qsxctl describe names no agent; an unknown path is a usage error as with view.
    for (const QStringList &arguments : {QStringList{"describe", "Basic Configuration > Nothing"},
                                         QStringList{"describe"}}) {
        QProcess qsxctl;
        // Run from the build tree through KvTestPaths; a usage error exits with code 2 and writes
        // only to standard error.
        qsxctl.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")), arguments);
        QVERIFY(qsxctl.waitForFinished(30000));
        QCOMPARE(qsxctl.exitCode(), 2);
        QCOMPARE(qsxctl.readAllStandardOutput(), QByteArray());
        QCOMPARE(QString::fromUtf8(qsxctl.readAllStandardError()),
                 arguments.size() == 2
                     ? "qsxctl: no view \"Basic Configuration > Nothing\" (see 'qsxctl views')\n"
                       "Try 'qsxctl --help'.\n"
                     : "qsxctl: describe takes one view path (see 'qsxctl views')\nTry 'qsxctl --help'.\n");
    }

    // Checks every real entry by counting lines per kind, the first tab-separated field of each
    // line.
    for (const KvViewEntry *entry : KvViewCatalogue()) {
        const QStringList lines = QString::fromStdString(KvDescribeView(*entry)).split('\n', Qt::SkipEmptyParts);
        std::map<QString, int> kinds;
        for (const QString &line : lines)
            ++kinds[line.section('\t', 0, 0)];
        int rows = 0;
        // Entry-level lines are v2c when snmpV2c is set and height when height is positive; each
        // page adds its steps, plus one addrow line when it has a row status.
        int adjustments = int(entry->snmpV2c) + int(entry->height > 0);
        for (const KvViewPage &page : entry->pages) {
            rows += KvPageRowCount(page);
            adjustments += int(page.adjustments.size()) + int(page.statusRow >= 0);
        }
        QCOMPARE(lines.value(0), "title\t" + QString(entry->title));
        QCOMPARE(kinds["page"], int(entry->pages.size()));
        QCOMPARE(kinds["table"], int(entry->pages.size()));
        QCOMPARE(kinds["row"], rows);
        QCOMPARE(kinds["adjust"], adjustments);
        // The title and form lines, a page and a table line per page, then rows and adjustments.
        // For the fixture above: 2 + 2 × 2 + 6 rows + 15 adjustments = 27 lines.
        QCOMPARE(int(lines.size()), 2 + 2 * int(entry->pages.size()) + rows + adjustments);
    }
}

// qsxctl describe of a few entries of the catalogue, written out: an editor
// with a constraint, and a list that adds and deletes through its row status.
void TestViewCatalogue::describeEntries_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("text");
    QTest::newRow("editor") << "Basic Configuration > Agent Management > Basic Management"
                            << "title\tBasic Management\n"
                               "form\teditor\n"
                               "page\teditor\t\n"
                               "adjust\tconstraint\t4\t%i{n1x65535l5}\n"
                               "adjust\ttimeout\t300\n"
                               "table\t0\t0\t5\n"
                               "row\t0\t1.3.6.1.4.1.32473.12.1.2.4\tRS232 Port\t2\t2\t2=console\n"
                               "row\t1\t1.3.6.1.4.1.32473.12.1.2.3\tSystem Reset\t2\t6\t3=warm-start\t4=no-reset\n"
                               "row\t2\t1.3.6.1.4.1.32473.12.1.2.6\tSave\t2\t6\t1=other\t2=cfg-id1\t3=cfg-id2\t4=log"
                               "\t5=all\n"
                               "row\t3\t1.3.6.1.4.1.32473.12.1.3.3\tGet IP From\t2\t6\t2=disabled\t3=bootp\t4=dhcp\n"
                               "row\t4\t1.3.6.1.4.1.32473.12.1.3.5\tIP Auto Configuration Timeout (1-65535)\t2\t6\n";
    // Row Status gives the addrow 3 line. Rows print in descriptor order, which here differs from
    // OID order (…1.4 before …1.3).
    QTest::newRow("list") << "Basic Configuration > Agent Management > Trusted Host > Trusted Host Table"
                          << "title\tTrusted Host Table\n"
                             "form\tlist\n"
                             "page\tlist\t\n"
                             "adjust\taddrow\t3\n"
                             "adjust\tnoedit\n"
                             "table\t3\t1\t4\n"
                             "row\t0\t1.3.6.1.4.1.32473.12.1.2.10.1.1.1\tIndex\t2\t1\n"
                             "row\t1\t1.3.6.1.4.1.32473.12.1.2.10.1.1.2\tIP Address\t64\t6\n"
                             "row\t2\t1.3.6.1.4.1.32473.12.1.2.10.1.1.4\tSubnet Mask\t64\t6\n"
                             "row\t3\t1.3.6.1.4.1.32473.12.1.2.10.1.1.3\tRow Status\t2\t6\t1=active\t2=notInService"
                             "\t3=notReady\t4=createAndGo\t5=createAndWait\t6=destroy\n";
}

void TestViewCatalogue::describeEntries()
{
    QFETCH(QString, path);
    QFETCH(QString, text);
    QProcess qsxctl;
    // describe needs no agent address.
    qsxctl.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")), {"describe", path});
    QVERIFY(qsxctl.waitForFinished(30000));
    QCOMPARE(qsxctl.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(qsxctl.readAllStandardOutput()), text);
}

// The header qsxctl view prints for a few lists of the catalogue, written
// out: a plain list, row order with the last two columns left out (they
// take no room), index rows without an object of their own, the second
// page of a paged view with its profile number read as a column.
void TestViewCatalogue::listHeaders_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("page");   // the page's caption line, empty for a view without pages
    QTest::addColumn<QString>("header");
    QTest::newRow("plain") << "Basic Configuration > Agent Management > Trusted Host > Trusted Host Table" << ""
                           << "Index\tIP Address\tSubnet Mask\tRow Status";
    QTest::newRow("columns from rows") << "Layer 2 > Multicast Filter > Port Table" << ""
                                       << "GroupPort Index\tProfile Add Or Delete State";
    QTest::newRow("index rows without object")
        << "Layer 2 > CFM > MA > Component Table" << ""
        << "Component ID\tMD Index\tMA Index\tPrimary VLAN ID\tMIP Creation\tSender ID TLV"
           "\tNumber Of VIDs(Only Support one VLAN)\tRow Status";
    QTest::newRow("second page") << "Layer 2 > ACL > Packet Content Mask" << "[Packet Content Offsets]"
                                 << "Profile ID\tOffsets Number\tReference\tValue\tMask\tRow Status";
}

void TestViewCatalogue::listHeaders()
{
    QFETCH(QString, path);
    QFETCH(QString, page);
    QFETCH(QString, header);
    QsxSim sim;
    QVERIFY2(sim.start(), qPrintable(sim.lastError()));
    QProcess qsxctl;
    qsxctl.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")),
                 {"-v", "2c", QStringLiteral("127.0.0.1:%1").arg(sim.port()), "view", path});
    QVERIFY(qsxctl.waitForFinished(30000));
    QCOMPARE(qsxctl.exitCode(), 0);
    const QStringList lines = QString::fromUtf8(qsxctl.readAllStandardOutput()).split('\n');
    // With no caption the header is the first line (at = 0); otherwise it is the line after the
    // caption.
    const int caption = page.isEmpty() ? -1 : int(lines.indexOf(page));
    QVERIFY2(page.isEmpty() || caption >= 0, qPrintable(page));
    const int at = caption + 1;
    QVERIFY(at < lines.size());
    QCOMPARE(lines[at], header);
    QCOMPARE(sim.stop(), 0);
}

// Every view of the catalogue, read from the simulated switch by qsxctl's
// view command (after its describe command shows the same entry): the lines are the rows and columns the view shows, every
// object answers with a value of its syntax, and enumerations answer with
// one of their labels. Lists need at least one row in the simulator's data.
void TestViewCatalogue::everyViewReadsFromTheSwitch()
{
    QsxSim sim;
    QVERIFY2(sim.start(), qPrintable(sim.lastError()));
    // One simulator serves the whole sweep; each view starts its own qsxctl process.
    const QString agent = QStringLiteral("127.0.0.1:%1").arg(sim.port());
    for (const KvViewEntry *entry : KvViewCatalogue()) {
        // qsxctl is built from the same catalogue as this test.
        // (describeEntries checks its whole text for a few entries.)
        QProcess describe;
        describe.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")), {"describe", QString(entry->path)});
        QVERIFY2(describe.waitForFinished(30000), entry->path);
        QCOMPARE(describe.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(describe.readAllStandardOutput()).section('\n', 0, 0),
                 "title\t" + QString(entry->title));

        QProcess qsxctl;
        qsxctl.start(KvTestPaths::program(QStringLiteral("cli/qsxctl")),
                     {"-v", "2c", agent, "view", QString(entry->path)});
        QVERIFY2(qsxctl.waitForFinished(30000), entry->path);
        const QString errors = QString::fromUtf8(qsxctl.readAllStandardError()).trimmed();
        QVERIFY2(qsxctl.exitCode() == 0 && errors.isEmpty(), qPrintable(entry->path + (": " + errors)));
        QStringList lines = QString::fromUtf8(qsxctl.readAllStandardOutput()).split('\n');
        // The output ends with a newline, so the last piece of the split is empty and is dropped.
        QCOMPARE(lines.takeLast(), QString());

        for (size_t p = 0; p < entry->pages.size(); ++p) {
            const KvViewPage &page = entry->pages[p];
            const QByteArray at = where(*entry, p);
            if (entry->paged)
                QCOMPARE(lines.isEmpty() ? QString() : lines.takeFirst(), '[' + QString(page.caption) + ']');
            KvSNMPRequest request;
            // Builds the request the view itself uses, so the rows flagged hidden or invalid here
            // are the ones qsxctl leaves out.
            KvLoadViewPage(request, page);
            const KvSNMPVarList &list = request.variables;
            auto checkValue = [&](int i, const QString &text) {
                const QByteArray cell = at + " " + list.Row(i).label.c_str() + ": " + text.toUtf8();
                // Rejects the placeholder texts for a missing value or an unfinished read; a row
                // with options must show one of its labels.
                QVERIFY2(text != KvNullText && text != KvNotDoneText, cell);
                if (list.Row(i).options)
                    QVERIFY2(list.Row(i).options->IndexOfLabel(text.toStdString()) >= 0, cell);
            };
            if (page.form == KvViewForm::Editor) {
                for (int i = 0; i < list.Count(); ++i) {
                    // Rows flagged hidden or invalid print no line.
                    if (list.Row(i).access & (KvAccess::hidden | KvAccess::invalid))
                        continue;
                    QVERIFY2(!lines.isEmpty(), at);
                    const QStringList fields = lines.takeFirst().split('\t');
                    QCOMPARE(fields.size(), 2);
                    QCOMPARE(fields[0], QString::fromStdString(list.Row(i).label));
                    checkValue(i, fields[1]);
                    // A QVERIFY2 inside checkValue leaves only the lambda, so the failure is
                    // checked here to stop at the first bad cell.
                    if (QTest::currentTestFailed())
                        return;
                }
                continue;
            }
            // The header names rows of the page, each once (listHeaders checks
            // the whole header of a few lists); the cells are their values.
            std::vector<int> shown;
            const QStringList header = lines.isEmpty() ? QStringList() : lines.takeFirst().split('\t');
            for (const QString &label : header) {
                int variable = -1;
                // A label may name several rows; each column takes the first unused row with that
                // label, so repeated labels map to distinct rows in order.
                for (int i = 0; i < list.Count() && variable < 0; ++i)
                    if (QString::fromStdString(list.Row(i).label) == label
                        && std::find(shown.begin(), shown.end(), i) == shown.end())
                        variable = i;
                QVERIFY2(variable >= 0, at + ": no row for the column " + label.toUtf8());
                shown.push_back(variable);
            }
            int rows = 0;
            // Data rows run until the output ends or, on a paged view, until the next page's
            // caption.
            while (!lines.isEmpty() && !(entry->paged && lines.first().startsWith('['))) {
                const QStringList cells = lines.takeFirst().split('\t');
                QCOMPARE(cells.size(), int(shown.size()));
                for (size_t c = 0; c < shown.size(); ++c)
                    checkValue(shown[c], cells[int(c)]);
                if (QTest::currentTestFailed())
                    return;
                ++rows;
            }
            // A list with no data rows would check nothing, so the simulator's data must fill
            // every list.
            QVERIFY2(rows > 0, at + ": no row in the simulator's data");
        }
        // Every line of output must belong to some page.
        QVERIFY2(lines.isEmpty(), entry->path);
    }
    QCOMPARE(sim.stop(), 0);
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
    // The caption joins the entry's title and the agent address with a colon and a space. The
    // second row's title, by its name, already ends in a colon, yet the expected caption has only
    // one.
    QCOMPARE(QString::fromStdString(KvViewCaption(*KvFindView(path.toStdString()), "10.1.2.3")), caption);
}

void TestViewCatalogue::listing()
{
    KvMenuAvailability availability;
    // Only the Refresh command and the About dialog are available; viewers are available as a
    // whole.
    availability.commands = {"Refresh"};
    availability.dialogs = {"TAboutForm"};
    availability.viewers = true;
    // One line per menu leaf: path, kind letter, target, then enabled or disabled.
    const QStringList lines = QString::fromStdString(KvMenuListing(availability)).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), int(KvMainMenuLeaves().size()));
    QCOMPARE(lines.first(), "Basic Configuration > Device Management > Alarm Link Settings\tV\t\tenabled");
    QVERIFY(lines.contains("Basic Configuration > Agent Management > Basic Management\tV\t\tenabled"));
    QVERIFY(lines.contains("Basic Configuration > MIB II > IF Table\tT\t/TMIB_IFTable\tenabled"));
    QVERIFY(lines.contains("Basic Configuration > Time Management > Current Time\tD\tTCurrentTimeForm\tdisabled"));
    QVERIFY(lines.contains("Help > About\tD\tTAboutForm\tenabled"));
    // Reboot is a command not in availability.commands, so it is disabled; command and view lines
    // print an empty target.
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
    // Port lists are bitmaps in which the high bit of the first octet is port 1. EA is 1110 1010,
    // giving ports 1, 2, 3, 5 and 7, printed as ranges followed by the hex in brackets.
    QTest::newRow("ranges") << "EA" << "1-3,5,7[EA]";
    QTest::newRow("run to the end") << "E3" << "1-3,7-8[E3]";
    // 0001 sets only the last bit of the second octet, port 16; 01C0 is 0000 0001 1100 0000, ports
    // 8 to 10.
    QTest::newRow("last bit only") << "0001" << "16[0001]";
    // A value with no set bit prints 0, and so does an empty value.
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
