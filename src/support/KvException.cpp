#include "support/KvException.h"

KvException::KvException(const std::string &message, int helpContext)
    : std::runtime_error(message)
    , m_helpContext(helpContext)
{
}

int KvException::helpContext() const noexcept
{
    return m_helpContext;
}
