// qsx-sim: the simulated Korvane QSX-5100-XT switch.

#include <net-snmp/net-snmp-config.h>
#include <net-snmp/net-snmp-includes.h>
#include <net-snmp/agent/net-snmp-agent-includes.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>

#include "SimAgent.h"
#include "SimFiles.h"
#include "SimLink.h"
#include "SimMib.h"
#include "SimOptions.h"
#include "SimPorts.h"
#include "SimTraffic.h"
#include "platform/KvSecrets.h"
#include "support/KvProgramFiles.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void onSignal(int)
{
    g_stop = 1;
}

// A private directory for the agent library's persistent files, removed on exit.
class PrivateDir
{
public:
    PrivateDir()
    {
        const char *tmp = std::getenv("TMPDIR");
        std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/qsx-sim-XXXXXX";
        if (char *made = mkdtemp(pattern.data()))
            m_path = made;
    }
    ~PrivateDir()
    {
        if (!m_path.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(m_path, ec);
        }
    }
    const std::string &path() const { return m_path; }
    // Persistence is off, so the library needs the directory only while it starts.
    void removeNow()
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }

private:
    std::string m_path;
};

// Keeps the state file in step with the MIB: an answer to a SET leaves only
// once its change is on disk. The main loop takes every request that has
// arrived before it saves, so that one write acknowledges all of them (group
// commit); the answers wait meanwhile (simHoldAnswers).
class StateKeeper
{
public:
    StateKeeper(const SimMib &mib, std::string path)
        : m_mib(mib), m_path(std::move(path))
    {
    }

    void changed() { m_dirty = true; }
    bool dirty() const { return m_dirty; }

    // Saves what changed, then lets the answers kept back leave. When the
    // save fails they are dropped, so no change is acknowledged that is not
    // on disk; the client's retry comes back to a new attempt, made at most
    // every kRetryDelay.
    void flush()
    {
        if (!m_dirty) {
            simReleaseAnswers(true);
            return;
        }
        const auto now = std::chrono::steady_clock::now();
        bool ok = false;
        if (!m_failing || now - m_lastAttempt >= kRetryDelay) {
            m_lastAttempt = now;
            ok = save();
        }
        simReleaseAnswers(ok);
    }

    // Saves at once; false when the file cannot be written.
    bool save()
    {
        std::string error;
        const bool ok = simSaveFile(m_path, m_mib.stateText(), error);
        // One message per run of failures, not one per SET.
        if (!ok && !m_failing)
            std::cerr << "qsx-sim: " << error << std::endl;
        m_failing = !ok;
        if (ok)
            m_dirty = false;
        return ok;
    }

private:
    static constexpr std::chrono::milliseconds kRetryDelay{500};

    const SimMib &m_mib;
    std::string m_path;
    bool m_dirty = false;
    bool m_failing = false;
    std::chrono::steady_clock::time_point m_lastAttempt;
};

// The requests one write may acknowledge at most: a flood still gets its
// answers in steps.
constexpr int kRequestsPerSave = 256;

void remember(const std::string &line)
{
    std::string copy = line;
    netsnmp_config_remember(copy.data()); // the library keeps its own copy
}

void liveLinksTick(unsigned int, void *data)
{
    static_cast<SimPorts *>(data)->tick();
}

// What the device does by itself, saved like any other change.
struct DeviceChanges
{
    SimMib *mib = nullptr;
    StateKeeper *keeper = nullptr;
};

void trafficTick(unsigned int, void *data)
{
    static_cast<SimTraffic *>(data)->tick();
}

void runDeviceChanges(unsigned int, void *data)
{
    const auto *changes = static_cast<DeviceChanges *>(data);
    if (changes->mib->runDueChanges() && changes->keeper)
        changes->keeper->changed();
}

void wakeUp(unsigned int, void *)
{
    // Lets the main loop look at the stop flag regularly.
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::string(argv[1]) == "--version") {
        std::cout << KvVersionLine("qsx-sim") << "\n";
        return 0;
    }
    // The users' keys stay out of core dumps.
    KvKeepSecretsOutOfCoreDumps();
    SimOptions options;
    try {
        options = simParseOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const SimOptionError &error) {
        std::cerr << "qsx-sim: " << error.what() << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << simHelpText();
        return 0;
    }

    auto mib = std::make_unique<SimMib>();
    try {
        if (options.dataPaths.empty()) {
            const std::string data = KvFindProgramData(KvRunningProgramDirectory(), "sim-data");
            if (data.empty())
                throw SimDataError("no data files beside the program or in its installed data directory;"
                                   " give them with --data");
            options.dataPaths.push_back(data);
        }
        for (const auto &path : options.dataPaths)
            mib->loadPath(path);
        if (options.benchRows)
            mib->addBenchTable(options.benchRows);
        if (!options.statePath.empty()) {
            std::error_code ec;
            if (std::filesystem::is_directory(options.statePath, ec))
                throw SimDataError(options.statePath + ": the state file is a directory");
            simRemoveStaleTemporaries(options.statePath);
            if (std::filesystem::exists(options.statePath, ec))
                mib->loadPath(options.statePath);
            // Refuse now what would fail with the first save.
            if (std::string error; !simCheckSavable(options.statePath, error))
                throw SimDataError(error);
        }
    } catch (const SimDataError &error) {
        std::cerr << "qsx-sim: " << error.what() << "\n";
        return 2;
    }

    PrivateDir privateDir;
    if (privateDir.path().empty()) {
        std::cerr << "qsx-sim: cannot create a private temporary directory\n";
        return 1;
    }
    // Keep the agent library away from system files: no MIB files, no
    // configuration from /etc/snmp or ~/.snmp, persistent files only in the
    // private directory.
    setenv("MIBS", "", 1);
    setenv("MIBDIRS", privateDir.path().c_str(), 1);
    setenv("SNMPCONFPATH", privateDir.path().c_str(), 1);
    setenv("SNMP_PERSISTENT_DIR", privateDir.path().c_str(), 1);
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_PERSISTENT_DIR, privateDir.path().c_str());
    netsnmp_ds_set_string(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_CONFIGURATION_DIR, privateDir.path().c_str());
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_LOAD, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DISABLE_PERSISTENT_SAVE, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_LIBRARY_ID, NETSNMP_DS_LIB_DONT_LOAD_HOST_FILES, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_ROLE, 0); // master
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_NO_ROOT_ACCESS, 1);
    netsnmp_ds_set_boolean(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_DONT_LOG_TCPWRAPPERS_CONNECTS, 1);
    // Warnings and errors of the library go to standard error; its chatter does not.
    snmp_disable_log();
    netsnmp_register_loghandler(NETSNMP_LOGHANDLER_STDERR, LOG_WARNING);

    static char noSmux[] = "-smux";
    add_to_init_list(noSmux);
    init_agent("qsx-sim");

    SimAgent agent(*mib);
    if (const std::string error = agent.registerHandlers(); !error.empty()) {
        std::cerr << "qsx-sim: " << error << "\n";
        return 1;
    }
    agent.setBulkLimits(options.bulkMax, options.bulkError);
    agent.setMessageLimit(options.maxMessage);
    agent.setBindingCost(options.costUs);
    agent.setWriteRefusal(options.refuseWrites);
    // A GETBULK answer is bounded by the message size, not by net-snmp's
    // default of 100 bindings; the bound below only keeps the memory the
    // agent sets aside for one answer in check (no binding is smaller than
    // 7 bytes).
    netsnmp_ds_set_int(NETSNMP_DS_APPLICATION_ID, NETSNMP_DS_AGENT_MAX_GETBULKRESPONSES, 65507 / 7);
    std::unique_ptr<StateKeeper> keeper;
    if (!options.statePath.empty()) {
        keeper = std::make_unique<StateKeeper>(*mib, options.statePath);
        agent.setCommitHook([&keeper]() { keeper->changed(); });
    }

    if (!options.engineId.empty())
        remember("exactEngineID 0x" + options.engineId);
    remember("rocommunity " + options.readCommunity);
    remember("rwcommunity " + options.writeCommunity);
    for (const auto &user : options.users) {
        std::string line = "createUser " + user.name;
        if (!user.authProtocol.empty())
            line += " " + user.authProtocol + " \"" + user.authPassword + "\"";
        if (!user.privProtocol.empty())
            line += " " + user.privProtocol + " \"" + user.privPassword + "\"";
        remember(line);
        remember("rwuser " + user.name + " " + user.level());
    }

    init_snmp("qsx-sim");

    const std::string address = "udp:127.0.0.1:" + std::to_string(options.port);
    netsnmp_transport *transport = netsnmp_transport_open_server("snmp", address.c_str());
    if (!transport) {
        std::cerr << "qsx-sim: cannot listen on " << address << "\n";
        snmp_shutdown("qsx-sim");
        return 1;
    }
    sockaddr_in bound{};
    socklen_t boundLength = sizeof(bound);
    if (getsockname(transport->sock, reinterpret_cast<sockaddr *>(&bound), &boundLength) != 0
        || bound.sin_family != AF_INET) {
        std::cerr << "qsx-sim: cannot read the bound address\n";
        netsnmp_transport_free(transport);
        snmp_shutdown("qsx-sim");
        return 1;
    }
    simSlowLink(transport, options.delayMs, options.lossPercent, options.seed, options.costUs > 0);
    if (keeper)
        simHoldAnswers(transport, [&keeper]() { return keeper->dirty(); });
    if (options.maxMessage > 0)
        transport->msgMaxSize = options.maxMessage;     // advertised in SNMPv3 messages
    if (!netsnmp_register_agent_nsap(transport)) {
        std::cerr << "qsx-sim: cannot start the agent on " << address << "\n";
        snmp_shutdown("qsx-sim");
        return 1;
    }

    // Nothing is left behind even if the process is killed.
    privateDir.removeNow();

    struct sigaction action{};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::signal(SIGPIPE, SIG_IGN);

    std::unique_ptr<SimPorts> ports;
    if (options.liveLinks) {
        const unsigned seed = options.seedGiven
            ? options.seed
            : static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
        ports = std::make_unique<SimPorts>(*mib, seed);
        const unsigned interval = options.liveIntervalMs;
        snmp_alarm_register_hr({static_cast<long>(interval / 1000), static_cast<long>(interval % 1000) * 1000},
                               SA_REPEAT, liveLinksTick, ports.get());
    }
    // Counters grow with the up ports' traffic, ten times a second.
    SimTraffic traffic(*mib);
    snmp_alarm_register_hr({0, 100000}, SA_REPEAT, trafficTick, &traffic);
    snmp_alarm_register_hr({0, 250000}, SA_REPEAT, wakeUp, nullptr);
    // What the device does by itself some time after a SET (a test mail sent,
    // a file transfer finished).
    DeviceChanges deviceChanges{mib.get(), keeper.get()};
    snmp_alarm_register_hr({0, 100000}, SA_REPEAT, runDeviceChanges, &deviceChanges);

    std::cout << "qsx-sim listening on udp:127.0.0.1:" << ntohs(bound.sin_port) << std::endl;

    while (!g_stop) {
        agent_check_and_process(1);
        // Whatever else has arrived meanwhile shares the next write.
        for (int more = 1; more < kRequestsPerSave && !g_stop && agent_check_and_process(0) > 0; ++more) {
        }
        if (keeper)
            keeper->flush();
    }

    int status = 0;
    if (keeper) {
        const bool saved = keeper->save();
        simReleaseAnswers(saved);
        status = saved ? 0 : 1;
    }
    deviceChanges.keeper = nullptr;
    keeper.reset();
    snmp_shutdown("qsx-sim");
    return status;
}
