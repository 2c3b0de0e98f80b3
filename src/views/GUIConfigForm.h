#pragma once

#include <QDialog>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class KvSNMPRequest2Edits;
class QTabWidget;
class TSNMPEditorPanel;
class TSNMPListViewPanel;
class TSNMPPanel;

// The window of every generic view: holds an editor, a list, or pages of
// them, each with its own request. It reads its view once it runs its modal
// loop, reads a page when the page is selected, and stops and frees its
// requests when it closes.
class TConfigForm : public QDialog
{
    Q_OBJECT

public:
    // The private message that starts the first read (WM_APP + 1234).
    static constexpr int FirstReadEvent = 34002;

    explicit TConfigForm(QWidget *owner);
    ~TConfigForm() override;

    // The form takes ownership of every request given to it.
    TSNMPEditorPanel *MakeEditor(KvSNMPRequest2Edits *request);
    // addText / deleteText null: no row creation or deletion.
    TSNMPListViewPanel *MakeListView(KvSNMPRequest2Edits *request, int addRow, const char *addText,
                                     int deleteRow, const char *deleteText);
    void MakePages();
    TSNMPEditorPanel *AddEditorPage(const std::string &caption, KvSNMPRequest2Edits *request);
    TSNMPListViewPanel *AddListViewPage(const std::string &caption, KvSNMPRequest2Edits *request, int addRow,
                                        const char *addText, int deleteRow, const char *deleteText);
    // Reads the current view (type 1, 2: the only one; type 3: the active page).
    void Refresh();

    int FormType() const { return m_formType; }
    int RequestCount() const { return int(m_requests.size()); }
    KvSNMPRequest2Edits *Request(int i) const { return m_requests.at(size_t(i)).get(); }
    KvSNMPRequest2Edits *ActiveRequest() const { return m_active; }
    QTabWidget *PageControl() const { return m_pageControl; }
    // True once the close handler has stopped and freed the requests.
    bool Closed() const { return m_closed; }

    // Address text shown after a page caption in the add and edit dialogs.
    std::string addressText;

protected:
    bool event(QEvent *event) override;
    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void RequireType(int type, const char *message) const;
    void AddRequest(KvSNMPRequest2Edits *request);
    void FitPage(QWidget *page, TSNMPPanel *panel);
    // Stops every request and frees it once its run has ended; false while
    // one is still running (the close is then retried).
    bool CloseRequests();

    uint8_t m_formType = 0;
    std::vector<std::unique_ptr<KvSNMPRequest2Edits>> m_requests;
    std::vector<TSNMPPanel *> m_panels;
    QTabWidget *m_pageControl = nullptr;
    KvSNMPRequest2Edits *m_active = nullptr;
    bool m_closed = false;
    bool m_closing = false;
};
