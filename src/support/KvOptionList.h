#pragma once

#include <string>
#include <vector>

// Static option rows: {value, label}; a row whose label is null ends a table.
struct KvOptionRow
{
    int value;
    const char *label;
};

struct KvOptionTextRow
{
    const char *value;
    const char *label;
};

// Translation between an enumerated value and the label the user sees.
// Lookups never raise: a text that is not in the list stays unchanged.
// The combo-box and radio-group operations live with the control bindings.
class KvOptionList
{
public:
    enum Kind { Numeric = 1, TextValue = 2, TextPrefix = 3 };

    // Kind 1 (numeric values).
    explicit KvOptionList(const KvOptionRow *table, bool caseSensitive = false);
    // Kind 2 (text values) or 3 (text prefixes).
    KvOptionList(const KvOptionTextRow *table, int kind, bool caseSensitive = false);

    KvOptionList(const KvOptionList &) = delete;
    KvOptionList &operator=(const KvOptionList &) = delete;

    void AddOptions(const KvOptionRow *table);
    void AddOptions(const KvOptionTextRow *table);

    int IndexOfLabel(const std::string &text) const;
    int IndexOfValue(const std::string &text) const;
    std::string ValueToLabel(const std::string &text) const;
    std::string LabelToValue(const std::string &text) const;

    int kind() const;
    bool caseSensitive() const;
    int count() const;
    const std::string &label(int index) const;
    // Value of item index as text (decimal for kind 1).
    std::string value(int index) const;
    int numericValue(int index) const;

private:
    struct Item
    {
        int number = 0;
        std::string text;
        std::string label;
    };

    bool sameText(const std::string &a, const std::string &b) const;
    bool hasPrefix(const std::string &text, const std::string &prefix) const;

    int m_kind;
    bool m_caseSensitive;
    std::vector<Item> m_items;
};
