#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The seven message catalogues: their built-in texts and the texts in force,
// which files under errmsg/ may replace line by line at start-up (the loading
// lives with the SNMP catalogue). Process-wide, used from the GUI thread only.
enum class KvCatalogue {
    Common,     // code -n: input and value checks
    Snmp,       // code -(101 + n): PDU error-status n + 1
    SnmpV3,     // code -(201 + n): v3 message-processing result -(1402 + n)
    SnmpUsm,    // code -(301 + n): user-security result 1401 + n
    SnmpClass,  // code -(401 + n): library class result -(1 + n)
    KvSnmp,     // code -(500 + n); entry 0 is the success text
    Messages,   // status-line templates, not codes
};

// Relative file name of a catalogue under the message base directory,
// for example "errmsg/common.err" (forward slashes; joined by the caller).
std::string CatalogueFileName(KvCatalogue catalogue);

// Current texts of a catalogue (built-in ones unless a file replaced them).
const std::vector<std::string> &CatalogueTexts(KvCatalogue catalogue);
// Entry n of a catalogue; empty past its last entry.
const std::string &CatalogueEntry(KvCatalogue catalogue, std::size_t n);
// Replaces a catalogue's first entries by texts, in order; texts beyond the
// catalogue's last entry are ignored, later entries keep their texts.
void ReplaceCatalogueEntries(KvCatalogue catalogue, std::vector<std::string> texts);

// Restores every catalogue's built-in texts (tests, re-initialisation).
void ResetMessageCatalogues();

// Catalogue text of an error code by the ranges above; 0 gives the success
// text "Ok!" and a code that belongs to no catalogue entry the kvsnmp text of
// -528 ("Unknown error code!").
std::string ErrorText(int code);

// Status-line template n (0 "Get: ...", 1 "Set: ...").
std::string MessageTemplate(int n);
