#include "views/GUIGenerator.h"

#include "binding/KvControlEvents.h"
#include "binding/KvSNMPListModel.h"
#include "binding/KvSNMPRequest2Edits.h"
#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"
#include "views/GUIWaitingFormUnit.h"
#include "views/KvAddressText.h"
#include "views/catalogue/KvViewRules.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int ButtonHeight = 25;
constexpr int RightSplitterWidth = 3;
constexpr int BottomSplitterHeight = 5;

// A control's own visible and enabled flags, whatever its parents are.
bool shownFlag(const QWidget *w)
{
    return w && !w->isHidden();
}

bool enabledFlag(const QWidget *w)
{
    return w && !w->testAttribute(Qt::WA_Disabled);
}

QPushButton *makeButton(QWidget *parent, const char *caption)
{
    auto *button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setFixedHeight(ButtonHeight);
    button->setAutoDefault(false);
    return button;
}

void showStatusText(QStatusBar *bar, const std::string &text)
{
    if (bar)
        bar->showMessage(QString::fromStdString(text));
}

} // namespace

// ---- TCtrlBtnPanel --------------------------------------------------------------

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
        button->setIconSize(picture.size().boundedTo(QSize(ButtonWidth - 8, ButtonHeight - 4)));
    }
}

void TCtrlBtnPanel::Layout()
{
    int top = topMargin;
    int closeBottom = top;
    for (QWidget *control : m_controls) {
        const int height = control == samplesLabel || control == spareLabel
            ? control->sizeHint().height() : control->height();
        control->setGeometry(leftMargin, top, ButtonWidth, height);
        if (shownFlag(control))
            top += height + 5;
        if (control == closeButton)
            closeBottom = control->y() + height;
    }
    setFixedHeight(closeBottom + 10);
}

void TCtrlBtnPanel::SetShown(QWidget *control, bool shown)
{
    control->setVisible(shown);
    Layout();
}

// ---- TMsgPanel ------------------------------------------------------------------

TMsgPanel::TMsgPanel(QWidget *owner)
    : QWidget(owner)
{
    setFixedHeight(20);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    statusBar = new QStatusBar(this);
    statusBar->setFixedHeight(20);
    statusBar->setSizeGripEnabled(false);
    layout->addWidget(statusBar, 0, Qt::AlignBottom);
}

// ---- TEditsPanel ----------------------------------------------------------------

TEditsPanel::TEditsPanel(QWidget *parent, KvSNMPRequest2Edits *request)
    : QWidget(parent)
    , m_request(request)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_scrollBox = new QScrollArea(this);
    m_scrollBox->setWidgetResizable(false);
    m_scrollBox->setFrameShape(QFrame::NoFrame);
    m_rowArea = new QWidget;
    m_scrollBox->setWidget(m_rowArea);
    layout->addWidget(m_scrollBox);
    m_spareLabel = new QLabel(m_rowArea);
    m_spareLabel->hide();
    if (!request)
        return;

    KvSNMPVarList &list = request->request.variables;
    items.resize(size_t(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        const KvSNMPVarRow &row = list.Row(i);
        sSetComponentsProperties &item = items[size_t(i)];
        const bool editable = list.IsEditable(i);
        item.itemKind = editable ? (row.options ? 3 : 2) : (row.options ? 4 : 1);
        item.constraint = row.syntax == KvSyntax::ipaddress ? "%s{I}" : "%s";

        item.checkBox = new QCheckBox(m_rowArea);
        item.checkBox->setFixedWidth(20);
        item.checkBox->setFocusPolicy(Qt::NoFocus);
        SetKvTag(item.checkBox, i);
        QObject::connect(item.checkBox, &QCheckBox::clicked, this, [this] { UpdateSetButton(); });
        item.label = new QLabel(QString::fromStdString(row.label), m_rowArea);
        SetKvTag(item.label, i);
        if (item.itemKind == 3) {
            auto *combo = new QComboBox(m_rowArea);
            item.valueControl = combo;
            request->BindDropDownList(i, combo);
        } else {
            auto *edit = new QLineEdit(m_rowArea);
            item.valueControl = edit;
            request->BindEdits(i, item.itemKind == 4 ? std::string("%s") : item.constraint, {edit});
            // An address also in its readable form; a read-only value whole.
            QObject::connect(edit, &QLineEdit::textChanged, this,
                             [this, edit, syntax = row.syntax, label = row.label](const QString &text) {
                                 edit->setToolTip(
                                     QString::fromStdString(KvReadableAddress(syntax, label, text.toStdString())));
                                 if (edit->isReadOnly())
                                     FitReadOnlyText(edit);
                             });
        }
        SetKvTag(item.valueControl, i);
    }
    for (int i = 0; i < int(items.size()); ++i) {
        if (RowIsReadOnly(i))
            SetReadOnlyLook(i);
        else
            SetEditableLook(i, defaultChecked);
    }
    LayoutRows();
    for (int i = 0; i < int(items.size()); ++i)
        if (!list.IsEditable(i))
            SetReadOnlyLook(i);
}

// A read-only value is shown from its start and, up to a limit, whole: the
// value width grows to the widest such text.
void TEditsPanel::FitReadOnlyText(QLineEdit *edit)
{
    edit->setCursorPosition(0);
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    const int wanted = edit->fontMetrics().horizontalAdvance(edit->text()) + margins.left() + margins.right()
        + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 8;
    if (wanted <= m_valueWidth || !onValueWidthWanted)
        return;
    const int width = std::min(wanted, MaxFittedValueWidth);
    if (width <= m_valueWidth)
        return;
    QMetaObject::invokeMethod(this, [this, width] {
        if (onValueWidthWanted && width > m_valueWidth)
            onValueWidthWanted(width);
    }, Qt::QueuedConnection);
}

bool TEditsPanel::RowIsReadOnly(int row) const
{
    const KvSNMPVarList &list = m_request->request.variables;
    return !list.IsEditable(row) || list.IsIndexRow(row);
}

void TEditsPanel::SetReadOnlyLook(int row)
{
    sSetComponentsProperties &item = items.at(size_t(row));
    item.checkBox->setEnabled(false);
    item.checkBox->hide();
    item.checkBox->setChecked(false);
    if (auto *edit = qobject_cast<QLineEdit *>(item.valueControl)) {
        edit->setReadOnly(true);
        edit->setFocusPolicy(Qt::NoFocus);
    } else {
        item.valueControl->setEnabled(false);
    }
    QPalette palette = item.valueControl->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, QApplication::palette().color(QPalette::Button));
    item.valueControl->setPalette(palette);
}

void TEditsPanel::SetEditableLook(int row, bool checked)
{
    sSetComponentsProperties &item = items.at(size_t(row));
    item.checkBox->setEnabled(true);
    item.checkBox->show();
    item.checkBox->setChecked(checked);
    if (auto *edit = qobject_cast<QLineEdit *>(item.valueControl)) {
        edit->setReadOnly(item.bitEditor);
        edit->setFocusPolicy(Qt::StrongFocus);
    }
    item.valueControl->setEnabled(true);
    QPalette palette = item.valueControl->palette();
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::Base, Qt::white);
    item.valueControl->setPalette(palette);
}

void TEditsPanel::LayoutRows()
{
    if (!m_request)
        return;
    const KvSNMPVarList &list = m_request->request.variables;
    int widestLabel = 0;
    for (const sSetComponentsProperties &item : items)
        widestLabel = std::max(widestLabel, item.label->sizeHint().width());
    const int checkLeft = 20;
    const int labelLeft = checkLeft + 20 + 5;
    const int valueLeft = labelLeft + widestLabel + 5;
    int top = 20;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < int(items.size()); ++i) {
        sSetComponentsProperties &item = items[size_t(i)];
        if (list.Row(i).access & KvAccess::hidden)
            continue;
        const int height = std::max(21, item.valueControl->sizeHint().height());
        item.valueControl->setGeometry(valueLeft, top, m_valueWidth, height);
        const int checkHeight = item.checkBox->sizeHint().height();
        item.checkBox->setGeometry(checkLeft, top + (height - checkHeight) / 2, 20, checkHeight);
        const QSize labelSize = item.label->sizeHint();
        item.label->setGeometry(labelLeft, top + (height - labelSize.height()) / 2, labelSize.width(),
                                labelSize.height());
        right = std::max(right, valueLeft + m_valueWidth);
        bottom = std::max(bottom, top + height);
        top += height + 5;
    }
    m_rowArea->resize(right + 40, bottom + 40);
    resize(right + 40, bottom + 40);
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel *buttons)
{
    if (!m_request)
        throw KvException("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL.");
    m_setButton = buttons->setButton;
    buttons->countBox->hide();
    buttons->samplesLabel->hide();
    buttons->refreshButton->show();
    buttons->editButton->hide();
    buttons->setButton->show();
    buttons->addButton->hide();
    buttons->deleteButton->hide();
    buttons->checkAllButton->show();
    buttons->clearChecksButton->show();
    buttons->closeButton->show();
    buttons->stopButton->hide();

    bool anyEditable = false;
    for (int i = 0; i < int(items.size()); ++i)
        anyEditable = anyEditable || !RowIsReadOnly(i);
    if (!anyEditable) {
        buttons->setButton->hide();
        buttons->checkAllButton->hide();
        buttons->clearChecksButton->hide();
    } else {
        int enabledBoxes = 0;
        for (const sSetComponentsProperties &item : items)
            enabledBoxes += enabledFlag(item.checkBox) ? 1 : 0;
        if (enabledBoxes <= 1) {
            buttons->checkAllButton->hide();
            buttons->clearChecksButton->hide();
            buttons->setButton->setText(buttons->setButton->icon().isNull() ? QStringLiteral("Set") : QString());
            buttons->setButton->setEnabled(true);
            int checkedShown = 0;
            for (sSetComponentsProperties &item : items) {
                if (shownFlag(item.checkBox) && enabledFlag(item.checkBox))
                    item.checkBox->setChecked(true);
                if (shownFlag(item.checkBox) && item.checkBox->isChecked())
                    ++checkedShown;
            }
            if (checkedShown <= 1)
                for (sSetComponentsProperties &item : items)
                    item.checkBox->hide();
        }
    }
    buttons->Layout();
}

void TEditsPanel::UpdateSetButton()
{
    if (!m_setButton)
        return;
    bool anyChecked = false;
    for (const sSetComponentsProperties &item : items)
        anyChecked = anyChecked || (shownFlag(item.checkBox) && item.checkBox->isChecked());
    m_setButton->setEnabled(anyChecked);
}

void TEditsPanel::AssignOctetItem(int row, int columns, int bitCount)
{
    sSetComponentsProperties &item = items.at(size_t(row));
    if (item.itemKind != 1 && item.itemKind != 2)
        throw KvException("You can only assign Octet Item to a Edit.");
    auto *edit = qobject_cast<QLineEdit *>(item.valueControl);
    item.bitEditor = true;
    item.bitColumns = std::max(1, columns);
    item.bitCount = std::max(0, bitCount);
    edit->setReadOnly(true);
    edit->installEventFilter(this);
}

bool TEditsPanel::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonRelease || event->type() == QEvent::KeyPress) {
        for (int i = 0; i < int(items.size()); ++i) {
            if (items[size_t(i)].valueControl == watched && items[size_t(i)].bitEditor) {
                if (event->type() == QEvent::KeyPress) {
                    const int key = static_cast<QKeyEvent *>(event)->key();
                    if (key == Qt::Key_Tab || key == Qt::Key_Backtab)
                        return false;
                }
                OpenBitEditor(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TEditsPanel::OpenBitEditor(int row)
{
    sSetComponentsProperties &item = items.at(size_t(row));
    auto *edit = qobject_cast<QLineEdit *>(item.valueControl);
    if (!edit || !m_request)
        return;
    try {
        m_request->TakeFromControls(row);
    } catch (const std::exception &) {
    }
    const bool editable = !RowIsReadOnly(row);
    QDialog dialog(window(), Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                                 | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(item.label->text());
    std::vector<QCheckBox *> boxes;
    std::vector<QWidget *> controls;
    std::string positions;
    const int k = item.bitColumns;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < item.bitCount; ++i) {
        auto *label = new QLabel(QString::number(i + 1), &dialog);
        auto *box = new QCheckBox(&dialog);
        box->setFixedWidth(20);
        box->setFocusPolicy(Qt::NoFocus);
        box->setEnabled(editable);
        const int labelHeight = label->sizeHint().height();
        const int boxHeight = box->sizeHint().height();
        const int lineTop = (i / k) * (boxHeight + labelHeight) + 10;
        const int left = (i % k) * 20 + 10;
        label->setGeometry(left, lineTop, 20, labelHeight);
        box->setGeometry(left, lineTop + labelHeight, 20, boxHeight);
        right = std::max(right, left + 20);
        bottom = std::max(bottom, lineTop + labelHeight + boxHeight);
        boxes.push_back(box);
        controls.push_back(box);
        positions += (i ? "," : "") + std::to_string(i);
    }
    try {
        m_request->Unbind(row);
        if (!controls.empty())
            m_request->BindBitControls(row, positions, controls);
        m_request->ShowValues(row);
    } catch (const std::exception &) {
        m_request->request.variables.Row(row).value.clear();
        for (QCheckBox *box : boxes)
            box->setChecked(false);
    }
    const int buttonTop = bottom + 10;
    int left = 10;
    auto place = [&](QPushButton *button) {
        button->setAutoDefault(false);
        button->adjustSize();
        button->move(left, buttonTop);
        left += button->width() + 10;
        return button;
    };
    QPushButton *ok = place(new QPushButton(QStringLiteral("OK"), &dialog));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    if (editable) {
        QPushButton *cancel = place(new QPushButton(QStringLiteral("Cancel"), &dialog));
        QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
        QPushButton *all = place(new QPushButton(QStringLiteral("Check All"), &dialog));
        QObject::connect(all, &QPushButton::clicked, &dialog, [&boxes] {
            for (QCheckBox *box : boxes)
                box->setChecked(true);
        });
        QPushButton *none = place(new QPushButton(QStringLiteral("Clear Checks"), &dialog));
        QObject::connect(none, &QPushButton::clicked, &dialog, [&boxes] {
            for (QCheckBox *box : boxes)
                box->setChecked(false);
        });
    }
    dialog.setFixedSize(std::max(right + 10, left), buttonTop + ok->height() + 10);
    const int result = dialog.exec();
    try {
        if (result == QDialog::Accepted)
            m_request->TakeFromControls(row);
    } catch (const std::exception &) {
    }
    m_request->Unbind(row);
    m_request->BindEdits(row, item.constraint, {edit});
    try {
        m_request->ShowValues(row);
        m_request->TakeFromControls(row);
    } catch (const std::exception &) {
    }
}

void TEditsPanel::HideItem(int row)
{
    sSetComponentsProperties &item = items.at(size_t(row));
    m_request->request.variables.Row(row).access |= KvAccess::hidden;
    item.checkBox->hide();
    item.label->hide();
    item.valueControl->hide();
}

void TEditsPanel::ShowItem(int row)
{
    sSetComponentsProperties &item = items.at(size_t(row));
    m_request->request.variables.Row(row).access &= ~KvAccess::hidden;
    item.checkBox->show();
    item.label->show();
    item.valueControl->show();
}

void TEditsPanel::UncheckItem(int row)
{
    items.at(size_t(row)).checkBox->setChecked(false);
}

void TEditsPanel::ClearValues()
{
    for (int i = 0; i < int(items.size()); ++i) {
        sSetComponentsProperties &item = items[size_t(i)];
        if (auto *edit = qobject_cast<QLineEdit *>(item.valueControl))
            edit->clear();
        else if (auto *combo = qobject_cast<QComboBox *>(item.valueControl))
            combo->setCurrentIndex(-1);
        if (m_request)
            m_request->request.variables.Row(i).value.clear();
    }
}

void TEditsPanel::SetValueWidth(int width)
{
    m_valueWidth = width;
    LayoutRows();
}

void TEditsPanel::ScrollToTop()
{
    m_scrollBox->verticalScrollBar()->setValue(0);
}

// ---- TListTreeView --------------------------------------------------------------

void TListTreeView::setModel(QAbstractItemModel *newModel)
{
    for (const QMetaObject::Connection &connection : m_modelConnections)
        disconnect(connection);
    m_modelConnections.clear();
    QTreeView::setModel(newModel);
    m_widest.clear();
    if (!newModel)
        return;
    m_modelConnections = {
        connect(newModel, &QAbstractItemModel::rowsInserted, this,
                [this](const QModelIndex &, int first, int last) { MeasureRows(first, last); }),
        connect(newModel, &QAbstractItemModel::modelReset, this, [this] { m_widest.clear(); }),
        connect(newModel, &QAbstractItemModel::rowsRemoved, this, [this] {
            if (model() && model()->rowCount() == 0)
                m_widest.clear();
        }),
    };
    MeasureRows(0, newModel->rowCount() - 1);
}

void TListTreeView::MeasureRows(int first, int last)
{
    const QAbstractItemModel *source = model();
    if (!source)
        return;
    const int columns = source->columnCount();
    if (int(m_widest.size()) < columns)
        m_widest.resize(size_t(columns), 0);
    const QFontMetrics metrics(font());
    for (int row = first; row <= last && row < source->rowCount(); ++row)
        for (int c = 0; c < columns; ++c)
            m_widest[size_t(c)] = std::max(m_widest[size_t(c)],
                                           metrics.horizontalAdvance(source->index(row, c).data().toString()));
}

int TListTreeView::MinimumColumnWidth(int column) const
{
    const QAbstractItemModel *source = model();
    if (!source)
        return 0;
    const QString caption = source->headerData(column, Qt::Horizontal).toString();
    int width = std::max(8 * int(caption.size()), header()->sectionSizeHint(column));
    if (column < int(m_widest.size()) && m_widest[size_t(column)] > 0) {
        // The delegate's margins around the text, and the grid line.
        const int margin = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
        width = std::max(width, m_widest[size_t(column)] + margin);
    }
    return width;
}

int TListTreeView::sizeHintForColumn(int column) const
{
    return std::max(QTreeView::sizeHintForColumn(column), MinimumColumnWidth(column));
}

void TListTreeView::FillLastColumn()
{
    if (m_filling || !model())
        return;
    QHeaderView *head = header();
    int last = -1;
    int used = 0;
    for (int visual = 0; visual < head->count(); ++visual) {
        const int logical = head->logicalIndex(visual);
        if (head->isSectionHidden(logical) || head->sectionSize(logical) == 0)
            continue;
        if (last >= 0)
            used += head->sectionSize(last);
        last = logical;
    }
    if (last < 0)
        return;
    const int wanted = std::max(MinimumColumnWidth(last), viewport()->width() - used);
    if (head->sectionSize(last) == wanted)
        return;
    m_filling = true;
    head->resizeSection(last, wanted);
    m_filling = false;
}

void TListTreeView::resizeEvent(QResizeEvent *event)
{
    QTreeView::resizeEvent(event);
    FillLastColumn();
}

// ---- TListViewPanel -------------------------------------------------------------

TListViewPanel::TListViewPanel(QWidget *parent, KvSNMPRequest2Edits *request)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *listView = new TListTreeView(this);
    m_listView = listView;
    m_listView->setObjectName(QStringLiteral("ListView"));
    layout->addWidget(m_listView);
    if (request) {
        request->AttachListView(m_listView, false);
        m_listModel = request->ListModel();
    }
    // Columns fit their widest cell: the last one too (it fills the rest).
    m_listView->header()->setStretchLastSection(false);
    if (m_listModel) {
        // After the model's own sizing of a batch: no column below its minimum.
        connect(m_listModel, &KvSNMPListModel::RowsFlushed, this, [this, listView](bool first) {
            QHeaderView *header = listView->header();
            for (int c = 0; c < header->count(); ++c)
                if (!header->isSectionHidden(c) && header->sectionSize(c) > 0)
                    header->resizeSection(c, std::max(header->sectionSize(c), listView->MinimumColumnWidth(c)));
            listView->FillLastColumn();
            if (first)
                WidenToColumns();
        });
    }
    connect(m_listView->header(), &QHeaderView::sectionResized, listView, [listView] { listView->FillLastColumn(); });
    int width = 2 * m_listView->frameWidth();
    for (int c = 0; m_listModel && c < m_listModel->columnCount(); ++c)
        width += 8 * int(m_listModel->headerData(c, Qt::Horizontal).toString().size());
    resize(std::min(width, 450), 350);
}

// After the first rows: the window grows (up to the width a view form may
// have) until every column is in sight, never narrower than it opened.
void TListViewPanel::WidenToColumns()
{
    auto *view = static_cast<TListTreeView *>(m_listView);
    QHeaderView *header = view->header();
    int needed = 0;
    int last = -1;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (header->isSectionHidden(logical) || header->sectionSize(logical) == 0)
            continue;
        if (last >= 0)
            needed += header->sectionSize(last);
        last = logical;
    }
    if (last < 0)
        return;
    needed += view->MinimumColumnWidth(last);
    if (view->verticalScrollBar()->isVisible() || view->model()->rowCount() * view->sizeHintForRow(0)
                                                     > view->viewport()->height())
        needed += view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, view);
    const int missing = needed - view->viewport()->width();
    QWidget *top = window();
    if (missing <= 0 || !top || top == this)
        return;
    const int width = std::min(top->width() + missing, std::max(top->width(), MaxWindowWidth));
    if (width > top->width())
        top->resize(width, top->height());
}

void TListViewPanel::ArrangeCtrlBtn(TCtrlBtnPanel *buttons)
{
    buttons->countBox->show();
    buttons->samplesLabel->show();
    buttons->refreshButton->show();
    buttons->editButton->show();
    buttons->editButton->setEnabled(false);
    buttons->deleteButton->setEnabled(false);
    buttons->setButton->hide();
    buttons->addButton->setVisible(!addStatusText.empty());
    buttons->deleteButton->setVisible(!deleteStatusText.empty());
    buttons->checkAllButton->hide();
    buttons->clearChecksButton->hide();
    buttons->stopButton->hide();
    buttons->closeButton->show();
    buttons->Layout();
}

// ---- TSNMPPanel -----------------------------------------------------------------

TSNMPPanel::TSNMPPanel(QWidget *owner, TSNMPPanel *borrow, KvSNMPRequest2Edits *request)
    : QWidget(owner)
    , m_request(request)
{
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    outer->addLayout(row, 1);

    if (borrow) {
        m_statusBar = borrow->StatusBar();
    } else {
        m_msgPanel = new TMsgPanel(this);
        m_statusBar = m_msgPanel->statusBar;
    }
    if (request && m_statusBar)
        request->SetStatusTarget(m_statusBar);
    if (request)
        request->announceReads = true;

    m_buttons = new TCtrlBtnPanel(this);
    m_rightSplitter = new QWidget(this);
    m_rightSplitter->setFixedWidth(RightSplitterWidth);
    m_clientPanel = new QWidget(this);
    auto *clientLayout = new QVBoxLayout(m_clientPanel);
    clientLayout->setContentsMargins(0, 0, 0, 0);
    clientLayout->setSpacing(0);
    m_bottomSplitter = new QWidget(m_clientPanel);
    m_bottomSplitter->setFixedHeight(BottomSplitterHeight);
    clientLayout->addWidget(m_bottomSplitter);
    row->addWidget(m_clientPanel, 1);
    row->addWidget(m_rightSplitter);
    row->addWidget(m_buttons, 0, Qt::AlignTop);
    if (m_msgPanel)
        outer->addWidget(m_msgPanel);

    m_refreshConnection = connect(m_buttons->refreshButton, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(m_buttons->closeButton, &QPushButton::clicked, this, [this] { Close(); });
    connect(m_buttons->stopButton, &QPushButton::clicked, this, [this] { Stop(); });
    resize(0, 0);
}

void TSNMPPanel::Refresh()
{
    if (!m_request)
        return;
    m_request->request.alive = true;
    if (m_request->busy)
        return;
    try {
        m_request->Get();
    } catch (const std::exception &e) {
        showStatusText(m_statusBar, e.what());
    }
}

void TSNMPPanel::Close()
{
    if (m_request)
        m_request->request.alive = false;
    QCoreApplication::processEvents();
    if (m_hostForm)
        m_hostForm->close();
    else
        showStatusText(m_statusBar, "Please initial close form");
}

void TSNMPPanel::Stop()
{
    if (!m_buttons->refreshButton->isEnabled())
        m_buttons->refreshButton->setEnabled(true);
    if (m_request)
        m_request->request.alive = false;
    else
        showStatusText(m_statusBar, "Getting SNMP Data.");
}

void TSNMPPanel::SetContent(QWidget *content)
{
    auto *clientLayout = static_cast<QVBoxLayout *>(m_clientPanel->layout());
    if (m_content && m_content != content) {
        m_content->hide();
        clientLayout->removeWidget(m_content);
    }
    m_content = content;
    const QSize size = content->size();
    if (content->parentWidget() != m_clientPanel)
        content->setParent(m_clientPanel);
    clientLayout->insertWidget(0, content, 1);
    content->show();
    const int statusHeight = m_msgPanel ? m_msgPanel->height() : 0;
    const int width = size.width() + m_buttons->width() + RightSplitterWidth + 3;
    const int height = std::max(size.height(), m_buttons->height()) + statusHeight + BottomSplitterHeight;
    resize(width, height);
}

void TSNMPPanel::FitForm(QWidget *form)
{
    m_hostForm = form;
    if (!form->layout()) {
        auto *layout = new QVBoxLayout(form);
        layout->setContentsMargins(0, 0, 0, 0);
    }
    if (parentWidget() != form && !form->isAncestorOf(this))
        setParent(form);
    if (parentWidget() == form)
        form->layout()->addWidget(this);
    const QSize wanted(std::min(std::max(form->width(), width()), 800),
                       std::min(std::max(form->height(), height()), 550));
    form->resize(wanted);
    if (QWidget *main = form->parentWidget() ? form->parentWidget()->window() : nullptr)
        form->move(main->geometry().center() - QPoint(wanted.width() / 2, wanted.height() / 2));
}

// ---- TSNMPEditorPanel -----------------------------------------------------------

TSNMPEditorPanel::TSNMPEditorPanel(QWidget *owner, KvSNMPRequest2Edits *request)
    : TSNMPPanel(owner, nullptr, request)
{
    m_editsPanel = new TEditsPanel(m_clientPanel, request);
    connect(m_buttons->setButton, &QPushButton::clicked, this, [this] { Apply(m_buttons->setButton); });
    m_buttons->setButton->setEnabled(false);
    connect(m_buttons->checkAllButton, &QPushButton::clicked, this, [this] { CheckAll(); });
    connect(m_buttons->clearChecksButton, &QPushButton::clicked, this, [this] { ClearChecks(); });
    m_editsPanel->ArrangeCtrlBtn(m_buttons);
    SetContent(m_editsPanel);
    m_editsPanel->onValueWidthWanted = [this](int width) {
        // Only while the edits are this panel's content (a list's edits live in its dialogs).
        if (m_editsPanel->parentWidget() == m_clientPanel && !m_editsPanel->isHidden())
            SetValueWidth(width);
    };
}

void TSNMPEditorPanel::SetItemConstraint(int row, const std::string &constraint)
{
    SetItemConstraintWithCheck(row, constraint, nullptr);
}

void TSNMPEditorPanel::SetItemConstraintWithCheck(int row, const std::string &constraint,
                                                  KvEditConstraint::CheckFunction check)
{
    sSetComponentsProperties &item = m_editsPanel->items.at(size_t(row));
    if (item.itemKind == 3)
        throw KvException("Can not set Var format to a ComboBox.");
    auto *edit = qobject_cast<QLineEdit *>(item.valueControl);
    if (!edit)
        throw KvException("Unknow UI Control type.");
    m_request->Unbind(row);
    if (check)
        m_request->BindEditWithCheck(row, constraint, edit, check);
    else
        m_request->BindEdits(row, constraint, {edit});
    item.constraint = constraint;
}

void TSNMPEditorPanel::SetValueWidth(int width)
{
    m_editsPanel->SetValueWidth(width);
    SetContent(m_editsPanel);
    if (m_hostForm)
        FitForm(m_hostForm);
}

void TSNMPEditorPanel::CheckAll()
{
    for (sSetComponentsProperties &item : m_editsPanel->items)
        if (enabledFlag(item.checkBox))
            item.checkBox->setChecked(true);
    bool anyChecked = false;
    for (const sSetComponentsProperties &item : m_editsPanel->items)
        anyChecked = anyChecked || (shownFlag(item.checkBox) && item.checkBox->isChecked());
    if (anyChecked && m_editsPanel->SetButton())
        m_editsPanel->SetButton()->setEnabled(true);
}

void TSNMPEditorPanel::ClearChecks()
{
    for (sSetComponentsProperties &item : m_editsPanel->items)
        if (enabledFlag(item.checkBox))
            item.checkBox->setChecked(false);
    bool anyChecked = false;
    for (const sSetComponentsProperties &item : m_editsPanel->items)
        anyChecked = anyChecked || item.checkBox->isChecked();
    if (!anyChecked && m_editsPanel->SetButton())
        m_editsPanel->SetButton()->setEnabled(false);
}

bool TSNMPEditorPanel::Apply(QPushButton *clicked)
{
    if (!m_request)
        return false;
    // Tag 1: the set button of an add or edit dialog, which closes once the
    // write went through; after a failure it stays open with the values as
    // typed, so that they can be corrected.
    const bool inDialog = clicked && KvTag(clicked) == 1;
    KvEditorCheck check;
    const bool written = WriteCheckedRows(check, inDialog);
    if (waitAfterApply && written) {
        TGUIWaitingForm wait(window());
        wait.waitTime = waitTime;
        wait.exec();
    }
    if (written && inDialog)
        clicked->window()->close();
    return written;
}

bool TSNMPEditorPanel::WriteCheckedRows(KvEditorCheck &check, bool inDialog)
{
    // Nothing goes out before the view's read has landed (its answer would
    // put the old values back over the written ones).
    if (m_request->RefuseWhileReading()) {
        check.status = KvEditorCheck::Refused;
        return false;
    }
    KvSNMPVarList &list = m_request->request.variables;
    KvSynchronousMode synchronous(*m_request);
    KvColumnExclusion unchecked(list);

    std::vector<KvEditorValue> values;
    std::vector<QLineEdit *> edits;
    for (int i = 0; i < int(m_editsPanel->items.size()) && i < list.Count(); ++i) {
        const sSetComponentsProperties &item = m_editsPanel->items[size_t(i)];
        if (!item.checkBox->isChecked()) {
            unchecked.Exclude(i);
            continue;
        }
        KvEditorValue value;
        value.row = i;
        auto *edit = qobject_cast<QLineEdit *>(item.valueControl);
        if (edit)
            value.text = edit->text().toStdString();
        else if (auto *combo = qobject_cast<QComboBox *>(item.valueControl))
            value.text = combo->currentText().toStdString();
        value.mayStayEmpty = KvTag(item.valueControl) == 99;
        // A value its constraint refuses is never sent, even when its edit
        // was not left before the click.
        if (edit && !edit->isReadOnly()) {
            if (const KvConstraintItem *rule = m_request->Constraints().Rule(edit)) {
                value.validate = [rule](const std::string &text) { return rule->Validate(text, rule->customCheck); };
                // A row with its own check function: that function decides and
                // shows its own message.
                if (KvEditConstraint::CheckFunction own = m_request->Constraints().Check(edit)) {
                    value.validate = [rule, own, edit](const std::string &text) {
                        KvValidationOutcome outcome = rule->Validate(text, true);
                        if (outcome.status == KvValidationOutcome::CustomCheck)
                            outcome.status = own(edit) ? KvValidationOutcome::Passed : KvValidationOutcome::Failed;
                        return outcome;
                    };
                }
            }
        }
        values.push_back(std::move(value));
        edits.push_back(edit);
    }

    check = KvCheckEditorValues(values);
    if (check.status != KvEditorCheck::Ok) {
        if (!check.message.empty())   // else a check function has shown its own
            KvMessageBox(check.message, window(), KvMsgButtons::Ok, KvMsgIcon::Warning);
        for (size_t k = 0; k < values.size(); ++k)
            if (check.status == KvEditorCheck::Refused && values[k].row == check.row && edits[k])
                edits[k]->setFocus();
        return false;
    }
    try {
        return m_request->Set(false, true);
    } catch (const std::exception &e) {
        // A dialog's status line is the list's, behind the dialog.
        if (inDialog)
            KvMessageBox(e.what(), window(), KvMsgButtons::Ok, KvMsgIcon::Warning);
        else
            showStatusText(m_statusBar, e.what());
        return false;
    }
}

// ---- TSNMPListViewPanel ---------------------------------------------------------

TSNMPListViewPanel::TSNMPListViewPanel(QWidget *owner, KvSNMPRequest2Edits *request)
    : TSNMPEditorPanel(owner, request)
{
    beforeAdd = [this](QPushButton *) { m_editsPanel->ClearValues(); };
    m_listPanel = new TListViewPanel(m_clientPanel, request);
    QTreeView *view = m_listPanel->ListView();
    view->setMouseTracking(true);
    view->viewport()->installEventFilter(this);
    connect(view, &QTreeView::clicked, this, [this](const QModelIndex &index) { ListClicked(index); });
    connect(view, &QTreeView::doubleClicked, this, [this, view](const QModelIndex &index) {
        if (index.isValid() && view->selectionModel()->isRowSelected(index.row(), index.parent())
            && m_doubleClickEdits && m_buttons->editButton->isEnabled())
            EditDialog();
    });
    if (KvSNMPListModel *model = m_listPanel->ListModel()) {
        connect(model, &QAbstractItemModel::rowsInserted, this, [this] { UpdateCount(); });
        connect(model, &QAbstractItemModel::rowsRemoved, this, [this] { UpdateCount(); });
        connect(model, &QAbstractItemModel::modelReset, this, [this] { UpdateCount(); });
    }

    disconnect(m_refreshConnection);
    m_refreshConnection = connect(m_buttons->refreshButton, &QPushButton::clicked, this, [this] { ListRefresh(); });
    connect(m_buttons->editButton, &QPushButton::clicked, this, [this] { EditDialog(); });
    connect(m_buttons->addButton, &QPushButton::clicked, this, [this] { AddDialog(); });
    connect(m_buttons->deleteButton, &QPushButton::clicked, this, [this] { Delete(); });

    bool anyEditable = false;
    for (int i = 0; request && i < request->request.variables.Count(); ++i)
        anyEditable = anyEditable || request->request.variables.IsEditable(i);
    m_editHidden = !anyEditable;
    ArrangeListButtons();
    m_editsPanel->hide();
    SetContent(m_listPanel);
}

TSNMPListViewPanel::~TSNMPListViewPanel()
{
    // The list goes away with the children: no count or hint updates then.
    QTreeView *view = m_listPanel->ListView();
    if (KvSNMPListModel *model = m_listPanel->ListModel())
        model->disconnect(this);
    view->disconnect(this);
    view->viewport()->removeEventFilter(this);
}

void TSNMPListViewPanel::SetAddStatus(int row, const std::string &text)
{
    auto *combo = row >= 0 && row < int(m_editsPanel->items.size())
        ? qobject_cast<QComboBox *>(m_editsPanel->items[size_t(row)].valueControl) : nullptr;
    if (!combo || combo->findText(QString::fromStdString(text)) < 0)
        throw KvException("TSNMPListViewPanel::SetAddStatus - Wrong AddStatusValue:" + text);
    m_listPanel->addStatusRow = row;
    m_listPanel->addStatusText = text;
    m_buttons->SetShown(m_buttons->addButton, true);
}

void TSNMPListViewPanel::SetDeleteStatus(int row, const std::string &text)
{
    auto *combo = row >= 0 && row < int(m_editsPanel->items.size())
        ? qobject_cast<QComboBox *>(m_editsPanel->items[size_t(row)].valueControl) : nullptr;
    if (!combo || combo->findText(QString::fromStdString(text)) < 0)
        throw KvException("TSNMPListViewPanel::SetDeleteStatus - Wrong DeleteStatusValue:" + text);
    m_listPanel->deleteStatusRow = row;
    m_listPanel->deleteStatusText = text;
    m_buttons->SetShown(m_buttons->deleteButton, true);
}

void TSNMPListViewPanel::HideEditButton(bool doubleClickEdits)
{
    m_doubleClickEdits = doubleClickEdits;
    m_editHidden = true;
    m_buttons->SetShown(m_buttons->editButton, false);
}

void TSNMPListViewPanel::ArrangeListButtons()
{
    m_listPanel->ArrangeCtrlBtn(m_buttons);
    if (m_editHidden)
        m_buttons->SetShown(m_buttons->editButton, false);
}

void TSNMPListViewPanel::ColumnsFromRows()
{
    if (!m_request)
        return;
    m_request->SetListColumns(KvRowOrderColumns(m_request->request.variables, 2));
}

void TSNMPListViewPanel::ListRefresh()
{
    if (!m_request)
        return;
    if (m_request->asynchronous && m_request->busy)
        return;
    m_buttons->editButton->setEnabled(false);
    m_buttons->deleteButton->setEnabled(false);
    Refresh();
    UpdateCount();
}

void TSNMPListViewPanel::UpdateCount()
{
    KvSNMPListModel *model = m_listPanel->ListModel();
    m_buttons->countBox->setText(QString::number(model ? model->rowCount() : 0));
}

void TSNMPListViewPanel::ListClicked(const QModelIndex &index)
{
    QItemSelectionModel *selection = m_listPanel->ListView()->selectionModel();
    const bool selected = index.isValid() && selection && selection->isRowSelected(index.row(), index.parent());
    m_buttons->editButton->setEnabled(selected);
    m_buttons->deleteButton->setEnabled(selected);
    if (!selected)
        m_editsPanel->ClearValues();
}

bool TSNMPListViewPanel::eventFilter(QObject *watched, QEvent *event)
{
    QTreeView *view = m_listPanel->ListView();
    if (watched == view->viewport()) {
        if (event->type() == QEvent::MouseMove)
            SetHint(view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()));
        else if (event->type() == QEvent::MouseButtonPress
                 && !view->indexAt(static_cast<QMouseEvent *>(event)->position().toPoint()).isValid())
            QMetaObject::invokeMethod(this, [this] { ListClicked(QModelIndex()); }, Qt::QueuedConnection);
    }
    return TSNMPEditorPanel::eventFilter(watched, event);
}

// "  (00:1A:2B:3C:4D:5E)" after a cell that holds an address in another form.
QString TSNMPListViewPanel::ReadableSuffix(int column, const QString &cell) const
{
    const KvSNMPListModel *model = m_listPanel->ListModel();
    if (!model || !m_request || column < 0 || column >= int(model->Columns().size()))
        return {};
    const int variable = model->Columns()[size_t(column)].variable;
    const KvSNMPVarList &list = m_request->request.variables;
    if (variable < 0 || variable >= list.Count())
        return {};
    const std::string readable =
        KvReadableAddress(list.Row(variable).syntax, list.Row(variable).label, cell.toStdString());
    return readable.empty() ? QString() : QStringLiteral("  (") + QString::fromStdString(readable) + QLatin1Char(')');
}

void TSNMPListViewPanel::SetHint(const QModelIndex &index)
{
    QTreeView *view = m_listPanel->ListView();
    const QAbstractItemModel *model = index.model();
    if (!index.isValid() || !model) {
        view->setToolTip(QString());
        return;
    }
    const int columns = model->columnCount(index.parent());
    auto caption = [model](int c) { return model->headerData(c, Qt::Horizontal).toString(); };
    int longest = 0;
    for (int c = 0; c < columns; ++c)
        longest = std::max(longest, int(caption(c).size()));
    QStringList lines;
    for (int c = 0; c < columns; ++c) {
        const QString cell = index.siblingAtColumn(c).data().toString();
        lines << caption(c) + QString(longest - int(caption(c).size()), QLatin1Char('\t')) + QStringLiteral("  ")
                + cell + ReadableSuffix(c, cell);
    }
    view->setToolTip(lines.join(QLatin1Char('\n')));
}

void TSNMPListViewPanel::AddDialog()
{
    if (beforeAdd)
        beforeAdd(m_buttons->addButton);
    RunRowDialog(true);
    if (afterAdd)
        afterAdd(m_buttons->addButton);
}

void TSNMPListViewPanel::EditDialog()
{
    if (beforeEdit)
        beforeEdit(m_buttons->editButton);
    RunRowDialog(false);
    if (afterEdit)
        afterEdit(m_buttons->editButton);
}

void TSNMPListViewPanel::RunRowDialog(bool adding)
{
    if (!m_request || m_rowDialog)
        return;
    QWidget *host = m_hostForm ? m_hostForm.data() : window();
    QDialog dialog(host);
    // The rows move into the dialog: the same font keeps their label column
    // as wide as its longest text.
    dialog.setFont(host->font());
    m_rowDialog = &dialog;
    std::string caption = pageCaption.empty() ? host->windowTitle().toStdString() : pageCaption + addressText;
    dialog.setWindowTitle(QString::fromStdString(caption + (adding ? " (Add)" : " (Edit)")));
    m_request->SetConstraintOwner(&dialog);

    TSNMPPanel inner(&dialog, this, m_request);
    QPushButton *set = inner.Buttons()->setButton;
    SetKvTag(set, 1);
    QObject::connect(set, &QPushButton::clicked, &dialog, [this, set] { Apply(set); });
    QObject::connect(inner.Buttons()->checkAllButton, &QPushButton::clicked, &dialog, [this] { CheckAll(); });
    QObject::connect(inner.Buttons()->clearChecksButton, &QPushButton::clicked, &dialog, [this] { ClearChecks(); });

    KvSNMPVarList &list = m_request->request.variables;
    std::vector<sSetComponentsProperties> &items = m_editsPanel->items;
    struct Removed
    {
        QComboBox *combo;
        int position;
        QString text;
        int row;
    };
    std::vector<Removed> removed;
    std::vector<int> hiddenRows;
    if (adding) {
        for (int i = 0; i < int(items.size()); ++i) {
            if (!list.IsIndexRow(i))
                continue;
            m_editsPanel->SetEditableLook(i, true);
            items[size_t(i)].checkBox->setEnabled(false);
            items[size_t(i)].valueControl->setEnabled(true);
        }
        for (sSetComponentsProperties &item : items)
            if (item.bitEditor)
                if (auto *edit = qobject_cast<QLineEdit *>(item.valueControl))
                    edit->setReadOnly(true);
        const int statusRow = m_listPanel->addStatusRow;
        if (statusRow >= 0 && statusRow < int(items.size())) {
            sSetComponentsProperties &item = items[size_t(statusRow)];
            item.valueControl->setEnabled(false);
            item.checkBox->setChecked(true);
            item.checkBox->setEnabled(false);
            if (auto *combo = qobject_cast<QComboBox *>(item.valueControl))
                combo->setCurrentIndex(combo->findText(QString::fromStdString(m_listPanel->addStatusText)));
        }
    } else {
        for (int i = 0; i < int(items.size()); ++i) {
            if (!list.IsEditable(i) || list.IsIndexRow(i))
                m_editsPanel->SetReadOnlyLook(i);
            else
                m_editsPanel->SetEditableLook(i, false);
        }
        const std::pair<int, std::string> statuses[] = {
            {m_listPanel->addStatusRow, m_listPanel->addStatusText},
            {m_listPanel->deleteStatusRow, m_listPanel->deleteStatusText},
        };
        for (const auto &[row, text] : statuses) {
            if (row < 0 || row >= int(items.size()) || text.empty())
                continue;
            auto *combo = qobject_cast<QComboBox *>(items[size_t(row)].valueControl);
            const int position = combo ? combo->findText(QString::fromStdString(text)) : -1;
            if (position < 0)
                continue;
            const QString current = combo->currentText();
            combo->removeItem(position);
            if (combo->findText(current) >= 0)
                combo->setCurrentIndex(combo->findText(current));
            removed.push_back({combo, position, QString::fromStdString(text), row});
        }
        for (const Removed &r : removed) {
            if (r.combo->count() == 0
                && std::find(hiddenRows.begin(), hiddenRows.end(), r.row) == hiddenRows.end()) {
                m_editsPanel->HideItem(r.row);
                hiddenRows.push_back(r.row);
            }
        }
    }

    m_editsPanel->ArrangeCtrlBtn(inner.Buttons());
    inner.Buttons()->SetShown(inner.Buttons()->refreshButton, false);
    m_editsPanel->LayoutRows();
    inner.SetContent(m_editsPanel);
    inner.FitForm(&dialog);
    if (adding) {
        m_listPanel->ListView()->clearSelection();
        m_buttons->editButton->setEnabled(false);
        m_buttons->deleteButton->setEnabled(false);
    }

    dialog.exec();

    m_editsPanel->hide();
    static_cast<QVBoxLayout *>(inner.ClientPanel()->layout())->removeWidget(m_editsPanel);
    m_editsPanel->setParent(m_clientPanel);
    m_editsPanel->hide();
    m_editsPanel->ScrollToTop();
    for (int row : hiddenRows)
        m_editsPanel->ShowItem(row);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        it->combo->insertItem(it->position, it->text);
    m_editsPanel->ArrangeCtrlBtn(m_buttons);
    ArrangeListButtons();
    m_rowDialog = nullptr;
    if (m_request) {
        m_request->SetConstraintOwner(host);
        ListRefresh();
    }
}

void TSNMPListViewPanel::Delete()
{
    if (!m_request || m_request->RefuseWhileReading())
        return;
    // Cancel is the default: Enter alone must not delete a row of the switch.
    if (KvMessageBox("Are you sure to delete it?", window(), KvMsgButtons::OkCancel, KvMsgIcon::Question,
                     KvMsgResult::Cancel)
        != KvMsgResult::Ok)
        return;
    KvSynchronousMode synchronous(*m_request);
    KvSNMPVarList &list = m_request->request.variables;
    const int statusRow = m_listPanel->deleteStatusRow;
    {
        // Only the index and the row status go out.
        KvColumnExclusion others(list);
        others.ExcludeUnless([&](int i) { return list.IsIndexRow(i) || i == statusRow; });
        // The collected row with the delete-status value in the status column.
        struct StatusValue : KvValueProvider
        {
            std::string text;
            std::string value(int) const override { return text; }
        } provider;
        provider.text = m_listPanel->deleteStatusText;
        try {
            m_request->Set(false, true, std::to_string(statusRow), &provider);
        } catch (const std::exception &e) {
            showStatusText(m_statusBar, e.what());
        }
    }
    ListRefresh();
}
