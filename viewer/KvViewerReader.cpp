/*
 * Turns one viewer part into columns and lines and reads it from the agent. KvViewerColumns fixes
 * the column list once per part. KvViewerLines fills one answer into lines and asks the
 * KvRateTracker for each counter's rate. KvViewerReader chains the asynchronous steps: Start reads
 * sysUpTime, ClockAnswered opens the tracker's poll and sends the first step, StepAnswered emits
 * each row and sends the next until the walk ends, and Finish reports from the event loop. m_busy
 * covers the whole chain, and each answer checks m_guard before it touches the reader.
 */
#include "viewer/KvViewerReader.h"

#include "snmp/KvListColumns.h"
#include "snmp/KvSNMPConvert.h"
#include "support/KvException.h"

#include <QDateTime>
#include <QElapsedTimer>

namespace {

constexpr KvSNMPVarDesc upTimeRows[] = {
    KvRow("1.3.6.1.2.1.1.3", "sysUpTime", KvSyntax::timeticks, KvAccess::readonly),
    KvEndRows(),
};

// The wide partner of a variable, -1 for none.
int widePartner(const KvViewerPart &part, int variable)
{
    for (const KvViewerWidePair &pair : part.wide)
        if (pair.narrow == variable)
            return pair.wide;
    return -1;
}

// A monotonic clock for the rates of polls the agent's clock cannot time.
int64_t monotonicMs()
{
    // One clock serves every reader and starts on first use. BeginPoll only subtracts two
    // readings, so the starting point does not matter.
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

} // namespace

std::vector<KvViewerColumn> KvViewerColumns(const KvViewerPart &part, const KvSNMPVarList &list, bool withRates)
{
    std::vector<KvViewerColumn> columns;
    // Rate columns appear only when both the caller and the part allow them.
    const bool rates = withRates && part.rates;
    if (list.kind == SVT_SV) {
        columns.push_back({"Object", -1, false});
        columns.push_back({"Value", -1, false});
        if (rates)
            columns.push_back({"Per second", -1, true});
        return columns;
    }
    for (const KvListColumn &column : KvListColumns(list)) {
        if (column.hidden)
            continue;
        const KvSNMPVarRow &row = list.Row(column.variable);
        columns.push_back({row.label, column.variable, false});
        // A rate column carries its value's variable and comes right after that value column;
        // KvViewerLines relies on this order.
        if (rates && KvIsCounterSyntax(row.syntax))
            columns.push_back({row.label + "/s", column.variable, true});
    }
    return columns;
}

std::vector<KvViewerLine> KvViewerLines(const KvViewerPart &part, const KvSNMPVarList &list,
                                        const std::vector<KvViewerColumn> &columns, const std::string &key,
                                        KvRateTracker *rates)
{
    // A value and its counter sample: the wide partner's where it has one.
    auto valueOf = [&](int variable, std::string &text, std::optional<KvCounterSample> &sample) {
        const KvSNMPVarRow &row = list.Row(variable);
        text = KvCellText(row);
        sample.reset();
        const int wide = widePartner(part, variable);
        // The bound check keeps a pair index past the list from being read. A wide value that is
        // not a plain number, such as an error text, falls back to the narrow value.
        if (wide >= 0 && wide < list.Count()) {
            if (std::optional<uint64_t> v = KvCounterValue(list.Row(wide).value)) {
                text = list.Row(wide).value;
                // The rate key stays the narrow column's. If a later poll switches between wide
                // and narrow, KvCounterRate sees unequal wide flags and gives no rate for that
                // poll.
                sample = KvCounterSample{*v, true};
                return;
            }
        }
        if (KvIsCounterSyntax(row.syntax))
            if (std::optional<uint64_t> v = KvCounterValue(row.value))
                sample = KvCounterSample{*v, row.syntax == KvSyntax::counter64};
    };

    std::vector<KvViewerLine> lines;
    if (list.kind == SVT_SV) {
        for (int i = 0; i < list.Count(); ++i) {
            if (list.IsHiddenColumn(i))
                continue;
            KvViewerLine line;
            line.key = list.BaseOid(i);
            std::string text;
            std::optional<KvCounterSample> sample;
            valueOf(i, text, sample);
            line.cells = {list.Row(i).label, text};
            line.rates.resize(columns.size());
            // There are more than two columns only when KvViewerColumns added "Per second", and
            // that cell is index 2.
            if (columns.size() > 2) {
                std::optional<double> rate;
                if (sample && rates)
                    rate = rates->Rate(line.key, *sample);
                line.cells.push_back(KvRateText(rate));
                line.rates[2] = rate;
            }
            lines.push_back(std::move(line));
        }
        return lines;
    }
    KvViewerLine line;
    line.key = key;
    line.cells.reserve(columns.size());
    line.rates.resize(columns.size());
    std::string text;
    std::optional<KvCounterSample> sample;
    for (size_t c = 0; c < columns.size(); ++c) {
        const KvViewerColumn &column = columns[c];
        if (!column.rate) {
            valueOf(column.variable, text, sample);
            line.cells.push_back(text);
            continue;
        }
        // The rate follows its value column, whose sample is still at hand.
        std::optional<double> rate;
        // A value that gave no sample skips Rate, so its kept sample ages and the next poll gives
        // no rate for that key either. Example: row key "7" with variable 2 is kept under "7/2".
        if (sample && rates)
            rate = rates->Rate(key + "/" + std::to_string(column.variable), *sample);
        line.cells.push_back(KvRateText(rate));
        line.rates[c] = rate;
    }
    lines.push_back(std::move(line));
    return lines;
}

void KvLoadViewerPart(KvSNMPRequest &request, const KvViewerPart &part)
{
    request.variables = KvSNMPVarList(part.rows, part.kind, part.indexCount);
}

// ---- The reader ----------------------------------------------------------------

KvViewerReader::KvViewerReader(const KvViewerPart &part, QObject *parent)
    : QObject(parent)
    , m_part(&part)
{
    Load(part);
}

// m_guard is declared last and so is destroyed first. An answer that arrives while the requests
// are torn down finds its guard expired.
KvViewerReader::~KvViewerReader() = default;

void KvViewerReader::Load(const KvViewerPart &part)
{
    m_part = &part;
    m_request = std::make_unique<KvSNMPRequest>();
    KvLoadViewerPart(*m_request, part);
    // Only the first error text of a read is kept; later ones would hide the cause.
    m_request->errorHook = [this, guard = std::weak_ptr<int>(m_guard)](const KvSNMPError &error) {
        if (!guard.expired() && m_failure.empty())
            m_failure = error.text;
    };
    m_columns = KvViewerColumns(part, m_request->variables, true);
    // The kept samples belong to the old part's keys, so they are dropped.
    m_rates.Reset();
}

bool KvViewerReader::Start()
{
    if (m_busy)
        return false;
    m_busy = true;
    m_failure.clear();
    m_lines = 0;
    // A fresh request is made for each read. Its errorHook does nothing, so a clock failure
    // reaches only ClockAnswered and never m_failure.
    m_clock = std::make_unique<KvSNMPRequest>();
    m_clock->variables = KvSNMPVarList(upTimeRows, SVT_SV, 0);
    m_clock->errorHook = [](const KvSNMPError &) {};
    const bool sent = m_clock->StartReadStep(
        true,
        [this, guard = std::weak_ptr<int>(m_guard)](void *, const KvSNMPError &result, KvSNMPVarList &) {
            if (!guard.expired())
                ClockAnswered(result);
        },
        this);
    if (!sent) {
        // Finish is queued, so Finished still arrives, and m_busy stays true until it does.
        Finish("the request could not be sent");
        return false;
    }
    return true;
}

void KvViewerReader::ClockAnswered(const KvSNMPError &result)
{
    if (result.code != 0) {
        // The agent does not answer: that is the read's outcome too.
        Finish(result.text.empty() ? std::string("No answer") : result.text);
        return;
    }
    std::optional<uint32_t> ticks;
    try {
        const std::string &text = m_clock->variables.Row(0).value;
        // A value that starts with '(' is not parsed. That case and a parse failure both leave
        // ticks empty, so BeginPoll times this poll by the local clock.
        if (!text.empty() && text[0] != '(')
            ticks = ReadTimeTicksText(text);
    } catch (const std::exception &) {
        ticks.reset();
    }
    // The poll opens before the first step, so every row of this read shares one interval and one
    // poll number.
    m_rates.BeginPoll(monotonicMs(), ticks);
    if (!StartStep(true))
        Finish(m_failure.empty() ? std::string("the request could not be sent") : m_failure);
}

bool KvViewerReader::StartStep(bool first)
{
    try {
        return m_request->StartReadStep(
            first,
            [this, guard = std::weak_ptr<int>(m_guard)](void *, const KvSNMPError &result, KvSNMPVarList &) {
                if (!guard.expired())
                    StepAnswered(result);
            },
            this);
    } catch (const std::exception &e) {
        m_failure = e.what();
        return false;
    }
}

void KvViewerReader::StepAnswered(const KvSNMPError &result)
{
    if (result.code != 0) {
        Finish(result.text.empty() ? m_failure : result.text);
        return;
    }
    KvSNMPVarList &list = m_request->variables;
    const bool table = list.IsTable();
    if (table && result.finished) {
        // No row at all: the agent lacks this table; try the one it may have
        // (from the event loop: this runs inside the old request's answer).
        if (m_lines == 0 && m_part->fallback) {
            // Replacing m_request here would destroy it inside its own callback, hence the queued
            // call. m_busy stays true across the switch, and a fallback's own fallback follows the
            // same way.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    Load(*m_part->fallback);
                    emit ColumnsChanged();
                    if (!StartStep(true))
                        Finish(m_failure.empty() ? std::string("the request could not be sent") : m_failure);
                },
                Qt::QueuedConnection);
            return;
        }
        Finish({});
        return;
    }
    std::string key;
    if (table) {
        try {
            // When no suffix can be had, the line count stands in as the key, so rates then follow
            // row position.
            key = m_request->IndexSuffix();
        } catch (const std::exception &) {
            key = std::to_string(m_lines);
        }
    }
    std::vector<KvViewerLine> lines = KvViewerLines(*m_part, list, m_columns, key, &m_rates);
    m_lines += int(lines.size());
    emit LinesRead(lines);
    if (!table) {
        Finish({});
        return;
    }
    if (!StartStep(false))
        Finish(m_failure.empty() ? std::string("the request could not be sent") : m_failure);
}

// m_busy clears only in the queued call. A Start made before that call runs returns false, while a
// Start from a Finished receiver goes through.
void KvViewerReader::Finish(const std::string &error)
{
    // From the event loop: a receiver may start the next read at once, which
    // must not replace a request inside its own answer.
    QMetaObject::invokeMethod(
        this,
        [this, text = QString::fromStdString(error)] {
            m_busy = false;
            emit Finished(text, m_lines);
        },
        Qt::QueuedConnection);
}
