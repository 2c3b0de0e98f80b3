#pragma once

#include <string>

// Arithmetic over + - * / and parentheses; "NOW" is the current day count.
// A division by zero raises KvException("Division by zero in the expression!",
// -513) instead of producing an infinity that later conversions cannot hold.
double EvaluateNumber(const std::string &text);

// Logic over | & ! and parentheses whose atoms are CompareOperands.
// Raises KvException(" Bad logic operand!", -1) for an atom that is neither a
// comparison nor "true"/"false".
bool EvaluateCondition(const std::string &text);

bool CompareOperands(const std::string &text);
