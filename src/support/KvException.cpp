/*
 * Implements the framework exception; RaiseKvError throws one whose message is the code's
 * catalogue text and whose help context is the code.
 */
#include "support/KvException.h"

#include "support/KvErrorTexts.h"

KvException::KvException(const std::string &message, int helpContext)
    : std::runtime_error(message)
    , m_helpContext(helpContext)
{
}

int KvException::helpContext() const noexcept
{
    return m_helpContext;
}

void RaiseKvError(int code)
{
    throw KvException(ErrorText(code), code);
}
