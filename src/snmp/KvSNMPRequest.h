#pragma once

#include "snmp/KvBulkWalk.h"
#include "snmp/KvSNMPCatalogue.h"
#include "snmp/KvSNMPSession.h"
#include "snmp/KvSNMPValue.h"
#include "snmp/KvSNMPVarList.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

struct KvExchangeTarget;

// Supplies the values of the columns a write names: value(position) is the
// text for the row at that position of the column list.
class KvValueProvider
{
public:
    virtual ~KvValueProvider() = default;
    virtual std::string value(int position) const = 0;
};

// Called with the error record of a request that could not be sent or of a
// synchronous read that failed.
using KvSNMPErrorHook = std::function<void(const KvSNMPError &error)>;

// Completion of an asynchronous read step or write: the owner given when it
// was started, the outcome and the request's variable list.
using KvSNMPCompletion =
    std::function<void(void *owner, const KvSNMPError &result, KvSNMPVarList &variables)>;

// Reads and writes one variable list on the managed agent: GET, a table walk
// (one row per step), and SET, synchronously or asynchronously, one exchange
// at a time. Over SNMPv2c and v3 a walk fetches its rows with GETBULK and
// hands them out one step at a time, as the GET-NEXT walk of SNMPv1 would.
// Copies CurrentDevice when constructed.
class KvSNMPRequest
{
public:
    KvSNMPRequest();
    // Waits up to 6 s, processing events, for outstanding asynchronous answers.
    virtual ~KvSNMPRequest();

    KvSNMPRequest(const KvSNMPRequest &) = delete;
    KvSNMPRequest &operator=(const KvSNMPRequest &) = delete;

    // One synchronous GET or walk step; first starts at the columns' base
    // OIDs. Returns ok; more is set when a table row was read and the caller
    // should continue with first false. Failures go to errorHook (the SNMPv1
    // end of a table ends the walk without one). Raises KvException for
    // errors found before sending (-509, -510, -515, conversions).
    bool ReadStep(bool first, bool &more);
    // The same step sent asynchronously; false when it was not sent.
    bool StartReadStep(bool first, KvSNMPCompletion completion, void *owner);
    // A whole synchronous read: one GET, or a walk of the table step by step.
    // row() runs after every row read (once for a scalar list); returning
    // false stops the walk there. Returns what the last step returned (false
    // after a failure, or at the SNMPv1 end of a table).
    bool ReadAll(const std::function<bool()> &row);

    // One synchronous SET of all writable rows (columns: row numbers
    // separated by "," or empty for all; provider: their values, or null).
    // Returns ok; a failure fills error. With readBack the answer's values are
    // stored in the written rows.
    bool Write(bool readBack, const std::string &columns, const KvValueProvider *provider,
               bool &more, KvSNMPError &error);
    bool StartWrite(bool readBack, const std::string &columns, const KvValueProvider *provider,
                    KvSNMPCompletion completion, void *owner);

    // Instance suffix of the current table row: the index rows' components.
    std::string IndexSuffix();
    // Sets the index rows' values from an instance suffix; raises -514 when
    // it runs out before the last index row.
    void SplitInstance(const std::string &suffix);
    std::string ExpressionLiteral(int row, bool quote) const;

    // Overridable operations.
    // Replaces each marker followed by a row number with that row's expression
    // literal. Raises -513 for a marker without digits and -12 for a number
    // that names no row.
    virtual std::string ExpandReferences(const std::string &text, bool quote, char marker);
    virtual std::string DecodeIndex(int row, const std::string &suffix);
    virtual std::string EncodeIndex(int row);
    virtual void RenderValue(int row, const KvSNMPValue &value);
    virtual KvSNMPValue EncodeValue(int row);
    virtual void ApplyFormula(int row, bool afterRead);
    virtual bool Accepts(const std::string &condition);
    virtual bool ColumnEnded(const std::string &base, const std::string &cursor,
                             const std::string &returned);

    KvSNMPErrorHook errorHook;
    bool useGetNext = false;
    // Max-repetitions of a GETBULK walk; 0 walks with GET-NEXT.
    int32_t maxRepetitions = KvDefaultMaxRepetitions;
    // The walk finds its own max-repetitions, starting from maxRepetitions
    // (see KvBulkPace); false keeps maxRepetitions (halved on tooBig).
    bool adaptiveRepetitions = true;
    uint32_t timeout = 100;     // hundredths of a second per attempt
    int32_t retries = 1;
    KvSNMPDevice device;
    KvSNMPScope scope;
    KvSNMPSecurity security;
    KvSNMPVarList variables;
    std::string rowFilter;
    bool alive = true;
    int32_t pending = 0;
    uint64_t errorSerial = 0;

    using Binding = KvVarBinding;

    // One received answer (or none).
    struct Answer
    {
        int status = 0;
        int errorIndex = 0;
        KvSNMPDevice responder;
        bool received = false;
        std::vector<Binding> bindings;
        std::size_t bytes = 0;          // encoded size of the bindings received
        std::size_t advertised = 0;     // the agent's maximum message size (SNMPv3)
        double elapsedMs = 0;           // from sending to the answer
    };

private:
    enum class Mode { Start, Next, Set };

    struct ParseResult
    {
        bool walkOver = false;          // no further row
        bool endOfTable = false;        // SNMPv1 noSuchName at the end of the table
        bool noSuchNameError = false;   // noSuchName elsewhere
        std::string notIncreasing;      // the error text of an answer that went back
    };

    std::vector<Binding> buildBindings(Mode mode, std::vector<int> *rows);
    ParseResult parseRead(int code, const std::vector<Binding> &sent,
                          const std::vector<Binding> &answer);
    void parseWriteBack(const std::vector<int> &rows, const std::vector<Binding> &answer);
    void selectColumns(const std::string &columns, const KvValueProvider *provider);
    // Error records: numbered, counted and handed to errorHook.
    KvSNMPError report(int status, int errorIndex, const KvSNMPDevice &responder);
    KvSNMPError reportCode(int code, const std::string &text, int errorIndex,
                           const KvSNMPDevice &responder);
    int readCommand() const;
    void deliverAnswer(KvSNMPError &result, const KvSNMPCompletion &completion, void *owner,
                       const std::shared_ptr<bool> &gone);
    bool trackSend(int status, uint64_t ticket);

    using ReadDone = std::function<void(const Answer &answer)>;
    // Whether this step of a walk goes through GETBULK.
    bool bulkWalk(const KvExchangeTarget &target) const;
    // The answer to the read of sent, synchronously; false (nothing sent)
    // when a binding cannot be encoded, status set.
    bool readSync(const KvExchangeTarget &target, const std::vector<Binding> &sent,
                  Answer &answer, int &status);
    // Sends the read of sent; done runs once from the event loop. Returns the
    // status of a send that failed at once (done does not run then).
    int readAsync(const KvExchangeTarget &target,
                  const std::shared_ptr<const std::vector<Binding>> &sent, const ReadDone &done);
    int sendAsync(const KvExchangeTarget &target, const std::vector<Binding> &sent, bool bulk,
                  const ReadDone &done);
    // What to do with the answer of a GETBULK.
    enum class BulkNext { Served, Retry, GetNext, Failed };
    BulkNext takeBulk(const KvExchangeTarget &target, const std::vector<Binding> &sent,
                      Answer &answer);

    // Starts the GETBULK part of a walk for target (once per walk).
    void startBulk(const KvExchangeTarget &target);

    std::unique_ptr<KvBulkColumns> m_bulk;                      // rows of the walk's last GETBULK
    std::unique_ptr<KvBulkPace> m_pace;                         // max-repetitions of the walk
    std::set<uint64_t> m_tickets;
    int m_running = 0;                                          // completions running now
    std::shared_ptr<bool> m_gone = std::make_shared<bool>(false);  // set when destroyed
};
