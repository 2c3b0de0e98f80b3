/*
 * Performs SNMP reads and writes over the rows of `variables`, either blocking or through
 * asynchronous completions. `buildBindings` turns rows into bindings, `buildPdu` makes a net-snmp
 * PDU and `KvNetSnmp` sends it. `answerOf` turns the response into an `Answer`, `completed` pads
 * it to one binding per sent OID, and `parseRead` or `parseWriteBack` puts the values back into
 * the rows. Table walks may use GETBULK: `startBulk` creates `m_bulk`, which holds fetched rows,
 * and `m_pace`, which tunes repetitions, and `takeBulk` serves one row per step. Asynchronous
 * sends are tracked through `pending`, `m_running`, `m_tickets` and the shared `m_gone` flag,
 * which the destructor uses so that no answer reaches a destroyed request.
 */
#include "snmp/KvSNMPRequest.h"

#include "snmp/KvBerSize.h"
#include "snmp/KvNetSnmp.h"
#include "snmp/KvRequestSteps.h"
#include "snmp/KvSNMPConvert.h"
#include "support/KvException.h"
#include "support/KvExpression.h"
#include "support/KvNumList.h"
#include "support/KvOptionList.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <memory>

namespace {

// A mapped status code that `ReadStep` and `StartReadStep` pass on to `parseRead` in a table walk
// instead of reporting it; `parseRead` then splits it into end of table or a noSuchName error.
constexpr int CodeNoSuchName = -102;
// "(SNMPClass) Invalid Object Identifier!": a walk whose answers go back.
constexpr int CodeInvalidOid = -417;
// Raised by `ExpandReferences` when a reference has more than nine digits or names no row.
constexpr int CodeOutOfRange = -12;

// `readCommand` returns one of these as an int, and callers cast it back with `Command(...)`.
enum class Command { Get, GetNext, GetBulk, Set };

using Answer = KvSNMPRequest::Answer;

// The PDU of an exchange; null with *status set when a binding cannot be
// encoded (a bad OID text or value).
netsnmp_pdu *buildPdu(Command command, const KvExchangeTarget &target,
                      const std::vector<KvSNMPRequest::Binding> &bindings, int *status,
                      int repetitions = 0)
{
    // Every command other than the first three becomes a SET.
    const int type = command == Command::Get       ? SNMP_MSG_GET
                     : command == Command::GetNext ? SNMP_MSG_GETNEXT
                     : command == Command::GetBulk ? SNMP_MSG_GETBULK
                                                   : SNMP_MSG_SET;
    netsnmp_pdu *pdu = KvNetSnmp::CreatePdu(type, target);
    // With `non_repeaters` at 0, every binding is repeated; for example, 3 bindings with 10
    // repetitions allow up to 30 bindings in the answer.
    if (command == Command::GetBulk) {
        pdu->non_repeaters = 0;
        pdu->max_repetitions = repetitions;
    }
    for (const KvSNMPRequest::Binding &b : bindings) {
        // On a failed binding, `ParseOid` tells a bad OID text (`StatusInvalidOid`) from a bad
        // value (`StatusInvalidPdu`). The partly built PDU is freed here, so the caller owns
        // nothing when null comes back.
        if (!KvNetSnmp::AddBinding(pdu, b.oid, b.value)) {
            oid name[MAX_OID_LEN];
            size_t length = 0;
            *status = KvNetSnmp::ParseOid(b.oid, name, &length) ? KvNetSnmp::StatusInvalidPdu
                                                                : KvNetSnmp::StatusInvalidOid;
            snmp_free_pdu(pdu);
            return nullptr;
        }
    }
    *status = KvNetSnmp::StatusOk;
    return pdu;
}

// Only status and responder are set when there is no response, so a time-out leaves `received`
// false and the bindings empty.
Answer answerOf(int status, const netsnmp_pdu *response, const KvSNMPDevice &responder)
{
    Answer answer;
    answer.status = status;
    answer.responder = responder;
    if (response) {
        answer.received = true;
        answer.errorIndex = static_cast<int>(response->errindex);
        answer.bytes = KvNetSnmp::BindingsSize(response);
        // `advertised` is set only for SNMPv3 answers that carry a positive `msgMaxSize`.
        if (response->version == SNMP_VERSION_3 && response->msgMaxSize > 0)
            answer.advertised = std::size_t(response->msgMaxSize);
        // Bindings keep the order of the response, which is what lets `completed` and `parseRead`
        // pair `answer[j]` with `sent[j]`.
        for (const netsnmp_variable_list *v = response->variables; v; v = v->next_variable)
            answer.bindings.push_back({KvNetSnmp::OidToText(v->name, v->name_length),
                                       KvNetSnmp::ValueOf(v)});
    }
    return answer;
}

// A failed exchange leaves the request's own OIDs (without values) in place;
// an answer with fewer bindings than asked is completed the same way.
std::vector<KvSNMPRequest::Binding> completed(const std::vector<KvSNMPRequest::Binding> &sent,
                                              std::vector<KvSNMPRequest::Binding> answer,
                                              bool received)
{
    // Example: with 3 sent OIDs and an answer of 1 binding, the result is that binding plus Null
    // bindings for `sent[1]` and `sent[2]`. When nothing was received, all three come from `sent`.
    if (!received)
        answer.clear();
    for (std::size_t i = answer.size(); i < sent.size(); ++i)
        answer.push_back({sent[i].oid, KvSNMPValue::Null()});
    return answer;
}

// The error text of a walk step whose answer does not go forward: a binding
// with a value whose OID is not past the one asked for (an agent that loops
// back to an earlier row, goes backwards or answers 0.0). Empty when every
// binding goes forward; a binding without a value (end of the MIB view, or
// one the agent left out) ends its column instead.
std::string notIncreasingText(const std::vector<KvSNMPRequest::Binding> &sent,
                              const std::vector<KvSNMPRequest::Binding> &answer)
{
    // Only positions present in both vectors are compared; `parseRead` handles the rest.
    for (std::size_t j = 0; j < sent.size() && j < answer.size(); ++j) {
        const KvSNMPRequest::Binding &binding = answer[j];
        // Example: asked `1.3.6.1.2.1.2.2.1.2.3` and returned `1.3.6.1.2.1.2.2.1.2.1` with a value
        // is not after the asked OID, so the error text comes back.
        if (binding.value.carriesNoValue() || KvOidAfter(binding.oid, sent[j].oid))
            continue;
        return ErrorText(CodeInvalidOid) + " OID not increasing: " + binding.oid + " after "
            + sent[j].oid;
    }
    return {};
}

// Accepts only the characters '0' to '9'; no locale is consulted.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

// Each setting starts from the matching field of `CurrentDevice`.
KvSNMPRequest::KvSNMPRequest()
    : maxRepetitions(CurrentDevice.maxRepetitions)
    , adaptiveRepetitions(CurrentDevice.adaptiveRepetitions)
    , timeout(CurrentDevice.timeout)
    , device(CurrentDevice.device)
    , scope(CurrentDevice.scope)
    , security(CurrentDevice.security)
{
}

KvSNMPRequest::~KvSNMPRequest()
{
    // The wait ends once the pending sends are only the completions running now. For example, with
    // `pending` 1 and `m_running` 1 the wait ends at once, because that completion may be the
    // caller. Setting `*m_gone` afterwards tells every lambda that holds `m_gone` not to touch
    // this object.
    alive = false;
    // A completion that is running now (and may be what destroys this
    // request) is not waited for.
    // Let the pump deliver the outstanding answers, for at most 6 s.
    KvWaitUntil([this] { return pending - m_running <= 0; }, 6000);
    // Answers that still come later must not reach this object.
    for (uint64_t ticket : m_tickets)
        KvNetSnmp::Abandon(ticket);
    *m_gone = true;
}

// ---- Overridable operations --------------------------------------------------

std::string KvSNMPRequest::ExpandReferences(const std::string &text, bool quote, char marker)
{
    // Replaces each marker followed by digits with the literal of that row. For example, "$0 * 8"
    // becomes row 0's literal followed by " * 8". The literal comes from `ExpressionLiteral` and
    // is quoted when `quote` is set.
    std::string result = text;
    std::size_t from = 0;
    while (true) {
        const std::size_t at = result.find(marker, from);
        if (at == std::string::npos)
            break;
        std::size_t end = at + 1;
        while (end < result.size() && isDigit(result[end]))
            ++end;
        // A marker with no digit after it is a syntax error.
        if (end == at + 1)
            RaiseKvError(KvErr::BadSyntaxInExpression);
        // Nine digits at most (up to 999999999) keep `std::stoi` inside int range.
        if (end - at - 1 > 9)
            RaiseKvError(CodeOutOfRange);
        const int row = std::stoi(result.substr(at + 1, end - at - 1));
        // Only digits were read, so the row cannot be negative; only the upper bound needs
        // checking.
        if (row >= variables.Count())
            RaiseKvError(CodeOutOfRange);
        const std::string literal = ExpressionLiteral(row, quote);
        result.replace(at, end - at, literal);
        // Go on after the literal: a value that contains the marker is text,
        // not another reference.
        from = at + literal.size();
    }
    return result;
}

// Forwards to the free function over `variables`; `SplitInstance` uses the returned string as what
// remains of `suffix` after this row's part.
std::string KvSNMPRequest::DecodeIndex(int row, const std::string &suffix)
{
    return ::DecodeIndex(variables, row, suffix);
}

// Forwards to the free function; `IndexSuffix` skips an empty result.
std::string KvSNMPRequest::EncodeIndex(int row)
{
    return ::EncodeIndex(variables, row);
}

// Writes an answered value into `variables.Row(row)` through the free function.
void KvSNMPRequest::RenderValue(int row, const KvSNMPValue &value)
{
    ::RenderValue(variables.Row(row), value);
}

// Gives the value a SET sends for the row; `buildBindings` calls it for each editable row that is
// not an index row.
KvSNMPValue KvSNMPRequest::EncodeValue(int row)
{
    return ::EncodeValue(variables.Row(row));
}

// The read formula runs after a read (`afterRead`) and the write formula runs before a SET. Its
// references are expanded unquoted, evaluated as a number, formatted by the row's syntax and
// mapped to a label when the row has options.
void KvSNMPRequest::ApplyFormula(int row, bool afterRead)
{
    KvSNMPVarRow &r = variables.Row(row);
    const std::string formula = afterRead ? r.readFormula : r.writeFormula;
    // A row without a formula keeps its value.
    if (formula.empty())
        return;
    const double result = EvaluateNumber(ExpandReferences(formula, false, '$'));
    std::string text = FormulaResultText(r.syntax, result);
    if (r.options)
        text = r.options->ValueToLabel(text);
    r.value = text;
}

// An empty condition accepts; otherwise references are expanded quoted before the condition is
// evaluated.
bool KvSNMPRequest::Accepts(const std::string &condition)
{
    if (condition.empty())
        return true;
    return EvaluateCondition(ExpandReferences(condition, true, '$'));
}

// Outside a table a column never ends. A column ends when `returned` is not strictly inside
// `base`'s subtree, or when it repeats `cursor`. For example, with base `1.3.6.1.2.1.2.2.1.2`, the
// OID `1.3.6.1.2.1.2.2.1.20.1` ends the column, because the character after the prefix is '0', not
// '.'.
bool KvSNMPRequest::ColumnEnded(const std::string &base, const std::string &cursor,
                                const std::string &returned)
{
    if (!variables.IsTable())
        return false;
    if (returned.size() <= base.size())
        return true;
    if (returned.compare(0, base.size(), base) != 0 || returned[base.size()] != '.')
        return true;
    return returned == cursor;
}

// ---- Index rows and literals ------------------------------------------------

std::string KvSNMPRequest::IndexSuffix()
{
    // Joins the encoded parts of the first `indexCount` rows with dots and skips empty parts; for
    // example, parts "3", "" and "7" give "3.7".
    std::string suffix;
    for (int k = 0; k < variables.indexCount && k < variables.Count(); ++k) {
        const std::string part = EncodeIndex(k);
        if (part.empty())
            continue;
        if (!suffix.empty())
            suffix += '.';
        suffix += part;
    }
    return suffix;
}

// Raises `BadKeyCount` when `suffix` runs out before each index row has taken its part. An index
// row that is not read gets its base OID plus the whole suffix as its instance.
void KvSNMPRequest::SplitInstance(const std::string &suffix)
{
    std::string rest = suffix;
    for (int k = 0; k < variables.indexCount && k < variables.Count(); ++k) {
        if (rest.empty())
            RaiseKvError(KvErr::BadKeyCount);
        if (!variables.IsRead(k))
            variables.Row(k).instance = variables.BaseOid(k) + '.' + suffix;
        rest = DecodeIndex(k, rest);
    }
}

// Forwards to the free function for the row, as used by `ExpandReferences`.
std::string KvSNMPRequest::ExpressionLiteral(int row, bool quote) const
{
    return ::ExpressionLiteral(variables.Row(row), quote);
}

// ---- PDUs ---------------------------------------------------------------------

std::vector<KvSNMPRequest::Binding> KvSNMPRequest::buildBindings(Mode mode, std::vector<int> *rows)
{
    // When `rows` is given, it receives the row number of each binding in order, so that
    // `parseWriteBack` can pair `answer[j]` with `rows[j]`.
    std::vector<Binding> bindings;
    if (rows)
        rows->clear();
    const int count = variables.Count();
    switch (mode) {
    // A first step clears each read row's instance and asks for its `RequestOid`.
    case Mode::Start:
        for (int i = 0; i < count; ++i) {
            if (!variables.IsRead(i))
                continue;
            variables.Row(i).instance.clear();
            bindings.push_back({variables.RequestOid(i), KvSNMPValue::Null()});
            if (rows)
                rows->push_back(i);
        }
        break;
    // A later step asks from each read row's last instance, so GET-NEXT returns the following row.
    case Mode::Next:
        // Single-value kinds are refused with their own error before the general table check.
        if (variables.kind == SVT_SV || variables.kind == MVT_SV)
            RaiseKvError(KvErr::GetNextOnSingleValue);
        if (!variables.IsTable())
            RaiseKvError(KvErr::BadItemType);
        for (int i = 0; i < count; ++i) {
            if (!variables.IsRead(i))
                continue;
            bindings.push_back({variables.Row(i).instance, KvSNMPValue::Null()});
            if (rows)
                rows->push_back(i);
        }
        break;
    // Only editable rows that are not index rows are sent, each to its `WriteOid` with the table's
    // index suffix, or with an empty suffix outside a table.
    case Mode::Set: {
        if (variables.kind > MVT_UMV)
            RaiseKvError(KvErr::BadItemType);
        const std::string suffix = variables.IsTable() ? IndexSuffix() : std::string();
        for (int i = 0; i < count; ++i) {
            if (!variables.IsEditable(i) || variables.IsIndexRow(i))
                continue;
            bindings.push_back({variables.WriteOid(i, suffix), EncodeValue(i)});
            if (rows)
                rows->push_back(i);
        }
        break;
    }
    }
    return bindings;
}

// Tables, and `MVT_SV` lists with `useGetNext`, read with GET-NEXT; all other kinds use GET.
int KvSNMPRequest::readCommand() const
{
    if (variables.IsTable() || (variables.kind == MVT_SV && useGetNext))
        return int(Command::GetNext);
    return int(Command::Get);
}

// Maps the library status to this code's error code and text before reporting.
KvSNMPError KvSNMPRequest::report(int status, int errorIndex, const KvSNMPDevice &responder)
{
    const KvMappedStatus mapped = MapLibraryStatus(status);
    return reportCode(mapped.code, mapped.text, errorIndex, responder);
}

KvSNMPError KvSNMPRequest::reportCode(int code, const std::string &text, int errorIndex,
                                      const KvSNMPDevice &responder)
{
    KvSNMPError error;
    error.code = code;
    error.text = text;
    error.errorIndex = errorIndex;
    error.responder = responder;
    error.finished = true;
    // Each reported error takes the next serial, and `errorHook`, when set, sees the error before
    // the caller does.
    error.serial = ++errorSerial;
    if (errorHook)
        errorHook(error);
    return error;
}

// Pairs each read row with the next sent and answered binding. Rows whose column ended get
// `KvNotDoneText`; other rows get the value and the returned instance. Then the index rows are
// split and the read formulas run. `walkOver` tells the caller that no further step is needed.
KvSNMPRequest::ParseResult KvSNMPRequest::parseRead(int code, const std::vector<Binding> &sent,
                                                    const std::vector<Binding> &answer)
{
    ParseResult result;
    const bool table = variables.IsTable();
    // A non-increasing answer ends the walk before any row is touched.
    if (table && code == 0) {
        result.notIncreasing = notIncreasingText(sent, answer);
        if (!result.notIncreasing.empty()) {
            // The rows keep the last row read.
            result.walkOver = true;
            return result;
        }
    }
    // `j` moves through `sent` and `answer` in step with the read rows only.
    std::size_t j = 0;
    int readCount = 0;
    int ended = 0;
    std::string suffix;
    bool suffixTaken = false;

    for (int i = 0; i < variables.Count(); ++i) {
        if (!variables.IsRead(i))
            continue;
        ++readCount;
        KvSNMPVarRow &row = variables.Row(i);
        const std::string base = variables.BaseOid(i);
        if (j >= answer.size() || j >= sent.size()) {
            // The rows changed while the answer was on its way: this row was
            // not asked for.
            if (table) {
                ++ended;
                row.value = KvNotDoneText;
            } else {
                RenderValue(i, KvSNMPValue::Null());
            }
            continue;
        }
        const Binding &binding = answer[j];
        const std::string &asked = sent[j].oid;
        ++j;
        const std::string &returned = binding.oid;

        // The return comes before any value is rendered, so this code ends the whole step at the
        // first read row.
        if (code == CodeNoSuchName && table) {
            // SNMPv1: the agent echoes the OID it has no successor for.
            if (returned == asked)
                result.endOfTable = true;
            else
                result.noSuchNameError = true;
            result.walkOver = true;
            return result;
        }
        // A GET-NEXT answer without a value that does not go past what was
        // asked (the end of the MIB view, or a binding the agent left out)
        // ends the column.
        if (ColumnEnded(base, row.instance, returned) || (table && !KvOidAfter(returned, asked))) {
            // The index before this row's value goes: a read index column
            // is part of it. Before the first row the index rows hold no
            // value yet (a column the agent lacks altogether): no index.
            std::string index;
            // A raise from `IndexSuffix` counts as no index, so the column still ends without an
            // error.
            try {
                index = IndexSuffix();
            } catch (const std::exception &) {
                index.clear();
            }
            ++ended;
            row.value = KvNotDoneText;
            // With no index the instance is the returned OID; otherwise it is base plus index, for
            // example `1.3.6.1.2.1.2.2.1.2` and "5" give `1.3.6.1.2.1.2.2.1.2.5`.
            row.instance = index.empty() ? returned : base + '.' + index;
        } else {
            RenderValue(i, binding.value);
            row.instance = returned;
            // The instance suffix comes from a column that is still inside
            // its subtree.
            if (!suffixTaken && returned.size() > base.size()) {
                // For example, base `1.3.6.1.2.1.2.2.1.2` and returned `1.3.6.1.2.1.2.2.1.2.7`
                // give suffix "7"; only the first such column sets it.
                suffix = returned.substr(base.size() + 1);
                suffixTaken = true;
            }
        }
    }
    // When every read column has ended, the walk is over, and neither index splitting nor formulas
    // run.
    if (table && ended == readCount) {
        result.walkOver = true;
        return result;
    }
    // An empty suffix raises `BadKeyCount` here when the table has index rows.
    if (table)
        SplitInstance(suffix);
    for (int i = 0; i < variables.Count(); ++i)
        ApplyFormula(i, true);
    // A read outside a table is always over after one step.
    result.walkOver = !table;
    return result;
}

// Extra entries on either side are ignored; formulas run on every row afterwards.
void KvSNMPRequest::parseWriteBack(const std::vector<int> &rows, const std::vector<Binding> &answer)
{
    for (std::size_t j = 0; j < rows.size() && j < answer.size(); ++j) {
        RenderValue(rows[j], answer[j].value);
        variables.Row(rows[j]).instance = answer[j].oid;
    }
    for (int i = 0; i < variables.Count(); ++i)
        ApplyFormula(i, true);
}

// `columns` is a comma list of row numbers. Rows not in it are marked invalid. Rows in it are made
// valid and, when `provider` is given, take the provider value at their position in the list; for
// example, "2,0" gives row 2 `value(0)` and row 0 `value(1)`.
void KvSNMPRequest::selectColumns(const std::string &columns, const KvValueProvider *provider)
{
    if (columns.empty())
        return;
    KvNumList<int> list(',');
    list.Parse(columns);
    for (int i = 0; i < variables.Count(); ++i) {
        KvSNMPVarRow &row = variables.Row(i);
        const int position = list.IndexOf(i);
        if (position < 0) {
            row.access |= KvAccess::invalid;
        } else {
            row.access &= ~KvAccess::invalid;
            if (provider)
                row.value = provider->value(position);
        }
    }
}

// ---- Reads -----------------------------------------------------------------------

bool KvSNMPRequest::bulkWalk(const KvExchangeTarget &target) const
{
    // GETBULK is used only for tables with `maxRepetitions` above zero, on v2c or v3, and when
    // `RefuseBulk` has not marked the target.
    return variables.IsTable() && maxRepetitions > 0
        && (security.version == KvSNMPVersion::V2c || security.version == KvSNMPVersion::V3)
        && !KvNetSnmp::BulkRefused(target);
}

// Returns `Retry` to send GETBULK again with new pacing, `GetNext` to fall back to GET-NEXT, and
// `Failed` for a lost exchange. `Served` means `answer.bindings` was replaced by one row.
KvSNMPRequest::BulkNext KvSNMPRequest::takeBulk(const KvExchangeTarget &target,
                                                const std::vector<Binding> &sent, Answer &answer)
{
    // An error-status from the agent: tooBig asks for fewer rows, any other
    // means the agent does not walk with GETBULK.
    const bool agentError = answer.received && answer.status > 0 && answer.status <= 18;
    if (agentError && answer.status == SNMP_ERR_TOOBIG) {
        // Before any answer, a binding of the answer is taken to be its
        // OID and a value of up to 16 octets.
        double guess = 0;
        // Sums, for each sent OID that parses, the BER size of a binding with one more
        // sub-identifier; divided by the number of sent OIDs, it gives the average size per
        // binding that is passed to `TooBig`.
        for (const Binding &b : sent) {
            oid name[MAX_OID_LEN];
            size_t length = 0;
            if (KvNetSnmp::ParseOid(b.oid, name, &length))
                guess += double(KvBerBindingSize(name, length + 1, 16));
        }
        // The learned limits are kept for the target in either case; when no reduction is left,
        // the error falls through to `RefuseBulk`.
        const bool fewer = m_pace->TooBig(answer.advertised, sent.empty() ? 0 : guess / double(sent.size()));
        KvNetSnmp::KeepBulkLimits(target, m_pace->Learned());
        if (fewer)
            return BulkNext::Retry;
    }
    if (agentError) {
        KvNetSnmp::RefuseBulk(target);
        return BulkNext::GetNext;
    }
    // A time-out is retried only while `TimedOut` allows it; otherwise it ends as `Failed`.
    if (answer.status == KvNetSnmp::StatusTimeout && m_pace->TimedOut()) {
        KvNetSnmp::KeepBulkLimits(target, m_pace->Learned());
        return BulkNext::Retry;
    }
    // Clearing the bindings and `received` lets `completed` fill every sent OID with Null later.
    if (answer.status != 0 || !answer.received) {
        answer.received = false;
        answer.bindings.clear();
        return BulkNext::Failed;
    }
    std::vector<Binding> row;
    // `Store` keeps the whole GETBULK answer and `Serve` takes the next row for `sent`; if either
    // fails, the target is marked as refusing GETBULK.
    if (!m_bulk->Store(sent, m_pace->Repetitions(), answer.bindings) || !m_bulk->Serve(sent, row)) {
        KvNetSnmp::RefuseBulk(target);
        return BulkNext::GetNext;
    }
    KvBulkExchange exchange;
    exchange.bindings = answer.bindings.size();
    exchange.bytes = answer.bytes;
    exchange.elapsedMs = answer.elapsedMs;
    exchange.advertised = answer.advertised;
    // Tells the pace whether this answer reached the end of the MIB view.
    exchange.endOfView = std::any_of(answer.bindings.begin(), answer.bindings.end(), [](const Binding &b) {
        return b.value.type() == KvSNMPValue::Type::EndOfMibView;
    });
    m_pace->Answered(exchange);
    KvNetSnmp::KeepBulkLimits(target, m_pace->Learned());
    answer.bindings = std::move(row);
    return BulkNext::Served;
}

// Creates the bulk state only once per walk; `ReadStep` and `StartReadStep` reset it on a first
// step. The column count is the number of read rows.
void KvSNMPRequest::startBulk(const KvExchangeTarget &target)
{
    if (m_bulk)
        return;
    int columns = 0;
    for (int i = 0; i < variables.Count(); ++i)
        if (variables.IsRead(i))
            ++columns;
    m_bulk = std::make_unique<KvBulkColumns>();
    m_pace = std::make_unique<KvBulkPace>(maxRepetitions, adaptiveRepetitions, columns, timeout * 10.0,
                                          KvNetSnmp::MessageOverhead(target),
                                          KvNetSnmp::BulkLimits(target));
}

// A row already held in `m_bulk` comes back without an exchange. Otherwise GETBULK is repeated
// until the row is served, the exchange fails or GETBULK is refused; a refusal falls back to one
// GET or GET-NEXT.
bool KvSNMPRequest::readSync(const KvExchangeTarget &target, const std::vector<Binding> &sent,
                             Answer &answer, int &status)
{
    const auto exchange = [&](Command command) {
        // `m_pace` is null unless a bulk walk started it; only GETBULK uses the repetition count.
        netsnmp_pdu *pdu =
            buildPdu(command, target, sent, &status, m_pace ? m_pace->Repetitions() : 0);
        // Returns false only when the PDU cannot be built, and then `status` holds the build
        // error.
        if (!pdu)
            return false;
        netsnmp_pdu *response = nullptr;
        KvSNMPDevice responder;
        QElapsedTimer clock;
        clock.start();
        status = KvNetSnmp::SendSync(target, pdu, &response, &responder);
        answer = answerOf(status, response, responder);
        // Elapsed nanoseconds become milliseconds, which `takeBulk` passes on to the pace.
        answer.elapsedMs = double(clock.nsecsElapsed()) / 1e6;
        if (response)
            snmp_free_pdu(response);
        return true;
    };
    if (bulkWalk(target)) {
        startBulk(target);
        // Cached rows report the configured device as responder, since no agent answered this
        // step.
        if (m_bulk->Serve(sent, answer.bindings)) {
            answer.received = true;
            answer.responder = device;
            status = 0;
            return true;
        }
        while (true) {
            if (!exchange(Command::GetBulk))
                return false;
            const BulkNext next = takeBulk(target, sent, answer);
            if (next == BulkNext::Served || next == BulkNext::Failed)
                return true;
            if (next == BulkNext::GetNext)
                break;
        }
    }
    return exchange(Command(readCommand()));
}

// Runs one blocking read step. It returns true only when the exchange succeeded, and `more` asks
// the caller for another table step.
bool KvSNMPRequest::ReadStep(bool first, bool &more)
{
    more = false;
    if (variables.kind > MVT_UMV) {
        reportCode(KvErr::BadItemType, ErrorText(KvErr::BadItemType), 0, device);
        return false;
    }
    // The bindings are built before the bulk state is reset, and a first step clears every read
    // row's instance.
    const std::vector<Binding> sent = buildBindings(first ? Mode::Start : Mode::Next, nullptr);
    if (first) {
        m_bulk.reset();
        m_pace.reset();
    }
    const KvExchangeTarget target{device, scope, security, timeout, retries};

    int status = 0;
    Answer answer;
    if (!readSync(target, sent, answer, status)) {
        report(status, 0, device);
        return false;
    }

    const int code = MapLibraryStatus(status).code;
    const bool table = variables.IsTable();
    if (code != 0 && !(code == CodeNoSuchName && table)) {
        // A failed exchange has nothing to parse (as an asynchronous step):
        // decoding the OIDs it echoes would report bad data instead of the
        // failure, a time-out as a bad index value.
        report(status, answer.errorIndex, answer.responder);
        return false;
    }

    // Padding gives `parseRead` one binding per sent OID even for a short or lost answer.
    const ParseResult parsed =
        parseRead(code, sent, completed(sent, answer.bindings, answer.received));
    if (parsed.endOfTable)
        return false;   // the walk is over; nothing to report
    if (!parsed.notIncreasing.empty()) {
        reportCode(CodeInvalidOid, parsed.notIncreasing, 0, answer.responder);
        return false;
    }
    if (parsed.noSuchNameError) {
        report(status, answer.errorIndex, answer.responder);
        return false;
    }
    // `more` stays true only while a table walk has rows left and the exchange succeeded.
    more = table && !parsed.walkOver && code == 0;
    return code == 0;
}

// Numbers an asynchronous answer and hands it to the owner's completion.
void KvSNMPRequest::deliverAnswer(KvSNMPError &result, const KvSNMPCompletion &completion, void *owner,
                                  const std::shared_ptr<bool> &gone)
{
    if (result.code != 0)
        ++errorSerial;
    result.serial = errorSerial;
    if (completion) {
        ++m_running;
        completion(owner, result, variables);
        if (*gone)
            return;     // the completion destroyed the request
        --m_running;
    }
    --pending;
}

// After an asynchronous send: a failure is reported at once and no answer
// will follow; otherwise the answer is awaited.
bool KvSNMPRequest::trackSend(int status, uint64_t ticket)
{
    if (status != 0) {
        report(status, 0, device);
        return false;
    }
    m_tickets.insert(ticket);
    ++pending;
    return true;
}

// A table walk stops early when the callback returns false, and that still counts as success. A
// single read calls the callback once, on success.
bool KvSNMPRequest::ReadAll(const std::function<bool()> &row)
{
    bool more = false;
    bool ok = ReadStep(true, more);
    if (!variables.IsTable()) {
        if (ok && row)
            row();
        return ok;
    }
    // A step that reads no row (the end of the table) is ok but has no row.
    while (ok && more) {
        if (row && !row())
            return true;
        ok = ReadStep(false, more);
    }
    return ok;
}

// The shared ticket is given to `SendAsync` and read both here and in the callback. The ticket
// enters `m_tickets` only after a successful send, and the callback removes it when the answer
// arrives. `clock` is captured at the send, so the elapsed time covers the whole exchange.
int KvSNMPRequest::sendAsync(const KvExchangeTarget &target, const std::vector<Binding> &sent,
                             bool bulk, const ReadDone &done)
{
    int status = 0;
    netsnmp_pdu *pdu = buildPdu(bulk ? Command::GetBulk : Command(readCommand()), target, sent,
                                &status, bulk ? m_pace->Repetitions() : 0);
    if (!pdu)
        return status;
    auto ticket = std::make_shared<uint64_t>(0);
    QElapsedTimer clock;
    clock.start();
    status = KvNetSnmp::SendAsync(
        target, pdu,
        [this, ticket, done, clock](int st, netsnmp_pdu *response, const KvSNMPDevice &responder) {
            m_tickets.erase(*ticket);
            Answer answer = answerOf(st, response, responder);
            answer.elapsedMs = double(clock.nsecsElapsed()) / 1e6;
            done(answer);
        },
        ticket.get());
    if (status == 0)
        m_tickets.insert(*ticket);
    return status;
}

int KvSNMPRequest::readAsync(const KvExchangeTarget &target,
                             const std::shared_ptr<const std::vector<Binding>> &sent,
                             const ReadDone &done)
{
    // Reads that are not bulk reads go straight out as GET or GET-NEXT.
    if (!bulkWalk(target))
        return sendAsync(target, *sent, false, done);
    startBulk(target);
    Answer known;
    if (m_bulk->Serve(*sent, known.bindings)) {
        // Rows already fetched are handed out from the event loop too.
        known.received = true;
        known.responder = device;
        // A cached row is delivered from the event loop, never inside this call, and `gone` stops
        // delivery once the request is destroyed.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [gone = m_gone, known, done] {
                if (!*gone)
                    done(known);
            },
            Qt::QueuedConnection);
        return 0;
    }
    return sendAsync(target, *sent, true, [this, target, sent, done](const Answer &received) {
        Answer answer = received;
        // A destroyed session is passed straight on, without bulk handling.
        if (answer.status == KvNetSnmp::StatusSessionDestroyed) {
            done(answer);
            return;
        }
        int status = 0;
        try {
            switch (takeBulk(target, *sent, answer)) {
            case BulkNext::Served:
            case BulkNext::Failed:
                done(answer);
                return;
            case BulkNext::Retry:
                // `Retry` re-enters `readAsync`, which may serve from the cache or send another
                // GETBULK with the new repetition count.
                status = readAsync(target, sent, done);
                break;
            case BulkNext::GetNext:
                status = sendAsync(target, *sent, false, done);
                break;
            }
        } catch (const KvException &) {
            // A raise while resending becomes `StatusInvalidAddress`, so `done` still receives an
            // answer.
            status = KvNetSnmp::StatusInvalidAddress;
        }
        if (status != 0) {
            Answer failed;
            failed.status = status;
            failed.responder = device;
            done(failed);
        }
    });
}

// Starts one asynchronous read step. `pending` rises only after a successful send and falls in
// `deliverAnswer`, or directly when the session is destroyed.
bool KvSNMPRequest::StartReadStep(bool first, KvSNMPCompletion completion, void *owner)
{
    if (variables.kind > MVT_UMV) {
        reportCode(KvErr::BadItemType, ErrorText(KvErr::BadItemType), 0, device);
        return false;
    }
    auto sent = std::make_shared<const std::vector<Binding>>(
        buildBindings(first ? Mode::Start : Mode::Next, nullptr));
    if (first) {
        m_bulk.reset();
        m_pace.reset();
    }
    const KvExchangeTarget target{device, scope, security, timeout, retries};
    const int status = readAsync(
        target, sent, [this, gone = m_gone, sent, completion, owner](const Answer &answer) {
            if (answer.status == KvNetSnmp::StatusSessionDestroyed) {
                --pending;
                return;
            }
            KvSNMPError result;
            const KvMappedStatus mapped = MapLibraryStatus(answer.status);
            result.code = mapped.code;
            result.text = mapped.text;
            result.errorIndex = answer.errorIndex;
            result.responder = answer.responder;
            const bool table = variables.IsTable();
            if (result.code == 0 || (result.code == CodeNoSuchName && table)) {
                try {
                    const ParseResult parsed =
                        parseRead(result.code, *sent,
                                  completed(*sent, answer.bindings, answer.received));
                    // The end of a table is delivered as success with `finished` set.
                    if (parsed.endOfTable) {
                        const KvMappedStatus ok = MapLibraryStatus(0);
                        result.code = ok.code;
                        result.text = ok.text;
                    } else if (!parsed.notIncreasing.empty()) {
                        result.code = CodeInvalidOid;
                        result.text = parsed.notIncreasing;
                    }
                    result.finished = parsed.walkOver || !table;
                } catch (const KvException &e) {
                    // A raise while parsing becomes the result's code and text and ends the walk.
                    result.code = e.helpContext();
                    result.text = e.what();
                    result.finished = true;
                }
            } else {
                result.finished = true;
            }
            deliverAnswer(result, completion, owner, gone);
        });
    if (status != 0) {
        report(status, 0, device);
        return false;
    }
    ++pending;
    return true;
}

// ---- Writes --------------------------------------------------------------------

bool KvSNMPRequest::Write(bool readBack, const std::string &columns,
                          const KvValueProvider *provider, bool &more, KvSNMPError &error)
{
    more = false;
    // Column selection and write formulas change `variables` only to build the bindings; the saved
    // list is put back on every path, including raises.
    const KvSNMPVarList saved = variables;
    std::vector<Binding> sent;
    std::vector<int> rows;
    try {
        selectColumns(columns, provider);
        for (int i = 0; i < variables.Count(); ++i)
            ApplyFormula(i, false);
        sent = buildBindings(Mode::Set, &rows);
    } catch (...) {
        variables = saved;
        throw;
    }
    const KvExchangeTarget target{device, scope, security, timeout, retries};
    int status = 0;
    netsnmp_pdu *pdu = buildPdu(Command::Set, target, sent, &status);
    netsnmp_pdu *response = nullptr;
    // The responder stays the configured device when no PDU could be built.
    KvSNMPDevice responder = device;
    if (pdu) {
        try {
            status = KvNetSnmp::SendSync(target, pdu, &response, &responder);
        } catch (...) {
            variables = saved;
            throw;
        }
    }
    const Answer answer = answerOf(status, response, responder);
    if (response)
        snmp_free_pdu(response);
    variables = saved;

    // A PDU build failure also ends here, with `status` holding that error.
    if (status != 0) {
        const KvMappedStatus mapped = MapLibraryStatus(status);
        error.code = mapped.code;
        error.text = mapped.text;
        error.errorIndex = answer.errorIndex;
        error.responder = answer.responder;
        error.finished = true;
        error.serial = ++errorSerial;
        return false;
    }
    // A success carries the current serial without raising it.
    error = KvSNMPError();
    error.text = MapLibraryStatus(0).text;
    error.responder = answer.responder;
    error.finished = true;
    error.serial = errorSerial;
    // Write-back runs on the restored list, so only the answered values of the written rows stay
    // changed.
    if (readBack)
        parseWriteBack(rows, answer.bindings);
    return true;
}

bool KvSNMPRequest::StartWrite(bool readBack, const std::string &columns,
                               const KvValueProvider *provider, KvSNMPCompletion completion,
                               void *owner)
{
    const KvSNMPVarList saved = variables;
    auto rows = std::make_shared<std::vector<int>>();
    std::vector<Binding> sent;
    try {
        selectColumns(columns, provider);
        for (int i = 0; i < variables.Count(); ++i)
            ApplyFormula(i, false);
        sent = buildBindings(Mode::Set, rows.get());
    } catch (...) {
        variables = saved;
        throw;
    }
    // Unlike `Write`, the list is restored before sending, and the callback writes back into the
    // list as it is when the answer arrives.
    variables = saved;

    const KvExchangeTarget target{device, scope, security, timeout, retries};
    int status = 0;
    netsnmp_pdu *pdu = buildPdu(Command::Set, target, sent, &status);
    if (!pdu) {
        report(status, 0, device);
        return false;
    }
    auto ticket = std::make_shared<uint64_t>(0);
    status = KvNetSnmp::SendAsync(
        target, pdu,
        [this, gone = m_gone, rows, ticket, readBack, completion, owner](
            int st, netsnmp_pdu *response, const KvSNMPDevice &responder) {
            m_tickets.erase(*ticket);
            // A destroyed session only lowers `pending`; no completion runs.
            if (st == KvNetSnmp::StatusSessionDestroyed) {
                --pending;
                return;
            }
            const Answer answer = answerOf(st, response, responder);
            KvSNMPError result;
            const KvMappedStatus mapped = MapLibraryStatus(st);
            result.code = mapped.code;
            result.text = mapped.text;
            result.errorIndex = answer.errorIndex;
            result.responder = answer.responder;
            result.finished = true;
            if (result.code == 0 && readBack) {
                try {
                    parseWriteBack(*rows, answer.bindings);
                } catch (const KvException &e) {
                    result.code = e.helpContext();
                    result.text = e.what();
                }
            }
            deliverAnswer(result, completion, owner, gone);
        },
        ticket.get());
    // A failed send is reported at once and is not counted in `pending`.
    return trackSend(status, *ticket);
}
