#pragma once

#include "snmp/KvSNMPDevice.h"
#include "support/KvErrorTexts.h"
#include "support/KvException.h"

#include <cstdint>
#include <string>

// The message catalogues as the SNMP side uses them: loading their files,
// mapping library results onto module codes, and the record that carries an
// exchange's outcome. The codes, texts and the raise helper are the
// framework's own (support/KvErrorTexts.h, support/KvException.h).

// Replaces a catalogue's texts from a file: each non-blank line, in pieces of
// at most 1023 characters, replaces the next entry; lines beyond the last entry
// are ignored. Returns false (and changes nothing) when the file cannot be read
// or has no non-blank line.
bool LoadMessageFile(KvCatalogue catalogue, const std::string &path);

// Loads all seven catalogues from baseDir/errmsg/...
void LoadMessageCatalogues(const std::string &baseDir);

struct KvMappedStatus
{
    int code = 0;
    std::string text;
};

// Maps a library result or PDU error-status onto a module code and its text.
KvMappedStatus MapLibraryStatus(int status);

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
