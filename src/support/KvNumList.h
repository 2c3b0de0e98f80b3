#pragma once

#include <string>
#include <vector>

// A list of numbers written with a delimiter ('.' unless set).
template <typename T>
class KvNumList
{
public:
    explicit KvNumList(char delimiter = '.');

    // Digits accumulate as value * 10 + digit in unsigned arithmetic, so a
    // number too large for T wraps modulo 2^32; a '.' that is not the delimiter
    // starts an ignored fraction; other characters are skipped.
    void Parse(const std::string &text);
    int IndexOf(T number) const;
    unsigned CountItems(const std::string &text) const;

    unsigned count() const;
    T at(unsigned index) const;
    const std::vector<T> &values() const;

    char delimiter;

private:
    std::vector<T> m_values;
};

extern template class KvNumList<int>;
extern template class KvNumList<unsigned>;
