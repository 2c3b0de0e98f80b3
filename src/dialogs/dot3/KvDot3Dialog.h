#pragma once

#include "dialogs/kit/KvTableDialog.h"

#include <span>
#include <string>

class QTimer;
class QTreeWidget;

// The MAC control dialogs of the Ethernet-like MIB: the ports' table in the
// list and, for the port selected, a counter panel ("Name", "Value") read
// on the click and again at the interval chosen in "Interval Time".
class KvDot3Dialog : public KvTableDialog
{
    Q_OBJECT

public:
    static constexpr const char *CountersMissingText = "Get data not completed.";

    // counterRows: the counters of one port (kind 1, the port is the
    // instance); captions: their rows in the panel, in the same order.
    KvDot3Dialog(QWidget *owner, const KvTableLayout &layout, const KvSNMPVarDesc *counterRows,
                 std::span<const char *const> captions);

    QComboBox *IntervalList() const { return m_interval; }
    QTreeWidget *CounterView() const { return m_counterView; }
    QTimer *IntervalTimer() const { return m_timer; }
    KvSNMPRequest2Edits &Counters() const { return m_counters; }
    // The value shown in counter row k.
    QString CounterText(int k) const;

    // Reads the table again unless a read or write runs (then nothing happens).
    void Refresh() override;
    // Ports are neither added nor deleted.
    void Add() override {}
    void Delete() override {}
    // One tick of the interval timer: the counters of the port last selected.
    void Tick();

protected:
    // Stops the timer, interval "none", counters emptied.
    void ClearEditor() override;
    void EditorStateChanged() override;
    void done(int result) override;
    // Whether "Refresh" makes a stopped port-table request alive again.
    virtual bool RearmsOnRefresh() const { return true; }

private:
    void IntervalChanged(int position);
    void ReadCounters();
    void ShowCounters(bool shown);

    KvSNMPRequest2Edits &m_counters;
    const KvSNMPVarDesc *m_counterRows;
    QComboBox *m_interval = nullptr;
    QTreeWidget *m_counterView = nullptr;
    QTimer *m_timer = nullptr;
    std::string m_port;   // instance of the port last selected
};
