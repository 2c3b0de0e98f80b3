#include "support/KvExpression.h"

#include "snmp/KvSNMPCatalogue.h"
#include "support/KvDateTime.h"
#include "support/KvException.h"
#include "support/KvText.h"

#include <clocale>
#include <cstdlib>
#include <vector>

namespace {

bool isSpace(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The leading decimal number of a text (white space, sign, digits, fraction,
// exponent), 0 when there is none; "NOW" in any case is the current day count.
double readNumber(const std::string &text)
{
    if (EqualsNoCase(Trim(text), "NOW"))
        return NowAsDayCount();
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    std::string number;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        number += text[i++];
    bool digits = false;
    while (i < text.size() && isDigit(text[i])) {
        number += text[i++];
        digits = true;
    }
    if (i < text.size() && text[i] == '.') {
        // The C library reads the point of the current locale.
        number += std::localeconv()->decimal_point;
        ++i;
        while (i < text.size() && isDigit(text[i])) {
            number += text[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && isDigit(text[j])) {
            number.append(text, i, j - i);
            while (j < text.size() && isDigit(text[j]))
                number += text[j++];
        }
    }
    return std::strtod(number.c_str(), nullptr);
}

// Position of the ')' that closes the '(' at open, or npos.
std::size_t matchingParenthesis(const std::string &text, std::size_t open)
{
    std::size_t depth = 0;
    for (std::size_t i = open; i < text.size(); ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            if (--depth == 0)
                return i;
        }
    }
    return std::string::npos;
}

[[noreturn]] void raiseDivisionByZero()
{
    throw KvException("Division by zero in the expression!", KvErr::BadSyntaxInExpression);
}

double evaluateNumber(std::string text);

// Replaces parenthesised parts, innermost of the first pair first, by their
// values until the first '(' has no matching ')'. Innermost-first on the whole
// text gives the same texts as evaluating each pair's inside on its own.
void resolveParentheses(std::string &text)
{
    for (;;) {
        const std::size_t first = text.find('(');
        if (first == std::string::npos || matchingParenthesis(text, first) == std::string::npos)
            return;
        const std::size_t close = text.find(')', first);
        const std::size_t open = text.rfind('(', close);
        // The inside holds no parenthesis, so this does not recurse further.
        const double value = evaluateNumber(text.substr(open + 1, close - open - 1));
        text.replace(open, close - open + 1, FormatGeneral(value));
    }
}

// Splitting at the first operator makes every chain right-associative: the
// left parts are collected and folded from the right at the end.
double evaluateNumber(std::string text)
{
    struct Step
    {
        char op;
        double left;
    };
    std::vector<Step> steps;
    double result = 0.0;
    for (;;) {
        resolveParentheses(text);
        std::size_t at;
        if ((at = text.find('+')) != std::string::npos) {
            steps.push_back({'+', evaluateNumber(text.substr(0, at))});
        } else if ((at = text.find('-')) != std::string::npos) {
            steps.push_back({'-', evaluateNumber(text.substr(0, at))});
        } else if ((at = text.find('*')) != std::string::npos) {
            steps.push_back({'*', readNumber(text.substr(0, at))});
        } else if ((at = text.find('/')) != std::string::npos) {
            steps.push_back({'/', readNumber(text.substr(0, at))});
        } else {
            result = readNumber(text);
            break;
        }
        text.erase(0, at + 1);
    }
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        switch (step->op) {
        case '+': result = step->left + result; break;
        case '-': result = step->left - result; break;
        case '*': result = step->left * result; break;
        default:
            if (result == 0.0)
                raiseDivisionByZero();
            result = step->left / result;
            break;
        }
    }
    return result;
}

bool evaluateCondition(const std::string &text);

// One text under evaluation: the parenthesised part [open, close] of its
// parent that it replaces, and whether its result is to be negated.
struct ConditionFrame
{
    std::string text;
    std::size_t open = 0;
    std::size_t close = 0;
    bool negate = false;
};

// The parenthesis, '|' and '&' steps and the '!' step work on an explicit
// stack, so nesting depth does not grow the call stack. The left parts of
// '|' and '&' hold no '|' (nor '&'), which bounds the direct recursion.
bool evaluateCondition(const std::string &input)
{
    std::vector<ConditionFrame> stack;
    stack.push_back({input, 0, 0, false});
    for (;;) {
        const std::string &text = stack.back().text;
        // The first pair of double quotes; characters strictly between are quoted.
        const std::size_t quote = text.find('"');
        const std::size_t quoteEnd =
            quote == std::string::npos ? std::string::npos : text.find('"', quote + 1);
        const auto quoted = [&](std::size_t at) {
            return quoteEnd != std::string::npos && at > quote && at < quoteEnd;
        };
        const std::size_t open = text.find('(');
        const std::size_t close =
            open == std::string::npos ? std::string::npos : matchingParenthesis(text, open);
        const std::size_t bar = text.find('|');
        const std::size_t amp = text.find('&');
        const std::size_t bang = text.find('!');

        bool result;
        if (close != std::string::npos && !quoted(open) && !quoted(close)) {
            ConditionFrame inner{text.substr(open + 1, close - open - 1), open, close, false};
            stack.push_back(std::move(inner));
            continue;
        } else if (bar != std::string::npos && !quoted(bar)) {
            if (evaluateCondition(text.substr(0, bar))) {
                result = true;
            } else {
                stack.back().text.erase(0, bar + 1);
                continue;
            }
        } else if (amp != std::string::npos && !quoted(amp)) {
            if (!evaluateCondition(text.substr(0, amp))) {
                result = false;
            } else {
                stack.back().text.erase(0, amp + 1);
                continue;
            }
        } else if (bang != std::string::npos && !quoted(bang)) {
            // The negation of the text without its first character.
            stack.back().negate = !stack.back().negate;
            stack.back().text.erase(0, 1);
            continue;
        } else {
            result = CompareOperands(text);
        }

        ConditionFrame done = std::move(stack.back());
        stack.pop_back();
        result = result != done.negate;
        if (stack.empty())
            return result;
        stack.back().text.replace(done.open, done.close - done.open + 1,
                                  result ? "true" : "false");
    }
}

std::string operand(const std::string &side)
{
    const std::string text = Unquote(Trim(side));
    if (EqualsNoCase(text, "NOW"))
        return FormatGeneral(NowAsDayCount());
    return text;
}

} // namespace

double EvaluateNumber(const std::string &text)
{
    return evaluateNumber(text);
}

bool EvaluateCondition(const std::string &text)
{
    return evaluateCondition(text);
}

bool CompareOperands(const std::string &text)
{
    static const std::vector<std::string> operators = {"<>", ">=", "<=", ">", "<", "="};
    const KvSplit split = SplitAtFirstOf(operators, text);
    if (split.index < 0) {
        if (EqualsNoCase(text, "true"))
            return true;
        if (EqualsNoCase(text, "false"))
            return false;
        RaiseKvError(KvErr::BadLogicOperand);
    }
    const std::string left = operand(split.left);
    const std::string right = operand(split.right);
    // std::string compares byte by byte as unsigned characters.
    const int order = left.compare(right);
    switch (split.index) {
    case 0: return order != 0;
    case 1: return order >= 0;
    case 2: return order <= 0;
    case 3: return order > 0;
    case 4: return order < 0;
    default: return order == 0;
    }
}
