#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class KvSNMPVarList;

// Steps that every view and dialog takes around a request, each in one place.

// Processes events (answers of asynchronous requests included) until done()
// holds or timeoutMs have passed; returns done(). Without an application
// object it only asks done() once.
bool KvWaitUntil(const std::function<bool()> &done, int timeoutMs);

// Leaves rows of a variable list out of the next write: each excluded row
// carries the invalid bit until this object goes out of scope, when every
// row's access code is put back as it was, on every path (exceptions too).
class KvColumnExclusion
{
public:
    explicit KvColumnExclusion(KvSNMPVarList &list);
    ~KvColumnExclusion();
    KvColumnExclusion(const KvColumnExclusion &) = delete;
    KvColumnExclusion &operator=(const KvColumnExclusion &) = delete;

    // Marks the row invalid; a row already invalid stays as it is.
    void Exclude(int row);
    // Marks every row for which keep(row) is false.
    void ExcludeUnless(const std::function<bool(int row)> &keep);
    // Puts back the access code of a row excluded before (a later rule that
    // keeps what an earlier one left out).
    void Keep(int row);
    // Gives a row another access code for the same time (for example
    // readwrite, so that the write always carries it).
    void Force(int row, uint32_t access);
    // Puts the access codes back now (the destructor then does nothing).
    void Restore();

private:
    KvSNMPVarList &m_list;
    std::vector<std::pair<int, uint32_t>> m_saved;   // row, access code before
};
