/*
 * Splits a delimited text of whole numbers into a vector held by the object. Parse replaces the
 * whole list each time, sizing it with CountItems, which counts exactly the items Parse produces;
 * IndexOf, count, at and values only read the last parse.
 */
#include "support/KvNumList.h"

template <typename T>
KvNumList<T>::KvNumList(char delimiter)
    : delimiter(delimiter)
{
}

template <typename T>
void KvNumList<T>::Parse(const std::string &text)
{
    m_values.clear();
    if (text.empty())
        return;
    m_values.reserve(CountItems(text));
    // Numbers accumulate in unsigned arithmetic: a number too large for the
    // type wraps modulo 2^32 instead of overflowing.
    unsigned current = 0;
    bool inFraction = false;
    for (const char c : text) {
        // The delimiter is tested before '.', so the default '.' delimiter never starts a
        // fraction. With ',', "1.5,20" gives 1 and 20, and a trailing delimiter adds a final 0.
        if (c == delimiter) {
            m_values.push_back(static_cast<T>(current));
            current = 0;
            inFraction = false;
        } else if (c == '.') {
            inFraction = true;
        } else if (c >= '0' && c <= '9' && !inFraction) {
            current = current * 10u + static_cast<unsigned>(c - '0');
        }
        // Any other character is skipped.
    }
    m_values.push_back(static_cast<T>(current));
}

template <typename T>
int KvNumList<T>::IndexOf(T number) const
{
    for (std::size_t i = 0; i < m_values.size(); ++i) {
        if (m_values[i] == number)
            return static_cast<int>(i);
    }
    return -1;
}

template <typename T>
unsigned KvNumList<T>::CountItems(const std::string &text) const
{
    if (text.empty())
        return 0;
    unsigned count = 1;
    for (const char c : text) {
        if (c == delimiter)
            ++count;
    }
    return count;
}

template <typename T>
unsigned KvNumList<T>::count() const
{
    return static_cast<unsigned>(m_values.size());
}

template <typename T>
T KvNumList<T>::at(unsigned index) const
{
    // An index past the end yields T(), which is 0 for both instantiated types.
    return index < m_values.size() ? m_values[index] : T();
}

template <typename T>
const std::vector<T> &KvNumList<T>::values() const
{
    return m_values;
}

// Only these two types are defined here; the header's extern declarations leave any other T
// without definitions.
template class KvNumList<int>;
template class KvNumList<unsigned>;
