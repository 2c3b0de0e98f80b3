/*
 * Builds a status bar of sunken labels, one per width entry, kept in order so Panel(i) returns the
 * i-th; positive widths are fixed, and the others stretch over the room left.
 */
#include "binding/KvStatusPanels.h"

#include <QLabel>

KvStatusPanels::KvStatusPanels(const std::vector<int> &widths, QWidget *parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(false);
    for (int width : widths) {
        auto *label = new QLabel(this);
        label->setFrameShape(QFrame::Panel);
        label->setFrameShadow(QFrame::Sunken);
        if (width > 0) {
            label->setFixedWidth(width);
            addWidget(label);
        } else {
            addWidget(label, 1);
        }
        m_panels.push_back(label);
    }
}

QLabel *KvStatusPanels::Panel(int index) const
{
    // Range-checked, so any bad index gives null.
    if (index < 0 || index >= PanelCount())
        return nullptr;
    return m_panels[static_cast<size_t>(index)];
}
