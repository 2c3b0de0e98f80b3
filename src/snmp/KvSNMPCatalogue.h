#pragma once

#include "snmp/KvSNMPDevice.h"

#include <cstdint>
#include <string>
#include <vector>

// The seven message catalogues: built-in texts that files under errmsg/ may
// replace line by line at start-up. Process-wide, used from the GUI thread only.
enum class KvCatalogue {
    Common,     // code -n: input and value checks
    Snmp,       // code -(101 + n): PDU error-status n + 1
    SnmpV3,     // code -(201 + n): v3 message-processing result -(1402 + n)
    SnmpUsm,    // code -(301 + n): user-security result 1401 + n
    SnmpClass,  // code -(401 + n): library class result -(1 + n)
    KvSnmp,     // code -(500 + n); entry 0 is the success text
    Messages,   // status-line templates, not codes
};

// Codes of the module's own errors (kvsnmp catalogue) and of the common checks.
namespace KvErr {
constexpr int Ok = 0;
constexpr int BadLogicOperand = -1;
constexpr int BadConstraintFormat = -2;
constexpr int CreateSession = -506;
constexpr int LoadBootCounter = -507;
constexpr int SaveBootCounter = -508;
constexpr int InvalidAddress = -509;
constexpr int GetNextOnSingleValue = -510;
constexpr int BadSyntax = -511;
constexpr int NullInExpression = -512;
constexpr int BadSyntaxInExpression = -513;
constexpr int BadKeyCount = -514;
constexpr int BadItemType = -515;
constexpr int BadAssociatedItemType = -516;
constexpr int BadPartialSyntax = -517;
constexpr int BadPartialValue = -518;
constexpr int PartialIndexOutOfRange = -519;
constexpr int NoOptionList = -520;
constexpr int BadControlType = -521;
constexpr int NotEnoughControls = -522;
constexpr int UnknownError = -528;
constexpr int Timeout = -405;
constexpr int NoSuchName = -102;
} // namespace KvErr

// Relative file name of a catalogue under the message base directory,
// for example "errmsg/common.err" (forward slashes; joined by the caller).
std::string CatalogueFileName(KvCatalogue catalogue);

// Current texts of a catalogue (built-in ones unless a file replaced them).
const std::vector<std::string> &CatalogueTexts(KvCatalogue catalogue);

// Replaces a catalogue's texts from a file: each non-blank line, in pieces of
// at most 1023 characters, replaces the next entry; lines beyond the last entry
// are ignored. Returns false (and changes nothing) when the file cannot be read
// or has no non-blank line.
bool LoadMessageFile(KvCatalogue catalogue, const std::string &path);

// Loads all seven catalogues from baseDir/errmsg/...
void LoadMessageCatalogues(const std::string &baseDir);

// Restores every catalogue's built-in texts (tests, re-initialisation).
void ResetMessageCatalogues();

// Catalogue text of an error code by the ranges above; 0 gives the success
// text "Ok!" and a code that belongs to no catalogue entry the kvsnmp text of
// -528 ("Unknown error code!").
std::string ErrorText(int code);

// Status-line template n (0 "Get: ...", 1 "Set: ...").
std::string MessageTemplate(int n);

struct KvMappedStatus
{
    int code = 0;
    std::string text;
};

// Maps a library result or PDU error-status onto a module code and its text.
KvMappedStatus MapLibraryStatus(int status);

// Raises the general exception with the catalogue text of code and the code
// as help context.
[[noreturn]] void RaiseKvError(int code);

// The record that carries an exchange's outcome to hooks and completions.
struct KvSNMPError
{
    int32_t code = 0;
    int32_t errorIndex = 0;
    std::string text;
    KvSNMPDevice responder;
    bool finished = false;
    uint64_t serial = 0;
};
