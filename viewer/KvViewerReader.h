#pragma once

#include "viewer/KvCounterRate.h"
#include "viewer/KvViewerTables.h"

#include "snmp/KvSNMPRequest.h"

#include <QObject>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// What a part of the table viewer shows: its columns and, per read, its
// lines. The viewer window and `qsxctl table` both go through this.

struct KvViewerColumn
{
    std::string caption;
    int variable = -1;       // the value's variable (a group's "Object" column: -1)
    bool rate = false;       // the per-second rate of the variable
};

// One shown line: a table row, or one object of a group.
struct KvViewerLine
{
    std::string key;                             // the row's index, or the object's OID
    std::vector<std::string> cells;              // one per column
    std::vector<std::optional<double>> rates;    // one per column; set in rate columns
};

// The columns of a part: a table's shown rows in order, each counter
// followed by its rate ("NAME/s") when withRates and the part has rates; a
// group's "Object", "Value" and (with rates) "Per second".
std::vector<KvViewerColumn> KvViewerColumns(const KvViewerPart &part, const KvSNMPVarList &list, bool withRates);

// The lines of the answer the request's list now holds (one for a table
// row, one per object for a group); key is the row's index suffix. rates:
// null for none (every rate cell stays empty).
std::vector<KvViewerLine> KvViewerLines(const KvViewerPart &part, const KvSNMPVarList &list,
                                        const std::vector<KvViewerColumn> &columns, const std::string &key,
                                        KvRateTracker *rates);

// A request of a part: the part's rows with its kind and index count.
void KvLoadViewerPart(KvSNMPRequest &request, const KvViewerPart &part);

// Reads a part again and again, asynchronously: each Start reads the agent's
// sysUpTime (for the rates' interval and restarts), then the part (a GET of
// a group, or a walk of a table with the engine's GETBULK walk, a row per
// step). A table the agent does not have gives way to the part's fallback.
class KvViewerReader : public QObject
{
    Q_OBJECT

public:
    explicit KvViewerReader(const KvViewerPart &part, QObject *parent = nullptr);
    ~KvViewerReader() override;

    // Starts a read; false when one is under way or it cannot be sent
    // (the reason then comes with Finished).
    bool Start();
    bool Busy() const { return m_busy; }
    const KvViewerPart &Part() const { return *m_part; }
    const std::vector<KvViewerColumn> &Columns() const { return m_columns; }
    // Forgets the kept counters: the next read gives no rates.
    void ResetRates() { m_rates.Reset(); }
    const KvRateTracker &Rates() const { return m_rates; }

signals:
    // The part changed to its fallback: new columns, the old lines are void.
    void ColumnsChanged();
    // Lines of the read as they arrive.
    void LinesRead(const std::vector<KvViewerLine> &lines);
    // The read ended: error empty when it went through; lines read.
    void Finished(const QString &error, int lines);

private:
    void Load(const KvViewerPart &part);
    void ClockAnswered(const KvSNMPError &result);
    void StepAnswered(const KvSNMPError &result);
    void Finish(const std::string &error);
    bool StartStep(bool first);

    const KvViewerPart *m_part;
    std::unique_ptr<KvSNMPRequest> m_request;
    std::unique_ptr<KvSNMPRequest> m_clock;
    std::vector<KvViewerColumn> m_columns;
    KvRateTracker m_rates;
    std::string m_failure;
    bool m_busy = false;
    int m_lines = 0;
    // Answers check it: once it is gone they no longer reach this object.
    std::shared_ptr<int> m_guard = std::make_shared<int>(0);
};
