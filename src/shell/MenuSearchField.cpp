/*
 * A line edit that searches the main menu: each user edit asks KvSearchMenu for matching entries
 * and fills a separate, frameless list window with their paths. Rows whose menu action is not
 * reachable at that moment are greyed. Keys stay with the field: Up and Down move the list's
 * current row past greyed rows, and Enter or a click finds the action again by its path in the
 * menu bar and triggers it. The list hangs below the field, right edges aligned. It hides when the
 * text empties, on Escape, after the field loses focus, or when an entry opens. The field owns the
 * parentless list and deletes it.
 */
#include "shell/MenuSearchField.h"

#include "shell/MainMenuBuilder.h"
#include "views/catalogue/KvMainMenu.h"
#include "views/catalogue/KvMenuSearch.h"

#include <QAction>
#include <QKeyEvent>
#include <QListWidget>
#include <QMenuBar>
#include <QTimer>

namespace {

// Each item keeps its path under this role as well as in its text, and ResultPaths and OpenResult
// read the path from here.
constexpr int kPathRole = Qt::UserRole;
// The list is at most this many rows high; more matches scroll. With 20 matches and 18-pixel rows
// it is 12 * 18 plus two frame widths high.
constexpr int kMaxShownRows = 12;

} // namespace

TMenuSearchField::TMenuSearchField(QMenuBar *bar, QWidget *parent)
    : QLineEdit(parent)
    , m_bar(bar)
{
    setObjectName(QStringLiteral("MenuSearch"));
    setPlaceholderText(QStringLiteral("Find (Ctrl+K)"));
    // Narrow enough that every menu of the bar, "Refresh" too, stays in sight.
    setFixedWidth(FieldWidth);
    setToolTip(QStringLiteral("Find a menu entry by any part of its path (Ctrl+K)"));

    // Made without a parent so that it can be a top-level window; the destructor deletes it for
    // that reason.
    m_results = new QListWidget;
    m_results->setObjectName(QStringLiteral("MenuSearchResults"));
    // These flags and the attribute keep the keyboard focus in the field while the list is shown,
    // so typing goes on and keyPressEvent steers the list.
    m_results->setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint
                              | Qt::WindowDoesNotAcceptFocus);
    m_results->setAttribute(Qt::WA_ShowWithoutActivating);
    m_results->setFocusPolicy(Qt::NoFocus);
    m_results->setUniformItemSizes(true);
    m_results->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(m_results, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *item) { OpenResult(m_results->row(item)); });
    // textEdited fires only on the user's edits, not on clear() or setText(), so clearing after an
    // opened entry does not rebuild the list; textChanged below still sees the empty text and
    // hides it.
    connect(this, &QLineEdit::textEdited, this, &TMenuSearchField::UpdateResults);
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (text.isEmpty())
            HideResults();
    });
}

TMenuSearchField::~TMenuSearchField()
{
    delete m_results;
}

QStringList TMenuSearchField::ResultPaths() const
{
    QStringList paths;
    for (int row = 0; row < m_results->count(); ++row)
        paths << m_results->item(row)->data(kPathRole).toString();
    return paths;
}

bool TMenuSearchField::ResultEnabled(int row) const
{
    const QListWidgetItem *item = m_results->item(row);
    // A row outside the list has no item and gives false; this covers -1, the current row when
    // nothing is chosen.
    return item && (item->flags() & Qt::ItemIsEnabled);
}

void TMenuSearchField::UpdateResults(const QString &text)
{
    m_results->clear();
    // Once the menu bar is destroyed the QPointer reads null, and the list is only emptied.
    if (!m_bar)
        return;
    // Rows come in the order KvSearchMenu returns the matches.
    for (const KvMenuMatch &match : KvSearchMenu(text.toStdString())) {
        const QString path = QString::fromStdString(match.leaf->path);
        auto *item = new QListWidgetItem(path, m_results);
        item->setData(kPathRole, path);
        item->setToolTip(path);
        // The menu's own enabling at this moment: the entry and every menu above it.
        if (!KvMenuActionReachable(KvFindMenuAction(m_bar, path)))
            item->setFlags(item->flags() & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable));
    }
    if (m_results->count() == 0) {
        HideResults();
        return;
    }
    // Resetting to -1 makes MoveCurrent(1) start at row 0, so the first enabled row becomes
    // current; if every row is greyed, no row is current.
    m_results->setCurrentRow(-1);
    MoveCurrent(1);
    PlaceResults();
}

// Moves the chosen row by step, over disabled rows.
void TMenuSearchField::MoveCurrent(int step)
{
    const int count = m_results->count();
    // Stops at either end without wrapping: from row 0 with step -1 the loop starts at -1, ends at
    // once, and the current row stays.
    for (int row = m_results->currentRow() + step; row >= 0 && row < count; row += step) {
        if (ResultEnabled(row)) {
            m_results->setCurrentRow(row);
            m_results->scrollToItem(m_results->item(row));
            return;
        }
    }
}

void TMenuSearchField::PlaceResults()
{
    int rowHeight = m_results->sizeHintForRow(0);
    // Falls back to the font height plus 4 when the list gives no positive row height.
    if (rowHeight <= 0)
        rowHeight = fontMetrics().height() + 4;
    const int rows = std::min(m_results->count(), kMaxShownRows);
    // At least as wide as the field, else the widest path plus 30, up to 600: field 96 and path
    // 250 give 280; path 700 gives 600.
    const int listWidth = std::max(width(), std::min(m_results->sizeHintForColumn(0) + 30, 600));
    // The field's bottom-right corner in screen coordinates; the list starts there and reaches
    // leftwards by its width.
    const QPoint below = mapToGlobal(QPoint(width(), height()));
    m_results->setGeometry(below.x() - listWidth, below.y(), listWidth,
                           rows * rowHeight + 2 * m_results->frameWidth());
    m_results->show();
}

void TMenuSearchField::HideResults()
{
    m_results->hide();
}

bool TMenuSearchField::OpenResult(int row)
{
    if (!ResultEnabled(row) || !m_bar)
        return false;
    QAction *action = KvFindMenuAction(m_bar, m_results->item(row)->data(kPathRole).toString());
    if (!KvMenuActionReachable(action))
        return false;
    HideResults();
    // clear() also emits textChanged with empty text, which calls HideResults again; that second
    // hide does nothing.
    clear();
    clearFocus();
    // After the list has gone: a view opened from here is modal.
    action->trigger();
    return true;
}

QSize TMenuSearchField::sizeHint() const
{
    return {FieldWidth, QLineEdit::sizeHint().height()};
}

void TMenuSearchField::Activate()
{
    setFocus(Qt::ShortcutFocusReason);
    selectAll();
    // Brings back the list for text kept from an earlier search.
    if (!text().isEmpty())
        UpdateResults(text());
}

void TMenuSearchField::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Down:
        // With the list hidden but text present, Down rebuilds and shows it instead of moving.
        if (m_results->isHidden() && !text().isEmpty())
            UpdateResults(text());
        else
            MoveCurrent(1);
        return;
    case Qt::Key_Up:
        MoveCurrent(-1);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter is taken here even while the list is hidden and never reaches QLineEdit, so
        // returnPressed is not emitted.
        if (m_results->isVisible())
            OpenResult(m_results->currentRow());
        return;
    case Qt::Key_Escape:
        // The first Escape closes the list, the second one leaves the field.
        if (m_results->isVisible())
            HideResults();
        else
            clearFocus();
        return;
    default:
        // Other keys edit the text, and the resulting textEdited rebuilds the list.
        QLineEdit::keyPressEvent(event);
    }
}

void TMenuSearchField::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    // A click into the list arrives after the focus has left.
    QTimer::singleShot(200, this, [this] {
        // If the field has the focus again within 200 ms, for example through Activate, the list
        // stays.
        if (!hasFocus())
            HideResults();
    });
}
