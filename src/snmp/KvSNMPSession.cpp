#include "snmp/KvSNMPSession.h"

#include "snmp/KvNetSnmp.h"
#include "snmp/KvSNMPCatalogue.h"
#include "snmp/SnmpEventProcessor.h"
#include "support/KvText.h"

#include <QFile>
#include <QLockFile>
#include <QSaveFile>

#include <cstdlib>
#include <map>

KvConnectionSettings CurrentDevice;

namespace {

bool g_created = false;
uint32_t g_boots = 0;

std::string hexOf(const std::string &octets)
{
    static const char digits[] = "0123456789abcdef";
    std::string text;
    for (unsigned char c : octets) {
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

bool isHex(const std::string &text)
{
    if (text.empty() || text.size() % 2 != 0 || text.size() > 64)
        return false;
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')))
            return false;
    }
    return true;
}

// Reads the whole file: one "<engine ID hex> <boots>" per line, blank lines
// ignored. Returns a boot counter result (Ok, CannotOpen or Corrupt).
int readEntries(const std::string &file, std::map<std::string, uint32_t> &entries)
{
    QFile in(QString::fromLocal8Bit(file.c_str()));
    if (!in.open(QIODevice::ReadOnly))
        return KvBootCounter::CannotOpen;
    // A boot counter file holds a few short lines; anything large is not one.
    if (in.size() > 64 * 1024)
        return KvBootCounter::Corrupt;
    const QByteArray data = in.readAll();
    for (const QByteArray &rawLine : data.split('\n')) {
        const std::string line = Trim(rawLine.toStdString());
        if (line.empty())
            continue;
        const auto blank = line.find_first_of(" \t");
        if (blank == std::string::npos)
            return KvBootCounter::Corrupt;
        std::string id = line.substr(0, blank);
        const std::string number = Trim(line.substr(blank + 1));
        if (!isHex(id) || number.empty() || number.size() > 10)
            return KvBootCounter::Corrupt;
        uint64_t boots = 0;
        for (char c : number) {
            if (c < '0' || c > '9')
                return KvBootCounter::Corrupt;
            boots = boots * 10 + uint64_t(c - '0');
        }
        if (boots > KvBootCounter::MaxBoots)
            return KvBootCounter::Corrupt;
        for (char &c : id)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        entries[id] = uint32_t(boots);
    }
    return KvBootCounter::Ok;
}

} // namespace

int GetBootCounter(const std::string &file, const std::string &engineID, uint32_t &boots)
{
    boots = 0;
    std::map<std::string, uint32_t> entries;
    const int result = readEntries(file, entries);
    if (result != KvBootCounter::Ok)
        return result;
    auto it = entries.find(hexOf(engineID));
    if (it == entries.end())
        return KvBootCounter::NoEntry;
    boots = it->second;
    return KvBootCounter::Ok;
}

int SaveBootCounter(const std::string &file, const std::string &engineID, uint32_t boots)
{
    std::map<std::string, uint32_t> entries;
    // Keep the other engines' entries when the file is readable; a missing or
    // corrupt file is replaced by one holding this entry only.
    if (readEntries(file, entries) != KvBootCounter::Ok)
        entries.clear();
    entries[hexOf(engineID)] = boots > KvBootCounter::MaxBoots ? KvBootCounter::MaxBoots : boots;

    QSaveFile out(QString::fromLocal8Bit(file.c_str()));
    if (!out.open(QIODevice::WriteOnly))
        return KvBootCounter::CannotWrite;
    for (const auto &[id, value] : entries) {
        const std::string line = id + ' ' + std::to_string(value) + '\n';
        if (out.write(line.data(), qint64(line.size())) != qint64(line.size())) {
            out.cancelWriting();
            return KvBootCounter::CannotWrite;
        }
    }
    return out.commit() ? KvBootCounter::Ok : KvBootCounter::CannotWrite;
}

int CountEngineBoot(const std::string &file, const std::string &engineID, uint32_t &boots)
{
    boots = 0;
    // Held only for the few file operations below; a lock left by a process
    // that died is taken over.
    QLockFile lock(QString::fromLocal8Bit((file + ".lock").c_str()));
    if (!lock.tryLock(10000))
        return KvBootCounter::CannotWrite;
    const int read = GetBootCounter(file, engineID, boots);
    if (read < KvBootCounter::CannotOpen)
        return read;
    if (read != KvBootCounter::Ok)
        boots = 0;
    // The counter stops at its maximum instead of wrapping (RFC 3414).
    if (boots < KvBootCounter::MaxBoots)
        ++boots;
    return SaveBootCounter(file, engineID, boots);
}

void CreateGlobalSession(const std::string &directory)
{
    static SnmpEventProcessor *pump = nullptr;
    if (!g_created) {
        // The library's state goes to a private temporary directory, so the
        // boot counter stays the only file the module writes.
        if (!KvNetSnmp::InitLibrary(std::string()))
            RaiseKvError(KvErr::CreateSession);
        if (!pump)
            pump = new SnmpEventProcessor();
        g_created = true;
    }

    const std::string file = JoinPath(directory, KvBootCounterFileName);
    uint32_t boots = 0;
    const int counted = CountEngineBoot(file, KvEngineID, boots);
    if (counted == KvBootCounter::CannotWrite)
        RaiseKvError(KvErr::SaveBootCounter);
    if (counted != KvBootCounter::Ok)
        RaiseKvError(KvErr::LoadBootCounter);
    g_boots = boots;
    KvNetSnmp::SetEngineBoots(boots);

    CurrentDevice.reset();
    pump->Start();
}

bool GlobalSessionCreated()
{
    return g_created;
}

uint32_t GlobalEngineBoots()
{
    return g_boots;
}
