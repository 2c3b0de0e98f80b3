/*
 * Builds and lays out one row per variable of a request: a check box marking the row for setting,
 * a label, and a value control bound to the request. Rows that are read-only in the request look
 * greyed and have no check box. Rows can be hidden, shown, cleared, or given a bit editor, which
 * opens a dialog of check boxes in place of typing. ArrangeCtrlBtn tailors the shared button
 * column and keeps its Set button, which UpdateSetButton enables only while a visible row is
 * checked; LayoutRows must run again after rows are hidden, shown or widened.
 */
#include "views/TEditsPanel.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvException.h"
#include "views/KvAddressText.h"
#include "views/KvPanelControls.h"
#include "views/TCtrlBtnPanel.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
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
    // With a null request the panel stays empty: it has no rows, and LayoutRows does nothing.
    if (!request)
        return;

    KvSNMPVarList &list = request->request.variables;
    items.resize(size_t(list.Count()));
    for (int i = 0; i < list.Count(); ++i) {
        const KvSNMPVarRow &row = list.Row(i);
        sSetComponentsProperties &item = items[size_t(i)];
        const bool editable = list.IsEditable(i);
        // Options give a combo box only to editable rows; a read-only row with options is kind 4
        // and still gets a line edit.
        item.itemKind = editable ? (row.options ? 3 : 2) : (row.options ? 4 : 1);
        // Rows of ipaddress syntax get their own constraint string. It is kept in the item so
        // OpenBitEditor can rebind the edit with it later.
        item.constraint = row.syntax == KvSyntax::ipaddress ? "%s{I}" : "%s";

        item.checkBox = new QCheckBox(m_rowArea);
        item.checkBox->setFixedWidth(20);
        item.checkBox->setFocusPolicy(Qt::NoFocus);
        SetKvTag(item.checkBox, i);
        // Any check box click re-evaluates whether Set is enabled.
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
            // Kind 4 binds with plain %s instead of the row's constraint.
            request->BindEdits(i, item.itemKind == 4 ? std::string("%s") : item.constraint, {edit});
            // An address also in its readable form; a read-only value whole.
            QObject::connect(edit, &QLineEdit::textChanged, this,
                             [this, edit, syntax = row.syntax, label = row.label](const QString &text) {
                                 // KvReadableAddress returns empty when it has nothing to add,
                                 // which leaves the edit with no tooltip.
                                 edit->setToolTip(
                                     QString::fromStdString(KvReadableAddress(syntax, label, text.toStdString())));
                                 if (edit->isReadOnly())
                                     FitReadOnlyText(edit);
                             });
        }
        SetKvTag(item.valueControl, i);
    }
    // Looks come from RowIsReadOnly, which also counts index rows. defaultChecked still holds its
    // initial false here, so every editable row starts unchecked.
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
    // Cursor 0 shows the text from its start. The wanted width is the text advance plus text and
    // contents margins, two frame widths and 8. For example, 300 pixels of text, 2-pixel margins
    // each side and a 1-pixel frame want 300 + 4 + 2 + 8 = 314.
    edit->setCursorPosition(0);
    const QMargins margins = edit->textMargins() + edit->contentsMargins();
    const int wanted = edit->fontMetrics().horizontalAdvance(edit->text()) + margins.left() + margins.right()
        + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, edit) + 8;
    // Nothing happens when the text already fits or no listener is set; otherwise the want is
    // capped at 420, so a 500-pixel text asks for 420.
    if (wanted <= m_valueWidth || !onValueWidthWanted)
        return;
    const int width = std::min(wanted, MaxFittedValueWidth);
    if (width <= m_valueWidth)
        return;
    // Queued, so the listener runs after the current textChanged handling. The width is re-checked
    // on delivery, which drops earlier queued requests that a wider one has already exceeded.
    QMetaObject::invokeMethod(this, [this, width] {
        if (onValueWidthWanted && width > m_valueWidth)
            onValueWidthWanted(width);
    }, Qt::QueuedConnection);
}

bool TEditsPanel::RowIsReadOnly(int row) const
{
    const KvSNMPVarList &list = m_request->request.variables;
    // Index rows count as read-only even when the request allows writing them.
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
    // Read-only values get black text on the button colour. A read-only line edit stays enabled so
    // its text can still be selected, while a combo is disabled.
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
        // A bit-editor row's edit stays read-only even when editable; its value changes only
        // through the bit dialog.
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
    // The widest label counts hidden rows too, so hiding a row never moves the value column.
    int widestLabel = 0;
    for (const sSetComponentsProperties &item : items)
        widestLabel = std::max(widestLabel, item.label->sizeHint().width());
    const int checkLeft = 20;
    const int labelLeft = checkLeft + 20 + 5;
    // The check box sits at x 20, the label at 45, and values at 45 plus the widest label plus 5.
    // For example, a widest label of 80 with value width 121 puts values at 130, and the row area
    // is 130 + 121 + 40 = 291 wide.
    const int valueLeft = labelLeft + widestLabel + 5;
    int top = 20;
    int right = 0;
    int bottom = 0;
    for (int i = 0; i < int(items.size()); ++i) {
        sSetComponentsProperties &item = items[size_t(i)];
        if (list.Row(i).access & KvAccess::hidden)
            continue;
        // Each row is at least 21 pixels tall, with 5 pixels between rows, starting at y 20.
        const int height = std::max(21, item.valueControl->sizeHint().height());
        item.valueControl->setGeometry(valueLeft, top, m_valueWidth, height);
        const int checkHeight = item.checkBox->sizeHint().height();
        // Check box and label are centred vertically on the value control's height.
        item.checkBox->setGeometry(checkLeft, top + (height - checkHeight) / 2, 20, checkHeight);
        const QSize labelSize = item.label->sizeHint();
        item.label->setGeometry(labelLeft, top + (height - labelSize.height()) / 2, labelSize.width(),
                                labelSize.height());
        right = std::max(right, valueLeft + m_valueWidth);
        bottom = std::max(bottom, top + height);
        top += height + 5;
    }
    // 40 pixels of margin are left right of and below the last row.
    m_rowArea->resize(right + 40, bottom + 40);
    resize(right + 40, bottom + 40);
}

void TEditsPanel::ArrangeCtrlBtn(TCtrlBtnPanel *buttons)
{
    // Shows Refresh, Set, Check All, Clear Checks and Close, and hides the rest. With no editable
    // row, only Refresh and Close remain.
    if (!m_request)
        throw KvException("TEditsPanel:ArrangeCtrlBtn - EditCtrl is NULL.");
    // Kept in a QPointer, so UpdateSetButton sees null once the button is destroyed.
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
            enabledBoxes += KvEnabledFlag(item.checkBox) ? 1 : 0;
        // With at most one enabled check box, the check-all pair is hidden. Set shows its icon, or
        // the word Set when it has none, and is enabled, and every shown enabled box is checked.
        // If at most one shown box ends up checked, all boxes are hidden, so the row is set
        // without choosing it.
        if (enabledBoxes <= 1) {
            buttons->checkAllButton->hide();
            buttons->clearChecksButton->hide();
            buttons->setButton->setText(buttons->setButton->icon().isNull() ? QStringLiteral("Set") : QString());
            buttons->setButton->setEnabled(true);
            int checkedShown = 0;
            for (sSetComponentsProperties &item : items) {
                if (KvShownFlag(item.checkBox) && KvEnabledFlag(item.checkBox))
                    item.checkBox->setChecked(true);
                if (KvShownFlag(item.checkBox) && item.checkBox->isChecked())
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
        anyChecked = anyChecked || (KvShownFlag(item.checkBox) && item.checkBox->isChecked());
    m_setButton->setEnabled(anyChecked);
}

void TEditsPanel::AssignOctetItem(int row, int columns, int bitCount)
{
    sSetComponentsProperties &item = items.at(size_t(row));
    // Combo rows (kind 3) and kind 4 rows throw.
    if (item.itemKind != 1 && item.itemKind != 2)
        throw KvException("You can only assign Octet Item to a Edit.");
    auto *edit = qobject_cast<QLineEdit *>(item.valueControl);
    item.bitEditor = true;
    // Columns are floored at 1 so OpenBitEditor's division and modulo by it are defined; a
    // negative bit count becomes 0, giving a dialog with no boxes.
    item.bitColumns = std::max(1, columns);
    item.bitCount = std::max(0, bitCount);
    edit->setReadOnly(true);
    // The filter routes clicks and keys in this edit to OpenBitEditor.
    edit->installEventFilter(this);
}

bool TEditsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // A mouse release or key press on a bit-editor edit opens the dialog and is consumed. Tab and
    // Backtab pass through so focus can still move, and all other events go to the base filter.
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
        // The edit's current text is taken into the request first, so the dialog starts from it;
        // failures are ignored.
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
        // Lists bit indices in box order, for example "0,1,2" for three bits.
        positions += (i ? "," : "") + std::to_string(i);
    }
    try {
        // The row is moved from its edit to the check boxes so ShowValues fills the boxes.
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
    // Buttons go left to right, 10 pixels apart; left ends just past the last one.
    auto place = [&](QPushButton *button) {
        button->setAutoDefault(false);
        button->adjustSize();
        button->move(left, buttonTop);
        left += button->width() + 10;
        return button;
    };
    QPushButton *ok = place(new QPushButton(QStringLiteral("OK"), &dialog));
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    // A read-only row gets only OK, and its boxes are disabled.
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
    // The width covers whichever is wider, the box grid plus 10 or the button row.
    dialog.setFixedSize(std::max(right + 10, left), buttonTop + ok->height() + 10);
    const int result = dialog.exec();
    try {
        // Only OK copies the boxes into the value; Cancel or closing keeps the value taken before
        // the dialog.
        if (result == QDialog::Accepted)
            m_request->TakeFromControls(row);
    } catch (const std::exception &) {
    }
    // Rebinding to the edit, then showing and taking the value back, makes the edit display the
    // dialog's result in the row's text form.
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
    // The hidden access bit makes LayoutRows skip the row; callers run LayoutRows afterwards.
    m_request->request.variables.Row(row).access |= KvAccess::hidden;
    item.checkBox->hide();
    item.label->hide();
    item.valueControl->hide();
}

void TEditsPanel::ShowItem(int row)
{
    sSetComponentsProperties &item = items.at(size_t(row));
    // Clears the hidden bit and shows all three controls; as with HideItem, layout is left to the
    // caller.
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
    // Every control and, with a request, every variable's value is emptied; a combo is left with
    // no selection.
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
    // FitReadOnlyText compares later wants against this width, and the rows are laid out again at
    // once.
    m_valueWidth = width;
    LayoutRows();
}

void TEditsPanel::ScrollToTop()
{
    m_scrollBox->verticalScrollBar()->setValue(0);
}
