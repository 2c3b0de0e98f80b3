#pragma once

#include <QStatusBar>

#include <vector>

class QLabel;

// A status bar divided into text panels (labels, left to right), as a main
// window or view shows its status texts; panel(i) is a status panel target of
// the request bindings.
class KvStatusPanels : public QStatusBar
{
    Q_OBJECT

public:
    // widths: one entry per panel; 0 lets the panel take the remaining room.
    explicit KvStatusPanels(const std::vector<int> &widths, QWidget *parent = nullptr);

    int PanelCount() const { return static_cast<int>(m_panels.size()); }
    // Null for an index outside the panels.
    QLabel *Panel(int index) const;

private:
    std::vector<QLabel *> m_panels;
};
