/*
 * Picks the refusal for a multicast address: none for a dotted quad, otherwise one of two wordings
 * chosen by where its dots sit.
 */
#include "dialogs/igmp/KvSnoopingTexts.h"

#include "support/KvFieldRules.h"

#include <cctype>

const char *KvMulticastIpRefusal(const std::string &text)
{
    if (KvIsDottedQuad(text))
        return nullptr;
    bool misplacedDot = !text.empty() && text.front() == '.';
    // Each dot is checked against the character after it. For example, "224..1.1" has a dot
    // followed by a dot and gets "valid IP", while "224.1.1" gets "valid ip".
    for (size_t k = 0; k + 1 < text.size(); ++k)
        misplacedDot = misplacedDot || (text[k] == '.' && !std::isdigit(static_cast<unsigned char>(text[k + 1])));
    return misplacedDot ? "Please input a valid IP" : "Please input a valid ip";
}
