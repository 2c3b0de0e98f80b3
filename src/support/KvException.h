#pragma once

#include <stdexcept>
#include <string>

// The framework's general exception: a message (a catalogue text or a literal)
// and, for catalogue errors, the error code as its help-context number.
class KvException : public std::runtime_error
{
public:
    explicit KvException(const std::string &message, int helpContext = 0);

    int helpContext() const noexcept;

private:
    int m_helpContext;
};
