#pragma once

#include <QPointer>
#include <QWidget>

class KvSNMPRequest2Edits;
class TCtrlBtnPanel;
class TMsgPanel;
class QStatusBar;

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
