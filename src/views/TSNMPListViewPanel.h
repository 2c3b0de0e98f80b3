#pragma once

#include "views/TSNMPEditorPanel.h"

#include <QPointer>
#include <QPushButton>

#include <functional>
#include <string>

class KvSNMPRequest2Edits;
class TListViewPanel;
class QModelIndex;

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
