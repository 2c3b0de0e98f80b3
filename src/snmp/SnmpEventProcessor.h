#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

class QSocketNotifier;

// The SNMP event pump: reads answers from the library's sessions as their
// sockets become readable, runs its retransmissions and time-outs from a
// timer, and delivers completions of asynchronous requests, always from the
// Qt event loop of the thread that owns it.
class SnmpEventProcessor : public QObject
{
    Q_OBJECT

public:
    explicit SnmpEventProcessor(QObject *parent = nullptr);
    ~SnmpEventProcessor() override;

    // The process-wide pump (null before the global session exists).
    static SnmpEventProcessor *instance();

    void Start();
    void Stop();
    bool isActive() const { return m_active; }

    // A library session whose socket the pump watches (single-session handle).
    void addSession(void *session, int socket);
    void removeSession(void *session);

    // Queues a completion; it runs from the event loop, never from inside the
    // call that queues it.
    void post(std::function<void()> completion);

    // Recomputes when the library next needs a time-out run.
    void rearm();

    // One pass over every session: read what arrived, handle time-outs and
    // deliver queued completions. The event loop does this by itself; a
    // caller without an event loop may call it in a loop.
    void ProcessPendingEvents();

    // Completions queued but not yet delivered.
    std::size_t queuedCount() const { return m_queue.size(); }

private:
    struct Watched
    {
        void *session = nullptr;
        int socket = -1;
        QSocketNotifier *notifier = nullptr;
    };

    void readSession(void *session, int socket);
    void handleTimeouts();
    void deliver();
    void scheduleDelivery();

    std::vector<Watched> m_sessions;
    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_deadline = -1;     // when m_timer fires, on m_clock; -1 when not set
    std::deque<std::function<void()>> m_queue;
    bool m_deliveryScheduled = false;
    bool m_active = false;
};
