/*
 * Implements the dialog that hosts the generic SNMP views. A form starts untyped and is fixed once
 * to one editor (type 1), one list (type 2) or tab pages (type 3), with each panel bound to a
 * request the form owns. A page's "Tag" property maps it to its request. Refresh marks one request
 * alive and starts its read; the first read comes from a posted event after construction, later
 * ones from each tab change. Closing goes through CloseRequests, which stops all requests and
 * frees them only once none is busy, retrying from a timer until then.
 */
#include "views/GUIConfigForm.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvException.h"
#include "views/TSNMPListViewPanel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TConfigForm::TConfigForm(QWidget *owner)
    : QDialog(owner)
{
    setWindowTitle(QStringLiteral("ConfigForm"));
    QFont font = this->font();
    font.setPixelSize(11);
    setFont(font);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The first read is posted rather than run here, so it happens once the event loop runs, after
    // the caller has added its panels.
    QCoreApplication::postEvent(this, new QEvent(QEvent::Type(FirstReadEvent)));
}

TConfigForm::~TConfigForm()
{
    // A form freed without being closed still stops its requests first.
    if (!m_closed)
        KvWaitUntil([this] { return CloseRequests(); }, 60000);
}

void TConfigForm::RequireType(int type, const char *message) const
{
    // Type 0 is the untyped state. The Make functions require it and the page adders require 3, so
    // a form's kind is chosen once, and a second MakeEditor or MakeListView throws.
    if (m_formType != type)
        throw KvException(message);
}

void TConfigForm::AddRequest(KvSNMPRequest2Edits *request)
{
    // The raw pointer is wrapped in a unique_ptr here; this is where the form takes ownership.
    m_requests.emplace_back(request);
}

TSNMPEditorPanel *TConfigForm::MakeEditor(KvSNMPRequest2Edits *request)
{
    RequireType(0, "Can not change Type of a Config Form.");
    // RequireType throws before anything changes, so a request passed to a rejected call is not
    // taken over.
    m_formType = 1;
    AddRequest(request);
    auto *panel = new TSNMPEditorPanel(this, request);
    m_panels.push_back(panel);
    panel->FitForm(this);
    // The form only grows, to at least the panel's size.
    resize(size().expandedTo(panel->size()));
    return panel;
}

TSNMPListViewPanel *TConfigForm::MakeListView(KvSNMPRequest2Edits *request, int addRow, const char *addText,
                                              int deleteRow, const char *deleteText)
{
    RequireType(0, "Can not change Type of a Config Form.");
    m_formType = 2;
    AddRequest(request);
    auto *panel = new TSNMPListViewPanel(this, request);
    m_panels.push_back(panel);
    if (addText)
        panel->SetAddStatus(addRow, addText);
    if (deleteText)
        panel->SetDeleteStatus(deleteRow, deleteText);
    panel->FitForm(this);
    resize(size().expandedTo(panel->size()));
    return panel;
}

void TConfigForm::MakePages()
{
    RequireType(0, "Can not change Type of a Config Form.");
    m_formType = 3;
    // MakePages adds no request, so every request of a page form comes from a page adder.
    m_pageControl = new QTabWidget(this);
    m_pageControl->tabBar()->setExpanding(false);
    m_pageControl->setUsesScrollButtons(false);
    layout()->addWidget(m_pageControl);
    // Each tab change reads the page that is now shown.
    connect(m_pageControl, &QTabWidget::currentChanged, this, [this] { Refresh(); });
}

void TConfigForm::FitPage(QWidget *page, TSNMPPanel *panel)
{
    panel->FitForm(page);
    const QSize pageSize = page->size().expandedTo(panel->size());
    page->resize(pageSize);
    const int tabHeight = m_pageControl->tabBar()->sizeHint().height();
    const QSize controlSize(std::max(m_pageControl->width(), pageSize.width()),
                            std::max(m_pageControl->height(), tabHeight + pageSize.height()));
    m_pageControl->resize(controlSize);
    // The form grows to fit the tab control, is capped at 800 by 550, and never shrinks: a 300x200
    // form with a 900x600 control becomes 800x550, while a form already 850x600 keeps its size.
    resize(size().expandedTo(controlSize).boundedTo(QSize(800, 550)).expandedTo(size()));
}

TSNMPEditorPanel *TConfigForm::AddEditorPage(const std::string &caption, KvSNMPRequest2Edits *request)
{
    RequireType(3, "Can not add editor page to a none-page pannel.");
    auto *page = new QWidget;
    // The Tag is the tab count before this page is added. That equals the index of its request in
    // m_requests, because each page adds exactly one request.
    page->setProperty("Tag", m_pageControl->count());
    AddRequest(request);
    auto *panel = new TSNMPEditorPanel(page, request);
    m_panels.push_back(panel);
    // Signals are blocked while the tab is added, so adding the first tab does not fire
    // currentChanged and start a read early.
    const QSignalBlocker blocker(m_pageControl);
    m_pageControl->addTab(page, QString::fromStdString(caption));
    FitPage(page, panel);
    return panel;
}

TSNMPListViewPanel *TConfigForm::AddListViewPage(const std::string &caption, KvSNMPRequest2Edits *request,
                                                 int addRow, const char *addText, int deleteRow,
                                                 const char *deleteText)
{
    RequireType(3, "Can not add listview page to a none-page pannel.");
    auto *page = new QWidget;
    page->setProperty("Tag", m_pageControl->count());
    AddRequest(request);
    auto *panel = new TSNMPListViewPanel(page, request);
    m_panels.push_back(panel);
    // The list panel gets the page caption and the form's addressText, for its add and edit
    // dialogs.
    panel->pageCaption = caption;
    panel->addressText = addressText;
    if (addText)
        panel->SetAddStatus(addRow, addText);
    if (deleteText)
        panel->SetDeleteStatus(deleteRow, deleteText);
    const QSignalBlocker blocker(m_pageControl);
    m_pageControl->addTab(page, QString::fromStdString(caption));
    FitPage(page, panel);
    return panel;
}

void TConfigForm::Refresh()
{
    // Once closing has begun, no request is started again.
    if (m_closing)
        return;
    KvSNMPRequest2Edits *chosen = nullptr;
    switch (m_formType) {
    case 0:
        return;
    case 1:
    case 2:
        chosen = m_requests.empty() ? nullptr : m_requests.front().get();
        break;
    case 3: {
        if (!m_pageControl || m_pageControl->count() == 0)
            return;
        // The page's Tag, not its tab index, selects the request; a Tag outside m_requests reads
        // nothing.
        const int index = m_pageControl->currentWidget()->property("Tag").toInt();
        chosen = index >= 0 && index < int(m_requests.size()) ? m_requests[size_t(index)].get() : nullptr;
        break;
    }
    default:
        throw KvException("Refresh a Form with unknown Form Type.");
    }
    if (!chosen)
        return;
    // Only one request is alive at a time. Switching pages clears the previous request's flag, and
    // returning to a page whose read is still busy only revives it.
    if (m_active && m_active != chosen)
        m_active->request.alive = false;
    m_active = chosen;
    chosen->request.alive = true;
    if (chosen->busy)
        return;   // its read is still running and now goes on
    try {
        chosen->Get();
    } catch (const std::exception &e) {
        if (auto *bar = qobject_cast<QStatusBar *>(chosen->statusTarget.data()))
            bar->showMessage(QString::fromUtf8(e.what()));
    }
}

bool TConfigForm::event(QEvent *event)
{
    if (event->type() == QEvent::Type(FirstReadEvent)) {
        // The first read starts only if the form is visible when the posted event arrives.
        if (isVisible())
            Refresh();
        return true;
    }
    return QDialog::event(event);
}

bool TConfigForm::CloseRequests()
{
    if (m_closed)
        return true;
    // m_closing is set first, so Refresh starts nothing while the form waits for busy requests.
    m_closing = true;
    bool running = false;
    for (const auto &request : m_requests) {
        request->request.alive = false;
        running = running || request->busy;
    }
    // Any busy request keeps all of them in memory. Every request has already been marked not
    // alive, so a later call can succeed once the runs end.
    if (running)
        return false;
    // Panels are detached before clear() frees the requests they were bound to.
    for (TSNMPPanel *panel : m_panels)
        panel->DetachRequest();
    m_active = nullptr;
    m_requests.clear();
    m_closed = true;
    return true;
}

void TConfigForm::done(int result)
{
    // A read still running ends at its next answer; the form closes once it
    // has (retried from the event loop, so that a close pressed while an
    // answer is being handled does not wait inside that answer).
    if (!CloseRequests()) {
        // The close is retried every 20 ms from the event loop until no request is busy, passing
        // on the same result.
        QTimer::singleShot(20, this, [this, result] { done(result); });
        return;
    }
    QDialog::done(result);
}

void TConfigForm::closeEvent(QCloseEvent *event)
{
    if (!CloseRequests()) {
        // The close is refused for now and completed later through done(Rejected), which keeps
        // retrying.
        event->ignore();
        QTimer::singleShot(20, this, [this] { done(QDialog::Rejected); });
        return;
    }
    QDialog::closeEvent(event);
}
