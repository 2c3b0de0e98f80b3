#pragma once

#include "support/KvConstraintItem.h"
#include "views/catalogue/KvViewCatalogue.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// Rules of the generic views that the windows and the command line share.

// Raises SNMPv1 to SNMPv2c in CurrentDevice for an entry that reads 64-bit
// counters, and puts the saved version back when it goes out of scope.
class KvViewVersionSwitch
{
public:
    explicit KvViewVersionSwitch(const KvViewEntry &entry);
    ~KvViewVersionSwitch();
    KvViewVersionSwitch(const KvViewVersionSwitch &) = delete;
    KvViewVersionSwitch &operator=(const KvViewVersionSwitch &) = delete;

private:
    bool m_switched = false;
    uint8_t m_saved = 0;
};

// One checked row of an editor about to be written.
struct KvEditorValue
{
    int row = -1;
    std::string text;
    bool mayStayEmpty = false;   // a value control tagged 99
    // The row's input constraint; empty when the value is not checked.
    std::function<KvValidationOutcome(const std::string &text)> validate;
};

// What an editor write may do: every value given, none refused by its
// constraint. An empty value wins over a refused one.
struct KvEditorCheck
{
    enum Status { Ok, Empty, Refused };
    Status status = Ok;
    int row = -1;           // the refused row
    std::string message;    // "Some items are empty." or the constraint's message
};

KvEditorCheck KvCheckEditorValues(const std::vector<KvEditorValue> &values);

// The validation of a constraint string as an edit applies it: every piece
// of a composite constraint must pass.
std::function<KvValidationOutcome(const std::string &text)> KvConstraintValidator(const std::string &constraint);
