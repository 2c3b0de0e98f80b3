#pragma once

#include <QLineEdit>
#include <QPointer>
#include <QStringList>

class QAction;
class QListWidget;
class QMenuBar;

// The search field at the end of the main menu bar. Typing any part of a
// menu path lists the matching entries with their full paths (best first,
// KvSearchMenu); Up and Down choose, Enter or a click opens the entry by
// triggering its menu action, exactly as the menu would. Entries the menu
// has disabled (an entry, or a menu above it) are listed greyed and cannot
// be opened. Escape closes the list.
class TMenuSearchField : public QLineEdit
{
    Q_OBJECT

public:
    static constexpr int FieldWidth = 96;

    explicit TMenuSearchField(QMenuBar *bar, QWidget *parent = nullptr);
    ~TMenuSearchField() override;

    // The list below the field (a tool window that never takes the focus).
    QListWidget *Results() const { return m_results; }
    // The paths listed now, in order.
    QStringList ResultPaths() const;
    // Whether the listed entry in row can be opened now.
    bool ResultEnabled(int row) const;
    // Opens the entry of row as a click on its menu item would; false (and
    // nothing happens) for a disabled entry or a row outside the list.
    bool OpenResult(int row);
    // Focuses the field with its text selected (Ctrl+K).
    void Activate();
    // The menu bar gives its corner widget the width of its size hint.
    QSize sizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void UpdateResults(const QString &text);
    void MoveCurrent(int step);
    void PlaceResults();
    void HideResults();

    QPointer<QMenuBar> m_bar;
    QListWidget *m_results = nullptr;
};
