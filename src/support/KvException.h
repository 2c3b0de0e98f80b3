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

// Codes of the module's own errors (kvsnmp catalogue) and of the common checks.
namespace KvErr {
constexpr int Ok = 0;
constexpr int BadLogicOperand = -1;
constexpr int BadConstraintFormat = -2;
constexpr int CreateSession = -506;
constexpr int LoadBootCounter = -507;
constexpr int SaveBootCounter = -508;
constexpr int InvalidAddress = -509;
constexpr int GetNextOnSingleValue = -510;
constexpr int BadSyntax = -511;
constexpr int NullInExpression = -512;
constexpr int BadSyntaxInExpression = -513;
constexpr int BadKeyCount = -514;
constexpr int BadItemType = -515;
constexpr int BadAssociatedItemType = -516;
constexpr int BadPartialSyntax = -517;
constexpr int BadPartialValue = -518;
constexpr int PartialIndexOutOfRange = -519;
constexpr int NoOptionList = -520;
constexpr int BadControlType = -521;
constexpr int NotEnoughControls = -522;
constexpr int UnknownError = -528;
constexpr int Timeout = -405;
constexpr int NoSuchName = -102;
} // namespace KvErr

// Raises the general exception with the catalogue text of code and the code
// as help context.
[[noreturn]] void RaiseKvError(int code);
