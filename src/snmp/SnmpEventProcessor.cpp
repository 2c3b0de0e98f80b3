/*
 * Drives net-snmp single sessions from the Qt event loop. Each added session's socket gets a read
 * notifier that calls readSession. A single-shot timer, set by rearm to the earliest time-out any
 * session needs, calls handleTimeouts. Completions given to post wait in a queue and are delivered
 * by a queued invocation or right after a read or time-out pass. m_active gates notifiers, timer
 * and delivery, so nothing runs until Start. ProcessPendingEvents performs the same work by
 * polling, for callers without an event loop.
 */
#include "snmp/SnmpEventProcessor.h"

#include <QSocketNotifier>

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/library/large_fd_set.h>

#include <algorithm>
#include <climits>

namespace {
SnmpEventProcessor *g_instance = nullptr;
}

SnmpEventProcessor::SnmpEventProcessor(QObject *parent)
    : QObject(parent)
{
    // Only the first processor constructed becomes the global one that instance() returns. Later
    // ones do not replace it.
    if (!g_instance)
        g_instance = this;
    m_clock.start();
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &SnmpEventProcessor::handleTimeouts);
}

SnmpEventProcessor::~SnmpEventProcessor()
{
    Stop();
    for (Watched &w : m_sessions)
        delete w.notifier;
    m_sessions.clear();
    // After this, instance() returns null even if another processor still exists.
    if (g_instance == this)
        g_instance = nullptr;
}

SnmpEventProcessor *SnmpEventProcessor::instance()
{
    return g_instance;
}

void SnmpEventProcessor::Start()
{
    m_active = true;
    for (Watched &w : m_sessions)
        w.notifier->setEnabled(true);
    // Requests sent while stopped get their timer now. Completions posted while inactive were left
    // queued by scheduleDelivery, so one delivery is scheduled for them.
    rearm();
    if (!m_queue.empty())
        scheduleDelivery();
}

void SnmpEventProcessor::Stop()
{
    m_active = false;
    m_timer.stop();
    // Clearing the deadline lets the next rearm start a new timer instead of comparing against one
    // that no longer runs.
    m_deadline = -1;
    for (Watched &w : m_sessions)
        w.notifier->setEnabled(false);
}

void SnmpEventProcessor::addSession(void *session, int socket)
{
    auto *notifier = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    // A session added while stopped stays silent until Start enables its notifier.
    notifier->setEnabled(m_active);
    connect(notifier, &QSocketNotifier::activated, this,
            [this, session, socket]() { readSession(session, socket); });
    m_sessions.push_back({session, socket, notifier});
}

void SnmpEventProcessor::removeSession(void *session)
{
    auto it = std::find_if(m_sessions.begin(), m_sessions.end(),
                           [session](const Watched &w) { return w.session == session; });
    if (it == m_sessions.end())
        return;
    it->notifier->setEnabled(false);
    delete it->notifier;
    m_sessions.erase(it);
}

void SnmpEventProcessor::readSession(void *session, int socket)
{
    netsnmp_large_fd_set fds;
    // The set holds only this socket, so the library reads just the session whose notifier fired.
    netsnmp_large_fd_set_init(&fds, socket + 1);
    NETSNMP_LARGE_FD_ZERO(&fds);
    NETSNMP_LARGE_FD_SET(socket, &fds);
    snmp_sess_read2(session, &fds);
    netsnmp_large_fd_set_cleanup(&fds);
    // A read can finish or change outstanding requests, so the next time-out is recomputed before
    // completions run.
    rearm();
    // Called from the event loop: answers that just arrived are delivered now.
    deliver();
}

void SnmpEventProcessor::handleTimeouts()
{
    // Copy: a completion may open a session while we iterate.
    std::vector<void *> sessions;
    for (const Watched &w : m_sessions)
        sessions.push_back(w.session);
    for (void *s : sessions)
        snmp_sess_timeout(s);
    // The single-shot timer has fired, so no deadline is pending when rearm picks the next one.
    m_deadline = -1;
    rearm();
    deliver();
}

void SnmpEventProcessor::rearm()
{
    if (!m_active)
        return;
    long bestMs = -1;
    for (const Watched &w : m_sessions) {
        int numfds = 0;
        int block = 1;
        struct timeval tv = {0, 0};
        netsnmp_large_fd_set fds;
        netsnmp_large_fd_set_init(&fds, w.socket + 1);
        NETSNMP_LARGE_FD_ZERO(&fds);
        snmp_sess_select_info2(w.session, &numfds, &fds, &tv, &block);
        netsnmp_large_fd_set_cleanup(&fds);
        if (block)
            continue;   // nothing outstanding on this session
        // Rounded up to whole milliseconds so the timer is not set shorter than the library's
        // wait: 0 s and 1500 µs gives 2 ms.
        long ms = tv.tv_sec * 1000L + (tv.tv_usec + 999) / 1000;
        if (bestMs < 0 || ms < bestMs)
            bestMs = ms;
    }
    if (bestMs < 0) {
        // Nothing outstanding; a timer that is still set only wakes us once.
        return;
    }
    // A timer that fires earlier than needed is harmless (the next run
    // re-reads the library's time); restarting it for every exchange is not.
    const qint64 deadline = m_clock.elapsed() + bestMs;
    // Example: a timer due at 1000 ms on m_clock stays in place when the new deadline is 1200. A
    // new deadline of 800 restarts it.
    if (m_timer.isActive() && m_deadline >= 0 && m_deadline <= deadline)
        return;
    m_deadline = deadline;
    // Clamped because QTimer takes its interval as an int of milliseconds.
    m_timer.start(static_cast<int>(std::min<long>(bestMs, INT_MAX)));
}

void SnmpEventProcessor::post(std::function<void()> completion)
{
    m_queue.push_back(std::move(completion));
    scheduleDelivery();
}

void SnmpEventProcessor::scheduleDelivery()
{
    // At most one queued delivery is pending at a time. While stopped nothing is scheduled, and
    // Start picks the queue up later.
    if (m_deliveryScheduled || !m_active)
        return;
    m_deliveryScheduled = true;
    QMetaObject::invokeMethod(
        this,
        [this]() {
            // The flag is cleared before delivering, so completions posted during delivery can
            // schedule another run.
            m_deliveryScheduled = false;
            deliver();
        },
        Qt::QueuedConnection);
}

void SnmpEventProcessor::deliver()
{
    // One at a time from the front: a completion may run a nested event loop
    // that delivers the next ones.
    while (m_active && !m_queue.empty()) {
        // Moved out and popped before the call, so a nested deliver cannot run the same completion
        // again. A completion that calls Stop ends the loop and leaves the rest queued.
        std::function<void()> completion = std::move(m_queue.front());
        m_queue.pop_front();
        completion();
    }
}

void SnmpEventProcessor::ProcessPendingEvents()
{
    // Iterates over a copy because reads and time-outs may run code that adds or removes sessions.
    for (const Watched &w : std::vector<Watched>(m_sessions)) {
        netsnmp_large_fd_set fds;
        netsnmp_large_fd_set_init(&fds, w.socket + 1);
        NETSNMP_LARGE_FD_ZERO(&fds);
        NETSNMP_LARGE_FD_SET(w.socket, &fds);
        struct timeval zero = {0, 0};
        // A zero time-out turns the select into a poll: the session is read only if data is
        // already waiting.
        if (netsnmp_large_fd_set_select(w.socket + 1, &fds, nullptr, nullptr, &zero) > 0)
            snmp_sess_read2(w.session, &fds);
        netsnmp_large_fd_set_cleanup(&fds);
        snmp_sess_timeout(w.session);
    }
    rearm();
    m_deliveryScheduled = false;
    // Unlike deliver, this drains the queue even while stopped. It also clears the scheduled flag,
    // so a later post can schedule again.
    while (!m_queue.empty()) {
        std::function<void()> completion = std::move(m_queue.front());
        m_queue.pop_front();
        completion();
    }
}
