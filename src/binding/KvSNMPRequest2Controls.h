#pragma once

#include "snmp/KvSNMPCatalogue.h"
#include "snmp/KvSNMPRequest.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QLabel;
class QPlainTextEdit;
class QStatusBar;

// A request bound to the user interface: runs Get (read the list, walking
// tables row by row) and Set (write it) synchronously or asynchronously on
// its own request, calls the eight hooks around them, and reports results as
// a status line, through the owner's completion function or in a message box.
//
// Status targets: a memo (QPlainTextEdit, the line is appended), a status bar
// (QStatusBar, the line becomes its temporary message) or a status panel (a
// QLabel, for example KvStatusPanels::Panel(i), the line becomes its text).
class KvSNMPRequest2Controls
{
public:
    // The refusal of a write while a read's answer is still to come.
    static constexpr const char *ReadRunningText = "Get data not complete";

    // Receives the outcome of an asynchronous Get or Set instead of the
    // default reporting; the function object carries its owner.
    using Completion = std::function<void(KvSNMPRequest2Controls &sender, const KvSNMPError &result)>;

    explicit KvSNMPRequest2Controls(QWidget *ownerWindow);
    // Stops a running walk: the outstanding answer is still handled (with the
    // base hooks), reports "Stop, SNMP Request is not active." and skips
    // onGetDone, whose owner may be going away.
    virtual ~KvSNMPRequest2Controls();

    KvSNMPRequest2Controls(const KvSNMPRequest2Controls &) = delete;
    KvSNMPRequest2Controls &operator=(const KvSNMPRequest2Controls &) = delete;

    void SetStatusTarget(QPlainTextEdit *memo);
    void SetStatusTarget(QStatusBar *statusBar);
    void SetStatusPanel(QLabel *panel);
    // Fills the Get or Set template (by MessageIndex) with text, the list's
    // title and the time and writes it to the status target, if any.
    void ShowStatus(const std::string &text);
    // A failure the status target already shows and that the next read of
    // this binding must not hide: a read that ends well leaves the line in
    // place of its "Ok" (a failed read shows its own error). Kept for the
    // read that runs when the failure comes or starts before control
    // returns to the event loop, so a run of writes followed by a read
    // keeps the first failure; dropped once the binding is idle without
    // one, so a later read ends on its own outcome.
    void KeepFailureShown();
    bool KeepingFailure() const { return !m_keptFailure.isEmpty(); }

    // Reads the variable list. Asynchronous: true when sent (busy stays set
    // until the last answer). Errors found before sending raise KvException.
    bool Get();
    // Writes the variable list (columns: row numbers separated by ",", empty
    // for all); collect first takes the values from the controls. Refused
    // (ReadRunningText in a message box, false) while a read's answer is
    // outstanding: the answer would overwrite what is about to be written
    // with what the agent held before.
    bool Set(bool refreshAfter = true, bool collect = true, const std::string &columns = {},
             const KvValueProvider *provider = nullptr);
    // A synchronous Get that returns the error record of its failure (code 0
    // when the list was read). The request's own error hook still runs.
    KvSNMPError ReadNow();
    // Processes events until no read or write of this binding is under way,
    // for at most timeoutMs; true when it is idle.
    bool WaitUntilIdle(int timeoutMs);

    // True from the send of an asynchronous read step until its answer
    // arrives: the values shown are not the agent's yet.
    bool ReadOutstanding() const { return m_readOutstanding; }
    // Shows ReadRunningText in a message box and returns true while a read
    // is outstanding; false (nothing shown) otherwise.
    bool RefuseWhileReading();

    QWidget *OwnerWindow() const { return m_ownerWindow; }
    int MessageIndex() const { return m_messageIndex; }
    bool RefreshAfterSet() const { return m_refreshAfterSet; }

    KvSNMPRequest request;
    Completion onGetDone;
    Completion onSetDone;
    uint8_t asynchronous = 1;       // 1 asynchronous, 0 synchronous, other: Get/Set do nothing
    bool busy = false;
    int32_t rowCount = 0;
    QPointer<QWidget> statusTarget;
    KvSNMPRequest *associatedRequest = nullptr;  // supplies "#" references of condition
    std::string condition;
    // Views and dialogs: the status target shows ReadingText from the send of
    // an asynchronous read until its outcome replaces it.
    bool announceReads = false;
    static constexpr const char *ReadingText = "Getting SNMP Data.";

protected:
    // The hooks, in their fixed order.
    virtual void BeforeGet() {}
    virtual void BeforeSet() {}
    virtual void RowArrived() {}
    virtual void CollectValues() {}
    virtual void ReportGetError(const KvSNMPError &error);
    virtual void ReportSetResult(const KvSNMPError &error);
    virtual void GetDone() {}
    virtual void SetDone() {}

    // A message box with the application title, parented by the owner window.
    void ShowMessage(const std::string &text);
    void SetMessageIndex(int index) { m_messageIndex = index; }

private:
    std::string ConditionText();
    bool RowAccepted();
    void GetAnswer(const KvSNMPError &result);
    void SetAnswer(const KvSNMPError &result);
    KvSNMPCompletion AnswerTo(void (KvSNMPRequest2Controls::*handler)(const KvSNMPError &));
    void AcceptRow();
    void ShowFailure(const std::string &text);
    // The outcome of a read that ended well: "Ok", or the failure kept.
    void ShowReadOk();
    // Drops the kept failure of serial once no read or write runs.
    void DropKeptFailureUnlessRead(unsigned serial, int afterMs);
    // The status line of text (the template of the running operation).
    QString StatusLine(const std::string &text) const;
    // Calls step with the request's error hook extended to record the
    // failure it reports; the own hook still runs.
    bool Recording(const std::function<bool()> &step, KvSNMPError &failure, bool &failed);
    void WriteStatusLine(const QString &line);
    void StopReport(const KvSNMPError &result);
    // Replaces ReadingText, where it is still shown, by the read's outcome.
    void ReadingEnded(const std::string &text);

    QPointer<QWidget> m_ownerWindow;
    int m_messageIndex = 0;
    bool m_refreshAfterSet = true;
    bool m_destroying = false;
    bool m_readOutstanding = false;
    std::string m_conditionText;
    QString m_keptFailure;
    unsigned m_keptSerial = 0;
    // Answers check it: once it is gone they no longer reach this object.
    std::shared_ptr<int> m_guard = std::make_shared<int>(0);
};

// Switches a binding to synchronous reads and writes for its lifetime and
// puts the previous mode back on every path.
class KvSynchronousMode
{
public:
    explicit KvSynchronousMode(KvSNMPRequest2Controls &binding)
        : m_binding(binding)
        , m_saved(binding.asynchronous)
    {
        binding.asynchronous = 0;
    }
    ~KvSynchronousMode() { m_binding.asynchronous = m_saved; }
    KvSynchronousMode(const KvSynchronousMode &) = delete;
    KvSynchronousMode &operator=(const KvSynchronousMode &) = delete;

private:
    KvSNMPRequest2Controls &m_binding;
    uint8_t m_saved;
};
