/*
 * Connects Qt widgets to SNMP values through adapters. Each adapter says which controls it
 * Accepts, writes a value into its binding's controls in Show, and reads octets back in Read. Text
 * adapters only supply ReadText; KvTextControlAdapter::Read maps option labels to values and packs
 * the text by syntax. A binding with several line edits is split and joined through the
 * kSplitSyntaxes table. KvControlAdapters::Find picks an adapter, trying registered adapters
 * newest first and then the built-ins, under one mutex shared with Register and Unregister.
 */
#include "binding/KvControlAdapters.h"

#include "binding/KvOptionListControls.h"
#include "binding/KvRadioGroup.h"
#include "snmp/KvSNMPCatalogue.h"
#include "snmp/KvSNMPConvert.h"
#include "snmp/KvSNMPVarDesc.h"
#include "support/KvDateTime.h"
#include "support/KvException.h"
#include "support/KvOptionList.h"
#include "support/KvPortList.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <mutex>

namespace {

std::string fromQ(const QString &text)
{
    return text.toStdString();
}

QString toQ(const std::string &text)
{
    return QString::fromStdString(text);
}

// Strips only spaces and tabs from both ends, not other whitespace.
std::string trimmed(const std::string &text)
{
    std::size_t from = 0;
    std::size_t to = text.size();
    while (from < to && (text[from] == ' ' || text[from] == '\t'))
        ++from;
    while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t'))
        --to;
    return text.substr(from, to - from);
}

// Leading decimal integer of an edit's text (after blanks, optional sign),
// 0 when there is none; saturates instead of overflowing.
int64_t leadingNumber(const QString &qtext)
{
    const std::string text = trimmed(qtext.toStdString());
    std::size_t i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        negative = text[i++] == '-';
    int64_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        // The cap is INT32_MAX times 1000, so value * 10 plus a digit never overflows int64 on the
        // next step; "99999999999999999999" yields 2147483647000, "12abc" yields 12, and "abc" or
        // "-" yields 0.
        if (value > INT32_MAX * int64_t(1000)) {
            value = INT32_MAX * int64_t(1000);
            break;
        }
    }
    return negative ? -value : value;
}

// Always two uppercase digits: 10 gives "0A". The buffer holds them plus the terminator.
std::string hexPair(uint8_t octet)
{
    char buffer[3];
    std::snprintf(buffer, sizeof buffer, "%02X", octet);
    return buffer;
}

void requireEdits(std::size_t have, std::size_t need)
{
    if (have < need)
        RaiseKvError(KvErr::NotEnoughControls);
}

bool isBooleanSyntax(uint32_t syntax)
{
    return syntax == KvSyntax::boolean || syntax == KvSyntax::bool8 || syntax == KvSyntax::bool16;
}

// Checkable controls of bit bindings; a QCheckBox is the usual one.
QAbstractButton *checkable(QWidget *control)
{
    // Buttons that are not checkable, other widgets and null all give nullptr, so the bit
    // functions skip that position.
    auto *button = qobject_cast<QAbstractButton *>(control);
    return button && button->isCheckable() ? button : nullptr;
}

// Text of the control after a combo box: an edit or a label.
QString secondText(const KvEditBinding &binding)
{
    // A second control that is missing, deleted or neither an edit nor a label gives empty text.
    QWidget *second = binding.controls.size() > 1 ? binding.controls[1].data() : nullptr;
    if (auto *edit = qobject_cast<QLineEdit *>(second))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(second))
        return label->text();
    return QString();
}

void setSecondText(const KvEditBinding &binding, const QString &text)
{
    QWidget *second = binding.controls.size() > 1 ? binding.controls[1].data() : nullptr;
    if (auto *edit = qobject_cast<QLineEdit *>(second))
        edit->setText(text);
    else if (auto *label = qobject_cast<QLabel *>(second))
        label->setText(text);
}

// ---- Several edits for one value, split by syntax --------------------------------

// The edits of one binding, read and written by position.
class EditRow
{
public:
    // Keeps a reference to the binding, so it must not outlive it; Show and ReadText create it on
    // the stack.
    explicit EditRow(const KvEditBinding &binding) : m_binding(binding) {}

    std::size_t count() const { return m_binding.controls.size(); }
    QLineEdit *at(std::size_t k) const
    {
        // A position past the end, or a control that is not a QLineEdit, gives nullptr. set then
        // writes nothing, text reads empty and number reads 0.
        return k < count() ? qobject_cast<QLineEdit *>(m_binding.controls[k].data()) : nullptr;
    }
    void set(std::size_t k, const std::string &text) const
    {
        if (QLineEdit *edit = at(k))
            edit->setText(toQ(text));
    }
    QString text(std::size_t k) const { return at(k) ? at(k)->text() : QString(); }
    int64_t number(std::size_t k) const { return at(k) ? leadingNumber(at(k)->text()) : 0; }
    // Hexadecimal pair: "00" when empty, "0" and the character for one.
    std::string pair(std::size_t k) const
    {
        const std::string t = fromQ(text(k));
        if (t.empty())
            return "00";
        // Longer text passes through uncut, and its characters are not checked as hex digits.
        return t.size() == 1 ? "0" + t : t;
    }
    std::string numbers(std::size_t n) const
    {
        std::string out;
        for (std::size_t k = 0; k < n; ++k)
            out += (k ? "." : "") + std::to_string(number(k));
        return out;
    }
    std::string pairs(std::size_t n) const
    {
        std::string out;
        for (std::size_t k = 0; k < n; ++k)
            out += pair(k);
        return out;
    }
    // The first n octets, as hexadecimal pairs or decimal numbers; an edit
    // beyond the octets is emptied.
    void setOctets(const std::vector<uint8_t> &octets, std::size_t n, bool hex) const
    {
        // n may exceed the edit count; set ignores the positions that have no edit.
        for (std::size_t k = 0; k < n; ++k)
            set(k, k >= octets.size() ? std::string() : hex ? hexPair(octets[k]) : std::to_string(octets[k]));
    }

private:
    const KvEditBinding &m_binding;
};

using OctetsFn = std::function<const std::vector<uint8_t> &()>;

// How a syntax spreads over several edits: the edits it needs at least,
// whether "(NULL)" leaves the edits as they are, and its two halves.
struct SplitSyntax
{
    std::vector<uint32_t> syntaxes;
    std::size_t minEdits;
    bool keepsNull;
    // split receives the octets through a function, which only the entries that need octets call.
    void (*split)(const EditRow &edits, const std::string &text, const OctetsFn &octets);
    std::string (*join)(const EditRow &edits);
};

uint8_t clampOctet(int64_t value)
{
    // -5 gives 0 and 300 gives 255.
    return static_cast<uint8_t>(std::clamp<int64_t>(value, 0, 255));
}

// splitSyntaxOf searches these entries in order, and the first entry that lists a syntax wins.
const SplitSyntax kSplitSyntaxes[] = {
    // One octet per edit, two hexadecimal digits.
    {{KvSyntax::bitstr, KvSyntax::octetstr, KvSyntax::opaque}, 0, false,
     [](const EditRow &edits, const std::string &, const OctetsFn &octets) {
         const std::vector<uint8_t> &o = octets();
         // Each octet needs its own edit; setOctets empties any surplus edits.
         requireEdits(edits.count(), o.size());
         edits.setOctets(o, edits.count(), true);
     },
     [](const EditRow &edits) { return edits.pairs(edits.count()); }},
    // One sub-identifier per edit.
    {{KvSyntax::objectid}, 0, false,
     [](const EditRow &edits, const std::string &text, const OctetsFn &) {
         // "(NULL)" becomes no sub-identifiers, so every edit is emptied, because this entry does
         // not keep null.
         const std::vector<uint32_t> ids = text == KvNullText ? std::vector<uint32_t>() : ReadOidText(text);
         requireEdits(edits.count(), ids.size());
         for (std::size_t k = 0; k < edits.count(); ++k)
             edits.set(k, k < ids.size() ? std::to_string(ids[k]) : std::string());
     },
     [](const EditRow &edits) { return edits.numbers(edits.count()); }},
    {{KvSyntax::ipaddress, KvSyntax::nsapaddr}, 4, true,
     [](const EditRow &edits, const std::string &, const OctetsFn &octets) {
         edits.setOctets(octets(), 4, false);
     },
     [](const EditRow &edits) { return edits.numbers(4); }},
    // Days, hours, minutes, seconds, hundredths.
    {{KvSyntax::timeticks}, 5, true,
     [](const EditRow &edits, const std::string &text, const OctetsFn &) {
         // There are 8640000 hundredths in a day, 360000 in an hour and 6000 in a minute. For
         // example, 9000000 ticks shows as 1 day, 1 hour, 0, 0, 0.
         const uint32_t ticks = ReadTimeTicksText(text);
         edits.set(0, std::to_string(ticks / 8640000));
         edits.set(1, std::to_string(ticks % 8640000 / 360000));
         edits.set(2, std::to_string(ticks % 360000 / 6000));
         edits.set(3, std::to_string(ticks % 6000 / 100));
         edits.set(4, std::to_string(ticks % 100));
     },
     [](const EditRow &edits) {
         // Computed wide and clamped: large day counts must not overflow.
         const long double ticks = static_cast<long double>(edits.number(0)) * 8640000
                                   + static_cast<long double>(edits.number(1)) * 360000
                                   + static_cast<long double>(edits.number(2)) * 6000
                                   + static_cast<long double>(edits.number(3)) * 100
                                   + static_cast<long double>(edits.number(4));
         // A negative sum gives 0, and a sum at or above 4294967295 gives that maximum; a day edit
         // of 50000 alone is 432000000000 ticks and clamps to it.
         const uint32_t clamped =
             ticks <= 0 ? 0u : ticks >= 4294967295.0L ? 4294967295u : static_cast<uint32_t>(ticks);
         return TimeTicksText(clamped);
     }},
    {{KvSyntax::macaddress}, 6, true,
     [](const EditRow &edits, const std::string &, const OctetsFn &octets) {
         edits.setOctets(octets(), 6, true);
     },
     [](const EditRow &edits) { return edits.pairs(6); }},
    {{KvSyntax::ipv6address}, 16, true,
     [](const EditRow &edits, const std::string &, const OctetsFn &octets) {
         edits.setOctets(octets(), 16, true);
     },
     [](const EditRow &edits) { return edits.pairs(16); }},
    // Year, month, day, hour, minutes, seconds, deci-seconds, direction,
    // hours and minutes from UTC.
    {{KvSyntax::datetime}, 10, true,
     [](const EditRow &edits, const std::string &text, const OctetsFn &) {
         KvDateTime dt;
         dt.Parse(text);
         const int fields[] = {dt.year, dt.month, dt.day, dt.hour, dt.minutes, dt.seconds, dt.deciSeconds};
         for (std::size_t k = 0; k < 7; ++k)
             edits.set(k, std::to_string(fields[k]));
         edits.set(7, std::string(1, dt.direction));
         edits.set(8, std::to_string(dt.utcHours));
         edits.set(9, std::to_string(dt.utcMinutes));
     },
     [](const EditRow &edits) {
         KvDateTime dt;
         // Clamped to 16 bits because the year is stored as uint16_t.
         dt.year = static_cast<uint16_t>(std::clamp<int64_t>(edits.number(0), 0, 65535));
         dt.month = clampOctet(edits.number(1));
         dt.day = clampOctet(edits.number(2));
         dt.hour = clampOctet(edits.number(3));
         dt.minutes = clampOctet(edits.number(4));
         dt.seconds = clampOctet(edits.number(5));
         dt.deciSeconds = clampOctet(edits.number(6));
         const QString direction = edits.text(7);
         // An empty direction edit defaults to '+'; otherwise only its first character counts,
         // taken as Latin-1.
         dt.direction = direction.isEmpty() ? '+' : static_cast<char>(direction.at(0).toLatin1());
         dt.utcHours = clampOctet(edits.number(8));
         dt.utcMinutes = clampOctet(edits.number(9));
         return dt.ToText();
     }},
    // Year, month, day, hour, minutes, seconds, milliseconds of a day count.
    {{KvSyntax::bcdatetime}, 7, true,
     [](const EditRow &edits, const std::string &text, const OctetsFn &) {
         // The text is a fractional day count with day 0 at the QDate built below. The fraction is
         // rounded to milliseconds and clamped below a full day, so it never rolls into the next
         // day. 1.5 shows as the day after day 0 at 12:00:00.000.
         double days = 0;
         if (!TextToDayCount(text, days))
             RaiseKvError(KvErr::BadPartialValue);
         const double whole = std::floor(days);
         const QDate date = QDate(1899, 12, 30).addDays(static_cast<qint64>(whole));
         int64_t ms = std::llround((days - whole) * 86400000.0);
         ms = std::clamp<int64_t>(ms, 0, 86399999);
         const int64_t fields[] = {date.year(), date.month(), date.day(), ms / 3600000,
                                   ms / 60000 % 60, ms / 1000 % 60, ms % 1000};
         for (std::size_t k = 0; k < 7; ++k)
             edits.set(k, std::to_string(fields[k]));
     },
     [](const EditRow &edits) {
         char buffer[64];
         // Built from the first six edits only: the year is padded to four digits and the rest to
         // two, and the text ends at whole seconds.
         std::snprintf(buffer, sizeof buffer, "%04lld/%02lld/%02lld %02lld:%02lld:%02lld",
                       static_cast<long long>(edits.number(0)), static_cast<long long>(edits.number(1)),
                       static_cast<long long>(edits.number(2)), static_cast<long long>(edits.number(3)),
                       static_cast<long long>(edits.number(4)), static_cast<long long>(edits.number(5)));
         return std::string(buffer);
     }},
    // Sixteen hexadecimal octets with more than 15 edits, else four numbers.
    {{KvSyntax::inetaddress}, 4, true,
     [](const EditRow &edits, const std::string &, const OctetsFn &octets) {
         // More than 15 edits means the 16-octet form in hex; otherwise the first four octets go
         // out in decimal. The caller checks the minimum of 4 edits first.
         const bool wide = edits.count() > 15;
         edits.setOctets(octets(), wide ? 16 : 4, wide);
     },
     [](const EditRow &edits) {
         // Reading refuses more than 16 edits with NotEnoughControls.
         if (edits.count() > 16)
             RaiseKvError(KvErr::NotEnoughControls);
         return edits.count() > 15 ? edits.pairs(16) : edits.numbers(4);
     }},
};

// Returns nullptr for a syntax with no entry; callers then treat the first edit as the plain text.
const SplitSyntax *splitSyntaxOf(uint32_t syntax)
{
    for (const SplitSyntax &entry : kSplitSyntaxes) {
        if (std::find(entry.syntaxes.begin(), entry.syntaxes.end(), syntax) != entry.syntaxes.end())
            return &entry;
    }
    return nullptr;
}

// ---- The built-in adapters -------------------------------------------------------

class LabelAdapter : public KvTextControlAdapter
{
public:
    bool Accepts(const QWidget *control, bool bits) const override
    {
        // A bit binding never reaches this adapter, nor any other text adapter.
        return !bits && qobject_cast<const QLabel *>(control);
    }
    void Show(const KvEditBinding &binding, const KvShowContext &value) const override
    {
        // The static_cast relies on the first control having passed Accepts as a QLabel.
        static_cast<QLabel *>(binding.controls.front().data())->setText(toQ(value.text));
    }

protected:
    std::string ReadText(const KvEditBinding &binding, const KvReadContext &) const override
    {
        return fromQ(static_cast<QLabel *>(binding.controls.front().data())->text());
    }
};

// One check box: an option list's entry 0 unchecked, any other checked;
// without one "true"/"false" for the boolean syntaxes.
class CheckBoxAdapter : public KvTextControlAdapter
{
public:
    bool Accepts(const QWidget *control, bool bits) const override
    {
        return !bits && qobject_cast<const QCheckBox *>(control);
    }
    void Show(const KvEditBinding &binding, const KvShowContext &value) const override
    {
        auto *box = static_cast<QCheckBox *>(binding.controls.front().data());
        // The text is matched as an option label first, then as an option value. Entry 0 or no
        // match (-1) unchecks the box, and any later entry checks it.
        if (value.options) {
            int index = value.options->IndexOfLabel(value.text);
            if (index < 0)
                index = value.options->IndexOfValue(value.text);
            box->setChecked(index > 0);
        } else if (isBooleanSyntax(binding.syntax)) {
            box->setChecked(value.text == "true");
        } else {
            RaiseKvError(KvErr::BadPartialSyntax);
        }
    }

protected:
    std::string ReadText(const KvEditBinding &binding, const KvReadContext &context) const override
    {
        const bool checked = static_cast<QCheckBox *>(binding.controls.front().data())->isChecked();
        // Checked reads as label 1 and unchecked as label 0; Read then turns the label into its
        // value. An option list with fewer than two entries raises NoOptionList.
        if (context.options && context.options->count() >= 2)
            return context.options->label(checked ? 1 : 0);
        if (context.options)
            RaiseKvError(KvErr::NoOptionList);
        if (!isBooleanSyntax(binding.syntax))
            RaiseKvError(KvErr::BadPartialSyntax);
        return checked ? "true" : "false";
    }
};

// A drop-down list of the option labels; with a prefix option list the
// second control holds the rest of the value.
class ComboBoxAdapter : public KvTextControlAdapter
{
public:
    bool Accepts(const QWidget *control, bool bits) const override
    {
        return !bits && qobject_cast<const QComboBox *>(control);
    }
    void Attach(QWidget *control, const KvOptionList *options, QWidget *second) const override
    {
        // A TextPrefix list keeps the rest of the value in the second control, so it is refused
        // here at attach time when that control is absent.
        if (!options)
            RaiseKvError(KvErr::NoOptionList);
        if (options->kind() == KvOptionList::TextPrefix && !second)
            RaiseKvError(KvErr::NotEnoughControls);
        FillComboBox(*options, static_cast<QComboBox *>(control));
    }
    void Show(const KvEditBinding &binding, const KvShowContext &value) const override
    {
        if (!value.options)
            RaiseKvError(KvErr::NoOptionList);
        auto *combo = static_cast<QComboBox *>(binding.controls.front().data());
        SelectInComboBox(*value.options, combo, value.text);
        if (binding.controls.size() > 1 && binding.controls[1]) {
            // Cuts the selected label's bytes from the front of the value, plus the joining dot
            // for object identifiers, and shows the rest in the second control: label "1.3.6" with
            // value "1.3.6.1.4" gives skip 6 and leaves "1.4".
            std::size_t skip = static_cast<std::size_t>(combo->currentText().toStdString().size());
            if (binding.syntax == KvSyntax::objectid)
                ++skip;
            setSecondText(binding, skip < value.text.size() ? toQ(value.text.substr(skip)) : QString());
        }
    }

protected:
    std::string ReadText(const KvEditBinding &binding, const KvReadContext &) const override
    {
        // Reverses Show: the label, then a dot for object identifiers, then the second control's
        // text, so "1.3.6" and "1.4" make "1.3.6.1.4".
        std::string text = fromQ(static_cast<QComboBox *>(binding.controls.front().data())->currentText());
        if (binding.controls.size() > 1 && binding.controls[1]) {
            if (binding.syntax == KvSyntax::objectid)
                text += ".";
            text += fromQ(secondText(binding));
        }
        return text;
    }
};

// Fills the group from the option list in Attach, selects the entry matching the text in Show, and
// reads the selected text back.
class RadioGroupAdapter : public KvTextControlAdapter
{
public:
    bool Accepts(const QWidget *control, bool bits) const override
    {
        return !bits && qobject_cast<const KvRadioGroup *>(control);
    }
    void Attach(QWidget *control, const KvOptionList *options, QWidget *) const override
    {
        if (!options)
            RaiseKvError(KvErr::NoOptionList);
        FillRadioGroup(*options, static_cast<KvRadioGroup *>(control));
    }
    void Show(const KvEditBinding &binding, const KvShowContext &value) const override
    {
        if (!value.options)
            RaiseKvError(KvErr::NoOptionList);
        SelectInRadioGroup(*value.options, static_cast<KvRadioGroup *>(binding.controls.front().data()),
                           value.text);
    }

protected:
    std::string ReadText(const KvEditBinding &binding, const KvReadContext &) const override
    {
        return fromQ(static_cast<KvRadioGroup *>(binding.controls.front().data())->SelectedText());
    }
};

// One edit holds the text (a port list as ranges); several split the value
// by its syntax.
class EditAdapter : public KvTextControlAdapter
{
public:
    bool Accepts(const QWidget *control, bool bits) const override
    {
        return !bits && qobject_cast<const QLineEdit *>(control);
    }
    void Show(const KvEditBinding &binding, const KvShowContext &value) const override
    {
        const EditRow edits(binding);
        const std::string &text = value.text;
        if (edits.count() == 1) {
            // With one edit, a bitlist shows as port ranges; the null and not-done markers appear
            // as they are.
            if (binding.syntax == KvSyntax::bitlist && text != KvNullText && text != KvNotDoneText)
                edits.set(0, PortListToText(text, false));
            else
                edits.set(0, text);
            return;
        }
        const SplitSyntax *split = splitSyntaxOf(binding.syntax);
        // A syntax with no split entry shows its whole text in the first edit and leaves the other
        // edits alone.
        if (!split) {
            edits.set(0, text);
            return;
        }
        requireEdits(edits.count(), split->minEdits);
        // The minimum edit count is checked first, even when the value is null; for entries that
        // keep null, the edits are then left untouched.
        if (split->keepsNull && text == KvNullText)
            return;
        split->split(edits, text, value.octets);
    }

protected:
    std::string ReadText(const KvEditBinding &binding, const KvReadContext &context) const override
    {
        const EditRow edits(binding);
        if (edits.count() == 1) {
            const std::string text = fromQ(edits.text(0));
            if (binding.syntax != KvSyntax::bitlist)
                return text;
            // An invalid port list keeps the value it had.
            std::string ports;
            return TextToPortList(text, context.reference, ports) ? ports : context.reference;
        }
        const SplitSyntax *split = splitSyntaxOf(binding.syntax);
        // Without a split entry only the first edit is read, matching Show.
        if (!split)
            return fromQ(edits.text(0));
        requireEdits(edits.count(), split->minEdits);
        return split->join(edits);
    }
};

std::vector<QWidget *> widgetsOf(const KvEditBinding &binding)
{
    // A deleted control becomes a null pointer here, so positions stay aligned with bitPositions,
    // and checkable() skips it.
    std::vector<QWidget *> widgets;
    for (const QPointer<QWidget> &control : binding.controls)
        widgets.push_back(control.data());
    return widgets;
}

// Checkable buttons, one per bit position.
class BitControlsAdapter : public KvControlAdapter
{
public:
    // Accepts every control of a bit binding, whatever its type, unless a registered adapter
    // accepted it first in Find.
    bool Accepts(const QWidget *, bool bits) const override { return bits; }
    void Show(const KvEditBinding &binding, const KvShowContext &value) const override
    {
        ShowBits(widgetsOf(binding), binding.bitPositions, value.octets());
    }
    std::vector<uint8_t> Read(const KvEditBinding &binding, const KvReadContext &) const override
    {
        return ReadBits(widgetsOf(binding), binding.bitPositions);
    }
};

// Registered adapters are searched before the built-ins, so a registration can take over a widget
// type. Within each list the first adapter that accepts wins, so order matters where one widget
// type derives from another.
struct AdapterTable
{
    std::mutex lock;
    std::vector<std::shared_ptr<const KvControlAdapter>> registered;   // newest first
    const std::vector<std::shared_ptr<const KvControlAdapter>> builtIn = {
        std::make_shared<BitControlsAdapter>(), std::make_shared<LabelAdapter>(),
        std::make_shared<CheckBoxAdapter>(),    std::make_shared<ComboBoxAdapter>(),
        std::make_shared<RadioGroupAdapter>(),  std::make_shared<EditAdapter>(),
    };
};

AdapterTable &adapterTable()
{
    // A function-local static is initialised once, even with concurrent first calls.
    static AdapterTable table;
    return table;
}

} // namespace

// Does nothing by default; only adapters that fill their control from an option list override it.
void KvControlAdapter::Attach(QWidget *, const KvOptionList *, QWidget *) const
{
}

std::vector<uint8_t> KvTextControlAdapter::Read(const KvEditBinding &binding, const KvReadContext &context) const
{
    // The label is mapped to its option value only when there is an option list, then packed by
    // syntax; a checked box thus sends the value of option entry 1.
    std::string text = ReadText(binding, context);
    if (context.options)
        text = context.options->LabelToValue(text);
    return PackValue(text, binding.syntax);
}

void ShowBits(const std::vector<QWidget *> &buttons, const std::vector<int> &positions,
              const std::vector<uint8_t> &octets)
{
    // Positions count from the most significant bit of the first octet: position 9 is octet 1,
    // mask 0x40. A position beyond the value's octets raises PartialIndexOutOfRange, and a missing
    // or non-checkable button for a position leaves nothing to set.
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const int p = positions[k];
        if (p < 0 || static_cast<std::size_t>(p / 8) >= octets.size())
            RaiseKvError(KvErr::PartialIndexOutOfRange);
        if (QAbstractButton *box = checkable(k < buttons.size() ? buttons[k] : nullptr))
            box->setChecked(octets[static_cast<size_t>(p / 8)] & (0x80 >> (p % 8)));
    }
}

std::vector<uint8_t> ReadBits(const std::vector<QWidget *> &buttons, const std::vector<int> &positions)
{
    // Grows only as far as the highest position needs, filled with zeros: positions 0 and 10, both
    // checked, give 0x80 and 0x20. An unchecked or missing button clears its bit, and a negative
    // position raises PartialIndexOutOfRange.
    std::vector<uint8_t> bits;
    for (std::size_t k = 0; k < positions.size(); ++k) {
        const int p = positions[k];
        if (p < 0)
            RaiseKvError(KvErr::PartialIndexOutOfRange);
        const std::size_t at = static_cast<std::size_t>(p / 8);
        if (bits.size() <= at)
            bits.resize(at + 1, 0);
        const uint8_t mask = static_cast<uint8_t>(0x80 >> (p % 8));
        QAbstractButton *box = checkable(k < buttons.size() ? buttons[k] : nullptr);
        if (box && box->isChecked())
            bits[at] |= mask;
        else
            bits[at] &= static_cast<uint8_t>(~mask);
    }
    return bits;
}

namespace KvControlAdapters {

const KvControlAdapter *Find(const QWidget *control, bool bitBinding)
{
    AdapterTable &table = adapterTable();
    // The lock covers the whole search. The adapter returned is owned by the table's shared_ptr,
    // not by the caller.
    std::lock_guard<std::mutex> guard(table.lock);
    for (const auto &adapter : table.registered) {
        if (adapter->Accepts(control, bitBinding))
            return adapter.get();
    }
    for (const auto &adapter : table.builtIn) {
        if (adapter->Accepts(control, bitBinding))
            return adapter.get();
    }
    return nullptr;
}

const KvControlAdapter &Require(const QWidget *control, bool bitBinding)
{
    const KvControlAdapter *adapter = Find(control, bitBinding);
    // No adapter for the control raises BadControlType instead of returning null.
    if (!adapter)
        RaiseKvError(KvErr::BadControlType);
    return *adapter;
}

void Register(std::shared_ptr<const KvControlAdapter> adapter)
{
    // A null adapter is ignored.
    if (!adapter)
        return;
    AdapterTable &table = adapterTable();
    std::lock_guard<std::mutex> guard(table.lock);
    // Inserting at the front keeps the newest registration first; registering the same adapter
    // twice stores it twice.
    table.registered.insert(table.registered.begin(), std::move(adapter));
}

void Unregister(const KvControlAdapter *adapter)
{
    AdapterTable &table = adapterTable();
    std::lock_guard<std::mutex> guard(table.lock);
    // Removes every entry holding this pointer; a pointer that was never registered changes
    // nothing.
    table.registered.erase(std::remove_if(table.registered.begin(), table.registered.end(),
                                          [adapter](const auto &entry) { return entry.get() == adapter; }),
                           table.registered.end());
}

} // namespace KvControlAdapters
