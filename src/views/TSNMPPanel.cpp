/*
 * Builds the frame every view sits in. A vertical layout holds a row with the client panel, a thin
 * right strip and the button column, and below it a message panel unless another panel's status
 * bar is borrowed. The refresh, close and stop buttons call methods that set the request's alive
 * flag or start its Get. SetContent puts one content widget above the bottom strip and sizes the
 * frame to it. FitForm then records the host form, puts the frame in it, caps its size at 800 by
 * 550 and centres it; Close only closes a form recorded there.
 */
#include "views/TSNMPPanel.h"

#include "binding/KvSNMPRequest2Edits.h"
#include "views/KvPanelControls.h"
#include "views/TCtrlBtnPanel.h"
#include "views/TMsgPanel.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Width of the strip between client area and buttons; SetContent adds it to the frame width.
constexpr int RightSplitterWidth = 3;
// Height of the strip under the content; SetContent adds it to the frame height.
constexpr int BottomSplitterHeight = 5;

} // namespace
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

    // With a borrowed status bar no message panel is made, so m_msgPanel stays null and SetContent
    // counts no status height.
    if (borrow) {
        m_statusBar = borrow->StatusBar();
    } else {
        m_msgPanel = new TMsgPanel(this);
        m_statusBar = m_msgPanel->statusBar;
    }
    // The request's status texts go to whichever status line is in use, own or borrowed.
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
    // The bottom strip is the client layout's only widget for now; SetContent inserts content at
    // index 0, so it always sits above this strip.
    m_bottomSplitter = new QWidget(m_clientPanel);
    m_bottomSplitter->setFixedHeight(BottomSplitterHeight);
    clientLayout->addWidget(m_bottomSplitter);
    row->addWidget(m_clientPanel, 1);
    row->addWidget(m_rightSplitter);
    row->addWidget(m_buttons, 0, Qt::AlignTop);
    if (m_msgPanel)
        outer->addWidget(m_msgPanel);

    // Passing this as context ties each connection to the panel, so the lambdas are dropped with
    // it.
    m_refreshConnection = connect(m_buttons->refreshButton, &QPushButton::clicked, this, [this] { Refresh(); });
    connect(m_buttons->closeButton, &QPushButton::clicked, this, [this] { Close(); });
    connect(m_buttons->stopButton, &QPushButton::clicked, this, [this] { Stop(); });
    // Zero size until SetContent knows the content and computes the real size.
    resize(0, 0);
}

void TSNMPPanel::Refresh()
{
    if (!m_request)
        return;
    // Alive is set before the busy check, so refreshing during a running read only re-marks the
    // request and starts no second Get.
    m_request->request.alive = true;
    if (m_request->busy)
        return;
    // A failing Get ends as status text instead of leaving the button's slot as an exception.
    try {
        m_request->Get();
    } catch (const std::exception &e) {
        KvShowStatusText(m_statusBar, e.what());
    }
}

void TSNMPPanel::Close()
{
    if (m_request)
        m_request->request.alive = false;
    // Pending events run with alive already false, before the form goes.
    QCoreApplication::processEvents();
    // m_hostForm is a QPointer: null both before FitForm and once the form is destroyed, and then
    // only a status text appears.
    if (m_hostForm)
        m_hostForm->close();
    else
        KvShowStatusText(m_statusBar, "Please initial close form");
}

void TSNMPPanel::Stop()
{
    if (!m_buttons->refreshButton->isEnabled())
        m_buttons->refreshButton->setEnabled(true);
    if (m_request)
        m_request->request.alive = false;
    else
        KvShowStatusText(m_statusBar, "Getting SNMP Data.");
}

void TSNMPPanel::SetContent(QWidget *content)
{
    auto *clientLayout = static_cast<QVBoxLayout *>(m_clientPanel->layout());
    // Old content is hidden and taken out of the layout, not deleted; it stays a child of the
    // client panel.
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
    // Example: content 400x300, buttons 90x200, message panel 20 high gives width 400+90+3+3 = 496
    // and height max(300, 200)+20+5 = 325.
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
    // Reparented only when the panel is not already somewhere inside the form; a deeper nested
    // panel keeps its place and is not added to the form's layout.
    if (parentWidget() != form && !form->isAncestorOf(this))
        setParent(form);
    if (parentWidget() == form)
        form->layout()->addWidget(this);
    // Example: form 300x200 with panel 496x325 gives 496x325; a 900x600 panel gives 800x550.
    const QSize wanted(std::min(std::max(form->width(), width()), 800),
                       std::min(std::max(form->height(), height()), 550));
    form->resize(wanted);
    // Centred on the parent's top-level window; a form with no parent is not moved.
    if (QWidget *main = form->parentWidget() ? form->parentWidget()->window() : nullptr)
        form->move(main->geometry().center() - QPoint(wanted.width() / 2, wanted.height() / 2));
}
