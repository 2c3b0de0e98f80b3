/*
 * Maps option values to the labels a user sees, in both directions, over items appended from
 * tables that end at a null label. The kind fixed at construction steers each lookup: numeric
 * lists compare parsed integers, text lists compare whole texts, and prefix lists match a stored
 * text or label at the start of the input and carry the rest over. Lookups return the first
 * matching item in table order. The translators return their input unchanged when nothing matches.
 */
#include "support/KvOptionList.h"

#include "support/KvText.h"

#include <climits>

namespace {

// A whole text that is an optionally signed decimal integer within int range.
bool parseStrictInt(const std::string &text, int &value)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == text.size())
        return false;
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c < '0' || c > '9')
            return false;
        magnitude = magnitude * 10 + (c - '0');
        // The bound is INT_MAX + 1 so that "-2147483648" still fits before the sign is applied;
        // the range check below then rejects "+2147483648".
        if (magnitude > static_cast<long long>(INT_MAX) + 1)
            return false;
    }
    const long long signedValue = negative ? -magnitude : magnitude;
    if (signedValue < INT_MIN || signedValue > INT_MAX)
        return false;
    value = static_cast<int>(signedValue);
    return true;
}

const std::string &emptyText()
{
    // A static empty text lets label() return a reference for an index out of range.
    static const std::string empty;
    return empty;
}

} // namespace

KvOptionList::KvOptionList(const KvOptionRow *table, bool caseSensitive)
    : m_kind(Numeric)
    , m_caseSensitive(caseSensitive)
{
    AddOptions(table);
}

// Any kind other than Numeric or TextPrefix becomes TextValue. A text table given kind Numeric
// keeps each row's text together with its parsed number.
KvOptionList::KvOptionList(const KvOptionTextRow *table, int kind, bool caseSensitive)
    : m_kind(kind == Numeric || kind == TextPrefix ? kind : TextValue)
    , m_caseSensitive(caseSensitive)
{
    AddOptions(table);
}

void KvOptionList::AddOptions(const KvOptionRow *table)
{
    if (!table)
        return;
    // Items are appended, so calling AddOptions again extends the list; the stored text of a
    // numeric row is its decimal form.
    for (const KvOptionRow *row = table; row->label; ++row) {
        Item item;
        item.number = row->value;
        item.text = std::to_string(row->value);
        item.label = row->label;
        m_items.push_back(std::move(item));
    }
}

void KvOptionList::AddOptions(const KvOptionTextRow *table)
{
    if (!table)
        return;
    for (const KvOptionTextRow *row = table; row->label; ++row) {
        Item item;
        item.text = row->value ? row->value : "";
        // A text value added to a numeric list counts by its number (0 if none).
        if (!parseStrictInt(item.text, item.number))
            item.number = 0;
        item.label = row->label;
        m_items.push_back(std::move(item));
    }
}

bool KvOptionList::sameText(const std::string &a, const std::string &b) const
{
    return m_caseSensitive ? a == b : EqualsNoCase(a, b);
}

bool KvOptionList::hasPrefix(const std::string &text, const std::string &prefix) const
{
    if (prefix.size() > text.size())
        return false;
    return sameText(text.substr(0, prefix.size()), prefix);
}

int KvOptionList::IndexOfLabel(const std::string &text) const
{
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const std::string &label = m_items[i].label;
        // Prefix lists match when the label starts the text, so an earlier label that is a prefix
        // of a later one wins: with "Eth" before "Ethernet", the text "Ethernet2" finds "Eth".
        if (m_kind == TextPrefix ? hasPrefix(text, label) : sameText(label, text))
            return static_cast<int>(i);
    }
    return -1;
}

int KvOptionList::IndexOfValue(const std::string &text) const
{
    if (m_kind == Numeric) {
        int number = 0;
        // The text must be a strict integer, so " 5" or "5.0" finds nothing even when an item 5
        // exists.
        if (text == "(NULL)" || !parseStrictInt(text, number))
            return -1;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            if (m_items[i].number == number)
                return static_cast<int>(i);
        }
        return -1;
    }
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const std::string &value = m_items[i].text;
        if (m_kind == TextPrefix ? hasPrefix(text, value) : sameText(value, text))
            return static_cast<int>(i);
    }
    return -1;
}

std::string KvOptionList::ValueToLabel(const std::string &text) const
{
    const int index = IndexOfValue(text);
    if (index < 0)
        return text;
    const Item &item = m_items[static_cast<std::size_t>(index)];
    if (m_kind == TextPrefix)
        return item.label + text.substr(item.text.size());
    return item.label;
}

std::string KvOptionList::LabelToValue(const std::string &text) const
{
    const int index = IndexOfLabel(text);
    if (index < 0)
        return text;
    const Item &item = m_items[static_cast<std::size_t>(index)];
    if (m_kind == TextPrefix)
        return item.text + text.substr(item.label.size());
    if (m_kind == Numeric)
        return std::to_string(item.number);
    return item.text;
}

int KvOptionList::kind() const
{
    return m_kind;
}

bool KvOptionList::caseSensitive() const
{
    return m_caseSensitive;
}

int KvOptionList::count() const
{
    return static_cast<int>(m_items.size());
}

const std::string &KvOptionList::label(int index) const
{
    if (index < 0 || index >= count())
        return emptyText();
    return m_items[static_cast<std::size_t>(index)].label;
}

std::string KvOptionList::value(int index) const
{
    if (index < 0 || index >= count())
        return std::string();
    const Item &item = m_items[static_cast<std::size_t>(index)];
    return m_kind == Numeric ? std::to_string(item.number) : item.text;
}

int KvOptionList::numericValue(int index) const
{
    if (index < 0 || index >= count())
        return 0;
    return m_items[static_cast<std::size_t>(index)].number;
}
