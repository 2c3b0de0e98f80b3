#pragma once

#include "snmp/KvSNMPRequest.h"

#include <string>
#include <vector>

// Walks of a request against the simulated switch, step by step, as the
// engine's callers take them.

// Simulator data of two small tables at the end of the MIB: three rows under
// 1.3.6.1.4.1.32473.98.1.1 (columns 1 index, 2 "one".."three", 3 10..30,
// 4 100..300), five under 32473.98.2.1 (columns 1 index, 2 11..15).
extern const char *const EngineTestTables;

// Credentials of the simulator's community and users.
enum Credentials { V1, V2c, V3Md5Des, V3ShaAes };
void applyCredentials(KvSNMPRequest &r, int credentials);

struct WalkResult
{
    int exchanges = 0;
    bool ok = true;
    std::vector<std::vector<std::string>> rows;     // values of every row read
    std::vector<KvSNMPError> errors;                // hooked (sync) or completed (async)
};

// The values of every row of the list.
std::vector<std::string> values(const KvSNMPVarList &list);
// ReadStep until the walk is over, at most maxSteps steps.
WalkResult walkSync(KvSNMPRequest &request, int maxSteps = 50);
// StartReadStep from each completion until the walk is over; one that has
// not ended after two minutes is not ok ("the walk did not end").
WalkResult walkAsync(KvSNMPRequest &request);
