/*
 * Walks a table through the engine, either by blocking ReadStep calls or by chained asynchronous
 * completions. Each step's values, the errors and the exchange count go into a WalkResult.
 * applyCredentials sets the simulator's communities and users.
 */
#include "common/KvTestWalks.h"

#include <QCoreApplication>
#include <QElapsedTimer>

// Two small tables at the end of the simulated MIB: three rows under
// 32473.98.1.1, five under 32473.98.2.1.
const char *const EngineTestTables =
    "table  1.3.6.1.4.1.32473.98.1.1 index=integer\n"
    "column 1.3.6.1.4.1.32473.98.1.1.1 integer ro index=1\n"
    "column 1.3.6.1.4.1.32473.98.1.1.2 displaystring ro\n"
    "column 1.3.6.1.4.1.32473.98.1.1.3 integer ro\n"
    "column 1.3.6.1.4.1.32473.98.1.1.4 counter32 ro\n"
    "row 1.3.6.1.4.1.32473.98.1.1 1 \"one\" 10 100\n"
    "row 1.3.6.1.4.1.32473.98.1.1 2 \"two\" 20 200\n"
    "row 1.3.6.1.4.1.32473.98.1.1 3 \"three\" 30 300\n"
    "table  1.3.6.1.4.1.32473.98.2.1 index=integer\n"
    "column 1.3.6.1.4.1.32473.98.2.1.1 integer ro index=1\n"
    "column 1.3.6.1.4.1.32473.98.2.1.2 integer ro\n"
    "row 1.3.6.1.4.1.32473.98.2.1 1 11\n"
    "row 1.3.6.1.4.1.32473.98.2.1 2 12\n"
    "row 1.3.6.1.4.1.32473.98.2.1 3 13\n"
    "row 1.3.6.1.4.1.32473.98.2.1 4 14\n"
    "row 1.3.6.1.4.1.32473.98.2.1 5 15\n";

// Both communities are set whatever the version. Any value other than V1 or V2c selects SNMPv3
// authPriv, with the MD5/DES user only for V3Md5Des and the SHA/AES user otherwise.
void applyCredentials(KvSNMPRequest &r, int credentials)
{
    KvSNMPSecurity &s = r.security;
    s.readCommunity = "tarnup";
    s.writeCommunity = "kelvoss";
    switch (credentials) {
    case V1:
        s.version = KvSNMPVersion::V1;
        break;
    case V2c:
        s.version = KvSNMPVersion::V2c;
        break;
    default:
        s.version = KvSNMPVersion::V3;
        s.securityModel = 3;
        s.securityLevel = KvSecurityLevel::AuthPriv;
        s.authPassword = "qsxsim-auth";
        s.privPassword = "qsxsim-priv";
        if (credentials == V3Md5Des) {
            s.securityName = "simmd5";
            s.authProtocol = KvAuthProtocol::HmacMD5;
            s.privProtocol = KvPrivProtocol::DES;
        } else {
            s.securityName = "simpriv";
            s.authProtocol = KvAuthProtocol::HmacSHA;
            s.privProtocol = KvPrivProtocol::AES128;
        }
        break;
    }
}

std::vector<std::string> values(const KvSNMPVarList &list)
{
    std::vector<std::string> v;
    for (int i = 0; i < list.Count(); ++i)
        v.push_back(list.Row(i).value);
    return v;
}

// ReadStep gets first true only on its first call. Each call is an exchange, rows are kept only
// while more is reported, and ok reflects the last call. A three-row walk whose fourth call
// reports no more yields four exchanges and three rows.
WalkResult walkSync(KvSNMPRequest &request, int maxSteps)
{
    WalkResult result;
    request.errorHook = [&](const KvSNMPError &e) { result.errors.push_back(e); };
    bool more = true;
    bool first = true;
    while (more && result.exchanges < maxSteps) {
        ++result.exchanges;
        result.ok = request.ReadStep(first, more);
        first = false;
        if (more)
            result.rows.push_back(values(request.variables));
    }
    return result;
}

WalkResult walkAsync(KvSNMPRequest &request)
{
    WalkResult result;
    bool done = false;
    bool givenUp = false;
    request.errorHook = [&](const KvSNMPError &e) {
        result.errors.push_back(e);
        done = true;
    };
    // Each good answer records a row, counts an exchange and starts the next step. An error or
    // finished answer ends the walk, and once the walk has been given up, answers are ignored.
    KvSNMPCompletion step = [&](void *, const KvSNMPError &e, KvSNMPVarList &list) {
        if (givenUp)
            return;
        if (e.code != 0 || e.finished) {
            if (e.code != 0)
                result.errors.push_back(e);
            result.ok = e.code == 0;
            done = true;
            return;
        }
        result.rows.push_back(values(list));
        ++result.exchanges;
        if (!request.StartReadStep(false, step, nullptr))
            done = true;
    };
    // Counted before sending, so a three-row walk that finishes on its fourth answer reports four
    // exchanges. If this first start fails, the result comes back with no rows.
    ++result.exchanges;
    if (!request.StartReadStep(true, step, nullptr))
        return result;
    // Generous: a loaded machine walks slowly, and a walk cut short by the
    // clock must not pass for a short table.
    QElapsedTimer clock;
    clock.start();
    while (!done && clock.elapsed() < 120000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    if (!done) {
        // Set first so a late completion returns at once. The pending wait below runs to 150
        // seconds in all, because step and the hook refer to this frame's locals.
        givenUp = true;
        result.ok = false;
        KvSNMPError error;
        error.code = -1;
        error.text = "the walk did not end";
        result.errors.push_back(error);
        // The step in flight still answers into this frame.
        while (request.pending > 0 && clock.elapsed() < 150000)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return result;
}

