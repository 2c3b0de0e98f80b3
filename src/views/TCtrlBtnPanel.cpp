/*
 * Builds the fixed-width column of labels and command buttons that a view panel puts beside its
 * content. The constructor creates the controls and records them in m_controls in stacking order,
 * names them, and tries to swap captions for pictures from the current directory. It then hides
 * Add, Delete and Stop and lays the column out. Layout and SetShown restack the column as controls
 * are shown or hidden.
 */
#include "views/TCtrlBtnPanel.h"

#include "views/KvPanelControls.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Every button's fixed height; LoadPictures also caps icon height 4 pixels below it.
constexpr int ButtonHeight = 25;

QPushButton *makeButton(QWidget *parent, const char *caption)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setFixedHeight(ButtonHeight);
    // With autoDefault off, a focused button does not become a dialog's default button.
    button->setAutoDefault(false);
    return button;
}

} // namespace
TCtrlBtnPanel::TCtrlBtnPanel(QWidget *owner)
    : QWidget(owner)
{
    countBox = new QLabel(QStringLiteral("0"), this);
    countBox->setAlignment(Qt::AlignCenter);
    countBox->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    countBox->setFixedHeight(21);
    samplesLabel = new QLabel(QStringLiteral("Samples"), this);
    samplesLabel->setAlignment(Qt::AlignCenter);
    refreshButton = makeButton(this, "Refresh");
    editButton = makeButton(this, "Edit");
    setButton = makeButton(this, "Set Checked");
    addButton = makeButton(this, "Add");
    deleteButton = makeButton(this, "Delete");
    checkAllButton = makeButton(this, "Check All");
    clearChecksButton = makeButton(this, "Clear Checks");
    stopButton = makeButton(this, "Stop");
    closeButton = makeButton(this, "Close");
    spareLabel = new QLabel(this);
    spareLabel->hide();
    // Layout stacks controls from top to bottom in this order.
    m_controls = {countBox, samplesLabel, refreshButton, editButton, setButton, addButton, deleteButton,
                  checkAllButton, clearChecksButton, stopButton, closeButton, spareLabel};
    refreshButton->setObjectName(QStringLiteral("Refresh"));
    editButton->setObjectName(QStringLiteral("Edit"));
    setButton->setObjectName(QStringLiteral("Set"));
    addButton->setObjectName(QStringLiteral("Add"));
    deleteButton->setObjectName(QStringLiteral("Delete"));
    checkAllButton->setObjectName(QStringLiteral("CheckAll"));
    clearChecksButton->setObjectName(QStringLiteral("ClearChecks"));
    stopButton->setObjectName(QStringLiteral("Stop"));
    closeButton->setObjectName(QStringLiteral("Close"));
    countBox->setObjectName(QStringLiteral("Count"));
    LoadPictures();
    addButton->hide();
    deleteButton->hide();
    stopButton->hide();
    Layout();
    // Button width plus the left margin on both sides: 2 × 10 + 96 = 116 pixels with the defaults.
    setFixedWidth(2 * leftMargin + ButtonWidth);
}

void TCtrlBtnPanel::LoadPictures()
{
    const std::pair<QPushButton *, const char *> pictures[] = {
        {refreshButton, "Get.bmp"},      {editButton, "Set.bmp"},
        {setButton, "SetCheck.bmp"},     {addButton, "Add.bmp"},
        {deleteButton, "Delete.bmp"},    {checkAllButton, "SelectAll.bmp"},
        {clearChecksButton, "SelectNone.bmp"}, {stopButton, "Stop.bmp"},
        {closeButton, "Close.bmp"},
    };
    // Pictures are looked up in the process's current directory; a missing file leaves that
    // button's caption in place.
    const QDir directory = QDir::current();
    for (const auto &[button, file] : pictures) {
        const QString path = directory.filePath(QString::fromLatin1(file));
        if (!QFileInfo(path).isFile())
            continue;
        const QPixmap picture(path);
        if (picture.isNull())
            return;   // a broken picture: the remaining buttons keep their captions
        button->setText(QString());
        button->setIcon(QIcon(picture));
        // Icons are capped at 88 × 21, 8 and 4 pixels under the button size, and never enlarged.
        button->setIconSize(picture.size().boundedTo(QSize(ButtonWidth - 8, ButtonHeight - 4)));
    }
}

void TCtrlBtnPanel::Layout()
{
    // Hidden controls still get a geometry at the current top but take no space, so a later show
    // needs only another Layout.
    int top = topMargin;
    int closeBottom = top;
    for (QWidget *control : m_controls) {
        const int height = control == samplesLabel || control == spareLabel
            ? control->sizeHint().height() : control->height();
        control->setGeometry(leftMargin, top, ButtonWidth, height);
        if (KvShownFlag(control))
            top += height + 5;
        if (control == closeButton)
            closeBottom = control->y() + height;
    }
    // The panel ends 10 pixels below Close, so controls after Close are not counted in its height.
    setFixedHeight(closeBottom + 10);
}

// Use this rather than setVisible alone, or the stack keeps the gap or overlap until the next
// Layout.
void TCtrlBtnPanel::SetShown(QWidget *control, bool shown)
{
    control->setVisible(shown);
    Layout();
}
