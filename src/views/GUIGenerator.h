#pragma once

#include "binding/KvEditConstraint.h"

#include <QPointer>
#include <QPushButton>
#include <QTreeView>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class KvSNMPListModel;
class KvSNMPRequest2Edits;
struct KvEditorCheck;
class QCheckBox;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStatusBar;
class QModelIndex;

// The run-time built panels of the generic views: the button column, the
// status line, the rows of an edit form, the list of a table, and the SNMP
// panels that combine them with a request (an editor of one record and a
// list whose rows can be added, edited and deleted through a row status).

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

// The status line at the bottom of a view.
class TMsgPanel : public QWidget
{
    Q_OBJECT

public:
    explicit TMsgPanel(QWidget *owner);
    QStatusBar *statusBar;
};

// One row of an edits panel.
struct sSetComponentsProperties
{
    int itemKind = 0;          // 1 read-only edit, 2 edit, 3 combo box, 4 read-only edit of a label
    std::string constraint;    // constraint string of the row's edit
    QWidget *valueControl = nullptr;
    QCheckBox *checkBox = nullptr;
    QLabel *label = nullptr;
    bool bitEditor = false;    // AssignOctetItem was called
    int bitColumns = 0;
    int bitCount = 0;
};

// Rows of check box, label and value control for the variable list of a request.
class TEditsPanel : public QWidget
{
    Q_OBJECT

public:
    TEditsPanel(QWidget *parent, KvSNMPRequest2Edits *request);

    virtual void ArrangeCtrlBtn(TCtrlBtnPanel *buttons);
    // Bit editor on a row's edit (kinds 1 and 2 only).
    void AssignOctetItem(int row, int columns, int bitCount);
    void HideItem(int row);
    void ShowItem(int row);
    void UncheckItem(int row);
    void ClearValues();
    void SetValueWidth(int width);
    void LayoutRows();
    void SetReadOnlyLook(int row);
    void SetEditableLook(int row, bool checked);
    // Enables the set button when a visible row is checked.
    void UpdateSetButton();
    // Opens the bit editor of a row (also run by a click or key in its edit).
    void OpenBitEditor(int row);
    void ScrollToTop();

    KvSNMPRequest2Edits *Request() const { return m_request; }
    QPushButton *SetButton() const { return m_setButton; }
    int ValueWidth() const { return m_valueWidth; }
    // The value width a read-only value needs to show whole (at most
    // MaxFittedValueWidth); the editor panel widens its rows and form.
    static constexpr int MaxFittedValueWidth = 420;
    std::function<void(int width)> onValueWidthWanted;

    std::vector<sSetComponentsProperties> items;
    bool defaultChecked = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool RowIsReadOnly(int row) const;

    void FitReadOnlyText(QLineEdit *edit);

    KvSNMPRequest2Edits *m_request;
    QScrollArea *m_scrollBox;
    QWidget *m_rowArea;
    QLabel *m_spareLabel;
    QPointer<QPushButton> m_setButton;
    int m_valueWidth = 121;
};

// The list view of a table's rows.
// The list view of a list panel: a column is never narrower than the wider
// of its caption (at least 8 pixels per character) and the widest cell it
// has held since the list was last emptied, whatever sizes it to contents;
// the last shown column takes the room left and never less than that.
class TListTreeView : public QTreeView
{
    Q_OBJECT

public:
    using QTreeView::QTreeView;
    void setModel(QAbstractItemModel *model) override;
    int sizeHintForColumn(int column) const override;
    // The narrowest width column may have: caption and widest cell.
    int MinimumColumnWidth(int column) const;
    void FillLastColumn();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void MeasureRows(int first, int last);

    std::vector<int> m_widest;   // widest cell text per column, in pixels
    std::vector<QMetaObject::Connection> m_modelConnections;
    bool m_filling = false;
};

class TListViewPanel : public QWidget
{
    Q_OBJECT

public:
    TListViewPanel(QWidget *parent, KvSNMPRequest2Edits *request);

    virtual void ArrangeCtrlBtn(TCtrlBtnPanel *buttons);
    QTreeView *ListView() const { return m_listView; }
    // The rows shown (the request's list model), or null without a request.
    KvSNMPListModel *ListModel() const { return m_listModel; }

    int addStatusRow = -1;
    std::string addStatusText;
    int deleteStatusRow = -1;
    std::string deleteStatusText;

    // The widest a window grows to show a list's columns (a view form's limit).
    static constexpr int MaxWindowWidth = 800;

private:
    void WidenToColumns();

    QTreeView *m_listView;
    KvSNMPListModel *m_listModel = nullptr;
};

// Frame of a view: client area, button column and status line, with the
// refresh, stop and close actions on its request.
class TSNMPPanel : public QWidget
{
    Q_OBJECT

public:
    // borrow: the panel whose status line this one writes to, or null for an own one.
    TSNMPPanel(QWidget *owner, TSNMPPanel *borrow, KvSNMPRequest2Edits *request);

    void Refresh();
    void Close();
    void Stop();
    void SetContent(QWidget *content);
    void FitForm(QWidget *form);

    KvSNMPRequest2Edits *Request() const { return m_request; }
    TCtrlBtnPanel *Buttons() const { return m_buttons; }
    QStatusBar *StatusBar() const { return m_statusBar; }
    QWidget *HostForm() const { return m_hostForm; }
    QWidget *ClientPanel() const { return m_clientPanel; }
    // The request is gone (its form is closing): the panel does nothing more.
    virtual void DetachRequest() { m_request = nullptr; }

protected:
    KvSNMPRequest2Edits *m_request;
    TCtrlBtnPanel *m_buttons;
    TMsgPanel *m_msgPanel = nullptr;
    QStatusBar *m_statusBar = nullptr;
    QWidget *m_clientPanel;
    QWidget *m_rightSplitter;
    QWidget *m_bottomSplitter;
    QPointer<QWidget> m_hostForm;
    QPointer<QWidget> m_content;
    QMetaObject::Connection m_refreshConnection;
};

// An editor of one record: writes the checked rows.
class TSNMPEditorPanel : public TSNMPPanel
{
    Q_OBJECT

public:
    TSNMPEditorPanel(QWidget *owner, KvSNMPRequest2Edits *request);

    void SetItemConstraint(int row, const std::string &constraint);
    void SetItemConstraintWithCheck(int row, const std::string &constraint, KvEditConstraint::CheckFunction check);
    void SetValueWidth(int width);
    void CheckAll();
    void ClearChecks();
    // Writes the checked rows; clicked is the set button pressed (Tag 1: the
    // set button of an add or edit dialog, which closes after a write that
    // went through).
    // Returns true when the write was sent and succeeded.
    bool Apply(QPushButton *clicked);

    TEditsPanel *EditsPanel() const { return m_editsPanel; }

    bool waitAfterApply = false;
    int waitTime = 3000;

protected:
    TEditsPanel *m_editsPanel;

private:
    // Checks the checked rows' values and writes them synchronously, the
    // unchecked rows left out; check tells why nothing was sent.
    bool WriteCheckedRows(KvEditorCheck &check, bool inDialog);
};

// A table: the list of its rows, and add, edit and delete through the
// edits panel in a dialog and the row-status column.
class TSNMPListViewPanel : public TSNMPEditorPanel
{
    Q_OBJECT

public:
    using Hook = std::function<void(QPushButton *clicked)>;

    TSNMPListViewPanel(QWidget *owner, KvSNMPRequest2Edits *request);
    ~TSNMPListViewPanel() override;

    void SetAddStatus(int row, const std::string &text);
    void SetDeleteStatus(int row, const std::string &text);
    void ListRefresh();
    void AddDialog();
    void EditDialog();
    void Delete();
    // Hides the edit button; doubleClickEdits keeps double-click editing.
    void HideEditButton(bool doubleClickEdits);
    // List columns captioned by the rows, the last two columns with width 0.
    void ColumnsFromRows();

    TListViewPanel *ListPanel() const { return m_listPanel; }
    // Shown as the caption of the add and edit dialogs of a page.
    std::string pageCaption;
    std::string addressText;

    Hook beforeAdd;
    Hook afterAdd;
    Hook beforeEdit;
    Hook afterEdit;

    // The open add or edit dialog, or null.
    QWidget *RowDialog() const { return m_rowDialog; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void RunRowDialog(bool adding);
    // index: the view index clicked, invalid for none.
    void ListClicked(const QModelIndex &index);
    void UpdateCount();
    void SetHint(const QModelIndex &index);
    QString ReadableSuffix(int column, const QString &cell) const;
    void ArrangeListButtons();

    TListViewPanel *m_listPanel;
    bool m_doubleClickEdits = true;
    bool m_editHidden = false;
    QPointer<QWidget> m_rowDialog;
};
