#pragma once

#include <string>
#include <vector>

// A list of numbers written with a delimiter ('.' unless set).
template <typename T>
class KvNumList
{
public:
    explicit KvNumList(char delimiter = '.');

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
