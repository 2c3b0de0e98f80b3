#pragma once

#include <QPushButton>
#include <QWidget>

#include <vector>

class QLabel;

// The column of command buttons at the right of every view.
class TCtrlBtnPanel : public QWidget
{
    Q_OBJECT

public:
    static constexpr int ButtonWidth = 96;

    explicit TCtrlBtnPanel(QWidget *owner);

    // Every control gets the button width and the left margin; visible
    // controls are stacked from the top margin with 5 pixels between them.
    void Layout();
    // Shows or hides a control and lays the panel out again.
    void SetShown(QWidget *control, bool shown);
    const std::vector<QWidget *> &Controls() const { return m_controls; }

    QLabel *countBox;
    QLabel *samplesLabel;
    QPushButton *refreshButton;
    QPushButton *editButton;
    QPushButton *setButton;
    QPushButton *addButton;
    QPushButton *deleteButton;
    QPushButton *checkAllButton;
    QPushButton *clearChecksButton;
    QPushButton *stopButton;
    QPushButton *closeButton;
    QLabel *spareLabel;
    int leftMargin = 10;
    int topMargin = 10;

private:
    void LoadPictures();
    std::vector<QWidget *> m_controls;
};
