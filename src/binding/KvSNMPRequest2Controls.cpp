#include "binding/KvSNMPRequest2Controls.h"

#include "platform/KvPlatform.h"
#include "snmp/KvRequestSteps.h"
#include "support/KvException.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTime>
#include <QTimer>

#include <utility>

namespace {

constexpr const char *StopText = "Stop, SNMP Request is not active.";
// How often a kept failure looks again whether a read still runs.
constexpr int KeptFailureRetryMs = 50;
// The status target's property holding a kept failure, so that every
// binding reporting there keeps it through its read (a dialog's bindings
// share one status panel).
constexpr const char *KeptFailureProperty = "kvKeptFailure";

// The wait cursor for as long as a synchronous exchange blocks the window.
class WaitCursor
{
public:
    WaitCursor() : m_shown(qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr)
    {
        if (m_shown)
            QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~WaitCursor()
    {
        if (m_shown)
            QGuiApplication::restoreOverrideCursor();
    }
    WaitCursor(const WaitCursor &) = delete;
    WaitCursor &operator=(const WaitCursor &) = delete;

private:
    bool m_shown;
};

// Fills the tokens of a status template in one pass, so that a title or an
// error text that contains a token is taken literally.
std::string fillTemplate(const std::string &pattern, const std::string &error,
                         const std::string &title, const std::string &time)
{
    static const std::string tokens[] = {"[ERROR]", "[VARLIST]", "[TIME]"};
    const std::string *values[] = {&error, &title, &time};
    std::string out;
    std::size_t i = 0;
    while (i < pattern.size()) {
        bool replaced = false;
        if (pattern[i] == '[') {
            for (int t = 0; t < 3; ++t) {
                if (pattern.compare(i, tokens[t].size(), tokens[t]) == 0) {
                    out += *values[t];
                    i += tokens[t].size();
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            out += pattern[i++];
    }
    return out;
}

} // namespace

KvSNMPRequest2Controls::KvSNMPRequest2Controls(QWidget *ownerWindow)
    : m_ownerWindow(ownerWindow)
{
}

KvSNMPRequest2Controls::~KvSNMPRequest2Controls()
{
    busy = false;
    m_destroying = true;
    request.alive = false;
    // Let the outstanding answers reach this object while its members still
    // exist (the hooks of derived classes are gone by now: the base ones run).
    KvWaitUntil([this] { return request.pending <= 0; }, 6000);
    m_guard.reset();
}

void KvSNMPRequest2Controls::SetStatusTarget(QPlainTextEdit *memo)
{
    statusTarget = memo;
}

void KvSNMPRequest2Controls::SetStatusTarget(QStatusBar *statusBar)
{
    statusTarget = statusBar;
}

void KvSNMPRequest2Controls::SetStatusPanel(QLabel *panel)
{
    statusTarget = panel;
}

QString KvSNMPRequest2Controls::StatusLine(const std::string &text) const
{
    std::string pattern = MessageTemplate(m_messageIndex);
    const std::string &title = request.variables.title;
    if (title.empty()) {
        // Leave out the part that names the list: from just after [ERROR] up
        // to and including the character after [VARLIST].
        const std::size_t error = pattern.find("[ERROR]");
        if (error != std::string::npos) {
            const std::size_t from = error + 7;
            const std::size_t list = pattern.find("[VARLIST]", from);
            if (list != std::string::npos)
                pattern.erase(from, std::min(pattern.size(), list + 10) - from);
        }
    }
    const std::string time = QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).toStdString();
    return QString::fromStdString(fillTemplate(pattern, text, title, time));
}

void KvSNMPRequest2Controls::ShowStatus(const std::string &text)
{
    if (statusTarget)
        WriteStatusLine(StatusLine(text));
}

void KvSNMPRequest2Controls::WriteStatusLine(const QString &line)
{
    QWidget *target = statusTarget.data();
    if (auto *memo = qobject_cast<QPlainTextEdit *>(target))
        memo->appendPlainText(line);
    else if (auto *bar = qobject_cast<QStatusBar *>(target))
        bar->showMessage(line);
    else if (auto *panel = qobject_cast<QLabel *>(target))
        panel->setText(line);
}

void KvSNMPRequest2Controls::KeepFailureShown()
{
    if (auto *panel = qobject_cast<QLabel *>(statusTarget.data()))
        m_keptFailure = panel->text();
    else if (auto *bar = qobject_cast<QStatusBar *>(statusTarget.data()))
        m_keptFailure = bar->currentMessage();
    else
        return;
    statusTarget->setProperty(KeptFailureProperty, m_keptFailure);
    DropKeptFailureUnlessRead(++m_keptSerial, 0);
}

void KvSNMPRequest2Controls::DropKeptFailureUnlessRead(unsigned serial, int afterMs)
{
    // The failure is for the read that runs now or starts before control
    // is back in the event loop (the re-read after the write). Once the
    // binding is idle without such a read, it goes: a read the user starts
    // later ends on its own outcome.
    std::weak_ptr<int> guard = m_guard;
    QTimer::singleShot(afterMs, [guard, this, serial] {
        if (guard.expired() || serial != m_keptSerial)
            return;
        if (busy || m_readOutstanding || request.pending > 0)
            return DropKeptFailureUnlessRead(serial, KeptFailureRetryMs);
        if (statusTarget && statusTarget->property(KeptFailureProperty).toString() == m_keptFailure)
            statusTarget->setProperty(KeptFailureProperty, QVariant());
        m_keptFailure.clear();
    });
}

void KvSNMPRequest2Controls::ShowReadOk()
{
    if (!statusTarget)
        return;
    // A failure another binding of the same status target keeps counts too.
    const QString shared = statusTarget->property(KeptFailureProperty).toString();
    if (m_keptFailure.isEmpty() && shared.isEmpty()) {
        ShowStatus(ErrorText(KvErr::Ok));
        return;
    }
    const QString kept = m_keptFailure.isEmpty() ? shared : m_keptFailure;
    if (auto *panel = qobject_cast<QLabel *>(statusTarget.data()))
        panel->setText(kept);
    else if (auto *bar = qobject_cast<QStatusBar *>(statusTarget.data()))
        bar->showMessage(kept);
}

bool KvSNMPRequest2Controls::Recording(const std::function<bool()> &step, KvSNMPError &failure, bool &failed)
{
    const KvSNMPErrorHook ownHook = request.errorHook;
    request.errorHook = [&](const KvSNMPError &error) {
        failure = error;
        failed = true;
        if (ownHook)
            ownHook(error);
    };
    try {
        const bool ok = step();
        request.errorHook = ownHook;
        return ok;
    } catch (...) {
        request.errorHook = ownHook;
        throw;
    }
}

void KvSNMPRequest2Controls::ShowMessage(const std::string &text)
{
    KvMessageBox(text, m_ownerWindow.data());
}

void KvSNMPRequest2Controls::ShowFailure(const std::string &text)
{
    if (statusTarget)
        ShowStatus(text);
    else
        ShowMessage(text);
}

std::string KvSNMPRequest2Controls::ConditionText()
{
    if (associatedRequest && !condition.empty())
        return associatedRequest->ExpandReferences(condition, true, '#');
    return {};
}

bool KvSNMPRequest2Controls::RowAccepted()
{
    return request.Accepts(m_conditionText) && request.Accepts(request.rowFilter);
}

void KvSNMPRequest2Controls::AcceptRow()
{
    if (RowAccepted()) {
        RowArrived();
        ++rowCount;
    }
}

// ---- Get -------------------------------------------------------------------------

bool KvSNMPRequest2Controls::Get()
{
    if (asynchronous > 1)
        return false;
    bool ok = true;
    m_messageIndex = 0;
    try {
        BeforeGet();
        m_conditionText = ConditionText();
        rowCount = 0;
        busy = true;
        // A read that fails reports its error as an asynchronous one does,
        // whether it failed on the wire or could not be sent.
        KvSNMPError failure;
        bool failed = false;
        if (asynchronous == 0) {
            {
                WaitCursor waiting;
                ok = Recording([this] {
                    return request.ReadAll([this] {
                        AcceptRow();
                        return true;
                    });
                }, failure, failed);
            }
            GetDone();
            busy = false;
            if (failed && statusTarget)
                ReportGetError(failure);
            else if (ok)
                ShowReadOk();
            return ok;
        }
        if (request.alive) {
            const bool sent = Recording([this] {
                return request.StartReadStep(true, AnswerTo(&KvSNMPRequest2Controls::GetAnswer), this);
            }, failure, failed);
            if (sent) {
                m_readOutstanding = true;
                if (announceReads && statusTarget)
                    WriteStatusLine(QString::fromUtf8(ReadingText));
                return true;
            }
            ok = false;
        }
        busy = false;
        if (failed && statusTarget)
            ReportGetError(failure);
        return ok;
    } catch (const KvException &) {
        busy = false;
        throw;
    } catch (const std::exception &e) {
        busy = false;
        throw KvException(e.what());
    }
}

KvSNMPError KvSNMPRequest2Controls::ReadNow()
{
    KvSynchronousMode synchronous(*this);
    KvSNMPError failure;
    bool failed = false;
    const bool ok = Recording([this] { return Get(); }, failure, failed);
    if (ok)
        return KvSNMPError();
    if (!failed) {
        failure.code = KvErr::UnknownError;
        failure.text = ErrorText(KvErr::UnknownError);
    }
    return failure;
}

bool KvSNMPRequest2Controls::WaitUntilIdle(int timeoutMs)
{
    return KvWaitUntil([this] { return !busy && request.pending <= 0; }, timeoutMs);
}

// A completion that reaches handler only while this object lives.
KvSNMPCompletion KvSNMPRequest2Controls::AnswerTo(void (KvSNMPRequest2Controls::*handler)(const KvSNMPError &))
{
    std::weak_ptr<int> guard = m_guard;
    return [guard, handler](void *owner, const KvSNMPError &result, KvSNMPVarList &) {
        if (!guard.expired())
            (static_cast<KvSNMPRequest2Controls *>(owner)->*handler)(result);
    };
}

void KvSNMPRequest2Controls::GetAnswer(const KvSNMPError &result)
{
    // Runs inside the pump's callback: nothing may leave it as an exception.
    m_readOutstanding = false;
    try {
        if (result.code != 0) {
            busy = false;
            m_messageIndex = 0;
            if (onGetDone && !m_destroying)
                onGetDone(*this, result);
            else
                ReportGetError(result);
            ReadingEnded(result.text);
            return;
        }
        m_conditionText = ConditionText();
        const bool table = request.variables.IsTable();
        if (table && !result.finished) {
            AcceptRow();
            if (request.alive) {
                const bool sent =
                    request.StartReadStep(false, AnswerTo(&KvSNMPRequest2Controls::GetAnswer), this);
                m_readOutstanding = sent;
                if (!sent)
                    busy = false;
                return;
            }
            StopReport(result);
            return;
        }
        if (!table)
            AcceptRow();
        GetDone();
        busy = false;
        if (statusTarget) {
            m_messageIndex = 0;
            ShowReadOk();
            if (onGetDone && !m_destroying)
                onGetDone(*this, result);
        }
    } catch (const std::exception &e) {
        busy = false;
        m_messageIndex = 0;
        ShowFailure(e.what());
    } catch (...) {
        busy = false;
        m_messageIndex = 0;
        ShowFailure(ErrorText(KvErr::UnknownError));
    }
}

void KvSNMPRequest2Controls::StopReport(const KvSNMPError &result)
{
    GetDone();
    busy = false;
    if (statusTarget) {
        m_messageIndex = 0;
        if (request.errorHook) {
            KvSNMPError stop;
            stop.code = 0;
            stop.text = StopText;
            stop.serial = ~uint64_t(0);
            stop.finished = true;
            stop.responder = result.responder;
            request.errorHook(stop);
        } else {
            ShowStatus(StopText);
        }
    }
    // A stopped walk still completes, so that an owner waiting for it learns
    // that it ended; not while this object is being destroyed.
    if (onGetDone && !m_destroying)
        onGetDone(*this, result);
    ReadingEnded(StopText);
}

void KvSNMPRequest2Controls::ReadingEnded(const std::string &text)
{
    // An owner's completion may report a failure its own way; the status
    // line then still must not claim that the read goes on.
    if (!announceReads || m_destroying)
        return;
    QWidget *target = statusTarget.data();
    QString shown;
    if (auto *bar = qobject_cast<QStatusBar *>(target))
        shown = bar->currentMessage();
    else if (auto *panel = qobject_cast<QLabel *>(target))
        shown = panel->text();
    if (shown == QLatin1String(ReadingText)) {
        m_messageIndex = 0;
        ShowStatus(text);
    }
}

void KvSNMPRequest2Controls::ReportGetError(const KvSNMPError &error)
{
    m_messageIndex = 0;
    ShowFailure(error.text);
}

// ---- Set -------------------------------------------------------------------------

bool KvSNMPRequest2Controls::RefuseWhileReading()
{
    if (!m_readOutstanding)
        return false;
    ShowMessage(ReadRunningText);
    return true;
}

bool KvSNMPRequest2Controls::Set(bool refreshAfter, bool collect, const std::string &columns,
                                 const KvValueProvider *provider)
{
    if (asynchronous > 1 || RefuseWhileReading())
        return false;
    bool ok = true;
    m_messageIndex = 1;
    m_refreshAfterSet = refreshAfter;
    try {
        BeforeSet();
        if (collect)
            CollectValues();
        busy = true;
        if (asynchronous == 0) {
            bool more = false;
            KvSNMPError error;
            {
                WaitCursor waiting;
                ok = request.Write(false, columns, provider, more, error);
            }
            SetDone();
            busy = false;
            if (ok) {
                if (!statusTarget)
                    return true;
                ShowStatus(ErrorText(KvErr::Ok));
            } else {
                // A failed write always gets a box, status target or not,
                // and stays in the status through the read that follows.
                ShowMessage(error.text);
                ShowStatus(error.text);
                KeepFailureShown();
            }
            if (request.variables.IsTable() && m_refreshAfterSet)
                Get();
            return ok;
        }
        if (request.alive) {
            const bool sent = request.StartWrite(
                false, columns, provider,
                AnswerTo(&KvSNMPRequest2Controls::SetAnswer), this);
            if (sent)
                return true;
            ok = false;
        }
        busy = false;
        return ok;
    } catch (const KvException &) {
        busy = false;
        throw;
    } catch (const std::exception &e) {
        busy = false;
        throw KvException(e.what());
    }
}

void KvSNMPRequest2Controls::SetAnswer(const KvSNMPError &result)
{
    try {
        if (result.code != 0) {
            busy = false;
            m_messageIndex = 1;
            if (onSetDone && !m_destroying)
                onSetDone(*this, result);
            else
                ReportSetResult(result);
            return;
        }
        SetDone();
        busy = false;
        m_messageIndex = 1;
        if (onSetDone && !m_destroying)
            onSetDone(*this, result);
        else
            ReportSetResult(result);
        if (request.variables.IsTable() && m_refreshAfterSet && !m_destroying)
            Get();
    } catch (const std::exception &e) {
        busy = false;
        ShowFailure(e.what());
    } catch (...) {
        busy = false;
        ShowFailure(ErrorText(KvErr::UnknownError));
    }
}

void KvSNMPRequest2Controls::ReportSetResult(const KvSNMPError &error)
{
    m_messageIndex = 1;
    if (error.code != 0 || !statusTarget)
        ShowMessage(error.text);
    ShowStatus(error.text);
    if (error.code != 0)
        KeepFailureShown();
}
