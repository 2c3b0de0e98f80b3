#pragma once

#include "snmp/KvSNMPValue.h"

#include <string>
#include <vector>

// A variable binding: OID text and value.
struct KvVarBinding
{
    std::string oid;
    KvSNMPValue value;
};

// Whether OID text a comes after b in GET-NEXT order (sub-identifiers
// compared as numbers, a prefix before its extensions).
bool KvOidAfter(const std::string &a, const std::string &b);

// What a table walk learnt from its last GETBULK, kept per column, so that
// each GET-NEXT step of the walk is answered as the agent would answer it:
// the successor of an OID at or past where a column's GETBULK started is the
// first answer of that column past it.
class KvBulkColumns
{
public:
    // Stores the answer of a GETBULK (no non-repeaters) sent for asked.
    // False for an answer that cannot be one: more bindings than asked for,
    // an OID that does not go past the one before it in its column, or a
    // column without any answer.
    bool Store(const std::vector<KvVarBinding> &asked, int repetitions,
               const std::vector<KvVarBinding> &answer);
    // The answer the agent gives to a GET-NEXT of asked, from what is stored;
    // false when some column's answer is not known.
    bool Serve(const std::vector<KvVarBinding> &asked, std::vector<KvVarBinding> &answer) const;
    void Clear() { m_columns.clear(); }

private:
    struct Column
    {
        std::string origin;                 // what the GETBULK asked for
        std::vector<KvVarBinding> answers;  // successors of origin, in order
        bool endOfView = false;             // nothing follows the last answer
    };
    std::vector<Column> m_columns;
};

// Largest max-repetitions a walk asks for (as the registry and qsxctl allow).
inline constexpr int KvMaxRepetitionsLimit = 10000;
// Nothing larger fits into one UDP datagram.
inline constexpr std::size_t KvLargestMessage = 65507;

// What the walks learnt about one agent's GETBULK answers; kept per agent
// (address, port, version) for the session.
struct KvBulkAgentLimits
{
    std::size_t maxMessage = 0;     // largest message the agent sends, in bytes; 0 unknown
    std::size_t largestWhole = 0;   // largest answer (bytes) that came back whole
    double roundTripMs = -1;        // time of an exchange without agent work; < 0 unknown
    double msPerBinding = -1;       // agent time per answered binding; < 0 unknown
    int bindings = 0;               // bindings per GETBULK that last came back whole and quick
    int tooBigAnswers = 0;          // tooBig answers to GETBULKs
};

// One GETBULK answer as the pacing sees it.
struct KvBulkExchange
{
    std::size_t bindings = 0;       // bindings answered
    std::size_t bytes = 0;          // their encoded size
    bool endOfView = false;         // the agent said its view ends in this answer
    double elapsedMs = 0;           // from sending to the answer
    std::size_t advertised = 0;     // the agent's maximum message size (SNMPv3), 0 none
};

// Chooses max-repetitions for the GETBULKs of one walk. Fixed: the
// configured value, halved on tooBig. Adaptive: starts from the configured
// value (or from what the agent answered well before), doubles while answers
// come back whole and each brings more bindings per second than the one
// before, goes back when a larger answer was slower, stays within the
// agent's maximum message size (advertised, or learnt from trimmed answers
// and tooBig) and keeps the agent's own time per answer at a quarter of the
// time-out at most.
class KvBulkPace
{
public:
    // overhead: the bytes of a message around its bindings (an estimate on
    // the safe side); timeoutMs: the time-out of one attempt.
    KvBulkPace(int configured, bool adaptive, int columns, double timeoutMs, std::size_t overhead,
               const KvBulkAgentLimits &learned);

    int Repetitions() const { return m_repetitions; }
    const KvBulkAgentLimits &Learned() const { return m_learned; }

    // After a tooBig answer to Repetitions() (advertised: the agent's maximum
    // message size given with it, 0 none; guessPerBinding: the size of an
    // answer's binding to go by before any answer came): fewer; false when
    // at 1 already.
    bool TooBig(std::size_t advertised, double guessPerBinding);
    // After an answer to Repetitions().
    void Answered(const KvBulkExchange &exchange);
    // After a time-out of Repetitions(): true (with a quarter of them) when
    // the same step may be asked again, smaller: once per step, and only of
    // an agent that answered a GETBULK before (a dead one is not asked again).
    bool TimedOut();

private:
    int capped(long long repetitions) const;

    KvBulkAgentLimits m_learned;
    bool m_adaptive;
    int m_columns;
    double m_timeoutMs;
    std::size_t m_overhead;
    double m_bytesPerBinding = 0;   // of this walk's rows
    std::size_t m_referenceBindings = 0;  // the smallest answer of this walk
    double m_referenceMs = 0;             // and its time
    bool m_timedOut = false;              // the step in hand timed out once
    double m_lastRate = 0;                // bindings per millisecond of the last whole answer
    int m_lastRepetitions = 0;            // and its repetitions
    bool m_settled = false;               // a larger answer was no faster: grow no more
    int m_answers = 0;                    // answers of this walk so far
    int m_repetitions;
};
