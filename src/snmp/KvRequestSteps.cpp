/*
 * Holds the shared steps around a request. KvWaitUntil runs the Qt event loop until a condition
 * holds or a time limit passes. KvColumnExclusion changes rows' access codes in a variable list
 * for a while and records each row's earlier code in m_saved, so that Restore, which the
 * destructor also calls, can put every code back.
 */
#include "snmp/KvRequestSteps.h"

#include "snmp/KvSNMPVarList.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>

bool KvWaitUntil(const std::function<bool()> &done, int timeoutMs)
{
    // The condition is asked first, so a finished request returns at once, even when there is no
    // application object.
    if (done())
        return true;
    if (!QCoreApplication::instance())
        return false;
    QElapsedTimer clock;
    clock.start();
    // Wakes the loop regularly, so that the time limit is seen even when
    // nothing else happens.
    QTimer wake;
    wake.start(20);
    while (!done() && clock.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return done();
}

KvColumnExclusion::KvColumnExclusion(KvSNMPVarList &list)
    : m_list(list)
{
}

KvColumnExclusion::~KvColumnExclusion()
{
    Restore();
}

void KvColumnExclusion::Exclude(int row)
{
    KvSNMPVarRow &variable = m_list.Row(row);
    // A row that is already invalid is not recorded, so neither Keep nor Restore will ever change
    // it.
    if (variable.access & KvAccess::invalid)
        return;
    m_saved.emplace_back(row, variable.access);
    variable.access |= KvAccess::invalid;
}

void KvColumnExclusion::Keep(int row)
{
    // Only a row that this object saved is touched, and its entry is removed, so a later Restore
    // leaves the row alone.
    for (auto it = m_saved.begin(); it != m_saved.end(); ++it) {
        if (it->first == row) {
            m_list.Row(row).access = it->second;
            m_saved.erase(it);
            return;
        }
    }
}

void KvColumnExclusion::Force(int row, uint32_t access)
{
    KvSNMPVarRow &variable = m_list.Row(row);
    // The row is saved only once, so Restore puts back the code from before this object's first
    // change to it.
    const bool saved = std::any_of(m_saved.begin(), m_saved.end(), [row](const auto &s) { return s.first == row; });
    if (!saved)
        m_saved.emplace_back(row, variable.access);
    variable.access = access;
}

void KvColumnExclusion::ExcludeUnless(const std::function<bool(int row)> &keep)
{
    for (int i = 0; i < m_list.Count(); ++i)
        if (!keep(i))
            Exclude(i);
}

void KvColumnExclusion::Restore()
{
    // In reverse, so that a row saved twice ends with its first code.
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it)
        if (it->first < m_list.Count())
            m_list.Row(it->first).access = it->second;
    // Clearing the saved codes makes the destructor's later Restore do nothing.
    m_saved.clear();
}
