#include "support/KvExpression.h"

#include "support/KvDateTime.h"
#include "support/KvException.h"
#include "support/KvText.h"

#include <algorithm>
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

// Position of the first c in text[from, end), or npos.
std::size_t findIn(const std::string &text, char c, std::size_t from, std::size_t end)
{
    if (from >= end)
        return std::string::npos;
    const auto first = text.begin() + static_cast<std::ptrdiff_t>(from);
    const auto last = text.begin() + static_cast<std::ptrdiff_t>(end);
    const auto at = std::find(first, last, c);
    return at == last ? std::string::npos : static_cast<std::size_t>(at - text.begin());
}

// Position of the ')' in text[open, end) that closes the '(' at open, or npos.
std::size_t matchingParenthesisIn(const std::string &text, std::size_t open, std::size_t end)
{
    std::size_t depth = 0;
    for (std::size_t i = open; i < end; ++i) {
        if (text[i] == '(') {
            ++depth;
        } else if (text[i] == ')') {
            if (--depth == 0)
                return i;
        }
    }
    return std::string::npos;
}

// One text under evaluation, a part of the shared working text: it begins at
// begin and ends tail characters before the working text's end (everything
// after it stays unchanged while it is evaluated). open is the '(' in front
// of it that its result replaces together with the ')' behind it.
struct ConditionFrame
{
    std::size_t begin = 0;
    std::size_t tail = 0;
    std::size_t open = 0;
    bool negate = false;
};

// The parenthesis steps and the '|', '&' and '!' tail steps work on one
// working text and an explicit stack, so neither nesting depth nor the length
// of a chain grows the call stack. The left part of a '|' holds no '|', and
// the left part of a '&' neither '|' nor '&', which bounds the recursion.
bool evaluateCondition(const std::string &input)
{
    std::string work = input;
    std::vector<ConditionFrame> stack;
    stack.push_back(ConditionFrame{});
    for (;;) {
        ConditionFrame &frame = stack.back();
        const std::size_t begin = frame.begin;
        const std::size_t end = work.size() - frame.tail;
        // The first pair of double quotes; characters strictly between are quoted.
        const std::size_t quote = findIn(work, '"', begin, end);
        const std::size_t quoteEnd =
            quote == std::string::npos ? std::string::npos : findIn(work, '"', quote + 1, end);
        const auto quoted = [&](std::size_t at) {
            return quoteEnd != std::string::npos && at > quote && at < quoteEnd;
        };
        const std::size_t open = findIn(work, '(', begin, end);
        const std::size_t close =
            open == std::string::npos ? std::string::npos : matchingParenthesisIn(work, open, end);

        bool result;
        if (close != std::string::npos && !quoted(open) && !quoted(close)) {
            stack.push_back(ConditionFrame{open + 1, work.size() - close, open, false});
            continue;
        }
        const std::size_t bar = findIn(work, '|', begin, end);
        const std::size_t amp = findIn(work, '&', begin, end);
        const std::size_t bang = findIn(work, '!', begin, end);
        if (bar != std::string::npos && !quoted(bar)) {
            if (evaluateCondition(work.substr(begin, bar - begin))) {
                result = true;
            } else {
                frame.begin = bar + 1;
                continue;
            }
        } else if (amp != std::string::npos && !quoted(amp)) {
            if (!evaluateCondition(work.substr(begin, amp - begin))) {
                result = false;
            } else {
                frame.begin = amp + 1;
                continue;
            }
        } else if (bang != std::string::npos && !quoted(bang)) {
            // The negation of the text without its first character.
            frame.negate = !frame.negate;
            frame.begin = begin + 1;
            continue;
        } else {
            result = CompareOperands(work.substr(begin, end - begin));
        }

        const ConditionFrame done = frame;
        stack.pop_back();
        result = result != done.negate;
        if (stack.empty())
            return result;
        const std::size_t closeAt = work.size() - done.tail;
        work.replace(done.open, closeAt - done.open + 1, result ? "true" : "false");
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
