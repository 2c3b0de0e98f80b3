#pragma once

#include "SimMib.h"

#include <cstddef>
#include <string>
#include <vector>

// What the data-file reader, the store and the SET checks of the MIB share.

inline constexpr size_t kSimMaxOctetString = 65535;
inline constexpr size_t kSimMaxOidLength = 128;

// Whole-text numbers: no sign for the unsigned one, nothing after the digits.
bool simParseSigned(const std::string &text, long long &out);
bool simParseUnsigned(const std::string &text, unsigned long long &out);

// The subtrees the agent serves; every object must lie in one of them.
const std::vector<SimOid> &simServedRoots();

// The value type of a column filled from an index component of this kind.
SimType simIndexValueType(SimIndexKind kind);
