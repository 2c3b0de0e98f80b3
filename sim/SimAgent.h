#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "SimMib.h"

struct netsnmp_mib_handler_s;
struct netsnmp_handler_registration_s;
struct netsnmp_agent_request_info_s;
struct netsnmp_request_info_s;
struct variable_list;

// Serves a SimMib through net-snmp's agent library: one handler registered on
// every served subtree answers GET, GETNEXT (and so GETBULK) and the SET phases.
class SimAgent
{
public:
    explicit SimAgent(SimMib &mib);

    // Registers the handler; returns an error text, empty on success.
    std::string registerHandlers();

    // Called after every SET request that changed the MIB.
    void setCommitHook(std::function<void()> hook) { m_commitHook = std::move(hook); }
    // GETBULK answers for tests: tooBig above maxBindings (0: no limit), or
    // genErr to every GETBULK.
    void setBulkLimits(unsigned maxBindings, bool refuse)
    {
        m_bulkMax = maxBindings;
        m_bulkError = refuse;
    }

    // The largest message the agent sends (0: the UDP limit): a larger
    // answer gets tooBig.
    void setMessageLimit(unsigned maxBytes) { m_maxMessage = maxBytes; }
    // Every SET gets this error status on its first binding and changes
    // nothing (0: SETs are served).
    void setWriteRefusal(int errorStatus) { m_refuseWrites = errorStatus; }
    // Agent time per answered binding, charged to the answer (see SimLink.h).
    void setBindingCost(unsigned microseconds) { m_costUs = microseconds; }

    static int handle(netsnmp_mib_handler_s *handler, netsnmp_handler_registration_s *registration,
                      netsnmp_agent_request_info_s *info, netsnmp_request_info_s *requests);

private:
    void handleGet(netsnmp_agent_request_info_s *info, netsnmp_request_info_s *requests);
    void handleGetNext(netsnmp_handler_registration_s *registration, netsnmp_request_info_s *requests);
    // The error a GETBULK gets under the test limits, 0 for none.
    int bulkRefusal(netsnmp_agent_request_info_s *info) const;
    void handleSet(int mode, netsnmp_agent_request_info_s *info, netsnmp_request_info_s *requests);
    // After a read: charges the bindings answered and keeps the answer
    // within the message size.
    void accountAnswer(netsnmp_agent_request_info_s *info, netsnmp_request_info_s *requests);

    SimMib &m_mib;
    std::function<void()> m_commitHook;
    unsigned m_bulkMax = 0;
    bool m_bulkError = false;
    unsigned m_maxMessage = 0;
    unsigned m_costUs = 0;
    int m_refuseWrites = 0;

    // The answer being built: its request and the bytes of its bindings.
    struct Answer
    {
        const void *session = nullptr;
        long requestId = 0;
        std::size_t bytes = 0;
    } m_answer;

    // The SET request in progress: its bindings in arrival order across the
    // handler calls of one phase, checked and applied as a whole.
    struct Transaction
    {
        const void *session = nullptr;
        std::vector<SimSetBinding> bindings;
        std::map<const variable_list *, size_t> byVarbind;
        bool checked = false;
        bool applied = false;
        bool committed = false;
        SimUndo undo;
    } m_txn;
};
