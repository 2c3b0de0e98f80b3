#pragma once

#include <QTreeView>
#include <QWidget>

#include <string>

class KvSNMPListModel;
class KvSNMPRequest2Edits;
class TCtrlBtnPanel;

// The list view of a table's rows.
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
