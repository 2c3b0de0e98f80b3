/*
 * Loads replacement texts for the message catalogues from files and maps library result numbers
 * onto module codes and their texts. LoadMessageFile cuts a file into non-blank lines and splits
 * each line into pieces. It stops once it has as many entries as the catalogue holds now, then
 * passes them to ReplaceCatalogueEntries. LoadMessageCatalogues runs it for each catalogue in
 * kAllCatalogues and ignores failures, so a missing file leaves that catalogue as it was.
 * MapLibraryStatus finds the range a status falls in and turns the status into a code and a
 * catalogue index.
 */
#include "snmp/KvSNMPCatalogue.h"

#include "support/KvText.h"

#include <QByteArray>
#include <QFile>

#include <utility>

namespace {

constexpr KvCatalogue kAllCatalogues[] = {
    KvCatalogue::Common,  KvCatalogue::Snmp,   KvCatalogue::SnmpV3,  KvCatalogue::SnmpUsm,
    KvCatalogue::SnmpClass, KvCatalogue::KvSnmp, KvCatalogue::Messages,
};

// The longest piece of a line that becomes one entry.
constexpr std::size_t kMaxEntryLength = 1023;

bool isBlankLine(const std::string &line)
{
    return Trim(line).empty();
}

} // namespace

bool LoadMessageFile(KvCatalogue catalogue, const std::string &path)
{
    QFile file(QFile::decodeName(path.c_str()));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    // A read error after a successful open also counts as failure, so a partly read file changes
    // nothing.
    if (file.error() != QFileDevice::NoError)
        return false;
    const std::string content(bytes.constData(), static_cast<std::size_t>(bytes.size()));

    // Loading never grows a catalogue: the entry count it has now is the most that a file can
    // fill.
    const std::size_t capacity = CatalogueTexts(catalogue).size();
    std::vector<std::string> entries;
    std::size_t lineStart = 0;
    while (lineStart < content.size() && entries.size() < capacity) {
        std::size_t lineEnd = content.find('\n', lineStart);
        // The next start is taken before lineEnd is replaced, so a last line without a newline
        // moves lineStart to the end and ends the loop.
        const std::size_t next = lineEnd == std::string::npos ? content.size() : lineEnd + 1;
        if (lineEnd == std::string::npos)
            lineEnd = content.size();
        std::string line = content.substr(lineStart, lineEnd - lineStart);
        lineStart = next;
        // A carriage return is dropped so that files with CRLF line ends give the same entries.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (isBlankLine(line))
            continue;
        // For example, a 2500-character line becomes three entries of 1023, 1023 and 454
        // characters, as long as the catalogue has room for them.
        for (std::size_t at = 0; at < line.size() && entries.size() < capacity;
             at += kMaxEntryLength)
            entries.push_back(line.substr(at, kMaxEntryLength));
    }
    // A file with no non-blank line leaves the catalogue untouched rather than emptying it.
    if (entries.empty())
        return false;
    ReplaceCatalogueEntries(catalogue, std::move(entries));
    return true;
}

void LoadMessageCatalogues(const std::string &baseDir)
{
    for (KvCatalogue catalogue : kAllCatalogues)
        LoadMessageFile(catalogue, JoinPath(baseDir, CatalogueFileName(catalogue)));
}

KvMappedStatus MapLibraryStatus(int status)
{
    KvMappedStatus mapped;
    // Three values count as success and take entry 0 of the KvSnmp catalogue.
    if (status == 0 || status == -1401 || status == 1400) {
        mapped.code = 0;
        mapped.text = CatalogueEntry(KvCatalogue::KvSnmp, 0);
    } else if (status >= 1401 && status <= 1414) {
        // User-security results: 1407 gives code 1100 - 1407 = -307 and SnmpUsm entry 6.
        mapped.code = 1100 - status;
        mapped.text = CatalogueEntry(KvCatalogue::SnmpUsm, static_cast<std::size_t>(status - 1401));
    } else if (status >= -1418 && status <= -1402) {
        // Message-processing results: -1408 gives code -1408 + 1201 = -207 and SnmpV3 entry 6.
        mapped.code = status + 1201;
        mapped.text = CatalogueEntry(KvCatalogue::SnmpV3, static_cast<std::size_t>(-status - 1402));
    } else if (status >= 1 && status <= 18) {
        // Agent error-status: status 2 gives code -102 and Snmp entry 1.
        mapped.code = -100 - status;
        mapped.text = CatalogueEntry(KvCatalogue::Snmp, static_cast<std::size_t>(status - 1));
    } else if (status >= -23 && status <= -1) {
        // Library class results: -5 (StatusTimeout) gives code -405 and SnmpClass entry 4.
        mapped.code = status - 400;
        mapped.text = CatalogueEntry(KvCatalogue::SnmpClass, static_cast<std::size_t>(-status - 1));
    } else {
        // Any status outside these ranges becomes UnknownError with that error's own text.
        mapped.code = KvErr::UnknownError;
        mapped.text = ErrorText(KvErr::UnknownError);
    }
    return mapped;
}
