/*
 * Serves a SimMib through the Net-SNMP agent: registerHandlers registers one handler per
 * registration root of the MIB, each pointing back to this object, and handle dispatches by
 * request mode. GET and GETNEXT answer from the MIB's current values, and accountAnswer then adds
 * up the answer's size and marks every binding tooBig when it will not fit the message limit. SET
 * runs through the Net-SNMP phases with a Transaction kept across phase calls, holding the
 * bindings, their errors and undo data. GETBULK can be refused outright or above a bound on
 * bindings times repetitions.
 */
#include "SimAgent.h"

#include "SimLink.h"
#include "snmp/KvBerSize.h"

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <algorithm>
#include <optional>

namespace {

SimOid toSim(const oid *name, size_t length)
{
    // Each oid component is cast to 32 bits.
    SimOid out;
    out.reserve(length);
    for (size_t i = 0; i < length; ++i)
        out.push_back(static_cast<uint32_t>(name[i]));
    return out;
}

std::vector<oid> toNet(const SimOid &in)
{
    return std::vector<oid>(in.begin(), in.end());
}

void setVarValue(netsnmp_variable_list *var, const SimValue &value)
{
    switch (value.type) {
    case SimType::Integer: {
        const long v = static_cast<long>(value.integer);
        snmp_set_var_typed_value(var, ASN_INTEGER, &v, sizeof(v));
        break;
    }
    case SimType::Counter32:
    case SimType::Gauge32:
    case SimType::TimeTicks: {
        // The 32-bit types keep only the low 32 bits: 0x100000005 is sent as 5.
        const u_long v = static_cast<u_long>(value.unsignedValue & 0xFFFFFFFFull);
        const u_char type = value.type == SimType::Counter32 ? ASN_COUNTER
            : value.type == SimType::Gauge32                 ? ASN_GAUGE
                                                             : ASN_TIMETICKS;
        snmp_set_var_typed_value(var, type, &v, sizeof(v));
        break;
    }
    case SimType::Counter64: {
        struct counter64 v;
        // The 64-bit value is split into halves: 0x100000002 gives high 1, low 2.
        v.high = static_cast<u_long>(value.unsignedValue >> 32);
        v.low = static_cast<u_long>(value.unsignedValue & 0xFFFFFFFFull);
        snmp_set_var_typed_value(var, ASN_COUNTER64, &v, sizeof(v));
        break;
    }
    case SimType::IpAddress:
        snmp_set_var_typed_value(var, ASN_IPADDRESS, value.bytes.data(), value.bytes.size());
        break;
    case SimType::OctetString:
        snmp_set_var_typed_value(var, ASN_OCTET_STR, value.bytes.data(), value.bytes.size());
        break;
    case SimType::ObjectId: {
        const auto net = toNet(value.oid);
        // The length is in bytes, component count times sizeof(oid).
        snmp_set_var_typed_value(var, ASN_OBJECT_ID, net.data(), net.size() * sizeof(oid));
        break;
    }
    }
}

// The value a SET binding carries; nullopt for a type the MIB never holds.
std::optional<SimValue> fromVar(const netsnmp_variable_list *var)
{
    SimValue value;
    switch (var->type) {
    case ASN_INTEGER:
        // A binding without an integer pointer yields nullopt, which handleSet turns into
        // SimWrongType.
        if (!var->val.integer)
            return std::nullopt;
        value.type = SimType::Integer;
        value.integer = *var->val.integer;
        return value;
    case ASN_COUNTER:
    case ASN_GAUGE:
    case ASN_TIMETICKS:
        if (!var->val.integer)
            return std::nullopt;
        value.type = var->type == ASN_COUNTER ? SimType::Counter32
            : var->type == ASN_GAUGE          ? SimType::Gauge32
                                              : SimType::TimeTicks;
        // Masked to 32 bits, as setVarValue does when answering.
        value.unsignedValue = static_cast<u_long>(*var->val.integer) & 0xFFFFFFFFul;
        return value;
    case ASN_COUNTER64:
        if (!var->val.counter64)
            return std::nullopt;
        value.type = SimType::Counter64;
        // Rebuilds the 64-bit value from its two 32-bit halves, the reverse of setVarValue.
        value.unsignedValue = (static_cast<unsigned long long>(var->val.counter64->high & 0xFFFFFFFFul) << 32)
            | (var->val.counter64->low & 0xFFFFFFFFul);
        return value;
    case ASN_IPADDRESS:
    case ASN_OCTET_STR:
        value.type = var->type == ASN_IPADDRESS ? SimType::IpAddress : SimType::OctetString;
        // An empty or absent string leaves bytes empty.
        if (var->val_len && var->val.string)
            value.bytes.assign(reinterpret_cast<const char *>(var->val.string), var->val_len);
        return value;
    case ASN_OBJECT_ID:
        value.type = SimType::ObjectId;
        if (var->val.objid)
            value.oid = toSim(var->val.objid, var->val_len / sizeof(oid));
        return value;
    default:
        return std::nullopt;
    }
}

} // namespace

SimAgent::SimAgent(SimMib &mib)
    : m_mib(mib)
{
}

std::string SimAgent::registerHandlers()
{
    // Registration stops at the first failure and returns its text; roots registered before it
    // stay registered. An empty string means every root was registered.
    for (const SimOid &root : m_mib.registrationRoots()) {
        const auto net = toNet(root);
        netsnmp_mib_handler *handler = netsnmp_create_handler("qsx-sim", &SimAgent::handle);
        if (!handler)
            return "cannot create the MIB handler";
        // The handler finds the agent through myvoid, so this SimAgent must outlive its
        // registrations.
        handler->myvoid = this;
        netsnmp_handler_registration *registration =
            netsnmp_handler_registration_create("qsx-sim", handler, net.data(), net.size(), HANDLER_CAN_RWRITE);
        if (!registration || netsnmp_register_handler(registration) != MIB_REGISTERED_OK)
            return "cannot register the subtree " + simOidText(root);
    }
    return {};
}

int SimAgent::handle(netsnmp_mib_handler *handler, netsnmp_handler_registration *registration,
                     netsnmp_agent_request_info *info, netsnmp_request_info *requests)
{
    auto *self = static_cast<SimAgent *>(handler->myvoid);
    // A refused bulk request gets the error on every binding; errors travel on the bindings, and
    // the handler itself always returns SNMP_ERR_NOERROR.
    if (const int error = self->bulkRefusal(info)) {
        for (netsnmp_request_info *request = requests; request; request = request->next)
            netsnmp_set_request_error(info, request, error);
        return SNMP_ERR_NOERROR;
    }
    switch (info->mode) {
    case MODE_GET:
        self->handleGet(info, requests);
        // Sizes are counted after the values are set, so they are those of the answer.
        self->accountAnswer(info, requests);
        break;
    case MODE_GETNEXT:
        self->handleGetNext(registration, requests);
        self->accountAnswer(info, requests);
        break;
    case MODE_SET_RESERVE1:
    case MODE_SET_RESERVE2:
    case MODE_SET_ACTION:
    case MODE_SET_COMMIT:
    case MODE_SET_FREE:
    case MODE_SET_UNDO:
        self->handleSet(info->mode, info, requests);
        break;
    default:
        break;
    }
    return SNMP_ERR_NOERROR;
}

int SimAgent::bulkRefusal(netsnmp_agent_request_info *info) const
{
    if (!m_bulkError && m_bulkMax == 0)
        return 0;
    // The original PDU is preferred, since it carries the request as sent.
    const netsnmp_pdu *pdu = info->asp ? (info->asp->orig_pdu ? info->asp->orig_pdu : info->asp->pdu) : nullptr;
    if (!pdu || pdu->command != SNMP_MSG_GETBULK)
        return 0;
    if (m_bulkError)
        return SNMP_ERR_GENERR;
    // With 3 bindings and max-repetitions 10 the product is 30; against an m_bulkMax of 20 that is
    // tooBig. Non-repeaters count as bindings too, and negative repetitions count as 0.
    unsigned long bindings = 0;
    for (const netsnmp_variable_list *v = pdu->variables; v; v = v->next_variable)
        ++bindings;
    const long repetitions = pdu->max_repetitions > 0 ? pdu->max_repetitions : 0;
    return bindings * static_cast<unsigned long>(repetitions) > m_bulkMax ? SNMP_ERR_TOOBIG : 0;
}

namespace {

// The largest UDP payload over IPv4, used when no message limit is set.
constexpr std::size_t UdpLimit = 65507;

// The bytes of an answer around its bindings, on the large side: message,
// version, community and PDU header; for SNMPv3 the header, engine IDs,
// user, context, authentication and privacy parameters and padding.
std::size_t messageOverhead(const netsnmp_pdu *pdu)
{
    // SNMPv1 and v2c: 40 bytes plus the community, so a 6-byte community gives 46.
    if (pdu->version == SNMP_VERSION_3)
        return 160 + pdu->securityEngineIDLen + pdu->contextEngineIDLen + pdu->securityNameLen
            + pdu->contextNameLen;
    return 40 + pdu->community_len;
}

} // namespace

void SimAgent::accountAnswer(netsnmp_agent_request_info *info, netsnmp_request_info *requests)
{
    const netsnmp_pdu *pdu = info->asp ? (info->asp->orig_pdu ? info->asp->orig_pdu : info->asp->pdu) : nullptr;
    if (!pdu)
        return;
    // The running total restarts for a new session or request id; otherwise it grows across the
    // handler calls that serve the same PDU's registrations.
    if (m_answer.session != info->asp || m_answer.requestId != pdu->reqid)
        m_answer = Answer{info->asp, pdu->reqid, 0};
    std::size_t bytes = 0;
    std::size_t answered = 0;
    long repeatsLeft = 0;
    for (netsnmp_request_info *request = requests; request; request = request->next) {
        const netsnmp_variable_list *var = request->requestvb;
        // Bindings already processed, still NULL or marked for retry were not answered in this
        // call.
        if (request->processed || var->type == ASN_NULL || var->type == ASN_PRIV_RETRY)
            continue;   // not answered here
        bytes += KvBerBindingSize(var);
        ++answered;
        // repeat is the number of repetitions still to come for the binding; negative values count
        // as 0.
        repeatsLeft += std::max(0, request->repeat);
    }
    if (answered == 0)
        return;
    // The simulated work is the per-binding cost times the bindings answered here.
    if (m_costUs > 0)
        simAgentWork(static_cast<unsigned long long>(answered) * m_costUs);
    m_answer.bytes += bytes;

    const std::size_t limit = m_maxMessage ? m_maxMessage : UdpLimit;
    // room is the limit less the overhead, never below 0.
    const std::size_t room = limit - std::min(limit, messageOverhead(pdu));
    const auto tooBig = [&] {
        for (netsnmp_request_info *request = requests; request; request = request->next)
            netsnmp_set_request_error(info, request, SNMP_ERR_TOOBIG);
    };
    // Once the total passes room, every binding of this call is marked tooBig.
    if (m_answer.bytes > room) {
        tooBig();
        return;
    }
    if (pdu->command != SNMP_MSG_GETBULK || repeatsLeft == 0)
        return;
    // The repetitions still to come, at the size of these bindings and a
    // little more (rows differ): an answer that will not fit is refused now.
    const double rest = double(bytes) * 1.05 * double(repeatsLeft) / double(answered);
    if (double(m_answer.bytes) + rest > double(room))
        tooBig();
}

void SimAgent::handleGet(netsnmp_agent_request_info *info, netsnmp_request_info *requests)
{
    for (netsnmp_request_info *request = requests; request; request = request->next) {
        if (request->processed)
            continue;
        netsnmp_variable_list *var = request->requestvb;
        const SimOid name = toSim(var->name, var->name_length);
        // Unmatched names get noSuchInstance when the MIB knows the object, noSuchObject
        // otherwise.
        if (const SimCell *cell = m_mib.find(name))
            setVarValue(var, m_mib.currentValue(*cell));
        else
            netsnmp_set_request_error(info, request,
                                      m_mib.isKnownObject(name) ? SNMP_NOSUCHINSTANCE : SNMP_NOSUCHOBJECT);
    }
}

void SimAgent::handleGetNext(netsnmp_handler_registration *registration, netsnmp_request_info *requests)
{
    // The search is limited to this registration's subtree.
    const SimOid root = toSim(registration->rootoid, registration->rootoid_len);
    for (netsnmp_request_info *request = requests; request; request = request->next) {
        if (request->processed)
            continue;
        netsnmp_variable_list *var = request->requestvb;
        const SimOid name = toSim(var->name, var->name_length);
        // Nothing after `name` here: leave the binding alone so that the agent
        // goes on with the next registered subtree.
        const auto *found = m_mib.next(name, request->inclusive != 0, root);
        if (!found)
            continue;
        const auto net = toNet(found->first);
        // The binding's name is moved to the found OID before its value is set.
        snmp_set_var_objid(var, net.data(), net.size());
        setVarValue(var, m_mib.currentValue(found->second));
    }
}

void SimAgent::handleSet(int mode, netsnmp_agent_request_info *info, netsnmp_request_info *requests)
{
    const void *session = info->asp;
    switch (mode) {
    case MODE_SET_RESERVE1:
        // A nonzero m_refuseWrites is set only on the first binding, and nothing is recorded for
        // the transaction.
        if (m_refuseWrites) {
            // The first binding carries the status, as an agent that
            // refuses the whole request answers.
            if (requests)
                netsnmp_set_request_error(info, requests, m_refuseWrites);
            return;
        }
        // A new transaction starts for another session or once the previous one has been checked;
        // otherwise RESERVE1 calls for the same request add to it.
        if (m_txn.session != session || m_txn.checked)
            m_txn = Transaction();
        m_txn.session = session;
        for (netsnmp_request_info *request = requests; request; request = request->next) {
            SimSetBinding binding;
            binding.oid = toSim(request->requestvb->name, request->requestvb->name_length);
            if (auto value = fromVar(request->requestvb)) {
                binding.value = *value;
                binding.error = m_mib.checkBinding(binding);
            } else {
                binding.error = SimWrongType;
            }
            // The map from varbind pointer to binding index lets the later phases find each
            // binding's record.
            m_txn.byVarbind[request->requestvb] = m_txn.bindings.size();
            m_txn.bindings.push_back(binding);
            if (binding.error)
                netsnmp_set_request_error(info, request, binding.error);
        }
        break;
    case MODE_SET_RESERVE2:
        // checkRequest runs once over all bindings, so checks that span bindings see the whole
        // request; their errors are then reported on each binding.
        if (!m_txn.checked) {
            m_txn.checked = true;
            m_mib.checkRequest(m_txn.bindings);
        }
        for (netsnmp_request_info *request = requests; request; request = request->next) {
            auto it = m_txn.byVarbind.find(request->requestvb);
            if (it == m_txn.byVarbind.end()) {
                // A binding unseen in RESERVE1 gets genErr.
                netsnmp_set_request_error(info, request, SNMP_ERR_GENERR);
                continue;
            }
            if (const int error = m_txn.bindings[it->second].error)
                netsnmp_set_request_error(info, request, error);
        }
        break;
    case MODE_SET_ACTION:
        if (!m_txn.applied) {
            m_txn.applied = true;
            // Applied once per transaction, filling the undo record.
            m_mib.apply(m_txn.bindings, m_txn.undo);
        }
        break;
    case MODE_SET_COMMIT:
        if (!m_txn.committed) {
            m_txn.committed = true;
            // Commit drops the undo record and calls the hook once.
            m_txn.undo = SimUndo();
            if (m_commitHook)
                m_commitHook();
        }
        break;
    case MODE_SET_UNDO:
        // Undo only restores values that were applied but not committed.
        if (m_txn.applied && !m_txn.committed) {
            m_mib.undo(m_txn.undo);
            m_txn.applied = false;
        }
        break;
    case MODE_SET_FREE:
        // FREE ends the transaction whatever its state.
        m_txn = Transaction();
        break;
    default:
        break;
    }
}
